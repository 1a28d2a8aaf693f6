/*
 * Lays out and starts the pages of the printed lists and writes text into table cells.
 * CalcularAreasDePagina measures the header and sets AltoEncabezado and the usable sheet sizes.
 * IniciarPagina then draws each page in a fixed order: the optional background picture, the logo,
 * watermark and extra texts, the edition header and the page header. The layout files and pictures
 * read through ArchivoDeDiseno, LeerNumerosDeDiseno and CargarImagenDeDiseno are cached only while
 * at least one ConservarArchivosDeDiseno object is alive; the last one to end empties the cache.
 * The page counters are module globals: IniciarDocumentoDeLista opens a document slot and
 * ContarPaginaDeDocumento counts pages into it.
 */
#include "paginas/ModeloPagina.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/FilasListado.h"
#include "cartilla/GanchosMinimos.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "plataforma/SepareCampos.h"
#include "catalogos/VariablesImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/EncabezadosEdicion.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"
#include "cartilla/VistaActual.h"

// A reference to InicioCuerpoPagina, so setting the header height also sets where the page body
// starts.
float& AltoEncabezado = InicioCuerpoPagina;

// Pages printed by earlier documents; the list page functions number their pages from here.
int32_t BasePaginas = 0;
int32_t TotalPaginasPrevisto = 0;
int32_t PaginaDocumento = 0;
int16_t ContadorDocumentos = 0;
// Page counts per document, indexed by ContadorDocumentos. Slot 0 takes the pages counted before
// any document is opened.
std::array<int16_t, MaxDocumentos + 1> PaginasPorDocumento{};
// A layout file holding four numbers that place the background picture. When it is empty the
// picture covers the page.
QString ArchivoUbicacionFondo;
ImagenesEdicion ImagenesDeEdicion;

namespace {

// Set by RegistrarAvancePaginas; while it is null, progress is not shown.
AvisoAvancePaginas avisoAvance = nullptr;

// The layout files read while a ConservarArchivosDeDiseno is alive (see ModeloPagina.h).
struct NumerosLeidos {
    // False also records a failed read, so while the cache lives a failing file is not read again.
    bool leidos = false;
    std::vector<float> numeros;
};
struct ArchivosConservados {
    // The number of live ConservarArchivosDeDiseno objects. Each cache is consulted and filled
    // only while this is above 0.
    int usuarios = 0;
    QHash<QString, QString> rutas;             // layout file name -> path
    // The key is the count asked, a "|" and the path, so the same file read for different counts
    // is cached separately.
    QHash<QString, NumerosLeidos> numeros;     // path and count asked -> what was read
    QHash<QString, QImage> imagenes;           // layout file name -> picture
};
ArchivosConservados& Conservados() {
    // Built on first use; every caller shares this single instance.
    static ArchivosConservados c;
    return c;
}

EstiloTexto& Estilo(int16_t k) {
    // Style numbers outside 0..50 are clamped to the nearest end.
    return EstilosTexto[size_t(std::clamp<int>(k, 0, 50))];
}

float T(float cm) {
    return float(CmATwips(cm));
}

// A picture stretched over a rectangle given in cm (left, top, right, bottom).
void ImagenEn(SuperficieImpresion& s, const QImage& imagen, float izquierda, float arriba, float derecha,
              float abajo) {
    // A null picture draws nothing. Otherwise the corners are set in twips before Picture
    // stretches the image over them.
    if (imagen.isNull()) return;
    s.X1(T(izquierda));
    s.Y1(T(arriba));
    s.X2(T(derecha));
    s.Y2(T(abajo));
    s.Picture(imagen);
}

QImage ImagenDeArchivo(const QString& rutaAlmacenada) {
    // A blank stored path gives a null image. Otherwise the path is made local and looked up
    // ignoring case, and a path not found also gives a null image.
    if (rutaAlmacenada.trimmed().isEmpty()) return QImage();
    const QString ruta = BuscarSinMayusculas(RutaLocal(rutaAlmacenada));
    return ruta.isEmpty() ? QImage() : CargarImagen(ruta);
}

}  // namespace

const QImage& ImagenesEdicion::Logo(int16_t subcodigo) const {
    // A subcode in range whose logo holds a picture gets that logo; any other gets Logos[0], which
    // may itself be null.
    if (subcodigo >= 0 && subcodigo < int16_t(Logos.size()) && !Logos[size_t(subcodigo)].isNull())
        return Logos[size_t(subcodigo)];
    return Logos[0];
}

