// The page-header title and the production date, until the print settings hold them.
#include "catalogos/TitulosListados.h"

QString TituloEncabezado;
QDate FechaProduccion;
