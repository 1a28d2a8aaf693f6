// Label sheet geometry and the drawing services of label areas.
#include "paginas/HojaEtiquetas.h"

#include <algorithm>
#include <cmath>

#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

// These grid values are set by the Calcular...PorHoja functions. NumeroEtiquetaEnHoja is the
// 1-based place of the next label on the sheet, from which all positions are computed.
// NumeroHojaEtiquetas counts the sheets.
int16_t EtiquetasPorFila = 1;
int16_t FilasPorHoja = 1;
int16_t EtiquetasPorHoja = 1;
int16_t NumeroEtiquetaEnHoja = 1;
int16_t NumeroHojaEtiquetas = 1;
bool DividirEtiquetas = false;
ImagenesDeEtiquetas ImagenesEtiquetas;

namespace {

double T(float cm) {
    return double(CmATwips(cm));
}

// Int of a quotient as a grid count: at least 1 and within the 16-bit range. A divisor of 0 or less
// (label sizes and gaps that add up to nothing) gives one label.
int16_t Cuenta(float numerador, float divisor, float tolerancia) {
    if (!(divisor > 0)) return 1;
    const double q = Int(double(numerador / divisor + tolerancia));
    if (!(q >= 1)) return 1;
    return q > 32767 ? int16_t(32767) : int16_t(q);
}

// The product is taken in 32 bits and capped, so 200 × 200 gives 32767 instead of wrapping around.
int16_t Producto(int16_t a, int16_t b) {
    const int32_t p = int32_t(a) * int32_t(b);
    return p > 32767 ? int16_t(32767) : int16_t(p);
}

// Column of label n within its row, 1..porFila.
int16_t Columna(int16_t n, int16_t porFila) {
    if (porFila < 1) porFila = 1;
    int16_t c = int16_t(n % porFila);
    if (c == 0) c = porFila;
    return c;
}

// This is a ceiling done by adding 0.999 and truncating. With 3 to a row, label 3 gives 1.999,
// which is row 1, and label 4 gives 2.332, which is row 2.
float Fila(int16_t n, int16_t porFila) {
    if (porFila < 1) porFila = 1;
    return float(Int(double(float(n) / float(porFila) + 0.999f)));
}

const QString MensajeFuenteCodigo =
    QString::fromUtf8("Debe Instalar la fuente Abri Barcode39Wa desde el CD de instalación");

// Font and placement the barcode printers leave behind.
void RestablecerFuente(SuperficieImpresion& s) {
    // Each property is set twice. The second pass's values are what remain: alignment 1, size 11,
    // upright black plain Arial.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        s.TextAlign(vuelta == 0 ? 0 : 1);
        s.TextAngle(0);
        s.TextColor(0);
        s.FontSize(vuelta == 0 ? 10 : 11);
        s.FontBold(false);
        s.FontItalic(false);
        s.FontUnderline(false);
        s.FontStrikethru(false);
        s.FontName(QStringLiteral("Arial"));
    }
}

// Asks for the barcode font; false, with the message shown and the barcodes switched off, when the
// surface does not take it.
bool PedirFuenteCodigo(SuperficieImpresion& s) {
    // The font counts as present only when the surface reports its name back, ignoring case. On
    // failure the barcode flag is cleared, so CalcularEtiquetasPorHoja stops reserving the barcode
    // band on later layouts.
    s.FontName(FuenteCodigoBarras);
    if (s.FontName().toUpper() == QLatin1String("ABRI BARCODE39WA")) return true;
    MsgBox(MensajeFuenteCodigo, vbOKOnly);
    ImprimirCodigosDeBarras = 0;
    return false;
}

// Editions whose barcode band is first filled white when the labels carry a logo.
bool BandaBlancaBajoCodigo() {
    // This is true for every edition except the twelve flagged here.
    const Edicion& e = EdicionActiva;
    return !(e.Vastrel || e.Vimbre || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal ||
             e.Tesmar || e.Halvern || e.Quenzel || e.Cardal);
}

}  // namespace

// Editions of this group reserve twice the barcode band per label and keep a 0.6 cm end margin in
// the barcode instead of 0.3 cm.
bool EtiquetasDeGrupoC() {
    const Edicion& e = EdicionActiva;
    return e.EdicionGrupoC || e.Yelmar || e.Torvalle;
}