// Zeroes every page and document counter and the line-note flags before a new run of lists.
void ReiniciarEstadoDePaginas() {
    BasePaginas = 0;
    TotalPaginasPrevisto = 0;
    PaginaDocumento = 0;
    ContadorDocumentos = 0;
    PaginasPorDocumento.fill(0);
    GanchoElevado = false;
    AvisoPelosMalla = 0;
    AvisoTransporteMalla = 0;
}

void IniciarDocumentoDeLista() {
    // At MaxDocumentos the counter stops advancing, and later pages are counted into the last
    // slot.
    if (ContadorDocumentos < MaxDocumentos) {
        ++ContadorDocumentos;
        PaginasPorDocumento[size_t(ContadorDocumentos)] = 0;
    }
}

void ContarPaginaDeDocumento() {
    // The index is clamped so slot 0 takes pages counted before any document is opened. The count
    // stops at INT16_MAX.
    int16_t& n = PaginasPorDocumento[size_t(std::clamp<int>(ContadorDocumentos, 0, MaxDocumentos))];
    if (n < INT16_MAX) ++n;
}

ConservarArchivosDeDiseno::ConservarArchivosDeDiseno() {
    ++Conservados().usuarios;
}

ConservarArchivosDeDiseno::~ConservarArchivosDeDiseno() {
    ArchivosConservados& c = Conservados();
    // Only the last guard to end clears the caches, so nested guards keep what the outer one read.
    if (--c.usuarios > 0) return;
    c.rutas.clear();
    c.numeros.clear();
    c.imagenes.clear();
}

// The path of a layout file under a fixed folder of the program folder. While guarded, the path
// first built for a name is remembered.
QString ArchivoDeDiseno(const QString& nombre) {
    ArchivosConservados& c = Conservados();
    if (c.usuarios > 0) {
        const auto it = c.rutas.constFind(nombre);
        if (it != c.rutas.constEnd()) return it.value();
    }
    const QString ruta =
        UnirRuta(CarpetaPrograma(), QStringLiteral("\\scandisk\\cookies\\datos\\files\\") + nombre);
    if (c.usuarios > 0) c.rutas.insert(nombre, ruta);
    return ruta;
}

namespace {
bool LeerNumerosDelArchivo(const QString& ruta, int cuantos, float* numeros);
}  // namespace

// Without guards, or for a negative count, the file is read on every call. Otherwise the first
// result for this path and count is kept, failure included. A failed read leaves the caller's
// array untouched, so callers can fill defaults first, as IniciarPagina does.
bool LeerNumerosDeDiseno(const QString& ruta, int cuantos, float* numeros) {
    ArchivosConservados& c = Conservados();
    if (c.usuarios == 0 || cuantos < 0) return LeerNumerosDelArchivo(ruta, cuantos, numeros);
    const QString clave = QString::number(cuantos) + QLatin1Char('|') + ruta;
    auto it = c.numeros.find(clave);
    if (it == c.numeros.end()) {
        NumerosLeidos n;
        n.numeros.resize(size_t(cuantos));
        n.leidos = LeerNumerosDelArchivo(ruta, cuantos, n.numeros.data());
        it = c.numeros.insert(clave, std::move(n));
    }
    if (!it->leidos) return false;
    std::copy(it->numeros.begin(), it->numeros.end(), numeros);
    return true;
}

namespace {
// The lines are split on any run of whitespace and commas, and reading stops once enough pieces
// are found. "1.5, 2  3" and "4" on two lines read with count 4 give 1.5, 2, 3, 4. With fewer
// pieces it returns false and writes nothing.
bool LeerNumerosDelArchivo(const QString& ruta, int cuantos, float* numeros) {
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) return false;
    QStringList piezas;
    for (const QString& l : lineas) {
        for (const QString& p : l.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            piezas << p;
        if (piezas.size() >= cuantos) break;
    }
    if (piezas.size() < cuantos) return false;
    for (int i = 0; i < cuantos; ++i) numeros[i] = float(Val(piezas[i]));
    return true;
}
}  // namespace

