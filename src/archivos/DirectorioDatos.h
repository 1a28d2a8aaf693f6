#pragma once
// The folder tables of the data directory, by warehouse (0..1) and operation centre (0..20), and the
// current warehouse and centre that choose among them. The configuration reader fills the tables;
// every other module only reads them.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxCentros = 20;  // operation centres 0..20

// Data folder of warehouse w at centre c: CarpetasBodega[w][c]. Full paths without a trailing
// backslash, as stored (Windows-style).
extern std::array<std::array<QString, MaxCentros + 1>, 2> CarpetasBodega;
// Local common-data folder of each centre (customers, items, price list).
extern std::array<QString, MaxCentros + 1> CarpetaDatosComunes;
// Libraries folder per operation centre.
extern std::array<QString, MaxCentros + 1> CarpetaLibrerias;
// The current warehouse (0 bending, 1 wire drawing and welded mesh) and operation centre.
extern int16_t BodegaActual;
extern int16_t CentroActual;

// The data folder of the current warehouse and centre (warehouse and centre taken within their
// ranges, so a stray value never reads outside the tables).
QString& CarpetaBodegaActual();
