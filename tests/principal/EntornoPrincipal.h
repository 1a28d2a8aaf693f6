#pragma once
// Fixture of the main window's command tests: an empty schedule with today's state, a temporary
// program folder, data folders of their own, no windows registered and no approval marks.
#include <QString>
#include <QStringList>
#include <ostream>

#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"

class PruebaPrincipal : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
    // A folder under the test's temporary folder, created.
    QString Carpeta(const QString& nombre);
    // The windows shown, in order (each registered window records its name when shown).
    QStringList ventanasMostradas;
    void RegistrarVentanaDePrueba(const QString& nombre);
    QString programa;
};

// Resets the schedule, groups, numbers, headers, marks and menu state.
void VaciarEstadoPrincipal();
// Element e of the open schedule with a name, quantity in group 1 (and in group 2) and lines.
void PonerElementoPrincipal(int e, const QString& nombre, int16_t cantidad, const QStringList& lineas);
// The bar "3/8" as bar type 1.
void DefinirBarraPrincipal();
// Reverses the control-line scrambler (character k lowered by (k + key) mod 7).
QString DescifrarLineaControl(const QString& texto, int clave);
