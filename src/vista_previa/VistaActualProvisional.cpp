// The preview's view code, until the preview window is in place.
#include "vista_previa/VistaActual.h"

int16_t VistaActual = 0;
