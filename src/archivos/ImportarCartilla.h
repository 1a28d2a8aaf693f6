#pragma once
// Import of the elements of another schedule into the open one: the binary layout, the text record
// layout and the element-list layout, told apart by the file's first line. Imported lines are
// rewritten in the terms of the open schedule's catalogues. The file is checked before anything
// changes: counts that exceed the tables or run past the file's end refuse it with a message naming
// it. ErrorCompartido tells the caller whether the import failed or stopped (the group limit too).
#include <QString>

// The path of the file to import, set by the caller.
extern QString ArchivoImportacion;

// Brings the schedule to metres and kilograms and imports ArchivoImportacion.
void ImportarElementos();
void ImportarSegunFormatoTexto();
void AbrirImportacionBinaria();
void ImportarDeCartilla();
void ImportarDeTexto();
void ImportarDeTextoAntiguo();
