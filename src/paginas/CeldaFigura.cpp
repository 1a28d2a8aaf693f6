#include "paginas/CeldaFigura.h"

namespace {
DibujanteFiguraDeLinea dibujante = nullptr;
}

void RegistrarDibujanteFiguraDeLinea(DibujanteFiguraDeLinea d) {
    dibujante = d;
}

void DibujarFiguraEnCelda(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, const OpcionesCelda& opciones) {
    if (dibujante != nullptr)
        dibujante(s, linea, colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2, margenHorizontal, margenVertical,
                  opciones);
}
