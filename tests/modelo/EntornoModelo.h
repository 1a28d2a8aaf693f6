#pragma once
// Fixture of the schedule-model tests: empty catalogues, schedule, groups, references and schemes,
// metric units, and helpers to define bar and mesh types and elements.
#include <QString>
#include <QStringList>
#include <ostream>

#include "comun/Entorno.h"

class PruebaModelo : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Bar type k of Barras: main name, diameter (mm), weight per metre (both columns), hooks L, U and
// G, bend gain and maximum length. Raises NumeroBarras to k.
void DefinirBarra(int k, const QString& nombre, float diametro, float peso, float l = 0.3f, float u = 0.25f,
                  float g = 0.15f, float ganancia = 0.02f, float maxima = 12.0f);
// The bar "3/8" of the examples: 9.525 mm, 0.56 kg/m, hooks L 0.3, U 0.25, G 0.15, bend gain 0.02,
// at most 12 m; as type k.
void DefinirBarra38(int k = 1);
// Mesh type 1 "M188": wires of 6 mm every 0.15 m both ways, 3.0 kg/m2, standard sheet 2.35 x 6,
// sheets up to 3 x 12.
void DefinirMalla188();
// Element e of a list slot with name, quantity and lines; raises the slot's count to e.
void PonerElemento(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas);
// Resets every table the model works on.
void VaciarModelo();

// Texts in assertion messages.
void PrintTo(const QString& texto, std::ostream* os);
