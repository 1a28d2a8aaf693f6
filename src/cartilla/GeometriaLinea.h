#pragma once
// Geometry that the interpreter, the figure drawers, the DXF writer and the polyline editor share
// on definition lines: the points of a polyline line, its lengths, the box of an arc by angles, the
// rewriting of a chord-and-rise field as chord and radius, and the apex of a triangle by its sides.
#include <QString>
#include <cstdint>
#include <vector>

// Analyses the line into record 0 (stopping at its first refusal) and interprets its polyline: the chain
// starts at (0, 0) in point 1 and has ultimo - primero + 2 points, each the previous one plus the
// segment of the next drawn entry; r(j) is the signed radius of segment j. The angle, length and
// radius working arrays are moved down so that entry j holds segment j. The arrays are resized to
// hold the points with room at index 0 and after the last one.
void HacerPolilineaDeLinea(const QString& linea, int16_t& numeroPuntos, std::vector<float>& x, std::vector<float>& y,
                           std::vector<float>& r, int16_t& primero, int16_t& ultimo);
// Developed and cut length of a polyline line interpreted with the hooks of record k. The third
// argument is not read.
void MedirPolilinea(int16_t k, const QString& linea, float sumaGanchos, float& longitud, float& longitudCorte);
// Box of the points of an arc a|b|r (degrees, signed radius) about the arc's own centre; with
// desdeOrigen set the box starts at the centre, else empty.
void InterpretarAngulos(const QString& campo, float& yMaximo, float& yMinimo, float& xMaximo, float& xMinimo,
                        int16_t desdeOrigen);
// The field (upper-cased in place) with its "F" and rise replaced by "R" and the radius of the arc
// through the chord's ends with that rise; a rise of 0, or above half the chord, gives radius 0.
QString ConvertirFlechaARadio(QString& campo);
// Triangle with base a on the X axis from the origin, side b from the origin to the apex, side c
// from the far end of the base to the apex: the apex abscissa and the height.
float AbscisaVerticeTriangulo(float a, float b, float c);
float AlturaTriangulo(float a, float b, float c);
