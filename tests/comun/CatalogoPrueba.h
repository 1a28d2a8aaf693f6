#pragma once
// Catalogue entries and schedule elements that the tests put in place by hand, and the text that
// pdftotext reads from a written PDF.
#include <QString>
#include <QStringList>
#include <cstdint>

// Bar type k: name, diameter (mm), weight per metre (both weight bases), L 0.3, U 0.25, G 0.15, the
// strength, the maximum fabrication and commercial length (0: none) and the bend gain. Raises the
// bar count to k.
void PonerTipoBarra(int k, const QString& nombre, float diametro, float peso, float fy = 420, float maxima = 0,
                    float gananciaDoblez = 0.02f);

// The parts of a mesh type that vary between tests; the rest is a 2.35 x 6 standard sheet made up
// to 12 m long.
struct MallaPrueba {
    float diametroLongitudinal = 6;
    float diametroTransversal = 6;
    float separacion = 0.15f;  // both ways
    float fy = 0;
    float anchoFabricacion = 3;
    float anchoTransporte = 2.5f;
    int16_t mallasPorPaquete = 9999;
};
// Mesh type k with its name and weight per square metre. Raises the mesh count to k.
void PonerTipoMalla(int k, const QString& nombre, float pesoMetroCuadrado, const MallaPrueba& datos = {});

// Element e of a list slot with name, quantity and lines; raises the slot's count to e.
void PonerElementoDeLista(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas);

// pdftotext of a PDF (pages primera..ultima when given), runs of blanks collapsed to one.
QString TextoDePdf(const QString& ruta, int primera = 0, int ultima = 0);
