// How the element editor dresses itself for the edition: logo, contact links from the contact file
// and the branding files, the targets a click may open, and the two header lines.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "comun/Entorno.h"
#include "elementos/DisposicionEditor.h"

namespace {

// Sizes every layout number below is traced from: 9000 wide, a band 1500 high, and two 900 by 450
// boxes at top 300 and lefts 4000 and 5200; the 4000 box is where the e-mail link starts.
const MedidasEditor Medidas{9000, {0, 0, 9000, 1500}, {4000, 300, 900, 450}, {5200, 300, 900, 450}};

class DisposicionEditorPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = CarpetaTemporal();
        // Branding files are written to this subfolder of the temporary program folder.
        marca = QDir(programa).filePath(QStringLiteral("scandisk/cookies/datos/files"));
        QDir().mkpath(marca);
        // Contacts keyed by upper-case edition key, each with client, web and e-mail; two keys
        // hold only an e-mail.
        contactos.insert(QStringLiteral("ULMETA"),
                         {QStringLiteral("Ulmeta SA"), QStringLiteral("https://ulmeta.example"),
                          QStringLiteral("pedidos@ulmeta.example")});
        contactos.insert(QStringLiteral("KRASTEL"),
                         {QStringLiteral("Krastel"), QStringLiteral("https://krastel.example"),
                          QStringLiteral("k@krastel.example")});
        contactos.insert(QStringLiteral("MARBETA"),
                         {QStringLiteral("Marbeta"), QStringLiteral("https://marbeta.example"),
                          QStringLiteral("m@marbeta.example")});
        contactos.insert(QStringLiteral("VIMBRE"), {QString(), QString(), QStringLiteral("v@vimbre.example")});
        contactos.insert(QStringLiteral("QUILLON2"), {QString(), QString(), QStringLiteral("q2@quillon.example")});
    }
    void TearDown() override {
        // The headers are reset because EditarCabeceraEditor writes both the globals and the
        // general-data record.
        Cabecera1.clear();
        Cabecera2.clear();
        Cabeceras[0] = DatosGenerales();
        PruebaKestra::TearDown();
    }
    void Imagen(const QString& nombre) const {
        // Writes a valid 8 by 8 PNG under a .dat name; the damaged-files test shows a .dat that is
        // not an image is skipped.
        QImage imagen(8, 8, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        ASSERT_TRUE(imagen.save(QDir(marca).filePath(nombre), "PNG"));
    }
    // Writes raw bytes, used for intranet.txt and for damaged or empty branding files.
    void Texto(const QString& nombre, const QByteArray& contenido) const {
        QFile f(QDir(marca).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // Builds an edition with one brand flag set; sinEnlaces goes to EdicionGrupoA, the no-links
    // flag, and subcodigo picks a sub-brand logo or e-mail image.
    static Edicion Con(bool Edicion::*bandera, bool sinEnlaces = false, int16_t subcodigo = 0) {
        Edicion e;
        e.*bandera = true;
        e.EdicionGrupoA = sinEnlaces;
        e.SubCodigo = subcodigo;
        return e;
    }
    // Every layout uses the fixture's contacts, temporary program folder and Medidas.
    DisposicionEditor Calcular(const Edicion& e) const {
        return CalcularDisposicionEditor(e, contactos, programa, Medidas);
    }

    QString programa;
    QString marca;
    ContactosEditor contactos;
};

TEST_F(DisposicionEditorPrueba, TorvalleConWwwYSinEmailPoneLaWebAVeinteTwipsALaDerecha) {
    Imagen(QStringLiteral("www.dat"));
    // intranet.txt gives the web target on its first line and the e-mail on its second, which
    // appears behind "mailto: ".
    Texto(QStringLiteral("intranet.txt"), "https://torvalle.example\r\npedidos@torvalle.example\r\n");
    const DisposicionEditor d = Calcular(EdicionDeLaCompilacion());
    EXPECT_EQ(d.Logo, ImagenEditor::Kestra);
    EXPECT_TRUE(d.ArchivoLogo.isEmpty());
    ASSERT_TRUE(d.Correo.Visible);
    EXPECT_FALSE(d.Correo.Movido);
    EXPECT_EQ(d.Correo.Imagen, ImagenEditor::EmailX);
    EXPECT_TRUE(d.Correo.ArchivoImagen.isEmpty());
    EXPECT_EQ(d.Correo.Ayuda, QStringLiteral("Enviar pedido por mail"));
    EXPECT_EQ(d.Correo.Destino, QStringLiteral("mailto: pedidos@torvalle.example"));
    ASSERT_TRUE(d.Web.Visible);
    EXPECT_FALSE(d.Web.ArchivoImagen.isEmpty());
    EXPECT_DOUBLE_EQ(d.Web.Caja.Left, 4000 + 900 + 20);
    EXPECT_DOUBLE_EQ(d.Web.Caja.Top, 300);
    EXPECT_DOUBLE_EQ(d.Web.Caja.Width, 600);
    EXPECT_DOUBLE_EQ(d.Web.Caja.Height, 600);
    EXPECT_EQ(d.Web.Destino, QStringLiteral("https://torvalle.example"));
}

TEST_F(DisposicionEditorPrueba, SinImagenesDeMarcaLaWebQuedaALaIzquierdaDelCorreo) {
    const DisposicionEditor d = Calcular(EdicionDeLaCompilacion());
    EXPECT_EQ(d.Web.Imagen, ImagenEditor::WWWX);
    // With no branding files the web link goes left of the e-mail box instead: 4000 - 900 - 20 =
    // 3080.
    EXPECT_DOUBLE_EQ(d.Web.Caja.Left, 4000 - 900 - 20);
    EXPECT_DOUBLE_EQ(d.Web.Caja.Top, 300);
}

TEST_F(DisposicionEditorPrueba, EmailYCabezoteDeMarcaSeUsanCuandoSonImagenes) {
    Imagen(QStringLiteral("email.dat"));
    Imagen(QStringLiteral("cabezote.dat"));
    const DisposicionEditor d = Calcular(EdicionDeLaCompilacion());
    EXPECT_FALSE(d.ArchivoLogo.isEmpty());
    EXPECT_TRUE(d.LogoAnchoVentana);
    EXPECT_TRUE(d.Correo.Movido);
    // An email.dat image moves the e-mail link to 60, 60, and cabezote.dat becomes a window-wide
    // logo.
    EXPECT_DOUBLE_EQ(d.Correo.Caja.Left, 60);
    EXPECT_DOUBLE_EQ(d.Correo.Caja.Top, 60);
    EXPECT_DOUBLE_EQ(d.Correo.Caja.Width, 600);
    // The web link follows the moved e-mail link: 20 twips to its left.
    EXPECT_DOUBLE_EQ(d.Web.Caja.Left, 60 - 900 - 20);
}

TEST_F(DisposicionEditorPrueba, ArchivosDeMarcaDanadosOIncompletosSeSaltan) {
    Texto(QStringLiteral("cabezote.dat"), "no es una imagen");
    Texto(QStringLiteral("www.dat"), "");
    Texto(QStringLiteral("intranet.txt"), "https://solo.example\r\n");
    const DisposicionEditor d = Calcular(EdicionDeLaCompilacion());
    EXPECT_TRUE(d.ArchivoLogo.isEmpty());
    EXPECT_FALSE(d.LogoAnchoVentana);
    EXPECT_TRUE(d.Web.ArchivoImagen.isEmpty());
    // A short intranet.txt leaves the design targets.
    EXPECT_EQ(d.Correo.Destino, QStringLiteral("mailto: pedidos@ulmeta.example"));
    EXPECT_EQ(d.Web.Destino, QStringLiteral("https://ulmeta.example"));
    EXPECT_TRUE(d.Correo.Visible);
    EXPECT_TRUE(d.Web.Visible);
}

TEST_F(DisposicionEditorPrueba, ElIndicadorSinEnlacesOcultaLosEnlacesSalvoEnLasEdicionesDeMarca) {
    struct Caso {
        bool Edicion::*bandera;
        bool visibles;
    };
    // With the no-links flag, seven brand editions hide both links; the other four keep them, with
    // the generic images and the web link not moved.
    const Caso casos[] = {
        {&Edicion::Ulmeta, false}, {&Edicion::Krastel, false}, {&Edicion::Quillon, false}, {&Edicion::Marbeta, false},
        {&Edicion::Pellux, false}, {&Edicion::Halvern, false}, {&Edicion::Ostrine, false}, {&Edicion::Torvalle, true},
        {&Edicion::Vimbre, true},  {&Edicion::Quenzel, true},  {&Edicion::Vastrel, true},
    };
    // k is printed with each failure to show which case it came from.
    int k = 0;
    for (const Caso& c : casos) {
        const DisposicionEditor d = Calcular(Con(c.bandera, true));
        EXPECT_EQ(d.Correo.Visible, c.visibles) << k;
        EXPECT_EQ(d.Web.Visible, c.visibles) << k;
        if (c.visibles) {
            EXPECT_EQ(d.Correo.Imagen, ImagenEditor::EmailX) << k;
            EXPECT_EQ(d.Web.Imagen, ImagenEditor::WWWX) << k;
            EXPECT_FALSE(d.Web.Movido) << k;
        }
        ++k;
    }
}

TEST_F(DisposicionEditorPrueba, CadaEdicionMuestraSuLogoYSusContactos) {
    // Sub-code 1 picks its own logo, frames below the logo and a hidden quote; the e-mail box
    // drops to the band bottom, 1500 - 450 = 1050, at left 900.
    const DisposicionEditor ulmeta = Calcular(Con(&Edicion::Ulmeta, false, 1));
    EXPECT_EQ(ulmeta.Logo, ImagenEditor::Ulmeta1);
    EXPECT_TRUE(ulmeta.MarcosBajoLogo);
    EXPECT_FALSE(ulmeta.CotizacionVisible);
    EXPECT_DOUBLE_EQ(ulmeta.Correo.Caja.Top, 1500 - 450);
    EXPECT_DOUBLE_EQ(ulmeta.Correo.Caja.Left, 900);
    // The web link follows 50 twips after the e-mail box: 900 + 900 + 50 = 1850.
    EXPECT_DOUBLE_EQ(ulmeta.Web.Caja.Left, 900 + 900 + 50);
    EXPECT_EQ(ulmeta.Correo.Destino, QStringLiteral("mailto: pedidos@ulmeta.example"));

    const DisposicionEditor krastel = Calcular(Con(&Edicion::Krastel));
    EXPECT_EQ(krastel.Logo, ImagenEditor::Krastel);
    EXPECT_TRUE(krastel.LogoAnchoVentana);
    EXPECT_EQ(krastel.Correo.Imagen, ImagenEditor::EmailKrastel);
    EXPECT_EQ(krastel.Correo.Ayuda, QStringLiteral("Enviar pedido a Krastel"));
    EXPECT_EQ(krastel.Correo.Destino, QStringLiteral("mailto: k@krastel.example"));
    EXPECT_EQ(krastel.Web.Imagen, ImagenEditor::WWWKrastel);
    EXPECT_EQ(krastel.Web.Destino, QStringLiteral("https://krastel.example"));

    // Sub-codes 4 and 2 of the same edition choose different logo and e-mail images.
    EXPECT_EQ(Calcular(Con(&Edicion::Quillon, false, 4)).Logo, ImagenEditor::Penvari);
    EXPECT_EQ(Calcular(Con(&Edicion::Quillon, false, 2)).Correo.Imagen, ImagenEditor::EmailDruvel);
    const DisposicionEditor marbeta = Calcular(Con(&Edicion::Marbeta));
    EXPECT_EQ(marbeta.Logo, ImagenEditor::MaBe);
    EXPECT_EQ(marbeta.Correo.Ayuda, QStringLiteral("Enviar pedido a Marbeta"));
    EXPECT_EQ(Calcular(Con(&Edicion::Halvern)).Logo, ImagenEditor::Kestra);
    // The general edition keeps the design links, hidden.
    const DisposicionEditor general = Calcular(Edicion());
    EXPECT_EQ(general.Logo, ImagenEditor::Kestra);
    EXPECT_FALSE(general.Correo.Visible);
}

TEST_F(DisposicionEditorPrueba, ElDestinoDelCorreoVieneDeLaConfiguracion) {
    const QString antes = QStringLiteral("mailto: otro@x.example");
    // Sub-code 2 finds key QUILLON2 in the contacts and uses its e-mail; sub-code 4 has no entry
    // and keeps the previous target, as does the build's own edition.
    EXPECT_EQ(DestinoCorreoAlPulsar(Con(&Edicion::Quillon, false, 2), contactos, antes),
              QStringLiteral("mailto: q2@quillon.example"));
    EXPECT_EQ(DestinoCorreoAlPulsar(Con(&Edicion::Quillon, false, 4), contactos, antes), antes);
    EXPECT_EQ(DestinoCorreoAlPulsar(Con(&Edicion::Vimbre), contactos, antes),
              QStringLiteral("mailto: v@vimbre.example"));
    EXPECT_EQ(DestinoCorreoAlPulsar(EdicionDeLaCompilacion(), contactos, antes), antes);
    // In the Vimbre edition intranet.txt never sets the e-mail target.
    Texto(QStringLiteral("intranet.txt"), "https://v.example\r\nno@usar.example\r\n");
    EXPECT_NE(Calcular(Con(&Edicion::Vimbre)).Correo.Destino, QStringLiteral("mailto: no@usar.example"));
}

TEST_F(DisposicionEditorPrueba, SoloSeAbrenCorreoHttpYHttps) {
    // Only mailto, http and https targets pass, in any letter case; "mailto: " with no address and
    // the empty string fail.
    const std::pair<const char*, bool> casos[] = {
        {"mailto: pedidos@x.example", true},
        {"MAILTO:a@b.example", true},
        {"http://x.example", true},
        {"https://x.example/pedidos", true},
        {"mailto: ", false},
        {"file:///etc/passwd", false},
        {"C:\\programa.exe", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& [destino, permitido] : casos)
        EXPECT_EQ(DestinoPermitido(QString::fromLatin1(destino)), permitido) << destino;
}

TEST_F(DisposicionEditorPrueba, ElArchivoDeContactosSeLeePorClave) {
    const QString ruta = QDir(programa).filePath(QStringLiteral("contactos editor.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Lines starting with ' are skipped; keys are upper-cased ("krastel" becomes KRASTEL), values
    // are quoted and space-separated, and a line with only a client leaves web and e-mail empty.
    f.write(
        "' clave, cliente, web, correo\r\nkrastel  \"Aceros Krastel\"  \"https://k.example\"  \"p@k.example\"\r\n"
        "PELLUX \"Pellux\"\r\n");
    f.close();
    const ContactosEditor c = LeerContactosEditor(ruta);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c.value(QStringLiteral("KRASTEL")).Cliente, QStringLiteral("Aceros Krastel"));
    EXPECT_EQ(c.value(QStringLiteral("KRASTEL")).Web, QStringLiteral("https://k.example"));
    EXPECT_EQ(c.value(QStringLiteral("KRASTEL")).Correo, QStringLiteral("p@k.example"));
    EXPECT_TRUE(c.value(QStringLiteral("PELLUX")).Correo.isEmpty());
    // A missing file gives an empty table rather than an error.
    EXPECT_TRUE(LeerContactosEditor(QDir(programa).filePath(QStringLiteral("no existe.txt"))).isEmpty());
}

TEST_F(DisposicionEditorPrueba, EditarUnaCabecera) {
    struct Caso {
        int cual;
        QString antes;
        QString respuesta;  // "" is Cancel
        QString cabecera;
        QString etiqueta;
    };
    // A double quote is stored as two single quotes; a blank answer is stored as typed but
    // labelled with underscores; Cancel keeps the old header, or shows underscores when it was
    // empty.
    const Caso casos[] = {
        {1, QStringLiteral("EDIFICIO"), QStringLiteral("TORRE \"B\""), QStringLiteral("TORRE ''B''"),
         QStringLiteral("TORRE ''B''")},
        {2, QStringLiteral("PISO 1"), QStringLiteral("   "), QStringLiteral("   "),
         QStringLiteral("___________________")},
        {1, QStringLiteral("EDIFICIO"), QString(), QStringLiteral("EDIFICIO"), QStringLiteral("EDIFICIO")},
        {2, QString(), QString(), QString(), QStringLiteral("___________________")},
    };
    for (const Caso& c : casos) {
        // Both headers are cleared each case so one case's value cannot leak into the next.
        Cabecera1 = Cabecera2 = QString();
        (c.cual == 1 ? Cabecera1 : Cabecera2) = c.antes;
        // Clearing the dialog log first lets each case prove exactly one prompt was shown.
        dialogos.Limpiar();
        dialogos.ResponderEntrada(c.respuesta);
        EXPECT_EQ(EditarCabeceraEditor(c.cual, c.antes), c.etiqueta);
        EXPECT_EQ(c.cual == 1 ? Cabecera1 : Cabecera2, c.cabecera);
        // The edited header is also mirrored into the general-data record.
        EXPECT_EQ(c.cual == 1 ? Cabeceras[0].Cabecera1 : Cabeceras[0].Cabecera2, c.cabecera);
        ASSERT_EQ(dialogos.Mostrados().size(), 1);
        EXPECT_EQ(dialogos.Mostrados()[0].texto,
                  c.cual == 1 ? QStringLiteral("CABECERA PRINCIPAL") : QStringLiteral("CABECERA SECUNDARIA"));
    }
}

}  // namespace
