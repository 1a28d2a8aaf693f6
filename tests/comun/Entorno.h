#pragma once
// Test support shared by every test program.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "plataforma/DialogosGuionados.h"

// Installed once per test program: the program end throws ProgramaTerminado, the build's edition
// and number formats are set, and the unit-system adjustment is registered as the program does.
class EntornoPruebas : public ::testing::Environment {
public:
    void SetUp() override;
};

// Base fixture: fresh scripted dialogs for each test (checked for unexpected dialogs at the end),
// the build's edition restored, and on request a temporary copy of the shipped program folder as
// $KESTRA_HOME.
class PruebaKestra : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Copies the shipped program folder into a temporary folder and makes it the program folder.
    // Answers its path.
    QString UsarCarpetaProgramaTemporal();
    // A temporary folder for the test's own files.
    QString CarpetaTemporal();
    // Path of a fixture in tests/datos.
    static QString Fixture(const QString& nombre);

    DialogosGuionados dialogos;

private:
    std::unique_ptr<QTemporaryDir> programa_;
    std::unique_ptr<QTemporaryDir> temporal_;
};
