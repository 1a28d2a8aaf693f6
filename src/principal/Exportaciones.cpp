/*
 * Writes the two exports of the open schedule: a control file of encoded lines and a Brontal CSV.
 * Both first bring the schedule to metres and kilograms, showing a notice if units change. They
 * then offer to open the groups window for an element with zero quantity, which abandons the
 * export. Next they ask for a file, starting from the last path kept in a global. The control
 * export writes the header and the rows built by ActualizarListas. The Brontal export walks each
 * element's lines through the replaceable TraducirLineaBrontal and skips lines it rejects. A
 * failure to open or close the file is reported with two messages.
 */
#include "principal/Exportaciones.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/EsquemasYMarcas.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/ExportacionFiguras.h"
#include "cartilla/FechasPedido.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/Compartido.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"

// The last chosen path of each export, offered as the initial name the next time that export runs.
QString ArchivoControl;
QString ArchivoExportacionBrontal;
const QString SeparadorBrontal = QStringLiteral("  ,  ");
// A replaceable hook so the per-line translation can be swapped; ExportarBrontal_Click always
// calls it rather than the function directly.
std::function<RegistroExportacionBrontal(const QString&, int32_t)> TraducirLineaBrontal = ExportacionBrontalDeLinea;

// A line that cannot be parsed, has a negative figure code, or overflows the piece count yields
// the record as default-constructed.
RegistroExportacionBrontal ExportacionBrontalDeLinea(const QString& linea, int32_t cantidadElemento) {
    RegistroExportacionBrontal r;
    FiguraExportada figura;
    // With a multiplier of 1 the record carries the line's own count; the element's quantity is
    // applied here, in 32 bits, so a large element never wraps the count.
    if (!LineaExportacionBrontal(figura, linea, 1) || figura.Codigo < 0) return r;
    // The product is taken in 64 bits and then range-checked. For example, 1500 pieces per element
    // times 2,000,000 elements is 3,000,000,000, which exceeds 2,147,483,647, so the line is
    // dropped rather than wrapped.
    const int64_t piezas = int64_t(figura.Cantidad) * int64_t(cantidadElemento);
    if (piezas > std::numeric_limits<int32_t>::max() || piezas < std::numeric_limits<int32_t>::min()) return r;
    r.Cantidad = int32_t(piezas);
    r.CodigoFigura = figura.Codigo;
    r.Designacion = figura.TextoDiametro;
    const float valores[6] = {figura.ValorA, figura.ValorB, figura.ValorC, figura.ValorD, figura.ValorE, figura.ValorF};
    // The six dimensions go out in the order A, B, C, D, E, F.
    std::copy(std::begin(valores), std::end(valores), std::begin(r.Dimensiones));
    r.ValorFinal = figura.LongitudOPeso;
    return r;
}

namespace {

void AvisarFalloExportacion(const QString& ruta) {
    MsgBox(QStringLiteral("No fue posible exportar el archivo ") + ruta, vbOKOnly);
    MsgBox(QStringLiteral("Es posible que esté siendo utilizado por otra aplicación"), vbOKOnly);
}

// Steps shared by both exports: metric units, and elements without quantity. False when the user
// chose to correct the quantities instead.
bool PrepararExportacion() {
    // A non-zero argument (-1) makes each switch show its notice; if the schedule is already
    // metric nothing changes and nothing is shown.
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    // Empty when every element has a quantity; otherwise the name of the first one without.
    const QString sinCantidad = PrimerElementoSinCantidad();
    if (!sinCantidad.isEmpty() &&
        MsgBox(QStringLiteral("El elemento ") + sinCantidad + QStringLiteral("  tiene cantidad CERO, desea modificarlo"),
               vbYesNo) == vbYes) {
        // Answering Yes opens the groups window and stops the export; answering No exports with
        // the zero quantity.
        MostrarVentana(QStringLiteral("FormaGrupos"));
        return false;
    }
    return true;
}

// The save dialog; the default extension is added when the name has none. Empty when cancelled.
QString ElegirArchivo(const QString& filtro, const QString& inicial, const QString& extension) {
    OpcionesArchivo opciones;
    opciones.filtro = filtro;
    opciones.nombreInicial = inicial;
    QString ruta = DialogoGuardarArchivo(opciones);
    // The extension is added only when the name has none. For example, "obra" becomes "obra.csv",
    // while "obra.txt" is kept as typed.
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) ruta += QLatin1Char('.') + extension;
    return ruta;
}

}  // namespace

