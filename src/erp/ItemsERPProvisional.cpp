// Stand-in until the item, criteria and parameters writers exist: writes nothing and reports it.
#include "erp/EstructurasERP.h"

bool GenerarArchivoItemsRefuerzo(const QStringList&, const QString&, const QString&, const QString&) { return false; }
bool GenerarArchivoItemsJoist(const QStringList&, const QString&, const QString&, const QString&, const DisenosJoist&)
{
    return false;
}
bool GenerarArchivoItemsPasajuntas(const QStringList&, const QString&, const QString&, const QString&) { return false; }
bool GenerarArchivoItemsPilotes(const QStringList&, const QString&, const QString&, const QString&) { return false; }
