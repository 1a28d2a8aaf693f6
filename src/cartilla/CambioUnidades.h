#pragma once
// Switching the working state between kilograms and pounds and between metres and feet: the bar and
// mesh catalogues and the definition lines of a schedule are rewritten in the new unit. Every
// conversion assumes the flag has just been set to the new unit and the data are still in the old.
#include <cstdint>

// The weight unit the bar-type tables (Barras, BarrasBase) and the mesh-type tables are held in:
// 1 pounds, 0 kilograms.
extern int16_t UnidadTablasBarras;
extern int16_t UnidadTablaMallas;

constexpr double FactorLibra = 0.453592;  // kilograms in a pound
constexpr double FactorPie = 0.3048;      // metres in a foot

void ConvertirBarrasKilogramosLibras();
void ConvertirMallasKilogramosLibras();
void ConvertirBarrasMetrosPies();
void ConvertirMallasMetrosPies();
// Rewrites the weight field of the coil and package lines of a list slot.
void ConvertirPesosLineas(int16_t lista);
// Rewrites the lengths of every other line of a list slot.
void ConvertirLongitudesLineas(int16_t lista);

// Sets the weight unit and, when it changes, converts the catalogues and the open schedule.
void EstablecerPesoEnLibras(bool libras);
// Sets the length unit and, when it changes, converts the catalogues and the open schedule.
void EstablecerLongitudEnPies(bool pies);
