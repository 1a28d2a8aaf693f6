#pragma once
// The data-directory dialog: a modal window where the user edits the folder tables of the data
// directory. The window registers itself when it is created; the checks that need it (the folder
// accessibility check, the start-up check) call it through here, and tests script it.
#include <functional>

// The two variants of the dialog: one for each two-warehouse flag of the edition.
enum class VarianteDirectorioDatos { A, B };

// Shows the dialog modally. The answer is true when the user accepted the dialog (the tables may
// have changed), false when it was closed without accepting or when no dialog is registered.
using DialogoDirectorioDatos = std::function<bool(VarianteDirectorioDatos)>;

// Registers the dialog (an empty function removes it).
void RegistrarDialogoDirectorioDatos(DialogoDirectorioDatos dialogo);
// Whether a dialog is registered.
bool HayDialogoDirectorioDatos();
// Shows the registered dialog; false when none is registered or it was not accepted.
bool MostrarDialogoDirectorioDatos(VarianteDirectorioDatos variante);
// The variant of the edition: the one of the first two-warehouse flag (A when it is set, else B).
VarianteDirectorioDatos VarianteDeLaEdicion();

