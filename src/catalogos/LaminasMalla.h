#pragma once
// Welded-mesh sheets of a mesh type: how many wires of each direction a sheet has, where its outer
// wires sit (the overhangs) and what the wires weigh.
#include <cstdint>

// The calculation record of one welded-mesh sheet. The caller fills the mesh type, the sheet size
// and the requested overhangs (0 = free) in the current length unit; CalcularMalla fills the rest.
struct CalculoMalla {
    int16_t IndiceMalla = 0;  // index into Mallas; 0 is the scratch type of slot 0
    float Ancho = 0;          // the dimension across which the longitudinal wires are spaced
    float Largo = 0;          // the dimension across which the transversal wires are spaced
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

// Places wires of spacing s across a dimension L with requested end overhangs p1, p2 (0 = free)
// and a minimum overhang tol (0.025 whatever is passed in the editions that protect uploads);
// gives the wire count n and the resulting overhangs r1, r2. A spacing too small to lay out (0,
// negative, below the 3-decimal rounding, or so small that the count does not fit) gives no wires:
// n = 0 and both overhangs 0.
void CalcularAlambres(float L, float p1, float p2, float tol, float s, float& r1, float& r2, int16_t& n);
void CalcularMalla(CalculoMalla& calculo);
