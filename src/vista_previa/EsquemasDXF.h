#pragma once
// The bending figure of a printed row in its DIAGRAMA cell of the DXF drawing: the bar's shape as a
// polyline with rounded bends and arcs as bulges, fitted into the cell, the texts that belong to the
// shape, and for a welded-mesh line a grid sketch with its dimension lines.
#include <QString>
#include <cstdint>
#include <span>

class SalidaDXF;
class SuperficieImpresion;
struct EstiloTexto;
struct LineaAnalizada;

// Draws the figure of the line into the cell xL..xR, yT..yB with the margins given. Straight bars
// widen the side margins to a fifth of the cell each (the caller passes fresh margins every row).
void DibujarEsquemasDXF(const QString& linea, float& mL, float& mR, float& mT, float& mB, float xL, float xR, float yT,
                        float yB, SalidaDXF& archivo, SuperficieImpresion* superficie);
// The vertex buffer from the points of the polyline under edit and the segments of the line last
// interpreted: every corner between two straight segments rounded with radius r (two vertices and
// an arc), every arc segment one vertex with its angle. Leaves the vertex count in the point count.
void GeometriaPolilineaDXF(float r);
// The lengths of a straight bar: the body below its line, the hooks beside its ends.
void TextosEstandarDXF(const LineaAnalizada& registro, float xL, float xR, float yT, float yB, float mL, float mR,
                       float mT, float mB, EstiloTexto& estilo, float escala, SuperficieImpresion* superficie,
                       SalidaDXF& archivo);
// The labels of the segments 1..n-1 of a free polyline; radios are the radii per point before the
// figure was scaled.
void TextosPolilineaDXF(int16_t n, const LineaAnalizada& registro, std::span<const float> radios, SalidaDXF& archivo);
// The grid sketch of a welded-mesh line with its width, height and edge dimensions and the wire
// texts beside it.
void AcotarEsquemaDXF(const LineaAnalizada& registro, float mL, float mR, float mT, float xL, float xR, float yT,
                      float yB, SalidaDXF& archivo, SuperficieImpresion* superficie);
