// The preview's view code and the selection flag, until the preview window is in place.
#include "cartilla/VistaActual.h"
#include "vista_previa/EstadoVistaPrevia.h"

int16_t VistaActual = 0;
bool MostrarSeleccionEnVistaPrevia = false;
