#pragma once
// Chosen elements of another schedule file (binary layout) added to the open schedule: names made
// unique against the open schedule with "?", every line rewritten for the working catalogues and
// stored in its canonical form. The whole file is checked before anything changes: a file whose
// counts exceed the tables or run past its end is refused with a message naming it.
#include <QString>
#include <QStringList>
#include <vector>

// The element names of the file, in file order. False (after the reader's message) when the file is
// not a binary schedule or is refused.
bool LeerNombresElementosImportar(const QString& ruta, QStringList& nombres);

// Imports the elements whose mark is set (marcas[i] for element i + 1 of the file). They start like
// a new element: quantity 1 and 0 in every group. A line that still fails the check after its type
// was matched is kept as it was written. False, with HayError set and the open schedule as it was,
// when the file is refused, the elements would pass 510 ("Al importar se excede el máximo número
// de elementos") or a mesh type of a chosen line has no match in the catalogue (its message shown).
bool ImporteElementosSeleccionados(const QString& ruta, const std::vector<bool>& marcas);

// Removes an empty first element (the one a new schedule starts with) together with its group
// quantities, after an import.
void QuitarPrimerElementoVacioImportado();
