#pragma once
// Recalculation of elements and lists: the distinct canonical lines of an element with their pieces
// (and, on request, lengths, areas and weights per type), and the sorted rows of a whole list slot
// that the printed lists, labels, order and price files read.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxFilas = 1200;
// Distinct lines of one element: its 200 lines and the connectors that its joists imply.
constexpr int MaxAcumulados = 201;
constexpr int MaxItemsJoistResumen = 30;

struct FilasElemento {
    int16_t NumeroFilas = 0;                              // rows 1..NumeroFilas in use; row 0 is the swap row
    std::array<QString, MaxFilas + 1> TextoFila;          // canonical line text without quantity
    std::array<int32_t, MaxFilas + 1> CantidadFila{};     // pieces of the row
    std::array<int32_t, MaxFilas + 1> CantidadFila2{};    // second quantity of the printed lists
    std::array<QString, MaxFilas + 1> DescripcionFila;    // "[  12 En V-1  ]." per element
    std::array<float, MaxFilas + 1> AltoFila{};           // row height of the printed lists
    std::array<int16_t, MaxFilas + 1> IndiceFila{};       // bar, mesh or joist index; -999 connector; -920 pile
    std::array<int16_t, MaxFilas + 1> TipoFila{};         // figure type number
    std::array<float, MaxFilas + 1> MedidaFila{};         // length, sheet area or unit weight
    std::array<float, MaxFilas + 1> LongitudCorteFila{};  // cut length of one piece
    std::array<float, MaxFilas + 1> PesoFila{};           // weight of all the row's pieces
    float PesoTotalFilas = 0;
};

extern FilasElemento Filas;
// Set by ActualizarListas when a list held more than MaxFilas distinct lines: the rows beyond the
// table were left out and the rows do not hold the whole list.
extern bool FilasIncompletas;

// Per-element accumulation, filled by RecalcularElemento. Entry 0 is never used.
extern int16_t NumeroAcumulados;
extern std::array<QString, MaxAcumulados + 1> TextoAcumulado;
extern std::array<double, MaxAcumulados + 1> CantidadAcumulada;
extern std::array<float, 70 + 1> LongitudPorBarra;
extern std::array<float, MaxItemsJoistResumen + 1> PesoPorItemJoist;
extern float ConectoresAcumulados;
extern float PesoPasajuntas;
extern float PesoPilotes;
extern std::array<float, 200 + 1> AreaMallasEstandar;
extern std::array<float, 200 + 1> AreaMallasEspeciales;
extern std::array<float, 200 + 1> AreaMallasSuperEspeciales;

// While one lives, RecalcularElemento analyses and classes each distinct line text once and takes
// it from memory afterwards. Open one only while the catalogues, the units and the edition stay as
// they are (a list recalculation, a summary). Sessions nest: the outermost one holds the memory.
class SesionRecalculo {
public:
    SesionRecalculo();
    ~SesionRecalculo();
    SesionRecalculo(const SesionRecalculo&) = delete;
    SesionRecalculo& operator=(const SesionRecalculo&) = delete;

private:
    bool propia_ = false;
};

// While one lives, RecalcularElemento fills the sums by type and the stock counters but no
// accumulated entries (NumeroAcumulados stays 0): the summaries read only the sums, and each reader
// of the entries recalculates its element first.
class SoloSumas {
public:
    SoloSumas();
    ~SoloSumas();
    SoloSumas(const SoloSumas&) = delete;
    SoloSumas& operator=(const SoloSumas&) = delete;

private:
    bool anterior_;
};

void RecalcularElemento(int16_t Elemento, int16_t PorTipo, int16_t OmitirRectasEstandar, int16_t OmitirComerciales,
                        int16_t SoloComerciales, int16_t Lista, int16_t OmitirFiguradas, int16_t Bodega,
                        int16_t SoloMallas, int16_t OmitirFiguradasSinPeso, int16_t OmitirPorPeso, int16_t MedirCorte,
                        int16_t MedirDescuento);
void ActualizarListas(int16_t Lista, int16_t OmitirRectasEstandar, int16_t OmitirComerciales, int16_t SoloComerciales,
                      int16_t OmitirFiguradas, int16_t SoloMallas);
void BorrarAcumuladosElemento(int16_t conSumas);
void BorrarFilasElemento();
int16_t BuscarFilaPorTexto(const QString& texto);
int16_t BuscarAcumuladoPorTexto(const QString& texto);
void IntercambiarFilas(int16_t a, int16_t b);
void OrdenarLineas();
// Copies every per-row field of row origen onto row destino (not the count nor the total weight).
void CopiarFilaEnConjunto(FilasElemento& filas, int16_t origen, int16_t destino);
