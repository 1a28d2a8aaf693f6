/*
 * Works out how the element editor dresses itself for the active edition and gives its links their
 * targets at click time. CalcularDisposicionEditor starts both links from the ULMETA contact at
 * their design places. It then applies the first rule whose edition flag is set, in this order:
 * Ulmeta, Krastel, Quillon, the file-branded editions, the table of Marbeta-like rows, and
 * otherwise the Kestra logo with the links hidden. The contacts come from the file
 * LeerContactosEditor reads, keyed by upper-case names, and a missing key yields empty texts.
 * DestinoPermitido accepts only mailto, http and https targets.
 */
#include "elementos/DisposicionEditor.h"

#include <QFileInfo>
#include <QImageReader>

#include "archivos/ArchivoCartilla.h"
#include "catalogos/Ayudas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"

const QString CarpetaMarca = QStringLiteral("\\scandisk\\cookies\\datos\\files");

namespace {

const QString PedidoA = QStringLiteral("Enviar pedido a ");

// The blank after the colon is part of the target; DestinoPermitido trims after the scheme, so it
// still accepts it.
QString Correo(const QString& direccion) {
    return QStringLiteral("mailto: ") + direccion;
}

// A picture file of the branding folder that exists and reads as a picture; "" otherwise.
QString ImagenDeMarca(const QString& carpetaPrograma, const QString& nombre) {
    const QString ruta =
        BuscarSinMayusculas(RutaLocal(UnirRuta(carpetaPrograma, CarpetaMarca + QLatin1Char('\\') + nombre)));
    if (!QFileInfo::exists(ruta)) return QString();
    QImageReader lector(ruta);
    // The picture files end in .dat, so the format is judged from the content rather than the
    // extension.
    lector.setDecideFormatFromContent(true);
    return lector.canRead() ? ruta : QString();
}

// Movido and Caja stay as they were, so a prepared link keeps its design place.
void Preparar(EnlaceEditor& enlace, ImagenEditor imagen, const QString& ayuda, const QString& destino) {
    enlace.Imagen = imagen;
    enlace.Ayuda = ayuda;
    enlace.Destino = destino;
    enlace.Visible = true;
}

// The editions whose contact row is "as Marbeta": their logo and contact key.
struct FilaContacto {
    bool Edicion::*Bandera;
    ImagenEditor Logo;
    const char* Clave;
};
// Scanned in order, and the first set flag wins: an edition flagged both Marbeta and Pellux gets
// the MaBe logo and the MARBETA contact.
constexpr FilaContacto FilasComoMarbeta[] = {
    {&Edicion::Marbeta, ImagenEditor::MaBe, "MARBETA"},
    {&Edicion::Pellux, ImagenEditor::Pellux, "PELLUX"},
    {&Edicion::Halvern, ImagenEditor::Kestra, "HALVERN"},
    {&Edicion::Ostrine, ImagenEditor::Kestra, "OSTRINE"},
};

// Looked at before FilasComoMarbeta, so an edition flagged in both lists is branded from files.
constexpr bool Edicion::*EdicionesConMarcaEnArchivos[] = {&Edicion::Quenzel,  &Edicion::Vimbre,  &Edicion::Brontal,
                                                          &Edicion::Torvalle, &Edicion::Curvane, &Edicion::Oxtal,
                                                          &Edicion::Tesmar,   &Edicion::Vastrel};

void MarcaDesdeArchivos(DisposicionEditor& d, const Edicion& edicion, const QString& carpeta) {
    d.Logo = ImagenEditor::Kestra;
    d.ArchivoLogo = ImagenDeMarca(carpeta, QStringLiteral("cabezote.dat"));
    // The logo spans the window only when cabezote.dat was found and reads as a picture.
    if (!d.ArchivoLogo.isEmpty()) d.LogoAnchoVentana = true;
    // Web address on the first line, e-mail address on the second; without both the links keep
    // what they had.
    QStringList lineas;
    const QString intranet = UnirRuta(carpeta, CarpetaMarca + QStringLiteral("\\intranet.txt"));
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(intranet, lineas, &motivo);
    const bool conDirecciones = LeidoOAvisado(lectura, intranet, motivo) && lineas.size() >= 2;
    d.Correo.Visible = true;
    d.Web.Visible = true;
    // For EdicionGrupoA the return comes here, after the links were made visible, so they keep the
    // ULMETA pictures, tool tips and targets they started with.
    if (edicion.EdicionGrupoA) return;

    EnlaceEditor& correo = d.Correo;
    correo.Imagen = ImagenEditor::EmailX;
    correo.ArchivoImagen = ImagenDeMarca(carpeta, QStringLiteral("email.dat"));
    if (!correo.ArchivoImagen.isEmpty()) {
        // A branding picture moves the e-mail link to 60,60 twips at 600 by 600.
        correo.Movido = true;
        correo.Caja = CajaTwips{60, 60, 600, 600};
    }
    correo.Ayuda = QStringLiteral("Enviar pedido por mail");
    // Vimbre gets no target here; its address is chosen when the link is clicked, in
    // DestinoCorreoAlPulsar.
    if (!edicion.Vimbre && conDirecciones) correo.Destino = Correo(lineas[1].trimmed());

    EnlaceEditor& web = d.Web;
    web.Imagen = ImagenEditor::WWWX;
    web.ArchivoImagen = ImagenDeMarca(carpeta, QStringLiteral("www.dat"));
    web.Movido = true;
    // Without its own picture the web link sits 20 twips left of the e-mail link: an e-mail link
    // at Left 3000 and a web link 400 wide give Left 2580. With a picture it sits 20 twips to the
    // right: an e-mail link at 60, 600 wide, gives Left 680.
    if (web.ArchivoImagen.isEmpty())
        web.Caja = CajaTwips{correo.Caja.Left - web.Caja.Width - 20, correo.Caja.Top, web.Caja.Width, web.Caja.Height};
    else
        web.Caja = CajaTwips{correo.Caja.Left + correo.Caja.Width + 20, correo.Caja.Top, 600, 600};
    if (conDirecciones) web.Destino = lineas[0].trimmed();
    web.Visible = true;
}

}  // namespace

