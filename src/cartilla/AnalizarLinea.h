#pragma once
// The line interpreter: every definition line of a schedule element (typed, opened, imported,
// printed) is checked here and turned into an analysed-line record.
//
// A line holds the quantity in field 1 and the kind in field 2: a figure code, "JOIST",
// "CONECTOR", or for a straight bar the name of its bar type. Everything from the first "&" on is
// a remark and is ignored. The answer is "BIEN" for a valid line or the text of the check that
// failed.
#include <QString>
#include <array>
#include <cstdint>

// What one definition line means. Lengths are in the current length unit, weights in the current
// weight unit; flags are 1 when set.
struct LineaAnalizada {
    int32_t Cantidad = 0;          // number of pieces, field 1
    int16_t TipoFigura = 0;        // kind of the line (see NumeroTipoFigura; 20 for pile cages)
    float DimensionA = 0;          // first size of a stirrup, base of a triangle
    float DimensionB = 0;          // second base of a trapezoidal stirrup
    float Altura = 0;              // height of the figure
    QString CodigoGancho1;         // hook code of end 1 as LeerGancho gives it
    QString CodigoGancho2;         // hook code of end 2
    float LongitudGancho1 = 0;     // hook length of end 1
    float LongitudGancho2 = 0;     // hook length of end 2
    float Longitud = 0;            // developed length of one piece, hooks included
    float LongitudCorte = 0;       // cut length: Longitud less the bend gains
    float LongitudRecta = 0;       // straight body of a straight bar; main length of stock by weight
    float DimensionX = 0;          // horizontal extent for the drawings
    float DimensionY = 0;          // vertical extent for the drawings
    float NumeroVueltas = 0;       // turns of a spring
    int16_t IndiceBarra = 0;       // bar type in Barras, 0 when the kind has none
    float Traslapo = 0;            // overlap of a circle
    int16_t NumeroSegmentos = 0;   // bends of a free figure, segments of a polyline
    int16_t ContadorTramos = 0;    // arc segments counted by the polyline interpreter
    int16_t RamasSeparacion1 = 0;  // accordion: branches in the first spacing
    int16_t RamasSeparacion2 = 0;  // accordion: branches in the second spacing
    float Separacion1 = 0;         // accordion: first branch spacing
    float Separacion2 = 0;         // accordion: second branch spacing
    float DiametroCirculo = 0;     // diameter of a circle or spring; pile diameter
    int16_t IndiceMalla = 0;       // mesh type in Mallas
    int16_t IndiceJoist = 0;       // row of the single-joist table
    int16_t ConConectores = 0;     // joist with connectors, or connector line
    int16_t MarcaPasajunta = 0;    // dowel-basket line
    int16_t MarcaPilote = 0;       // pile-cage line
    QString NombreMalla;           // the mesh name as written in the line
    float ParametroForma1 = 0;     // first value of the drawing-form field
    float ParametroForma2 = 0;     // second value of the drawing-form field
    float Extremo1 = 0;            // mesh end overhangs as written or by default
    float Extremo2 = 0;
    float Extremo3 = 0;
    float Extremo4 = 0;
    float AnchoLamina = 0;   // mesh sheet width
    float LargoLamina = 0;   // mesh sheet length
    float ExtremoReal1 = 0;  // mesh end overhangs as the sheet calculation left them
    float ExtremoReal2 = 0;
    float ExtremoReal3 = 0;
    float ExtremoReal4 = 0;
    float AreaMalla = 0;       // area of one mesh sheet, square metres
    float DimensionMayor = 0;  // largest dimension of the piece
    float DimensionMenor = 0;  // smallest dimension, compared with the bar type's Cuerpominimo
    float Peso = 0;            // weight of one piece
    float Lado1 = 0;           // sides of a scalene triangle
    float Lado2 = 0;
    float Lado3 = 0;
};

constexpr int NumeroRegistrosLinea = 6;

// The six working records. Most callers use record 0; the sums over the lines of an element use
// record 5. Every analysis overwrites the record it is given.
extern std::array<LineaAnalizada, NumeroRegistrosLinea> LineasAnalizadas;

// Checks Linea and fills record Registro (0..5).
// Continuar: 0 ends the analysis at the first refused check; non-zero goes on and answers the
//   last failed check.
// TextoSalida: emptied by a straight-bar line whose length field is not a variable-length field.
// ColumnaPeso: the weight column (0 or 1) of the bar types; a negative value is replaced by
//   BaseDePesos, also in the caller's variable.
// Convertir: non-zero converts the sheet sizes of a mesh line from the other length unit.
QString AnalizarLinea(const QString& Linea, int16_t Registro, int16_t Continuar, QString& TextoSalida,
                      int16_t& ColumnaPeso, int16_t Convertir);

// In the editions that keep lengths to hundredths (Ulmeta, Torvalle), rounds the lengths of an
// analysed record to two decimals, as every analysis ends.
void RedondearLongitudesDeLinea(LineaAnalizada& r);

// True when the line answers "BIEN" analysed into record 0 (stop at the first failure, weights
// basis column, no conversion). Overwrites record 0 and the shared field arrays.
bool EsLineaValida(const QString& linea);

// True when the upper-cased text is one of the figure codes "P", "G", "E", "R", "C", "M", "A",
// "ET", "X", "T", "T2", "EB", "CH", "PQ", "V", "PASAJUNTA", "PILOTE". "JOIST" and "CONECTOR" are
// not figure codes.
bool EsCodigoFigura(const QString& texto);

// Clears record k before an analysis. LongitudCorte, ContadorTramos, NombreMalla, both drawing-form
// values, DimensionMayor, DimensionMenor, Peso and the three sides keep their previous values until
// a branch sets them.
void BorrarRegistroLinea(int16_t k);

// Reads a hook field ("L", "L0.25", "-G", "G0.10/0.15"): the code is the letter with its "-" when
// there was one, "X" for an invalid field; a bare letter takes the standard hook of the bar type
// named nombreBarra. An empty field leaves every out-parameter as it was. The second value is
// written only when the field gives one after a "/".
void LeerGancho(const QString& campo, QString& codigo, float& longitud, const QString& nombreBarra,
                float& segundoValor);

// Index of the first type of BarrasBase whose diameter lies within 0.1 mm of the given one, or 0.
int16_t BuscarDiametro(float diametro);
