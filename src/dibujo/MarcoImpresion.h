#pragma once
// What the figure drawers of the print surface share: twips from centimetres, the text zone at the
// right of a cell, the hook mark, and guards against sizes that would leave nothing to draw.
#include <QString>
#include <cstdint>

class SuperficieImpresion;

namespace marco {

constexpr double Pi = 3.14159265358979;

// CmATwips as a double, ready for the surface.
double T(float cm);
// Degrees to radians.
double Radianes(double grados);

// Width in cm of the text zone at the right of a cell, sized by a probe text in text style 6 and
// never below 1.5 cm.
float ZonaDeTextos(SuperficieImpresion& superficie, const QString& muestra);

// The hook text with "**" appended when the hook is shorter than the minimum of its code for the
// bar type; the line notes are printed at once in that case.
QString MarcarGancho(SuperficieImpresion& superficie, const QString& texto, float longitud, int16_t indiceBarra,
                     const QString& codigo);

// A value that can be drawn: finite. Sizes that are not finite make a drawer draw nothing.
bool Finito(double v);

}  // namespace marco
