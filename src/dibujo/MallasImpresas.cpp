// Welded-mesh sheets on the print surface: a schematic piece of the sheet (eight wires of each
// family on the mesh type's spacings) with its sizes and overhangs in a list cell, a small turned
// piece in a label area, and one wire family with its counts and weights on the mesh label sheets.
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Unidades.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/SepareCampos.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::T;

namespace {

// The single character U+00F8 (ø), used as the diameter sign in the family texts.
const QString Diametro = QString(QChar(0x00F8));

// An index outside 0..MaxMallas falls back to mesh type 0.
const TipoMalla& MallaDe(int16_t i) {
    return Mallas[size_t(i >= 0 && i <= MaxMallas ? i : 0)];
}

QString Recortado(float v) {
    return Str(v).trimmed();
}

// The grid of a cell: its text zone, free band and the drawn spacings.
struct Rejilla {
    // w, W, top and H are in cm: text zone width, free width, free band top and free band height.
    // The double fields are twips; Escala fills them, and valida stays false until it succeeds.
    float w = 0, W = 0, top = 0, H = 0;
    double dx = 0, dy = 0, xL = 0, xR = 0, yT = 0, yB = 0;
    bool valida = false;
};

Rejilla Zona(SuperficieImpresion& s, float x1, float x2, float y1, float y2, const QString& muestra) {
    Rejilla g;
    g.w = marco::ZonaDeTextos(s, muestra);
    g.W = x2 - x1 - g.w;
    g.top = y1 + 0.7f;
    g.H = (y2 - 0.5f) - g.top;
    return g;
}

// Spacings in twips so that eight spacings of each family fit the free width and height.
void Escala(Rejilla& g, float x1, const TipoMalla& m) {
    // k is the smaller of the height and width ratios, so the grid keeps the mesh's own ratio of
    // spacings. With T a plain scale, when the width limits, 8 * dx comes out as T(W) and the
    // eight spacings fill the free width.
    const double s1 = m.SeparacionLongitudinal, s2 = m.SeparacionTransversal;
    const double pasoY = T(float(8 * s2)), pasoX = T(float(8 * s1));
    // A mesh type without spacings, or a cell without room, has no grid to draw.
    if (!(pasoX > 0) || !(pasoY > 0) || !(g.W > 0) || !(g.H > 0)) return;
    const double ky = T(float(T(g.H) / pasoY));
    const double kx = T(float(T(g.W) / pasoX));
    const double k = ky < kx ? ky : kx;
    g.dx = s1 * k;
    g.dy = s2 * k;
    // The grid is centred on the free width and on the free band, four spacings to each side of
    // the centre.
    g.xL = T(x1 + g.W / 2) - 4 * g.dx;
    g.xR = g.xL + 8 * g.dx;
    g.yT = T(g.H) / 2 + T(g.top) - 4 * g.dy;
    g.yB = g.yT + 8 * g.dy;
    g.valida = g.dx > 0 && g.dy > 0;
}

// Family 2: horizontal wires; the two at an end with an overhang are left out.
void Familia2(SuperficieImpresion& s, const Rejilla& g, float oB1, float oB2) {
    // Wires sit at half spacings, 0.5 * dy to 7.5 * dy below yT. Rows 1–2 are skipped for the
    // fourth overhang and rows 7–8 for the third, leaving the overhang ends bare.
    for (int i = 1; i <= 8; ++i) {
        if ((i <= 2 && oB2 > 0) || (i >= 7 && oB1 > 0)) continue;
        const double y = g.yT + (i - 0.5) * g.dy;
        s.DrawLine(g.xL, y, g.xR, y);
    }
}

// Family 1: vertical wires.
void Familia1(SuperficieImpresion& s, const Rejilla& g, float oA1, float oA2) {
    // Columns 1–2 are skipped for the first overhang and columns 7–8 for the second.
    for (int j = 1; j <= 8; ++j) {
        if ((j <= 2 && oA1 > 0) || (j >= 7 && oA2 > 0)) continue;
        const double x = g.xL + (j - 0.5) * g.dx;
        s.DrawLine(x, g.yT, x, g.yB);
    }
}

// The dimension pen; each dimension is drawn after it.
void Gris(SuperficieImpresion& s) {
    s.PenColor(RGB(100, 100, 100));
    s.PenWidth(1);
}

// A vertical dimension from ya to yb with ticks starting at xa, its text turned to read upwards.
void CotaVertical(SuperficieImpresion& s, double xa, double ya, double yb, const QString& texto) {
    // Ticks are 0.1 cm long, to the right of xa, and the dimension line runs through their middle.
    const double xb = xa + T(0.1f);
    const double xm = (xa + xb) / 2;
    s.DrawLine(xa, ya, xb, ya);
    s.DrawLine(xa, yb, xb, yb);
    s.DrawLine(xm, ya, xm, yb);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    // The text is turned a quarter turn and reads upwards, so it starts half its width below the
    // middle and one text height left of the line. The angle is set back to 0, but style 12 stays
    // applied.
    s.TextAngle(900);
    s.CurrentX(xm - s.TextHeight(texto));
    s.CurrentY((ya + yb) / 2 + s.TextWidth(texto) / 2);
    s.Print(texto);
    s.TextAngle(0);
}

// A horizontal dimension from xa to xb with ticks from y1 up to y1 - 0.1 cm, its text above it.
void CotaHorizontal(SuperficieImpresion& s, double xa, double xb, double y1, const QString& texto) {
    // y grows downwards, so the ticks rise from y1 and the text is printed one text height above
    // the middle line, centred on xa..xb.
    const double y0 = y1 - T(0.1f);
    const double ym = (y0 + y1) / 2;
    s.DrawLine(xa, y1, xa, y0);
    s.DrawLine(xb, y1, xb, y0);
    s.DrawLine(xa, ym, xb, ym);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    s.CurrentX((xa + xb) / 2 - s.TextWidth(texto) / 2);
    s.CurrentY(ym - s.TextHeight(texto));
    s.Print(texto);
}

// A length in metres, converted to the unit in force and formatted with the given pattern.
QString Largo(float metros, const char* patron) {
    return Format(LongitudEnUnidades(metros), QString::fromUtf8(patron));
}

}  // namespace

void DibujarMallaEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    // A copy of record 0; nothing here writes back to it.
    const LineaAnalizada r = LineasAnalizadas[0];
    Rejilla g = Zona(s, x1, x2, y1, y2, QStringLiteral(" 02=4mmc/.20 "));
    s.PenWidth(10);
    const TipoMalla& m = MallaDe(r.IndiceMalla);
    Escala(g, x1, m);
    const float oA1 = r.ExtremoReal1, oA2 = r.ExtremoReal2, oB1 = r.ExtremoReal3, oB2 = r.ExtremoReal4;
    // The grid and its dimensions are drawn only when Escala found room and spacings. The two
    // family texts below are written in every case.
    if (g.valida) {
        s.PenColor(RGB(255, 0, 0));
        s.PenWidth(10);
        Familia2(s, g, oB1, oB2);
        Gris(s);
        CotaVertical(s, g.xL - T(0.2f), g.yT, g.yB, Largo(r.LargoLamina, "0.00"));
        // Each overhang dimension stands right of the grid and spans the 2.5 spacings at its end,
        // covering the two wires left out there.
        if (oB2 > 0) CotaVertical(s, g.xR + T(0.25f), g.yT, g.yT + 2.5 * g.dy, Largo(oB2, ".00#"));
        if (oB1 > 0) CotaVertical(s, g.xR + T(0.25f), g.yB - 2.5 * g.dy, g.yB, Largo(oB1, ".00#"));
        s.PenWidth(25);
        s.PenColor(RGB(0, 0, 125));
        Familia1(s, g, oA1, oA2);
        Gris(s);
        // The sheet width dimension lies 0.4 cm below the grid; the first and second overhangs are
        // dimensioned just above the grid's top edge.
        CotaHorizontal(s, g.xL, g.xR, g.yB + T(0.4f), Largo(r.AnchoLamina, "0.00"));
        if (oA1 > 0) {
            Gris(s);
            CotaHorizontal(s, g.xL, g.xL + 2.5 * g.dx, g.yT - T(0.1f), Largo(oA1, ".00#"));
        }
        if (oA2 > 0) {
            Gris(s);
            CotaHorizontal(s, g.xR - 2.5 * g.dx, g.xR, g.yT - T(0.1f), Largo(oA2, ".00#"));
        }
    }
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    // X is the left edge of the text zone. The first family's text, blue like its wires, ends at
    // the band's middle; the second's, red, starts there.
    const double X = T(x2 - g.w);
    const double medio = T(g.H) / 2 + T(g.top);
    const QString f1 = Diametro + QStringLiteral("1=") + Recortado(m.DiametroLongitudinal) + QStringLiteral("mm/") +
                       Format(m.SeparacionLongitudinal, QStringLiteral(".00#")).trimmed();
    s.TextColor(RGB(0, 0, 125));
    s.CurrentX(X);
    s.CurrentY(medio - s.TextHeight(f1));
    s.Print(f1);
    const QString f2 = Diametro + QStringLiteral("2=") + Recortado(m.DiametroTransversal) + QStringLiteral("mm/") +
                       Format(m.SeparacionTransversal, QStringLiteral(".00#")).trimmed();
    s.TextColor(RGB(255, 0, 0));
    s.CurrentX(X);
    s.CurrentY(medio);
    s.Print(f2);
    const QString nota = QStringLiteral("Ver nota ***");
    // One note per failed check, printed at the bottom of the free band after the line-notes
    // printer. When both checks fail, it runs twice at the same place.
    for (bool correcta : {ExtremosMallaCorrectos(r), MallaDentroDeLimites(r)}) {
        if (correcta) continue;
        LlamarImpresorNotasDeLinea(s);
        s.CurrentX(T(x2 - 0.8f * g.w));
        s.CurrentY(T(g.H) + T(g.top));
        s.Print(nota);
    }
}

void DibujarMallaEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    const TipoMalla& m = MallaDe(r.IndiceMalla);
    // The free area keeps 0.3 cm at the right. The piece is three spacings each way and may take
    // at most 0.9 of the width and 0.3 of the height.
    const float W = (x2 - 0.3f) - x1, H = y2 - y1;
    const double s1 = m.SeparacionLongitudinal, s2 = m.SeparacionTransversal;
    const double pasoW = T(float(3 * s2)), pasoH = T(float(3 * s1));
    // A mesh type without spacings draws nothing, not even its texts.
    if (!(pasoW > 0) || !(pasoH > 0)) return;
    const double kw = T(float(0.9 * T(W) / pasoW));
    const double kh = T(float(0.3 * T(H) / pasoH));
    const double k = kw < kh ? kw : kh;
    const double d1 = s1 * k, d2 = s2 * k;
    const double cx = T(x2 - 0.3f) - T(W) / 2;
    const double yt = T(y1) + 0.1 * T(H);
    const double yb = yt + 3 * d1;
    // Three vertical wires at cx and one d2 to each side, 3 * d1 long. Three crossing wires at
    // half spacings reach 1.5 * d2 each side of cx.
    for (double x : {cx, cx - d2, cx + d2}) s.DrawLine(x, yt, x, yb);
    for (double f : {0.5, 1.5, 2.5}) s.DrawLine(cx + 1.5 * d2, yt + f * d1, cx - 1.5 * d2, yt + f * d1);
    const QString t1 = Diametro + QStringLiteral("1 = ") + Recortado(m.DiametroLongitudinal) +
                       QStringLiteral("mm c/ ") + Format(m.SeparacionLongitudinal, QStringLiteral("0.00#")).trimmed();
    const QString t2 = Diametro + QStringLiteral("2 = ") + Recortado(m.DiametroTransversal) + QStringLiteral("mm c/ ") +
                       Format(m.SeparacionTransversal, QStringLiteral("0.00#")).trimmed();
    // Both texts start one text space below the piece; t1 is shifted one text height in x, so the
    // two sit as neighbouring lines of the turned label.
    s.CurrentY(yb + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(cx + s.TextHeight(t1));
    s.Print(t1);
    s.CurrentY(yb + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(cx);
    s.Print(t2);
}

void DibujarMallaConTotales(SuperficieImpresion& s, float x1, float x2, float y1, float y2, int16_t familia) {
    const LineaAnalizada r = LineasAnalizadas[0];
    Rejilla g = Zona(s, x1, x2, y1, y2, QStringLiteral("  999 02=4mmc/.20 "));
    s.PenWidth(25);
    // The sizes and overhangs go to CalcularMalla in the unit in force; it gives the wire counts
    // and weights of both families.
    CalculoMalla c;
    c.IndiceMalla = r.IndiceMalla;
    c.Ancho = LongitudEnUnidades(r.AnchoLamina);
    c.Largo = LongitudEnUnidades(r.LargoLamina);
    c.PeloAncho1 = LongitudEnUnidades(r.Extremo1);
    c.PeloAncho2 = LongitudEnUnidades(r.Extremo2);
    c.PeloLargo1 = LongitudEnUnidades(r.Extremo3);
    c.PeloLargo2 = LongitudEnUnidades(r.Extremo4);
    CalcularMalla(c);
    const TipoMalla& m = MallaDe(r.IndiceMalla);
    Escala(g, x1, m);
    if (g.valida) {
        // Family 0 draws the second family's wires with the width dimension below them. Any other
        // value draws the length dimension and the first family in blue.
        if (familia == 0) {
            s.PenWidth(25);
            Familia2(s, g, r.ExtremoReal3, r.ExtremoReal4);
            s.PenWidth(25);
            s.PenColor(RGB(0, 0, 125));
            Gris(s);
            CotaHorizontal(s, g.xL, g.xR, g.yB + T(0.4f), Largo(r.AnchoLamina, "0.00"));
        } else {
            Gris(s);
            CotaVertical(s, g.xL - T(0.2f), g.yT, g.yB, Largo(r.LargoLamina, "0.00"));
            s.PenWidth(25);
            s.PenColor(RGB(0, 0, 125));
            Familia1(s, g, r.ExtremoReal1, r.ExtremoReal2);
        }
    }
    // Family 0 takes the second family's count, weight, diameter and spacing, with the sheet width
    // as the wire length.
    const bool f1 = familia != 0;
    const int32_t n = f1 ? c.AlambresLongitudinales : c.AlambresTransversales;
    const float peso = f1 ? c.PesoLongitudinales : c.PesoTransversales;
    const float d = f1 ? m.DiametroLongitudinal : m.DiametroTransversal;
    const float sep = f1 ? m.SeparacionLongitudinal : m.SeparacionTransversal;
    const float largo = f1 ? r.LargoLamina : r.AnchoLamina;
    const int32_t q = r.Cantidad;
    const QString u = UnidadPeso(0);
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    // The total wire count is n times the quantity, capped at INT32_MAX when the product
    // overflows.
    const QStringList lineas = {
        TextoPlano(int32_t(int64_t(n) * q > INT32_MAX ? INT32_MAX : n * q)) +
            (f1 ? QStringLiteral(" ") : QStringLiteral("  ")) + Diametro + QStringLiteral("=") + Recortado(d) +
            QStringLiteral("mm/") + Format(sep, QStringLiteral(".00#")).trimmed(),
        QStringLiteral("L=") + Largo(largo, "0.00#"),
        q < 2 ? QStringLiteral("1 malla") : TextoPlano(q) + QStringLiteral(" mallas"),
        TextoPlano(n) + QStringLiteral(" grafiles / malla"),
        // Weights in the unit in force.
        QStringLiteral("W/grafil=") +
            (n > 0 ? Format(peso / float(n), QStringLiteral("##0.000")) : QStringLiteral("0.000")) + u,
        QStringLiteral("W/Total=") + Format(double(peso) * q, QStringLiteral("##0.00")) + u,
    };
    const double X = T(x2 - g.w);
    // Six lines start three text heights above the band's middle, which centres the block on the
    // free band; each line starts again at X.
    s.CurrentY(T(g.H) / 2 + T(g.top) - 3 * s.TextHeight(lineas[0]));
    for (const QString& l : lineas) {
        s.CurrentX(X);
        s.Print(l + QStringLiteral("\r\n"));
    }
}

void DibujarMallaDeLinea(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                         int32_t colorTexto, float x1, float x2, float y1, float y2, float margenX, float margenY,
                         int16_t escribirLeyenda, int16_t familia, int16_t mostrarPesos) {
    (void)margenX;
    (void)margenY;
    // An invalid line returns before the surface is touched.
    if (!EsLineaValida(linea)) return;
    int16_t campos = 0;
    // The fields of the upper-cased line, read through CamposTexto; field 2 is the line's code.
    SepareCampos(linea.toUpper(), campos, 0);
    const QString codigo = CamposTexto[2];
    s.PenWidth(anchoLapiz);
    s.PenColor(colorLapiz);
    s.TextColor(colorTexto);
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    s.BrushStyle(bsTransparent);
    // A copy of record 0, written back at the end so that the drawing leaves it as it was at this
    // point.
    const LineaAnalizada r = LineasAnalizadas[0];
    if (escribirLeyenda != 0) {
        // With the caption asked for, a line without a mesh type returns here, after the pen and
        // text settings, and draws nothing.
        if (r.IndiceMalla == 0) return;
        const QString nombre = r.NombreMalla.isEmpty() ? MallaDe(r.IndiceMalla).Nomenclatura[1] : r.NombreMalla;
        QString titulo = QStringLiteral("   ") + Str(r.Cantidad) + QStringLiteral("   ") + nombre;
        // Any overhang makes the sheet "(ESPECIAL)"; otherwise its width x length is shown.
        if (r.Extremo1 + r.Extremo2 + r.Extremo3 + r.Extremo4 != 0)
            titulo += QStringLiteral("  (ESPECIAL)");
        else
            titulo += QStringLiteral("   (") + Largo(r.AnchoLamina, "###0.00") + QStringLiteral("x") +
                      Largo(r.LargoLamina, "###0.00") + QStringLiteral(")");
        // W is the line's weight and WT is that weight times the quantity, both in the weight unit
        // in force.
        if (mostrarPesos != 0)
            titulo += QStringLiteral("  W=") + Format(r.Peso, QStringLiteral("0.00")) + QStringLiteral(" WT=") +
                      Format(double(r.Peso) * r.Cantidad, QStringLiteral("0.00")) + UnidadPeso(0);
        s.CurrentX(T(x1));
        s.CurrentY(T(y1));
        s.Print(titulo);
        s.CurrentX(T(x1));
        // A blank row of three spaces is printed one text height below the caption.
        s.CurrentY(T(y1) + s.TextHeight(QStringLiteral("   ")));
        s.Print(QStringLiteral("   "));
    }
    // Only code M draws a wire family; other codes get just the caption.
    if (codigo == QLatin1String("M")) DibujarMallaConTotales(s, x1, x2, y1, y2, familia);
    LineasAnalizadas[0] = r;
}
