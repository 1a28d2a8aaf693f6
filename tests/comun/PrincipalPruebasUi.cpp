// Test main for the windows: an offscreen QApplication and the scripted dialogs installed for every
// test.
#include <QApplication>
#include <gtest/gtest.h>

#include "comun/Entorno.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EntornoPruebas);
    return RUN_ALL_TESTS();
}
