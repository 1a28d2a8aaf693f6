// Test main for the windows: an offscreen QApplication and the scripted dialogs installed for every
// test.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>

#include "comun/Entorno.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EntornoPruebas);
    // Opening a schedule shows its general-data window. A test that does not answer that window
    // itself (it only goes through the opening) sees it left by its close box after a second, as a
    // user would; tests of the window answer it long before.
    QTimer cierre;
    QObject::connect(&cierre, &QTimer::timeout, [] {
        auto* forma = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (forma == nullptr || forma->objectName() != QStringLiteral("FormaDatosGeneralesTorv")) return;
        const int vistas = forma->property("vistasSinRespuesta").toInt() + 1;
        forma->setProperty("vistasSinRespuesta", vistas);
        if (vistas >= 50) forma->reject();
    });
    cierre.start(20);
    return RUN_ALL_TESTS();
}
