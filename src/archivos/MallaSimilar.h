#pragma once
// Rewriting a line of another schedule for the working catalogues: its bar or mesh type is replaced
// by the matching type of the working tables (found by name, geometry or nearest diameter among
// the types stored with that schedule in BarrasCartilla and MallasCartilla).
#include <QString>

// The line rewritten, each field followed by two blanks. A mesh type without a match gives the text
// "No fue posible encontrar una malla similar a  " + its name and sets ErrorCompartido and
// HayError; a bar type without a match shows "Error en la linea " + the line and gives the line
// unchanged. Both flags are cleared first.
QString BuscarMallaSimilar(const QString& linea);
