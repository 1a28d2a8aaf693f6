#pragma once
// The title of the printed list view, the schedule-number text of a list header and the choice of
// the font of a text style of the lists.
#include <QString>
#include <cstdint>

// Sets TituloEncabezado from the preview's view code; codes without a title of their own leave it.
void TituloListado();
// The schedule-number text of list slot i (0..200): "Cot. 0" for a schedule without a number, the
// number of the current warehouse, or both numbers joined by " y " (current warehouse first) when the
// other warehouse numbered it too. Leaves the slot's entry of NumerosDeCartillas set.
QString DescripcionPedido(int16_t i);
// Lets the user choose font, size, colour, bold, italic, underline and strikethrough of text style
// `estilo` (0..50). Cancel leaves the style as it was and sets ErrorCompartido.
void ElegirFuenteListas(int16_t estilo);
