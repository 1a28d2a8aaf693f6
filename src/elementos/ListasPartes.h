#pragma once
// The choice lists beside the five part boxes of the line panel: quantities, the dimension and end
// choices that fit a figure code, and the family names of figure codes and figure numbers. Pure
// functions of the figure code, the catalogues and the ranges held for the editor.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The values start, start + step, ... below the end, then the end itself: a value within a
// thousandth of the step of the end counts as the end, and an end the steps do not land on is added.
std::vector<float> ValoresRango(float inicio, float fin, float paso);

// The ranges of the dimension choices (metres, counts), set when the editor loads; the mesh sizes
// follow the length unit in force at that moment.
struct RangosDimension {
    std::vector<float> Rectas;         // straight and polyline lengths 0.50..12.00 by 0.25
    std::vector<float> Lados;          // stirrup and hook sides 0.10..0.60 by 0.05
    std::vector<float> GanchosCortos;  // short hook lengths 0.05..0.25 by 0.05
    std::vector<float> Diametros;      // spring and circle diameters 0.25..0.80 by 0.05
    std::vector<float> Espiras;        // spring counts 5..100
    std::vector<float> Pasos;          // accordion pitches 0.10..0.30 by 0.10
    std::vector<float> Ramas;          // accordion counts 5..7
    std::vector<float> AnchosMalla;    // mesh sheet widths 1.50..2.35 by 0.25
    std::vector<float> LargosMalla;    // mesh sheet lengths 1.50..6.00 by 0.25
};
RangosDimension CalcularRangosDimension();

// "1" to "100".
QStringList OpcionesCantidad();
// The dimension choices of a figure code (trimmed, upper case) and, for bundles and meshes, the bar
// or mesh name of the diameter box. The first item is two blanks (an empty choice), except for a
// bundle sold by weight and a mesh limited to its standard sheet, which offer their one value.
QStringList OpcionesDimensiones(const QString& figura, const QString& diametro, const RangosDimension& rangos);
// The end (hook) choices of a figure code; the first item is two blanks.
QStringList OpcionesFinales(const QString& figura);

// Family name of a figure code, compared exactly.
QString Mensajesegunfigura(const QString& codigo);
// The family name of a figure number is MensajesegunNfigura, kept with the complexity export.
