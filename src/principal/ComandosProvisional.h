#pragma once
// Stand-ins for procedures of other parts of the program that the menus' commands call and that
// are not in the repository yet. Each goes as soon as the real one arrives; ProcedimientosPendientes
// (Soportes.h) names the procedures still standing in (here or in PendientesProvisional.h), and the
// menu keeps the commands that need them disabled.
#include <QString>
#include <cstdint>

#include "cartilla/SesionDeListas.h"

// A date of three 16-bit integers (day, month, year) as the schedule's marks keep it.
using FechaMarca = FechaSubidaCartilla;

// Prices.
void CalcularPreciosDeLaLista(int16_t lista, int16_t segundo, int16_t estricto);
void CrearArchivosDePrecios();
void LeerPreciosCotizacion(int32_t numero);
void CargarPreciosDeLaLista(int16_t lista, QString& salida);