void CalcularAreasDePagina(SuperficieImpresion& s, const QString& tercera, bool altoFijo) {
    if (VariantesDeEdicion().AltoEncabezadoFijo) {
        const FormatoPagina& f = FormatosPagina[size_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1))];
        AltoEncabezado = altoFijo ? f.MargenSuperior + 2.5f : 7.0f;
    } else {
        AltoEncabezado = MargenSuperiorPagina;
        const QString textos[3] = {Cabecera1, Cabecera2, tercera};
        for (int16_t k = 1; k <= 3; ++k) {
            const QString& texto = textos[k - 1];
            EstiloTexto& e = Estilo(k);
            if (texto.isEmpty() || e.Alineacion == 3) continue;
            AplicarEstiloDeTexto(s, e, 0);
            AltoEncabezado += TwipsACm(float(s.TextHeight(texto))) + e.MargenInferiorTexto;
        }
    }
    AltoUtilHoja = TwipsACm(float(s.PageHeight())) - AltoEncabezado - MargenInferiorPagina;
    // What the print-settings file keeps: the usable height, and the body start one centimetre lower
    // when a header stands above the body. Both are measured from the top margin the settings store,
    // which is the margin measured from here.
    AltoUtilGuardado = AltoUtilHoja;
    InicioCuerpoGuardado = AltoEncabezado > MargenSuperiorPagina ? AltoEncabezado + 1.0f : AltoEncabezado;
    // The usable width is the page width less both side margins.
    AnchoUtilHoja = TwipsACm(float(s.PageWidth())) - MargenIzquierdoPagina - MargenDerechoPagina;
}

// Order matters because later drawing lies over earlier. For Ulmeta a background picture goes
// first, over the whole page unless ArchivoUbicacionFondo supplies left, top, right and bottom.
// Then come the logo and watermark, the edition header and the page header.
void IniciarPagina(SuperficieImpresion& s, const QImage& fondo, const QString& tercera, int16_t pagina, int16_t lista,
                   bool banderaEdicion, int32_t numeroLista, const QString& codigoDocumento, bool primeraLinea,
                   bool segundaLinea) {
    if (EdicionActiva.Ulmeta && !fondo.isNull()) {
        float r[4] = {0, 0, TwipsACm(float(s.PageWidth())), TwipsACm(float(s.PageHeight()))};
        if (!ArchivoUbicacionFondo.isEmpty()) {
            float leidos[4];
            if (LeerNumerosDeDiseno(ArchivoUbicacionFondo, 4, leidos)) std::copy(leidos, leidos + 4, r);
        }
        ImagenEn(s, fondo, r[0], r[1], r[2], r[3]);
    }
    DibujarFondoDePagina(s);
    const VariantesDePagina v = VariantesDeEdicion();
    if (v.Encabezado != EncabezadoDeEdicion::Ninguno)
        ImprimirEncabezadoDeEdicion(s, v.Encabezado, lista, banderaEdicion, numeroLista);
    switch (v.Cabecera) {
    case CabeceraDePagina::PorOmisionConCodigo:
        ImprimirEncabezadoPagina(s, fondo, lista, codigoDocumento);
        break;
    case CabeceraDePagina::PorOmisionSinCodigo:
        ImprimirEncabezadoPagina(s, fondo, lista, QString());
        break;
    case CabeceraDePagina::Configurable:
        CabeceraConfigurable(s, tercera, pagina, primeraLinea, segundaLinea);
        break;
    }
}

