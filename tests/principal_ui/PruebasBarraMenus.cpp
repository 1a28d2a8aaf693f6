// The main window's menu bar built from the menu tree: every item as an action with its name,
// caption and shortcut, the edition's rules shown, commands without their window disabled, and the
// items running their commands.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include "cartilla/Cartilla.h"
#include "comun/Entorno.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "principal/ArbolMenus.h"
#include "principal/FormaBasicakestra.h"
#include "elementos/SeleccionElementos.h"
#include "principal/Soportes.h"

namespace {

// Fixture that resets the shared state the menu bar reads before each test: the main window is
// unloaded, registered windows are forgotten, the element count, every schedule consecutive, the
// warehouse and the centre go to zero. With the consecutives at zero, the File menu's save caption
// starts without a number.
class BarraMenus : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        UsarCarpetaProgramaTemporal();
        DescargarBasicakestra();
        OlvidarVentanas();
        NumeroElementos[0] = 0;
        for (auto& b : ConsecutivoCartilla) b.fill(0);
        BodegaActual = 0;
        CentroActual = 0;
    }
    // The first common data folder is emptied because LosItemsEjecutanSusComandos points it at a
    // temporary folder; a later test would otherwise inherit that path.
    void TearDown() override {
        DescargarBasicakestra();
        OlvidarVentanas();
        CarpetaDatosComunes.fill(QString());
        PruebaKestra::TearDown();
    }
    // A submenu entry is reached through its QMenu's menuAction, found by the menu's object name.
    // Any other entry is a QAction with that object name. The menu is tried first. Returns null
    // when neither exists, which the callers assert against.
    static QAction* Accion(FormaBasicakestra* f, const QString& control) {
        if (QMenu* m = f->findChild<QMenu*>(control)) return m->menuAction();
        return f->findChild<QAction*>(control);
    }
};

