#pragma once
// What the groups window does to the group table, apart from the window: create, copy, delete and
// rename groups, store a typed quantity, and the name check on leaving. Every operation works on
// Grupos and NumeroGrupos at once (there is no undo) and asks and warns through the platform's
// dialogs. The table keeps slots 2..30 for user groups; slot 31 is the print group, so a create or
// copy with 30 groups present is refused. Quantities and their totals are kept in 16 bits and
// summed in 32: an operation whose total would pass 32767 is refused and leaves the table as it was.
#include <QString>
#include <cstdint>

// "Crear Grupo": asks when exactly one user group exists, asks for the default quantity (a number
// above 10000 is refused and 0 taken instead), adds "Nuevo n" at the end with that quantity for
// every element and sums the total again. Answers the new group's slot, 0 when nothing was created.
int16_t CrearGrupo();
// "Copiar Grupo": a copy of group g (name, quantities, chosen flag) at the end, named "Copia de "
// and the name; the total summed again. Answers the new slot; 0 when g is not a group (the element
// name column) or nothing was created.
int16_t CopiarGrupo(int16_t grupo);
// "Eliminar Grupo": for a user group (g above 1) asks and, on Yes, removes it and sums the total
// again. True when the group was removed.
bool EliminarGrupoPreguntando(int16_t grupo);
// A name typed for group g: stored as typed; warns when another group has exactly that name.
void CambiarNombreGrupo(int16_t grupo, const QString& texto);
// A quantity typed for element e in group g: the text's number made positive, then rounded down (0
// when it is no number), is stored and the element's total summed again. False, with a message and
// nothing stored, when the quantity or the element's total would pass 32767.
bool CambiarCantidadGrupo(int16_t grupo, int16_t elemento, const QString& texto);

// The numbers the texts stand for, as 64-bit floats so that a huge number is not cut before it is
// checked. The default quantity of a new group is rounded down first and then made positive (-7.9
// gives 8); a quantity typed into the grid is made positive first (-7.9 gives 7).
double CantidadPorOmisionEscrita(const QString& texto);
double CantidadDeCeldaEscrita(const QString& texto);
// Leaving the window: false, naming the first repeated group name, when two groups share a name;
// otherwise the schedule is marked as changed and the answer is true.
bool SalirDeGrupos();
