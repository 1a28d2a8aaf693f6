#pragma once
// How a printed row is spread over labels, and the order in which the wire groups of mesh rows are
// labelled. Both read the rows of Filas as ActualizarListas left them.
//
// A label text begins with one marker character, "{" (the row's whole quantity) or "[" (a part of
// it), followed by the pieces it stands for with one leading blank and, for a text of one element,
// the element words: "[  5 En V-1  ]", split by weight into "[ 2 En V-1 ] ".
#include <QString>
#include <cstdint>
#include <vector>

// The label texts of row k in textos[1..cuenta] (textos[0] stays empty; the list grows as needed).
// With DividirEtiquetas one text per element that holds the row, else one text for the row's total;
// then each text is split so that no label weighs more than pesoMaximo kg: texts of n pieces where
// n = Int(pesoMaximo x q / weight of q pieces). A mesh row whose type is packed in bundles takes
// the weight of one bundle as its limit and writes it back to pesoMaximo. When one piece alone
// weighs more than the limit, every label carries one piece. The quantities of a text's labels
// always add up to the text's quantity, and no label is left with none. Moves the progress display
// to k.
void RepartirLineaEnEtiquetas(int16_t& cuenta, std::vector<QString>& textos, int16_t k, int32_t& pesoMaximo);

// The pieces a label text stands for: the number after its first character, to the nearest whole.
int32_t CantidadDeTextoEtiqueta(const QString& texto);

// The wire groups of the rows as signed row numbers in orden[1..2R] (orden[0] = 0): +k the first
// (longitudinal) wires of row k, -k its second (transversal) wires; thickest wires first, and among
// equal diameters the longest wires first. A row that is not a mesh of the catalogue counts with
// diameter and length 0.
void CalcularDatosEtiquetasDeLineas(std::vector<int16_t>& orden);
