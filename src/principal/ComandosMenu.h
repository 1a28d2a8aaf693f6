#pragma once
// The handler of each menu item. The commands of the menus' own files are known from the start;
// the main window registers the handlers it implements itself (new, open, save, import, units,
// exit). An item without a handler is disabled.
#include <QString>
#include <functional>

void RegistrarComandoMenu(const QString& control, std::function<void()> comando);
// The handler of an item; empty when there is none.
std::function<void()> ComandoMenu(const QString& control);
bool HayComandoMenu(const QString& control);

// The start-up rules of the menus for the active edition and the program folder (joist tables,
// operation centres, unit flags), the items without what they need disabled, and the
// production-order rule. Applied to MenusPrincipales.
void AplicarMenusDeInicio();
// The window's resize handler: the production-order rule.
void MDIForm_Resize();
// Whether the item can run now: a menu, or a command with its handler and everything it needs. An
// item that cannot run is shown disabled whatever the rules say.
bool ItemDisponible(const QString& control);
