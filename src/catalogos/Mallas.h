#pragma once
// The welded-mesh catalogue: four tables of mesh types and the look-ups, creation and weights.
// Lengths are in the length unit in use, diameters in millimetres.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int MaxMallas = 200;         // types 1..200; record 0 is the edit buffer and scratch record
constexpr int MaxNombresMalla = 30;

struct TipoMalla {
    std::array<QString, MaxNombresMalla + 1> Nomenclatura;  // 1..30 names, 1 the main; 0 working slot
    float DiametroLongitudinal = 0;
    float DiametroTransversal = 0;
    float SeparacionLongitudinal = 0;
    float SeparacionTransversal = 0;
    float Longitud50DiametrosLongitudinal = 0;
    float Longitud50DiametrosTransversal = 0;
    float PesoPorMetroCuadrado = 0;
    float Precio = 0;
    float Fy = 0;
    QString ReferenciaSuperEspecial;
    QString ReferenciaEspecial;
    QString ReferenciaEstandar;
    int16_t BodegaSuperespecial = 0;
    int16_t BodegaEspecial = 0;
    int16_t BodegaEstandar = 0;
    QString UnidadReferenciaEstandar;       // fixed texts of 4 characters
    QString UnidadReferenciaEspecial;
    QString UnidadReferenciaSuperEspecial;
    float AnchoEstandar = 0;
    float LongitudEstandar = 0;
    float AnchoMaximoFabricacion = 0;
    float LongitudMaximaFabricacion = 0;
    float AnchoMaximoTransporte = 0;
    float LongitudMaximaTransporte = 0;
    QString Reservado1;                     // fixed text of 1 character; never set
    int16_t Reservado2 = 0;
    int16_t Reservado3 = 0;
    int32_t Reservado4 = 0;
    int16_t Reservado5 = 0;
    float Reservado6 = 0;
    int16_t Marca = 0;                      // flags: -1 true, 0 false
    int16_t MallasPorPaquete = 0;           // 9999: not set
    int16_t FabricacionEspecial = 0;
    int16_t SoloEnDimensionesEstandar = 0;
    QString Norma;
    int16_t PermitirEdicionDiametros = 0;
    float AnchoMinimoFabricacion = 0;
    float LongitudMinimaFabricacion = 0;
    int16_t CantidadEspeciales = 0;
};

using TablaMallas = std::array<TipoMalla, MaxMallas + 1>;

extern TablaMallas Mallas;          // the working catalogue
extern int16_t NumeroMallas;
extern TablaMallas MallasBase;      // the edition's shared mesh catalogue
extern int16_t NumeroMallasBase;
// Set when the mesh catalogue is there but its last read failed: the message that names it and the
// reason. The mesh types in memory are then not the catalogue's, and neither the catalogue, a mesh
// library, a schedule nor an order file is written with them until a read succeeds.
extern QString MallasNoLeidas;
// Set while the working mesh table is the open schedule's own types, taken whole from its file by a
// reader that puts them in place of the catalogue's (or a library opened in its place); cleared when
// it is taken from the catalogue.
extern bool MallasTomadasDeCartilla;
// What was done on the working mesh table since it was made the catalogue's types is kept in
// PasosMallas: the mesh types of a schedule merged into it, and in the Pellux edition every name looked
// up (a lookup that finds a name makes it its type's main name). The catalogue read again after a
// failed read rebuilds the working table by doing the same on the types read, so that it is what the
// same steps leave with the catalogue read all along.
// MallasSobreCatalogoNoLeido is set while the table was made from catalogue types that were not read:
// its steps are then all kept. One made from a catalogue that was read is already what the steps make
// on it; its steps are kept up to MaxPasosMallas, and past them (PasosMallasCompletos cleared) it is
// kept as it is when the catalogue is read again.
extern bool MallasSobreCatalogoNoLeido;
extern bool PasosMallasCompletos;
constexpr size_t MaxPasosMallas = 4096;
struct PasoMallas {
    // The schedule's types merged (MallasCartilla 1..n), or none for a lookup.
    std::shared_ptr<const std::vector<TipoMalla>> fusion;
    QString nombre;  // the name looked up
};
using HistoriaMallas = std::vector<PasoMallas>;
extern HistoriaMallas PasosMallas;
// The working mesh table was just made the catalogue's types (read, or not read when MallasNoLeidas
// says so): nothing was done on it yet.
void EmpezarHistoriaMallas();
// The mesh types of MallasCartilla are about to be merged into the working table.
void AnotarFusionMallas();
extern TablaMallas MallasCartilla;  // the mesh types stored in a schedule file being read
extern int16_t NumeroMallasCartilla;
extern TablaMallas MallasCopia;     // snapshot before an import; buffer of a library to be merged
extern int16_t NumeroMallasCopia;

