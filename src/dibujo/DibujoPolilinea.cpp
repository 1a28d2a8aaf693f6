// Polyline figures on picture boxes and in cells of the print surface.
#include "dibujo/DibujoPolilinea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Geometria.h"
#include "catalogos/PolilineasPantalla.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/CotasPolilinea.h"
#include "entorno/Compartido.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// Narrows the double intermediate results below back to the float coordinates the drawing calls
// take.
float F(double v) {
    return static_cast<float>(v);
}

// An index outside the span reads as 0 rather than failing, so a span shorter than n leaves the
// missing points at 0.
float En(std::span<const float> v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : 0.0f;
}

// An index outside the bar catalogue gives diameter 0, which makes the bend radius below 0.
float DiametroDeBarra(int16_t indice) {
    if (indice < 0 || static_cast<size_t>(indice) >= Barras.size()) return 0.0f;
    return Barras[static_cast<size_t>(indice)].Diametro;
}

}  // namespace

void DibujarPolilinea(int16_t destino, int16_t n, std::span<const float> x, std::span<const float> y,
                      std::span<const float> r, int16_t indiceBarra, const QString& gancho1, const QString& gancho2,
                      float longitudGancho1, float longitudGancho2, int16_t primerPunto, int16_t ultimoPunto,
                      int16_t sinCuadricula, int16_t anchoReferencia, int32_t colorReferencia, int16_t terminar,
                      int16_t anchoBarra, int32_t colorBarra, float pasoCuadricula, int16_t ajustar, float margen,
                      float reservaDerecha, float reservaSuperior, LienzoPantalla* caja,
                      SuperficieImpresion* superficie, float x1, float x2, float y1, float y2, int16_t acotar,
                      int16_t tipoFigura, int16_t contorno) {
    // Each mode needs its own target; a missing one returns before anything is drawn or changed.
    const bool enPantalla = destino == 0;
    if (enPantalla && caja == nullptr) return;
    if (!enPantalla && superficie == nullptr) return;

    // A negative n counts as no points. The working arrays are 1-based (slot 0 is unused) with
    // spare slots, so the read at ui + 1 for the last segment stays inside; n = 4 gives 10 slots.
    const int puntos = std::max<int>(n, 0);
    const size_t tamano = static_cast<size_t>(puntos) + 6;
    std::vector<float> wx(tamano, 0.0f), wy(tamano, 0.0f), wr(tamano, 0.0f), cuerdas(tamano, 0.0f);
    if (enPantalla) caja->DrawWidth(1);

    bool completa = false;
    int primero = primerPunto, ultimo = ultimoPunto;
    // Both bounds 0 selects the whole chain 1..n and marks it complete, which chooses the thin
    // grey defaults below instead of the wider blue ones.
    if (primero == 0 && ultimo == 0) {
        primero = 1;
        ultimo = puntos;
        completa = true;
    }
    // The negated test replaces NaN as well as 0 and negative steps.
    if (!(pasoCuadricula > 0.0f)) pasoCuadricula = 5.0f;

    if (n <= 0) {
        // No figure: the grid alone, or with the grid off a cleared picture box.
        if (enPantalla) {
            if (sinCuadricula == 0)
                DibujarCuadricula(*caja, ColorCuadriculaPolilinea, pasoCuadricula);
            else
                caja->Cls();
        }
        return;
    }
    if (sinCuadricula == 0) {
        if (enPantalla) DibujarCuadricula(*caja, ColorCuadriculaPolilinea, pasoCuadricula);
    } else if (enPantalla) {
        caja->Cls();
    }

    for (int i = 1; i <= puntos; ++i) {
        const size_t ui = static_cast<size_t>(i);
        wx[ui] = En(x, i);
        wy[ui] = En(y, i);
        wr[ui] = En(r, i);
    }

    if (enPantalla) {
        // The scale is fitted before anything is drawn in the box's coordinates, so the reference
        // chain and the bar share it.
        if (ajustar != 0) AjustarEscalaAPolilinea(*caja, n, wx, wy, wr, margen, reservaDerecha, reservaSuperior);
        int32_t color = colorReferencia;
        // Colour 0 and width 0 mean defaults: grey RGB(90, 90, 90) and width 1 for the whole
        // chain, blue and width 2 for a partial range.
        if (color == 0) color = completa ? RGB(90, 90, 90) : RGB(0, 0, 255);
        int ancho = anchoReferencia;
        if (ancho == 0) ancho = completa ? 1 : 2;
        // The range is kept inside the chain: segments 1..n - 1.
        const int desde = std::max(primero, 1), hasta = std::min(ultimo, puntos) - 1;
        for (int i = desde; i <= hasta; ++i) {
            const size_t ui = static_cast<size_t>(i);
            caja->ForeColor(color);
            caja->DrawWidth(ancho);
            // Only a positive radius makes the segment a dashed arc between its two ends. If
            // HayError is non-zero after the arc calculation, the chord is drawn instead. A zero
            // or negative radius draws a straight line.
            if (wr[ui] > 0.0f) {
                caja->DrawStyle(vbDash);
                float cx, cy, inicio, fin, longitud = 0.0f;
                CalcularArcoPorDosPuntos(wx[ui], wy[ui], wx[ui + 1], wy[ui + 1], wr[ui], cx, cy, inicio, fin, longitud);
                if (HayError != 0)
                    caja->Line(wx[ui], wy[ui], wx[ui + 1], wy[ui + 1]);
                else
                    caja->Circle(cx, cy, std::fabs(wr[ui]), std::nullopt, inicio, fin);
                // Solid style is restored so the following segments and the bar are not dashed.
                caja->DrawStyle(vbSolid);
            } else {
                caja->Line(wx[ui], wy[ui], wx[ui + 1], wy[ui + 1]);
            }
        }
    }

    // Chord lengths are computed in both modes, even for arcs, because AcotarPolilinea receives
    // them on paper.
    for (int i = 1; i <= puntos - 1; ++i) {
        const size_t ui = static_cast<size_t>(i);
        cuerdas[ui] = F(DistanciaEntrePuntos(wx[ui], wy[ui], wx[ui + 1], wy[ui + 1], 0, 0));
    }
    if (terminar == 0) return;

    // Overlap separation is a tenth of the smaller of the X and Y ranges, capped at 0.05. On
    // screen it is then raised to at least a fiftieth of the box width. For example, ranges of 2
    // and 0.3 give 0.03, and a 10-unit-wide box lifts that to 0.2.
    float separacion = F(std::min(RangoEnX(n, wx), RangoEnY(n, wy)) / 10.0);
    if (separacion > 0.05f) separacion = 0.05f;
    if (enPantalla && F(caja->ScaleWidth() / 50.0) > separacion) separacion = F(caja->ScaleWidth() / 50.0);
    if (anchoBarra <= 0) anchoBarra = 3;
    if (enPantalla) {
        caja->ForeColor(colorBarra);
        caja->DrawWidth(anchoBarra);
    }
    // Three bar diameters, the millimetres taken as metres whatever the length unit.
    const float radioDoblez = F(3.0 * DiametroDeBarra(indiceBarra) / 1000.0);
    SepararSegmentosSuperpuestos(n, wx, wy, separacion);

    if (enPantalla) {
        // On screen the bend radius (a 12 mm bar gives 0.036) rounds the bar's corners. Nothing is
        // labelled, and the paper branch is skipped.
        TrazarPolilineaEnPicture(*caja, n, wx, wy, wr, radioDoblez, 0, 0, margen, reservaDerecha, reservaSuperior);
        return;
    }

    SuperficieImpresion& s = *superficie;
    // The usable cell size in cm is the cell less the margin once per axis and the right and top
    // reserves.
    const float anchoUtil = F((static_cast<double>(x2) - x1) - margen - reservaDerecha);
    const float altoUtil = F((static_cast<double>(y2) - y1) - margen - reservaSuperior);
    float xMinimo = 0, xMaximo = 0, yMaximo = 0, yMinimo = 0;
    LimitesPolilinea(n, wx, wy, r, xMinimo, xMaximo, yMaximo, yMinimo);
    const float w = F(static_cast<double>(xMaximo) - xMinimo), h = F(static_cast<double>(yMaximo) - yMinimo);
    // k is the shrink percentage: the larger of width over usable width and height over usable
    // height, times 100, so the tighter axis fits. For example, w = 3 in 6 cm and h = 1 in 4 cm
    // give max(50, 25) = 50, so 100 / k = 2 cm per unit.
    const float k = F(std::max(static_cast<double>(w) / anchoUtil * 100.0, static_cast<double>(h) / altoUtil * 100.0));
    // A figure without extent, or a cell without room, gives no scale: nothing is drawn in the cell.
    if (k > 0.0f && std::isfinite(k)) {
        // ox and oy are point 2's distances from the smallest X and Y among the points, scaled to
        // centimetres by 100 / k.
        const float menorX = wx[static_cast<size_t>(IndiceMinimoEnX(n, wx))];
        const float menorY = wy[static_cast<size_t>(IndiceMinimoEnY(n, wy))];
        const float ox = F((static_cast<double>(En(wx, 2)) - menorX) * 100.0 / k);
        const float oy = F((static_cast<double>(En(wy, 2)) - menorY) * 100.0 / k);
        const float cx = F(static_cast<double>(x1) + margen + anchoUtil / 2.0);
        const float cy = F(static_cast<double>(y2) - margen - altoUtil / 2.0);
        // ax and ay place point 2, the anchor index passed to AcotarPolilinea. The scaled box is
        // centred on the cell centre with its left edge at cx - w/2·100/k. Y grows downward, so
        // the bottom edge is at cy + h/2·100/k and the point is raised by oy.
        const float ax = F(cx - (w / 2.0) * 100.0 / k + ox);
        const float ay = F(cy + (h / 2.0) * 100.0 / k - oy);
        // The label position starts 0.5 cm into the right reserve, 0.2 cm below the cell's
        // mid-height value, and is converted to twips.
        const float textoX = static_cast<float>(CmATwips(F(static_cast<double>(x2) - reservaDerecha + 0.5)));
        const float textoY = static_cast<float>(CmATwips(F((static_cast<double>(y1) + y2) / 2.0 - 0.2)));
        AcotarPolilinea(s, indiceBarra, n, wx, wy, 2, ax, ay, k, ColorDiagramas, 30, radioDoblez, 0, contorno,
                        ColorDiagramas, 1, acotar, gancho1, gancho2, textoX, textoY, longitudGancho1, longitudGancho2,
                        tipoFigura, cuerdas, wr);
    }
    // The pen is reset even when the cell got nothing, so the next cell starts from width 1 and
    // colour 0.
    s.PenWidth(1);
    s.PenColor(0);
}
