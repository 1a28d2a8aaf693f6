// Until the order and load look-ups of the data directory are in place, no schedule has pending
// order files or load files: both texts are empty.
#include "cartilla/PedidosYCargues.h"

QString ListarPedidosSinFecha(int16_t, int16_t, int16_t, int32_t) {
    return QString();
}

QString ListarCargues(int16_t, int16_t, int16_t, int32_t, int16_t, int16_t) {
    return QString();
}
