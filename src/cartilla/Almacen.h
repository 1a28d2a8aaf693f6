#pragma once
// The stock file of the cutting optimiser ("ALMACEN.ALM" in the program folder): which stock pieces
// the warehouse holds for each bar type. Line 1 holds three header texts; every further line gives a
// bar type (by diameter, by diameter and yield strength, or by names after "asdXX") and pairs of
// piece length and quantity.
#include <QString>
#include <cstdint>
#include <vector>

struct ExistenciaBarra {
    int16_t NumeroPiezas = 0;
    std::vector<int16_t> Cantidades;  // 1..NumeroPiezas; 9999 = unlimited (standard stock)
    std::vector<float> Longitudes;    // 1..NumeroPiezas, metres
};

extern QString RutaAlmacen;
extern QString EncabezadoAlmacen1;
extern QString EncabezadoAlmacen2;
extern QString EncabezadoAlmacen3;
// Entries 1..NumeroBarras (entry 0 unused), re-created on every load.
extern std::vector<ExistenciaBarra> ExistenciasBarras;

// Loads RutaAlmacen into the header texts and ExistenciasBarras; does nothing when the path is empty
// or the file does not exist. Lines whose bar type cannot be found are skipped.
void Optimizador();