// A page of n rows holds n labels and n-1 gaps, so one gap is added to the useful height before
// dividing by label plus gap. Columns also reserve the barcode band beside each label, doubled for
// the group-C layouts, plus the logo for two edition flags. With barcodes on, the tolerance is 0,
// so a near-whole quotient is rounded down.
void CalcularEtiquetasPorHoja(SuperficieImpresion& s) {
    const Edicion& e = EdicionActiva;
    AltoUtilHoja = TwipsACm(float(s.PageHeight())) - MargenSuperiorEtiquetas - MargenInferiorEtiquetas;
    AnchoUtilHoja = TwipsACm(float(s.PageWidth())) - MargenIzquierdoEtiquetas - MargenDerechoEtiquetas;
    const float sv = SeparacionVerticalEtiquetas;
    const float sh = SeparacionHorizontalEtiquetas;
    FilasPorHoja = Cuenta(AltoUtilHoja + sv, sv + AlturaEtiqueta, 0.001f);
    const float logo = (e.Ulmeta || e.Krastel) ? AlturaLogoEtiquetasAlterna : 0.0f;
    if (ImprimirCodigosDeBarras == 0) {
        EtiquetasPorFila = Cuenta(AnchoUtilHoja + sh, sh + AnchoEtiqueta + logo, 0.001f);
    } else if (e.Quillon || EtiquetasDeGrupoC()) {
        EtiquetasPorFila = Cuenta(AnchoUtilHoja + sh, sh + AnchoEtiqueta + 2 * AlturaCodigoDeBarras + logo, 0);
    } else {
        EtiquetasPorFila = Cuenta(AnchoUtilHoja + sh, sh + AnchoEtiqueta + AlturaCodigoDeBarras + logo, 0);
    }
    EtiquetasPorHoja = Producto(EtiquetasPorFila, FilasPorHoja);
}

// The design has no right or bottom margin. The left and top margins serve both as the page edge
// and as the gap between labels.
void CalcularEtiquetasProduccionPorHoja(SuperficieImpresion& s) {
    const DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    const float mx = d.MargenIzquierdo;
    const float my = d.MargenSuperior;
    AltoUtilHoja = TwipsACm(float(s.PageHeight())) - my;
    AnchoUtilHoja = TwipsACm(float(s.PageWidth())) - mx;
    // A production label starts one margin after its place (two from the sheet's edge for the
    // first), so only the places whose label ends on the page are counted.
    FilasPorHoja = Cuenta(AltoUtilHoja, my + d.AlturaEtiqueta, 0.001f);
    EtiquetasPorFila = Cuenta(AnchoUtilHoja, mx + d.AnchoEtiqueta, 0.001f);
    EtiquetasPorHoja = Producto(EtiquetasPorFila, FilasPorHoja);
}

// Each column advances by label width, gap, one barcode band when barcodes are on, and the logo
// width. The label itself starts after its logo. For example, width 8, gap 0.5, band 1.5, no logo
// and margin 1 put column 3 at 2 × 10 + 1 = 21 cm.
float CalcularPosicionXEtiqueta(int16_t n) {
    const Edicion& e = EdicionActiva;
    const int16_t c = Columna(n, EtiquetasPorFila);
    float logo = 0;
    if (e.Ulmeta || e.Krastel || e.Quillon)
        logo = AlturaLogoEtiquetasAlterna;
    else if (e.Vastrel)
        logo = LogoEnEtiquetas != 0 ? AlturaLogoEtiquetasAlterna : 0.0f;
    else if (e.Vimbre || e.Brontal)
        logo = ImprimirCodigosDeBarras != 0 ? AlturaLogoEtiquetasAlterna : 0.0f;
    float paso = AnchoEtiqueta + SeparacionHorizontalEtiquetas;
    if (ImprimirCodigosDeBarras != 0) paso += AlturaCodigoDeBarras;
    paso += logo;
    return float(c - 1) * paso + logo + MargenIzquierdoEtiquetas;
}

float CalcularPosicionYEtiqueta(int16_t n) {
    const float r = Fila(n, EtiquetasPorFila);
    return (r - 1) * (AlturaEtiqueta + SeparacionVerticalEtiquetas) + MargenSuperiorEtiquetas;
}

// With width 9 and margin 0.5, column 2 starts at 9.5 + 0.5 = 10 cm.
float CalcularPosicionXEtiquetaProduccion(int16_t n) {
    const DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    const int16_t c = Columna(n, EtiquetasPorFila);
    return float(c - 1) * (d.AnchoEtiqueta + d.MargenIzquierdo) + d.MargenIzquierdo;
}

