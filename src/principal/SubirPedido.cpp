#include "principal/SubirPedido.h"

#include <QFile>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "cartilla/Grupos.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/MotivosError.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"
#include "principal/Aprobaciones.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"

bool DosOrdenesDeProduccion = false;

namespace {

// The numbering entry of the current warehouse (centre 0 under common numbering).
int32_t& EntradaConsecutivo() {
    const int16_t b = (BodegaActual == 1) ? 1 : 0;
    const int16_t c = (NumeracionComun || CentroActual < 0 || CentroActual > MaxCentros) ? 0 : CentroActual;
    return ConsecutivoCartilla[size_t(b)][size_t(c)];
}

int32_t NumeroActual() {
    const int32_t n = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    return n > 0 ? n : 0;
}

QString RutaLocalExistente(const QString& ruta) {
    const QString local = RutaLocal(ruta);
    const QString existente = BuscarSinMayusculas(local);
    return existente.isEmpty() ? local : existente;
}

void FechaDeHoyDosCifras() {
    const QDate hoy = Hoy();
    FechaCreacionPedido = FechaPedido{int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year() % 100)};
}

// The quotation prices become the schedule's prices when the schedule has none of its own. False,
// after a message, when the copy could not be made: the quotation or the schedule's prices file could
// not be looked at (a folder without rights, a shared folder whose server is gone), the quotation
// could not be read or the copy could not be written. Going on would send the order priced otherwise
// than quoted, so the upload stops there.
bool CopiarPreciosDeCotizacion(int32_t n) {
    const QString numero = QString::number(n) + QStringLiteral(".precio");
    const QString precios = UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\precios\\") + numero);
    const QString cotizacion = UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\COTIZACIONES\\") + numero);
    // Whatever could not be looked at stops the copy only when the copy depends on it: the schedule's own
    // prices stay whatever the quotation, and without a quotation there is nothing to copy.
    QString local, motivoPrecios, motivoCotizacion;
    const Hallazgo hayPrecios = HallarSinMayusculas(precios, nullptr, &motivoPrecios);
    if (hayPrecios == Hallazgo::Existe) return true;
    const Hallazgo hayCotizacion = HallarSinMayusculas(cotizacion, &local, &motivoCotizacion);
    if (hayCotizacion == Hallazgo::NoExiste) return true;
    if (hayCotizacion == Hallazgo::NoSePudoVer) {
        MsgBox(QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion + QStringLiteral("\r") +
                   motivoCotizacion,
               vbOKOnly);
        return false;
    }
    if (hayPrecios == Hallazgo::NoSePudoVer) {
        MsgBox(QStringLiteral("No fue posible ver si existe el archivo de precios ") + precios + QStringLiteral("\r") +
                   motivoPrecios,
               vbOKOnly);
        return false;
    }
    // A quotation read cut short is no quotation: its first prices alone are never copied.
    QByteArray contenido;
    QString motivo;
    if (!LeerArchivoEntero(local, contenido, &motivo)) {
        MsgBox(QStringLiteral("No fue posible leer la cotización ") + cotizacion + QStringLiteral("\r") + motivo,
               vbOKOnly);
        return false;
    }
    const QString destino = RutaLocalExistente(precios);
    const bool bien = ReemplazarArchivo(destino, contenido, &motivo);
    if (!bien)
        MsgBox(QStringLiteral("No fue posible copiar los precios de la cotización en ") + precios +
                   QStringLiteral("\r") + motivo,
               vbOKOnly);
    return bien;
}

// Gives back the number that this pass drew from the numbering file (cancelled wizard or a failed
// step) and leaves the schedule with the number it had before the pass. A number typed by the user,
// one after which another installation drew, or one whose copied prices could not be removed, is not
// given back: it stays unused.
void DeshacerNumeracion(int32_t inicial, bool renumerada, const NumeroSacado& sacado) {
    int32_t& entrada = EntradaConsecutivo();
    if (inicial == 0) {
        DevolverConsecutivo(sacado);
        entrada = 0;
    } else if (renumerada) {
        // The prices copied under the new number go first: a number given back with them would hand
        // this schedule's agreed prices to the next schedule that draws it. One whose prices could not
        // be removed (told) is not given back: it stays unused.
        if (ElimineArchivosDePreciosyotros(NumeroActual())) DevolverConsecutivo(sacado);
        EntradaConsecutivo() = inicial;
    } else {
        entrada = inicial;
    }
}

}  // namespace

void ProduccionConFecha_Click() {
    bool conFecha = true;
    Subir(conFecha);
}

