#pragma once
// Choosing a catalogue joist for a span and its loads: the simple sections that carry the total and
// live loads, lightest first, and the compound sections that carry the ultimate load at the given
// spacing, best ranked first. Each reference is listed once, with its first qualifying row.
#include <cstdint>
#include <vector>

// The lists hold row indexes of JoistSencillos (or JoistCompuestos) in positions 1..cantidad; they
// are resized to the number of rows of their table plus one.
void BuscarSeccionesSencillas(float cargaTotal, float cargaViva, float luzLibre, float alturaMaxima,
                              std::vector<int16_t>& lista, int16_t& cantidad);
void BuscarSeccionesCompuestas(float qu, float separacion, float luz, float alturaMaxima, std::vector<int16_t>& lista,
                               int16_t& cantidad);
