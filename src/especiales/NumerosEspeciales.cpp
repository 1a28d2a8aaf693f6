/*
 * Rounds numbers by formatting them through a pattern and reading them back, and writes numbers as
 * general text. It also adds per-line counts over an element's lines and a list's elements,
 * clamping the totals to the 32-bit range.
 */
#include "especiales/NumerosEspeciales.h"

#include "plataforma/TextoVB.h"

namespace especiales {

float RedondearConPatron(double valor, const QString& patron) {
    // Format does the rounding, Val reads the rounded text back, and the double is then narrowed
    // to float.
    return static_cast<float>(Val(Format(valor, patron)));
}

QString TextoGeneral(float valor) {
    QString texto = QString::number(static_cast<double>(valor), 'g', 7);
    // Qt writes exponents with a lower-case e, which becomes E here.
    texto.replace(QLatin1String("e"), QLatin1String("E"));
    return texto;
}

}  // namespace especiales

#include <algorithm>
#include <limits>

#include "cartilla/Cartilla.h"

namespace especiales {
namespace {
int32_t Saturar(int64_t valor) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(valor, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

int32_t SumaEnElemento(int16_t lista, int16_t elemento, const std::function<int32_t(const QString&)>& cuentaLinea) {
    if (lista < 0 || lista > MaxListas || elemento < 0 || elemento > MaxElementos) return 0;
    const ElementoCartilla& e = Elementos(lista, elemento);
    // Lines past MaxLineas are never read, even when NumeroLineas is larger.
    const int lineas = std::min<int>(e.NumeroLineas, MaxLineas);
    int64_t suma = 0;
    for (int i = 1; i <= lineas; ++i) {
        suma += static_cast<int64_t>(cuentaLinea(e.Lineas[i])) * e.Cantidad;
        // Each line's total is clamped as it is added, so the next product is always added to a
        // value within the 32-bit range.
        suma = Saturar(suma);
    }
    return Saturar(suma);
}

int32_t SumaEnLista(int16_t lista, const std::function<int32_t(int16_t)>& cuentaElemento) {
    if (lista < 0 || lista > MaxListas) return 0;
    const int elementos = std::min<int>(NumeroElementos[lista], MaxElementos);
    int64_t suma = 0;
    for (int e = 1; e <= elementos; ++e) suma = Saturar(suma + cuentaElemento(static_cast<int16_t>(e)));
    return Saturar(suma);
}

}  // namespace especiales
