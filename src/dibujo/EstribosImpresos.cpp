// Closed stirrups (E, EB), bars with a hook at each end (G) and straight bars with 90-degree bends
// (X) on the print surface, in list cells and label areas.
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/DefinicionFigura.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::Pi;
using marco::T;

namespace {

// Joins the name with the value formatted by the pattern 0.00# and trimmed, so no blank separates
// them.
QString Medida(const char* nombre, float valor) {
    return QString::fromUtf8(nombre) + Format(valor, QStringLiteral("0.00#")).trimmed();
}

// The hook text "g=" with its mark when the hook is below the bar type's stirrup-hook minimum.
QString TextoGancho(SuperficieImpresion& s, const char* nombre, float longitud) {
    // The bar index comes from LineasAnalizadas[0], so the line being drawn must already be
    // analysed into that slot.
    return marco::MarcarGancho(s, Medida(nombre, longitud), longitud, LineasAnalizadas[0].IndiceBarra,
                               QStringLiteral("G"));
}

// The cell drawers of E and EB: b, h and g in the text zone, the definition in the rest of the cell.
void EstriboEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2, bool formaB) {
    const LineaAnalizada r = LineasAnalizadas[0];
    // The zone is sized for the widest sample text and sits at the cell's right edge; X0 is its
    // left side and the definition gets the rest of the cell.
    const float w = marco::ZonaDeTextos(s, QStringLiteral("b=9.9999"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const QString definicion = formaB ? HacerDefinicionEstriboB(r) : HacerDefinicionEstribo(r);
    const double X0 = T(x2 - w);
    const double Y0 = T((y1 + y2) / 2);
    const QString b = Medida("b=", r.DimensionA);
    // CurrentX is set again before every Print so the lines align one space height inside the
    // zone.
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    // Only the first line gets a Y, one text height above the cell's middle; later lines continue
    // from where the previous Print left off.
    s.CurrentY(Y0 - s.TextHeight(b));
    s.Print(b + QStringLiteral("\r"));
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(Medida("h=", r.Altura) + QStringLiteral("\r"));
    const QString g = TextoGancho(s, "g=", r.LongitudGancho1);
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(g);
    // E and EB differ only in the definition builder and the figure code passed here.
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.5f, x1, x2, y1, y2, 0, formaB ? 16 : 5, 0);
}

// "L=" and the length, and the number of 90-degree bends when there are any.
QString TextoRecta(const LineaAnalizada& r) {
    QString texto = QStringLiteral("L=") + Format(r.Longitud, QStringLiteral("0.00#"));
    if (r.NumeroSegmentos > 0) texto += QStringLiteral("  Dob90=") + Str(r.NumeroSegmentos);
    return texto;
}

// An angle of a hook brought to the quarter turn that the label drawing of G uses.
float AnguloReducido(float A) {
    // Folds an angle in radians to its distance from the horizontal: 120° gives 60°, 225° gives
    // 45°, 315° gives 45°; angles below 90°, negatives included, come back unchanged.
    const float pi = float(Pi);
    if (A < pi / 2) return A;
    if (A < pi) return pi - A;
    // Exactly a half turn yields 0.01 rather than the 0 that pi - A would give.
    if (A == pi) return 0.01f;
    if (A < 3 * pi / 2) return A - pi;
    return float(6.28318530717958) - A;
}

}  // namespace

void DibujarEstriboEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    EstriboEnLista(s, x1, x2, y1, y2, false);
}

void DibujarEstriboBEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    EstriboEnLista(s, x1, x2, y1, y2, true);
}

void DibujarGanchoEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    // The texts keep the font the surface had on entry.
    const float w = marco::ZonaDeTextos(s, QStringLiteral("h=9.99   "));
    const QString definicion = HacerDefinicionGancho(r);
    const double X0 = T(x2 - w);
    const double Y0 = T((y1 + y2) / 2);
    const QString h = Medida("h=", r.Altura);
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.CurrentY(Y0 - s.TextHeight(h));
    s.Print(h + QStringLiteral("\r"));
    const QString g = TextoGancho(s, "g=", r.LongitudGancho1);
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(g);
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.5f, x1, x2, y1, y2, 0, 6, 0);
}

// The dispatcher passes the inner rectangle; the text goes 90% of the way down from y1 and 0.2 in
// from x1.
void DibujarRectaEnLista(SuperficieImpresion& s, float x1, float /*x2*/, float y1, float y2) {
    s.CurrentY(T(y1) + 0.9 * T(y2 - y1));
    s.CurrentX(T(x1 + 0.2f));
    s.Print(TextoRecta(LineasAnalizadas[0]));
}

void DibujarRectaEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float /*y2*/) {
    // The text starts nine tenths of the width left of x2, a tenth in from x1, and 0.2 past y1.
    s.CurrentX(T(x2) - 0.9 * T(x2 - x1));
    s.CurrentY(T(y1 + 0.2f));
    s.Print(TextoRecta(LineasAnalizadas[0]));
}

// Builds twelve points joined by six straight pieces and five arcs, leaves them in
// PuntosEtiquetaX/Y and writes b, h and g next to side 3-4.
void DibujarEstriboEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    const float xr = x2 - 0.5f;
    const double W = T(xr - x1);
    const double AH = T(y2 - y1);
    const double Xa = T(x1);
    const double Ya = T(y1);
    const double a1 = marco::Radianes(r.ParametroForma1);
    // A hook angle of a whole turn (or several) points the same way as 0 and is drawn so.
    double gradosGancho = std::fmod(double(r.ParametroForma2), 360.0);
    // fmod keeps the sign, so -90 becomes 270 here and 720 becomes 0 before the zero case is
    // tested.
    if (gradosGancho < 0) gradosGancho += 360;
    const double a2 = marco::Radianes(gradosGancho);
    const bool ganchoCero = gradosGancho == 0;
    double B = T(r.DimensionA), H = T(r.Altura), G = T(r.LongitudGancho1), R = T(0.03f);
    // A stirrup without a positive side, or an area without room, has nothing to draw.
    if (!(B > 0) || !(AH > 0) || !(W > 0)) return;
    // k makes side b plus a fifth fill half the area height: AH = 4 and B = 1 give k ≈ 1.67; R, H
    // and G scale with it to keep proportions.
    double k = (AH / 2) / (1.2 * B);
    B *= k, H *= k, G *= k, R *= k;
    const double ancho = 1.2 * (B * std::sin(a1) + H);
    // If b projected by the first angle plus h, with a fifth more, is wider than W, everything
    // shrinks again by W/ancho.
    if (ancho > W) {
        const double k2 = W / ancho;
        B *= k2, H *= k2, G *= k2, R *= k2;
    }
    // A zero hook angle takes 0 instead of R/tan(0), which would divide by zero; Tb is 0 within
    // 0.0001 rad of a square corner.
    const double Ta = ganchoCero ? 0 : R / std::tan(a2 / 2);
    const double Tb = std::fabs(a1 - Pi / 2) <= 0.0001 ? 0 : R * std::tan(Pi / 4 - a1 / 2);
    const double Yt = Ya + (AH / 2 - B) / 2;
    const double Xl = Xa + (W - (B * std::sin(a1) + H)) / 2;
    if (!marco::Finito(Ta) || !marco::Finito(Tb) || !marco::Finito(Xl)) return;

    double X[13] = {}, Y[13] = {};
    // Points 3 to 8 cut R off each corner: 3-4 and 7-8 are h sides at Yt + B and Yt, 5-6 is the b
    // side at Xl; slot 0 is unused.
    X[8] = Xl + H - R, Y[8] = Yt;
    X[7] = Xl + R, Y[7] = Yt;
    X[6] = Xl, Y[6] = Yt + R;
    X[5] = Xl, Y[5] = Yt + B - R;
    X[4] = Xl + R, Y[4] = Yt + B;
    X[3] = Xl + H - R, Y[3] = Yt + B;
    // With a zero hook angle the hook starts 2R from point 3 in Y and runs back G along X;
    // otherwise a2 sets its start and leg.
    if (ganchoCero) {
        X[2] = X[3], Y[2] = Y[3] - 2 * R;
        X[1] = X[2] - G, Y[1] = Y[2];
    } else {
        X[2] = X[3] + Ta * (1 - std::cos(a2)), Y[2] = Y[3] - Ta * std::sin(a2);
        X[1] = X[2] - G * std::cos(a2), Y[1] = Y[2] - G * std::sin(a2);
    }
    // Points 9 to 12 are the fourth side, tilted by a1 from point 8, and the second hook turned by
    // a1 + a2.
    X[9] = X[8] + Tb * (1 + std::sin(a1)), Y[9] = Y[8] + Tb * std::cos(a1);
    X[10] = X[9] + (B - Tb - Ta) * std::sin(a1), Y[10] = Y[9] + (B - 2 * R) * std::cos(a1);
    if (ganchoCero) {
        X[11] = X[10] - 2 * R * std::cos(a1), Y[11] = Y[10] + 2 * R * std::sin(a1);
    } else {
        X[11] = X[10] + Ta * (std::sin(a1) - std::sin(a1 + a2));
        Y[11] = Y[10] + Ta * (std::cos(a1) - std::cos(a1 + a2));
    }
    X[12] = X[11] - G * std::sin(a1 + a2), Y[12] = Y[11] - G * std::cos(a1 + a2);
    for (int i = 1; i <= 12; ++i) {
        PuntosEtiquetaX[size_t(i)] = float(X[i]);
        PuntosEtiquetaY[size_t(i)] = float(Y[i]);
    }
    // Odd points start each straight piece; the arcs below fill the corners between pieces, with
    // angles in radians.
    for (int i : {1, 3, 5, 7, 9, 11}) s.DrawLine(X[i], Y[i], X[i + 1], Y[i + 1]);
    s.DrawCircle(X[3], Y[3] - R, R, -Pi / 2, Pi / 2 - a2);
    s.DrawCircle(X[4], Y[5], R, Pi, 3 * Pi / 2);
    s.DrawCircle(X[7], Y[6], R, Pi / 2, Pi);
    s.DrawCircle(X[8], Y[8] + R, R, a1, Pi / 2);
    s.DrawCircle(X[10] - R * std::cos(a1), Y[10] + R * std::sin(a1), R, a1 + a2 + Pi, a1);

    // All three texts share one Y, a space height past point 3, and are stepped by text heights
    // from m, the middle of side 3-4.
    const double m = (X[3] + X[4]) / 2;
    s.CurrentY(Y[3] + s.TextHeight(QStringLiteral(" ")));
    const QString b = Medida("b=", r.DimensionA);
    s.CurrentX(m + 1.5 * s.TextHeight(b));
    s.Print(b);
    const QString h = Medida("h=", r.Altura);
    s.CurrentY(Y[3] + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(m + 0.5 * s.TextHeight(h));
    s.Print(h);
    const QString g = TextoGancho(s, "g=", r.LongitudGancho1);
    s.CurrentY(Y[3] + s.TextHeight(QStringLiteral(" ")));
    s.CurrentX(m - 0.5 * s.TextHeight(g));
    s.Print(g);
}