void ExportarControl_Click() {
    if (!PrepararExportacion()) return;
    const QString ruta =
        ElegirArchivo(QStringLiteral("Archivo control (*.kvzcontrol)|*.kvzcontrol|Todos los archivos (*.*)|*.*"),
                      ArchivoControl, QStringLiteral("kvzControl"));
    if (ruta.isEmpty()) {
        AvisarFalloExportacion(ArchivoControl);
        return;
    }
    ArchivoControl = ruta;
    DatosGenerales& cabecera = Cabeceras[0];
    const QString nombre = InputBoxGuardable(QStringLiteral("Nombre de la cartilla"),
                                             QStringLiteral("Nombre de la cartilla"), cabecera.NombreCartilla);
    // A cancelled box answers nothing; the schedule keeps its name.
    if (!nombre.isEmpty()) cabecera.NombreCartilla = nombre;

    // Rebuilds Filas, whose row count and texts are read below.
    ActualizarListas(0, 0, 0, 0, 0, 0);
    if (Filas.NumeroFilas <= 0) {
        MsgBox(QStringLiteral("No hay elementos para exportar"), vbOKOnly);
        return;
    }
    ErrorCompartido = false;
    PosicionArchivo = 1;
    const QDate hoy = Hoy();
    // Today's date is stored in the shared FechaCreacionPedido, and the file's date lines are
    // written from it.
    FechaCreacionPedido = FechaPedido{int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year())};

    EscritorTexto archivo;
    if (!archivo.Abrir(RutaLocal(ArchivoControl))) {
        AvisarFalloExportacion(ArchivoControl);
        return;
    }
    // Five header lines, each encoded with index 0: name, day, month, year and row count. The rows
    // that follow are encoded with their 1-based index.
    archivo.EscribirLinea(CodificarLineaControl(cabecera.NombreCartilla, 0));
    archivo.EscribirLinea(CodificarLineaControl(Str(FechaCreacionPedido.Dia), 0));
    archivo.EscribirLinea(CodificarLineaControl(Str(FechaCreacionPedido.Mes), 0));
    archivo.EscribirLinea(CodificarLineaControl(Str(FechaCreacionPedido.Ano), 0));
    archivo.EscribirLinea(CodificarLineaControl(Str(Filas.NumeroFilas), 0));
    // The row loop is capped at MaxFilas.
    const int filas = std::min<int>(Filas.NumeroFilas, MaxFilas);
    for (int i = 1; i <= filas; ++i) {
        // Each row is written as "{row text}  description", for example "{A1}  beam".
        const QString plano = QStringLiteral("{") + Filas.TextoFila[size_t(i)] + QStringLiteral("}  ") +
                              Filas.DescripcionFila[size_t(i)];
        archivo.EscribirLinea(CodificarLineaControl(plano, i));
    }
    if (!archivo.Cerrar()) AvisarFalloExportacion(ArchivoControl);
}

void ExportarBrontal_Click() {
    if (!PrepararExportacion()) return;
    const QString ruta = ElegirArchivo(QStringLiteral("Archivo brontal (*.csv)|*.csv|Todos los archivos (*.*)|*.*"),
                                       ArchivoExportacionBrontal, QStringLiteral("csv"));
    if (ruta.isEmpty()) {
        AvisarFalloExportacion(ArchivoExportacionBrontal);
        return;
    }
    ArchivoExportacionBrontal = ruta;
    const DatosGenerales& cabecera = Cabeceras[0];
    const QString comilla = QStringLiteral("\"");
    EscritorTexto archivo;
    if (!archivo.Abrir(RutaLocal(ArchivoExportacionBrontal))) {
        AvisarFalloExportacion(ArchivoExportacionBrontal);
        return;
    }
    // The element count is clamped to 0..MaxElementos, and the same clamped count is written in
    // the header.
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    // The header is client and work joined by the separator, then the two header lines in double
    // quotes, then the element count followed by a space.
    archivo.EscribirLinea(cabecera.NombreCliente + SeparadorBrontal + cabecera.NombreObra);
    archivo.EscribirLinea(comilla + cabecera.Cabecera1 + comilla);
    archivo.EscribirLinea(comilla + cabecera.Cabecera2 + comilla);
    archivo.EscribirLinea(Str(int32_t(elementos)) + QStringLiteral(" "));
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        // Each element starts with its quoted name, the separator and its clamped line count. That
        // count includes any lines skipped below.
        archivo.EscribirLinea(comilla + el.Nombre + comilla + SeparadorBrontal + QString::number(lineas));
        // The element's quantity in the "Total" group, carried in 32 bits into the product.
        const int32_t cantidad = Grupos[1].Cantidad[size_t(e)];
        for (int j = 1; j <= lineas; ++j) {
            const RegistroExportacionBrontal r =
                TraducirLineaBrontal(FormatearLinea(el.Lineas[size_t(j)], 0, 0), cantidad);
            // Lines the translator rejects are left out of the file.
            if (r.CodigoFigura < 0) continue;
            QString texto = QString::number(r.Cantidad) + SeparadorBrontal + QString::number(r.CodigoFigura) +
                            SeparadorBrontal + r.Designacion + SeparadorBrontal;
            // Dimensions use up to seven significant digits, so 0.15 is written as "0.15".
            for (float d : r.Dimensiones) texto += QString::number(double(d), 'g', 7) + SeparadorBrontal;
            // The final value is formatted with three decimals, for example 12.5 as "12.500";
            // every field, including the last, is followed by the separator.
            texto += Format(r.ValorFinal, QStringLiteral("####.000")) + SeparadorBrontal;
            archivo.EscribirLinea(texto);
        }
    }
    if (!archivo.Cerrar()) AvisarFalloExportacion(ArchivoExportacionBrontal);
}
