// Stand-ins for the price calculation until it is in place (see Precios.h). They never claim work
// they do not do.
#include "erp/Precios.h"

void CalcularPreciosDeLaLista(int16_t, int16_t, int16_t) {}
void CrearArchivosDePrecios() {}
void LeerPreciosCotizacion(int32_t) {}
void CargarPreciosDeLaLista(int16_t, QString&) {}
