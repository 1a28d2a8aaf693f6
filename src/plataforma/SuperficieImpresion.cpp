/*
 * Records the drawing commands of a printed document page by page and plays them back onto a
 * QPainter, either as a page image or as a PDF file. Every coordinate and size is in twips, 1440
 * to the inch. StartDoc clears the recording and opens the first page. Each drawing call builds a
 * ComandoGrabado and passes it through Agregar, which stamps it with the number of the drawing
 * state in force and appends it to the current page. Comandos and Registro read pages back.
 * DibujarPagina, ImagenDePagina and EscribirPDF replay them through Reproducir, with a
 * Reproduccion that builds fonts, pens and brushes once per state number.
 */
#include "plataforma/SuperficieImpresion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zint.h>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ColorVB.h"
#include "plataforma/GrabacionPaginas.h"
#include "plataforma/MemoriaPDF.h"

namespace {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kDosPi = 6.283185307179586;
// Angles arrive in tenths of a degree. They are divided by 10 and then by this value to get
// radians, so 900 becomes π/2.
constexpr double kGradosPorRadian = 57.29577951308232;

// When the trimmed name matches FuenteCodigoBarras in any letter case, texts in the font are
// measured and printed as Code 39 bars instead of glyphs.
bool EsFuenteCodigoBarras(const QString& nombre) {
    return nombre.trimmed().compare(FuenteCodigoBarras, Qt::CaseInsensitive) == 0;
}

// The Qt font for a font state whose point size, on a device of `dpi` dots per inch, makes one
// logical pixel of the painter one twip. With dpi 1440 the point size is the size itself.
QFont FuenteQt(const EstadoFuente& estado, double dpi) {
    QFont fuente(FuenteInstalada(estado.nombre));
    // Sizes at or below 0.05 are raised to 0.05, so a zero or negative size still gives a usable
    // font.
    const double puntos = estado.tamano > 0.05 ? estado.tamano : 0.05;
    // Example: size 10 on a 96 dpi device gives 150 points. That is 200 pixels, which matches the
    // 200 twips that 10 points take.
    fuente.setPointSizeF(puntos * kTwipsPorPulgada / dpi);
    fuente.setBold(estado.negrita);
    fuente.setItalic(estado.cursiva);
    fuente.setUnderline(estado.subrayado);
    fuente.setStrikeOut(estado.tachado);
    // Without hinting, glyphs are not fitted to the device's pixel grid, so widths measured at
    // 1440 dpi hold on other devices.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

// The fixed measuring device: one dot per twip.
const QImage& DispositivoDeMedida() {
    // A static local, built once on first use. 1440 / 0.0254 gives about 56693 dots per metre, so
    // the image reports 1440 dpi.
    static const QImage imagen = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kTwipsPorPulgada / 0.0254));
        i.setDotsPerMeterY(qRound(kTwipsPorPulgada / 0.0254));
        return i;
    }();
    return imagen;
}

bool MismaFuente(const EstadoFuente& a, const EstadoFuente& b) {
    return a.tamano == b.tamano && a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayado == b.subrayado &&
           a.tachado == b.tachado && a.nombre == b.nombre;
}

// Metrics of a font state in twips, with the widths of the texts already measured in it. The page
// builders measure the same few texts (column titles, labels, numbers) in a handful of fonts over
// and over, and shaping a text is the dearest part of measuring it, so the states asked for last
// are kept, most recent first, each with its measured widths.
struct MedidasDeFuente {
    // Compared field by field through MismaFuente to find this entry again.
    EstadoFuente estado;
    // Metrics of the font made at 1440 dpi on the measuring image, so every distance they give is
    // in twips.
    QFontMetricsF metricas;
    // Widths already measured, keyed by the exact text.
    QHash<QString, double> anchos;
};

// Entries live on the heap, so a reference handed out survives the reordering. It dies only when
// the entry is dropped after 16 other font states have been asked for.
MedidasDeFuente& MedidasEnTwips(const EstadoFuente& estado) {
    constexpr size_t kFuentesRecordadas = 16;
    constexpr qsizetype kAnchosPorFuente = 8192;
    static std::vector<std::unique_ptr<MedidasDeFuente>> recientes;
    for (size_t i = 0; i < recientes.size(); ++i) {
        if (!MismaFuente(recientes[i]->estado, estado)) continue;
        // The found entry moves to the front and the entries before it shift back one place. The
        // back of the list is then always the state used least recently.
        if (i > 0)
            std::rotate(recientes.begin(), recientes.begin() + qsizetype(i), recientes.begin() + qsizetype(i) + 1);
        MedidasDeFuente& m = *recientes.front();
        // A font whose width table has grown past 8192 texts starts over empty. The table is
        // checked only when that font is asked for again.
        if (m.anchos.size() > kAnchosPorFuente) m.anchos.clear();
        return m;
    }
    // The least recently used state is dropped to make room.
    if (recientes.size() >= kFuentesRecordadas) recientes.pop_back();
    recientes.insert(recientes.begin(),
                     std::make_unique<MedidasDeFuente>(MedidasDeFuente{
                         estado, QFontMetricsF(FuenteQt(estado, kTwipsPorPulgada), &DispositivoDeMedida()), {}}));
    return *recientes.front();
}

const QFontMetricsF& MetricasEnTwips(const EstadoFuente& estado) {
    return MedidasEnTwips(estado).metricas;
}

// Width in twips of one line of text (no line breaks) in a font state.
double AnchoEnTwips(const EstadoFuente& estado, const QString& linea) {
    MedidasDeFuente& m = MedidasEnTwips(estado);
    const auto it = m.anchos.constFind(linea);
    if (it != m.anchos.constEnd()) return it.value();
    const double ancho = m.metricas.horizontalAdvance(linea);
    m.anchos.insert(linea, ancho);
    return ancho;
}

