#pragma once
// Stand-ins for procedures and globals of other subsystems that the main-window commands call and
// that are not in the tree yet. Each one is removed as soon as its real owner arrives; the commands
// call them by the same names and arguments.
#include <QString>
#include <cstdint>


// The numbered save flow, the last-used files and the Brontal shape catalogue have their owners.
#include "cartilla/GuardarCartillaNumerada.h"
#include "cartilla/UltimosArchivos.h"
#include "catalogos/CatalogoPolilineas.h"

// Read by the print preview when it lays itself out.
extern bool MostrarSeleccionEnVistaPrevia;
