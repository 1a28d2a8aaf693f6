#include "archivos/DirectorioDatos.h"

std::array<std::array<QString, MaxCentros + 1>, 2> CarpetasBodega;
std::array<QString, MaxCentros + 1> CarpetaLibrerias;
int16_t BodegaActual = 0;
int16_t CentroActual = 0;
