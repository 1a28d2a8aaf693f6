#pragma once
// Which element of the open schedule still uses a bar or mesh type by one of its names, so that the
// catalogue windows can refuse to delete or rename it.
#include <QString>
#include <cstdint>

// Name of the first element of the open schedule with a line whose field 3 or field 2 equals the
// name (letter case ignored); empty when none.
QString NomenclaturaEnUso(const QString& nombre);
// The element that uses the first used name of bar type b (names 1..10); empty when none is used.
QString BarraEnUso(int16_t barra);
// The same over the names 1..30 of mesh type m.
QString MallaEnUso(int16_t malla);
