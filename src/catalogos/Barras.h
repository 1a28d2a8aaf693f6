#pragma once
// The bar-type catalogue: one record per bar diameter, four tables of it, the weights basis and
// the look-ups by name and by diameter. Diameters are in millimetres; lengths in the length unit in
// use (metres, or feet with LongitudEnPies); weights per unit length in the weight unit in use.
#include <QString>
#include <array>
#include <cstdint>

class ControlLista;

constexpr int MaxBarras = 70;          // types 1..70; slot 0 is a working slot
constexpr int MaxLongitudesBarra = 13; // standard stock lengths 1..13
constexpr int MaxValoresFy = 20;

struct TipoBarra {
    std::array<QString, 11> Nomenclatura;  // 1..10 the names as written in lines; 1 is the main name
    float Diametro = 0;                    // mm
    float Area = 0;                        // mm2
    std::array<float, 2> W{};              // weight per unit length, per basis (0 commercial, 1 standard)
    float L = 0;                           // standard L hook (90 degrees)
    float U = 0;                           // standard U hook (180 degrees)
    float G = 0;                           // standard G hook (135 degrees)
    float Fy = 0;                          // yield strength, MPa
    float Precio = 0;
    std::array<QString, 2> RefFigurada;    // item reference of bent bars, per basis
    int16_t BodegaFigurada = 0;
    int16_t NumeroLongitudes = 0;          // 0..13
    std::array<std::array<QString, MaxLongitudesBarra + 1>, 2> RefLongitud;  // [basis][length]
    std::array<float, MaxLongitudesBarra + 1> LongitudEstandar{};
    std::array<int32_t, MaxLongitudesBarra + 1> ContadorLongitud{};
    std::array<QString, MaxLongitudesBarra + 1> ColadaLongitud;
    std::array<int16_t, MaxLongitudesBarra + 1> BodegaLongitud{};
    QString ReferenciaChipa;
    QString RefPosformados;
    QString BodegaChipa;                   // a number held as text
    QString UnidadChipa;
    QString ColadaChipa;
    int32_t MarcaUso = 0;
    int32_t ContadorPiezas = 0;
    QString ColadaFigurada;
    std::array<float, 2> Gmin90{};         // 0: minimum-hook check, 1: alternate check
    std::array<float, 2> Gmin180{};
    std::array<float, 2> GminFleje{};
    float Cuerpominimo = 0;
    std::array<float, 5> LongitudFiguracion{};  // 1..4 used
    float Chatarra = 0;
    float LongitudMaximaFabricacion = 0;
    float LongitudMaximaComercial = 0;
    float Reutilizable = 0;
    std::array<float, 2> TotalListado{};
    float Gananciadoblez = 0;
    int16_t Estribadora = 0;               // flags: -1 true, 0 false
    int16_t SoloEstandar = 0;
    int16_t FabricacionEspecial = 0;
    int16_t SoloPeso = 0;
    float PesoPaquete = 0;
    int16_t MarcaSesion = 0;
    QString Norma;                         // fixed text of 20 characters
    QString UnidadEstandar;                // fixed texts of 4 characters
    QString UnidadEstandarAlterna;
    QString UnidadFigurado;
};

using TablaBarras = std::array<TipoBarra, MaxBarras + 1>;

extern TablaBarras Barras;          // the working catalogue against which lines are validated
extern int16_t NumeroBarras;
extern TablaBarras BarrasBase;      // the edition's shared catalogue as read or as about to be written
extern int16_t NumeroBarrasBase;
extern TablaBarras BarrasCartilla;  // the bar types stored in a schedule file being read
extern int16_t NumeroBarrasCartilla;
extern TablaBarras BarrasCopia;     // snapshot before an import; buffer of a library to be merged
extern int16_t NumeroBarrasCopia;

// 0 = commercial weights, 1 = standard weights: the index into every per-basis field.
extern int16_t BaseDePesos;
// Distinct yield strengths of Barras, ascending, 1..NumeroValoresFy; entry 0 is a swap slot.
extern std::array<float, MaxValoresFy + 1> ValoresFy;
extern int16_t NumeroValoresFy;
// The line interpreter checks hook minimums only while it is set.
extern int16_t RevisarGanchosMinimos;

// A fixed-length text: cut or padded with blanks to n characters.
QString TextoFijo(const QString& texto, int n);

// Index in Barras of the first type that carries one of the names (tried in order, blank names
// skipped, letter case ignored, the name compared as given); 0 when none matches.
int16_t IndiceBarraPorNomenclatura(const QString& nombre1, const QString& nombre2 = QString(),
                                   const QString& nombre3 = QString());
// The same with one name over BarrasCartilla.
int16_t IndiceBarraLeidaPorNomenclatura(const QString& nombre);
// Index in Barras of the nearest diameter within the tolerance (0.3 when it is 0 or less), among the
// types of the given Fy (any when 0); the later type wins a tie; 0 when none.
int16_t IndiceBarraPorDiametro(float diametro, float tolerancia, float fy);
// Inch name of the diameter of type k of Barras ("3/8"), or an empty text.
QString DiametroEnPulgadas(int16_t k);
// Fills a choice list with the given texts and the main names of the types that pass the filters.
void LlenarComboBarras(ControlLista& lista, const QString& texto1, const QString& texto2, float fy,
                       float diametroMinimo, float diametroMaximo);
// Theoretical weight per metre of a bar of diameter d (mm), kg/m.
float PesoPorMetro(float diametro);
// Fills ValoresFy and NumeroValoresFy from Barras.
void LlenarListaFy();
// Copies the working bar and mesh tables into BarrasBase and MallasBase.
void CopiarTablasABaseDeDatos();
// Removes type k from Barras.
void QuitarBarraDeTabla(int16_t k);
// Clears names, sizes, weights, hooks, Fy, price, references and standard lengths of type k.
void LimpiarRegistroBarra(int16_t k);
