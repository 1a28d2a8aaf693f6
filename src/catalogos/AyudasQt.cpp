#include "catalogos/AyudasQt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Places the window centred across the screen, with the free height above it divided by `parte`.
void Centrar(QWidget& forma, int parte) {
    QScreen* pantalla = forma.screen() != nullptr ? forma.screen() : QGuiApplication::primaryScreen();
    if (pantalla == nullptr) {
        return;
    }
    const QRect area = pantalla->geometry();
    forma.move(area.left() + (area.width() - forma.width()) / 2,
               area.top() + (area.height() - forma.height()) / parte);
}

}  // namespace

void CentrarForma(QWidget& forma) { Centrar(forma, 4); }

void CentrarFormaB(QWidget& forma) { Centrar(forma, 2); }
