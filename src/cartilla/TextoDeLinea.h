#pragma once
// The canonical text of a definition line: one way of writing each line, rebuilt from what the line
// interpreter understood of it. The quantity is not part of it; FormatearLinea puts it in front.
#include <QString>
#include <cstdint>

// Linea: the definition line, quantity included.
// ConForma: write the drawing-form field "F" of the kinds that have one (E, G, C, ET).
// NormalizarPolilinea: write the segment fields of a polyline in explicit axis and length<angle form.
// SoloSegmentos: with NormalizarPolilinea, leave the figure code and the bar name out.
// Convertir: the numbers of Linea are in the other unit system; lengths are brought to the current
//   one, and a text is built even when the line does not analyse.
// Answers the empty text for a line that does not analyse (without Convertir).
QString TextoDeLinea(const QString& Linea, int16_t ConForma, int16_t NormalizarPolilinea, int16_t SoloSegmentos,
                     int16_t Convertir);

// The parts of the canonical text that the special kinds build (polyline, joist, dowel basket and
// pile cage); the record is LineasAnalizadas[0] as TextoDeLinea left it.
QString TextoPolilineaCanonico(const QString& Linea, int16_t NormalizarPolilinea, int16_t SoloSegmentos);
QString TextoJoistCanonico();
QString TextoMallaCanonico(const QString& Linea);
QString TextoPasajuntaCanonico(const QString& Linea);
QString TextoPiloteCanonico(const QString& Linea);
