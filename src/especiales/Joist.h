#pragma once
// Steel joists and shear connectors: the catalogue tables read from the program folder, the design
// of one joist from its reference and length, and the counting of joists and connectors in lines,
// elements and lists. The tables are loaded on first use and kept for the whole run.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The weight totals per joist reference are kept in tables of 30 entries (1..30), so the catalogue
// may hold at most 30 distinct references.
constexpr int MaxItemsJoist = 30;

// Shear-connector constants from conectoresestandar.csv (defaults when the file is missing).
extern float PesoConector;          // kg per connector
extern float PrecioConector;        // unit price
extern float SeparacionConectores;  // spacing along a joist, m

struct FilaJoistSencillo {
    QString Referencia;
    float Altura = 0;          // joist height, m
    float Luz = 0;             // span of this row, m
    float CargaTotal = 0;      // total-load capacity, kg
    float CargaViva = 0;       // live-load capacity, kg
    float ValorAdicional = 0;  // sixth column, kept with the row
    float ValorResumen = 0;    // working value of the weight summary report
    float PesoResumen = 0;     // weight accumulated by the weight summaries
};

struct FilaJoistCompuesto {
    QString Referencia;
    QString AlturaTexto;  // the height as a general number text ("0.45")
    float Luz = 0;
    float CargaUltima = 0;       // ultimate load Qu, kg/m2
    float SeparacionMaxima = 0;  // largest spacing between joists, m
    float ValorOrden = 0;        // ranking value
};

struct ItemJoist {
    QString Nombre;       // the joist reference
    QString ItemAngulo;   // item code of the chord-angle component
    QString ItemVarilla;  // item code of the web-bar component
};

struct ComponenteBasico {
    QString Item;
    QString Referencia;
    QString Unidad;
    QString Descripcion;
    float PesoUnitario = 0;  // kg/m
};

// Row tables: entry 0 is an empty row standing for "not found"; rows 1..count in file order.
extern std::vector<FilaJoistSencillo> JoistSencillos;
extern int16_t NumeroJoistSencillos;
extern std::vector<FilaJoistCompuesto> JoistCompuestos;
extern int16_t NumeroJoistCompuestos;
extern std::array<ItemJoist, MaxItemsJoist + 1> ItemsJoist;
extern int16_t NumeroItemsJoist;
extern std::vector<ComponenteBasico> ComponentesBasicos;
extern int16_t NumeroComponentesBasicos;

// Sets the connector constants to their defaults and rereads them from conectoresestandar.csv; then
// reads JoistSencillos.csv when the simple table is empty. A file with more distinct references than
// the item tables hold is refused with a message, once per run.
void LeerConectoresYJoistSencillos();
void LeerJoistCompuestos();
// Basic components, then the assignment of components to each joist reference.
void LeerComponentesJoist();
void LlenarItemsJoist();
int16_t CantidadItemsJoist();
// Exact, case-sensitive comparison; 0 when none.
int16_t IndiceItemJoist(const QString& nombre);
int16_t IndiceComponenteBasico(const QString& item);
// Loads the connector constants the first time they are needed by a connector line.
void AsegurarConstantesConector();
// Empties every joist table and restores the connector defaults, so the next use reads the files
// again (a new program folder).
void VaciarTablasJoist();

// The design of one joist (lengths in m, weights in kg).
struct DisenoJoist {
    QString Referencia;
    float Altura = 0;
    float Longitud = 0;
    QString DescripcionAngulo;
    QString DescripcionVarilla;
    std::array<QString, 4> ReferenciasAngulos;
    std::array<QString, 4> ReferenciasBarras;
    std::array<float, 4> PesosAngulos{};
    std::array<float, 4> PesosBarras{};
    float PesoTotal = 0;
    float PesoAngulos = 0;
    float PesoBarras = 0;
    float LongitudCordonSuperior = 0;
    float LongitudCordonInferior = 0;
    float LongitudTotalOndas = 0;
    float LongitudCordonSuplementario = 0;
    int16_t CantidadOndas = 0;
    float SeparacionCimas = 0;
    float SeparacionCimaInicial = 0;
    float SeparacionCordonSuplementario = 0;
    float ExtremoCordonSuperior = 0;
    float ExtremoCordonInferior = 0;
    float ExtremoCordonSuplementario = 0;
    float DistanciaPrimeraCima = 0;
};

// Row of the simple-joist table for a reference (letter case ignored) and a length: a row within
// 0.01 of the length, else the nearest span above (direccion non-zero) or below (0); 0 when none.
int16_t BuscarFilaJoistSencillo(const QString& referencia, float longitud, int16_t direccion);
DisenoJoist CalcularJoist(const QString& referencia, float longitud);
DisenoJoist CalcularJoistDeLinea(const QString& linea);
DisenoJoist CalcularDespieceJoist(float longitud, float altura, const QString& itemAngulo, const QString& itemVarilla,
                                  float e1, float e2, float e3, float m);
// Special joist of chosen components (indexes 1..3 of the arrays are used).
DisenoJoist CalcularJoistEspecial(const std::array<QString, 4>& itemsAngulos, const std::array<QString, 4>& itemsBarras,
                                  const std::array<float, 4>& longitudesAngulos,
                                  const std::array<float, 4>& longitudesBarras, float longitud,
                                  const QString& referencia);
float PesoJoist(const QString& referencia, float longitud);
float PesoSeccionSencilla(int16_t fila, float longitud);

int32_t CantidadJoistEnLinea(const QString& linea);
int32_t CantidadJoistEnElemento(int16_t lista, int16_t elemento);
int32_t CantidadJoistEnLista(int16_t lista);
// soloJoist non-zero counts only the connectors of composite joists ("... JOIST ref L C").
int32_t CantidadConectoresEnLinea(const QString& linea, int16_t soloJoist);
int32_t CantidadConectoresEnElemento(int16_t lista, int16_t elemento, int16_t soloJoist);
int32_t CantidadConectoresEnLista(int16_t lista, int16_t soloJoist);
