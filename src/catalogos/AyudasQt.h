#pragma once
// Placing windows on the screen, and the parts of the small read-only list windows.
#include <QStringList>

class QBoxLayout;
class QDialog;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// Centres the window across the screen and places it in the upper quarter.
void CentrarForma(QWidget& forma);
// Centres the window on the screen, across and down.
void CentrarFormaB(QWidget& forma);

// A table to look at, not to edit: the given column titles, no row numbers, the last column taking
// the width left.
QTableWidget* GrillaDeConsulta(QWidget* padre, const QString& nombre, const QStringList& titulos);
// A cell that can be selected but not edited; numbers are aligned to the right.
QTableWidgetItem* CeldaDeConsulta(const QString& texto, bool numero = false);
// The "Cerrar" button (`ComCerrar`) at the right of a row added to the layout; it accepts the window.
QPushButton* BotonCerrar(QDialog& forma, QBoxLayout& caja);
