// Windows are placed centred across the screen and in its upper quarter, or in its middle.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "catalogos/AyudasQt.h"
#include "comun/Entorno.h"

namespace {

// Fixture with no members of its own; each test runs with PruebaKestra's set-up.
class CentrarFormaPrueba : public PruebaKestra {};

// Free space is halved across and quartered down: on a 1920 by 1080 screen the 200 by 100 form
// goes to x 860, y 245.
TEST_F(CentrarFormaPrueba, CentradaArribaEnLaPantalla) {
    QWidget forma;
    forma.resize(200, 100);
    CentrarForma(forma);
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(forma.x(), pantalla.left() + (pantalla.width() - 200) / 2);
    EXPECT_EQ(forma.y(), pantalla.top() + (pantalla.height() - 100) / 4);
}

// Here the free height is halved too, in integer division.
TEST_F(CentrarFormaPrueba, CentradaEnMedioDeLaPantalla) {
    QWidget forma;
    forma.resize(300, 120);
    CentrarFormaB(forma);
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(forma.x(), pantalla.left() + (pantalla.width() - 300) / 2);
    EXPECT_EQ(forma.y(), pantalla.top() + (pantalla.height() - 120) / 2);
}

}  // namespace
