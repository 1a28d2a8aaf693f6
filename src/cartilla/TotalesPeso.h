#pragma once
// Weight totals of the open schedule by kind, from the summaries of the schedule; the
// drawing-preferences line and the quotation page read them.
#include <cstdint>

// Fills six totals of the open schedule, in the order the drawing-preferences line writes them:
// standard-length stock (with the lines given by weight), commercial bars, bent bars, and the three
// mesh weight figures (standard, special, super-special sheets). The print group is rebuilt first.
// `bodega` (0, 1, or -1 for all) is handed to the summaries; a negative weight column takes the one
// in force and is written back.
void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t bodega, int16_t& columnaPeso);
// The same with the weight column in force.
void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t bodega, int16_t&& columnaPeso);
