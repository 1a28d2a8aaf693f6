#include "catalogos/EstilosTexto.h"

std::array<EstiloTexto, 51> EstilosTexto;