float CalcularPosicionYEtiquetaProduccion(int16_t n) {
    const DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    const float r = Fila(n, EtiquetasPorFila);
    return (r - 1) * (d.AlturaEtiqueta + d.MargenSuperior) + d.MargenSuperior;
}

// A band narrower than 0.01 cm prints nothing. The text is turned 90 degrees, so the code's width
// is measured along y1..y2 and its height across x1..x2. The asterisks are Code 39's start and
// stop characters.
void ImprimirCodigoDeBarras(SuperficieImpresion& s, float x1, float y1, float x2, float y2, const QString& codigo) {
    if (std::fabs(x2 - x1) < 0.01f) return;
    s.TextAlign(11);
    s.TextAngle(900);
    s.TextColor(0);
    if (!PedirFuenteCodigo(s)) return;
    if (BandaBlancaBajoCodigo() && LogoEnEtiquetas != 0) {
        s.BrushStyle(bsSolid);
        s.BrushColor(RGB(255, 255, 255));
        s.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
    }
    s.FontSize(22);
    s.FontBold(false);
    s.FontItalic(false);
    s.FontUnderline(false);
    s.FontStrikethru(false);
    // Along the band: the code with three blanks fits its length less 1 cm, in whole points.
    double ancho = s.TextWidth(codigo + QStringLiteral("   "));
    // At about 567 twips per cm, a code measuring 6000 twips in an 8 cm band becomes Int(22 × 3969
    // / 6000), which is size 14.
    if (ancho > T(y2 - y1)) s.FontSize(Int(s.FontSize() * T(y2 - y1 - 1.0f) / ancho));
    // Across the band: the bars' height fits its width less 0.1 cm.
    const double alto = s.TextHeight(codigo);
    if (alto > T(x2 - x1 - 0.1f)) s.FontSize(Int(s.FontSize() * T(x2 - x1 - 0.1f) / alto));
    // The ends: still longer than the band less m, shrunk once more without rounding.
    const float m = EtiquetasDeGrupoC() ? 0.6f : 0.3f;
    ancho = s.TextWidth(QStringLiteral("   ") + codigo);
    if (ancho > T(y2 - y1 - m)) s.FontSize(s.FontSize() * T(y2 - y1 - m) / ancho);
    // Because the text runs upward, it is centred by moving left half its height and down half its
    // width.
    s.CurrentX(T(x1 + x2) / 2 - s.TextHeight(codigo) / 2);
    s.CurrentY(T(y1 + y2) / 2 + s.TextWidth(QStringLiteral("  ") + codigo) / 2);
    s.Print(QStringLiteral("*") + codigo + QStringLiteral("*"));
    RestablecerFuente(s);
}

// This variant prints horizontally at up to 40 points. Its height check allows 1.5 times the text
// height within the band's height less 0.5 cm. It is centred by the code's width without the
// asterisks.
void ImprimirCodigoDeBarrasProduccion(SuperficieImpresion& s, float x1, float y1, float x2, float y2,
                                      const QString& codigo) {
    if (std::fabs(x2 - x1) < 0.01f) return;
    s.TextAlign(11);
    s.TextAngle(0);
    s.TextColor(0);
    if (!PedirFuenteCodigo(s)) return;
    s.FontSize(40);
    s.FontBold(false);
    s.FontItalic(false);
    s.FontUnderline(false);
    s.FontStrikethru(false);
    double ancho = s.TextWidth(codigo + QStringLiteral("   "));
    if (ancho > T(x2 - x1)) s.FontSize(Int(s.FontSize() * T(x2 - x1 - 1.0f) / ancho));
    const double alto = s.TextHeight(codigo);
    if (1.5 * alto > T(y2 - y1 - 0.5f)) s.FontSize(Int(s.FontSize() * T(y2 - y1 - 0.5f) / alto / 1.5));
    ancho = s.TextWidth(QStringLiteral("   ") + codigo);
    if (ancho > T(x2 - x1 - 0.6f)) s.FontSize(s.FontSize() * T(x2 - x1 - 0.6f) / ancho);
    s.CurrentX(T(x1 + x2) / 2 - s.TextWidth(codigo) / 2);
    s.CurrentY(T(y1 + y2) / 2);
    s.Print(QStringLiteral("*") + codigo + QStringLiteral("*"));
    RestablecerFuente(s);
}

