#pragma once
// The stock file of the cutting optimiser ("ALMACEN.ALM" in the program folder): which stock pieces
// the warehouse holds for each bar type. Line 1 holds three header texts; every further line gives a
// bar type (by diameter, by diameter and yield strength, or by names after "asdXX") and pairs of
// piece length and quantity.
#include <QString>
#include <cstdint>
#include <vector>

#include "plataforma/LecturaArchivo.h"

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
// Whether the last run of Optimizador loaded its stock file: the tables above keep what an earlier
// load left, and belong to this run only when it did.
extern bool ExistenciasLeidas;

// Loads RutaAlmacen into the header texts and ExistenciasBarras. Lines whose bar type cannot be found
// are skipped. Answers Leido when loaded; NoExiste (nothing changed) when the path is empty or nothing
// is there; Fallo (nothing changed) after telling the user the file and the system's reason when it
// could not be looked at or read whole: the optimisation then stops rather than run as if the
// warehouse held no stock.
LecturaOpcional Optimizador();
