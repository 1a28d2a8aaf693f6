/*
 * Draws a line's figure into a cell through a replaceable function pointer. By default it goes to
 * DibujarFiguraDeLinea, with OpcionesCelda unpacked into positional arguments and each flag turned
 * into -1 or 0.
 */
#include "paginas/CeldaFigura.h"

#include "dibujo/FigurasImpresion.h"

namespace {

// True becomes -1 and false becomes 0, the flag values passed to the figure drawer.
int16_t B(bool v) {
    return v ? int16_t(-1) : int16_t(0);
}

void DibujarConLasFiguras(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, const OpcionesCelda& o) {
    DibujarFiguraDeLinea(s, linea, colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2, margenHorizontal,
                         margenVertical, B(o.Textos), o.CantidadElementos, o.Referencia, B(o.Norma), B(o.Detalles),
                         B(o.DetalleJoist), B(o.DetallePasajunta), B(o.DetallePilote), o.CantidadDe, B(o.Figura));
}

DibujanteFiguraDeLinea dibujante = &DibujarConLasFiguras;

}  // namespace

void RegistrarDibujanteFiguraDeLinea(DibujanteFiguraDeLinea d) {
    // A null drawer puts the default back, so dibujante is never null.
    dibujante = d != nullptr ? d : &DibujarConLasFiguras;
}

void DibujarFiguraEnCelda(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, const OpcionesCelda& opciones) {
    dibujante(s, linea, colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2, margenHorizontal, margenVertical,
              opciones);
}
