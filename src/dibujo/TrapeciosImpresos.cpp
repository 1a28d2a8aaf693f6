// Trapezoidal stirrups (ET), triangular stirrups (T) and accordions (A) on the print surface, in
// list cells and label areas.
#include <array>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/DefinicionFigura.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::T;

namespace {

// The value is written with the pattern "0.00#" and trimmed, so labels read as the name followed
// directly by the number.
QString Medida(const char* nombre, float valor) {
    return QString::fromUtf8(nombre) + Format(valor, QStringLiteral("0.00#")).trimmed();
}

// The hook length and bar index come from the first analysed line, checked against the minimum for
// code "G"; MarcarGancho may print the line notes and reset the pen and text style 6 before
// returning the text, with "**" appended for a short hook.
QString TextoGancho(SuperficieImpresion& s, const QString& texto) {
    const LineaAnalizada& r = LineasAnalizadas[0];
    return marco::MarcarGancho(s, texto, r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G"));
}

QString Designacion(int16_t indiceBarra) {
    // A bar index below 0 or above MaxBarras falls back to entry 0 rather than reading outside the
    // catalogue.
    return Barras[size_t(indiceBarra >= 0 && indiceBarra <= MaxBarras ? indiceBarra : 0)].Nomenclatura[1];
}

QString Recortado(float v) {
    return Str(v).trimmed();
}

// The opposite of the half difference d of the two widths, as a definition writes it (0 for equal
// widths, never "-0").
QString MenosMitad(float d) {
    if (d == 0) return QStringLiteral("0");
    // For example, widths 20 and 30 give d = 5 and "-5", while widths 30 and 20 give d = -5 and
    // "5".
    return d > 0 ? QStringLiteral("-") + Recortado(d) : Recortado(-d);
}

}  // namespace

// The definition's slanted sides are written from M, the negated half difference of the widths:
// with DimensionA 20 and DimensionB 30, M is "-5". When ParametroForma1 is 0 both sides use M.
// Otherwise the first side takes the whole difference, 2 * Val(M) = -10, and the second takes "0".
QString DefinicionTrapecioEtiqueta(const LineaAnalizada& r) {
    const QString B1 = Recortado(r.DimensionA), B2 = Recortado(r.DimensionB), H = Recortado(r.Altura),
                  G = Recortado(r.LongitudGancho1);
    const float d = (r.DimensionB - r.DimensionA) / 2;
    const QString M = MenosMitad(d);
    const QString cabeza =
        QStringLiteral("3 P ") + Designacion(r.IndiceBarra) + QStringLiteral(" ") + G + QStringLiteral("<45 ");
    const QString cola = QStringLiteral("  ") + B2 + QStringLiteral("<7  ") + G + QStringLiteral("<245");
    if (r.ParametroForma1 == 0)
        return cabeza + M + QStringLiteral("/-") + H + QStringLiteral(" -") + B1 + QStringLiteral("  ") + M +
               QStringLiteral("/") + H + cola;
    return cabeza + QString::number(2 * Val(M)) + QStringLiteral("/-") + H + QStringLiteral(" -") + B1 +
           QStringLiteral("  0/") + H + cola;
}

QString DefinicionTriangulo(LineaAnalizada& r) {
    // The caller's line is written here: every later read of LineasAnalizadas[0] sees DimensionB
    // as 0.03.
    r.DimensionB = 0.03f;
    const QString B = Recortado(r.DimensionA), C = Recortado(r.DimensionB), H = Recortado(r.Altura),
                  G = Recortado(r.LongitudGancho1);
    // Since DimensionB is 0.03, d is negative for any DimensionA above 0.03, so M comes out
    // without a minus sign.
    const QString M = MenosMitad((r.DimensionB - r.DimensionA) / 2);
    return QStringLiteral("3 P ") + Designacion(r.IndiceBarra) + QStringLiteral(" ") + G + QStringLiteral("Y ") + C +
           QStringLiteral("X ") + M + QStringLiteral("/-") + H + QStringLiteral(" -") + B + QStringLiteral("X  ") + M +
           QStringLiteral("/") + H + QStringLiteral("  ") + C + QStringLiteral("<0  ") + G + QStringLiteral("<270");
}

namespace {

// Turned label texts side by side: each at current Y = y, current X = x.
void TextoEnColumna(SuperficieImpresion& s, const QString& texto, double x, double y) {
    s.CurrentY(y);
    s.CurrentX(x);
    s.Print(texto);
}

}  // namespace

// HacerDefinicionFigura fills textos[1] to textos[4]. They are stacked around the cell's middle
// Y0: two text heights above, one above, at Y0 and one below. All start one space height to the
// right of the text zone that begins w cm from the right edge. The figure is drawn only after the
// texts.
void DibujarTrapecioEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const float w = marco::ZonaDeTextos(s, QStringLiteral("b1=9.9999"));
    std::array<QString, 5> textos;
    int16_t numero = 0;
    const QString definicion = HacerDefinicionFigura(LineasAnalizadas[0], textos, numero, 0);
    const double X0 = T(x2 - w);
    const double Y0 = T((y1 + y2) / 2);
    const double x = X0 + s.TextHeight(QStringLiteral(" "));
    TextoEnColumna(s, textos[1], x, Y0 - 2 * s.TextHeight(textos[1]));
    TextoEnColumna(s, textos[2], x, Y0 - s.TextHeight(textos[2]));
    TextoEnColumna(s, textos[3], x, Y0);
    // The hook text is built after the other three are printed, because MarcarGancho may print
    // notes and change the surface's text style.
    const QString g = TextoGancho(s, textos[4]);
    TextoEnColumna(s, g, X0 + s.TextHeight(QStringLiteral(" ")), Y0 + s.TextHeight(g));
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.7f, x1, x2, y1, y2, 0, 9, 0);
}

