#include "elementos/SeleccionElementosPedido.h"

#include <algorithm>

#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "catalogos/OperacionesEspeciales.h"
#include "elementos/SeleccionElementos.h"
#include "elementos/SeleccionElementosItems.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/OrdenesERP.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

QString CarpetaPedidos;
QString ArchivoPedidoERP;

namespace {

// A line of an element that goes into the order and that the catalogues still refuse after the
// catalogue check (which has told the user about each one).
bool HayLineaRechazada() {
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        if (el.Cantidad <= 0) continue;
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            QString salida;
            int16_t columna = -1;
            if (!AnalizarLinea(el.Lineas[size_t(j)], 0, 0, salida, columna, 0).startsWith(QLatin1String("BIEN")))
                return true;
        }
    }
    return false;
}

bool MismoArchivo(const QString& a, const QString& b) {
    return RutaLocal(a).compare(RutaLocal(b), Qt::CaseInsensitive) == 0;
}

// The order cannot be made: the wizard ends without it and the upload gives the number back.
bool Cancelar() {
    PedidoCancelado = true;
    return true;
}

}  // namespace

bool CrearOrdenDeProduccion() {
    // Every type the order uses must be in the catalogues.
    ErrorCompartido = false;
    VerificarDiametrosEnLibreria();
    if (ErrorCompartido || HayLineaRechazada()) return Cancelar();

    if (EdicionActiva.Vimbre) {
        bool faltan = false;
        if (!RevisarSiFaltanItmesYCrearlos(faltan)) return Cancelar();
    }

    ErrorCompartido = false;
    CalcularPreciosDeLaLista(0, 0, 1);
    if (ErrorCompartido) return false;

    BloquearOrdenDiaria();

    const FechaPedido fecha = FechaCreacionPedido;
    const int32_t n = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    int16_t dias = 0;
    const QString procesada = BuscarFechaPedido(fecha.Dia, fecha.Mes, fecha.Ano, n, dias, false, false);
    if (!procesada.isEmpty()) {
        MsgBox(QStringLiteral("Existe una orden ya procesada en la fecha ") + procesada + QLatin1Char('\r') +
                   QStringLiteral("Con el número ") + Str(n) + QStringLiteral("\r\n") +
                   QStringLiteral("DEBE ELIMINAR LA ORDEN DE PRODUCCION DESDE EL PROGRAMA DE PEDIDOS"),
               vbOKOnly);
        ProcesarPedidoEspecial();
        return false;
    }

    const QString carpeta = PedidoConFecha ? CarpetaDeCargue(fecha.Dia, fecha.Mes, fecha.Ano, true)
                                           : UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\PedidosSinFecha"));
    CarpetaPedidos = carpeta;
    if (!ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, false);
    const QString numero = NumeroConCeros(n);
    ArchivoPedido = UnirRuta(carpeta, QStringLiteral("\\") + numero + QStringLiteral(".PEDIDO"));
    const DestinoPedidoERP destino = DestinoDelPedidoERP(n);
    ArchivoPedidoERP = destino.Ruta;

    ErrorCompartido = false;
    ProcesarPedidoEspecial();
    if (ErrorCompartido) return false;
    // The order exists only when its file was written; otherwise the writer has said why and the
    // user may try again.
    if (!CrearArchivoPedido()) return false;
    MsgBox(QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  ") + TextoPlano(n) +
               (PedidoConFecha ? QString() : QStringLiteral("  Sin fecha determinada")),
           vbOKOnly);
    if (destino.Escritor && !destino.CarpetaConfigurada) {
        // Without its folder the ERP order would land wherever the bare name points.
        MsgBox(QStringLiteral("No fue posible escribir el archivo ") + destino.Ruta);
    } else if (destino.Escritor && destino.Escritor(destino.Ruta) && !destino.Respaldo.isEmpty() &&
               !MismoArchivo(destino.Respaldo, destino.Ruta)) {
        QString error;
        if (!CopiarArchivoSeguro(RutaLocal(destino.Ruta), RutaLocal(destino.Respaldo), &error))
            MsgBox(QStringLiteral("No fue posible copiar el archivo ") + destino.Ruta + QStringLiteral(" en ") +
                   destino.Respaldo + QStringLiteral("\r") + error);
    }
    MostrarTituloCartilla();
    return true;
}
