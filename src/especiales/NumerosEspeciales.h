#pragma once
// Number helpers shared by the joist, dowel-basket and pile modules.
#include <QString>

namespace especiales {

// The value rounded half away from zero through the given Format pattern and read back as a 32-bit
// float ("00.000" keeps three decimals, "####0.00" two).
float RedondearConPatron(double valor, const QString& patron);
// The general number text: shortest form of at most seven significant digits, no leading blank, a
// zero before the point (0.75 gives "0.75", 3 gives "3", -99 gives "-99").
QString TextoGeneral(float valor);

}  // namespace especiales

#include <cstdint>
#include <functional>

namespace especiales {

// Sum over the definition lines of an element of the count of each line times the element's
// quantity; over the elements 1..NumeroElementos of a list slot. Out-of-range slots or elements
// count 0; the sums saturate at the ends of the 32-bit range instead of wrapping.
int32_t SumaEnElemento(int16_t lista, int16_t elemento, const std::function<int32_t(const QString&)>& cuentaLinea);
int32_t SumaEnLista(int16_t lista, const std::function<int32_t(int16_t)>& cuentaElemento);

}  // namespace especiales
