#pragma once
// The print-settings file (".KstImp"): 128 lines, the first "VARIABLES DE IMPRESION KESTRA", then
// the text styles 1..50, the number formats 1..20, the page, summary, label and colour settings,
// the extra page texts, the production-label design, the page formats 1..5 and one more extra text.
#include <QString>

#include "catalogos/VariablesImpresion.h"

class LectorTexto;

extern const QString PrimeraLineaVariablesImpresion;  // "VARIABLES DE IMPRESION KESTRA"

// Writes the whole file to ArchivoVariablesImpresion. The previous file is replaced only when the
// new one is complete. False when the file could not be written (the previous one is kept).
bool GuardarVariablesImpresion();
// The 128 lines of the file, as GuardarVariablesImpresion writes them.
QStringList LineasVariablesImpresion();
// Reads lines 2 onwards of a print-settings file whose first line the caller has read and checked.
// A file that ends before line 88, or that has line 89 without line 90, is refused: false, and no
// setting is changed. Settings whose lines are missing at the end of an older, shorter file keep
// their values, except the production-label design (defaults) and page formats 1..5 (copies of
// format 0).
bool LeerVariablesImpresion(LectorTexto& archivo);
// The same on the lines after the first.
bool LeerVariablesImpresionDeLineas(const QStringList& lineasDespuesDeLaPrimera);

// The four values of a production-label area: each in Str form followed by two blanks. The twin is
// used for the picture areas.
QString CuatroValoresComoTexto(const AreaEtiqueta& area);
QString CuatroValoresComoTextoB(const AreaEtiqueta& area);
// Fields 1..4 of a line as an area (missing values 0). The twin is used for the picture areas.
AreaEtiqueta LeerCuatroValores(const QString& linea);
AreaEtiqueta LeerCuatroValoresB(const QString& linea);
// The production-label design a file without it gets.
DisenoEtiqueta DisenoEtiquetaPorOmision();
