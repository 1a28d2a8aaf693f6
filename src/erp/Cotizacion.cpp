/*
 * Writes a quotation text file for a list or for the current cartilla. The header is a set of
 * labelled lines taken from the list's general data and the quotation date, followed by one
 * fixed-width line for each priced item whose quantity is positive. The file goes into the upload
 * folder chosen by the quotation date, which GrabarCotizacion also leaves in CarpetaCargueActual.
 */
#include "erp/Cotizacion.h"

#include <QStringList>

#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/PlantillasERP.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

// Once set, the date is kept across saves; an invalid date is replaced by today at the next save.
QDate FechaCotizacion;
QString CarpetaCargueActual;

// Each label is passed through AjusteTexto with width 30 before its value, and each line ends in
// CRLF. The labels carry accented letters and are taken as UTF-8.
QString CabeceraCotizacion(const DatosGenerales& d, const QDate& fecha) {
    const std::pair<const char*, QString> lineas[] = {
        {"DIA", fecha.toString(QStringLiteral("dd"))},
        {"MES", fecha.toString(QStringLiteral("MM"))},
        {"AÑO", fecha.toString(QStringLiteral("yyyy"))},
        {"NIT", d.Nit},
        {"Nombre cliente", d.NombreCliente},
        {"Direccion oficina", d.DireccionOficina},
        {"Direccion facturación", d.DireccionFacturacion},
        {"Email", d.Email},
        {"Número de obra", d.NumeroObra},
        {"Nombre de la obra", d.NombreObra},
        {"Direccion obra", d.DireccionObra},
        {"Teléfono oficina", d.TelefonoOficina},
        {"Teléfono obra", d.TelefonoObra},
        {"Vendedor", d.VendidoPor},
        {"Pedido Por", d.PedidoPor},
        {"Digitador", d.DigitadoPor},
        {"Observacion 1", d.Cabecera1},
        {"Observacion 2", d.Cabecera2},
    };
    QString texto;
    for (const auto& [etiqueta, valor] : lineas)
        texto += AjusteTexto(QString::fromUtf8(etiqueta), 30, 0) + valor + QStringLiteral("\r\n");
    return texto;
}

QString TextoDeValor(const DatosCotizacion& r, int16_t i) {
    // An index outside 0..MaxItemsPrecio reads slot 0 or the last slot instead of going past the
    // arrays.
    const size_t k = size_t(std::clamp<int>(i, 0, MaxItemsPrecio));
    // Columns of 20, 30, 13, 13 and 4 characters; the quantity is formatted with two decimals.
    return AjusteTexto(r.Codigo[k], 20, 0) + AjusteTexto(r.Descripcion[k], 30, 0) +
           AjusteTexto(Format(r.Cantidad[k], QStringLiteral("#######.00")), 13, 0) +
           AjusteTexto(Str(r.Precio[k]), 13, 0) + AjusteTexto(r.Unidad[k], 4, 0);
}

bool GrabarCotizacion(int16_t lista) {
    int32_t numero = 0;
    if (lista >= 1) {
        // A list takes its stored number; with no list, a number is asked from NumeroDeCartilla
        // for the current BodegaActual and CentroActual, and any result not above 0 is reported
        // and stops the save.
        numero = NumerosDeCartillas[size_t(std::clamp<int>(lista, 0, MaxNumerosDeCartillas))];
    } else {
        numero = NumeroDeCartilla(BodegaActual, CentroActual);
        if (numero <= 0) {
            MsgBox(QStringLiteral("Error en número de cotización (9845)"));
            numero = 0;
        }
    }
    if (numero <= 0) return false;
    if (!FechaCotizacion.isValid()) FechaCotizacion = Hoy();
    // The year is passed as its last two digits, and the folder is stored in CarpetaCargueActual
    // for later use.
    CarpetaCargueActual = CarpetaDeCargue(int16_t(FechaCotizacion.day()), int16_t(FechaCotizacion.month()),
                                          int16_t(FechaCotizacion.year() % 100), true);
    // The file is named by the list's consecutive, or by the bare number when there is no list.
    const QString nombre = lista >= 1 ? NumeroConsecutivo(lista) : TextoPlano(numero);
    const QString ruta = UnirRuta(CarpetaCargueActual, QStringLiteral("\\") + nombre + QStringLiteral(".Cotizacion"));
    const size_t slot = size_t(std::clamp<int>(lista, 0, MaxListas));
    QString texto = CabeceraCotizacion(Cabeceras[slot], FechaCotizacion);
    const DatosCotizacion& r = PreciosDeLaCartilla[0];
    if (!r.NoLeido.isEmpty()) {
        // The list's agreed prices could not be read: a quotation written now would not carry them.
        MsgBox(r.NoLeido);
        return false;
    }
    // Items 1 to NumeroItems, clamped to the arrays; items with zero or negative quantity are left
    // out.
    for (int i = 1; i <= std::clamp<int>(r.NumeroItems, 0, MaxItemsPrecio); ++i)
        if (r.Cantidad[size_t(i)] > 0) texto += TextoDeValor(r, int16_t(i)) + QStringLiteral("\r\n");
    QString error;
    EscritorTexto archivo;
    if (archivo.Abrir(RutaLocal(ruta))) {
        archivo.Escribir(texto);
        // Success needs both the open and the close to succeed; a failure at either step reports
        // the path and the writer's error.
        if (archivo.Cerrar()) return true;
    }
    MsgBox(QStringLiteral("No fue posible grabar la cotización ") + ruta + QStringLiteral("  ") + archivo.Error());
    return false;
}
