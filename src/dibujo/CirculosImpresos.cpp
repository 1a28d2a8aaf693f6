// Circles and hoops (C), spirals (R), coils (CH) and bundles (PQ) on the print surface, in list
// cells and label areas.
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "entorno/Unidades.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::Pi;
using marco::T;

namespace {

// The slashed o (U+00F8) marks a diameter in every text below.
const QString Diametro = QString(QChar(0x00F8));  // the diameter sign

// Degrees to radians for the arc angles passed to DrawCircle.
double Rad(double grados) {
    return marco::Radianes(grados);
}

// Formats a value with a display pattern and trims the padding Format leaves.
QString Fmt(float v, const char* patron) {
    return Format(v, QString::fromUtf8(patron)).trimmed();
}

// A weight with the weight unit in force, one decimal: "1,250.5 kg".
QString TextoPeso(float p) {
    // The pattern ends with a space and the unit of UnidadPeso(0). Trimming removes the trailing
    // space when the unit is blank.
    return Format(p, QStringLiteral("###,##0.0 ") + UnidadPeso(0)).trimmed();
}

// The hook text "g=" of a circle or spiral, marked when the hook is below the stirrup-hook minimum.
QString TextoGancho(SuperficieImpresion& s, const LineaAnalizada& r) {
    // Pattern "0.00#" gives two or three decimals: 0.1 prints g=0.10 and 0.125 prints g=0.125. The
    // letter G selects the minimum that is checked.
    return marco::MarcarGancho(s, QStringLiteral("g=") + Fmt(r.LongitudGancho1, "0.00#"), r.LongitudGancho1,
                               r.IndiceBarra, QStringLiteral("G"));
}

// The text zone, the free width W (cm) and the figure's centre of a cell drawer.
struct Celda {
    // w is the width the text column takes at the right and W what is left for the figure. cx, the
    // centre of that free width, has already been passed through T.
    float w = 0, W = 0;
    double cx = 0;
};

// The sample text sets the column width. Example: x1 2, x2 8, w 2.5 gives W 3.5 and a centre at
// T(3.75).
Celda ZonaCelda(SuperficieImpresion& s, float x1, float x2, const QString& muestra) {
    Celda c;
    c.w = marco::ZonaDeTextos(s, muestra);
    c.W = x2 - x1 - c.w;
    c.cx = T(x1 + c.W / 2);
    return c;
}

// The size of a cell figure: from the height, or from 0.9 times half the free width when smaller.
double Tamano(double desdeAltura, float W) {
    // Compares the height-based size (0.4, 0.45 or 0.3 of T(H), depending on the figure) with
    // T(0.45 x W), and the smaller wins: a low cell sizes by height, a narrow one by width. A free
    // width of 0 or less gives a size of 0 or less, which the drawers read as no room for a
    // figure.
    const double porAncho = T(0.9f * W / 2);
    return porAncho < desdeAltura ? porAncho : desdeAltura;
}

// The grey dimension line across a circle or spiral, with the diameter sign above it.
void LineaDeCota(SuperficieImpresion& s, double yd, double xa, double xb, double cx) {
    // Leaves the pen grey at width 1 and text style 12 after the call. The list drawers apply
    // style 6 again before their texts.
    s.PenColor(RGB(100, 100, 100));
    s.PenWidth(1);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    s.DrawLine(xa, yd, xb, yd);
    // Ticks reach T(0.1) to each side of the line at both ends.
    s.DrawLine(xa, yd - T(0.1f), xa, yd + T(0.1f));
    s.DrawLine(xb, yd - T(0.1f), xb, yd + T(0.1f));
    // The sign is centred on cx, one text height before the line, since CurrentY sets where the
    // printed text starts.
    s.CurrentX(cx - s.TextWidth(Diametro) / 2);
    s.CurrentY(yd - s.TextHeight(Diametro));
    s.Print(Diametro);
}

void TextoEn(SuperficieImpresion& s, const QString& texto, double x, double y) {
    s.CurrentX(x);
    s.CurrentY(y);
    s.Print(texto);
}

// A text of a cell column at Y = base + factor x its own height; the hook text is marked first.
void TextoDeColumna(SuperficieImpresion& s, const QString& texto, double x, double base, double factor) {
    // Factor -1.5 places a text one and a half of its heights before base and 0.5 half a height
    // after it. The columns use -1.5, -0.5 and 0.5, so the lines stack one height apart.
    TextoEn(s, texto, x, base + factor * s.TextHeight(texto));
}

// Size and middle line of a label figure.
struct Etiqueta {
    float W = 0;
    double tam = 0, cy = 0;
};

Etiqueta ZonaEtiqueta(float x1, float x2, float y1, float y2, double k) {
    Etiqueta e;
    // The free width leaves 0.3 at the right, and the size is k times it. A size above T(a quarter
    // of the height less 0.1) is set to T(a quarter of the height). Example: x1 0, x2 5.3, y1 0,
    // y2 4, k 0.4: 0.4 x T(5) is tested against T(0.975) and, when larger, becomes T(1).
    e.W = (x2 - 0.3f) - x1;
    e.tam = k * T(e.W);
    if (e.tam > T((y2 - y1 - 0.1f) * 0.25f)) e.tam = T((y2 - y1) * 0.25f);
    // The middle line sits 1.05 sizes past y1, so the figure clears the top of the area.
    e.cy = T(y1) + 1.05 * e.tam;
    return e;
}

// A label text below the figure: Y just under yb, X = xt + k x its own height.
void TextoDeEtiqueta(SuperficieImpresion& s, const QString& texto, double yb, double xt, double k) {
    // Y is one space's height past yb for every label text; only X differs, by k times the text's
    // own height.
    s.CurrentY(yb + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(xt + k * s.TextHeight(texto));
    s.Print(texto);
}

// The three half turns of a spiral in a label, with its hooks.
void EspiralDeEtiqueta(SuperficieImpresion& s, double cx, double cy, double r, bool ganchos) {
    // A radius of 0 or less, or NaN, draws nothing.
    if (!(r > 0)) return;
    // An outer half turn of radius r, then two arcs of 0.9 r centred 0.1 r to either side. Each
    // hook is a stub 0.3 of the inner radius long at a free end.
    s.DrawCircle(cx, cy, r, Rad(180), 0);
    s.DrawCircle(cx - 0.1 * r, cy, 0.9 * r, -Pi / 2, Rad(180));
    if (ganchos) s.DrawLine(cx - 0.1 * r, cy + 0.9 * r, cx - 0.1 * r, cy + 0.7 * 0.9 * r);
    s.DrawCircle(cx + 0.1 * r, cy, 0.9 * r, 0, Rad(180));
    if (ganchos) s.DrawLine(cx + 0.1 * r - 0.9 * r, cy, cx + 0.1 * r - 0.7 * 0.9 * r, cy);
}

}  // namespace

void DibujarCirculoEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    // Works on a copy of the first analysed line, as every drawer here does.
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Celda c = ZonaCelda(s, x1, x2, QStringLiteral("Tras.=0.20    "));
    // The figure area starts 0.5 past the cell top, and its centre is half the remaining height
    // further on.
    const float top = y1 + 0.5f;
    const float H = y2 - top;
    const double r = Tamano(0.4 * T(H), c.W);
    const double cy = 0.5 * T(H) + T(top);
    const double cx = c.cx;
    const float D = r0.DiametroCirculo, v = r0.Traslapo, g = r0.LongitudGancho1;
    double rho = r, yd = cy, yt = cy, e1x, e1y, e2x, e2y;
    // A cell without room for the figure keeps only its texts.
    const bool figura = r > 0;
    // With an overlap there are two arcs: the outer one of radius r shifted 0.1 r, and an inner
    // one of 0.94 r shifted 0.16 r whose ends pass those of the outer. e1 and e2 are where the
    // hooks start, 30 degrees off the vertical. The dimension line and the texts follow the inner
    // arc.
    if (v > 0) {
        rho = 0.94 * r;
        yd = cy + 0.16 * r;
        yt = cy + 0.1 * rho;
        e1x = cx - r * std::sin(Rad(30)), e1y = cy + 0.1 * r - r * std::cos(Rad(30));
        e2x = cx + rho * std::sin(Rad(30)), e2y = cy + 0.16 * r - rho * std::cos(Rad(30));
        if (figura) {
            s.DrawCircle(cx, cy + 0.1 * r, r, Rad(270), Rad(120));
            s.DrawCircle(cx, cy + 0.16 * r, rho, Rad(60), Rad(270));
        }
    } else {
        // Without an overlap, one circle leaves a 10-degree gap between 85 and 95 degrees, and the
        // hooks start at both sides of the gap.
        e1x = cx + r * std::cos(Rad(85)), e1y = cy - r * std::sin(Rad(85));
        e2x = cx + r * std::cos(Rad(95)), e2y = cy - r * std::sin(Rad(95));
        if (figura) s.DrawCircle(cx, cy, r, Rad(95), Rad(85));
    }
    // Hooks are drawn to scale: e is the hook length g divided by the real radius D / 2, times the
    // drawn radius. Example: g 0.1, D 0.4, rho 1 gives e 0.5. Each hook runs 0.2 e straight, then
    // 0.8 e at ParametroForma1 or ParametroForma2 degrees. D of 0 skips the hooks.
    if (figura && g > 0 && D > 0) {
        const double e = g * rho / (D / 2.0);
        const double a1 = Rad(r0.ParametroForma1), a2 = Rad(r0.ParametroForma2);
        s.DrawLine(e1x, e1y, e1x, e1y + 0.2 * e);
        s.DrawLine(e1x, e1y + 0.2 * e, e1x + 0.8 * e * std::cos(a1), e1y + 0.2 * e + 0.8 * e * std::sin(a1));
        s.DrawLine(e2x, e2y, e2x, e2y + 0.2 * e);
        s.DrawLine(e2x, e2y + 0.2 * e, e2x - 0.8 * e * std::cos(a2), e2y + 0.2 * e + 0.8 * e * std::sin(a2));
    }
    if (figura) {
        // The dimension line spans the inner radius at yd and reaches slightly past the circle on
        // both sides.
        LineaDeCota(s, yd, cx - 1.05 * rho, cx + 1.1 * rho, cx);
        if (v > 0) {
            // The overlap dimension lies T(0.2) beyond the inner circle's edge at yt - rho and
            // runs 0.5 rho to each side of the centre.
            const double yo = yt - rho - T(0.2f);
            const double xa = cx - 0.5 * rho, xb = cx + 0.5 * rho;
            s.DrawLine(xa, yo, xb, yo);
            s.DrawLine(xa, yo - T(0.1f), xa, yo + T(0.1f));
            s.DrawLine(xb, yo - T(0.1f), xb, yo + T(0.1f));
            const QString tras = QStringLiteral("Tras.");
            TextoEn(s, tras, cx - s.TextWidth(tras) / 2, yo - s.TextHeight(tras));
        }
    }
    // Style 6 is applied even when no figure was drawn. The texts stack around yt at -1.5, -0.5
    // and 0.5 heights.
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    // The texts start 0.2 inside the text column.
    const double X = T(x2 - c.w + 0.2f);
    TextoDeColumna(s, Diametro + QStringLiteral("=") + Fmt(D, "0.00#"), X, yt, -1.5);
    if (v > 0) TextoDeColumna(s, QStringLiteral("Tras.=") + Fmt(v, "0.00#"), X, yt, -0.5);
    if (g > 0) TextoDeColumna(s, TextoGancho(s, r0), X, yt, 0.5);
}

void DibujarCirculoEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Etiqueta z = ZonaEtiqueta(x1, x2, y1, y2, 0.4);
    const double r = z.tam, cy = z.cy;
    // x0 is the middle of the free width, measured back from the right edge less 0.3.
    const double x0 = T(x2 - 0.3f) - 0.5 * T(z.W);
    const float D = r0.DiametroCirculo, v = r0.Traslapo, g = r0.LongitudGancho1;
    const bool figura = r > 0;
    double cx, rho = r, xt, e1x, e1y, e2x, e2y;
    // Here the overlap opens on the right. The outer arc runs from 180 to 30 degrees, and the
    // inner arc of 0.94 r, shifted 0.06 r left, runs from -30 to 180. The texts align with the
    // inner arc's centre.
    if (v > 0) {
        cx = x0 - 0.1 * r;
        rho = 0.94 * r;
        xt = cx - 0.06 * r;
        e1x = cx + r * std::cos(Rad(30)), e1y = cy - r * std::sin(Rad(30));
        e2x = cx - 0.06 * r + rho * std::cos(Rad(30)), e2y = cy + rho * std::sin(Rad(30));
        if (figura) {
            s.DrawCircle(cx, cy, r, Rad(180), Rad(30));
            s.DrawCircle(cx - 0.06 * r, cy, rho, -Pi / 6, Rad(180));
        }
    } else {
        cx = x0;
        xt = cx;
        // Without an overlap the gap is the 10 degrees around 0, between 355 and 5.
        e1x = cx + r * std::cos(Rad(5)), e1y = cy + r * std::sin(Rad(5));
        e2x = cx + r * std::cos(Rad(5)), e2y = cy - r * std::sin(Rad(5));
        if (figura) s.DrawCircle(cx, cy, r, Rad(5), Rad(355));
    }
    if (figura && g > 0 && D > 0) {
        const double e = g * rho / (D / 2.0);
        const double a1 = Rad(r0.ParametroForma1), a2 = Rad(r0.ParametroForma2);
        // Label hooks first run 0.2 e leftwards, then 0.8 e bent by their angle, one end to each
        // side.
        s.DrawLine(e1x, e1y, e1x - 0.2 * e, e1y);
        s.DrawLine(e1x - 0.2 * e, e1y, e1x - 0.2 * e - 0.8 * e * std::sin(a1), e1y + 0.8 * e * std::cos(a1));
        s.DrawLine(e2x, e2y, e2x - 0.2 * e, e2y);
        s.DrawLine(e2x - 0.2 * e, e2y, e2x - 0.2 * e - 0.8 * e * std::sin(a2), e2y - 0.8 * e * std::cos(a2));
    }
    // The texts go under the figure's far edge, yb = cy + r.
    const double yb = cy + r;
    TextoDeEtiqueta(s, Diametro + QStringLiteral("=") + Fmt(D, "0.00#"), yb, xt, 1.5);
    if (v > 0) TextoDeEtiqueta(s, QStringLiteral("traslapo=") + Fmt(v, "0.00#"), yb, xt, 0.5);
    if (g > 0) TextoDeEtiqueta(s, TextoGancho(s, r0), yb, xt, -0.5);
}

void DibujarEspiralEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Celda c = ZonaCelda(s, x1, x2, QStringLiteral("W=9999 Kg   "));
    const float top = y1 + 0.6f;
    const float H = y2 - top;
    const double r = Tamano(0.45 * T(H), c.W);
    const double cy = T(top + H / 2);
    const double cx = c.cx;
    const bool ganchos = r0.LongitudGancho1 > 0;
    // yd = cy - 0.01 r, between the centres of the inner arcs; the dimension line and the texts
    // are placed from it.
    const double yd = cy - 0.1 * r + 0.1 * 0.9 * r;
    if (r > 0) {
        // An outer arc of r from 270 to 90 degrees, then arcs of 0.9 r centred 0.1 r to each side
        // of cy. Each hook is a stub of 0.3 x 0.9 r at an arc end.
        s.DrawCircle(cx, cy, r, Rad(270), Rad(90));
        s.DrawCircle(cx, cy + 0.1 * r, 0.9 * r, 0, Rad(270));
        if (ganchos) s.DrawLine(cx + 0.9 * r, cy + 0.1 * r, cx + 0.7 * 0.9 * r, cy + 0.1 * r);
        s.DrawCircle(cx, cy - 0.1 * r, 0.9 * r, Rad(90), Rad(270));
        if (ganchos) s.DrawLine(cx, cy - 0.1 * r + 0.9 * r, cx, cy - 0.1 * r + 0.7 * 0.9 * r);
        LineaDeCota(s, yd, cx - 0.95 * r, cx + 1.05 * r, cx);
        s.PenWidth(1);
    }
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const double X = T(x2 - c.w);
    // Four texts stack around yd from -2.5 to -0.5 heights; the hook text at 0.5 is added only
    // when there is a hook.
    TextoDeColumna(s, QStringLiteral("Espiral"), X, yd, -2.5);
    // The turn count has one decimal: 3 prints vueltas=3.0.
    TextoDeColumna(s, QStringLiteral("vueltas=") + Fmt(r0.NumeroVueltas, "0.0"), X, yd, -1.5);
    TextoDeColumna(s, Diametro + QStringLiteral("=") + Fmt(r0.DiametroCirculo, "0.00#"), X, yd, -0.5);
    if (ganchos) TextoDeColumna(s, TextoGancho(s, r0), X, yd, 0.5);
}

void DibujarEspiralEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Etiqueta z = ZonaEtiqueta(x1, x2, y1, y2, 0.45);
    const double r = z.tam, cy = z.cy;
    // The spiral is centred in the free width, and its texts start 0.1 r right of the centre.
    const double cx = T(x1 + z.W / 2);
    const bool ganchos = r0.LongitudGancho1 > 0;
    EspiralDeEtiqueta(s, cx, cy, r, ganchos);
    const double yb = cy + r, xt = cx + 0.1 * r;
    TextoDeEtiqueta(s, QStringLiteral("vueltas=") + Fmt(r0.NumeroVueltas, "0.0"), yb, xt, 1.5);
    TextoDeEtiqueta(s, Diametro + QStringLiteral("=") + Fmt(r0.DiametroCirculo, "0.00#"), yb, xt, 0.5);
    if (ganchos) TextoDeEtiqueta(s, TextoGancho(s, r0), yb, xt, -0.5);
}

void DibujarChipaEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Celda c = ZonaCelda(s, x1, x2, QStringLiteral("W=9999 Kg   "));
    const float H = y2 - y1;
    const double r = Tamano(0.45 * T(H), c.W);
    // Five stacked ellipses, 2 r wide and r high and 0.1 r apart, start at y0, which lies 0.4 of
    // the cell height into the cell.
    const double y0 = T(y1 + 0.4f * H);
    const double cx = c.cx;
    if (r > 0) {
        for (int i = 0; i <= 4; ++i) {
            const double yi = y0 + 0.1 * i * r;
            s.DrawEllipse(cx - r, yi - 0.5 * r, cx + r, yi + 0.5 * r);
        }
    }
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const double X = T(x2 - c.w);
    const QString titulo = QStringLiteral("CHIPA");
    // The title ends in a carriage return. The weight line is then printed from X again, with
    // CurrentY left where the title's Print put it.
    TextoEn(s, titulo + QStringLiteral("\r"), X, y0 + 0.4 * r - 1.5 * s.TextHeight(titulo));
    s.CurrentX(X);
    s.Print(QStringLiteral("W=") + TextoPeso(r0.Peso) + QStringLiteral("\r"));
}

void DibujarChipaEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Etiqueta z = ZonaEtiqueta(x1, x2, y1, y2, 0.45);
    const double r = z.tam, cy = z.cy;
    const double cx = T(x1 + z.W / 2);
    EspiralDeEtiqueta(s, cx, cy, r, r0.LongitudGancho1 > 0);
    // Only the weight text is printed, with X shifted 1.5 text heights from 0.1 r right of the
    // centre.
    TextoDeEtiqueta(s, QStringLiteral("CHIPA= ") + TextoPeso(r0.Peso), cy + r, cx + 0.1 * r, 1.5);
}

void DibujarPaqueteEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Celda c = ZonaCelda(s, x1, x2, QStringLiteral("W=9999 Kg   "));
    const float H = y2 - y1;
    // The size comes from 0.3 of the cell height. The box is 1.6 h wide and 2 h tall around the
    // centre.
    const double h = Tamano(0.3 * T(H), c.W);
    const double cy = T(y1 + 0.5f * H);
    const double cx = c.cx;
    if (h > 0) {
        s.DrawRectangle(cx - 0.8 * h, cy - h, cx + 0.8 * h, cy + h);
        // The PQ mark uses 20-point bold underlined type centred in the box. AplicarEstiloDeTexto
        // then sets style 6 for the column texts.
        s.FontSize(20);
        s.FontBold(true);
        s.FontUnderline(true);
        const QString pq = QStringLiteral("PQ");
        TextoEn(s, pq, cx - s.TextWidth(pq) / 2, cy - s.TextHeight(pq) / 2);
    }
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const double X = T(x2 - c.w);
    const QString titulo = QStringLiteral("PAQUETE");
    TextoEn(s, titulo + QStringLiteral("\r"), X, cy - 1.5 * s.TextHeight(titulo));
    s.CurrentX(X);
    s.Print(QStringLiteral("W=") + TextoPeso(r0.Peso) + QStringLiteral("\r"));
}

void DibujarPaqueteEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r0 = LineasAnalizadas[0];
    const Etiqueta z = ZonaEtiqueta(x1, x2, y1, y2, 0.45);
    const double h = z.tam, cy = z.cy;
    const double cx = T(x1 + z.W / 2);
    // The label box is 2 h wide and 1.6 h tall, the list box's proportions swapped.
    if (h > 0) s.DrawRectangle(cx - h, cy - 0.8 * h, cx + h, cy + 0.8 * h);
    // Up to three decimals, no point left behind a whole weight, the unit word right after it.
    QString peso = Format(r0.Peso, QStringLiteral("###,##0.###")).trimmed();
    // Example: 1250 formats as "1,250." and loses the point, giving "Paquete de 1,250" followed by
    // the unit; 12.5 stays "12.5".
    if (peso.endsWith(QLatin1Char('.'))) peso.chop(1);
    const QString texto = QStringLiteral("Paquete de ") + peso + UnidadPeso(0);
    // One space's height past the box, with X shifted 1.5 text heights from the centre, as in the
    // other label drawers.
    s.CurrentY(cy + h + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(cx + 1.5 * s.TextHeight(texto));
    s.Print(texto);
}
