#pragma once
#include <QString>

// A text that is a plain number: optional signs, digits, one decimal point and an exponent
// (12, -12, .5, 1E+5, 1.5E-3, 00); "", "-", ".", "E5", "1.2.3" and "1 2" are not.
bool EsNumeroPlano(const QString& texto);
