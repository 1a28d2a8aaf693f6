#pragma once
// Where a schedule's production order (".PEDIDO") and load file (".CARGUE") are: the load folder
// of a date in the data folder of the current warehouse and centre, or the folder of undated orders.
// The searches prefer the given date, then earlier days, then later days.
#include <QString>
#include <cstdint>

// The number's decimal text, left-padded with zeros to ten characters (the last ten characters of
// seventeen zeros and the number).
QString NumeroConCeros(int32_t numero);
// The load folder (not created) of the date n days later, and n days earlier.
QString SumarDias(int16_t dia, int16_t mes, int16_t ano, int16_t n);
QString RestarDias(int16_t dia, int16_t mes, int16_t ano, int16_t n);
// Where the order file of the schedule is: "  Sin definir" for an undated order (when asked), the
// date name of its load folder (its last eight characters) or, with comoFecha, the date text of that
// day; the empty text when none is found. dias 0 becomes 20, also for the caller.
QString BuscarFechaPedido(int16_t dia, int16_t mes, int16_t ano, int32_t numero, int16_t& dias, bool comoFecha,
                          bool buscarSinFecha);
// The same for the load file, named number + ".CARGUE"; no undated step.
QString BuscarFechaCargue(int16_t dia, int16_t mes, int16_t ano, int32_t numero, int16_t& dias, bool comoFecha);
