/*
 * Builds the ERP production-order file for the open schedule from its price record, in four line
 * layouts, and chooses which layout and path the active edition uses. Each Generar function runs
 * pricing through Precios, then its Escribir counterpart reads PreciosDeLaCartilla[0] and
 * Cabeceras[0], fills a field array once with header values, and adds one line per entry whose
 * quantity is above 0, changing only the per-item fields between lines. Every writer changes the
 * shared FechaSubida before writing and passes the value it had to Grabar, which puts it back when
 * the write fails. The delivery-date tables are shared globals that PrepararFechasEntrega resizes
 * and refills.
 */
#include "erp/OrdenesERP.h"

#include <algorithm>
#include <array>

#include "archivos/SesionDeListas.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/PlantillasERP.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

// Indexed from 1 like the price record: PrepararFechasEntrega sizes each table to n+1, so slot 0
// keeps a null date or empty code.
std::vector<QDate> FechasEntregaPropuestas;
std::vector<QDate> FechasEntrega;
std::vector<QString> ItemsFechasEntrega;
int16_t NumeroFechasEntrega = 0;

namespace {

// Both RevisarPlantillas and LeerPlantilla check the template against this count; the highest
// field written below is 48.
constexpr int CamposPlantillaPedido = 48;

// Four-digit year, then two-digit month and day with leading zeros, with no separators, so the
// text sorts in date order.
QString AnoMesDia(const QDate& fecha) {
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

// Puts a date into the schedule's upload-date form in day, month, year order.
FechaSubidaCartilla FechaDe(const QDate& fecha) {
    return FechaSubidaCartilla{int16_t(fecha.day()), int16_t(fecha.month()), int16_t(fecha.year())};
}

// The order number is the schedule number of the current warehouse and operation centre.
int32_t NumeroDelPedido() {
    return ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
}

// Clamped so a stored count outside 0..MaxItemsPrecio never runs the loops past the arrays; a
// negative count gives 0 entries and so a file with no lines.
int EntradasDePrecio() {
    return std::clamp<int>(PreciosDeLaCartilla[0].NumeroItems, 0, MaxItemsPrecio);
}

// Both header lines of the general data, with the caller's separator between them.
QString LineasDeCabecera(const QString& separador) {
    return Cabeceras[0].Cabecera1 + separador + Cabeceras[0].Cabecera2;
}

// The delivery-date tables for the entries of the price record, each proposed `dias` after today.
template <typename Dias>
void PrepararFechasEntrega(Dias dias) {
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    const int n = EntradasDePrecio();
    // The count is kept so other code reading the tables knows how many entries are valid.
    NumeroFechasEntrega = int16_t(n);
    FechasEntregaPropuestas.assign(size_t(n) + 1, QDate());
    FechasEntrega.assign(size_t(n) + 1, QDate());
    ItemsFechasEntrega.assign(size_t(n) + 1, QString());
    const QDate hoy = Hoy();
    for (int i = 1; i <= n; ++i) {
        // `dias` turns the entry's item code into a number of days: EscribirPedidoERP passes a
        // constant 7, EscribirPedidoConReferencias the lookup for the current centre.
        FechasEntregaPropuestas[size_t(i)] = hoy.addDays(dias(p.Codigo[size_t(i)]));
        // The date used starts as a copy of the proposed one, so comparing the two later shows
        // whether it was moved.
        FechasEntrega[size_t(i)] = FechasEntregaPropuestas[size_t(i)];
        ItemsFechasEntrega[size_t(i)] = p.Codigo[size_t(i)];
    }
}

// Writes the lines to the order file, replacing it only when all were written. The upload date
// stands only when the file was written: a failure puts back the one the schedule had.
bool Grabar(const QString& ruta, const QStringList& lineas, const FechaSubidaCartilla& anterior) {
    EscritorTexto archivo;
    bool bien = archivo.Abrir(RutaLocal(ruta));
    if (bien) {
        for (const QString& l : lineas) archivo.EscribirLinea(l);
        // The result of Cerrar decides success, so an error that shows up only when closing still
        // counts as not written.
        bien = archivo.Cerrar();
    }
    if (!bien) {
        FechaSubida = anterior;
        MsgBox(QStringLiteral("No fue posible escribir el archivo ") + ruta);
    }
    return bien;
}

bool Precios() {
    // Cleared first so the flag read afterwards reflects only this pricing run and not an earlier
    // cancellation.
    OperacionCancelada = false;
    CalcularPreciosDeLaLista(0, 0, 1);
    return !OperacionCancelada;
}

}  // namespace

bool EscribirPedidoERP(const QString& ruta) {
    // Saved before any change so Grabar can put it back if the write fails.
    const FechaSubidaCartilla anterior = FechaSubida;
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    const int n = EntradasDePrecio();
    // Every entry is proposed seven days after today, whatever its item code.
    PrepararFechasEntrega([](const QString&) { return 7; });

    const QString carpeta = CarpetaPlantillas(TipoEstructura::Refuerzo);
    if (!ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, false);
    QString plantilla = UnirRuta(carpeta, QStringLiteral("\\EstructuraPedidos.txt"));
    // Only a template surely not there asks for the configuration; one that could not be looked at is
    // told with its reason.
    QString local, motivo;
    // The template is looked for without regard to letter case; `local` receives the path as found
    // on disk.
    switch (HallarSinMayusculas(plantilla, &local, &motivo)) {
        case Hallazgo::Existe:
            break;
        case Hallazgo::NoExiste:
            MsgBox(QStringLiteral("No se encontró el archivo ") + plantilla +
                   QStringLiteral("  que es la base para la fabricación de estructuras"));
            MsgBox(QStringLiteral("Debe configurar el KESTRA"));
            return false;
        case Hallazgo::NoSePudoVer:
            MsgBox(MensajeNoSePudoLeer(plantilla, motivo));
            return false;
    }
    // From here on, the path as found on disk, with its real letter case.
    plantilla = local;
    // Rejects a template whose field count is not CamposPlantillaPedido before any field is read.
    if (!RevisarPlantillas({{plantilla, CamposPlantillaPedido}})) return false;
    RegistroERP r;
    const int16_t sub = EdicionActiva.SubCodigo;
    // Any field the reader hands to this callback gets the edition's sub-code as text instead of
    // the template's value.
    const auto centro = [&r, sub](int campo, const QString&) { r[size_t(campo)] = TextoPlano(sub); };
    if (LeerPlantilla(plantilla, CamposPlantillaPedido, r, centro, &motivo) != LecturaOpcional::Leido) {
        MsgBox(MensajeNoSePudoLeer(plantilla, motivo));
        return false;
    }

    // The same order number fills field 3 at width 10 and field 43 at width 15.
    const QString numero = TextoPlano(NumeroDelPedido());
    const DatosGenerales& c = Cabeceras[0];
    r[3] = CampoTexto(numero, 10);
    r[4] = CampoTexto(c.Nit, 15);
    r[5] = CampoTexto(c.NumeroObra.left(3), 3);
    // Field 6 repeats the customer Nit of field 4.
    r[6] = r[4];
    const QDate hoy = Hoy();
    // Set before writing; Grabar restores the saved value if the file is not written.
    FechaSubida = FechaDe(hoy);
    r[14] = AnoMesDia(hoy);
    // Seven blanks until each line puts its item code here.
    r[15] = QString(7, QLatin1Char(' '));
    // Sub-codes 0 and 206 share the common warehouse codes below.
    const bool comun = sub == 0 || sub == 206;
    // Warehouse 0 always gives "02"; any other gives "06" for the common sub-codes and "03"
    // otherwise, e.g. warehouse 1 with sub-code 205 gives "03". Eighteen blanks follow, for 20
    // characters.
    if (BodegaActual == 0)
        r[48] = QStringLiteral("02");
    else
        r[48] = comun ? QStringLiteral("06") : QStringLiteral("03");
    r[48] += QString(18, QLatin1Char(' '));
    r[37] = CampoTexto(LineasDeCabecera(QStringLiteral("   /   ")), 255);
    // The header text repeats in field 41 only for positive sub-codes other than 206; sub-code 0,
    // 206 or a negative one gets 255 blanks.
    r[41] = (sub > 0 && sub != 206) ? r[37] : QString(255, QLatin1Char(' '));
    r[43] = CampoTexto(numero, 15);

    QStringList lineas;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        // Written as a negation so a NaN quantity is skipped as well as zero or negative ones.
        if (!(p.Cantidad[k] > 0)) continue;
        // The item code read as a number and written seven wide with no decimals.
        r[15] = FormatoNumerico(float(Val(p.Codigo[k])), 7, 0, 0);
        r[22] = AnoMesDia(FechasEntrega[k]);
        r[24] = CampoTexto(p.Unidad[k], 4);
        // The quantity rounded to hundredths first, then kept in single precision.
        const float cantidad = float(Val(QStringLiteral("00") + Format(p.Cantidad[k], QStringLiteral("######.00"))));
        r[25] = FormatoNumerico(cantidad, 13, 4, 0);
        r[31] = FormatoNumerico(p.Precio[k], 15, 4, 0);
        // Each line is the whole record; header fields stay as set above and only the item fields
        // change.
        lineas << UnirRegistro(r);
    }
    return Grabar(ruta, lineas, anterior);
}

