#pragma once
// The data directory: the data folder of each warehouse and operation centre, the libraries folder
// of each centre, and the current warehouse and centre. The data-directory settings fill them.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxCentros = 20;  // operation centres 0..20

// Data folder per warehouse (0..1) and operation centre (0..20), as stored (Windows-style).
extern std::array<std::array<QString, MaxCentros + 1>, 2> CarpetasBodega;
// Libraries folder per operation centre.
extern std::array<QString, MaxCentros + 1> CarpetaLibrerias;
extern int16_t BodegaActual;  // 0 or 1
extern int16_t CentroActual;  // 0..20
