/*
 * Picks catalogue joists that meet a span, a height limit and loads, and returns them ordered for
 * choice. Each search reads its tables on first use, scans the rows in index order and keeps each
 * row that passes every limit and whose Referencia is not listed yet. The kept row indexes go in
 * positions 1..cantidad of lista, and OrdenarPorValor then ranks them in ascending order of a
 * value per row.
 */
#include "especiales/SeccionesJoist.h"

#include <functional>
#include <utility>

#include "especiales/Joist.h"
#include "plataforma/TextoVB.h"

namespace {

// The exchange sort of the selection: position a takes the smallest value that follows it, and equal
// values keep their places.
void OrdenarPorValor(std::vector<int16_t>& lista, int16_t cantidad, const std::function<double(int16_t)>& valor) {
    // With cantidad 0 or 1 the outer loop does not run. w caches the value at position a and
    // follows each swap. Example with values 5, 3, 4: a=1 gives 3, 5, 4, and a=2 swaps to 3, 4, 5.
    for (int a = 1; a <= cantidad - 1; ++a) {
        double w = valor(lista[size_t(a)]);
        for (int b = a + 1; b <= cantidad; ++b) {
            const double v = valor(lista[size_t(b)]);
            if (w > v) {
                std::swap(lista[size_t(a)], lista[size_t(b)]);
                w = v;
            }
        }
    }
}

// A linear scan of the rows listed so far, so the first qualifying row of each reference is the
// one kept.
template <typename Filas>
bool YaListada(const std::vector<int16_t>& lista, int16_t cantidad, const Filas& filas, int16_t fila) {
    for (int k = 1; k <= cantidad; ++k)
        if (filas[size_t(lista[size_t(k)])].Referencia == filas[size_t(fila)].Referencia) return true;
    return false;
}

}  // namespace

void BuscarSeccionesSencillas(float cargaTotal, float cargaViva, float luzLibre, float alturaMaxima,
                              std::vector<int16_t>& lista, int16_t& cantidad) {
    // A zero row count means the tables have not been read yet.
    if (NumeroJoistSencillos == 0) LeerConectoresYJoistSencillos();
    // Position 0 is never filled; the list has room for every row.
    lista.assign(size_t(NumeroJoistSencillos) + 1, 0);
    cantidad = 0;
    for (int16_t i = 1; i <= NumeroJoistSencillos && size_t(i) < JoistSencillos.size(); ++i) {
        const FilaJoistSencillo& f = JoistSencillos[size_t(i)];
        // The span and height limits allow 0.01 of slack. A row with Luz 5.995 passes for luzLibre
        // 6.0 because the difference is -0.005.
        const bool cabe = static_cast<float>(f.Luz - luzLibre) >= -0.01f &&
                          static_cast<float>(alturaMaxima - f.Altura) >= -0.01f && f.CargaTotal >= cargaTotal &&
                          f.CargaViva >= cargaViva;
        if (cabe && !YaListada(lista, cantidad, JoistSencillos, i)) lista[size_t(++cantidad)] = i;
    }
    // The key is PesoSeccionSencilla for the row at the clear span, so the smallest value comes
    // first.
    OrdenarPorValor(lista, cantidad, [luzLibre](int16_t fila) { return double(PesoSeccionSencilla(fila, luzLibre)); });
}

void BuscarSeccionesCompuestas(float qu, float separacion, float luz, float alturaMaxima, std::vector<int16_t>& lista,
                               int16_t& cantidad) {
    if (NumeroJoistSencillos == 0) LeerConectoresYJoistSencillos();
    // Both tables are read on first use when their row counts are zero.
    if (NumeroJoistCompuestos == 0) LeerJoistCompuestos();
    lista.assign(size_t(NumeroJoistCompuestos) + 1, 0);
    cantidad = 0;
    for (int16_t i = 1; i <= NumeroJoistCompuestos && size_t(i) < JoistCompuestos.size(); ++i) {
        const FilaJoistCompuesto& f = JoistCompuestos[size_t(i)];
        // The height of a compound row is text, turned into a number by Val and compared in
        // double.
        const bool cabe = static_cast<float>(f.Luz - luz) >= -0.01f && double(alturaMaxima) - Val(f.AlturaTexto) >= -0.01 &&
                          f.CargaUltima >= qu && f.SeparacionMaxima >= separacion;
        if (cabe && !YaListada(lista, cantidad, JoistCompuestos, i)) lista[size_t(++cantidad)] = i;
    }
    // The rank is the row's ValorOrden, with the smallest first.
    OrdenarPorValor(lista, cantidad, [](int16_t fila) { return double(JoistCompuestos[size_t(fila)].ValorOrden); });
}
