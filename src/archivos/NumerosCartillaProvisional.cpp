// The schedule numbers as the open schedule holds them, until the numbering of the data directory is
// in place.
#include "archivos/NumerosCartilla.h"

#include <algorithm>

std::array<std::array<int32_t, MaxCentros + 1>, 2> ConsecutivoCartilla{};

int32_t NumeroDeCartilla(int16_t bodega, int16_t centro) {
    const int b = bodega > 0 ? 1 : 0;
    const int c = std::clamp<int>(centro, 0, MaxCentros);
    return ConsecutivoCartilla[static_cast<size_t>(b)][static_cast<size_t>(c)];
}