void CabeceraConfigurable(SuperficieImpresion& s, const QString& tercera, int16_t pagina, bool primeraLinea,
                          bool segundaLinea) {
    float y = MargenSuperiorPagina;
    AplicarEstiloDeTexto(s, Estilo(4), 0);
    // The page label "text n" goes at the position of TextosAdicionales[0]; it is left out for
    // page numbers below 1 and when VistaActual is 7.
    if (pagina >= 1 && VistaActual != 7) {
        const TituloProyecto& etiqueta = TextosAdicionales[0];
        s.CurrentX(T(etiqueta.X));
        s.CurrentY(T(etiqueta.Y));
        s.Print(etiqueta.Texto + QStringLiteral(" ") + TextoPlano(int32_t(pagina)));
    }
    // The first two lines can be left out by the flags. The third is always the one given.
    const QString textos[3] = {primeraLinea ? Cabecera1 : QString(), segundaLinea ? Cabecera2 : QString(), tercera};
    for (int16_t k = 1; k <= 3; ++k) {
        const QString& texto = textos[k - 1];
        EstiloTexto& e = Estilo(k);
        if (texto.isEmpty() || e.Alineacion == 3) continue;
        AplicarEstiloDeTexto(s, e, 0);
        s.CurrentY(T(y));
        const double ancho = s.TextWidth(texto);
        switch (e.Alineacion) {
        case 0:
            s.CurrentX(T(MargenIzquierdoPagina + e.MargenLateral));
            break;
        case 1:
            // Right alignment: the page width less the right margin, the style's side margin and
            // the text width.
            s.CurrentX(s.PageWidth() - T(MargenDerechoPagina) - T(e.MargenLateral) - ancho);
            break;
        case 2:
            s.CurrentX(s.PageWidth() / 2 - ancho / 2);
            break;
        default:
            break;
        }
        s.Print(texto);
        y += TwipsACm(float(s.TextHeight(texto))) + e.MargenInferiorTexto;
    }
}

void DibujarFondoDePagina(SuperficieImpresion& s) {
    const Edicion& e = EdicionActiva;
    const VariantesDePagina v = VariantesDeEdicion();
    // The logo and watermark are skipped when a logo is placed and the edition's variant asks for
    // no pictures with it; the extra texts are still printed.
    if (!(ColocarLogotipo != 0 && v.SinImagenesConLogotipo)) {
        const ImagenesEdicion& im = ImagenesDeEdicion;
        // The first matching edition decides; an edition matching none falls through to the logo
        // file and position from the settings.
        if (e.Ulmeta) {
            ImagenEn(s, im.Logo(e.SubCodigo), 1.7f, 1.3f, 6.7f, 3.6f);
        } else if (e.Krastel) {
            ImagenEn(s, im.Logo(e.SubCodigo), 2.0f, 0.9f, 6.7f, 3.9f);
        } else if (e.EdicionGrupoD) {
            ImagenEn(s, im.Logo(e.SubCodigo), 1.3f, 1.0f, 9.8f, 3.7f);
        } else if (e.Quillon) {
            ImagenEn(s, im.Logo(e.SubCodigo), 1.5f, 0.8f, 6.5f, 3.8f);
            ImagenEn(s, e.SubCodigo == 4 ? im.MarcaDeAguaAlterna : im.MarcaDeAgua, 3, 10, 18, 20);
        } else if (e.Vastrel || e.Marbeta || e.Pellux || e.Ostrine) {
            ImagenEn(s, im.MarcaDeAgua, 3, 10, 18, 20);
        } else if (e.Torvalle || e.Curvane || e.Tesmar || e.Oxtal || v.MarcaDeAguaHojaCompleta) {
            ImagenEn(s, CargarImagenDeDiseno(QStringLiteral("agua.dat")), 0, 0, 21, 28);
        } else if (e.Halvern || e.Dravon || e.Vimbre || e.Brontal || e.Quenzel) {
            ImagenEn(s, CargarImagenDeDiseno(QStringLiteral("agua.dat")), 3, 10, 18, 20);
        } else {
            ImagenEn(s, ImagenDeArchivo(ArchivoLogo), PosicionXLogo, PosicionYLogo, PosicionXLogo + AnchoLogo,
                     PosicionYLogo + AltoLogo);
        }
    }
    AplicarEstiloDeTexto(s, Estilo(11), 0);
    // Extra texts from index 1 on are printed in style 11; index 0 is the page label that
    // CabeceraConfigurable prints.
    for (size_t i = 1; i < TextosAdicionales.size(); ++i) {
        s.CurrentX(T(TextosAdicionales[i].X));
        s.CurrentY(T(TextosAdicionales[i].Y));
        s.Print(TextosAdicionales[i].Texto);
    }
}

// While guarded, a picture not found is cached as a null image too.
QImage CargarImagenDeDiseno(const QString& nombre) {
    ArchivosConservados& c = Conservados();
    if (c.usuarios > 0) {
        const auto it = c.imagenes.constFind(nombre);
        if (it != c.imagenes.constEnd()) return it.value();
    }
    const QString ruta = BuscarSinMayusculas(RutaLocal(ArchivoDeDiseno(nombre)));
    const QImage imagen = ruta.isEmpty() ? QImage() : CargarImagen(ruta);
    if (c.usuarios > 0) c.imagenes.insert(nombre, imagen);
    return imagen;
}

