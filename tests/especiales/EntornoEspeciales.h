#pragma once
// Fixture of the joist, dowel-basket and pile tests: a temporary program folder without the shipped
// joist, dowel and coil catalogues (each test writes the files it needs), empty joist tables and a
// small bar catalogue.
#include <QFile>
#include <QString>

#include "catalogos/Barras.h"
#include "comun/Entorno.h"

class PruebaEspeciales : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a file of the program folder (the text as given; lines end where the text says).
    void EscribirArchivoPrograma(const QString& nombre, const QByteArray& contenido);
    void BorrarArchivoPrograma(const QString& nombre);
    // Sets bar type k of the working catalogue: names, diameter (mm) and weight per metre in both
    // columns (commercial w0, standard w1).
    static void DefinirBarra(int k, const QStringList& nombres, float diametro, float w0, float w1);

    QString programa;

private:
    TablaBarras barrasGuardadas_;
    int16_t numeroBarrasGuardado_ = 0;
    int16_t baseGuardada_ = 0;
};

// An element of list slot 0 with the given quantity and lines.
void PonerElemento(int e, int32_t cantidad, const QStringList& lineas);
