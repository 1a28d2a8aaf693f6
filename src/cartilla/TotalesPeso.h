#pragma once
// Weight totals of the open schedule by kind. Page composition computes them (paginas/); the
// drawing-preferences line reads them through here.
#include <cstdint>

// Fills six totals and counts of the open schedule, in the order the drawing-preferences line writes
// them, for a warehouse (0, 1, or -1 for all) and a weight column (-1 for the one in force).
void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t bodega, int16_t columnaPeso);
