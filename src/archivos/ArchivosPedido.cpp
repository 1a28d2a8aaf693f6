/*
 * Writes the production-order and load exchange files. Each writer first sets FechaCreacionPedido
 * to today, opens the local path of its file, and writes the shared header. The header is the
 * first header line, the two schedule marks, and one line with the schedule date followed by
 * today's date. CrearArchivoPedido then adds the bar and mesh types and the elements released to
 * BodegaActual, each with its accumulated rows. An open or close that fails shows a message naming
 * the file and makes the writer answer false.
 */
#include "archivos/ArchivosPedido.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/LineasCabecera.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

QString ArchivoPedido;
QString ArchivoCargue;
FechaPedido FechaCreacionPedido;
FechaPedido FechaCargue;

namespace {

// A number in print form: a blank for the plus sign, the digits and one trailing blank.
QString Impreso(int32_t n) {
    return Str(n) + QLatin1Char(' ');
}

// The year is kept with all its digits.
void FechaDeHoy() {
    const QDate hoy = QDate::currentDate();
    FechaCreacionPedido = {int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year())};
}

void EscribirCabecera(EscritorTexto& archivo) {
    archivo.EscribirLinea(LineaCabecera(Cabeceras[0]));
    archivo.EscribirCampos({Cabecera1, Cabecera2});
    archivo.EscribirLinea(Impreso(FechaCartilla.Dia) + Impreso(FechaCartilla.Mes) + Impreso(FechaCartilla.Ano) +
                          Impreso(FechaCreacionPedido.Dia) + Impreso(FechaCreacionPedido.Mes) +
                          Impreso(FechaCreacionPedido.Ano));
}

bool Terminar(EscritorTexto& archivo, const QString& ruta) {
    if (archivo.Cerrar()) return true;
    MsgBox(QStringLiteral("No fue posible escribir el archivo ") + ruta);
    return false;
}

bool Abrir(EscritorTexto& archivo, const QString& ruta) {
    if (archivo.Abrir(RutaLocal(ruta))) return true;
    MsgBox(QStringLiteral("No fue posible escribir el archivo ") + ruta);
    return false;
}

// The element is released to production: quantity above 0 and a line of the current warehouse.
bool ElementoLiberado(int e) {
    const ElementoCartilla& el = Elementos(0, e);
    if (el.Cantidad <= 0) return false;
    // The line count is clamped to 0..MaxLineas, so a stored count out of range cannot index past
    // Lineas.
    const int n = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    for (int j = 1; j <= n; ++j)
        if (BodegaDeLinea(el.Lineas[size_t(j)]) == BodegaActual) return true;
    return false;
}

}  // namespace

bool CrearArchivoPedido() {
    // The working mesh types go into the file: while the catalogue could not be read they are not the
    // schedule's, and the catalogue is read again first.
    if (ReleerMallasNoLeidas() == LecturaMallas::NoLeidas) {
        MsgBox(QStringLiteral("No fue posible escribir el archivo ") + ArchivoPedido + QStringLiteral("\r") +
               MallasNoLeidas);
        return false;
    }
    FechaDeHoy();
    EscritorTexto archivo;
    if (!Abrir(archivo, ArchivoPedido)) return false;
    EscribirCabecera(archivo);
    archivo.EscribirLinea(Impreso(NumeroBarras));
    EscribirTiposDeBarra(archivo);
    archivo.EscribirLinea(Impreso(NumeroMallas));
    EscribirTiposDeMalla(archivo);
    // The elements are collected first, because their count must be written before them.
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    std::vector<int> liberados;
    for (int e = 1; e <= elementos; ++e)
        if (ElementoLiberado(e)) liberados.push_back(e);
    archivo.EscribirLinea(Impreso(int32_t(liberados.size())));
    for (int e : liberados) {
        const ElementoCartilla& el = Elementos(0, e);
        archivo.EscribirCampos({el.Nombre});
        archivo.EscribirLinea(Impreso(el.Cantidad));
        // The rows written below are those RecalcularElemento leaves in NumeroAcumulados,
        // CantidadAcumulada and TextoAcumulado for this element and BodegaActual.
        RecalcularElemento(int16_t(e), 0, 0, 0, 0, 0, 0, BodegaActual, 0, 0, 0, 0, 0);
        const int filas = std::clamp<int>(NumeroAcumulados, 0, MaxAcumulados);
        archivo.EscribirLinea(Impreso(filas));
        for (int f = 1; f <= filas; ++f) {
            // Pieces per unit of the element, rounded up unless the fraction is below 0.1.
            const double piezas = std::floor(CantidadAcumulada[size_t(f)] / double(el.Cantidad) + 0.9);
            // ElementoLiberado ensures Cantidad is above 0, so the division is defined. For a
            // quantity of 10, 21 pieces gives 2.1 + 0.9, so 3, while 20.5 gives 2.95, so 2.
            archivo.EscribirLinea(TextoPlano(piezas) + QStringLiteral("   ") + TextoAcumulado[size_t(f)]);
        }
    }
    return Terminar(archivo, ArchivoPedido);
}

// Only the shared header is written.
bool CrearCabeceraPedido() {
    FechaDeHoy();
    EscritorTexto archivo;
    if (!Abrir(archivo, ArchivoPedido)) return false;
    EscribirCabecera(archivo);
    return Terminar(archivo, ArchivoPedido);
}

bool CrearArchivoCargue() {
    FechaDeHoy();
    // The load file is named after the schedule number of the current warehouse and centre, inside
    // the folder for FechaCargue. ArchivoCargue is set before opening, so it names the file even
    // when writing then fails.
    ArchivoCargue = UnirRuta(CarpetaDeCargue(FechaCargue.Dia, FechaCargue.Mes, FechaCargue.Ano, true),
                             QStringLiteral("\\") + TextoPlano(ObtenerNumeroDeCartilla(BodegaActual, CentroActual)) +
                                 QStringLiteral(".CARGUE"));
    EscritorTexto archivo;
    if (!Abrir(archivo, ArchivoCargue)) return false;
    EscribirCabecera(archivo);
    return Terminar(archivo, ArchivoCargue);
}