void Produccionsinfecha_Click() {
    bool conFecha = false;
    Subir(conFecha);
}

void Subir(bool& conFecha) {
    const DatosGenerales& cabecera = Cabeceras[0];
    if (cabecera.Nit.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("El cliente es inválido"), vbOKOnly);
        return;
    }
    const QString sinCantidad = PrimerElementoSinCantidad();
    if (!sinCantidad.isEmpty() &&
        MsgBox(QStringLiteral("El elemento ") + sinCantidad + QStringLiteral("  tiene cantidad CERO, desea modificarlo"),
               vbYesNo) == vbYes) {
        MostrarVentana(QStringLiteral("FormaGrupos"));
        return;
    }
    TextoAprobacion = TextoFijo(TextoAprobacion.trimmed(), 10);
    const Edicion& d = EdicionActiva;
    if (!(d.Ulmeta || d.Dravon || d.Quenzel || d.QW) && TextoAprobacion.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("La cartilla no ha sido aprobada"), vbOKOnly);
        return;
    }
    if (ObtenerNumeroDeCartilla(BodegaActual, CentroActual) > 0 && d.EdicionProtegeSubidas && FechaSubida.Dia > 0) {
        MsgBox(QStringLiteral("La cartilla fue subida al ") +
                   (d.Vimbre ? QStringLiteral("UNOEE el  ") : QStringLiteral("SISTEMA el  ")) + Str(FechaSubida.Mes) +
                   QStringLiteral("-") + Str(FechaSubida.Dia) + QStringLiteral("-") + Str(FechaSubida.Ano) +
                   QStringLiteral("   No pueden ser subida nuevamente"),
               vbOKOnly);
        return;
    }
    if (d.Torvalle &&
        MsgBox(QStringLiteral("El centro de producción es el   ") + cabecera.DireccionFacturacion +
                   QStringLiteral("   desea modificarlo"),
               vbYesNo + vbInformation) == vbYes)
        MostrarCentroDeOperacion();
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    AsignarNumeroCartilla(0);

    DosOrdenesDeProduccion = false;
    PedidoConFecha = conFecha;
    SubirPedido();
    if (DosOrdenesDeProduccion) {
        BodegaActual = IndiceBodega();
        SubirPedido();
        BodegaActual = IndiceBodega();
    }
    ErrorCompartido = false;
    CalcularPreciosDeLaLista(0, 0, 1);
}

