#pragma once
// The header blocks of their own that some editions print at the top of every page, before the
// page header: the order header with the delivery date (its box placed by rgb.txt), the same header
// at a fixed place with the typing date, and the three-band grid header of the schedule.
#include <cstdint>

#include "paginas/VariantesEdicion.h"

class SuperficieImpresion;

void ImprimirEncabezadoDeEdicion(SuperficieImpresion& superficie, EncabezadoDeEdicion cual, int16_t lista,
                                 bool banderaEdicion, int32_t numeroLista);
void ImprimirEncabezadoPedidoEntrega(SuperficieImpresion& superficie, int16_t lista);
void ImprimirEncabezadoPedidoDigitacion(SuperficieImpresion& superficie, int16_t lista);
void ImprimirEncabezadoDespiece(SuperficieImpresion& superficie, int16_t lista);

// Box of the order header when rgb.txt is not read: top, left, width in twips, height in rows of
// 0.6 cm (tall enough for its five rows of text).
constexpr float CajaPedidoPorOmision[4] = {454, 3969, 6917, 5.2f};