// Walks every entry of ArbolMenus: each must exist as an action, agree on being a separator, and
// carry the tree's shortcut. An entry without a shortcut compares against an empty QKeySequence.
TEST_F(BarraMenus, CadaItemDelArbolEsUnaAccionConSuNombreTituloYAtajo) {
    FormaBasicakestra* forma = Basicakestra();
    for (const EntradaMenu& e : ArbolMenus()) {
        SCOPED_TRACE(e.Control.toStdString());
        QAction* a = Accion(forma, e.Control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isSeparator(), e.Separador());
        // Separators have no caption, so only real items are compared with their MenusPrincipales
        // title.
        if (!e.Separador()) {
            EXPECT_EQ(a->text(), MenusPrincipales.value(e.Control).Titulo);
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(e.Atajo));
    }
    // These fixed expectations pin four shortcuts independently of the tree, so a change in the
    // tree itself is also caught.
    EXPECT_EQ(Accion(forma, QStringLiteral("ArchivoNuevo"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Accion(forma, QStringLiteral("ArchivoAbrir"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(Accion(forma, QStringLiteral("archivoguardar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(Accion(forma, QStringLiteral("Imprimir"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The top level of the bar, in order.
    QStringList arriba;
    // Collects the object names of the bar's top-level actions in the order the bar shows them;
    // the expected list fixes both membership and order.
    for (QAction* a : forma->menuBar()->actions()) arriba << a->objectName();
    EXPECT_EQ(arriba, (QStringList{QStringLiteral("Archivo"), QStringLiteral("Preferencias"), QStringLiteral("Esquemas"),
                                   QStringLiteral("BarrasDeRefuerzo"), QStringLiteral("MallasElectrosoldadas"),
                                   QStringLiteral("Grupos"), QStringLiteral("ordendeproduccion"), QStringLiteral("precios1"),
                                   QStringLiteral("Ejecutar"), QStringLiteral("Acercade"), QStringLiteral("formas"),
                                   QStringLiteral("Polilineas"), QStringLiteral("PosFormados")}));
}

// The window is resized and then sent a resize event from 1024x720 to 900x600, so whatever the
// form does on resize has already run before visibility and enablement are read.
TEST_F(BarraMenus, LaEdicionDeLaCompilacionYLosComandosSinVentana) {
    FormaBasicakestra* forma = Basicakestra();
    forma->resize(900, 600);
    QResizeEvent evento(QSize(900, 600), QSize(1024, 720));
    QCoreApplication::sendEvent(forma, &evento);
    struct Caso {
        const char* control;
        bool visible;
        bool habilitado;
    };
    // For this build's edition the first six items are hidden and the rest are visible and
    // enabled.
    for (const Caso c : {Caso{"libras", false, true}, Caso{"pies", false, true}, Caso{"precios1", false, true},
                         Caso{"Ejecutar", false, true}, Caso{"ordendeproduccion", false, true},
                         Caso{"ExportarControl", false, true}, Caso{"InformeAprobacion", true, true},
                         Caso{"ArchivoNuevo", true, true}, Caso{"Salir", true, true}, Caso{"Acercade", true, true},
                         Caso{"Imprimir", true, true}, Caso{"Grupos", true, true}, Caso{"Pilotes", true, true},
                         Caso{"Pasajuntas", true, true}, Caso{"Polilineas", true, true},
                         Caso{"BarrasDeRefuerzo", true, true}, Caso{"ReferenciasRefuerzo", true, true},
                         Caso{"MallasElectrosoldadas", true, true}}) {
        SCOPED_TRACE(c.control);
        QAction* a = Accion(forma, QString::fromUtf8(c.control));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isVisible(), c.visible);
        // A hidden action is never enabled in the toolkit; the rule's enablement shows on visible items.
        if (c.visible) {
            EXPECT_EQ(a->isEnabled(), c.habilitado);
        }
    }
}

// Registers a window named FormaGrupos with a factory that does nothing, so the Grupos command has
// its window and is enabled. With no groups, the command only reports "No hay datos", which is
// answered with OK.
TEST_F(BarraMenus, LosItemsEjecutanSusComandos) {
    RegistrarVentana(QStringLiteral("FormaGrupos"), [] {});
    FormaBasicakestra* forma = Basicakestra();
    QAction* grupos = Accion(forma, QStringLiteral("Grupos"));
    ASSERT_TRUE(grupos->isEnabled());
    dialogos.ResponderMensaje(vbOK);
    grupos->trigger();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No hay datos")});

    // A temporary, empty folder as the first common data folder holds no approvals, so the
    // approval report ends with the "none approved from this computer" message.
    CarpetaDatosComunes[0] = CarpetaTemporal();
    dialogos.ResponderMensaje(vbOK);
    Accion(forma, QStringLiteral("InformeAprobacion"))->trigger();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No se han aprobado cartillas desde este computador"));
}

// The save item's caption is rebuilt each time the File menu is about to show. With consecutive 57
// it reads "Guardar cartilla  57" (two spaces), and with 0 it is the bare caption.
TEST_F(BarraMenus, AbrirElMenuArchivoRotulaGuardarConElNumero) {
    FormaBasicakestra* forma = Basicakestra();
    QMenu* archivo = forma->findChild<QMenu*>(QStringLiteral("Archivo"));
    ASSERT_NE(archivo, nullptr);
    ConsecutivoCartilla[0][0] = 57;
    // The signal is emitted directly rather than opening the popup, which is enough to run the
    // relabelling offscreen.
    Q_EMIT archivo->aboutToShow();
    EXPECT_EQ(Accion(forma, QStringLiteral("GuardarNumeroCotizacion"))->text(), QStringLiteral("Guardar cartilla  57"));
    ConsecutivoCartilla[0][0] = 0;
    Q_EMIT archivo->aboutToShow();
    EXPECT_EQ(Accion(forma, QStringLiteral("GuardarNumeroCotizacion"))->text(), QStringLiteral("Guardar cartilla"));
}

}  // namespace

// The preview step of the element selection exists only while the main window is loaded: it is
// empty before Basicakestra, set by it, and cleared again by DescargarBasicakestra.
TEST_F(BarraMenus, ImprimirLlegaALaVistaPreviaDespuesDeLaSeleccion) {
    ASSERT_FALSE(static_cast<bool>(PasosDeSeleccion().VistaPrevia));
    Basicakestra();
    EXPECT_TRUE(static_cast<bool>(PasosDeSeleccion().VistaPrevia)) << "the preview follows the element selection";
    EXPECT_TRUE(HayVentana(QStringLiteral("FormaVistaPrevia")));
    DescargarBasicakestra();
    EXPECT_FALSE(static_cast<bool>(PasosDeSeleccion().VistaPrevia));
}
