/*
 * Defines the shared error flag at zero, an empty fill marker and an empty scratch value.
 */
#include "vista_previa/EstadoCompartido.h"

int16_t HuboError = 0;
QString LineaAuxiliar;
QVariant ValorAuxiliar;
