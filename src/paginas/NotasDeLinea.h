#pragma once
// The warning line printed at the foot of a list page when a drawn line had a hook out of standard,
// mesh overhangs recalculated for production, or a mesh sheet beyond its transport limits.
#include <QString>

class SuperficieImpresion;

// The hook note of the edition in force.
QString NotaGanchoFueraDeNorma();

// Prints the notes of the flags that are set (GanchoElevado, AvisoPelosMalla, AvisoTransporteMalla)
// as one red, bold, underlined text in text style 5, 2 cm from the left edge and 0.7 cm below the
// bottom margin line of the page format in use; then text style 6 is applied and current Y put back
// (current X stays where the text ended, the pen colour black). Nothing in the label view (5) or
// when no flag is set.
void ImprimirNotasDeLinea(SuperficieImpresion& superficie);

// Hands ImprimirNotasDeLinea to the figure drawers, which call it when they mark a hook.
void InstalarNotasDeLinea();
