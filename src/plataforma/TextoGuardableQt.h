#pragma once
// Text boxes whose text ends in a stored file refuse, as they are typed or pasted, the characters
// that the files' code page cannot hold, and say which character it was; nothing typed is changed
// into "?" later when the file is written.
class QLineEdit;
class QWidget;

// Gives the box the refusal. A box that has a validator of its own keeps it.
void AdmitirSoloTextoGuardable(QLineEdit* caja);
// The same for every text box of the window.
void AdmitirSoloTextoGuardableEnVentana(QWidget* ventana);