// Unlike the other functions here, the cell corners are in twips. A style aligned 3 prints
// nothing. Without partir the text is one line on the cell's bottom, less the style's bottom
// margin. Right and centred text never starts left of x1. The text loses its last character until
// it fits the cell width, keeping at least one: a 12-character text 900 twips wide in an 800-twip
// cell loses characters until it is 800 twips or less.
void EscribirEnCelda(SuperficieImpresion& s, float x1, float y1, float x2, float y2, const QString& textoDado,
                     int16_t estilo, bool partir, int16_t formato, bool ubicacion) {
    QString texto = textoDado;
    EstiloTexto& e = Estilo(estilo);
    if (e.Alineacion == 3) return;
    AplicarEstiloDeTexto(s, e, 0);
    if (!partir) {
        s.CurrentY(y2 - s.TextHeight(texto) - T(e.MargenInferiorTexto));
        const double ancho = s.TextWidth(texto);
        switch (e.Alineacion) {
        case 0:
            s.CurrentX(x1 + T(e.MargenLateral));
            break;
        case 1:
            s.CurrentX(std::max<double>(x1, x2 - T(e.MargenLateral) - ancho));
            break;
        case 2:
            s.CurrentX(std::max<double>(x1, (x1 + x2) / 2 - ancho / 2));
            break;
        default:
            break;
        }
        while (texto.size() >= 2 && s.TextWidth(texto) > double(x2 - x1)) texto.chop(1);
        s.Print(texto);
        return;
    }
    // Wrapped text, 0.2 cm narrower than the cell, is centred as a block in the cell's height,
    // with each line centred across the cell.
    const double altoA = s.TextHeight(QStringLiteral("A"));
    if (!ubicacion) {
        int16_t n = 0;
        QStringList renglones;
        PartirTextoEnRenglones(texto, s, TwipsACm(x2 - x1) - 0.2f, n, renglones);
        s.CurrentY((y1 + y2) / 2 - altoA * n / 2);
        for (const QString& r : renglones) {
            s.CurrentX((x1 + x2) / 2 - s.TextWidth(r) / 2);
            s.Print(r + QStringLiteral("\r"));
        }
        return;
    }
    // Location pieces: "[piece]." one after the other.
    const bool conFormato = formato >= 0 && formato < NumeroFormatosPagina;
    const FormatoPagina* f = conFormato ? &FormatosPagina[size_t(formato)] : nullptr;
    int16_t lineas = 0;
    if (f != nullptr)
        lineas = AjustarTextoAncho(s, texto, f->AnchoUbicacion - 0.7f, f->ColumnasUbicacion, QStringLiteral("]."), 7);
    const double alto = s.TextHeight(QStringLiteral("A"));
    s.CurrentY((y1 + y2) / 2 - alto * lineas / 2);
    if (f != nullptr && f->ColumnasUbicacion > 0) {
        const int16_t columnas = f->ColumnasUbicacion;
        // The columns share the location width less 0.6 cm. A piece wider than its column less 0.1
        // cm keeps a share of characters in proportion. With 4.6 cm and 2 columns each is 2 cm; a
        // 30-character piece 3000 twips wide against a limit of about 1077 twips keeps 10
        // characters.
        const float w = (f->AnchoUbicacion - 0.6f) / float(columnas);
        const double limite = T(w - 0.1f);
        int k = 1;
        QString resto = texto;
        // The pass limit bounds the loop, and it ends early once no "]." is left.
        for (qsizetype vuelta = 0; vuelta < texto.size(); ++vuelta) {
            const qsizetype cierre = resto.indexOf(QStringLiteral("]."));
            if (cierre < 0) break;
            QString pieza = resto.left(cierre).mid(1).trimmed();
            const double anchoPieza = s.TextWidth(pieza);
            if (anchoPieza > limite && anchoPieza > 0)
                pieza = pieza.left(qsizetype(Int(limite * double(pieza.size()) / anchoPieza)));
            resto = resto.mid(cierre + 2);
            s.CurrentX(x1 + T(0.3f) + double(k - 1) * T(w));
            s.Print(pieza);
            // A line break follows each full row of columns.
            if (++k > columnas) {
                s.Print(QStringLiteral("\r"));
                k = 1;
            }
        }
        return;
    }
    // Without location columns, characters are added one by one, starting 0.4 cm in. Each time the
    // line reaches the cell width less 0.8 cm it is printed, and a new line starts.
    const double inicioX = x1 + T(0.4f);
    const double limite = double(x2 - x1) - T(0.8f);
    s.CurrentX(inicioX);
    QString renglon;
    for (const QChar c : texto) {
        renglon += c;
        if (s.TextWidth(renglon) >= limite) {
            s.Print(renglon + QStringLiteral("\r"));
            s.CurrentX(inicioX);
            renglon.clear();
        }
    }
    s.Print(renglon + QStringLiteral("\r"));
}

