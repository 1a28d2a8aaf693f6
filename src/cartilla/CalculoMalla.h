#pragma once
// Welded-mesh sheet calculation and the classification of mesh lines (standard, special,
// super-special), as the catalogues and the line interpreter call them.
#include <QString>
#include <cstdint>

// The calculation record of one welded-mesh sheet. The caller fills the mesh type, the sheet size
// and the requested overhangs (0 = free) in the current length unit; CalcularMalla fills the rest.
struct CalculoMalla {
    int16_t IndiceMalla = 0;  // index into Mallas; 0 is the scratch type of slot 0
    float Ancho = 0;
    float Largo = 0;
    float PeloAncho1 = 0;
    float PeloAncho2 = 0;
    float PeloLargo1 = 0;
    float PeloLargo2 = 0;
    float PeloAnchoFinal1 = 0;
    float PeloAnchoFinal2 = 0;
    float PeloLargoFinal1 = 0;
    float PeloLargoFinal2 = 0;
    int16_t AlambresLongitudinales = 0;
    int16_t AlambresTransversales = 0;
    float PesoLongitudinales = 0;
    float PesoTransversales = 0;
    float PesoTotal = 0;
};

void CalcularMalla(CalculoMalla& calculo);
// A mesh line that is neither standard nor super-special.
bool EsMallaEspecial(const QString& linea);
