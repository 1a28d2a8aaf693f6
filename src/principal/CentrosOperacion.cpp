/*
 * Holds the centre table, with slot 0 for the own centre, and NumeroCentros, the count of
 * choosable centres.
 */
#include "principal/CentrosOperacion.h"

std::array<CentroOperacion, MaxCentros + 1> CentrosOperacion;
int16_t NumeroCentros = 0;
