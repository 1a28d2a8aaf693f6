#pragma once
// Placing windows on the screen.
class QWidget;

// Centres the window across the screen and places it in the upper quarter.
void CentrarForma(QWidget& forma);
// Centres the window on the screen, across and down.
void CentrarFormaB(QWidget& forma);
