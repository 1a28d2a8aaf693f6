#include "archivos/SistemaUnidades.h"

// The unit conversion of the tables is not built yet: the tables are left in the unit they are in.
void ActualizarSistemaDeUnidades() {}
