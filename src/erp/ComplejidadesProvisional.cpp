// Stand-in until the complexity tables are in place (see Complejidades.h).
#include "erp/Complejidades.h"

void LeerComplejidades() {}
