#pragma once
// Heat numbers and suppliers of the steel of a schedule's production order, printed by the weight
// report per bar type and standard length. The production office writes them beside the order in two
// text files, one line per bar type: a bar name, the general text, the texts of standard lengths
// 1, 2, ... and last the text of coils and packages.
#include <QString>
#include <array>
#include <cstdint>

#include "catalogos/Barras.h"
#include "entorno/Consecutivos.h"

// The folder of the current production order (the load folder of its date, or the folder of
// undated orders).
extern QString CarpetaPedido;

// Suppliers of one bar type: entry 0 general, entries 2..14 standard lengths 1..13, entry 15 coils
// and packages; entry 1 is not used.
using ProveedorBarra = std::array<QString, 16>;
extern std::array<ProveedorBarra, MaxBarras + 1> Proveedores;

// The heat file and the supplier file of a list slot.
QString ArchivoColadas(int16_t lista);
QString ArchivoProveedores(int16_t lista);

// Clears the heat texts of every bar type (ColadaFigurada, the general text; ColadaLongitud of each
// standard length; ColadaChipa, coils and packages) and loads them from the heat file of the slot.
// Texts beyond the 13 standard lengths are ignored.
void LeerColadas(int16_t lista);
// Clears every supplier entry and loads Proveedores from the supplier file of the slot. Texts beyond
// the 13 standard lengths are ignored.
void LeerProveedores(int16_t lista);
