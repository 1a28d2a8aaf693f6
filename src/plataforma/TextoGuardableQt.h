#pragma once
// Text boxes whose text ends in a stored file refuse, as they are typed or pasted, the characters
// that the files' code page cannot hold, and say which character it was; nothing typed is changed
// into "?" later when the file is written.
class QAbstractItemView;
class QLineEdit;
class QWidget;

// Gives the box the refusal. A box that has a validator of its own keeps it.
void AdmitirSoloTextoGuardable(QLineEdit* caja);
// The same for the cells the user types into in a grid or list. A view with a delegate of its own
// keeps it.
void AdmitirSoloTextoGuardableEnCeldas(QAbstractItemView* vista);
// The same for every text box and every grid of the window.
void AdmitirSoloTextoGuardableEnVentana(QWidget* ventana);
