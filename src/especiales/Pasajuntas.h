#pragma once
// Dowel baskets: the PASAJUNTA definition line, its check, the bars and weights of one basket, its
// canonical text, the basket counts, and the table of purchasable dowels.
#include <QString>
#include <cstdint>
#include <vector>

// One computed basket (no quantity). Lengths in m, weights in kg.
struct DatosPasajuntas {
    int16_t BarraPasadores = 0;
    int16_t BarraLaterales = 0;
    int16_t BarraBastones = 0;
    int16_t BarraRigidizadores = 0;
    float Longitud = 0;
    float Altura = 0;
    float SeparacionPasadores = 0;
    float Ancho = 0;
    float SeparacionRigidizadores = 0;
    float GanchoBaston = 0;
    float Desperdicio = 0;  // percent
    int16_t NumeroPasadores = 0;
    int16_t NumeroLaterales = 0;
    int16_t NumeroBastones = 0;
    int16_t NumeroRigidizadores = 0;
    float LongitudPasador = 0;
    float LongitudLateral = 0;
    float LongitudBaston = 0;
    float LongitudRigidizador = 0;
    float LongitudTotalPasadores = 0;
    int16_t LongitudTotalLaterales = 0;  // whole metres
    int16_t LongitudTotalBastones = 0;
    int16_t LongitudTotalRigidizadores = 0;
    float PesoPasadores = 0;
    float PesoLateralesConDesperdicio = 0;
    float PesoBastonesConDesperdicio = 0;
    float PesoRigidizadoresConDesperdicio = 0;
    float PesoLaterales = 0;
    float PesoBastones = 0;
    float PesoRigidizadores = 0;
    float PesoTotalConDesperdicio = 0;
    float PesoTotal = 0;
};

struct FilaPasador {
    float Diametro = 0;  // mm
    float Longitud = 0;  // mm
    QString Item;        // ERP item code
    float Valor = 0;
};

// Rows 1..NumeroPasadoresPasajuntas; entry 0 is empty.
extern std::vector<FilaPasador> PasadoresPasajuntas;
extern int16_t NumeroPasadoresPasajuntas;

// Checks a PASAJUNTA line (it splits the line into the shared field arrays) and computes its
// basket: the message is "BIEN" or the first failing check. The quantity is set as soon as field 1
// has passed its checks.
void RevisarLineaPasajuntas(DatosPasajuntas& datos, const QString& linea, QString& mensaje, int32_t& cantidad);
// The bars, lengths and weights of one basket of valid bar indexes and positive sizes. The message
// is "BIEN" or the one on an impossible number of dowels or stiffeners.
void CalcularBarrasPasajuntas(DatosPasajuntas& datos, float longitud, float altura, float separacion, float ancho,
                              int16_t barraPasadores, int16_t barraLaterales, int16_t barraBastones,
                              int16_t barraRigidizadores, float desperdicio, float separacionRigidizadores,
                              float gancho, QString& mensaje);
// The line text of a basket; a quantity below 1 is left out.
QString ArmarTextoPasajuntas(int32_t cantidad, const DatosPasajuntas& datos);
// The canonical text of a PASAJUNTA line; with conCantidad 0 without its quantity; "" for a line that
// does not check.
QString TextoDeLineaPasajuntas(const QString& linea, int16_t conCantidad);

int32_t CantidadPasajuntasEnLinea(const QString& linea);
int32_t CantidadPasajuntasEnElemento(int16_t lista, int16_t elemento);
int32_t CantidadPasajuntasEnLista(int16_t lista);

// (Re)loads pasadores_pasajuntas.csv from the program folder.
void LeerPasadoresPasajuntas();
// First dowel of the bar type's diameter (within 2 mm) and the length in m (within 5 mm); -1 when
// none.
int16_t IndicePasadorPorDiametro(int16_t barra, float longitud);
