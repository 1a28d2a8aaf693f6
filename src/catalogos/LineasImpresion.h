#pragma once
// One text line per print-settings record or block, as the print-settings file stores them (the
// schedule file stores the extra page texts too). Each only builds a text; readers split the line
// and take the fields back by position.
#include <QString>
#include <cstdint>

#include "catalogos/VariablesImpresion.h"

QString LineaEstiloDeTexto(int16_t estilo);   // 0..50, 12 fields
QString LineaFormatoPagina(int16_t formato);  // 0..5, 73 fields
QString LineaFormatoNumero(int16_t formato);  // 0..20, 7 fields
QString LineaTextoAdicional(int16_t titulo);  // 0..10, 3 fields
QString LineaVariablesImpresion1();           // element-by-element weight summary, 5 fields
QString LineaVariablesImpresion2();           // element-by-element lists, 9 fields
QString LineaVariablesImpresion3();           // label sheets, 17 fields
QString LineaVariablesImpresion4();           // weight summary, 12 fields

// The items the lines are made of: a number in Str form, a quoted text (a double quote inside
// becomes two apostrophes, so it cannot end the field early).
QString TextoCitado(const QString& texto);
