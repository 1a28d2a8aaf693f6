#pragma once
// Operation centres: the production sites the business works from. Entry 0 of the table is the
// installation's own centre, entries 1..NumeroCentros the centres it may produce for. Each centre has
// its own data folders and schedule numbering and its own delivery lead times.
#include <QString>
#include <array>
#include <cstdint>

#include "entorno/DirectorioDatos.h"

struct CentroOperacion {
    QString Codigo;               // compared exactly (case and blanks count)
    QString Nombre;
    std::array<float, 8> Valores{};  // 1..7: delivery lead times in days by product kind
};

extern std::array<CentroOperacion, MaxCentros + 1> CentrosOperacion;
// The last index in use; 0 means no centre can be chosen.
extern int16_t NumeroCentros;

// Reads "centrosdeoperacion.txt" of the program folder (one centre a line, fixed columns: code
// 1-10, name 11-40, seven values of five characters from 51). Only the Torvalle edition has centres;
// lines after the 21st are ignored.
void LeaCentrosDeOperacion();
// The same from a given file (the reader's work).
void LeaCentrosDeOperacion(const QString& ruta);
