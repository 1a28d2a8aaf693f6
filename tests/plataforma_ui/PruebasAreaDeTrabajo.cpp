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

}  // namespace