// The lines of a printed text: CR LF, CR and a lone LF each end a line.
QStringList LineasDeTexto(const QString& texto, bool* terminaEnSalto) {
    // Most texts are one line: no need to search them for breaks.
    if (!texto.contains(QLatin1Char('\r')) && !texto.contains(QLatin1Char('\n'))) {
        if (terminaEnSalto) *terminaEnSalto = false;
        return QStringList{texto};
    }
    // "\r\n" comes first in the alternation, so CR LF counts as one break and not two.
    static const QRegularExpression salto(QStringLiteral("\r\n|\r|\n"));
    QStringList lineas = texto.split(salto);
    // Example: "A\r\nB\n" splits into "A", "B" and "", so the text ends in a break.
    if (terminaEnSalto) *terminaEnSalto = lineas.size() > 1 && lineas.last().isEmpty();
    return lineas;
}

// Ten significant digits in the shortest form: 1440 gives "1440" and 0.5 gives "0.5".
QString Numero(double v) {
    return QString::number(v, 'g', 10);
}

// One letter per flag, '-' when it is off. Bold with underline gives "N-S-".
QString Banderas(const EstadoFuente& f) {
    QString b;
    b += f.negrita ? QLatin1Char('N') : QLatin1Char('-');
    b += f.cursiva ? QLatin1Char('C') : QLatin1Char('-');
    b += f.subrayado ? QLatin1Char('S') : QLatin1Char('-');
    b += f.tachado ? QLatin1Char('T') : QLatin1Char('-');
    return b;
}

// A pen never thinner than one device pixel, so thin lines stay visible at any zoom.
QPen LapizDe(const EstadoDibujo& c, double escala) {
    // A transparent pen style draws no outline at all.
    if (c.estiloLapiz == psTransparent) return QPen(Qt::NoPen);
    const Qt::PenStyle estilo = EstiloLineaQt(c.estiloLapiz);
    // escala is device pixels per twip. At 96 dpi it is 96/1440, so the minimum width is 15 twips,
    // one pixel.
    const double minimo = escala > 0 ? 1.0 / escala : 1.0;
    return QPen(ColorDeRGB(c.colorLapiz), std::max(c.anchoLapiz, minimo), estilo, Qt::FlatCap, Qt::MiterJoin);
}

QBrush BrochaDe(const EstadoDibujo& c) {
    // Only a solid fill style gives a fill. Every other style leaves the shape unfilled.
    if (c.estiloRelleno == bsSolid) return QBrush(ColorDeRGB(c.colorRelleno));
    return QBrush(Qt::NoBrush);
}

QRectF Rectangulo(double x1, double y1, double x2, double y2) {
    // Orders the corners, so a box given right-to-left or bottom-to-top still gets a positive
    // width and height.
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

}  // namespace

double PasoCodigoBarras(double tamanoPuntos) {
    // Twips per barcode character: size 12 gives 192 twips, so "ABC" is 576 twips long.
    return 16.0 * tamanoPuntos;
}
double AltoCodigoBarras(double tamanoPuntos) {
    // Bar height in twips: size 12 gives 240 twips. TextHeight reports this for one line of
    // barcode text.
    return 20.0 * tamanoPuntos;
}

QString FuenteInstalada(const QString& nombre) {
    // Remembers the choice for each trimmed, lower-cased name, fallbacks included, for the life of
    // the process.
    static QHash<QString, QString> memoria;
    const QString clave = nombre.trimmed().toLower();
    auto it = memoria.constFind(clave);
    if (it != memoria.constEnd()) return it.value();
    // The list of installed families is fetched only when a name is not remembered yet.
    const QStringList familias = QFontDatabase::families();
    auto instalada = [&](const QString& familia) -> QString {
        for (const QString& f : familias)
            if (f.compare(familia, Qt::CaseInsensitive) == 0) return f;
        return QString();
    };
    QString elegida = instalada(clave);
    if (elegida.isEmpty()) {
        struct Sustituto {
            const char* nombre;
            const char* familia;
        };
        // Matched by prefix in table order. "arial narrow" comes before "arial" so that narrow
        // names keep the narrow family.
        static const Sustituto sustitutos[] = {
            {"arial narrow", "Liberation Sans Narrow"},
            {"arial", "Liberation Sans"},
            {"helvetica", "Liberation Sans"},
            {"ms sans serif", "Liberation Sans"},
            {"tahoma", "DejaVu Sans"},
            {"verdana", "DejaVu Sans"},
            {"times new roman", "Liberation Serif"},
            {"times", "Liberation Serif"},
            {"courier new", "Liberation Mono"},
            {"courier", "Liberation Mono"},
        };
        for (const Sustituto& s : sustitutos) {
            // A prefix match lets variants such as "arial black" fall to the family of their base
            // name. When that family is not installed, later rows are still tried.
            if (clave.startsWith(QLatin1String(s.nombre))) {
                elegida = instalada(QLatin1String(s.familia));
                if (!elegida.isEmpty()) break;
            }
        }
    }
    // When there is no match and no substitute, DejaVu Sans is used, and failing that Qt's default
    // family.
    if (elegida.isEmpty()) elegida = instalada(QStringLiteral("DejaVu Sans"));
    if (elegida.isEmpty()) elegida = QFont().family();
    memoria.insert(clave, elegida);
    return elegida;
}

QImage CargarImagen(const QString& ruta) {
    // Only a regular file is read: opening a pipe or a device named in the settings would wait for
    // a writer or read without end. The file is opened without waiting and looked at through the
    // opened descriptor, so the name cannot be swapped between the look and the read.
    const QByteArray nombre = QFile::encodeName(ruta);
    // O_NONBLOCK keeps the open itself from waiting when the path names a pipe with no writer.
    const int descriptor = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return QImage();
    struct stat datos {};
    // After the file is seen to be regular, blocking mode is restored so that QFile and the image
    // reader see ordinary reads.
    if (::fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return QImage();
    }
    QFile archivo;
    // With AutoCloseHandle the QFile owns the descriptor and closes it when archivo goes out of
    // scope. When the open fails, the descriptor is closed by hand.
    if (!archivo.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QImage();
    }
    QImageReader lector(&archivo);
    // The format is taken from the file's bytes, not from its name.
    lector.setDecideFormatFromContent(true);
    // Applies the orientation stored in the image's metadata, so a rotated photo prints upright.
    lector.setAutoTransform(true);
    QImage imagen = lector.read();
    return imagen;
}

