#pragma once
// A predefined scheme in the line panel: its distinct variables with their current values, the
// variables text, and the dimensions the scheme's polyline takes with those values.
#include <QString>
#include <array>
#include <cstdint>

#include "cartilla/Esquemas.h"

struct VariablesEsquemaEditor {
    int16_t Numero = 0;                                    // 0..20 distinct variables
    std::array<QString, MaxVariablesEsquema + 1> Nombres;  // 1..Numero, in order of first appearance
    std::array<float, MaxVariablesEsquema + 1> Valores{};
};

// The distinct variables of scheme k (a name met again is skipped: its first default stands).
VariablesEsquemaEditor OrdenedatosEsquema(int16_t esquema);
// Each variable's name, three blanks, its value as Str writes it (" .5", " 12", "-1.25"), two blanks.
QString valorVariables(const VariablesEsquemaEditor& variables);
// The scheme's polyline with the current values put in for its variables.
QString DimensionesDeEsquema(int16_t esquema, const VariablesEsquemaEditor& variables);
