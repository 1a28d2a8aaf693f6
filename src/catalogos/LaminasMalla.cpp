#include "catalogos/LaminasMalla.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "plataforma/TextoVB.h"
#include "plataforma/ValorRedondeado.h"

namespace {

float R3(float x) {
    return Redondee3(x);
}

// First wire count of a layout: Int(espacio / s) + 2, or false when it does not fit a 16-bit count.
bool ConteoInicial(float espacio, float s, int16_t& n) {
    const double conteo = Int(static_cast<float>(espacio / s)) + 2.0;
    if (!std::isfinite(conteo) || conteo > 32767.0 || conteo < -32768.0) return false;
    n = static_cast<int16_t>(conteo);
    return true;
}

}  // namespace

namespace {

// The layout of one direction with the tolerance already chosen for the edition.
void Alambres(float L, float p1, float p2, float tol, float s, float& r1, float& r2, int16_t& n);

// The last layouts, by the bits of their five inputs: a schedule's sheets repeat their sizes, and
// a layout rounds its span over and over. The layout depends on nothing else.
struct LayoutRecordado {
    std::array<uint32_t, 5> entradas{};
    bool lleno = false;
    float r1 = 0;
    float r2 = 0;
    int16_t n = 0;
};
std::array<LayoutRecordado, 64> LayoutsRecordados{};

uint32_t Bits(float v) {
    uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

void CalcularAlambres(float L, float p1, float p2, float tol, float s, float& r1, float& r2, int16_t& n) {
    if (EdicionActiva.EdicionProtegeSubidas) tol = 0.025f;
    const std::array<uint32_t, 5> entradas = {Bits(L), Bits(p1), Bits(p2), Bits(tol), Bits(s)};
    uint32_t mezcla = 0;
    for (uint32_t b : entradas) mezcla = (mezcla ^ b) * 0x9E3779B1u;
    LayoutRecordado& recordado = LayoutsRecordados[mezcla >> 26];
    if (!recordado.lleno || recordado.entradas != entradas) {
        Alambres(L, p1, p2, tol, s, recordado.r1, recordado.r2, recordado.n);
        recordado.entradas = entradas;
        recordado.lleno = true;
    }
    r1 = recordado.r1;
    r2 = recordado.r2;
    n = recordado.n;
}

namespace {

void Alambres(float L, float p1, float p2, float tol, float s, float& r1, float& r2, int16_t& n) {
    // Every loop below takes one spacing off the span per turn, and the span is rounded to 3
    // decimals: a spacing below 0.001 would leave it where it is. Such a spacing (0 and negative
    // ones included) lays out no wires, and neither does a count beyond 16 bits.
    if (!(s >= 0.001f) || !std::isfinite(s) || !ConteoInicial(L - p1 - p2, s, n)) {
        n = 0;
        r1 = 0;
        r2 = 0;
        return;
    }
    if (p1 == 0 && p2 == 0) {
        float x = R3((n - 1) * s);
        while (R3(L) <= x) {
            --n;
            x = R3(x - s);
        }
        if (n <= 2) tol = 0;
        while (R3(2 * tol) > R3(L - x)) {
            --n;
            x = R3(x - s);
        }
        const float resto = R3(L - x);
        r1 = R3(resto / 2);
        r2 = R3(resto - r1);
    } else if (p1 == 0) {
        r2 = p2;
        float x = R3((n - 1) * s);
        while (R3(L - p2) <= x) {
            --n;
            x = R3(x - s);
        }
        while (R3(L - x - p2) < tol) {
            --n;
            x = R3(x - s);
        }
        r1 = R3(L - x - p2);
    } else if (p2 == 0) {
        r1 = p1;
        float x = R3((n - 1) * s);
        while (R3(L - p1) <= x) {
            --n;
            x = R3(x - s);
        }
        while (R3(L - x - p1) < tol) {
            --n;
            x = R3(x - s);
        }
        r2 = R3(L - x - p1);
    } else {
        float x = R3((n - 1) * s);
        while (n > 2 && R3(L - p1 - p2) < x) {
            --n;
            x = R3(x - s);
        }
        if (R3(L - p1 - p2) == x) {
            r1 = p1;
            r2 = p2;
            return;
        }
        float resto = R3(L - x);
        while (n > 2 && p1 + p2 > resto) {
            --n;
            x = R3(x - s);
            resto = R3(resto + s);
        }
        // The rest is shared in proportion to the requested overhangs; overhangs that cancel out
        // give no proportion, and the rest is then shared in halves.
        const float suma = p1 + p2;
        r1 = suma != 0.0f ? R3(resto / suma * p1) : R3(resto / 2);
        r1 = static_cast<float>(ValorRedondeado(r1, 2));  // Val(Format(r1, "00000.00"))
        r2 = R3(resto - r1);
    }
}

}  // namespace

void CalcularMalla(CalculoMalla& c) {
    if (c.IndiceMalla < 0 || c.IndiceMalla > MaxMallas) return;
    const TipoMalla& m = Mallas[static_cast<size_t>(c.IndiceMalla)];
    CalcularAlambres(c.Ancho, c.PeloAncho1, c.PeloAncho2, 0.05f, m.SeparacionLongitudinal, c.PeloAnchoFinal1,
                     c.PeloAnchoFinal2, c.AlambresLongitudinales);
    CalcularAlambres(c.Largo, c.PeloLargo1, c.PeloLargo2, 0.05f, m.SeparacionTransversal, c.PeloLargoFinal1,
                     c.PeloLargoFinal2, c.AlambresTransversales);
    c.PesoLongitudinales = c.AlambresLongitudinales * c.Largo * PesoPorMetro(m.DiametroLongitudinal);
    c.PesoTransversales = c.AlambresTransversales * c.Ancho * PesoPorMetro(m.DiametroTransversal);
    c.PesoTotal = c.PesoTransversales + c.PesoLongitudinales;
}
