#pragma once
// The schedule numbers of the open schedule, per warehouse (0..1) and operation centre (0..20).
#include <QString>
#include <array>
#include <cstdint>

#include "archivos/DirectorioDatos.h"

// 0 or less: the schedule has no number for that warehouse.
extern std::array<std::array<int32_t, MaxCentros + 1>, 2> ConsecutivoCartilla;

// The schedule number of the open schedule for a warehouse and centre.
int32_t NumeroDeCartilla(int16_t bodega, int16_t centro);

// The schedule number of each list slot (0..200; entry 0 the open schedule), as the commands that
// open or print schedules leave it.
constexpr int MaxNumerosDeCartillas = 200;
extern std::array<int32_t, MaxNumerosDeCartillas + 1> NumerosDeCartillas;
// The same as NumeroDeCartilla.
int32_t ObtenerNumeroDeCartilla(int16_t bodega, int16_t centro);
// The number of list slot i as decimal text without blanks ("57", "-3").
QString NumeroConsecutivo(int16_t i);