// The label area is read turned, so columns are spaced along X by text heights. From right to left
// the columns are b1 at Xm + 2h, b2 at Xm + h, h at Xm and g at Xm - h. All share one Y, a space
// width below the middle.
void DibujarTrapecioEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    // Xm is centred between x1 and a point 0.3 cm inside the right edge.
    const float xr = x2 - 0.3f;
    const QString definicion = DefinicionTrapecioEtiqueta(r);
    const double Xm = T((x1 + xr) / 2);
    const double Ym = T((y1 + y2) / 2);
    const QString b1 = Medida("b1=", r.DimensionA);
    TextoEnColumna(s, b1, Xm + 2 * s.TextHeight(b1), Ym + s.TextWidth(QStringLiteral(" ")));
    const QString b2 = Medida("b2=", r.DimensionB);
    TextoEnColumna(s, b2, Xm + s.TextHeight(b2), Ym + s.TextWidth(QStringLiteral(" ")));
    TextoEnColumna(s, Medida("h=", r.Altura), Xm, Ym + s.TextWidth(QStringLiteral(" ")));
    const QString g = TextoGancho(s, Medida("g=", r.LongitudGancho1));
    const double yg = Ym + s.TextWidth(QStringLiteral(" "));
    TextoEnColumna(s, g, Xm - s.TextHeight(g), yg);
    DibujarDefinicionEnImpresora(definicion, s, 0.25f, (x2 - x1) / 2, 0.25f, x1, x2, y1, y2, 0, 9, 0);
}

void DibujarTrianguloEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const float w = marco::ZonaDeTextos(s, QStringLiteral("b1=9.9999"));
    // Style 6 is set upright before any text is measured, so the heights used for spacing below
    // are those of that style.
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const QString definicion = DefinicionTriangulo(LineasAnalizadas[0]);
    // The copy is taken after DefinicionTriangulo, so it carries the overwritten DimensionB.
    const LineaAnalizada r = LineasAnalizadas[0];
    const double X0 = T(x2 - w);
    const double Y0 = T((y1 + y2) / 2);
    const double x = X0 + s.TextHeight(QStringLiteral(" "));
    const QString b = Medida("b=", r.DimensionA);
    TextoEnColumna(s, b, x, Y0 - s.TextHeight(b));
    TextoEnColumna(s, Medida("h=", r.Altura), x, Y0);
    const QString g = TextoGancho(s, Medida("g=", r.LongitudGancho1));
    TextoEnColumna(s, g, X0 + s.TextHeight(QStringLiteral(" ")), Y0 + s.TextHeight(g));
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.5f, x1, x2, y1, y2, 0, 11, -1);
}

void DibujarTrianguloEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const float xr = x2 - 0.3f;
    const QString definicion = DefinicionTriangulo(LineasAnalizadas[0]);
    const LineaAnalizada r = LineasAnalizadas[0];
    // The figure takes only the upper half of the area, from y1 to the middle. The three text
    // columns go one space height below that middle.
    DibujarFiguraCodificada(definicion, s, x1, xr, y1, (y1 + y2) / 2, 0);
    const double y = T((y1 + y2) / 2) + s.TextHeight(QStringLiteral(" "));
    const double Xm = T((x1 + xr) / 2);
    const QString b = Medida("b=", r.DimensionA);
    TextoEnColumna(s, b, Xm + s.TextHeight(b), y);
    TextoEnColumna(s, Medida("h=", r.Altura), Xm, y);
    const QString g =
        marco::MarcarGancho(s, Medida("g=", r.LongitudGancho1), r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G"));
    TextoEnColumna(s, g, Xm - s.TextHeight(g), y);
}

void DibujarAcordeonEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    // The text zone is sized by a probe of the longest expected line. Each printed line resets
    // CurrentX to x, and the first line starts two heights of "a" above the cell's middle.
    const float w = marco::ZonaDeTextos(s, QStringLiteral("12 ramas c/9.99"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const LineaAnalizada r = LineasAnalizadas[0];
    const QString definicion = HacerDefinicionAcordeon(r);
    s.CurrentY(T(y1 + y2) / 2 - 2 * s.TextHeight(QStringLiteral("a")));
    const double x = T(x2 - w);
    s.CurrentX(x);
    s.Print(QStringLiteral("h=") + Format(r.Altura, QStringLiteral("0.00#")) + QStringLiteral("\r"));
    s.CurrentX(x);
    s.Print(Format(int32_t(r.RamasSeparacion1), QStringLiteral("#")) + QStringLiteral(" ramas c/ ") +
            Format(r.Separacion1, QStringLiteral("0.00#")) + QStringLiteral("\r"));
    // The second spacing line and the hook line are printed only when their values are positive.
    if (r.RamasSeparacion2 > 0) {
        s.CurrentX(x);
        s.Print(Format(int32_t(r.RamasSeparacion2), QStringLiteral("#")) + QStringLiteral(" ramas c/ ") +
                Format(r.Separacion2, QStringLiteral("0.00#")) + QStringLiteral("\r"));
    }
    if (r.LongitudGancho1 > 0) {
        const QString g = TextoGancho(s, QStringLiteral("g=") + Format(r.LongitudGancho1, QStringLiteral("0.00#")));
        s.CurrentX(x);
        s.Print(g);
    }
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.5f, x1, x2, y1, y2, 0, 8, 0);
}

// The accordion is drawn from plain lines between 10% and 90% of the width, starting 10% down the
// area. The steps' advances add up to 15 and y starts one step below Y0, so the drawing ends at Y0
// + 16 * paso = Y0 + 0.4 * AH, halfway down the area.
void DibujarAcordeonEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    const double AH = T(y2 - y1), W = T(x2 - x1);
    const double paso = 0.4 * AH / 16;
    const double XL = T(x1) + 0.1 * W, XR = T(x1) + 0.9 * W;
    const double Y0 = T(y1) + 0.1 * AH;
    double y = Y0 + paso;
    const bool gancho = r.LongitudGancho1 > 0;
    // The first hook leg runs at the left edge from Y0 down to the first leg.
    if (gancho) s.DrawLine(XL, Y0, XL, y);
    // Legs, each joined to the one before on alternating sides; the two longer joints stand for the
    // legs left out.
    struct Paso {
        int junta;  // 0 none, 1 right, -1 left
        double alto, avance;
    };
    // Each joint's height equals the previous step's advance, so it reaches exactly from the leg
    // before to the current one. The last advance of 1 leaves one step for the closing hook.
    const Paso pasos[6] = {{0, 0, 2}, {1, 2, 2}, {-1, 2, 2}, {1, 2, 4}, {-1, 4, 4}, {1, 4, 1}};
    for (const Paso& p : pasos) {
        if (p.junta != 0) {
            const double xj = p.junta > 0 ? XR : XL;
            s.DrawLine(xj, y - p.alto * paso, xj, y);
        }
        s.DrawLine(XL, y, XR, y);
        y += p.avance * paso;
    }
    // The closing hook hangs one step below the last leg, again at the left edge.
    if (gancho) s.DrawLine(XL, y - paso, XL, y);

    // The texts sit at the bottom of the drawing in columns spaced by the height of "a": h at Xm +
    // 2a, then the spacing lines, then the hook at Xm - a.
    const double Xm = (XL + XR) / 2;
    const double a = s.TextHeight(QStringLiteral("a"));
    TextoEnColumna(s, QStringLiteral("h=") + Format(r.Altura, QStringLiteral("0.00#")) + QStringLiteral("\r"),
                   Xm + 2 * a, y);
    TextoEnColumna(s,
                   Format(int32_t(r.RamasSeparacion1), QStringLiteral("#")) + QStringLiteral(" C/ ") +
                       Format(r.Separacion1, QStringLiteral("0.00#")) + QStringLiteral("\r"),
                   Xm + a, y);
    if (r.RamasSeparacion2 > 0)
        TextoEnColumna(s,
                       Format(int32_t(r.RamasSeparacion2), QStringLiteral("#")) + QStringLiteral(" C/ ") +
                           Format(r.Separacion2, QStringLiteral("0.00#")) + QStringLiteral("\r"),
                       Xm, y);
    if (gancho) {
        const QString g = TextoGancho(s, QStringLiteral("g=") + Format(r.LongitudGancho1, QStringLiteral("0.00#")));
        TextoEnColumna(s, g, Xm - a, y);
    }
}
