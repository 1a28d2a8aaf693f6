#pragma once
// The pile, dowel-basket and joist windows as the main window's commands and the element editor
// reach them: modeless, made on first use, kept while the main window lives.
class QWidget;

// Registers the windows with the given parent; a null parent removes the registrations and closes
// the windows.
void RegistrarVentanasEspeciales(QWidget* padre);