bool EscribirPedidoConReferencias(const QString& ruta) {
    const FechaSubidaCartilla anterior = FechaSubida;
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    const int n = EntradasDePrecio();
    // Slots 1..8 are the line's fields; slot 0 is not used.
    std::array<QString, 9> f;
    const QString numero = TextoPlano(NumeroDelPedido());
    DatosGenerales& c = Cabeceras[0];
    f[1] = CampoTexto(numero, 7);
    f[2] = CampoTexto(c.Nit, 16);
    // The work number takes its seven-digit form in the schedule's general data too.
    c.NumeroObra = (QStringLiteral("00000000") + c.NumeroObra.trimmed()).right(7);
    f[3] = c.NumeroObra;
    f[4] = CampoTexto(c.DireccionFacturacion.left(4), 4);
    f[5] = CampoTexto(LineasDeCabecera(QStringLiteral("   /   ")), 128);
    // Overwritten for each written line with that entry's delivery date, so after a successful
    // write it holds the date of the last written entry.
    FechaSubida = FechaDe(Hoy());
    const int16_t centro = CentroActual;
    // The lead time in days comes from the current centre's lookup by item code, converted to int.
    PrepararFechasEntrega([centro](const QString& codigo) { return int(BuscarBarraPorReferencia(centro, codigo)); });

    QStringList lineas;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        if (!(p.Cantidad[k] > 0)) continue;
        f[6] = CampoTexto(p.Codigo[k], 18);
        // At least one integer digit and two decimals, then a trailing zero: 12.5 gives "12.500"
        // and 0.5 gives "0.500".
        f[7] = CampoTexto(Format(p.Cantidad[k], QStringLiteral("#######0.00")) + QStringLiteral("0"), 13);
        FechaSubida = FechaDe(FechasEntrega[k]);
        f[8] = AnoMesDia(FechasEntrega[k]);
        // A date the user moved is marked by a 9 after the number.
        f[1] = CampoTexto(FechasEntrega[k] != FechasEntregaPropuestas[k] ? numero + QStringLiteral("9") : numero, 7);
        QStringList campos;
        // Fields 1..8 joined by TAB, with no tab before the first.
        for (size_t j = 1; j <= 8; ++j) campos << f[j];
        lineas << campos.join(QLatin1Char('\t'));
    }
    return Grabar(ruta, lineas, anterior);
}

