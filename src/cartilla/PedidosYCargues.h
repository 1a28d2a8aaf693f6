#pragma once
// What the data directory holds about a schedule's production orders and truck loads, as texts.
#include <QString>
#include <cstdint>

// Text about the schedule's pending production-order files (".PEDIDO"): "  Sin definir" for an
// undated order, else the date name of the load folder around the reference date that holds one;
// the empty text when there is none. The reference date is day, month and two-digit year.
QString ListarPedidosSinFecha(int16_t dia, int16_t mes, int16_t ano, int32_t cartilla);
// Text about the schedule's load file (".CARGUE"): the date name of the load folder around the
// reference date that holds it (dias 0 means 20; with marca the date text of that day); the empty
// text when there is none.
QString ListarCargues(int16_t dia, int16_t mes, int16_t ano, int32_t cartilla, int16_t dias, int16_t marca);
