#pragma once
// Schedule numbers. A schedule that goes to production gets a consecutive number for the warehouse
// that produces it and the operation centre it belongs to (centre 0 when one numbering serves all
// centres). The next free number lives in "Secuencia.dat" in the warehouse's data folder, which the
// installations sharing the data directory read and rewrite under a lock.
#include <QString>
#include <array>
#include <cstdint>

#include "entorno/DirectorioDatos.h"

constexpr int MaxNumerosDeCartillas = 200;

// The number of the open schedule per warehouse and centre: ConsecutivoCartilla[w][c]; 0 or less
// means none.
extern std::array<std::array<int32_t, MaxCentros + 1>, 2> ConsecutivoCartilla;
// The schedule number of each list slot (0 the open schedule), and its sub-number (0 when none).
extern std::array<int32_t, MaxNumerosDeCartillas + 1> NumerosDeCartillas;
extern std::array<int16_t, MaxNumerosDeCartillas + 1> SubnumerosDeCartillas;
// The date of the open schedule.
struct FechaDeCartilla {
    int16_t Dia = 0;
    int16_t Mes = 0;
    int16_t Ano = 0;
};
extern FechaDeCartilla FechaCartilla;
// The date the ERP structures of the open schedule were last created (item files of the element
// selection, structures of special joists).
extern FechaDeCartilla FechaEstructuras;

// The number of the open schedule for the warehouse and centre (centre 0's entry under common
// numbering or for centre 0).
int32_t NumeroDeCartilla(int16_t bodega, int16_t centro);
int32_t ObtenerNumeroDeCartilla(int16_t bodega, int16_t centro);
// Gives the open schedule of BodegaActual its number, typed by the user (in the editions that ask)
// or drawn from the numbering file, which is left holding the drawn number + paso. Answers true when
// the schedule has its number; on failure it has shown why, set ErrorCompartido and changed nothing.
bool PidaConsecutivo(int32_t paso);
// The number the last PidaConsecutivo drew from a numbering file, and what it left in that file;
// numero is 0 when it drew none (the number was typed, the schedule kept its own, or it failed).
struct NumeroSacado {
    int16_t bodega = 0;
    int16_t centroNumeracion = 0;
    int32_t numero = 0;
    int32_t dejado = 0;
};
extern NumeroSacado UltimoNumeroSacado;
// Gives back a number drawn from a numbering file (a pass that drew it was cancelled). Under the
// file's lock, re-reading it inside: the file goes back to the drawn number only while it still holds
// what the draw left there, so nobody drew since; otherwise the file is left as it is and the number
// stays unused. Asks nothing, shows nothing, never writes a number below 1. True when given back.
bool DevolverConsecutivo(const NumeroSacado& sacado);
// PidaConsecutivo, then today's date as the schedule date.
bool AsignarConsecutivoYFecha(int32_t paso);
// The number of list slot i as decimal text without blanks, followed by "_" and the sub-number when
// the slot has a sub-number of 1 or more ("125_3").
QString NumeroConsecutivo(int16_t i);
// The folder of the loads of a date in the data folder of the current warehouse and centre
// (month-day-year with two digits each; "carguessinfecha" for year 99); created when asked.
QString CarpetaDeCargue(int16_t dia, int16_t mes, int16_t anio, bool crear);
// How long PidaConsecutivo waits for another installation to release the numbering file (ms).
extern int EsperaCandadoConsecutivos;
// The numbering file of a warehouse and numbering centre.
QString ArchivoSecuencia(int16_t bodega, int16_t centroNumeracion);
