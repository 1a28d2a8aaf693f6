#pragma once
// Reading back the page-format line of the print-settings file, with the default column set and
// titles that lines of older, shorter files lack.
#include <QString>
#include <cstdint>

// Splits the line and fills page format `formato` (0..5) field by field.
void LeerColumnasImpresion(int16_t formato, const QString& linea);

// Stores a number read from a file into a 16-bit or 32-bit integer field, rounded half to even; a
// value that the field cannot hold leaves the field unchanged.
void AsignarEntero(int16_t& campo, double valor);
void AsignarEntero(int32_t& campo, double valor);
// A stored flag: true (-1) for any value other than 0.
int16_t Bandera(double valor);
