#pragma once
// Prices of a list: the price files, the quotation prices and the prices of a list slot. Until the
// price calculation is in place these are stand-ins (PreciosProvisional.cpp): they do the least that
// keeps the commands' own logic working, and ProcedimientosPendientes (principal/Soportes.h) keeps the
// commands that need them disabled.
#include <QString>
#include <cstdint>

void CalcularPreciosDeLaLista(int16_t lista, int16_t segundo, int16_t estricto);
void CrearArchivosDePrecios();
void LeerPreciosCotizacion(int32_t numero);
void CargarPreciosDeLaLista(int16_t lista, QString& salida);