// Shrinks the style's size half a point at a time until the text fits, and stops at 4 points. If
// nothing fits the text prints at 4 points. The style's size is restored afterwards, so the style
// itself is left unchanged.
void EscribirEnCeldaAjustada(SuperficieImpresion& s, float x1, float y1, float x2, float y2, const QString& texto,
                             int16_t estilo, bool partir) {
    EstiloTexto& e = Estilo(estilo);
    if (e.Alineacion == 3) return;
    AplicarEstiloDeTexto(s, e, 0);
    const float anterior = e.Tamano;
    // Half a point at a time, down to a size that still prints.
    constexpr float minimo = 4.0f;
    float tamano = anterior;
    auto cabe = [&]() {
        s.FontSize(double(tamano));
        const double ancho = double(x2) - double(x1);
        if (!partir) {
            // In one line the text must fit the cell width less the side margin, which centred
            // text does not have. Wrapped, every line must fit the width less 0.2 cm, and the
            // lines, counted at the height of "A", must fit the cell's height.
            const double margen = e.Alineacion == 2 ? 0.0 : double(T(e.MargenLateral));
            return s.TextWidth(texto) <= ancho - margen;
        }
        int16_t n = 0;
        QStringList renglones;
        PartirTextoEnRenglones(texto, s, TwipsACm(x2 - x1) - 0.2f, n, renglones);
        const double limite = ancho - double(T(0.2f));
        for (const QString& r : renglones)
            if (s.TextWidth(r) > limite) return false;
        return s.TextHeight(QStringLiteral("A")) * n <= double(y2) - double(y1);
    };
    while (tamano > minimo && !cabe()) tamano = std::max(minimo, tamano - 0.5f);
    e.Tamano = tamano;
    EscribirEnCelda(s, x1, y1, x2, y2, texto, estilo, partir, 0, !partir);
    e.Tamano = anterior;
}

// Fills lines greedily from the fields SepareCampos leaves in CamposTexto, joining fields with a
// space while the line stays within the width. A field wider than the width keeps a line of its
// own, uncut. With no fields the result is one empty line, and the count is 1.
void PartirTextoEnRenglones(const QString& texto, SuperficieImpresion& s, float anchoCm, int16_t& cuenta,
                            QStringList& renglones) {
    int16_t n = 0;
    SepareCampos(texto, n, 0);
    renglones.clear();
    renglones << (n >= 1 ? CamposTexto[1] : QString());
    const double limite = T(anchoCm);
    for (int16_t k = 2; k <= n; ++k) {
        const QString unido = renglones.last() + QStringLiteral(" ") + CamposTexto[size_t(k)];
        if (s.TextWidth(unido) <= limite)
            renglones.last() = unido;
        else
            renglones << CamposTexto[size_t(k)];
    }
    cuenta = int16_t(renglones.size());
}

void IniciarEstiloDeTexto(EstiloTexto& e) {
    e.Fuente = QStringLiteral("ARIAL");
    e.Tamano = 10;
    e.Color = 0;
    e.Negrita = -1;
    e.Cursiva = 0;
    e.Subrayado = 0;
    e.Tachado = 0;
    e.MargenLateral = 0;
    e.MargenInferiorTexto = 0;
    e.Alineacion = 0;
}

// Passes progress to the registered callback, if any.
void MostrarAvancePaginas(int valor, int maximo) {
    if (avisoAvance != nullptr) avisoAvance(valor, maximo);
}

// Passing null stops progress reports.
void RegistrarAvancePaginas(AvisoAvancePaginas aviso) {
    avisoAvance = aviso;
}
