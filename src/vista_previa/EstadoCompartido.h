#pragma once
// Shared scratch state of the output windows and commands: the error-or-cancel flag that dialogs
// and services set and their callers test, the fill marker line and the scratch value.
#include <QString>
#include <QVariant>
#include <cstdint>

// -1 after an error or a cancelled dialog, 0 otherwise.
extern int16_t HuboError;
// While a window fills its own controls from the settings it holds a marker ("quieto" in the
// print-options window, "no haga nada" in the preview); the controls' handlers then do nothing.
extern QString LineaAuxiliar;
// The answers of questions and markers left for the windows.
extern QVariant ValorAuxiliar;
