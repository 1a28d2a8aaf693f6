#pragma once
// Fixture of the listing tests: empty catalogues, schedule, rows, printed table and print settings,
// metric units, a list control that keeps what it is given, and helpers for bar and mesh types.
#include <QString>
#include <QStringList>
#include <ostream>

#include "catalogos/ControlLista.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"

class PruebaListados : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A list control that records its entries.
class ListaDePrueba : public ControlLista {
public:
    void Limpiar() override { entradas.clear(); }
    void Agregar(const QString& texto) override { entradas.append(texto); }
    void Seleccionar(int posicion) override { seleccion = posicion; }
    QStringList entradas;
    int seleccion = -1;
};

// Bar type k: main name, diameter (mm), weight per metre (both bases), yield strength, commercial and
// manufacturing maximum length (0 none); hooks L 0.3, U 0.25, G 0.15, bend gain 0.02. Raises
// NumeroBarras to k.
void PonerBarraListado(int k, const QString& nombre, float diametro, float peso, float fy = 420, float maxima = 12);
// Mesh type k: 6 mm wires every 0.15 m both ways, 2.35 x 6 standard sheet, the weight per square
// metre. Raises NumeroMallas to k.
void PonerMallaListado(int k, const QString& nombre, float pesoMetroCuadrado);
// Element e of list slot 0 with name, quantity and lines; raises the slot's count to e; its
// quantity in the print group is `impresion`.
void PonerElementoListado(int e, const QString& nombre, int32_t cantidad, const QStringList& lineas, int impresion = 1);
void VaciarListados();