bool EscribirPedidoAnchoFijo(const QString& ruta) {
    const FechaSubidaCartilla anterior = FechaSubida;
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    const int n = EntradasDePrecio();
    std::array<QString, 10> f;
    const DatosGenerales& c = Cabeceras[0];
    const QDate hoy = Hoy();
    FechaSubida = FechaDe(hoy);
    f[1] = CampoTexto(TextoPlano(NumeroDelPedido()), 10);
    f[2] = CampoTexto(c.Nit, 15);
    f[3] = CampoTexto(c.NumeroObra.left(3), 3);
    f[4] = AnoMesDia(hoy);
    // Header text followed by three blanks, with no width limit.
    f[5] = LineasDeCabecera(QStringLiteral("   /   ")) + QStringLiteral("   ");
    const QString seis(6, QLatin1Char(' '));
    QStringList lineas;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        if (!(p.Cantidad[k] > 0)) continue;
        // The item code framed by three blanks before and two after, not cut to a width.
        f[6] = QStringLiteral("   ") + p.Codigo[k] + QStringLiteral("  ");
        f[7] = CampoTexto(p.Unidad[k], 5);
        // One decimal followed by six blanks.
        f[8] = Format(p.Cantidad[k], QStringLiteral("#####.0")) + seis;
        // Two decimals then "00" and six blanks: 15.5 gives "15.5000" followed by the blanks.
        f[9] = Format(p.Precio[k], QStringLiteral("######.00")) + QStringLiteral("00") + seis;
        QStringList campos;
        for (size_t j = 1; j <= 9; ++j) campos << f[j];
        // Fields 1..9 joined by a comma with two blanks on each side.
        lineas << campos.join(QStringLiteral("  ,  "));
    }
    return Grabar(ruta, lineas, anterior);
}

