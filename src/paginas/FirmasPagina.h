#pragma once
// The signature blocks at the foot of a quotation page.
#include <QString>
#include <array>

#include "catalogos/EstilosTexto.h"

class SuperficieImpresion;

// A signature block: lines 1 to 4 are printed (line 0 is not used), all in one text style.
struct BloqueFirma {
    std::array<QString, 5> Lineas;
    EstiloTexto Estilo;
};

// Prints the left, middle and right signature blocks at the page foot, each with its signature line
// above its first line; a block whose line 1 is empty is left out. Sets the page margins to 0.
void CalcularAlturasCotizacion(SuperficieImpresion& superficie, BloqueFirma& izquierdo, BloqueFirma& central,
                               BloqueFirma& derecho);
