/*
 * Both flags start false: kilograms and metres until set.
 */
#include "cartilla/Unidades.h"

bool PesoEnLibras = false;
bool LongitudEnPies = false;
