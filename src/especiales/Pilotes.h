#pragma once
// Pile cages: the PILOTE definition line, its check, the cage calculation (bar ends, developed
// lengths, overlaps, spirals or circles, construction rings, weights), its canonical text, the pile
// counts and the coil table of the spirals.
#include <QString>
#include <array>
#include <cstdint>
#include <span>

constexpr int MaxTramosPilote = 6;      // bar sections 0..5
constexpr int MaxEspiralesPilote = 10;  // transverse sections 0..9
constexpr int MaxChipas = 10;           // coil rows 1..10

// One straight section of longitudinal bars. Depths are measured downwards from the pile head.
struct TramoBarras {
    int16_t Cantidad = 0;
    int16_t IndiceBarra = 0;
    float Z = 0;               // top of the straight part
    float ZSuperior = 0;       // computed: upper end, top hook included
    float ZInferior = 0;       // computed: lower end, bottom hook included
    float AnguloSuperior = 0;  // degrees from the bar axis
    float AnguloInferior = 0;
    float GanchoSuperior = 0;
    float GanchoInferior = 0;
    float LongitudRecta = 0;
};

// One section of transverse reinforcement: a spiral or closed circles.
struct TramoEspiral {
    int16_t IndiceBarra = 0;
    float Paso = 0;  // pitch of the spiral or spacing of the circles
    float ZInicial = 0;
    float ZFinal = 0;   // computed
    float Vueltas = 0;  // turns or circles
};

struct DatosPilote {
    float Diametro = 0;
    float LongitudTotal = 0;
    float PesoLongitudinal = 0;
    float PesoEspirales = 0;
    float PesoTotal = 0;
    float PesoTotalAjustado = 0;
    float LongitudAros = 0;
    float PesoAros = 0;
    int16_t NumeroTramos = 0;
    std::array<TramoBarras, MaxTramosPilote> Tramos{};
    std::array<float, MaxTramosPilote> LongitudBarra{};
    std::array<float, MaxTramosPilote - 1> Traslapo{};
    int16_t NumeroEspirales = 0;
    QString TipoTransversal;  // "E" spiral, "C" circles
    float TraslapoCirculo = 0;
    std::array<TramoEspiral, MaxEspiralesPilote> Espirales{};
    std::array<float, MaxEspiralesPilote> DiametroEspira{};
    std::array<float, MaxEspiralesPilote> LongitudEspiral{};
};

// The pile of the last valid PILOTE line checked by the element editor.
extern DatosPilote DatosConstructivosPilote;

struct FilaChipa {
    float Diametro = 0;  // mm
    QString Item;
};
extern std::array<FilaChipa, MaxChipas + 1> TablaChipas;  // rows 1..NumeroChipas
extern int16_t NumeroChipas;

// Checks a PILOTE line (splitting it into the shared field arrays) and computes its cage. The
// message is "BIEN" or the first failing check; the quantity is set once field 1 passed its checks.
void RevisarLineaPilote(DatosPilote& pilote, const QString& linea, QString& mensaje, int32_t& cantidad);
// The cage of the given sections. It clears the bottom hook of every bar section but the last in the
// caller's array. The message is "BIEN" or the first failing check; the record keeps what was filled.
void CalcularBarrasPilote(DatosPilote& pilote, float diametro, int16_t numeroTramos, std::span<TramoBarras> tramos,
                          int16_t numeroEspirales, const QString& tipo, float traslapo,
                          std::span<const TramoEspiral> espirales, QString& mensaje);
// The line text of a pile; a quantity of 0 or less is left out.
QString ArmarTextoPilote(int32_t cantidad, const DatosPilote& pilote);
// The canonical text of a PILOTE line, with or without its quantity; "" for a line that does not check.
QString TextoDeLineaPilote(const QString& linea, int16_t conCantidad);

int32_t CantidadPilotesEnLinea(const QString& linea);
int32_t CantidadPilotesEnElemento(int16_t lista, int16_t elemento);
int32_t CantidadPilotesEnLista(int16_t lista);

// (Re)reads ChipaParaPilotes.csv from the program folder.
void LeerChipaParaPilotes();
// Item code of the coil of a bar diameter (mm), "" when none.
QString ItemChipaPorDiametro(float diametro);
