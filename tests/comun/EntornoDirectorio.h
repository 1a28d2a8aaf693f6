#pragma once
// Fixture of the data-directory tests: every folder table, the operation centres, the schedule
// numbers and the registered dialogs start empty, and the program folder is a temporary copy of
// the shipped one.
#include <QString>
#include <QStringList>

#include "comun/Entorno.h"

class PruebaDirectorio : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a text file of CR LF lines (Windows-1252), creating its folder.
    static void Escribir(const QString& ruta, const QStringList& lineas);
    // The lines of a text file (empty when it cannot be read).
    static QStringList Lineas(const QString& ruta);
    // A new folder inside the test's temporary folder.
    QString Carpeta(const QString& nombre);
    // The edition of the shared-directory tests: Torvalle with the ERP exchange and the first
    // two-warehouse flag, without the local-numbering variant.
    static void EdicionDosBodegas();

    QString programa;
};