// A size of 0 becomes 12 and is written back to the caller. A later shrink to fit the width
// changes only the surface's font, never the caller's value, and never goes below 1 point.
void AjustarFuenteAlAncho(SuperficieImpresion& s, const QString& texto, float& tamano, float ancho) {
    if (tamano == 0) tamano = 12;
    s.FontSize(tamano);
    const double medido = s.TextWidth(texto);
    if (medido > T(ancho)) s.FontSize(std::max(1.0, s.FontSize() * T(ancho) / medido));
}

// The area's Tamano serves as the font size. Y marks the bottom of the text, whose top is placed
// one text height above it.
void ImprimirTextoEnAreaEtiqueta(SuperficieImpresion& s, const QString& texto, const AreaEtiqueta& area, float dx,
                                 float dy) {
    if (texto.trimmed().isEmpty() || area.Ancho <= 0 || area.Tamano <= 0) return;
    s.FontSize(area.Tamano);
    s.TextAlign(3);
    const double medido = s.TextWidth(texto);
    if (medido > T(area.Ancho)) s.FontSize(std::max(1.0, s.FontSize() * T(area.Ancho) / medido));
    s.CurrentX(T(area.X + dx));
    s.CurrentY(T(area.Y + dy) - s.TextHeight(texto));
    s.Print(texto);
}

// The colour fill, minus two white boxes inset 0.25 cm, leaves a coloured frame and a 0.25 cm bar
// between y1+1.25 and y1+1.5. The logo goes into the upper box, which is 1 cm tall.
void ImprimirLogoEnArea(SuperficieImpresion& s, int32_t color, float x1, float y1, float x2, float y2) {
    auto caja = [&](float a, float b, float c, float d) {
        s.X1(T(a));
        s.Y1(T(b));
        s.X2(T(c));
        s.Y2(T(d));
        s.DrawShape(2);
    };
    s.PenColor(color);
    s.BrushColor(color);
    s.BrushStyle(bsSolid);
    caja(x1, y1, x2, y2);
    const int32_t blanco = RGB(255, 255, 255);
    s.PenColor(blanco);
    s.BrushColor(blanco);
    s.BrushStyle(bsSolid);
    caja(x1 + 0.25f, y1 + 0.25f, x2 - 0.25f, y1 + 1.25f);
    s.PenColor(blanco);
    s.BrushColor(blanco);
    s.BrushStyle(bsSolid);
    caja(x1 + 0.25f, y1 + 1.5f, x2 - 0.25f, y2 - 0.25f);

    const ImagenEtiqueta& logo = ImagenesEtiquetas.ImagenEtiquetasQuenzel;
    const double r = logo.Proporcion();
    // An empty logo, or one with no positive proportion, leaves only the boxes drawn.
    if (logo.Vacia() || !(r > 0)) return;
    const double a = double(x2 - x1) - 2.0;
    if (!(a > 0)) return;
    double w = a, h = a / r;
    // The logo gets the width less 2 cm, at most 1 cm tall. For example, width 10 gives a = 8;
    // with proportion 3, the logo is 3 × 1 cm, offset (8 - 3) / 2 = 2.5 cm from x1 + 0.25.
    if (a / 1.0 > r) {
        w = r;
        h = 1.0;
    }
    const float izquierda = float(x1 + 0.25 + (a - w) / 2);
    const float arriba = float(y1 + 0.25 + (1.0 - h) / 2);
    s.X1(T(izquierda));
    s.Y1(T(arriba));
    s.X2(T(float(izquierda + w)));
    s.Y2(T(float(arriba + h)));
    s.Picture(logo.Imagen);
}

void PintarColorCartillaEnEtiqueta(SuperficieImpresion&, int32_t, float, float, float, float) {}

// The stored width and height override the picture's own. A result of 0 means there is no usable
// picture.
double ImagenEtiqueta::Proporcion() const {
    if (Imagen.isNull()) return 0;
    const double ancho = Ancho > 0 ? Ancho : Imagen.width();
    const double alto = Alto > 0 ? Alto : Imagen.height();
    if (!(ancho > 0) || !(alto > 0)) return 0;
    return ancho / alto;
}

// The stored size is the loaded picture's pixel size, or 0 by 0 when "tag.dat" could not be
// loaded.
void CargarImagenEtiquetasX() {
    ImagenEtiqueta& x = ImagenesEtiquetas.ImagenEtiquetasX;
    x.Imagen = CargarImagenDeDiseno(QStringLiteral("tag.dat"));
    x.Ancho = x.Imagen.isNull() ? 0 : x.Imagen.width();
    x.Alto = x.Imagen.isNull() ? 0 : x.Imagen.height();
}
