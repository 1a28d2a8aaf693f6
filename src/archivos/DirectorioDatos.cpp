/*
 * Holds the data-folder tables by warehouse and centre and the current choice; CarpetaBodegaActual
 * returns a reference, so callers can also assign the current folder.
 */
#include "archivos/DirectorioDatos.h"

#include <algorithm>

std::array<std::array<QString, MaxCentros + 1>, 2> CarpetasBodega;
std::array<QString, MaxCentros + 1> CarpetaDatosComunes;
std::array<QString, MaxCentros + 1> CarpetaLibrerias;
int16_t BodegaActual = 0;
int16_t CentroActual = 0;

QString& CarpetaBodegaActual() {
    // Any positive warehouse selects warehouse 1.
    const int bodega = BodegaActual > 0 ? 1 : 0;
    const int centro = std::clamp<int>(CentroActual, 0, MaxCentros);
    return CarpetasBodega[bodega][centro];
}
