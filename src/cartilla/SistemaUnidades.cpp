#include "cartilla/SistemaUnidades.h"

#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "entorno/Unidades.h"

void ActualizarSistemaDeUnidades() {
    const int16_t unidad = PesoEnLibras ? 1 : 0;
    if (NumeroElementos[0] > 0) {
        if (UnidadTablasBarras != unidad) ConvertirBarrasKilogramosLibras();
    } else {
        // Without elements the bar tables are taken as being in the unit just set.
        UnidadTablasBarras = unidad;
    }
    if (UnidadTablaMallas != unidad) ConvertirMallasKilogramosLibras();
}
