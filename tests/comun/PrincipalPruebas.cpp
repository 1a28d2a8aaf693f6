// Test main for the logic: an offscreen QGuiApplication (fonts and painting need one) and the
// scripted dialogs installed for every test.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "comun/Entorno.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EntornoPruebas);
    return RUN_ALL_TESTS();
}