// Builds six points, three straight pieces and two arcs, leaves the points in PuntosEtiquetaX/Y
// and writes h and the hook lengths.
void DibujarGanchoEnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    const float xr = x2 - 0.3f;
    const double W = T(xr - x1);
    const double AH = T(y2 - y1);
    const double Ya = T(y1);
    const float pi = float(Pi);
    const float A1 = float(marco::Radianes(r.ParametroForma1));
    const float A2 = float(marco::Radianes(r.ParametroForma2));
    // The full angles A1 and A2 pick the quadrant branch below, while the reduced ones feed sin
    // and cos.
    const double a1 = AnguloReducido(A1), a2 = AnguloReducido(A2);
    double H = T(r.Altura), G1 = T(r.LongitudGancho1), G2 = T(r.LongitudGancho2), R = T(0.03f);
    // L is the horizontal reach: h and two radii plus the outward part of each hook whose angle
    // lies strictly between 90° and 270°; a hook at 120° adds half its length.
    double L = 2 * R + H;
    if (A1 > pi / 2 && A1 < 3 * pi / 2) L += G1 * std::cos(a1);
    if (A2 > pi / 2 && A2 < 3 * pi / 2) L += G2 * std::cos(a2);
    // A bar without length, or an area without width, has nothing to draw.
    if (!(L > 0) || !(W > 0)) return;
    // After scaling L is W/1.2, so the 0.2·L left margin set by d below is W/6.
    const double k = W / (1.2 * L);
    H *= k, G1 *= k, G2 *= k, R *= k, L *= k;

    double X[7] = {}, Y[7] = {};
    X[3] = 0, Y[3] = Ya + 0.25 * AH;
    X[4] = X[3] + H, Y[4] = Y[3];
    const double sa2 = std::sin(a2), ca2 = std::cos(a2), sa1 = std::sin(a1), ca1 = std::cos(a1);
    // m is the leftmost X: the hook end X[1] when the hook at the bar start points outwards, else
    // the bar start X[3].
    double m;
    X[2] = X[3] - R * sa2;
    if (A2 <= pi / 2) {
        Y[2] = Y[3] + R + R * ca2, X[1] = X[2] + G2 * ca2, Y[1] = Y[2] + G2 * sa2, m = X[3];
    } else if (A2 <= pi) {
        Y[2] = Y[3] + R - R * ca2, X[1] = X[2] - G2 * ca2, Y[1] = Y[2] + G2 * sa2, m = X[1];
    } else if (A2 <= 3 * pi / 2) {
        Y[2] = Y[3] - R + R * ca2, X[1] = X[2] - G2 * ca2, Y[1] = Y[2] - G2 * sa2, m = X[1];
    } else {
        Y[2] = Y[3] - R - R * ca2, X[1] = X[2] + G2 * ca2, Y[1] = Y[2] - G2 * sa2, m = X[3];
    }
    X[5] = X[4] + R * sa1;
    if (A1 <= pi / 2) {
        Y[5] = Y[4] + R + R * ca1, X[6] = X[5] - G1 * ca1, Y[6] = Y[5] + G1 * sa1;
    } else if (A1 <= pi) {
        Y[5] = Y[4] + R - R * ca1, X[6] = X[5] + G1 * ca1, Y[6] = Y[5] + G1 * sa1;
    } else if (A1 <= 3 * pi / 2) {
        Y[5] = Y[4] - R + R * ca1, X[6] = X[5] + G1 * ca1, Y[6] = Y[5] - G1 * sa1;
    } else {
        Y[5] = Y[4] - R - R * ca1, X[6] = X[5] - G1 * ca1, Y[6] = Y[5] - G1 * sa1;
    }
    const double d = T(x1) + 0.2 * L - m;
    for (int i = 1; i <= 6; ++i) {
        X[i] += d;
        PuntosEtiquetaX[size_t(i)] = float(X[i]);
        PuntosEtiquetaY[size_t(i)] = float(Y[i]);
    }
    s.PenWidth(25);
    for (int i : {1, 3, 5}) s.DrawLine(X[i], Y[i], X[i + 1], Y[i + 1]);
    if (A2 <= pi / 2)
        s.DrawCircle(X[3], Y[3] + R, R, Pi / 2, 3 * Pi / 2 - a2);
    else if (A2 <= pi)
        s.DrawCircle(X[3], Y[3] + R, R, Pi / 2, Pi / 2 + a2);
    else if (A2 <= 3 * pi / 2)
        s.DrawCircle(X[3], Y[3] - R, R, 3 * Pi / 2 - a2, 3 * Pi / 2);
    else
        s.DrawCircle(X[3], Y[3] - R, R, Pi / 2 + a2, 3 * Pi / 2);
    if (A1 <= pi / 2)
        s.DrawCircle(X[4], Y[4] + R, R, a1 - Pi / 2, Pi / 2);
    else if (A1 <= pi)
        s.DrawCircle(X[4], Y[4] + R, R, Pi / 2 - a1, Pi / 2);
    else if (A1 <= 3 * pi / 2)
        s.DrawCircle(X[4], Y[4] - R, R, 3 * Pi / 2, 3 * Pi / 2 + a1);
    else
        s.DrawCircle(X[4], Y[4] - R, R, 3 * Pi / 2, Pi / 2 - a1);

    const double mm = (X[3] + X[4]) / 2;
    // The texts stand at 40% of the area height, past the bar at 25%, stepped left by text heights
    // from one text height right of the bar's middle.
    const double yTextos = Ya + 0.4 * AH;
    const QString h = Medida("h=", r.Altura);
    s.CurrentY(yTextos);
    s.CurrentX(mm + s.TextHeight(h));
    s.Print(h);
    // Equal hook lengths, compared exactly, give one g= text; otherwise each hook gets its own
    // labelled text.
    if (r.LongitudGancho1 == r.LongitudGancho2) {
        const QString g = TextoGancho(s, "g=", r.LongitudGancho1);
        s.CurrentY(yTextos);
        s.CurrentX(mm);
        s.Print(g);
    } else {
        const QString g1 = TextoGancho(s, "gancho(Sup)=", r.LongitudGancho1);
        s.CurrentY(yTextos);
        s.CurrentX(mm);
        s.Print(g1);
        const QString g2 = TextoGancho(s, "gancho(inf)=", r.LongitudGancho2);
        s.CurrentY(yTextos);
        s.CurrentX(mm - s.TextHeight(g2));
        s.Print(g2);
    }
}
