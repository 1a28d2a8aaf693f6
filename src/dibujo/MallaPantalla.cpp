// A welded-mesh line on a picture box: a fixed sheet schematic, its type and size, the overhangs and
// the warnings about them.
#include <algorithm>

#include "cartilla/CalculoMalla.h"
#include "catalogos/Mallas.h"
#include "dibujo/AyudasPantalla.h"
#include "dibujo/FigurasPantalla.h"
#include "plataforma/ColorVB.h"

using namespace pantalla;

namespace {

// Where each overhang is marked: two ticks and the letter centred on a point.
struct MarcaExtremo {
    // Text drawn at the mark's letter, "a" to "d"; each letter also heads its overhang's row in
    // the text column.
    const char* letra;
    // True for a and b, whose ticks stand below the sheet at x = t1 and t2; false for c and d,
    // whose ticks lie left of the sheet at y = t1 and t2.
    bool vertical;  // ticks across the x axis (a, b) or across the y axis (c, d)
    double t1, t2;  // the ticks' positions along their axis
    double px, py;  // the letter's centre
};

// Indexed like Extremo1..Extremo4. The sheet's wires span x -0.7..0.7 and y -0.5..0.5, so a and b
// mark the bottom edge's ends, and c and d mark the left edge's ends.
constexpr MarcaExtremo Marcas[4] = {
    {"a", true, -0.7, -0.3, -0.5, -0.7},
    {"b", true, 0.7, 0.3, 0.5, -0.7},
    {"c", false, -0.5, -0.2, -0.85, -0.35},
    {"d", false, 0.5, 0.2, -0.85, 0.35},
};

}  // namespace

// The scale runs x from -1.2 to 2.8 and y from 0.6 down to -1.0 (negative height, so y grows
// upwards). The sheet sits left of x = 1, where the text column starts.
void DibujarMallaEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, QString* mensaje) {
    const LineaAnalizada& r = Registro();
    if (mensaje != nullptr) mensaje->clear();
    caja.ScaleLeft(-1.2);
    caja.ScaleTop(0.6);
    caja.ScaleWidth(4);
    caja.ScaleHeight(-1.6);
    caja.ForeColor(colorLinea);
    caja.DrawWidth(1);
    for (double x : {-0.3, 0.0, 0.3}) caja.Line(x, -0.5, x, 0.5);
    caja.DrawWidth(2);
    for (double y : {-0.2, 0.0, 0.2}) caja.Line(-0.7, y, 0.7, y);

    caja.ForeColor(colorTexto);
    // An index outside 0..MaxMallas is clamped to the nearest end rather than refused.
    const TipoMalla& malla = Mallas[static_cast<size_t>(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))];
    Escribir(caja, 1, -2 * caja.TextHeight(malla.Nomenclatura[1]), malla.Nomenclatura[1]);
    const float extremos[4] = {r.Extremo1, r.Extremo2, r.Extremo3, r.Extremo4};
    caja.CurrentX(1);
    // All four overhangs at zero mean a standard sheet, shown by its width x length; any other sum
    // gives "ESPECIAL".
    if (extremos[0] + extremos[1] + extremos[2] + extremos[3] == 0) {
        caja.Print(Formato(LongitudEnUnidades(r.AnchoLamina), "##0.00#") + QStringLiteral(" x ") +
                   Formato(LongitudEnUnidades(r.LargoLamina), "##0.00#"));
    } else {
        caja.Print(QStringLiteral("ESPECIAL"));
    }
    // One row per overhang, printed even when empty. Row i therefore always belongs to letter
    // a..d.
    for (int i = 0; i < 4; ++i) {
        caja.CurrentX(1);
        if (extremos[i] > 0) {
            caja.Print(QString::fromLatin1(Marcas[i].letra) + QStringLiteral("=") +
                       Formato(LongitudEnUnidades(extremos[i]), "0.0##"));
        } else {
            caja.Print(QString());
        }
    }
    // The recalculation warning goes after a blank row, starting at x = -1, under the sheet. It
    // replaces the message; the transport warning is then appended after the trailing spaces.
    if (!ExtremosMallaCorrectos(r)) {
        caja.CurrentX(1);
        caja.Print(QString());
        caja.CurrentX(-1);
        caja.Print(QStringLiteral("Los pelos se recalcularán"));
        if (mensaje != nullptr) *mensaje = QStringLiteral("Los pelos se recalcularán   ");
    }
    if (!MallaDentroDeLimites(r)) {
        if (mensaje != nullptr)
            *mensaje += QStringLiteral("Esta malla posiblemente no se pueda transportar y genere sobrecostos");
    }
    // Only overhangs above zero are marked. The box is left with a red fore colour and pen width 1
    // when any mark is drawn.
    for (int i = 0; i < 4; ++i) {
        if (!(extremos[i] > 0)) continue;
        const MarcaExtremo& m = Marcas[i];
        const int32_t rojo = RGB(255, 0, 0);
        caja.ForeColor(rojo);
        caja.DrawWidth(1);
        if (m.vertical) {
            caja.Line(m.t1, -0.65, m.t1, -0.75);
            caja.Line(m.t2, -0.65, m.t2, -0.75);
        } else {
            caja.Line(-0.8, m.t1, -0.9, m.t1);
            caja.Line(-0.8, m.t2, -0.9, m.t2);
        }
        const QString letra = QString::fromLatin1(m.letra);
        Escribir(caja, m.px - caja.TextWidth(letra) / 2, m.py - caja.TextHeight(letra) / 2, letra);
    }
}
