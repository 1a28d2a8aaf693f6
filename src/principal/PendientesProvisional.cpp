// Stand-ins until their owners are merged (see the header): one flag of the print preview.
#include "principal/PendientesProvisional.h"

bool MostrarSeleccionEnVistaPrevia = false;

