#pragma once
// The bar of a polyline figure drawn on a picture box (a thin reference chain with dashed arcs, then
// the bar with a thick pen and corners rounded to the bar's bend radius) or fitted into a cell of the
// print surface and handed to AcotarPolilinea, which draws it with its dimension labels.
#include <QString>
#include <cstdint>
#include <span>

class LienzoPantalla;
class SuperficieImpresion;

// Colour of the grid drawn behind a figure.
constexpr int32_t ColorCuadriculaPolilinea = 0xb4dcb4;  // RGB(180, 220, 180)

// destino: 0 the picture box `caja`, non-zero the print surface `superficie`.
// n, x, y, r: the chain, points 1..n (length unit in use) and the signed radius of each segment.
// primerPunto, ultimoPunto: the range of the reference chain (both 0: the whole chain).
// sinCuadricula: 0 draws the grid first (on a picture box); otherwise a picture box is cleared.
// anchoReferencia, colorReferencia: pen of the reference chain (0: the defaults).
// terminar: non-zero draws the bar (and on paper its labels).
// anchoBarra, colorBarra: pen of the bar on a picture box (0 or less: 3; 0: black).
// pasoCuadricula: grid step (0 or less: 5). ajustar: fits the picture box's scale to the figure.
// margen, reservaDerecha, reservaSuperior: fractions of the box on screen, centimetres on paper.
// x1, x2, y1, y2: the cell on paper (cm). acotar, tipoFigura, contorno: passed on to AcotarPolilinea.
// A figure without points draws only the grid, or, with the grid off, only clears the picture box.
void DibujarPolilinea(int16_t destino, int16_t n, std::span<const float> x, std::span<const float> y,
                      std::span<const float> r, int16_t indiceBarra, const QString& gancho1, const QString& gancho2,
                      float longitudGancho1, float longitudGancho2, int16_t primerPunto, int16_t ultimoPunto,
                      int16_t sinCuadricula, int16_t anchoReferencia, int32_t colorReferencia, int16_t terminar,
                      int16_t anchoBarra, int32_t colorBarra, float pasoCuadricula, int16_t ajustar, float margen,
                      float reservaDerecha, float reservaSuperior, LienzoPantalla* caja,
                      SuperficieImpresion* superficie, float x1, float x2, float y1, float y2, int16_t acotar,
                      int16_t tipoFigura, int16_t contorno);
