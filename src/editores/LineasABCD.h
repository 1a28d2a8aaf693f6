#pragma once
// The ABCD schemes: a short line (quantity, scheme number, bar, then the dimensions A to E) turned
// into a definition line by the scheme's template, in which the letters a to e stand for the
// dimensions.
#include <QString>
#include <array>

#include "editores/CatalogoIconos.h"

// Index 1..n of the first shown scheme whose field 1 is the number (letter case ignored); 0 when
// none.
int NFiguraSegunDefinicion(const CatalogoIconos& catalogo, const QString& numero);
// Which of the dimension boxes A..E (entries 0..4) a scheme's catalogue line uses: the letters a to
// e anywhere in the line, letter case counting.
std::array<bool, 5> LetrasUsadas(const QString& lineaCatalogo);
// The short line built from the boxes: a disabled box keeps its place with "?".
QString ConstruyaLineaABCD(const QString& cantidad, const QString& numero, const QString& barra,
                           const std::array<QString, 5>& dimensiones, const std::array<bool, 5>& habilitadas);
// Checks and converts a short line. True with the definition line in resultado; false with the
// reason in resultado. Sets HayError accordingly.
bool RevisionLineaEsquemasNumerados(const CatalogoIconos& catalogo, const QString& lineaABCD, QString& resultado);
