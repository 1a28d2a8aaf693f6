/*
 * Defines the shared schedule state and the element table, whose list slots allocate their default
 * records on first access.
 */
#include "cartilla/Cartilla.h"

#include <cassert>

TablaElementos Elementos;
std::array<int16_t, MaxListas + 1> NumeroElementos{};
std::array<DatosGenerales, MaxListas + 1> Cabeceras;
std::array<GrupoCartilla, MaxGrupos + 1> Grupos;
int16_t NumeroGrupos = 0;
bool CambiosSinGuardar = false;

ElementoCartilla& TablaElementos::operator()(int lista, int elemento) {
    assert(lista >= 0 && lista <= MaxListas && elemento >= 0 && elemento <= MaxElementos);
    auto& slot = listas_[size_t(lista)];
    // The first access to a slot allocates all 511 default records at once. VaciarLista never
    // allocates, so a slot that was never touched stays unallocated.
    if (!slot) slot = std::make_unique<std::array<ElementoCartilla, MaxElementos + 1>>();
    return (*slot)[size_t(elemento)];
}

void TablaElementos::VaciarLista(int lista) {
    auto& slot = listas_[size_t(lista)];
    if (slot) slot->fill(ElementoCartilla());
}
