/*
 * Adds up the open schedule's weights by kind after rebuilding the print group and recomputing
 * four summaries under one shared session. The first overload writes a resolved weight column back
 * to its caller. The second takes a temporary column and passes a local copy, so the column it
 * resolves is dropped.
 */
#include "cartilla/TotalesPeso.h"

#include <algorithm>

#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Resumenes.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"

void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t bodega, int16_t& columnaPeso) {
    // A negative column is replaced by BaseDePesos before anything is read, and the caller's
    // variable keeps the new value.
    if (columnaPeso < 0) columnaPeso = BaseDePesos;
    HacerGrupoImpresion();
    {
        // The four summaries read the same lines: one session analyses and classes each distinct
        // line once for all four, instead of once in each.
        SesionRecalculo sesion;
        CalcularResumen(0, false, bodega);
        CalcularResumenComerciales(0, false, bodega);
        CalcularResumenFiguradas(0, false, bodega, false);
        CalcularResumenEstandar(0, false, bodega);
    }
    total1 = total2 = total3 = total4 = total5 = total6 = 0;
    // W is read at column 0 or 1: any larger column is clamped to 1.
    const size_t columna = size_t(std::clamp<int16_t>(columnaPeso, 0, 1));
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int t = 1; t <= barras; ++t) {
        const TipoBarra& b = Barras[size_t(t)];
        const int longitudes = std::clamp<int>(b.NumeroLongitudes, 0, MaxLongitudesBarra);
        for (int k = 1; k <= longitudes; ++k)
            total1 += b.W[columna] * float(b.ContadorLongitud[size_t(k)]) * b.LongitudEstandar[size_t(k)];
        // The product is taken in 64 bits before it becomes a float, so it does not overflow an
        // int.
        total1 += float(int64_t(b.MarcaUso) * int64_t(b.ContadorPiezas));
        total2 += ResumenComercialesPeso[0][size_t(t)];
        total3 += ResumenFiguradasPeso[0][size_t(t)];
    }
    const int mallas = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    for (int m = 1; m <= mallas; ++m) {
        total4 += ResumenMallasEstandarPeso[0][size_t(m)];
        total5 += ResumenMallasEspecialesPeso[0][size_t(m)];
        total6 += ResumenMallasSuperEspecialesPeso[0][size_t(m)];
    }
}

void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t bodega, int16_t&& columnaPeso) {
    // The temporary is copied so the first overload has a variable to write the resolved column
    // into.
    int16_t columna = columnaPeso;
    CalcularTotalesDePesoCartilla(total1, total2, total3, total4, total5, total6, bodega, columna);
}
