#pragma once
// Figure numbers of the figure codes, and the last-used values of the figure windows kept between
// runs in ultimo.fig and ultimoABCD.fig in the program folder.
#include <QString>
#include <array>
#include <cstdint>

// The figure number of a code (trimmed, upper-cased): empty or "B" 1, "P" 2, "R" 3, "C" 4, "E" 5,
// "G" 6, "M" 7, "A" 8, "ET" 9, "X" 10, "T" 11, "CH" 12, "T2" 13, "PQ" 14, "V" 15, "EB" 16,
// "JOIST" 17, "CONECTOR" 18, "PASAJUNTA" 19; anything else 0.
int16_t NumeroTipoFigura(const QString& codigo);

constexpr int NumeroValoresUltimaFigura = 44;
constexpr int NumeroValoresUltimoABCD = 12;

// The 44 last-used values of the figure and polyline windows, positions 1..44 (entry 0 unused).
// Positions 6, 16, 18 and 20 are 16-bit whole numbers.
extern std::array<float, NumeroValoresUltimaFigura + 1> ValoresUltimaFigura;
// The 12 last-used values of the ABCD window, positions 1..12; position 6 is a 16-bit whole number.
extern std::array<float, NumeroValoresUltimoABCD + 1> ValoresUltimoABCD;

// Fills ValoresUltimaFigura from ultimo.fig, or with the defaults when the file is missing or
// usarOmision is set; a short file leaves the values it does not give as they were. A file that is
// there but could not be read gives the defaults, is told with its reason, and is not written over
// by GuardarUltimaFigura until a read succeeds: the save reads it again instead and answers false,
// telling a read that fails again, or taking the file's values when it now reads (the next save
// writes them).
void LeerUltimaFigura(bool usarOmision);
// Writes ValoresUltimaFigura to ultimo.fig, one value a line; a failed write keeps the former file,
// shows "No fue posible guardar el archivo " with the path and the reason, and answers false.
bool GuardarUltimaFigura();
// Fills ValoresUltimoABCD from ultimoABCD.fig; the defaults when the file is missing, and for the
// values a short file does not give. One that could not be read is told and kept as for ultimo.fig.
void LeerUltimoABCD();
// Writes ValoresUltimoABCD to ultimoABCD.fig; a failed write is kept and reported the same way.
bool GuardarUltimoABCD();
