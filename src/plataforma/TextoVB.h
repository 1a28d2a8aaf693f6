#pragma once
// Number texts as the stored files and the screens write them, independent of the desktop's locale:
// the decimal separator is always "." and the thousands separator ",".
#include <QString>
#include <cstdint>

// Numeric prefix of a text. Blanks, tabs and line feeds are skipped wherever they stand; an optional
// sign; digits with at most one "."; an optional exponent with E or D (either case); "&H" and "&O"
// introduce hexadecimal and octal whole numbers. Reading stops at the first character that cannot
// continue the number; a text with no numeric prefix gives 0.
double Val(const QString& texto);

// Str form: one blank before a value of 0 or more, "-" before a negative one, no zero before the
// point (" .5", "-.25"), whole values without a point, 7 significant digits for a 32-bit float and
// 15 for a 64-bit float, exponent form ("1E+08", "1.5E-07") where the magnitude needs it.
QString Str(double valor);
QString Str(float valor);
QString Str(int32_t valor);
QString Str(int16_t valor);
// The plain form: the Str form without its leading blank (".35", "-.5", "12").
QString TextoPlano(double valor);
QString TextoPlano(float valor);
QString TextoPlano(int32_t valor);
QString TextoPlano(int16_t valor);

// Format with a pattern: "0" places always print a digit, "#" places print nothing for leading zeros
// and for trailing zeros after the point, "," among the integer places groups thousands, the point
// is printed even when no decimal is left ("##.##" gives "16." for 16), other characters are copied
// as they stand. The value is rounded half away from zero to the places after the point. A 32-bit
// float is first taken to its 7 significant digits, as the original runtime does.
QString Format(double valor, const QString& patron);
QString Format(float valor, const QString& patron);
// Whole numbers (16-bit ones too) take the same patterns.
QString Format(int32_t valor, const QString& patron);

// Conversion of a float to a 16-bit or 32-bit integer: nearest whole number, halves to the even
// neighbour. Values outside the range saturate at the range's ends.
int16_t CInt(double valor);
int32_t CLng(double valor);
// Int: largest whole number not above the value; Fix: the whole part, towards zero.
double Int(double valor);
double Fix(double valor);
