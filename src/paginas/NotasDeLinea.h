#pragma once
// The notes at the foot of a list page: the warning line of the drawn lines (a hook raised to its
// bar type's minimum, mesh overhangs recalculated, a sheet too large to transport) and the note of a
// diameter made only on special order. Both stand at a fixed place near the page foot, 2 cm from the
// left edge, so a note printed again on the same page prints over itself.
#include <QString>

class SuperficieImpresion;

// The warning line of the line-note flags (GanchoElevado, AvisoPelosMalla, AvisoTransporteMalla) in
// red, bold and underlined; nothing in the label view or when no flag is set. Leaves text style 6
// applied and the current y as it found it.
void ImprimirNotasDeLinea(SuperficieImpresion& superficie);
// The text of that line for the flags as they stand (empty when none is set).
QString TextoNotasDeLinea();
// The hook note of the edition in force.
QString NotaGanchoFueraDeNorma();
// "***  Este diámetro se fabrica solamente bajo pedido especial" in the element summary, weight
// summary, dispatch-table and quotation views, when a printed row uses a bar type made only on
// special order.
void ImprimirNotaBajoPedido(SuperficieImpresion& superficie);
// Some row 1..Filas.NumeroFilas that is not a mesh, joist, connector, dowel or pile row uses a bar type
// made only on special order.
bool HayDiametroBajoPedido();
// Hands ImprimirNotasDeLinea to the figure drawers, which call it after each line they draw.
void InstalarNotasDeLinea();
