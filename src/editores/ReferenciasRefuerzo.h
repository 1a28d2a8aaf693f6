#pragma once
// The reinforcement references as the references window edits them: the codes typed in its grid,
// the references of the open schedule's lines, and the references file (.RefRef): the count, then
// a code line and a definition line per reference.
#include <QString>
#include <QStringList>
#include <cstdint>

// Path of the last references file chosen; the file dialogs start from it.
extern QString ArchivoReferencias;
// HuboError (shared with the output windows) is set after a failed or cancelled step of the
// references window.
#include "vista_previa/EstadoCompartido.h"

// Checks the codes typed for entries 1..NumeroReferencias (one per entry, in order) and stores them
// trimmed. False (HuboError set, after the message) when one is empty or two are equal.
bool AceptarCodigosReferencias(const QStringList& codigos);
// Creates references for every definition line of the open schedule.
void CrearReferenciasDeCartilla();
// The lines of a references file for entries 1..NumeroReferencias.
QStringList LineasArchivoReferencias();
// Saves the table to a file the user chooses. False when there is nothing to save, the dialog is
// cancelled or the file cannot be written (the previous file is then kept).
bool GuardarArchivoReferencias();
// Asks for an existing references file; sets ArchivoReferencias and HuboError.
void NombreArchivoReferenciaRefuerzo();
// Adds the references of the lines of a file whose code and definition are both new. False when the
// reading stopped early (the table full, or the file ended before the pairs it announced).
bool AdicionarReferenciasDeLineas(const QStringList& lineas);
// Adds the references of a file the user chooses. True when the grid is to be refilled.
bool AdicionarArchivoReferencias();
