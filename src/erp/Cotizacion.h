#pragma once
// The quotation file: the priced schedule as plain text in the load folder of the quotation date,
// named by the schedule number with ".Cotizacion": eighteen labelled header lines with the date and
// the customer's data, then one 80-character line per priced item with a quantity.
#include <QDate>
#include <QString>
#include <cstdint>

struct DatosCotizacion;
struct DatosGenerales;

// The quotation date: invalid until the first quotation of the run sets it to today.
extern QDate FechaCotizacion;
// The load folder last written into.
extern QString CarpetaCargueActual;

// Writes the quotation file of a list slot (slot 0: under the current schedule number, refused with
// "Error en número de cotización (9845)" when there is none). False when nothing was written.
bool GrabarCotizacion(int16_t lista);
// Header lines 1-18: each label left-aligned in 30 characters, then its value as it stands.
QString CabeceraCotizacion(const DatosGenerales& datos, const QDate& fecha);
// The value line of entry i: code (20), description (30), quantity "#######.00" (13), unit price
// (13), unit (4), each trimmed and left-aligned.
QString TextoDeValor(const DatosCotizacion& registro, int16_t i);
