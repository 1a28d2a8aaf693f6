#pragma once
// Stand-ins for procedures and globals of other subsystems that the main-window commands call and
// that are not in the tree yet. Each one is removed as soon as its real owner arrives; the commands
// call them by the same names and arguments.
#include <QString>
#include <cstdint>


// The numbered save flow.
#include "cartilla/GuardarCartillaNumerada.h"

// Writes ultimo.brr, ultimo.mll and ultimo.KstImp in the program folder.
void GuardarUltimosArchivos();
// Reads the complexity tables.
void LeerComplejidades();
// Reads the polyline shape catalogue of the Brontal edition.
void LeerCatalogoPolilineas();
// Read by the print preview when it lays itself out.
extern bool MostrarSeleccionEnVistaPrevia;
