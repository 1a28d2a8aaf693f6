#pragma once
// The schedules in memory: elements by list slot and the groups of the open schedule.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "catalogos/Clientes.h"

constexpr int MaxListas = 120;     // list slots 0..120; slot 0 is the open schedule
constexpr int MaxElementos = 510;  // elements 1..510 of a slot; element 0 is scratch
constexpr int MaxLineas = 200;     // definition lines 1..200 of an element
constexpr int MaxGrupos = 31;      // group slots 1..31; slot 31 is the print group

struct ElementoCartilla {
    QString Nombre;
    int32_t Cantidad = 0;      // how many times the element is built
    int16_t NumeroLineas = 0;  // 0..200
    std::array<QString, MaxLineas + 1> Lineas;  // 1..NumeroLineas in use; 0 never used
    int32_t NumeroAuxiliar = 0;
    int16_t SubnumeroAuxiliar = 0;
};

// Elementos(slot, e): every record exists for the whole run. A slot's records are allocated the first
// time the slot is touched, so the 120 slots used only for joint printing cost nothing until used.
class TablaElementos {
public:
    ElementoCartilla& operator()(int lista, int elemento);
    // Empties every record of a slot (names, quantities, lines).
    void VaciarLista(int lista);

private:
    std::array<std::unique_ptr<std::array<ElementoCartilla, MaxElementos + 1>>, MaxListas + 1> listas_;
};

extern TablaElementos Elementos;
extern std::array<int16_t, MaxListas + 1> NumeroElementos;
// General data of each list slot; slot 0 is the open schedule.
extern std::array<DatosGenerales, MaxListas + 1> Cabeceras;

struct GrupoCartilla {
    QString Nombre;
    std::array<int16_t, MaxElementos + 1> Cantidad{};  // quantity of element e in the group
    int16_t Seleccionado = 0;                          // chosen for printing (-1 true)
};

// Slot 1 is "Total" (the sum of the others), user groups follow from slot 2, slot 31 is the print
// group and is not counted in NumeroGrupos. Slot 0 is not used.
extern std::array<GrupoCartilla, MaxGrupos + 1> Grupos;
extern int16_t NumeroGrupos;

// The open schedule has changes that were not saved.
extern bool CambiosSinGuardar;
