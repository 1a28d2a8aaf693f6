// The page format in use, the weight totals that the listing leaves for the page foot, and the
// column of a bar type's yield strength.
#include "cartilla/ComposicionListados.h"

#include "catalogos/Barras.h"

int16_t FormatoActual = 0;
float TotalPesoListado = 0;
float TotalPesoBasculaListado = 0;
float TotalPesoConectores = 0;
float TotalPesoPasajuntas = 0;
float TotalPesoPilotes = 0;

int16_t BuscarIndiceFy(int16_t indiceBarra) {
    const int n = NumeroValoresFy < 0 ? 0 : (NumeroValoresFy > MaxValoresFy ? MaxValoresFy : NumeroValoresFy);
    const float fy = (indiceBarra >= 0 && indiceBarra <= MaxBarras) ? Barras[size_t(indiceBarra)].Fy : 0.0f;
    for (int i = 1; i <= n; ++i) {
        if (ValoresFy[size_t(i)] == fy) return int16_t(i);
    }
    return int16_t(n + 1);
}

int16_t BuscarIndiceDiametro(int16_t indiceBarra) {
    return BuscarIndiceFy(indiceBarra);
}
