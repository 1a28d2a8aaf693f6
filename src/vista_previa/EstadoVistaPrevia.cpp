// What the print preview keeps that the commands set before it opens.
#include "vista_previa/EstadoVistaPrevia.h"

bool MostrarSeleccionEnVistaPrevia = false;