// The bars of a Code 39 symbol as (start, width) pairs, given as fractions of the symbol's total
// length and sorted by start. The list is empty when the text cannot be encoded.
std::vector<std::pair<double, double>> BarrasCodigo39(const QString& texto) {
    std::vector<std::pair<double, double>> barras;
    const QString mayusculas = texto.toUpper();
    // A character outside 7-bit ASCII gives no bars, so the Latin-1 conversion below never sees
    // one.
    for (QChar c : mayusculas)
        if (c.unicode() > 127) return barras;
    const QByteArray datos = mayusculas.toLatin1();
    if (datos.isEmpty()) return barras;
    zint_symbol* simbolo = ZBarcode_Create();
    if (!simbolo) return barras;
    // The extended (full ASCII) variant of Code 39, so lower-case letters and punctuation can be
    // encoded as well.
    simbolo->symbology = BARCODE_EXCODE39;
    simbolo->option_2 = 0;  // no check character
    simbolo->show_hrt = 0;
    simbolo->whitespace_width = 0;
    const int resultado =
        ZBarcode_Encode(simbolo, reinterpret_cast<const unsigned char*>(datos.constData()), int(datos.size()));
    if (resultado < ZINT_ERROR && ZBarcode_Buffer_Vector(simbolo, 0) < ZINT_ERROR && simbolo->vector) {
        // Finds the leftmost bar start and the rightmost bar end. Their distance is the length
        // used to normalise every bar.
        double minimo = 1e300, maximo = -1e300;
        for (zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next) {
            minimo = std::min(minimo, double(r->x));
            maximo = std::max(maximo, double(r->x + r->width));
        }
        const double largo = maximo - minimo;
        if (largo > 0) {
            for (zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next)
                barras.emplace_back((r->x - minimo) / largo, r->width / largo);
            std::sort(barras.begin(), barras.end());
        }
    }
    ZBarcode_Delete(simbolo);
    return barras;
}

SuperficieImpresion::SuperficieImpresion() = default;

size_t SuperficieImpresion::BytesDePaginas() const {
    return grabacion_.BytesDePaginas();
}

size_t SuperficieImpresion::BytesDeTablas() const {
    return grabacion_.BytesDeTablas();
}

// Drops every recorded page, every read-out command list and every held text, then opens page one.
// Drawing can start right after.
void SuperficieImpresion::StartDoc() {
    grabacion_.Vaciar();
    leidas_.paginas.clear();
    retener_ = false;
    retenidos_.clear();
    abierto_ = true;
    actual_ = -1;
    NewPage();
}

void SuperficieImpresion::EndDoc() {
    // Remembers whether the document was open, so the finished-pages notice fires once and never
    // for an EndDoc with no StartDoc before it.
    const bool cerrado = abierto_;
    abierto_ = false;
    // Any overlay left open ends here: the last page becomes current again before it is trimmed.
    if (PageCount() > 0) actual_ = PageCount() - 1;
    grabacion_.Ajustar(actual_);
    if (cerrado && PageCount() > 0 && avisoPagina_) avisoPagina_(PaginasTerminadas());
}

int SuperficieImpresion::PaginasTerminadas() const {
    const int paginas = PageCount();
    // While the document is open the last page is still being drawn, so 3 pages count as 2
    // finished.
    return abierto_ && paginas > 0 ? paginas - 1 : paginas;
}

// Starts a new page. The cursor goes back to the top-left margin, and callers are told how many
// pages are finished.
void SuperficieImpresion::NewPage() {
    // The page left behind is finished: it gives back the room it reserved for growing.
    grabacion_.Ajustar(actual_);
    // Landscape swaps the paper's width and height. A paper of 12240 by 15840 twips then gives a
    // page 15840 wide and 12240 high.
    grabacion_.NuevaPagina(orientacion_ == orLandscape ? papelAlto_ : papelAncho_,
                           orientacion_ == orLandscape ? papelAncho_ : papelAlto_);
    actual_ = PageCount() - 1;
    x_ = margenIzquierdo_;
    y_ = margenSuperior_;
    // No notice for the first page, since no page is finished yet.
    if (PageCount() > 1 && avisoPagina_) avisoPagina_(PaginasTerminadas());
}

// Later drawing goes onto an earlier page, numbered from 1. A number out of range is ignored and
// the current page stays.
void SuperficieImpresion::StartOverlay(int pagina) {
    if (pagina < 1 || pagina > PageCount()) return;
    actual_ = pagina - 1;
}

// Trims the overlaid page and makes the last page current again. Drawing then goes on where the
// document left off.
void SuperficieImpresion::EndOverlay() {
    if (PageCount() > 0) {
        grabacion_.Ajustar(actual_);
        actual_ = PageCount() - 1;
    }
}

void SuperficieImpresion::PaperSize(double ancho, double alto) {
    papelAncho_ = ancho;
    papelAlto_ = alto;
    // The new size also reshapes the current page, but only while it holds no commands. Otherwise
    // it applies from the next page on.
    if (actual_ >= 0 && grabacion_.Comandos(actual_) == 0)
        grabacion_.CambiarTamano(actual_, orientacion_ == orLandscape ? papelAlto_ : papelAncho_,
                                 orientacion_ == orLandscape ? papelAncho_ : papelAlto_);
}

void SuperficieImpresion::Orientation(int orientacion) {
    // Any value other than landscape means portrait. The paper size is applied again, so an empty
    // current page turns at once.
    orientacion_ = orientacion == orLandscape ? orLandscape : orPortrait;
    PaperSize(papelAncho_, papelAlto_);
}

double SuperficieImpresion::PageWidth() const {
    // The current page's own size once a page exists. Before that, the paper size as the
    // orientation sets it.
    if (actual_ >= 0) return grabacion_.Ancho(actual_);
    return orientacion_ == orLandscape ? papelAlto_ : papelAncho_;
}

