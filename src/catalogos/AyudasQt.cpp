#include "catalogos/AyudasQt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentrarForma(QWidget& forma)
{
    QScreen* pantalla = forma.screen() != nullptr ? forma.screen() : QGuiApplication::primaryScreen();
    if (pantalla == nullptr) {
        return;
    }
    const QRect area = pantalla->geometry();
    forma.move(area.left() + (area.width() - forma.width()) / 2, area.top() + (area.height() - forma.height()) / 4);
}
