#pragma once
// The shortest hook that the bending machines can make, per hook kind and bar diameter, as the
// shared bar catalogue gives it in two columns: column 0 for drawing and the catalogue editor,
// column 1 for the line interpreter.
#include <QString>
#include <cstdint>

// Set when ReviseGanchoMinimo finds a hook too short; the line notes of the printed pages read it
// and the page code clears it.
extern bool GanchoElevado;

// True when the hook is shorter than the minimum of its kind (last letter of the code: "L" 90
// degrees, "U" or "B" 180 degrees, "G" stirrup hook), the minimum then written to `minimo`. False
// for a length of 0 or less, an empty shared catalogue, or a letter without a minimum. A bar whose
// diameter has no type in the shared catalogue answers true and leaves `minimo` as it was.
// Column 0, slack 0.0001; raises GanchoElevado.
bool ReviseGanchoMinimo(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo);
// The same on column 1 with a slack of 0.00001, raising no flag: the line interpreter's check.
bool ReviseGanchoMinimoAlterno(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo);
// The same for the ends of one bar: `fila` carries the row of the shared catalogue that the bar's
// diameter gives, looked up by the first end that needs it (pass -1 at first) and reused by the
// next, as long as neither catalogue changes in between.
bool ReviseGanchoMinimoAlterno(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo,
                               int16_t& fila);
