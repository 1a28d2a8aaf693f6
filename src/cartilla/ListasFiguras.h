#pragma once
// The drop-down lists of the figure dialogs (figure kinds and schemes, bar, mesh and joist names,
// candidate values of a figure variable) and the measure of a text in the figure font.
#include <QString>

class ControlLista;
class SuperficieImpresion;

// The figure kinds, in the dialogs' order (a blank for the plain straight bar), the special kinds
// of the Vimbre edition when its joist tables are in the program folder, then every predefined scheme.
void LlenarComboTiposFigura(ControlLista& lista);
// esJoist: the joist item names; else with esBarra false the first name of every mesh type; else
// the first name of every bar type whose package-only flag matches soloPeso. Empty names are skipped.
void LlenarComboDiametros(bool esBarra, ControlLista& lista, bool soloPeso, bool esJoist);
// The candidate values of a figure variable (any letter case); a name without candidates leaves the
// list empty.
void LlenarComboVariable(const QString& variable, ControlLista& lista);
// Width in cm of the text (with one trailing blank; "1234567890" when empty) in text style 6, at
// least the minimum. The surface's font is kept in text style 0 meanwhile and put back afterwards.
float AnchoTextoConFuente(SuperficieImpresion& superficie, float minimo, const QString& texto);
