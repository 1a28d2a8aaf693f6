#pragma once
// Weight totals of the open schedule by kind, and the signature blocks at the foot of a quotation
// page.
#include <QString>
#include <array>
#include <cstdint>

#include "catalogos/EstilosTexto.h"

class SuperficieImpresion;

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

// A signature block: lines 1 to 4 are printed (line 0 is not used), all in one text style.
struct BloqueFirma {
    std::array<QString, 5> Lineas;
    EstiloTexto Estilo;
};

// Prints the left, middle and right signature blocks at the page foot, each with its signature line
// above its first line; a block whose line 1 is empty is left out. Sets the page margins to 0.
void CalcularAlturasCotizacion(SuperficieImpresion& superficie, BloqueFirma& izquierdo, BloqueFirma& central,
                               BloqueFirma& derecho);
