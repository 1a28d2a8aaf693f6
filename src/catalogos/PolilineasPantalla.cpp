// Polylines on picture boxes: scale fitting, reference grid and tracing.
#include "catalogos/PolilineasPantalla.h"

#include <algorithm>
#include <cmath>

#include "catalogos/Geometria.h"
#include "entorno/Compartido.h"
#include "plataforma/LienzoPantalla.h"

// Starts at 0, so DibujarCuadricula neither clears nor draws until the editor turns it on.
int16_t CuadriculaHabilitada = 0;

namespace {

// Narrows a double result to float. The steps below compute sums in double and keep float results.
float F(double v) {
    return static_cast<float>(v);
}

// Reads entry i of a span and gives 0 for an index outside it, so radii past the end of r count as
// straight segments.
float En(std::span<const float> v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : 0.0f;
}

// Number of values start, start + step, ... that stay on the near side of the limit (step of either
// sign), at most MaximoLineasCuadricula + 1 so that the count stays small whatever the input.
int CuentaDePasos(float inicio, float limite, float paso) {
    // Whole steps from start to limit. A negative quotient means the limit lies behind the start;
    // a zero step gives an infinite or NaN quotient. Both return 0. Example: start 0, limit 10,
    // step 2.5 gives 4, so 5 values: 0, 2.5, 5, 7.5, 10.
    const double tramos = (static_cast<double>(limite) - inicio) / paso;
    if (!std::isfinite(tramos) || tramos < 0) return 0;
    // The 1e-6 tolerance still counts a limit that float division just misses (3.9999999 counts as
    // 4).
    return static_cast<int>(std::min<double>(std::floor(tramos + 1e-6), MaximoLineasCuadricula)) + 1;
}

}  // namespace

void AjustarEscalaPicture(LienzoPantalla& caja, float xMinimo, float xMaximo, float yMinimo, float yMaximo,
                          float margen, float reservaDerecha, float reservaSuperior) {
    // Figure extent enlarged by the margin, then divided by the share the reserve leaves usable.
    // Example: extent 10, margin 0.1, right reserve 0.2 gives 10 x 1.1 / 0.8 = 13.75.
    float ancho = F((static_cast<double>(xMaximo) - xMinimo) * (1.0 + margen) / (1.0 - reservaDerecha));
    float alto = F((static_cast<double>(yMaximo) - yMinimo) * (1.0 + margen) / (1.0 - reservaSuperior));
    // The negated tests also catch NaN. A figure flat in one direction borrows the other extent so
    // that the aspect ratio below stays finite.
    if (!(ancho > 0.0f) && !(alto > 0.0f)) return;
    if (!(ancho > 0.0f)) ancho = alto;
    if (!(alto > 0.0f)) alto = ancho;
    const double anchoCaja = caja.AnchoExterior(), altoCaja = caja.AltoExterior();
    // A box with no size would give a zero or infinite aspect, so the scale is left as it was.
    if (!(anchoCaja > 0) || !(altoCaja > 0)) return;
    // When the figure is relatively taller than the box, its height decides and the width follows
    // the box's aspect; otherwise its width decides. Example: figure 10 x 20 in a 400 x 400 box
    // gives 0.5 < 1, so ScaleHeight -20 and ScaleWidth 20. The negative height makes y grow
    // upwards.
    if (F(static_cast<double>(ancho) / alto) < F(anchoCaja / altoCaja)) {
        caja.ScaleHeight(-static_cast<double>(alto));
        caja.ScaleWidth(F(anchoCaja * alto / altoCaja));
    } else {
        caja.ScaleWidth(ancho);
        caja.ScaleHeight(-static_cast<double>(F(ancho * altoCaja / anchoCaja)));
    }
    const float escalaAncho = F(caja.ScaleWidth());
    // Width left after the right band. The left edge is put half the spare width before xMinimo:
    // with ScaleWidth 20, reserve 0 and extent 10, ScaleLeft = xMinimo - 5.
    const float util = F(escalaAncho - static_cast<double>(reservaDerecha) * escalaAncho);
    caja.ScaleLeft(F(xMinimo - (util / 2.0 - (static_cast<double>(xMaximo) - xMinimo) / 2.0)));
    const float escalaAlto = F(caja.ScaleHeight());
    // Top band as a positive length, since ScaleHeight is negative here. The figure is centred in
    // the height left below the band, and ScaleTop rises by the band so the band stays free above
    // the figure.
    const float banda = F(-static_cast<double>(escalaAlto) * reservaSuperior);
    const float utilAlto = F(-static_cast<double>(escalaAlto) - banda);
    caja.ScaleTop(F(yMaximo + (utilAlto / 2.0 - (static_cast<double>(yMaximo) - yMinimo) / 2.0) + banda));
}

void AjustarEscalaAPolilinea(LienzoPantalla& caja, int16_t n, std::span<const float> x, std::span<const float> y,
                             std::span<const float> r, float margen, float reservaDerecha, float reservaSuperior) {
    float xMinimo = 0, xMaximo = 0, yMaximo = 0, yMinimo = 0;
    // Bounds start at 0 and LimitesPolilinea fills them, arcs included.
    LimitesPolilinea(n, x, y, r, xMinimo, xMaximo, yMaximo, yMinimo);
    AjustarEscalaPicture(caja, xMinimo, xMaximo, yMinimo, yMaximo, margen, reservaDerecha, reservaSuperior);
}

