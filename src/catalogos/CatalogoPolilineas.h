#pragma once
// The customer's shape catalogue of the Brontal edition: each customer shape written once as a code
// and a description in the segment notation of the normalised polyline text, with the letters "a" to
// "f" in place of the dimensions ("aX -bY c<45.", "Ua", "La" for an L hook standing across its
// neighbour). A bar whose figure is a polyline is matched against it, allowing the shape to be turned
// by a multiple of 90 degrees, mirrored or read from the other end; the match gives the customer's
// code and the bar's value for each letter.
#include <QString>
#include <cstdint>
#include <vector>

// One normalised shape: a catalogue entry or the shape of one bar. The arrays are used from index 1
// to NumeroTramos.
struct FormaCatalogo {
    int16_t Codigo = 0;   // the customer's shape code (catalogue entries)
    QString Descripcion;  // as it was given
    int16_t NumeroTramos = 0;
    std::vector<QString> Valores;  // a letter "a".."f" in the catalogue, a number for a bar
    std::vector<QString> Ejes;     // "X", "Y", "U" (a U hook), "<" (a run at an angle) or empty
    std::vector<QString> Signos;   // "+" or "-": direction along the axis, or side of the hook
    std::vector<float> Angulos;    // degrees, 0 to below 360, for "<" segments; 0 for the others
};

// The export record of one definition line.
struct FiguraExportada {
    int16_t Cantidad = 0;
    int16_t Codigo = -1;  // -1 when there is none
    QString TextoDiametro;
    float ValorA = 0, ValorB = 0, ValorC = 0, ValorD = 0, ValorE = 0, ValorF = 0;
    float LongitudOPeso = 0;
};

// The catalogue, entries 1..NumeroFormasCatalogo in file order (entry 0 unused).
extern std::vector<FormaCatalogo> CatalogoPolilineas;
extern int16_t NumeroFormasCatalogo;

// Path of the catalogue under the program folder, as the program names it.
inline const QString ArchivoCatalogoPolilineas = QStringLiteral("\\FP\\BRONTAL_POLILINEAS.dat");

// Reads the catalogue file (found without regard to letter case): per line the code in characters 1
// to 4, a separator, the description from character 6 (trimmed). Lines without a description are
// skipped. A missing or unreadable file leaves the catalogue empty (every search then answers -1)
// and answers false; a file with more lines than the catalogue can number is refused with a message.
bool LeerCatalogoPolilineas();

// Fills the shape from a description. A field that fits no form shows "Error interno No 3687" and
// keeps an empty axis. Splits into the shared field arrays.
void NormalizarDescripcionPolilinea(const QString& descripcion, FormaCatalogo& forma);
// The shape turned by +90 degrees.
void IntercambiarEjesForma(FormaCatalogo& forma);
// The shape mirrored across the vertical axis.
void ReflejarForma(FormaCatalogo& forma);
// The shape read from its other end.
void InvertirForma(FormaCatalogo& forma);
// True when the bar shape has the catalogue shape's segments, axis, sign and angle for angle; the
// values of the letters "a".."f" go to ValorA..ValorF (a letter that occurs again must have the same
// value within 0.01).
bool CompararFormas(const FormaCatalogo& catalogo, const FormaCatalogo& barra, FiguraExportada& registro);
// Clears the record and looks the normalised segment text of a bar up in the catalogue: the first
// entry that matches one of the bar's 16 variants gives Codigo and the values; -1 when none does.
void BuscarFormaEnCatalogo(FiguraExportada& registro, const QString& texto);
