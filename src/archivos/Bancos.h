#pragma once
// The 21 production banks. Each has a name, a colour per slot and up to three schedules (by schedule
// number). They are read from ArchivoBancos.dat of the current warehouse and centre, which this
// program never writes; without the file a default set is built. A schedule's printout takes the
// colour of the bank slot that holds its number.
#include <QString>
#include <array>
#include <cstdint>

struct BancoProduccion {
    QString Nombre;
    std::array<int32_t, 4> Color{};  // slot colours 1..3 (red + 256 green + 65536 blue); 0 unused
    float Medida1 = 0;
    float Medida2 = 0;
    std::array<int32_t, 4> Cartilla{};  // schedule number of slots 1..3; 0 marks a free slot
    std::array<QString, 4> Texto;       // text of slots 1..3

    bool operator==(const BancoProduccion&) const = default;
};

constexpr int NumeroBancos = 21;  // banks 0..20
extern std::array<BancoProduccion, NumeroBancos> BancosProduccion;

// Fills the banks from the banks file (building the slot texts for the current schedule number), or
// with the defaults when the file is missing.
void LeerBancos(int32_t cartillaActual);
// The default bank i (0..20).
BancoProduccion BancoPorOmision(int i);
// The colour of the first slot that holds the schedule number; 0 (black) when none.
int32_t ColorDeCartilla(int32_t cartilla);
// Rebuilds the slot texts of bank i and frees the slots that get no text.
void ActualizarTextosBanco(int16_t banco, int32_t cartillaActual);
// The text of a slot: the schedule number, its pending orders and its recent loads; empty when it has
// neither and is not the current schedule.
QString TextoFechaCartilla(int32_t cartilla, int16_t actual);