bool EscribirPedidoConFormaDePago(const QString& ruta) {
    const FechaSubidaCartilla anterior = FechaSubida;
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    const int n = EntradasDePrecio();
    std::array<QString, 9> f;
    const QDate hoy = Hoy();
    FechaSubida = FechaDe(hoy);
    // The work number trimmed but not padded or cut, unlike the other layouts.
    f[1] = Cabeceras[0].NumeroObra.trimmed();
    // This layout writes today's date in day, month, year order.
    f[2] = hoy.toString(QStringLiteral("ddMMyyyy"));
    // These five payment codes give "CRE"; any other value, 0 included, gives "CON".
    switch (p.FormaDePago) {
        case 208:
        case 215:
        case 222:
        case 230:
        case 260:
            f[3] = QStringLiteral("CRE");
            break;
        default:
            f[3] = QStringLiteral("CON");
            break;
    }
    // Header lines joined by a single "/" at width 40; field 8 is the last one on each line.
    f[8] = CampoTexto(LineasDeCabecera(QStringLiteral("/")), 40);
    QStringList lineas;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        if (!(p.Cantidad[k] > 0)) continue;
        f[4] = p.Codigo[k].trimmed();
        f[5] = p.Unidad[k].trimmed();
        // Price and quantity trimmed, so no field carries padding.
        f[6] = Format(p.Precio[k], QStringLiteral("#####0.00")).trimmed();
        f[7] = Format(p.Cantidad[k], QStringLiteral("######0.00")).trimmed();
        QStringList campos;
        for (size_t j = 1; j <= 8; ++j) campos << f[j];
        lineas << campos.join(QLatin1Char(','));
    }
    return Grabar(ruta, lineas, anterior);
}

bool GenerarPedidoERP(const QString& ruta) {
    // The && means the writer runs only when pricing finished without cancellation.
    return Precios() && EscribirPedidoERP(ruta);
}
bool GenerarPedidoConReferencias(const QString& ruta) {
    return Precios() && EscribirPedidoConReferencias(ruta);
}
bool GenerarPedidoAnchoFijo(const QString& ruta) {
    return Precios() && EscribirPedidoAnchoFijo(ruta);
}
bool GenerarPedidoConFormaDePago(const QString& ruta) {
    return Precios() && EscribirPedidoConFormaDePago(ruta);
}

DestinoPedidoERP DestinoDelPedidoERP(int32_t numero) {
    const Edicion& e = EdicionActiva;
    // Any warehouse other than 1 uses row 0 of the folder tables.
    const size_t b = BodegaActual == 1 ? 1 : 0;
    // The centre is clamped to 0..MaxCentros so it always indexes the tables.
    const size_t c = size_t(std::clamp<int>(CentroActual, 0, MaxCentros));
    const QString carpeta = CarpetasEstructuras[b][c];
    const QString nombre = QStringLiteral("\\") + NumeroConCeros(numero);
    DestinoPedidoERP d;
    // Only reports whether the folder is set; the path below is built even when it is empty.
    d.CarpetaConfigurada = !carpeta.trimmed().isEmpty();
    // The first edition flag that is set in this order wins; with none set, Escritor stays null
    // and Ruta stays empty.
    if (e.Torvalle) {
        d.Escritor = GenerarPedidoConReferencias;
        d.Ruta = UnirRuta(carpeta, nombre + QStringLiteral(".txt"));
        // An unset backup folder means no copy.
        const QString respaldo = CarpetasRespaldoEstructuras[b][c];
        if (!respaldo.trimmed().isEmpty()) d.Respaldo = UnirRuta(respaldo, nombre + QStringLiteral(".txt"));
    } else if (e.Vimbre) {
        d.Escritor = GenerarPedidoERP;
        d.Ruta = UnirRuta(carpeta, nombre + QStringLiteral(".ESTRUCTURA"));
    } else if (e.Vastrel) {
        d.Escritor = GenerarPedidoAnchoFijo;
        d.Ruta = UnirRuta(carpeta, nombre + QStringLiteral(".ESTRUCTURA"));
    } else if (e.QW || e.Tesmar || e.Oxtal || e.Curvane) {
        d.Escritor = GenerarPedidoConFormaDePago;
        // A fixed file name with no schedule number, so each order of these editions is written to
        // the same path.
        d.Ruta = UnirRuta(carpeta, QStringLiteral("\\ListadoPedidos_KSTGP.txt"));
    }
    return d;
}
