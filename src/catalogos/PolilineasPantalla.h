#pragma once
// Polylines on picture boxes: the user scale that makes a figure fit a box with equal units on both
// axes (y growing upwards), the light reference grid behind a figure, and the tracing of a polyline
// whose segments may be arcs and whose straight corners are rounded with the bar's bend radius.
//
// A polyline is a count n, points X(1..n), Y(1..n) and a signed radius R(i) per segment i (from point
// i to point i + 1; 0 straight), with the sign convention of CalcularArcoPorDosPuntos.
#include <cstdint>
#include <span>
#include <vector>

class LienzoPantalla;

// Grid drawing is allowed. The polyline editor turns it off while its form loads or resizes; it is
// off until the editor has loaded once.
extern int16_t CuadriculaHabilitada;

// Grid step used when the step asked for is 0 or less (or not a number).
constexpr float PasoCuadriculaPorDefecto = 5.0f;
// Most grid lines drawn in each direction; a step so small that it would give more lines is widened
// so that the grid still covers the box.
constexpr int MaximoLineasCuadricula = 2000;

// Sets the box's user scale so that the rectangle of the figure fits it with the same scale on both
// axes, a margin fraction around it, a band at the right (right reserve fraction of the width) and one
// at the top (top reserve fraction of the height) left free. A figure without extent in either
// direction leaves the scale as it was.
void AjustarEscalaPicture(LienzoPantalla& caja, float xMinimo, float xMaximo, float yMinimo, float yMaximo,
                          float margen, float reservaDerecha, float reservaSuperior);
// The same for the box of a polyline, arcs included.
void AjustarEscalaAPolilinea(LienzoPantalla& caja, int16_t n, std::span<const float> x, std::span<const float> y,
                             std::span<const float> r, float margen, float reservaDerecha, float reservaSuperior);
// Clears the box and draws the grid in the colour with the step, in the box's user units; nothing
// (not even the clearing) while CuadriculaHabilitada is off. A step of 0 or less draws with the
// default step.
void DibujarCuadricula(LienzoPantalla& caja, int32_t color, float paso);
// Draws the polyline in the box's current colour and line width: arcs as arcs (one that cannot be
// fitted is left out), straight corners rounded with the bend radius (not those next to an arc). With
// ajustar set the scale is fitted first; with cerrada set the chain closes from point n back to point
// 1, the corner at point 1 rounded too. Writes the wrap-around copies X(0) = X(n), Y(0) = Y(n),
// X(n + 1) = X(1), Y(n + 1) = Y(1) into the caller's arrays, which grow to hold them when needed.
void TrazarPolilineaEnPicture(LienzoPantalla& caja, int16_t n, std::vector<float>& x, std::vector<float>& y,
                              std::span<const float> r, float radioDoblez, int16_t ajustar, int16_t cerrada,
                              float margen, float reservaDerecha, float reservaSuperior);
