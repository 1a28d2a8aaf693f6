// Figure definitions on a picture box through the polyline renderer, and the stirrups E and EB drawn
// through theirs.
#include <vector>

#include "cartilla/GeometriaLinea.h"
#include "dibujo/AyudasPantalla.h"
#include "dibujo/DefinicionFigura.h"
#include "dibujo/DibujoPolilinea.h"
#include "dibujo/FigurasPantalla.h"
#include "plataforma/ColorVB.h"

using namespace pantalla;

// Turns the definition into a point chain, then analyses the same text so the bar index and both
// hooks come from the definition itself. Both are handed to DibujarPolilinea with the box as the
// only target.
void DibujarDefinicionEnPicture(const QString& definicion, LienzoPantalla& caja, float ampliacion, float libreAncho,
                                float libreAlto) {
    int16_t n = 0, primero = 0, ultimo = 0;
    std::vector<float> x, y, r;
    HacerPolilineaDeLinea(definicion, n, x, y, r, primero, ultimo);
    // A chain of one point has no segment to draw: the box is left as it was.
    if (n < 2) return;
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(definicion, 0, 0, salida, columna, 0);
    // Registro is read right after this analysis, so the bar and hook data belong to the
    // definition, not to any earlier line.
    const LineaAnalizada& d = Registro();
    DibujarPolilinea(0, n, x, y, r, d.IndiceBarra, d.CodigoGancho1, d.CodigoGancho2, d.LongitudGancho1,
                     d.LongitudGancho2, 1, n, -1, 1, RGB(90, 90, 90), -1, 3, RGB(255, 0, 0), 0.05f, -1, ampliacion,
                     libreAncho, libreAlto, &caja, nullptr, 0, 0, 0, 0, 0, 0, 0);
}

namespace {

void DibujarEstriboPorDefinicion(const QString& linea, LienzoPantalla& caja, int32_t colorTexto, bool escribirTextos,
                                 QString (*hacer)(const LineaAnalizada&)) {
    if (!EsLineaValida(linea)) return;
    // The definition is built from Registro once EsLineaValida accepts the line, and is uppercased
    // before drawing with fixed values 0.1, 0.5 and 0.15 for ampliacion, libreAncho and libreAlto.
    const QString definicion = hacer(Registro()).toUpper();
    DibujarDefinicionEnPicture(definicion, caja, 0.1f, 0.5f, 0.15f);
    if (!escribirTextos) return;
    QString salida;
    int16_t columna = -1;
    // Drawing analysed the definition, so the original line is analysed again before its width,
    // height and hook are read.
    AnalizarLinea(linea, 0, 0, salida, columna, 0);
    const LineaAnalizada& r = Registro();
    caja.ForeColor(colorTexto);
    // Both text lines start 55% across the box; the sizes line ends just above the vertical middle
    // and the g line prints below it.
    const double x = caja.ScaleLeft() + 0.55 * caja.ScaleWidth();
    const QString medidas = Formato(r.DimensionA, "##0.00#") + QStringLiteral("x") + Formato(r.Altura, "##0.00#");
    Escribir(caja, x, caja.ScaleTop() + caja.ScaleHeight() / 2 - caja.TextHeight(medidas), medidas);
    caja.CurrentX(x);
    caja.Print(QStringLiteral("g=") + Formato(r.LongitudGancho1, "###0.00#") +
               MarcaGancho(r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G")));
}

}  // namespace

void DibujarEstriboEnPicture(const QString& linea, LienzoPantalla& caja, int32_t, int32_t colorTexto,
                             bool escribirTextos) {
    // The third parameter is unused; the two entry points differ only in the builder they pass.
    DibujarEstriboPorDefinicion(linea, caja, colorTexto, escribirTextos, HacerDefinicionEstribo);
}

void DibujarEstriboBEnPicture(const QString& linea, LienzoPantalla& caja, int32_t, int32_t colorTexto,
                              bool escribirTextos) {
    DibujarEstriboPorDefinicion(linea, caja, colorTexto, escribirTextos, HacerDefinicionEstriboB);
}
