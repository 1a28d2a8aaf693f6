#pragma once
// The business's separate programs for production orders, truck loading and reports. Each edition
// has its own version of each in the program folder; they are started by their exact file name,
// with no arguments and never through a shell.
#include <QString>
#include <functional>

#include "entorno/Edicion.h"

// The program file of each command for the edition; empty when no row of its table applies.
QString ProgramaPedidos(const Edicion& edicion);
QString ProgramaCargue(const Edicion& edicion);
QString ProgramaInformes(const Edicion& edicion);

// Starts a program of the program folder by its exact name. A missing program or a failed start is
// told by a message naming it; the answer says whether it started.
bool IniciarPrograma(const QString& nombre);

// "&PRoducción" and "&Cargue de camiones": the schedule may be left, the program starts, and the
// main window closes (which ends this program). When the program does not start, the main window
// stays.
void EjecutarPedidos_Click();
void EjecutarCargue_Click();
// "&Informes": the report program starts beside the main window.
void Informes_Click();

// Closes the main window; registered by the window.
extern std::function<void()> DescargarVentanaPrincipal;
