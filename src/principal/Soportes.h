#pragma once
// What the main window's commands need from other parts of the program: the windows they show and
// the procedures they call. A window registers itself here when it is built; a command whose window
// or procedure is not present is disabled in the menus, and calling it does nothing.
#include <QString>
#include <QStringList>
#include <functional>

// Registers the way to show a window (modally when the command waits for it). An empty function
// removes the registration.
void RegistrarVentana(const QString& nombre, std::function<void()> mostrar);
bool HayVentana(const QString& nombre);
// Shows a registered window; false (and nothing happens) when it is not registered.
bool MostrarVentana(const QString& nombre);
// The operation-centre chooser, as the window registered it with the save flow.
void MostrarCentroDeOperacion();
bool HayCentroDeOperacion();
// Forgets every registration (tests).
void OlvidarVentanas();

// The procedures that other parts of the program have not delivered yet: a command that needs one
// of them stays disabled.
const QStringList& ProcedimientosPendientes();
bool ProcedimientoDisponible(const QString& nombre);
