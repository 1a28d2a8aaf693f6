#pragma once
// The header blocks of their own that some editions print at the top of every page, before the
// page header.
#include <cstdint>

#include "paginas/VariantesEdicion.h"

class SuperficieImpresion;

void ImprimirEncabezadoDeEdicion(SuperficieImpresion& superficie, EncabezadoDeEdicion cual, int16_t lista,
                                 bool banderaEdicion, int32_t numeroLista);
