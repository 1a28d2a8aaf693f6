#pragma once
// The data directory: the data folder of each warehouse and operation centre, the common-data and
// libraries folders of each centre, and the current warehouse and centre. The data-directory
// settings fill them; every other module only reads them.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxCentros = 20;  // operation centres 0..20

// Data folder per warehouse (0..1) and operation centre (0..20), as stored (Windows-style), without
// a trailing backslash.
extern std::array<std::array<QString, MaxCentros + 1>, 2> CarpetasBodega;
// Libraries folder per operation centre.
extern std::array<QString, MaxCentros + 1> CarpetaLibrerias;
// Local common-data folder of each centre (customers, items, price list).
extern std::array<QString, MaxCentros + 1> CarpetaDatosComunes;
extern int16_t BodegaActual;  // 0 or 1
extern int16_t CentroActual;  // 0..20

// The data folder of the current warehouse and centre (warehouse and centre taken within their
// ranges, so a stray value never reads outside the tables).
QString& CarpetaBodegaActual();