double SuperficieImpresion::PageHeight() const {
    if (actual_ >= 0) return grabacion_.Alto(actual_);
    return orientacion_ == orLandscape ? papelAncho_ : papelAlto_;
}

// Gathers every drawing setting in force into one EstadoDibujo. The recording turns the font and
// the whole state into numbers, which commands store and later read back through FuenteN and
// EstadoN.
uint32_t SuperficieImpresion::EstadoActual() {
    EstadoDibujo e;
    e.fuente = grabacion_.Fuente(fuente_);
    e.colorTexto = colorTexto_;
    e.angulo = angulo_;
    e.alineacion = alineacion_;
    e.anchoLapiz = anchoLapiz_;
    e.colorLapiz = colorLapiz_;
    e.estiloLapiz = estiloLapiz_;
    e.colorRelleno = colorRelleno_;
    e.estiloRelleno = estiloRelleno_;
    return grabacion_.Estado(e);
}

void SuperficieImpresion::Agregar(ComandoGrabado& comando) {
    // Drawing with no page opens the document and a first page. The cursor is saved and restored
    // around NewPage, which would otherwise move it to the margins.
    if (actual_ < 0) {
        abierto_ = true;
        const double x = x_, y = y_;
        NewPage();
        x_ = x;
        y_ = y;
    }
    // The state is stamped when the command is added, so later changes to pen, fill or font do not
    // touch commands already recorded.
    comando.estado = EstadoActual();
    grabacion_.Agregar(actual_, comando);
}

double SuperficieImpresion::TextWidth(const QString& texto) const {
    const QStringList lineas = LineasDeTexto(texto, nullptr);
    double ancho = 0;
    if (EsFuenteCodigoBarras(fuente_.nombre)) {
        // Barcode width is characters times the pitch, for the longest line. "ABC" at size 10
        // gives 3 × 160 = 480 twips.
        for (const QString& l : lineas) ancho = std::max(ancho, l.size() * PasoCodigoBarras(fuente_.tamano));
        return ancho;
    }
    for (const QString& l : lineas) ancho = std::max(ancho, AnchoEnTwips(fuente_, l));
    return ancho;
}

double SuperficieImpresion::TextHeight(const QString& texto) const {
    bool terminaEnSalto = false;
    const QStringList lineas = LineasDeTexto(texto, &terminaEnSalto);
    // A final break adds no line, and an empty text still counts as one line. "A\nB\n" is 2 lines,
    // and "" is 1.
    const qsizetype n = std::max<qsizetype>(1, lineas.size() - (terminaEnSalto ? 1 : 0));
    const double alto = EsFuenteCodigoBarras(fuente_.nombre) ? AltoCodigoBarras(fuente_.tamano)
                                                             : MetricasEnTwips(fuente_).lineSpacing();
    return n * alto;
}

QRectF SuperficieImpresion::TextInk(const QString& texto) const {
    const QStringList lineas = LineasDeTexto(texto, nullptr);
    if (EsFuenteCodigoBarras(fuente_.nombre))
        return texto.isEmpty() ? QRectF() : QRectF(0, 0, TextWidth(texto), TextHeight(texto));
    const QFontMetricsF& m = MetricasEnTwips(fuente_);
    QRectF tinta;
    bool hay = false;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (lineas[i].isEmpty()) continue;
        // Each line's tight box is moved down by one ascent plus its line's offset. The result is
        // measured from the top of the first line, where Print places a text at one ascent below
        // its y.
        const QRectF r = m.tightBoundingRect(lineas[i]).translated(0, m.ascent() + double(i) * m.lineSpacing());
        tinta = hay ? tinta.united(r) : r;
        hay = true;
    }
    // A null rectangle when every line is empty.
    return tinta;
}

void SuperficieImpresion::Print(const QString& texto) {
    bool terminaEnSalto = false;
    const QStringList lineas = LineasDeTexto(texto, &terminaEnSalto);
    const bool barras = EsFuenteCodigoBarras(fuente_.nombre);
    // Height of one line in the current font (for barcode text, the bar height), used as the step
    // between lines.
    const double alto = TextHeight(QString());
    // Example: angulo_ 900 gives 90 degrees, about 1.5708 radians.
    const double radianes = angulo_ / 10.0 / kGradosPorRadian;
    const double seno = std::sin(radianes), coseno = std::cos(radianes);
    const double x0 = x_, y0 = y_;
    double x = x0, y = y0;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // Each line starts one line height further along the text's downward direction. At angle 0
        // only y grows; at 900 x grows instead.
        x = x0 + double(i) * alto * seno;
        y = y0 + double(i) * alto * coseno;
        const QString& linea = lineas[i];
        // An empty line takes its space but records nothing.
        if (linea.isEmpty()) continue;
        if (barras) {
            DrawBarcode39(x, y, TextWidth(linea), alto, linea, angulo_);
        } else if (retener_) {
            // With retener_ set, the text goes into retenidos_ with its own font, colour, angle
            // and alignment instead of into the page.
            retenidos_.push_back({linea, x, y, fuente_, colorTexto_, angulo_, alineacion_});
        } else {
            ComandoGrabado c;
            c.tipo = TipoComando::Texto;
            c.x1 = x;
            c.y1 = y;
            c.texto = grabacion_.Texto(linea);
            c.ancho = TextWidth(linea);
            c.alto = alto;
            Agregar(c);
        }
    }
    // After a final break the cursor stays at the start of the empty last line.
    if (terminaEnSalto) {
        x_ = x;
        y_ = y;
    } else {
        // Otherwise the cursor moves past the last line along the text's direction. At angle 0 a
        // 500-twip line adds 500 to x; at 900 it takes 500 from y.
        const double ancho = TextWidth(lineas.last());
        x_ = x + ancho * coseno;
        y_ = y - ancho * seno;
    }
}

void SuperficieImpresion::DrawLine(double x1, double y1, double x2, double y2) {
    ComandoGrabado c;
    c.tipo = TipoComando::Linea;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    Agregar(c);
}

