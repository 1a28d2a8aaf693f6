#pragma once
// The figure of a line in a cell of a printed list, drawn by the figure drawers (DibujarFiguraDeLinea):
// the line's figure and, when asked, its texts, inside the cell (x1, x2, y1, y2 cm) made smaller by
// the insets.
#include <QString>
#include <cstdint>

class SuperficieImpresion;

struct OpcionesCelda {
    bool Textos = true;           // the line's texts beside the figure
    int32_t CantidadElementos = 0;  // above 1: the caption adds the total quantity
    QString Referencia;           // extra text of the caption
    bool Norma = false;           // the bar type's standard name
    bool Detalles = true;         // weights and details of the caption
    bool DetalleJoist = false;    // production details of joist, dowel and pile lines
    bool DetallePasajunta = false;
    bool DetallePilote = false;
    int32_t CantidadDe = 0;       // label count
    bool Figura = true;           // draw the figure
};

// The drawer that draws a line into a cell: the figure drawers, unless another one is registered
// (a test that records the cells); registering none goes back to the figure drawers.
using DibujanteFiguraDeLinea = void (*)(SuperficieImpresion& superficie, const QString& linea, int32_t colorLapiz,
                                        float anchoLapiz, int32_t colorTexto, float x1, float x2, float y1, float y2,
                                        float margenHorizontal, float margenVertical, const OpcionesCelda& opciones);
void RegistrarDibujanteFiguraDeLinea(DibujanteFiguraDeLinea dibujante);

void DibujarFiguraEnCelda(SuperficieImpresion& superficie, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, const OpcionesCelda& opciones);
