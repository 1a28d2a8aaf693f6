#pragma once
// Where the windows of the main window's work stand. The main window keeps its documents (the
// element editor) in an MDI area under its menu bar; the picker windows (figure catalogues, polyline
// editor) float over that area. Their remembered places count from the area's top-left corner, as
// the documents' do, and every one of them is kept wholly inside the area, so none covers the menu
// bar or hangs past the main window's edges.
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

// One rule for every window the program opens: from now on, each window or dialog other than the
// main window that is shown while the main window is on the screen and does not lie wholly inside
// its work area is moved inside it, no further than it takes (below the menu bar, within the main
// window's edges); one larger than the area is first made smaller to fit as far as its smallest
// size allows, and then keeps its start inside. A window already inside stays where it is. The main
// window calls it once, when it is made.
void MantenerVentanasEnAreaDeTrabajo(QMainWindow& principal);
// The place that rule gives: the point to move a window to so that its frame, `tamano` in size with
// its caption bar, lies inside `area` (screen coordinates), as near to `lugar` (the frame's top-left
// as it would stand unmoved) as it can, its start first when it is larger than the area. `titulo` is the height
// of the caption bar the desktop will still put above that point: a window already made but not yet
// framed is moved by its inside, and its caption then stands above it; 0 for a framed window.
QPoint LugarEnAreaDeTrabajo(const QRect& area, QPoint lugar, QSize tamano, int titulo);

// The work area of the main window that owns `ventana` (its parent's window): the viewport of the
// main window's central document area, in screen coordinates. Empty when there is no such main
// window or it is not on screen.
QRect AreaDeTrabajo(const QWidget& ventana);

// Places a floating window at `posicion`, counted from the work area's top-left corner, and keeps
// its frame wholly inside the area as far as its size allows (its top-left corner first). Without a
// work area the position is the window's own on the screen, as given.
void ColocarEnAreaDeTrabajo(QWidget& ventana, QPoint posicion);
// The floating window's position as ColocarEnAreaDeTrabajo takes it.
QPoint PosicionEnAreaDeTrabajo(const QWidget& ventana);

// The document window (a sub-window of an MDI area) that holds `widget`; nullptr when it is not in one.
QWidget* DocumentoDe(const QWidget* widget);
// Moves a document window so that it lies wholly inside its area's viewport (its top-left corner
// first when it is larger).
void MeterEnArea(QWidget& documento);
// Keeps a document window inside its area from now on: whenever it is shown or changes size, and
// whenever the area does. The user may still drag it partly out.
void MantenerEnArea(QWidget& documento);
// Places a document window across the middle of its area, at a quarter of the free height.
void CentrarEnArea(QWidget& documento);
// Places a document window beside a floating window: its top at the floating window's top, its left
// edge at the floating window's right edge; then keeps it inside its area.
void ColocarJuntoA(QWidget& documento, const QWidget& ventana);