void SuperficieImpresion::DrawRectangle(double x1, double y1, double x2, double y2, double radioEsquina) {
    ComandoGrabado c;
    c.tipo = TipoComando::Caja;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    // A zero or negative corner radius gives square corners.
    c.radio = radioEsquina > 0 ? radioEsquina : 0;
    Agregar(c);
}

void SuperficieImpresion::DrawCircle(double cx, double cy, double radio) {
    ComandoGrabado c;
    c.tipo = TipoComando::Circulo;
    c.x1 = cx;
    c.y1 = cy;
    c.radio = std::abs(radio);
    Agregar(c);
}

void SuperficieImpresion::DrawCircle(double cx, double cy, double radio, double inicio, double fin) {
    // Angles are in radians. A span of a full turn or more draws the whole circle.
    if (std::abs(fin - inicio) >= kDosPi) {
        DrawCircle(cx, cy, radio);
        return;
    }
    // Brings any angle into [0, 2π), negatives included.
    auto normal = [](double a) {
        a = std::fmod(a, kDosPi);
        return a < 0 ? a + kDosPi : a;
    };
    const double a = normal(inicio);
    double barrido = normal(fin) - a;
    // Going counter-clockwise from start to end: a start of 3π/2 and an end of π/2 give −π, which
    // becomes a sweep of π.
    if (barrido < 0) barrido += kDosPi;
    // Equal start and end angles, when less than a full turn apart, draw nothing.
    if (barrido <= 0) return;
    ComandoGrabado c;
    c.tipo = TipoComando::Arco;
    c.x1 = cx;
    c.y1 = cy;
    c.radio = std::abs(radio);
    c.inicio = a;
    c.barrido = barrido;
    Agregar(c);
}

void SuperficieImpresion::DrawEllipse(double x1, double y1, double x2, double y2) {
    ComandoGrabado c;
    c.tipo = TipoComando::Elipse;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    Agregar(c);
}

void SuperficieImpresion::DrawPicture(const QImage& imagen, double izquierda, double arriba, double ancho,
                                      double alto) {
    // A null image records nothing.
    if (imagen.isNull()) return;
    ComandoGrabado c;
    c.tipo = TipoComando::Imagen;
    c.x1 = izquierda;
    c.y1 = arriba;
    c.x2 = izquierda + ancho;
    c.y2 = arriba + alto;
    c.imagen = grabacion_.Imagen(imagen);
    Agregar(c);
}

void SuperficieImpresion::DrawShape(int codigo) {
    // Only code 2 draws anything: a rectangle over the area held in rx1_ to ry2_.
    if (codigo == 2) DrawRectangle(rx1_, ry1_, rx2_, ry2_);
}

void SuperficieImpresion::Picture(const QImage& imagen) {
    DrawPicture(imagen, rx1_, ry1_, rx2_ - rx1_, ry2_ - ry1_);
}

bool SuperficieImpresion::DrawBarcode39(double x, double y, double largo, double alto, const QString& texto,
                                        int angulo) {
    QString codigo = texto;
    // Surrounding asterisks are dropped; the bars include start and stop either way. A lone "*" is
    // kept as it is.
    if (codigo.size() >= 2 && codigo.startsWith(QLatin1Char('*')) && codigo.endsWith(QLatin1Char('*')))
        codigo = codigo.mid(1, codigo.size() - 2);
    // The negated comparisons also reject NaN sizes.
    if (!(largo > 0) || !(alto > 0)) return false;
    // The bars depend only on the upper-cased text: each text is encoded once per document.
    ComandoGrabado c;
    c.tipo = TipoComando::Barras;
    c.texto = grabacion_.Texto(codigo.toUpper());
    // A text that gives no bars records nothing and returns false.
    if (!grabacion_.BarrasDe(c.texto, &c.barras)) return false;
    c.x1 = x;
    c.y1 = y;
    c.ancho = largo;
    c.alto = alto;
    c.angulo = angulo;
    Agregar(c);
    return true;
}

// The page's commands with their states expanded, for pages numbered from 1. Out of range gives a
// static empty list.
const std::vector<ComandoDibujo>& SuperficieImpresion::Comandos(int pagina) const {
    static const std::vector<ComandoDibujo> vacio;
    if (pagina < 1 || pagina > PageCount()) return vacio;
    // A few pages stay read out, so that a caller may hold the lists of several pages at once.
    constexpr size_t kPaginasLeidas = 8;
    std::vector<std::unique_ptr<PaginaLeida>>& leidas = leidas_.paginas;
    auto it = std::find_if(leidas.begin(), leidas.end(), [&](const auto& l) { return l->pagina == pagina; });
    if (it == leidas.end()) {
        // The page read out earliest is dropped, even if it was read again since. Its list dies
        // with it, so a caller may hold at most 8 lists at once.
        if (leidas.size() >= kPaginasLeidas) leidas.erase(leidas.begin());
        leidas.push_back(std::make_unique<PaginaLeida>());
        leidas.back()->pagina = pagina;
        it = leidas.end() - 1;
    }
    PaginaLeida& leida = **it;
    // Commands drawn on the page since it was last read out are added to the list.
    ComandoGrabado c;
    while (grabacion_.Leer(pagina - 1, leida.posicion, c)) leida.comandos.push_back(grabacion_.Expandir(c));
    return leida.comandos;
}

double SuperficieImpresion::AnchoPagina(int pagina) const {
    // 0 for a page out of range.
    return pagina >= 1 && pagina <= PageCount() ? grabacion_.Ancho(pagina - 1) : 0;
}

double SuperficieImpresion::AltoPagina(int pagina) const {
    return pagina >= 1 && pagina <= PageCount() ? grabacion_.Alto(pagina - 1) : 0;
}

