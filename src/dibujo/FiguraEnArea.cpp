// The figure of a schedule line in an area of a label, read with the sheet turned a quarter turn:
// caption down the right edge, the figure by the label drawer of its kind, a straight bar standing
// along the area's vertical axis with its hook symbols.
#include <cmath>
#include <exception>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Clasificacion.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/SepareCampos.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::Pi;
using marco::T;

namespace {

// The hook symbol at one end of the standing bar: arc (centre offset from (xm, end), angles in
// radians), leg, and the X of its text, all relative to xm and the end's y.
struct Simbolo {
    // cx is added to xm to give the arc's centre on the end's line, and desde and hasta go to
    // DrawCircle as they stand. In the 'B' cases desde can exceed hasta (3π/2 to π, Pi/2 to 2π),
    // so the order of the two angles is part of each shape.
    double cx, desde, hasta;
    // (px, py) to (qx, qy) is the hook leg, drawn by DrawLine after xm and the end's y are added
    // to both points.
    double px, py, qx, qy;
    // x0 is added to xm, together with half the text height, to give CurrentX of the hook length
    // text.
    double x0;
};

// Fills g and returns true only for L, G, B, U and M. Any other letter, including the null QChar
// the caller passes for an empty field, returns false and leaves g as it was, so that end is
// skipped. negativo chooses the side (m = -1) and arriba the top end.
bool SimboloDeEtiqueta(QChar letra, bool negativo, bool arriba, double r, double leg, Simbolo& g) {
    // sin(π/4) gives both components of the 45° leg of the G hook.
    const double s = std::sin(Pi / 4);
    const double m = negativo ? -1 : 1;  // side of the bar
    // With r = 2 and leg = 4 this is 3 on the positive side and -3 on the negative one. Only L and
    // G use it as the text X; B, U and M use ±r.
    const double largo = m * (r / 2 + leg / 2);
    switch (letra.unicode()) {
        case 'L':
            if (arriba)
                g = negativo ? Simbolo{-r, 0, Pi / 2, -r, -r, -r - leg, -r, largo}
                             : Simbolo{r, Pi / 2, Pi, r, -r, r + leg, -r, largo};
            else
                g = negativo ? Simbolo{-r, 3 * Pi / 2, 2 * Pi, -r, r, -r - leg, r, largo}
                             : Simbolo{r, Pi, 3 * Pi / 2, r, r, r + leg, r, largo};
            return true;
        case 'G': {
            const double v = arriba ? -1 : 1;
            // The leg starts on the arc at 45° from its centre m·r and runs on at 45°. With r = 2,
            // leg = 4, positive and bottom (v = 1): px ≈ 3.414, py ≈ 1.414, qx ≈ 6.243, qy ≈
            // -1.414.
            const double px = m * (r + r * s), py = v * r * s;
            const double qx = px + m * leg * s, qy = py - v * leg * s;
            if (arriba)
                g = negativo ? Simbolo{-r, 0, 3 * Pi / 4, px, py, qx, qy, largo}
                             : Simbolo{r, Pi / 4, Pi, px, py, qx, qy, largo};
            else
                g = negativo ? Simbolo{-r, 5 * Pi / 4, 2 * Pi, px, py, qx, qy, largo}
                             : Simbolo{r, Pi, 7 * Pi / 4, px, py, qx, qy, largo};
            return true;
        }
        case 'B':
            if (arriba)
                g = negativo ? Simbolo{-r, 0, 3 * Pi / 2, -r, r, -r + leg, r, -r}
                             : Simbolo{r, 3 * Pi / 2, Pi, r, r, r - leg, r, r};
            else
                g = negativo ? Simbolo{-r, Pi / 2, 2 * Pi, -r, -r, -r + leg, -r, -r}
                             : Simbolo{r, Pi, Pi / 2, r, -r, r - leg, -r, r};
            return true;
        // U and M share one shape: a half circle around ±r and a straight leg at x = ±2r, leg
        // long, running away from the end.
        case 'U':
        case 'M':
            if (arriba)
                g = negativo ? Simbolo{-r, 0, Pi, -2 * r, 0, -2 * r, leg, -r}
                             : Simbolo{r, 0, Pi, 2 * r, 0, 2 * r, leg, r};
            else
                g = negativo ? Simbolo{-r, Pi, 2 * Pi, -2 * r, 0, -2 * r, -leg, -r}
                             : Simbolo{r, Pi, 2 * Pi, 2 * r, 0, 2 * r, -leg, r};
            return true;
        default:
            return false;
    }
}

// Draws a bar centred across the area with its length text at mid-bar. Then, for each end, the
// hook letter is taken from campo1 (top) or campo2 (bottom), and its symbol and hook length text
// are drawn from r0.
void BarraDeEtiqueta(SuperficieImpresion& s, const LineaAnalizada& r0, const QString& campo1, const QString& campo2,
                     float x1, float x2, float y1, float y2, double r, double leg) {
    const float h = y2 - y1;
    // The bar takes two thirds of the height, with equal margins: h = 30 gives Lb = 20, with 5
    // free above and below.
    const float Lb = h / 1.5f;
    const double yt = T(y1 + (h - Lb) / 2);
    const double yb = yt + T(Lb);
    const double xm = T(x1 + (x2 - x1) / 2);
    s.DrawLine(xm, yt, xm, yb);
    const QString largo = Format(r0.Longitud, QStringLiteral("##0.00#")).trimmed();
    s.CurrentX(xm);
    // Subtracting half the text width along y centres the length on the bar, because the text runs
    // down the turned sheet.
    s.CurrentY((yt + yb) / 2 - s.TextWidth(largo) / 2);
    s.Print(largo);
    for (int extremo = 1; extremo <= 2; ++extremo) {
        const bool arriba = extremo == 1;
        const QString& campo = arriba ? campo1 : campo2;
        // A leading '-' marks the negative side and moves the letter to the second character. A
        // field that is empty or just "-" yields a null QChar, which matches no symbol.
        const bool negativo = campo.startsWith(QLatin1Char('-'));
        const int i = negativo ? 1 : 0;
        const QChar letra = i < campo.size() ? campo.at(i) : QChar();
        Simbolo g{};
        if (!SimboloDeEtiqueta(letra, negativo, arriba, r, leg, g)) continue;
        const double y = arriba ? yt : yb;
        s.DrawCircle(xm + g.cx, y, r, g.desde, g.hasta);
        s.DrawLine(xm + g.px, y + g.py, xm + g.qx, y + g.qy);
        const float longitud = arriba ? r0.LongitudGancho1 : r0.LongitudGancho2;
        const QString& codigo = arriba ? r0.CodigoGancho1 : r0.CodigoGancho2;
        const QString texto = marco::MarcarGancho(s, Format(longitud, QStringLiteral("##0.00#")).trimmed(), longitud,
                                                  r0.IndiceBarra, codigo);
        s.CurrentX(xm + g.x0 + s.TextHeight(texto) / 2);
        if (arriba) {
            // The top text ends one space's width above the arc, so its start lies its own width
            // above yt - r.
            s.CurrentY(yt - r - s.TextWidth(texto + QStringLiteral(" ")));
            s.Print(texto);
        } else {
            s.CurrentY(yb + r);
            // At the bottom, every hook but L gets a leading space.
            s.Print(letra == QLatin1Char('L') ? texto : QStringLiteral(" ") + texto);
        }
    }
}

}  // namespace

