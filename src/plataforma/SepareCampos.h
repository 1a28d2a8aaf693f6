#pragma once
// The field splitter through which every line of the program passes: definition lines of schedule
// elements, library lines, customer, price and exchange lines. It cuts a line into fields and leaves
// each field's text and numeric value in two shared arrays, which callers then read by position.
//
// The shared arrays are program-wide and not re-entrant: every split overwrites them, so a caller
// takes what it needs from one split before it calls anything that splits another line. Only the
// splitters write them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int MaxCampos = 1000;

// Field k of the last split is entry k (1..count); entry 0 is never filled.
extern std::array<QString, MaxCampos + 1> CamposTexto;
// Numeric value of field k as a 32-bit float.
extern std::array<float, MaxCampos + 1> CamposValor;
// Line buffer of the readers: a file line is read into it and passed to the splitter.
extern QString LineaLeida;

// Blanks and commas separate fields; a run of blanks is one separator, and so is a comma with
// blanks around it; one leading comma is dropped; quoted texts stay whole (the quotes are not part
// of the field); with grouping set, {...} stays whole too. Clears both arrays, then fills entries
// 1..cantidad. The count is always 1..1000: at the 1000th field the rest of the line is dropped and
// field 1000 stays empty.
void SepareCampos(const QString& linea, int16_t& cantidad, int16_t agrupar = 0);
// The same rules into arrays of the caller, which are first re-dimensioned to hold at least one
// entry per character of the line (and so cleared).
void SepareCamposEnArreglos(const QString& linea, std::vector<QString>& textos, std::vector<float>& valores,
                            int16_t& cantidad, int16_t agrupar = 0);
// Fields separated by tab characters, into the shared arrays (only entries 1..cantidad are written;
// nothing is trimmed; a tab at the end of the line gives no extra field). At most 1000 fields: the
// rest of a longer line is dropped.
void SepareCamposTabulados(const QString& linea, int16_t& cantidad);
// Fields separated by commas, or by semicolons when the line holds no comma and at least one
// semicolon; otherwise as SepareCamposTabulados.
void SepareCamposComas(const QString& linea, int16_t& cantidad);
