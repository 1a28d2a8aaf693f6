#include "cartilla/CalculoMalla.h"

#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Edicion.h"
#include "catalogos/Mallas.h"
#include "plataforma/TextoVB.h"

namespace {

float R3(float x) { return Redondee3(x); }

// Places wires of spacing s across a dimension L with requested end overhangs p1, p2 (0 = free)
// and a minimum overhang tol; gives the wire count n and the resulting overhangs r1, r2.
void CalcularAlambres(float L, float p1, float p2, float tol, float s, float& r1, float& r2, int16_t& n)
{
    if (EdicionActiva.EdicionProtegeSubidas) {
        tol = 0.025f;
    }
    if (!(s > 0)) {
        n = 0;
        r1 = 0;
        r2 = 0;
        return;
    }
    // Every loop below takes one wire off per turn; the bound keeps a degenerate size from looping.
    int vueltas = 0;
    auto seguir = [&vueltas]() { return ++vueltas < 100000; };
    if (p1 == 0 && p2 == 0) {
        n = CInt(Int(L / s) + 2);
        float x = R3((n - 1) * s);
        while (R3(L) <= x && seguir()) {
            --n;
            x = R3(x - s);
        }
        if (n <= 2) {
            tol = 0;
        }
        while (R3(2 * tol) > R3(L - x) && seguir()) {
            --n;
            x = R3(x - s);
        }
        const float resto = R3(L - x);
        r1 = R3(resto / 2);
        r2 = R3(resto - r1);
    } else if (p1 == 0) {
        r2 = p2;
        n = CInt(Int((L - p2) / s) + 2);
        float x = R3((n - 1) * s);
        while (R3(L - p2) <= x && seguir()) {
            --n;
            x = R3(x - s);
        }
        while (R3(L - x - p2) < tol && seguir()) {
            --n;
            x = R3(x - s);
        }
        r1 = R3(L - x - p2);
    } else if (p2 == 0) {
        r1 = p1;
        n = CInt(Int((L - p1) / s) + 2);
        float x = R3((n - 1) * s);
        while (R3(L - p1) <= x && seguir()) {
            --n;
            x = R3(x - s);
        }
        while (R3(L - x - p1) < tol && seguir()) {
            --n;
            x = R3(x - s);
        }
        r2 = R3(L - x - p1);
    } else {
        n = CInt(Int((L - p1 - p2) / s) + 2);
        float x = R3((n - 1) * s);
        while (n > 2 && R3(L - p1 - p2) < x && seguir()) {
            --n;
            x = R3(x - s);
        }
        if (R3(L - p1 - p2) == x) {
            r1 = p1;
            r2 = p2;
            return;
        }
        float resto = R3(L - x);
        while (n > 2 && p1 + p2 > resto && seguir()) {
            --n;
            x = R3(x - s);
            resto = R3(resto + s);
        }
        r1 = R3(resto / (p1 + p2) * p1);
        r1 = static_cast<float>(Val(Format(r1, QStringLiteral("00000.00"))));
        r2 = R3(resto - r1);
    }
}

}  // namespace

void CalcularMalla(CalculoMalla& c)
{
    if (c.IndiceMalla < 0 || c.IndiceMalla > MaxMallas) {
        return;
    }
    const TipoMalla& m = Mallas[c.IndiceMalla];
    CalcularAlambres(c.Ancho, c.PeloAncho1, c.PeloAncho2, 0.05f, m.SeparacionLongitudinal, c.PeloAnchoFinal1,
                     c.PeloAnchoFinal2, c.AlambresLongitudinales);
    CalcularAlambres(c.Largo, c.PeloLargo1, c.PeloLargo2, 0.05f, m.SeparacionTransversal, c.PeloLargoFinal1,
                     c.PeloLargoFinal2, c.AlambresTransversales);
    c.PesoLongitudinales = c.AlambresLongitudinales * c.Largo * PesoPorMetro(m.DiametroLongitudinal);
    c.PesoTransversales = c.AlambresTransversales * c.Ancho * PesoPorMetro(m.DiametroTransversal);
    c.PesoTotal = c.PesoTransversales + c.PesoLongitudinales;
}

// Not yet classified here: the mesh-line predicates need the sheet-size reader of the line
// interpreter. Until they are complete no mesh line counts as special.
bool EsMallaEspecial(const QString& linea)
{
    (void)linea;
    return false;
}