void SubirPedido() {
    QString otraLinea;
    if (PrimeraLineaDeOtraBodega(otraLinea) && !DosOrdenesDeProduccion) {
        MsgBox(QStringLiteral("Este pedido fue procesado en la bodega ") + QString::number(BodegaActual) +
                   QStringLiteral("\r\nExisten elementos de la bodega ") + QString::number(IndiceBodega()) +
                   QStringLiteral("      ****") + otraLinea + QStringLiteral("****\r\nSe crearán dos órdenes de produccion"),
               vbOKOnly);
        DosOrdenesDeProduccion = true;
    }
    const int32_t inicial = NumeroActual();
    bool renumerada = false;
    NumeroSacado sacado;  // the number this pass drew from the numbering file, if any
    PedidoCancelado = false;
    if (NumeroElementos[0] < 1) {
        MsgBox(QStringLiteral("No hay datos"), vbOKOnly);
        return;
    }
    if (NumeroGrupos <= 1) CrearGrupoUnico();
    if (NumeroActual() <= 0) {
        if (MsgBox(QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN"), vbOKCancel) == vbCancel) return;
        // Without a number there is no order to make.
        if (!AsignarConsecutivoYFecha(1) || NumeroActual() <= 0) return;
        sacado = UltimoNumeroSacado;
    }
    int32_t n = NumeroActual();
    if (!CopiarPreciosDeCotizacion(n)) {
        DeshacerNumeracion(inicial, renumerada, sacado);
        return;
    }
    FechaDeHoyDosCifras();
    int16_t dias = 0;
    const QString pendiente = BuscarFechaPedido(FechaCreacionPedido.Dia, FechaCreacionPedido.Mes,
                                                FechaCreacionPedido.Ano, n, dias, false, true);
    if (!pendiente.isEmpty()) {
        CamposTexto[0] = Str(n);
        CamposValor[0] = 0;
        MostrarVentana(QStringLiteral("FormaPedidoExistente"));
        const int respuesta = int(CamposValor[0]);
        if (respuesta == 2) {
            PedidoCancelado = true;
            return;
        }
        if (respuesta == 1) {
            const int32_t anterior = n;
            EntradaConsecutivo() = 0;
            if (!AsignarConsecutivoYFecha(1) || NumeroActual() <= 0) {
                EntradaConsecutivo() = anterior;
                return;
            }
            sacado = UltimoNumeroSacado;
            renumerada = true;
            // The renumbered schedule keeps its agreed prices: without them under the new number it
            // would be priced anew, so the upload stops there and the new number goes back.
            if (!CopiarArchivosDePreciosyotros(anterior)) {
                DeshacerNumeracion(inicial, renumerada, sacado);
                return;
            }
            n = NumeroActual();
        } else if (respuesta == 3) {
            ProcesarPedidoEspecial();
            return;
        }
    }
    const int32_t similar = CartillaConDatosSimilares(inicial);
    if (similar > 0 &&
        MsgBox(QStringLiteral("La cartilla No ") + QString::number(similar) +
                   QStringLiteral("  del mismo cliente, tiene datos similares, Desea continuar con la creación de este pedido"),
               vbYesNo + vbDefaultButton2) == vbNo) {
        PedidoCancelado = true;
    } else {
        ModoAsistentePedido = true;
        // Without the wizard no order is written: the pass counts as cancelled.
        if (!MostrarVentana(QStringLiteral("AsistentePedido"))) PedidoCancelado = true;
        ModoAsistentePedido = false;
    }
    if (PedidoCancelado) DeshacerNumeracion(inicial, renumerada, sacado);
    // A schedule that had no number before a cancelled wizard has none again: it has no numbered
    // folder to go to, and it stays as it is in memory, still marked as changed.
    if (NumeroActual() <= 0) return;
    if (!GuardarCartillaNumerada(0))
        MsgBox(QStringLiteral("La cartilla ") + Str(NumeroActual()) + QStringLiteral(" no fue guardada en su carpeta"),
               vbOKOnly);
}

void quitarunoee_Click() {
    FechaDeHoyDosCifras();
    const int32_t n = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    const bool vimbre = EdicionActiva.Vimbre;
    const QString soloSinFecha =
        QStringLiteral("Solo pueden subirse de nuevo al ") + (vimbre ? QStringLiteral("UNOEE") : QStringLiteral("sistema")) +
        QStringLiteral(" los pedidos que no tienen fechas establecidas para producción");
    // The order's date can only be looked for with a number and a reachable data folder; otherwise
    // the restriction stays.
    if (n <= 0 || !VerificarCarpeta(CarpetaBodegaActual(), false, true)) {
        MsgBox(soloSinFecha, vbOKOnly);
        MsgBox(QStringLiteral("No fue posible establecer la fecha del pedido ") + Str(n), vbOKOnly);
        return;
    }
    int16_t dias = 0;
    QString pendiente = BuscarFechaPedido(FechaCreacionPedido.Dia, FechaCreacionPedido.Mes, FechaCreacionPedido.Ano,
                                          n, dias, false, true);
    if (pendiente.toUpper().contains(QStringLiteral("SIN"))) {
        const QString ruta = UnirRuta(CarpetaBodegaActual(),
                                      QStringLiteral("\\PedidosSinFecha\\") + NumeroConCeros(n) + QStringLiteral(".PEDIDO"));
        // The undated order must be surely gone before the restriction is lifted, or it could be made
        // twice: one that could not be looked at or removed keeps the restriction, with the reason.
        QString local, motivo;
        const Hallazgo hallado = HallarSinMayusculas(RutaLocal(ruta), &local, &motivo);
        bool quitado = hallado == Hallazgo::NoExiste;
        if (hallado == Hallazgo::Existe) {
            QFile archivo(local);
            quitado = archivo.remove();
            if (!quitado) motivo = MotivoDeArchivo(archivo);
        }
        if (!quitado) {
            MsgBox(QStringLiteral("No fue posible eliminar el pedido ") + ruta +
                       (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo),
                   vbOKOnly);
            return;
        }
        pendiente.clear();
    }
    if (!pendiente.isEmpty()) {
        MsgBox(soloSinFecha, vbOKOnly);
        MsgBox(QStringLiteral("Este pedido está programado para el ") + pendiente, vbOKOnly);
        return;
    }
    TextoAprobacion = QString(10, QLatin1Char(' '));
    FechaSubida = FechaSubidaCartilla{};
    HoraAprobacion = QString(5, QLatin1Char(' '));
    FechaAprobacion = FechaMarca{};
    CambiosSinGuardar = true;
}
