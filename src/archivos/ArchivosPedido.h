#pragma once
// The production-order exchange files read by the business's order and truck-loading programs: the
// production order (".PEDIDO", complete or header only) and the load file (".CARGUE", header only).
// Text files in the Windows code page with CR LF line ends, written anew each time.
#include <QString>
#include <cstdint>

struct FechaPedido {
    int16_t Dia = 0;
    int16_t Mes = 0;
    int16_t Ano = 0;
};

extern QString ArchivoPedido;            // set by the caller
extern QString ArchivoCargue;            // set by CrearArchivoCargue
extern FechaPedido FechaCreacionPedido;  // today, set by every writer before it writes
extern FechaPedido FechaCargue;          // set by the caller; chooses the load folder

// Each writer answers false, after a message naming the file, when the file could not be written
// (a previous file of that name is then left as it was).
bool CrearArchivoPedido();
bool CrearCabeceraPedido();
bool CrearArchivoCargue();
