// Stand-ins: see ComandosProvisional.h. They do the least that keeps the commands' own logic
// working and never claim work they do not do; the commands that need them stay disabled.
#include "principal/ComandosProvisional.h"

#include <QDir>
#include <QFile>

#include "archivos/DirectorioDatos.h"
#include "cartilla/AyudasCartilla.h"
#include "plataforma/Rutas.h"
#include "principal/Soportes.h"

QString TextoAprobacion = QString(10, QLatin1Char(' '));
FechaMarca FechaAprobacion;
QString HoraAprobacion = QString(5, QLatin1Char(' '));
QVariant RespuestaCompartida;
QString RutaAlmacen;

const QStringList& ProcedimientosPendientes() {
    static const QStringList pendientes{
        QStringLiteral("SeleccionarMetros"),          QStringLiteral("SeleccionarKilogramos"),
        QStringLiteral("AsignarNumeroCartilla"),      QStringLiteral("GuardarCartillaEnCarpeta"),
        QStringLiteral("MostrarTituloCartilla"),      QStringLiteral("BuscarFechaPedido"),
        QStringLiteral("CalcularPreciosDeLaLista"),   QStringLiteral("CopiarArchivosDePreciosyotros"),
        QStringLiteral("LineaExportacionBrontal"),    QStringLiteral("Optimizador"),
        QStringLiteral("SePuedeSalir")};
    return pendientes;
}

void SeleccionarMetros(int16_t) {}
void SeleccionarKilogramos(int16_t) {}
void AsignarNumeroCartilla(int16_t) {}

bool GuardarCartillaEnCarpeta(bool) {
    // Only the check that the numbered folder accepts files; the schedule itself is not written.
    return VerificarCarpeta(CarpetaBodegaActual(), true, false);
}

void MostrarTituloCartilla() {}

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
void CopiarArchivosDePreciosyotros(int32_t) {}
void ElimineArchivosDePreciosyotros(int32_t) {}
int32_t CartillaConDatosSimilares(int32_t) { return 0; }
void Optimizador() {}
void OptimizarCortesEspecial(int16_t&) {}
void ProcesarPedidoEspecial() {}
bool SePuedeSalir() { return true; }

RegistroExportacionBrontal LineaExportacionBrontal(const QString&, int32_t) { return {}; }