void DibujarCuadricula(LienzoPantalla& caja, int32_t color, float paso) {
    if (CuadriculaHabilitada == 0) return;
    // Clearing happens only when the grid is enabled, so a disabled grid leaves the box's drawing
    // untouched.
    caja.Cls();
    caja.ForeColor(color);
    caja.DrawWidth(1);
    // A step of 0 or less would never reach the limit; such a step takes the default one.
    if (!(paso > 0.0f) || !std::isfinite(paso)) paso = PasoCuadriculaPorDefecto;
    const float izquierda = F(caja.ScaleLeft()), arriba = F(caja.ScaleTop());
    const float ancho = F(caja.ScaleWidth()), alto = F(caja.ScaleHeight());
    // Right and bottom edges from the current user scale. With the negative ScaleHeight set by
    // AjustarEscalaPicture, abajo is smaller than arriba, which is why the horizontal lines are
    // counted with a negative step.
    const float derecha = F(static_cast<double>(izquierda) + ancho);
    const float abajo = F(static_cast<double>(arriba) + alto);
    // Limits and step are fixed when the loops start. Each position is counted from the start rather
    // than summed, so a step too small to move a large coordinate still ends the loop.
    const float pasoX = std::max(paso, F(std::fabs(static_cast<double>(ancho)) / MaximoLineasCuadricula));
    // A negative ScaleWidth puts derecha before izquierda; CuentaDePasos then returns 0 and no
    // vertical lines are drawn.
    const int verticales = CuentaDePasos(izquierda, derecha, pasoX);
    for (int i = 0; i < verticales; ++i) {
        const float x = F(izquierda + static_cast<double>(i) * pasoX);
        caja.Line(x, arriba, x, abajo);
    }
    const float pasoY = std::max(paso, F(std::fabs(static_cast<double>(alto)) / MaximoLineasCuadricula));
    // Counting with -pasoY walks from arriba down to abajo. A box with a positive ScaleHeight gets
    // a negative count quotient and no horizontal lines.
    const int horizontales = CuentaDePasos(arriba, abajo, -pasoY);
    for (int i = 0; i < horizontales; ++i) {
        const float y = F(arriba - static_cast<double>(i) * pasoY);
        caja.Line(izquierda, y, derecha, y);
    }
}

void TrazarPolilineaEnPicture(LienzoPantalla& caja, int16_t n, std::vector<float>& x, std::vector<float>& y,
                              std::span<const float> r, float radioDoblez, int16_t ajustar, int16_t cerrada,
                              float margen, float reservaDerecha, float reservaSuperior) {
    if (n < 1) return;
    // Slots 0 and n + 1 hold the wrap-around copies, so the arrays need n + 2 entries. Resizing
    // keeps the existing points and pads with zeros.
    const size_t necesario = static_cast<size_t>(n) + 2;
    if (x.size() < necesario) x.resize(necesario, 0.0f);
    if (y.size() < necesario) y.resize(necesario, 0.0f);
    // The scale is fitted before anything is drawn, so every line below lands in the new scale.
    if (ajustar != 0) AjustarEscalaAPolilinea(caja, n, x, y, r, margen, reservaDerecha, reservaSuperior);
    const size_t un = static_cast<size_t>(n);
    // The copies let the vertex routines look at the previous and next point at both ends without
    // wrapping indices. For n = 4: X(0) = X(4) and X(5) = X(1).
    x[0] = x[un];
    y[0] = y[un];
    x[un + 1] = x[1];
    y[un + 1] = y[1];

    float cx, cy, t1x, t1y, t2x, t2y, inicio, fin, radioUsado;
    // An open chain starts its pen at point 1 with no rounding there.
    float plumaX = x[1], plumaY = y[1];
    int ultimo = n - 1;
    if (cerrada != 0) {
        // A closed chain first computes the bend of vertex 0 and starts the pen at its second
        // tangent point. ultimo = n adds the closing segment from point n to X(n + 1) = X(1).
        CalcularDoblezEnVertice(n, x, y, 0, radioDoblez, cx, cy, t1x, t1y, t2x, t2y, inicio, fin, radioUsado);
        plumaX = t2x;
        plumaY = t2y;
        ultimo = n;
    }
    for (int i = 1; i <= ultimo; ++i) {
        const size_t ui = static_cast<size_t>(i);
        const float radio = En(r, i);
        if (radio != 0.0f) {
            float longitud = 0.0f;
            // An arc segment is drawn whole from point i to point i + 1. When HayError is set
            // after the fit, the arc is left out, but the pen still moves on to point i + 1.
            CalcularArcoPorDosPuntos(x[ui], y[ui], x[ui + 1], y[ui + 1], radio, cx, cy, inicio, fin, longitud);
            if (HayError == 0) caja.Circle(cx, cy, std::fabs(radio), std::nullopt, inicio, fin);
            plumaX = x[ui + 1];
            plumaY = y[ui + 1];
        } else if (En(r, i + 1) != 0.0f) {
            caja.Line(plumaX, plumaY, x[ui + 1], y[ui + 1]);
            plumaX = x[ui + 1];
            plumaY = y[ui + 1];
        } else if (cerrada != 0 || i < ultimo) {
            CalcularDoblezEnVertice(n, x, y, static_cast<int16_t>(i), radioDoblez, cx, cy, t1x, t1y, t2x, t2y, inicio,
                                    fin, radioUsado);
            caja.Line(plumaX, plumaY, t1x, t1y);
            caja.Circle(cx, cy, radioUsado, std::nullopt, inicio, fin);
            plumaX = t2x;
            plumaY = t2y;
        } else {
            // The last segment of an open chain runs straight to point n.
            caja.Line(plumaX, plumaY, x[un], y[un]);
        }
    }
}
