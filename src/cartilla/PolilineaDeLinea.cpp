// The polyline operations that read the hooks of an analysed-line record, and the chain of points
// of a polyline line.
#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"

namespace {

// Clamps the record number to 0..5, so a number outside that range reads the nearest end record: k
// = 9 reads record 5 and k = -1 reads record 0.
const LineaAnalizada& Registro(int16_t k) {
    return LineasAnalizadas[static_cast<size_t>(std::clamp<int>(k, 0, 5))];
}

}  // namespace

// Runs the interpreter with the start and end hooks of record k and copies the result fields into
// the caller's variables.
void InterpretarPolilinea(int16_t k, const QString& linea, float& xMaximo, float& xMinimo, float& yMaximo,
                          float& yMinimo, int16_t& primero, int16_t& ultimo, float& longitud, float& longitudCorte,
                          int16_t& sinUso1, int16_t& sinUso2, int16_t& arcos) {
    const LineaAnalizada& g = Registro(k);
    ResultadoPolilinea r;
    InterpretarPolilineaConGanchos(linea, g.CodigoGancho1, g.LongitudGancho1, g.CodigoGancho2, g.LongitudGancho2, r);
    xMaximo = r.XMaximo;
    xMinimo = r.XMinimo;
    yMaximo = r.YMaximo;
    yMinimo = r.YMinimo;
    primero = r.Primero;
    ultimo = r.Ultimo;
    longitud = r.Longitud;
    longitudCorte = r.LongitudCorte;
    sinUso1 = r.PrimerCampo;
    sinUso2 = r.PrimerCampo;
    arcos = r.Arcos;
}

void AgregarGanchoInicial(int16_t k, int16_t& primero) {
    const LineaAnalizada& g = Registro(k);
    AgregarPatasGanchoInicial(g.CodigoGancho1, g.LongitudGancho1, primero);
}

void AgregarGanchoFinal(int16_t k, int16_t& ultimo) {
    const LineaAnalizada& g = Registro(k);
    AgregarPatasGanchoFinal(g.CodigoGancho2, g.LongitudGancho2, ultimo);
}

// Interprets the line only for its developed and cut lengths; the extents, the entry range and the
// arc count are discarded.
void MedirPolilinea(int16_t k, const QString& linea, float sumaGanchos, float& longitud, float& longitudCorte) {
    (void)sumaGanchos;
    float xMaximo, xMinimo, yMaximo, yMinimo;
    int16_t primero, ultimo, sinUso1, sinUso2, arcos;
    InterpretarPolilinea(k, linea, xMaximo, xMinimo, yMaximo, yMinimo, primero, ultimo, longitud, longitudCorte,
                         sinUso1, sinUso2, arcos);
}

void HacerPolilineaDeLinea(const QString& linea, int16_t& numeroPuntos, std::vector<float>& x, std::vector<float>& y,
                           std::vector<float>& r, int16_t& primero, int16_t& ultimo) {
    numeroPuntos = 0;
    QString texto;
    int16_t columna = -1;
    // The line is analysed into record 0 first, because the interpretation below takes its hooks
    // from record 0.
    AnalizarLinea(linea, 0, 0, texto, columna, 0);
    float xMaximo, xMinimo, yMaximo, yMinimo, longitud, longitudCorte;
    int16_t sinUso1, sinUso2, arcos;
    InterpretarPolilinea(0, linea, xMaximo, xMinimo, yMaximo, yMinimo, primero, ultimo, longitud, longitudCorte,
                         sinUso1, sinUso2, arcos);
    // Example: primero 3 and ultimo 5 give 3 segments, 4 points and arrays of 6 values. Point 1
    // sits at the origin (index 0 is unused), and point j+1 is point j plus segment j's
    // components.
    const int segmentos = std::max(0, ultimo - primero + 1);
    numeroPuntos = static_cast<int16_t>(segmentos + 1);
    const size_t tamano = static_cast<size_t>(numeroPuntos) + 2;
    x.assign(tamano, 0.0f);
    y.assign(tamano, 0.0f);
    r.assign(tamano, 0.0f);
    // Moves entries primero..ultimo down to 1..segmentos in the shared arrays, so that afterwards
    // they are indexed like the points. With primero at least 1, the ascending order reads each
    // source entry before anything is written over it.
    for (int j = 1; j <= segmentos; ++j) {
        const int s = primero + j - 1;
        if (s < 0 || s > MaxTramosPolilinea) break;
        const size_t js = static_cast<size_t>(j), ss = static_cast<size_t>(s);
        x[js + 1] = x[js] + TramoDX[ss];
        y[js + 1] = y[js] + TramoDY[ss];
        // r[j] holds the signed radius of the segment from point j to point j+1, and 0 keeps that
        // segment straight.
        r[js] = TramoRadio[ss];
        TramoAnguloInicial[js] = TramoAnguloInicial[ss];
        TramoAnguloFinal[js] = TramoAnguloFinal[ss];
        TramoLongitud[js] = TramoLongitud[ss];
        TramoRadio[js] = r[js];
    }
}
