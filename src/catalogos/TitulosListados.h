#pragma once
// Print settings of the page header: the title the header prints and the production date of the
// mesh production and delivery views (defined with the other print settings).
#include <QDate>
#include <QString>

extern QString TituloEncabezado;
extern QDate FechaProduccion;
