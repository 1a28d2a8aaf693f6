#pragma once
// The main window's menu bar, built from the menu tree (ArbolMenus.h): every menu and item carries
// its control name as objectName, and after every command the window shows MenusPrincipales again.
class QMainWindow;

// Builds the menus on the window and connects every item to its handler (ComandosMenu.h).
void ConstruirMenusPrincipales(QMainWindow* ventana);
// Shows MenusPrincipales: captions, visibility, enablement and checkmarks.
void MostrarMenusPrincipales(QMainWindow* ventana);
