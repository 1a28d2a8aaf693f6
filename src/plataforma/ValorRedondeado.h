#pragma once
#include <cstdint>
// The number that Val reads back from Format(valor, patron) for a pattern of digit places only, with
// `decimales` places after the point ("#########.000", "00000.00"), found without writing the text:
// the same 7 (float) or 15 (double) significant digits, the same rounding half away from zero, the
// same reading back, bit for bit, the sign of a zero included. Values that the exact integer
// arithmetic does not cover (beyond 6 places, very large magnitudes) take the text path.
double ValorRedondeado(float valor, int decimales);
double ValorRedondeado(double valor, int decimales);
