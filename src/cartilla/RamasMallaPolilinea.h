#pragma once
// The branches of the line interpreter for welded-mesh lines ("M") and polyline lines ("P").
#include "cartilla/RamasAnalisis.h"

FinRama RamaMalla(EstadoAnalisis& a);      // "M"
FinRama RamaPolilinea(EstadoAnalisis& a);  // "P"
