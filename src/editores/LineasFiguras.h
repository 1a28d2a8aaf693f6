#pragma once
// The figure catalogue's line composition: for each figure type, how its variable slots are set up
// when the figure is chosen (the combo filler) and which definition line its slot texts give (the
// line builder). Both work on a plain copy of the window's state, so that the window only copies
// its controls in and the results out.
//
// Nothing is validated here: texts typed into the slots go into the line as they stand, and the
// element editor's line check reports what is wrong with the line.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int NumeroSlotsFigura = 9;    // variable slots 0..8 of the catalogue window
constexpr int MaxCamposFigura = 30;     // fields 1..30 of a catalogue line

// The window's state as the builders read it.
struct EstadoFigura {
    QString Cantidad;                                   // quantity text
    QString Diametro;                                   // bar or mesh type text
    std::array<QString, NumeroSlotsFigura> Variables;   // slot texts
    std::array<bool, NumeroSlotsFigura> Visibles{};     // slot shown
    std::array<QString, MaxCamposFigura + 1> Campos;    // catalogue line fields 1..30 (1 icon, 2 code)
    int16_t NumeroCampos = 0;
};

// How a filler leaves one slot: shown or hidden; when shown and set up, its caption, the mode of
// its candidate list and its first text. A shown slot without a mode keeps its list and text.
struct PreparacionSlot {
    bool Visible = false;
    QString Unico;                  // when set, the list holds only this item (no mode)
    QString Titulo;
    QString Modo;                   // candidate-list mode of LlenarComboVariable
    std::optional<QString> Texto;   // first text; unset leaves the text as it is
};
using PreparacionSlots = std::array<PreparacionSlot, NumeroSlotsFigura>;

// The remembered values a filler starts from (defaults as in ultimo.fig).
struct RecuerdoFigura {
    float Longitud = 5.8f;
    float GanchoU = -99;
    float GanchoL = -99;
    float Cantidad = 1;
    float Base = 0.3f;
    float Altura = 0.5f;
    float Gancho = -99;
    float TraslapoCirculo = 0.2f;
    float DiametroCirculo = 0.5f;
    float VueltasEspiral = 10;
    float MallaB = -99;
    float MallaH = -99;
    std::array<float, 4> MallaDimensiones{0.3f, 0.4f, 0.5f, 0.6f};
    float Base2 = 0.78f;
    float N1 = 3;
    float S1 = 0.1f;
    float N2 = 4;
    float S2 = 0.25f;
    float PesoChipa = 300;
    float Radio = 0.9f;
    float Angulo = 45;
    std::array<float, 8> Longitudes{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};   // lengths a..h
};
// The remembered values as held in ValoresUltimaFigura.
RecuerdoFigura RecuerdoDeUltimaFigura();

// The general number-to-text conversion of the remembered values: shortest form, a zero before the
// point, no leading blank (5.8 gives "5.8", -99 gives "-99").
QString TextoNumeroGeneral(float valor);

// The text shown for a slot: "-99" stands for the standard value and is shown as "Estándar".
QString TextoMostradoSlot(const QString& texto);

// ---- Straight bars (type 1 by total length, type 15 by straight length).
// Number of hook variables a straight-bar catalogue line asks for (0, 1 or 2).
int NumeroGanchosEstandar(const EstadoFigura& estado);
// Slot 0 is the length; slots 1 and 2 the hooks. The quantity's first text is given apart.
PreparacionSlots LleneCombosEstandar(bool longitudTotal, const EstadoFigura& estado, const RecuerdoFigura& recuerdo);
// Every builder returns the texts it writes into the definition box, in order; the last is the line.
std::vector<QString> HagaLineaDeDefinicionEstandar(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionVarilla(const EstadoFigura& estado);

// ---- Stirrups (type 5), supports (type 16) and hooks (type 6).
PreparacionSlots LleneCombosEstribos(const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosGanchos(const RecuerdoFigura& recuerdo);
std::vector<QString> HagaLineaDeDefinicionEstribos(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionBURROS(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionGanchos(const EstadoFigura& estado);

// ---- Circles (type 4) and spirals (type 3).
PreparacionSlots LleneCombosCirculos(const EstadoFigura& estado, const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosEspirales(const EstadoFigura& estado, const RecuerdoFigura& recuerdo);
std::vector<QString> HagaLineaDeDefinicionCirculos(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionEspirales(const EstadoFigura& estado);

// ---- Trapezoid stirrups (type 9), triangles (types 11 and 13) and accordions (type 8).
PreparacionSlots LleneCombosEstribosTrapezoidales(const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosTriangulos(const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosTriangulos2(const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosAcordeones(const RecuerdoFigura& recuerdo);
std::vector<QString> HagaLineaDeDefinicionEstribosTrapezoidales(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionTriangulos(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionTriangulos2(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionAcordeones(const EstadoFigura& estado);

// ---- Coils (type 12), packages by weight (type 14) and joists (type 17): one variable each.
PreparacionSlots LleneCombosChipas(const RecuerdoFigura& recuerdo);
// The bar type's package weight as the only choice when the named bar is a package bar with a
// package weight; else the coil's choices.
PreparacionSlots LleneCombosPaquetes(const QString& barra, const RecuerdoFigura& recuerdo);
PreparacionSlots LleneCombosJoist();
std::vector<QString> HagaLineaDeDefinicionChipas(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionPAQUETES(const EstadoFigura& estado);
std::vector<QString> HagaLineaDeDefinicionJoist(const EstadoFigura& estado);

// ---- Welded-mesh sheets (type 7).
PreparacionSlots LleneCombosMallas(const EstadoFigura& estado, const RecuerdoFigura& recuerdo);
// anchoEstandar and largoEstandar: the standard sheet of the mesh type named in the state.
std::vector<QString> HagaLineaDeDefinicionMallas(const EstadoFigura& estado, float anchoEstandar, float largoEstandar);
// The standard sheet of a mesh type by name, from the working mesh catalogue (its editing slot 0
// when no type has that name).
std::pair<float, float> HojaEstandarMalla(const QString& nombre);

// ---- Polyline figures (type 2). The catalogue fields from 3 on are segment tokens of the figure
// language in which some characters stand for values the user chooses: "U" and "L" hook lengths,
// "R" a radius, "º" an angle and "A".."H" the lengths a..h. The tokens are handled as text only;
// the element editor's line check reads them.
// Fields 3..NumeroCampos upper-cased, each with one blank on each side; empty below three fields.
QString PlantillaPolilinea(const EstadoFigura& estado);
struct ContadoresPolilinea {
    int U = 0;          // occurrences of "U"
    int L = 0;          // occurrences of "L"
    int R = 0;          // occurrences of "R"
    int Angulos = 0;    // occurrences of "º"
    int Letras = 0;     // how many of the letters A..H occur at all
};
ContadoresPolilinea CuentePlaceholdersPolilinea(const QString& plantilla);
// One slot from 1 on per variable: U hook, L hook, radius, angle, then the lengths a, b, ...
// Slots past the eighth variable do not exist: a template needing more leaves those placeholders
// in the line as they stand.
PreparacionSlots LleneCombosPolilineas(const EstadoFigura& estado, const RecuerdoFigura& recuerdo);
std::vector<QString> HagaLineaDeDefinicionPOlilineas(const EstadoFigura& estado);