// One text line per command of the page, with its expanded state, for logs and comparisons. The
// lines are rebuilt from the start on each call, with no caching.
QStringList SuperficieImpresion::Registro(int pagina) const {
    QStringList lineas;
    if (pagina < 1 || pagina > PageCount()) return lineas;
    size_t posicion = 0;
    ComandoGrabado g;
    while (grabacion_.Leer(pagina - 1, posicion, g)) {
        const ComandoDibujo c = grabacion_.Expandir(g);
        const QString lapiz =
            QStringLiteral(" lapiz=%1,%2,%3").arg(Numero(c.anchoLapiz)).arg(c.colorLapiz).arg(c.estiloLapiz);
        const QString relleno = QStringLiteral(" relleno=%1,%2").arg(c.estiloRelleno).arg(c.colorRelleno);
        const QString p1 = Numero(c.x1) + QLatin1Char(',') + Numero(c.y1);
        const QString p2 = Numero(c.x2) + QLatin1Char(',') + Numero(c.y2);
        switch (c.tipo) {
            case TipoComando::Texto:
                lineas << QStringLiteral("Texto %1 \"%2\" %3 %4 %5 color=%6 angulo=%7 alineacion=%8")
                              .arg(p1, c.texto, c.fuente.nombre, Numero(c.fuente.tamano), Banderas(c.fuente))
                              .arg(c.colorTexto)
                              .arg(c.angulo)
                              .arg(c.alineacion);
                break;
            case TipoComando::Linea:
                lineas << QStringLiteral("Linea ") + p1 + QLatin1Char(' ') + p2 + lapiz;
                break;
            case TipoComando::Caja:
                lineas << QStringLiteral("Caja ") + p1 + QLatin1Char(' ') + p2 + QStringLiteral(" radio=") +
                              Numero(c.radio) + lapiz + relleno;
                break;
            case TipoComando::Circulo:
                lineas << QStringLiteral("Circulo ") + p1 + QStringLiteral(" radio=") + Numero(c.radio) + lapiz +
                              relleno;
                break;
            case TipoComando::Arco:
                lineas << QStringLiteral("Arco ") + p1 + QStringLiteral(" radio=") + Numero(c.radio) +
                              QStringLiteral(" inicio=") + Numero(c.inicio) + QStringLiteral(" barrido=") +
                              Numero(c.barrido) + lapiz;
                break;
            case TipoComando::Elipse:
                lineas << QStringLiteral("Elipse ") + p1 + QLatin1Char(' ') + p2 + lapiz + relleno;
                break;
            case TipoComando::Imagen:
                lineas << QStringLiteral("Imagen ") + p1 + QLatin1Char(' ') + p2 +
                              QStringLiteral(" %1x%2").arg(c.imagen.width()).arg(c.imagen.height());
                break;
            case TipoComando::Barras:
                lineas << QStringLiteral("Barras %1 %2x%3 \"%4\" color=%5 angulo=%6")
                              .arg(p1, Numero(c.ancho), Numero(c.alto), c.texto)
                              .arg(c.colorTexto)
                              .arg(c.angulo);
                break;
        }
    }
    return lineas;
}

// Per-replay cache of Qt objects, indexed by the recording's font and state numbers. Each entry is
// built on first use.
struct SuperficieImpresion::Reproduccion {
    Reproduccion(const GrabacionPaginas& g, double puntosPorPulgada, double escalaDePagina)
        : grabacion(g), dpi(puntosPorPulgada), escala(escalaDePagina) {}

    struct Fuente {
        bool hecha = false;
        QFont fuente;
        double ascenso = 0;
    };
    const Fuente& FuenteN(uint32_t n) {
        // Grows to the number of fonts the recording holds, so any valid font number then fits.
        if (n >= fuentes.size()) fuentes.resize(grabacion.NumeroDeFuentes());
        Fuente& f = fuentes[n];
        if (!f.hecha) {
            const EstadoFuente& estado = grabacion.FuenteN(n);
            f.fuente = FuenteQt(estado, dpi);
            // The ascent comes from the twips metrics and not from the device font, so a text sits
            // at the same place on every device.
            f.ascenso = MetricasEnTwips(estado).ascent();
            f.hecha = true;
        }
        return f;
    }
    // The pen and the brush of a drawing state, the same objects each time: the painter then sees at
    // once that a pen or brush set again is the one in force.
    const QPen& LapizN(uint32_t n) {
        Trazo& t = TrazoN(n);
        if (!t.conLapiz) {
            t.lapiz = LapizDe(grabacion.EstadoN(n), escala);
            t.conLapiz = true;
        }
        return t.lapiz;
    }
    const QBrush& BrochaN(uint32_t n) {
        Trazo& t = TrazoN(n);
        if (!t.conBrocha) {
            t.brocha = BrochaDe(grabacion.EstadoN(n));
            t.conBrocha = true;
        }
        return t.brocha;
    }

    const GrabacionPaginas& grabacion;
    const double dpi;
    const double escala;

private:
    struct Trazo {
        bool conLapiz = false, conBrocha = false;
        QPen lapiz;
        QBrush brocha;
    };
    Trazo& TrazoN(uint32_t n) {
        // Grows at least to double the size, so a rising series of state numbers does not
        // reallocate each time. A reference from LapizN or BrochaN can move on growth, so callers
        // copy it at once.
        if (n >= trazos.size()) trazos.resize(std::max<size_t>(n + 1, 2 * trazos.size()));
        return trazos[n];
    }
    std::vector<Fuente> fuentes;
    std::vector<Trazo> trazos;
};

void SuperficieImpresion::DibujarPagina(QPainter& pintor, int pagina, double escala) const {
    if (pagina < 1 || pagina > PageCount()) return;
    // The device's vertical logical dpi sets the font size. 96 is used when the painter has no
    // device.
    Reproduccion r(grabacion_, pintor.device() ? pintor.device()->logicalDpiY() : 96.0, escala);
    Reproducir(pintor, pagina, r);
}

