#pragma once
// The unit system of the tables and the open schedule, and the small conversions of single values.
#include <QString>
#include <cstdint>

// Weights in pounds instead of kilograms.
extern bool PesoEnLibras;
// Lengths in feet instead of metres.
extern bool LongitudEnPies;

// "kg", or "lb" with weights in pounds; wrapped in "(" and ")" when parentesis is non-zero.
QString UnidadPeso(int16_t parentesis);
// "m", or "pies" with lengths in feet; wrapped in "(" and ")" when parentesis is non-zero.
QString UnidadLongitud(int16_t parentesis);
// Converts a length between the two length units, with the factor f = 1 / 0.3048 when feet are
// current, 0.3048 otherwise: times f when inversa is 0, divided by f otherwise (for quantities per
// unit length). The result keeps ten decimals.
void ConvertirLongitud(float& valor, int16_t inversa);
// A length of the current unit in metres.
float LongitudEnMetros(float longitud);
// An area of the current unit in square metres.
float AreaEnMetros(float area);
// An area in square metres in the current unit.
float AreaEnUnidades(float area);

// What follows when a stored title sets the unit system (the title line of a bar library): the
// catalogues and the open schedule are brought to the units just set. The schedule layer does that
// (ActualizarSistemaDeUnidades, cartilla/SistemaUnidades.h); the program registers it at start, so
// the library readers below it reach it from here. With none registered only the flags change.
void RegistrarAjusteDeUnidades(void (*ajuste)());
// Calls the registered adjustment, if any.
void AjustarAUnidadesEstablecidas();
