#pragma once
// The polyline figure language: a bar bent along a chain of straight segments and circular arcs,
// written as segment fields after the bar designation, with an optional hook at each end:
// ‹3 P 1/2 L .3Y .5X -.3Y L›. The interpreter turns the fields into the working arrays below (one
// entry per field, the hook legs just before the first and just after the last one), the extents
// of the figure, its developed and cut length and its count of arcs.
//
// The working arrays are program-wide and every interpretation overwrites them, so a caller reads
// what it needs before it interprets another line.
#include <QString>
#include <array>
#include <cstdint>

// Entries 0..50; the field in position i of the line fills entry i.
constexpr int MaxTramosPolilinea = 50;
using ArregloTramos = std::array<float, MaxTramosPolilinea + 1>;

extern ArregloTramos TramoDX;             // X component of the segment (of the chord for an arc)
extern ArregloTramos TramoDY;             // Y component
extern ArregloTramos TramoLongitud;       // developed length: straight length or arc length
extern ArregloTramos TramoLongitudCorte;  // length after the bend deduction
extern ArregloTramos TramoCentroX;        // arc centre relative to the segment's start point
extern ArregloTramos TramoCentroY;
extern ArregloTramos TramoRadio;          // signed radius; 0 for a straight segment or a hook leg
extern ArregloTramos TramoAnguloInicial;  // start angle of an arc, radians
extern ArregloTramos TramoAnguloFinal;    // end angle of an arc, radians

// The text is a plain number: an optional sign, digits with at most one decimal point and an
// optional exponent with E, E+ or E-.
bool EsNumero(const QString& texto);

// First and last segment field of the line last split into the shared field arrays: the first is 4,
// or 5 when field 4 holds a hook letter L, U or B; the last is the field count, or one less when
// the last field holds one.
void UbicarCampoGancho(int16_t& primero, int16_t& ultimo, int16_t numeroCampos);

// A segment field is well formed: a number, a number ending in X or Y, chord and radius (R), chord
// and rise (F), components (a/b), length and angle (l<a) or an arc by angles (a|b|r).
bool ValidarDatoPolilinea(const QString& campo);

// The commonest segment field: a number of digits and at most one point, written as a plain number
// would be, followed by its axis letter X or Y ("0.15X", ".5Y"), in at most 30 characters.
bool EsNumeroConEje(const QString& campo);
// The same check of field `campo` of the last split, whose value the split holds already.
bool ValidarCampoPolilinea(int campo);
// The same for a field EsNumeroConEje, checked on that value alone.
bool ValidarNumeroConEje(int campo);

// The arc of a field a|b|r (start angle and end angle in degrees, signed radius): its chord, its
// centre relative to the start point, its radius and its two angles in radians.
void LeerArcoPorAngulos(const QString& campo, float& dx, float& dy, float& centroX, float& centroY, float& radio,
                        float& anguloInicial, float& anguloFinal);
// The arc of a chord-and-radius field (upper-cased in place): the chord, the radius, the end
// point's angle (angulo1) and the start point's angle (angulo2). A radius of 0 leaves everything
// but the chord as it was.
void LeerArcoPorRadio(QString& campo, float& dx, float& dy, float& centroX, float& centroY, float& radio,
                      float& angulo1, float& angulo2);

// The results of one interpretation.
struct ResultadoPolilinea {
    float XMaximo = 0;
    float XMinimo = 0;
    float YMaximo = 0;
    float YMinimo = 0;
    int16_t Primero = 0;  // first entry to draw, start-hook legs included
    int16_t Ultimo = 0;   // last entry to draw, end-hook legs included
    float Longitud = 0;   // developed length
    float LongitudCorte = 0;
    int16_t PrimerCampo = 0;  // first segment field before the hook legs were added
    int16_t UltimoCampo = 0;  // last segment field with an entry, before the hook legs were added
    int16_t Arcos = 0;        // arc fields
};

// Interprets the line with the hooks given (codes as the hook reader gives them, "L", "-U"...,
// and their lengths). Nothing is written past entry 50: fields after the 50th and legs that would
// fall after it are left out (the line check refuses such lines).
void InterpretarPolilineaConGanchos(const QString& linea, const QString& codigoGancho1, float longitudGancho1,
                                    const QString& codigoGancho2, float longitudGancho2, ResultadoPolilinea& r);
// The same for the line the shared field arrays hold split already: `linea` upper-cased, split into
// numeroCampos fields, its bar type indiceBarra (as its field 3 names it), its first and last
// segment fields as UbicarCampoGancho gives them for that split. The line interpreter reads a
// polyline line so, without splitting it or looking its bar type or its hook fields up again.
void InterpretarPolilineaSeparada(const QString& linea, int16_t numeroCampos, int16_t indiceBarra, int16_t primerCampo,
                                  int16_t ultimoCampo, const QString& codigoGancho1, float longitudGancho1,
                                  const QString& codigoGancho2, float longitudGancho2, ResultadoPolilinea& r);

// Interprets the line with the hooks of analysed-line record k, which the caller filled by
// analysing the same line. Leaves the upper-cased line in LineaLeida and its fields in the shared
// field arrays.
void InterpretarPolilinea(int16_t k, const QString& linea, float& xMaximo, float& xMinimo, float& yMaximo,
                          float& yMinimo, int16_t& primero, int16_t& ultimo, float& longitud, float& longitudCorte,
                          int16_t& sinUso1, int16_t& sinUso2, int16_t& arcos);
// Legs of the start hook of record k written before the first entry, which moves back.
void AgregarGanchoInicial(int16_t k, int16_t& primero);
// Legs of the end hook of record k written after the last entry, which moves on.
void AgregarGanchoFinal(int16_t k, int16_t& ultimo);

// The same with the hook given by its code and length (the interpreter's own form).
void AgregarPatasGanchoInicial(const QString& codigo, float longitud, int16_t& primero);
void AgregarPatasGanchoFinal(const QString& codigo, float longitud, int16_t& ultimo);

// Number of legs a hook code adds at its end: 1 for L, 2 for U, 3 for B (with or without "-").
int16_t PatasDeGancho(const QString& codigo);

// The letter of a hook code of one letter, alone or after a "-" ("L", "-U"); 0 for any other code.
inline char16_t LetraDeCodigoGancho(const QString& codigo) {
    const qsizetype n = codigo.size();
    const QChar* datos = codigo.constData();
    if (n == 1) return datos[0].unicode();
    if (n == 2 && datos[0].unicode() == u'-') return datos[1].unicode();
    return 0;
}