void SuperficieImpresion::Reproducir(QPainter& pintor, int pagina, Reproduccion& r) const {
    if (pagina < 1 || pagina > PageCount()) return;
    const double escala = r.escala;
    pintor.save();
    // escala is device units per twip, so everything below is drawn in twips.
    pintor.scale(escala, escala);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The painter's state changes only where the page's does: each state change costs the writer
    // (the PDF writer puts it in the page), so a font, pen or brush already in force is not set
    // again.
    //
    // A text is drawn on its own baseline at its place when nothing is lost by it: the painter takes
    // a text's place in steps of 1/64 of a unit, so a place that falls between those steps, a turned
    // text and a painter that scales (the preview, a printer) draw the text as the writer always has,
    // with the painter moved to the text's corner and the text at one ascent below it. A painter
    // moved for a text stays there for the texts that follow and goes back before anything else.
    const QTransform base = pintor.transform();
    // Only an identity transform counts as a painter that does not scale.
    const bool sinEscala = base.isIdentity();
    bool movido = false;
    auto volver = [&] {
        if (movido) {
            pintor.setTransform(base);
            movido = false;
        }
    };
    // True when v × 64 is a whole, finite number below a million, the 1/64 steps the painter
    // places text in. 100.5 passes; 100.01 does not.
    auto enPasos = [](double v) {
        return std::isfinite(v) && std::abs(v) < 1e6 && std::ldexp(v, 6) == std::floor(std::ldexp(v, 6));
    };
    // No font number is this large, so the first text always sets its font.
    uint32_t fuenteActual = UINT32_MAX;
    size_t posicion = 0;
    ComandoGrabado c;
    while (grabacion_.Leer(pagina - 1, posicion, c)) {
        const EstadoDibujo& e = grabacion_.EstadoN(c.estado);
        // Every command other than a text first puts the painter back where it was.
        if (c.tipo != TipoComando::Texto) volver();
        switch (c.tipo) {
            case TipoComando::Texto: {
                const Reproduccion::Fuente& f = r.FuenteN(e.fuente);
                if (e.fuente != fuenteActual) {
                    pintor.setFont(f.fuente);
                    fuenteActual = e.fuente;
                }
                // A text is filled with the pen's colour and nothing else of the pen, so the pen in
                // force stays when it is a solid one of the text's colour. An underline or strike-out
                // line is drawn with the pen, and gets the text's own pen.
                const QColor color = ColorDeRGB(e.colorTexto);
                const EstadoFuente& estado = grabacion_.FuenteN(e.fuente);
                const bool adornado = estado.subrayado || estado.tachado;
                const QPen& lapiz = pintor.pen();
                // Example: a plain text in red keeps a solid red pen already in force, but an
                // underlined one needs a pen exactly equal to QPen(red).
                if (adornado ? lapiz != QPen(color)
                             : lapiz.style() != Qt::SolidLine || lapiz.brush().style() != Qt::SolidPattern ||
                                   lapiz.color() != color)
                    pintor.setPen(color);
                // The text is read where the recording holds it, not copied.
                const QStringView t = grabacion_.TextoN(c.texto);
                const QString texto = QString::fromRawData(reinterpret_cast<const QChar*>(t.data()), t.size());
                // Each value checked here must land exactly on the painter's 1/64 steps, or the
                // text is drawn the moved way.
                if (sinEscala && e.angulo == 0 && !adornado && enPasos(c.x1) && enPasos(c.y1) && enPasos(f.ascenso)) {
                    volver();
                    pintor.drawText(QPointF(c.x1, c.y1 + f.ascenso), texto);
                } else {
                    QTransform enSuLugar = base;
                    enSuLugar.translate(c.x1, c.y1);
                    // The rotation is negated, so a positive angle turns the text
                    // counter-clockwise on the page.
                    enSuLugar.rotate(-e.angulo / 10.0);
                    pintor.setTransform(enSuLugar);
                    movido = true;
                    pintor.drawText(QPointF(0, f.ascenso), texto);
                }
                break;
            }
            case TipoComando::Linea:
                pintor.setPen(r.LapizN(c.estado));
                pintor.drawLine(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
                break;
            case TipoComando::Caja: {
                pintor.setPen(r.LapizN(c.estado));
                pintor.setBrush(r.BrochaN(c.estado));
                const QRectF rect = Rectangulo(c.x1, c.y1, c.x2, c.y2);
                if (c.radio > 0)
                    pintor.drawRoundedRect(rect, c.radio, c.radio);
                else
                    pintor.drawRect(rect);
                break;
            }
            case TipoComando::Circulo:
                pintor.setPen(r.LapizN(c.estado));
                pintor.setBrush(r.BrochaN(c.estado));
                pintor.drawEllipse(QPointF(c.x1, c.y1), c.radio, c.radio);
                break;
            case TipoComando::Arco: {
                const QRectF rect(c.x1 - c.radio, c.y1 - c.radio, 2 * c.radio, 2 * c.radio);
                QPainterPath camino;
                // Qt takes arc angles in degrees, counter-clockwise from three o'clock. The path
                // is moved to the arc's start first, so no line runs from the origin.
                camino.arcMoveTo(rect, c.inicio * kGradosPorRadian);
                camino.arcTo(rect, c.inicio * kGradosPorRadian, c.barrido * kGradosPorRadian);
                pintor.setPen(r.LapizN(c.estado));
                // An arc is never filled.
                pintor.setBrush(Qt::NoBrush);
                pintor.drawPath(camino);
                break;
            }
            case TipoComando::Elipse:
                pintor.setPen(r.LapizN(c.estado));
                pintor.setBrush(r.BrochaN(c.estado));
                pintor.drawEllipse(Rectangulo(c.x1, c.y1, c.x2, c.y2));
                break;
            case TipoComando::Imagen:
                // The image is stretched to the recorded rectangle.
                pintor.drawImage(QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)), grabacion_.ImagenN(c.imagen));
                break;
            case TipoComando::Barras: {
                pintor.save();
                // Antialiasing is off so the bar edges stay sharp. The save and restore keep this
                // and the move from reaching the commands after it.
                pintor.setRenderHint(QPainter::Antialiasing, false);
                pintor.translate(c.x1, c.y1);
                pintor.rotate(-c.angulo / 10.0);
                const QColor color = ColorDeRGB(e.colorTexto);
                for (const auto& [inicio, ancho] : grabacion_.BarrasN(c.barras))
                    pintor.fillRect(QRectF(inicio * c.ancho, 0, ancho * c.ancho, c.alto), color);
                pintor.restore();
                break;
            }
        }
    }
    volver();
    pintor.restore();
}