// Checks the line, sizes the hook symbols to the area, splits the line into fields, sets pen, text
// and brush, and writes the caption when escribirTextos is non-zero. It then hands the figure to
// the drawer chosen by the code in field 2.
void DibujarFiguraEnArea(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                         int32_t colorTexto, float x1, float x2, float y1, float y2, int16_t escribirTextos,
                         int32_t multiplicador, const QString& textoAdicional) {
    if (!EsLineaValida(linea)) return;
    double r = T(0.2f);
    double leg = T(0.4f);
    // Short areas shrink the symbols. If T(y2 - y1) is 6, then 6 / 2.5 = 2.4. When that is below
    // leg, leg becomes 2 and r becomes 0.8.
    if (T(y2 - y1) / 2.5 < leg) {
        leg = T(y2 - y1) / 3;
        r = 0.4 * leg;
    }
    int16_t campos = 0;
    SepareCampos(linea.toUpper(), campos, 0);
    // Fields 2, 4 and 5 are copied out of the shared CamposTexto array right after SepareCampos
    // fills it.
    const QString codigo = CamposTexto[2];
    const QString campo4 = CamposTexto[4];
    const QString campo5 = CamposTexto[5];
    s.PenWidth(anchoLapiz);
    s.PenColor(colorLapiz);
    s.TextColor(colorTexto);
    AplicarEstiloDeTexto(s, EstilosTexto[6], -900);
    s.BrushStyle(bsTransparent);
    // r0 is a copy of the first analysed line, so its values hold for the whole call.
    const LineaAnalizada r0 = LineasAnalizadas[0];

    if (escribirTextos != 0) {
        QString titulo;
        if (r0.IndiceMalla != 0) {
            const TipoMalla& malla =
                Mallas[size_t(r0.IndiceMalla >= 0 && r0.IndiceMalla <= MaxMallas ? r0.IndiceMalla : 0)];
            titulo =
                QStringLiteral("   ") + QString::number(r0.Cantidad) + QStringLiteral("    ") + malla.Nomenclatura[1];
            // When the four ends sum to 0, the sheet's length x width is written; any other sum
            // writes "(ESPECIAL)".
            if (r0.Extremo1 + r0.Extremo2 + r0.Extremo3 + r0.Extremo4 == 0)
                titulo += QStringLiteral("   (") +
                          Format(LongitudEnUnidades(r0.LargoLamina), QStringLiteral("###0.00")) + QStringLiteral("x") +
                          Format(LongitudEnUnidades(r0.AnchoLamina), QStringLiteral("###0.00")) + QStringLiteral(")");
            else
                titulo += QStringLiteral("   (ESPECIAL)");
        } else {
            const TipoBarra& barra =
                Barras[size_t(r0.IndiceBarra >= 0 && r0.IndiceBarra <= MaxBarras ? r0.IndiceBarra : 0)];
            titulo =
                QStringLiteral("   ") + QString::number(r0.Cantidad) + QStringLiteral("    ") + barra.Nomenclatura[1];
            const QString largo = Format(r0.Longitud, QStringLiteral("###0.00"));
            // A length over the maximum is set between warning marks, except for figure types 12
            // and 14.
            if (LongitudExcedeMaxima(r0.Longitud, r0.IndiceBarra, -1) && r0.TipoFigura != 12 && r0.TipoFigura != 14)
                titulo += QString::fromUtf8(" ¡¡¡ L=") + largo + QStringLiteral(" !!!");
            else
                titulo += QStringLiteral("   L=") + largo;
            if (multiplicador > 1) {
                // The product is formed in 64 bits and clamped to 32: 3000 × 1 000 000 = 3e9
                // prints 2147483647.
                const int64_t total = int64_t(r0.Cantidad) * multiplicador;
                const int32_t acotado =
                    total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : int32_t(total));
                titulo += QStringLiteral(" (Total=") + Format(acotado, QStringLiteral("#####")) + QStringLiteral(")");
            }
        }
        s.CurrentX(T(x2));
        s.CurrentY(T(y1));
        s.Print(titulo);
        const QString adicional = QStringLiteral("   ") + textoAdicional;
        // The additional text is placed one text height to the left of the caption, starting at
        // the same y1.
        s.CurrentX(T(x2) - s.TextHeight(adicional));
        s.CurrentY(T(y1));
        s.Print(adicional);
    }

    // A fault in one figure leaves the label with its texts; the sheet goes on.
    try {
        // Each code has its own drawer, and "EB" draws nothing; any code not listed falls through
        // to the straight bar.
        if (codigo == QLatin1String("A")) {
            DibujarAcordeonEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("P")) {
            DibujarFiguraCodificada(linea, s, x1, x2, y1, y2, -1);
        } else if (codigo == QLatin1String("E")) {
            DibujarEstriboEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("EB")) {
            // No label figure for this stirrup.
        } else if (codigo == QLatin1String("ET")) {
            DibujarTrapecioEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("CH")) {
            DibujarChipaEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("PQ")) {
            DibujarPaqueteEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("G")) {
            DibujarGanchoEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("R")) {
            DibujarEspiralEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("C")) {
            DibujarCirculoEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("M")) {
            DibujarMallaEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("X")) {
            DibujarRectaEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("T")) {
            DibujarTrianguloEnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("T2")) {
            DibujarTriangulo2EnEtiqueta(s, x1, x2, y1, y2);
        } else if (codigo == QLatin1String("V")) {
            // Calls this function again with the line RevisarLinea returns, so the check, sizing
            // and caption are repeated for that line.
            DibujarFiguraEnArea(s, RevisarLinea(linea), colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2,
                                escribirTextos, multiplicador, textoAdicional);
        } else {
            // The hook fields 4 and 5 give the letters of the top and bottom ends.
            BarraDeEtiqueta(s, r0, campo4, campo5, x1, x2, y1, y2, r, leg);
        }
    } catch (const std::exception&) {
    }
}
