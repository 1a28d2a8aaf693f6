// Stand-ins: see ComandosProvisional.h. They do the least that keeps the commands' own logic
// working and never claim work they do not do; the commands that need them stay disabled.
#include "principal/ComandosProvisional.h"

#include "principal/Soportes.h"


const QStringList& ProcedimientosPendientes() {
    static const QStringList pendientes{
        QStringLiteral("CalcularPreciosDeLaLista")};
    return pendientes;
}

void CalcularPreciosDeLaLista(int16_t, int16_t, int16_t) {}
void CrearArchivosDePrecios() {}
void LeerPreciosCotizacion(int32_t) {}
void CargarPreciosDeLaLista(int16_t, QString&) {}

