/*
 * Defines the two shared error flags, both starting cleared.
 */
#include "entorno/Compartido.h"

int16_t HayError = 0;
bool ErrorCompartido = false;
