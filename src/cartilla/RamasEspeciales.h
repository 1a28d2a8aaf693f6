#pragma once
// Branches of the line interpreter for the assembled products: catalogue joists, shear connectors,
// dowel baskets and pile cages. Their tables and calculations live in especiales/.
#include "cartilla/RamasAnalisis.h"

FinRama RamaJoist(EstadoAnalisis& a);      // "JOIST": ends without the tail
FinRama RamaConector(EstadoAnalisis& a);   // "CONECTOR": ends without the tail
FinRama RamaPasajunta(EstadoAnalisis& a);  // "PASAJUNTA", after the bar preamble of field 3
FinRama RamaPilote(EstadoAnalisis& a);     // "PILOTE", without a preamble
