// Stand-ins: see ComandosProvisional.h. They do the least that keeps the commands' own logic
// working and never claim work they do not do; the commands that need them stay disabled.
#include "principal/ComandosProvisional.h"

#include "archivos/DirectorioDatos.h"
#include "plataforma/Rutas.h"
#include "principal/Soportes.h"

QString RutaAlmacen;

const QStringList& ProcedimientosPendientes() {
    static const QStringList pendientes{
        // Numbered save flow (stand-ins in PendientesProvisional).
        QStringLiteral("AsignarNumeroCartilla"), QStringLiteral("GuardarCartillaEnCarpeta"),
        QStringLiteral("MostrarTituloCartilla"),
        // Here.
        QStringLiteral("BuscarFechaPedido"), QStringLiteral("CalcularPreciosDeLaLista"),
        QStringLiteral("LineaExportacionBrontal"), QStringLiteral("Optimizador")};
    return pendientes;
}

QString BuscarFechaPedido(int16_t, int16_t, int16_t, int32_t n, int16_t, const QString&, bool incluirSinFecha) {
    // Only the undated orders are looked for.
    if (!incluirSinFecha) return {};
    const QString ruta = UnirRuta(UnirRuta(CarpetaBodegaActual(), QStringLiteral("PedidosSinFecha")),
                                  NumeroConCeros(n) + QStringLiteral(".PEDIDO"));
    return ExisteArchivo(ruta) ? QStringLiteral("  Sin definir") : QString();
}

QString NumeroConCeros(int32_t n) { return QString::number(n).rightJustified(10, QLatin1Char('0')); }

void CalcularPreciosDeLaLista(int16_t, int16_t, int16_t) {}
void CrearArchivosDePrecios() {}
void LeerPreciosCotizacion(int32_t) {}
void CargarPreciosDeLaLista(int16_t, QString&) {}
void Optimizador() {}

RegistroExportacionBrontal LineaExportacionBrontal(const QString&, int32_t) { return {}; }
