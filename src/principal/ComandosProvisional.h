#pragma once
// Stand-ins for procedures and globals of other parts of the program that the main window's
// commands call and that are not in the repository yet. Each goes as soon as the real one arrives;
// ProcedimientosPendientes (Soportes.h) names the ones still standing in, and the menu keeps the
// commands that need them disabled.
#include <QString>
#include <QVariant>
#include <cstdint>

// Approval marks of the open schedule (carried by the schedule file).
struct FechaMarca {
    int16_t Dia = 0;
    int16_t Mes = 0;
    int16_t Ano = 0;
};
extern QString TextoAprobacion;   // always 10 characters
extern FechaMarca FechaAprobacion;
extern QString HoraAprobacion;    // always 5 characters
// The answer of the last question box, or a one-shot marker text for the next window.
extern QVariant RespuestaCompartida;
// The optimiser's stock file.
extern QString RutaAlmacen;

// Unit commands of the main window: bring the open schedule to metres / kilograms.
void SeleccionarMetros(int16_t avisar);
void SeleccionarKilogramos(int16_t avisar);
// Save flow: numbers the schedule (two-warehouse editions) and saves it into its numbered folder.
void AsignarNumeroCartilla(int16_t modo);
// Saves the open schedule into its numbered folder; false (after its own message) when it could
// not be written.
bool GuardarCartillaEnCarpeta(bool protegerSubidas);
void MostrarTituloCartilla();
// The date folder of a pending order of schedule n ("  Sin definir" for an undated one), empty
// when there is none.
QString BuscarFechaPedido(int16_t dia, int16_t mes, int16_t ano, int32_t n, int16_t dias, const QString& fecha,
                          bool incluirSinFecha);
// n as ten digits.
QString NumeroConCeros(int32_t n);
// Prices.
void CalcularPreciosDeLaLista(int16_t lista, int16_t segundo, int16_t estricto);
void CrearArchivosDePrecios();
void LeerPreciosCotizacion(int32_t numero);
void CargarPreciosDeLaLista(int16_t lista, QString& salida);
void CopiarArchivosDePreciosyotros(int32_t anterior);
void ElimineArchivosDePreciosyotros(int32_t numero);
int32_t CartillaConDatosSimilares(int32_t numero);
// The cutting optimiser and its empty hook.
void Optimizador();
void OptimizarCortesEspecial(int16_t& activo);
// Empty hook of the upload's special handling.
void ProcesarPedidoEspecial();
// True when the open schedule may be left (after offering to save it).
bool SePuedeSalir();

// The export record of one definition line for the Brontal plant.
struct RegistroExportacionBrontal {
    int32_t Cantidad = 0;     // the line's quantity times the element's quantity
    int16_t CodigoFigura = -1;  // negative: no shape in the plant's coding, not exported
    QString Designacion;
    float Dimensiones[6] = {0, 0, 0, 0, 0, 0};
    float ValorFinal = 0;
};
RegistroExportacionBrontal LineaExportacionBrontal(const QString& linea, int32_t cantidadElemento);