ContactosEditor LeerContactosEditor(const QString& ruta) {
    ContactosEditor contactos;
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) return contactos;
    for (const QString& linea : lineas) {
        // Blank lines and lines whose first non-blank character is an apostrophe are skipped.
        if (linea.trimmed().isEmpty() || linea.trimmed().startsWith(QLatin1Char('\''))) continue;
        int16_t n = 0;
        SepareCampos(linea, n);
        ContactoEdicion c{n >= 2 ? CamposTexto[2] : QString(), n >= 3 ? CamposTexto[3] : QString(),
                          n >= 4 ? CamposTexto[4] : QString()};
        // The key is upper-cased to match the upper-case lookups; a later line with the same key
        // replaces the earlier one.
        contactos.insert(CamposTexto[1].toUpper(), c);
    }
    return contactos;
}

QString RutaContactosEditor() {
    return BuscarSinMayusculas(RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\contactos editor.txt"))));
}

DisposicionEditor CalcularDisposicionEditor(const Edicion& e, const ContactosEditor& contactos,
                                            const QString& carpetaPrograma, const MedidasEditor& m) {
    DisposicionEditor d;
    // The design data of the links: Ulmeta's pictures, tool tips and targets, at their design places.
    const ContactoEdicion ulmeta = contactos.value(QStringLiteral("ULMETA"));
    d.Correo = EnlaceEditor{
        false, ImagenEditor::EmailX, QString(), PedidoA + ulmeta.Cliente, Correo(ulmeta.Correo), false, m.Correo};
    d.Web = EnlaceEditor{false, ImagenEditor::WWWX, QString(), ulmeta.Web, ulmeta.Web, false, m.Web};
    const bool enlaces = !e.EdicionGrupoA;

    if (e.Ulmeta) {
        d.Logo = e.SubCodigo == 1 ? ImagenEditor::Ulmeta1 : ImagenEditor::Ulmeta0;
        d.MarcosBajoLogo = true;
        d.CotizacionVisible = e.Quenzel;
        // The links move onto the bottom edge of the logo: a window 9000 twips wide, a logo 1200
        // high and an e-mail link 400 high and wide put the e-mail link at Left 900, Top 800 and
        // the web link at Left 1350.
        d.Correo.Visible = d.Web.Visible = enlaces;
        d.Correo.Movido = d.Web.Movido = true;
        d.Correo.Caja.Top = m.Logo.Height - m.Correo.Height;
        d.Correo.Caja.Left = m.AnchoVentana / 10;
        d.Web.Caja.Top = d.Correo.Caja.Top;
        d.Web.Caja.Left = d.Correo.Caja.Left + d.Correo.Caja.Width + 50;
        return d;
    }
    if (e.Krastel) {
        const ContactoEdicion c = contactos.value(QStringLiteral("KRASTEL"));
        d.Logo = ImagenEditor::Krastel;
        d.LogoAnchoVentana = true;
        d.Correo.Visible = d.Web.Visible = enlaces;
        if (enlaces) {
            Preparar(d.Correo, ImagenEditor::EmailKrastel, PedidoA + c.Cliente, Correo(c.Correo));
            Preparar(d.Web, ImagenEditor::WWWKrastel, c.Web, c.Web);
        }
        return d;
    }
    if (e.Quillon) {
        const bool penvari = e.SubCodigo == 4;
        const ContactoEdicion c = contactos.value(penvari ? QStringLiteral("PENVARI") : QStringLiteral("RASTELO"));
        d.Logo = penvari ? ImagenEditor::Penvari : ImagenEditor::Quillon;
        // Hidden first, but Preparar sets Visible again, so the links show exactly when enlaces
        // holds.
        d.Correo.Visible = d.Web.Visible = false;
        if (enlaces) {
            Preparar(d.Correo, penvari ? ImagenEditor::EmailX : ImagenEditor::EmailDruvel, PedidoA + c.Cliente,
                     Correo(c.Correo));
            Preparar(d.Web, ImagenEditor::WWWDruvel, c.Web, c.Web);
        }
        return d;
    }
    for (bool Edicion::*bandera : EdicionesConMarcaEnArchivos) {
        if (e.*bandera) {
            MarcaDesdeArchivos(d, e, carpetaPrograma);
            return d;
        }
    }
    for (const FilaContacto& fila : FilasComoMarbeta) {
        if (!(e.*fila.Bandera)) continue;
        const ContactoEdicion c = contactos.value(QString::fromLatin1(fila.Clave));
        d.Logo = fila.Logo;
        d.Correo.Visible = d.Web.Visible = enlaces;
        if (enlaces) {
            Preparar(d.Correo, ImagenEditor::EmailX, PedidoA + c.Cliente, Correo(c.Correo));
            Preparar(d.Web, ImagenEditor::WWWX, c.Web, c.Web);
        }
        return d;
    }
    // No rule matched: the links keep Visible false from their start data.
    d.Logo = ImagenEditor::Kestra;
    return d;
}

QString DestinoCorreoAlPulsar(const Edicion& e, const ContactosEditor& contactos, const QString& destino) {
    // SubCodigo 2 reads the key QUILLON2; sub-code 4 and any other keep the target the layout
    // gave.
    if (e.Quillon && e.SubCodigo >= 0 && e.SubCodigo <= 3)
        return Correo(contactos.value(QStringLiteral("QUILLON") + QString::number(e.SubCodigo)).Correo);
    // The Vimbre order address is configuration like every other address.
    if (e.Vimbre) return Correo(contactos.value(QStringLiteral("VIMBRE")).Correo);
    return destino;
}

bool DestinoPermitido(const QString& destino) {
    // Lower-cased and trimmed first, so "MAILTO:" also counts; the text after the scheme must not
    // be blank, e.g. "https: " is refused.
    const QString d = destino.trimmed().toLower();
    for (const char* esquema : {"mailto:", "http:", "https:"}) {
        const QLatin1String e(esquema);
        if (d.startsWith(e)) return !d.mid(e.size()).trimmed().isEmpty();
    }
    return false;
}

QString EditarCabeceraEditor(int cual, const QString& actual) {
    // Any value other than 1 edits the secondary header.
    const bool principal = cual == 1;
    const QString respuesta = InputBox(
        principal ? QStringLiteral("CABECERA PRINCIPAL") : QStringLiteral("CABECERA SECUNDARIA"), QString(), actual);
    QString& cabecera = principal ? Cabecera1 : Cabecera2;
    // A character the schedule file cannot hold refuses the answer: the header stays as it was.
    const QString noGuardable = CaracterNoGuardable(respuesta);
    // A refused or empty answer leaves the header line as it was; the copy into the open
    // schedule's header is made in every case.
    if (!noGuardable.isEmpty())
        MsgBox(MensajeCaracterNoGuardable(noGuardable));
    else if (!respuesta.isEmpty())
        cabecera = ReemplaceCaracter(34, respuesta);
    (principal ? Cabeceras[0].Cabecera1 : Cabeceras[0].Cabecera2) = cabecera;
    return TextoEtiquetaCabecera(cabecera);
}

QString TextoEtiquetaCabecera(const QString& cabecera) {
    return cabecera.trimmed().isEmpty() ? QStringLiteral("___________________") : cabecera;
}