// Default standard and largest sheet of the catalogue, in the length unit in use.
extern float AnchoEstandarMallas;
extern float LongitudEstandarMallas;
extern float AnchoMaximoMallas;
extern float LongitudMaximaMallas;

// A length in metres in the unit in use.
float LongitudEnUnidades(float metros);
// Index 1..NumeroMallas of the first type with the name (trimmed, letter case ignored), or 0.
// `promovida` says whether this edition promotes a found name to the main name (it then does).
int16_t IndiceMallaPorNomenclatura(const QString& nombre, int16_t& promovida);
int16_t IndiceMallaPorNomenclatura(const QString& nombre);

// While one lives, the names that found a type in a lookup that promotes names (the Pellux edition)
// are kept in order; a name found again straight after itself moves nothing and is kept once. A
// caller that answers a line from what it kept of an earlier analysis, instead of analysing the line
// again, repeats them with RepetirBusquedasMalla: the names then stand as the analysis leaves them.
// One created while another lives hands its names on to that one when it ends.
class BusquedasMallaAnotadas {
public:
    BusquedasMallaAnotadas();
    ~BusquedasMallaAnotadas();
    BusquedasMallaAnotadas(const BusquedasMallaAnotadas&) = delete;
    BusquedasMallaAnotadas& operator=(const BusquedasMallaAnotadas&) = delete;
    const QStringList& Nombres() const { return nombres_; }

private:
    friend int16_t IndiceMallaPorNomenclatura(const QString& nombre, int16_t& promovida);
    BusquedasMallaAnotadas* anterior_;
    QStringList nombres_;
};
// Looks each name up in turn.
void RepetirBusquedasMalla(const QStringList& nombres);
// The same over MallasCartilla (letter case ignored, nothing trimmed but a blank name gives 0).
int16_t IndiceMallaLeidaPorNomenclatura(const QString& nombre);
// A working type of this geometry (and standard size when both are above 0, Fy when above 0); when
// none matches and `crear` is set, a new type "Malla#n". 0 when none (HayError set on failure).
int16_t BuscarOCrearMalla(float diametroLongitudinal, float separacionLongitudinal, float diametroTransversal,
                          float separacionTransversal, int16_t crear, float ancho, float longitud, float fy);
// Appends a type; HayError stays set when the table is full.
void AdicionarMalla(const QString& nombre, float diametroLongitudinal, float diametroTransversal,
                    float separacionLongitudinal, float separacionTransversal, float pesoPorMetroCuadrado,
                    float ancho, float longitud, float fy);
void QuitarMallaDeTabla(int16_t k);
void LimpiarRegistroMalla(int16_t k);
// Clears a whole record, the reserved fields included.
void VaciarRegistroMalla(TipoMalla& malla);
float PesoMallaPorMetroCuadrado(float diametroLongitudinal, float separacionLongitudinal, float diametroTransversal,
                                float separacionTransversal, float ancho, float longitud);
float PesoLaminaMalla(float ancho, float longitud, int16_t malla, float extremo1, float extremo2, float extremo3,
                      float extremo4);