QImage SuperficieImpresion::ImagenDePagina(int pagina, double puntosPorPulgada) const {
    if (pagina < 1 || pagina > PageCount() || !(puntosPorPulgada > 0)) return QImage();
    // Example: a 12240 by 15840 twip page at 96 dpi gives an 816 by 1056 image.
    const double escala = puntosPorPulgada / kTwipsPorPulgada;
    QImage imagen(std::max(1, qRound(AnchoPagina(pagina) * escala)), std::max(1, qRound(AltoPagina(pagina) * escala)),
                  QImage::Format_RGB32);
    imagen.setDotsPerMeterX(qRound(puntosPorPulgada / 0.0254));
    imagen.setDotsPerMeterY(qRound(puntosPorPulgada / 0.0254));
    // The page starts white; only what was recorded is painted over it.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    DibujarPagina(pintor, pagina, escala);
    pintor.end();
    return imagen;
}

namespace {

// The PDF writer's output, handed in parts of a few hundred kilobytes to the file that replaces the
// target: the writer writes many small pieces, and the file takes each part in one write. The first
// part that cannot be written ends the writing (the temporary file is then gone) and its reason is
// kept.
class SalidaPorPartes : public QIODevice {
public:
    explicit SalidaPorPartes(ReemplazoArchivo& archivo) : archivo_(archivo) { parte_.reserve(kParte); }
    // Sequential: the PDF writer cannot seek back in it.
    bool isSequential() const override { return true; }
    bool Fallo() const { return fallo_; }
    const QString& Motivo() const { return motivo_; }
    // Writes what is still held; false when any part could not be written.
    bool Vaciar() {
        // Once a part has failed, nothing more is written and the reason from that first failure
        // is kept.
        if (!fallo_ && !parte_.isEmpty() && !archivo_.Agregar(parte_.constData(), parte_.size(), &motivo_))
            fallo_ = true;
        parte_.clear();
        return !fallo_;
    }

protected:
    // Reading is never supported.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 bytes) override {
        if (fallo_) return -1;
        // A write that would take the held part past 512 KiB first sends the part. With 500 KiB
        // held, a 20 KiB write sends the 500 and then holds the 20.
        if (parte_.size() + bytes > kParte && !Vaciar()) return -1;
        // A write of 512 KiB or more skips the buffer and goes to the file in one call. Returning
        // −1 tells QIODevice that the write failed.
        if (bytes >= kParte) {
            if (!archivo_.Agregar(datos, bytes, &motivo_)) {
                fallo_ = true;
                return -1;
            }
            return bytes;
        }
        parte_.append(datos, bytes);
        return bytes;
    }

private:
    static constexpr qsizetype kParte = 512 * 1024;
    ReemplazoArchivo& archivo_;
    QByteArray parte_;
    bool fallo_ = false;
    QString motivo_;
};

}  // namespace

bool SuperficieImpresion::EscribirPDF(const QString& ruta, QString* error) const {
    if (PageCount() == 0) {
        if (error) *error = QStringLiteral("El documento no tiene páginas");
        return false;
    }
    PrepararMemoriaParaPDF();
    // The file is written beside the target page by page as the pages are drawn, and put in place
    // only when complete: the document is never held whole in memory, and the target keeps its
    // previous content when anything fails.
    ReemplazoArchivo archivo;
    QString motivo;
    if (!archivo.Abrir(ruta, &motivo)) {
        if (error) *error = motivo.isEmpty() ? QStringLiteral("No se pudo escribir ") + ruta : motivo;
        return false;
    }
    SalidaPorPartes salida(archivo);
    salida.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the last part is sent, so the writer's final
        // bytes are in salida first.
        QPdfWriter escritor(&salida);
        // At 1440 dpi one painter unit is one twip, which is why the Reproduccion below uses dpi
        // 1440 and scale 1.
        escritor.setResolution(int(kTwipsPorPulgada));
        escritor.setCreator(QStringLiteral("Kestra"));
        // The size is given upright, with Landscape set when the page is wider than tall. A 15840
        // by 12240 page becomes 8.5 by 11 inches, landscape.
        auto disposicion = [&](int pagina) {
            const double ancho = AnchoPagina(pagina) / kTwipsPorPulgada;
            const double alto = AltoPagina(pagina) / kTwipsPorPulgada;
            const bool horizontal = ancho > alto;
            const QPageSize tamano(horizontal ? QSizeF(alto, ancho) : QSizeF(ancho, alto), QPageSize::Inch, QString(),
                                   QPageSize::ExactMatch);
            return QPageLayout(tamano, horizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0));
        };
        escritor.setPageLayout(disposicion(1));
        QPainter pintor;
        if (!pintor.begin(&escritor)) {
            if (error) *error = QStringLiteral("No se pudo preparar el archivo PDF");
            return false;
        }
        // The fonts, pens and brushes are made once for the whole document.
        Reproduccion r(grabacion_, kTwipsPorPulgada, 1.0);
        // Stops after the first page whose output could not be written.
        for (int p = 1; p <= PageCount() && !salida.Fallo(); ++p) {
            if (p > 1) {
                // A new layout is set only when the page size differs from the previous page's.
                if (AnchoPagina(p) != AnchoPagina(p - 1) || AltoPagina(p) != AltoPagina(p - 1))
                    escritor.setPageLayout(disposicion(p));
                escritor.newPage();
            }
            Reproducir(pintor, p, r);
        }
        // Ending the painter makes the writer finish the document into salida.
        pintor.end();
    }
    // Sends what is still held and reports the reason from any failed part.
    if (!salida.Vaciar()) {
        if (error) *error = salida.Motivo().isEmpty() ? QStringLiteral("No se pudo escribir ") + ruta : salida.Motivo();
        return false;
    }
    // Only now does the completed file take the target's place.
    if (!archivo.Completar(&motivo)) {
        if (error) *error = motivo.isEmpty() ? QStringLiteral("No se pudo escribir ") + ruta : motivo;
        return false;
    }
    return true;
}
