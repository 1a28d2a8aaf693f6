#pragma once
// Predefined schemes: parametric polyline figures whose segment fields name variables in place of
// numbers, with up to 20 variables and their default values.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxVariablesEsquema = 20;
constexpr int MaxEsquemas = 100;

struct VariableEsquema {
    QString Nombre;          // no blanks, not a number
    float ValorOmision = 0;  // default value
    float PosicionX = 0;     // label position on the scheme drawing
    float PosicionY = 0;
};

struct DatosEsquema {
    QString Nombre;  // reference, also the name of its .esq file
    int16_t NumeroVariables = 0;
    std::array<VariableEsquema, MaxVariablesEsquema + 1> Variables;  // 1..NumeroVariables
    QString Polilinea;  // segment fields, variable names standing for numbers
};

// Entry 0 is the scheme under edit; schemes are 1..NumeroEsquemas.
extern std::array<DatosEsquema, MaxEsquemas + 1> Esquemas;
extern int16_t NumeroEsquemas;
// The folder the schemes were loaded from.
extern QString CarpetaEsquemas;

// Index 1..NumeroEsquemas of the scheme with that name (letter case ignored, a trailing ".ESQ"
// dropped), or 0.
int16_t BuscarEsquema(const QString& nombre);
// Sorts entries 1..NumeroEsquemas by name (character codes, so case counts); entry 0 stays as it is.
void OrdenarEsquemas();
// The one-line text of entry i: name, variable count, quoted polyline, quoted variable block.
QString LineaDeEsquema(int16_t indice);
// The polyline text with the values of the pairs "name value ..." put in, "--" removed.
QString TextoPolilineaEsquema(const QString& polilinea, const QString& valores);
