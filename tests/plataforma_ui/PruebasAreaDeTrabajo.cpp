// Windows larger than the main window's work area: a floating window and a document window are
// placed with their start (the caption, the top-left corner) inside the area, where they can still be
// taken and moved, and only their far end hangs past the area.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "comun/Entorno.h"
#include "plataforma/AreaTrabajoQt.h"

namespace {

class AreaDeTrabajoVentanas : public PruebaKestra {};

TEST_F(AreaDeTrabajoVentanas, UnaVentanaMayorQueElAreaQuedaConSuComienzoDentro) {
    QMainWindow principal;
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.move(150, 100);
    principal.resize(640, 480);
    principal.show();
    QApplication::processEvents();
    const QRect enPantalla(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());

    QWidget flotante(&principal, Qt::Window);
    flotante.resize(enPantalla.width() + 300, enPantalla.height() + 200);
    ASSERT_EQ(AreaDeTrabajo(flotante), enPantalla);
    ColocarEnAreaDeTrabajo(flotante, QPoint(30, 40));
    EXPECT_EQ(flotante.pos(), enPantalla.topLeft());

    QMdiSubWindow* documento = area->addSubWindow(new QWidget);
    documento->resize(enPantalla.width() + 300, enPantalla.height() + 200);
    documento->move(30, 40);
    MeterEnArea(*documento);
    EXPECT_EQ(documento->pos(), QPoint(0, 0));
}

// The place the one rule gives a window, for a frame of a known caption height: the caption that a
// window not framed yet will get above the point it is moved to stands inside the area, never over
// what lies above it (the menu bar); a framed window (caption 0) is placed by its frame.
TEST_F(AreaDeTrabajoVentanas, ElLugarDejaDentroDelAreaLaBarraDeTituloQueLaVentanaAunNoTiene) {
    const QRect area(100, 80, 800, 600);  // screen coordinates; the menu bar lies above y = 80
    struct Caso {
        const char* que;
        QPoint lugar;   // where the window stands now (its frame's top-left when framed)
        QSize tamano;   // the frame's size, caption included
        int titulo;     // the caption still to come above the point moved to
        QPoint esperado;
    };
    const Caso casos[] = {
        {"framed, inside: stays", {150, 120}, {300, 200}, 0, {150, 120}},
        {"framed, over the menu: to the top", {150, 20}, {300, 200}, 0, {150, 80}},
        {"framed, past the bottom: up by what it takes", {150, 600}, {300, 200}, 0, {150, 480}},
        {"unframed, over the menu: caption below the top", {150, 20}, {300, 230}, 30, {150, 110}},
        {"unframed, inside: the caption counted", {150, 120}, {300, 230}, 30, {150, 150}},
        {"unframed, as tall as the area", {150, 80}, {300, 600}, 30, {150, 110}},
        {"unframed, past the bottom", {150, 700}, {300, 230}, 30, {150, 480}},
        {"unframed, taller than the area: its start inside", {950, 0}, {300, 900}, 30, {600, 110}},
        {"framed, wider than the area: its start inside", {-50, 90}, {1000, 100}, 0, {100, 90}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QPoint lugar = LugarEnAreaDeTrabajo(area, c.lugar, c.tamano, c.titulo);
        EXPECT_EQ(lugar, c.esperado);
        // Where the frame, caption included, then stands: never above the area's top.
        const QRect marco(lugar - QPoint(0, c.titulo), c.tamano);
        EXPECT_GE(marco.top(), area.top());
        EXPECT_GE(marco.left(), area.left());
        if (c.tamano.height() <= area.height()) {
            EXPECT_LE(marco.bottom(), area.bottom());
        }
    }
}

}  // namespace
