#pragma once
// Production labels: one label per distinct line of a list slot (or, with the preview's
// "DIVIDIR ETIQUETAS" option, one per element that uses the line), laid out on the sheet and filled
// area by area as the production-label design says: background picture, figure, colour mark of the
// list's production bank, the two Code 39 barcodes and the fifteen texts.
#include <QString>
#include <cstdint>
#include <vector>

class SuperficieImpresion;

// The labels of one list slot, after the labels already on the current sheet. ultima: this slot is
// the last of the run, so no empty sheet is opened after its last label. The bar-label run calls it
// for the "Etiquetas Producción" view.
void ImprimirEtiquetasProduccion(SuperficieImpresion& superficie, int16_t lista, bool ultima);

// The label texts a row is cut into: one text per element that uses the row ("[  5 En V-1  ]",
// without the final ".") with DividirEtiquetas, else "{" and the row's total quantity. The list grows
// with the number of elements.
std::vector<QString> PiezasDeFilaProduccion(int16_t fila);

// A line text as the production label shows it: no double quotes and no two blanks in a row.
QString LimpiarTextoEtiquetaProduccion(const QString& texto);
