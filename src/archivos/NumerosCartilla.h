#pragma once
// The schedule numbers of the open schedule, per warehouse (0..1) and operation centre (0..20).
#include <array>
#include <cstdint>

#include "archivos/DirectorioDatos.h"

// 0 or less: the schedule has no number for that warehouse.
extern std::array<std::array<int32_t, MaxCentros + 1>, 2> ConsecutivoCartilla;

// The schedule number of the open schedule for a warehouse and centre.
int32_t NumeroDeCartilla(int16_t bodega, int16_t centro);
