// Stand-in until the bill-of-materials writers exist: writes nothing and reports it.
#include "erp/EstructurasERP.h"

bool GenerarListaDeMaterialesRefuerzo(const QStringList&, const QString&) { return false; }
bool GenerarListaDeMaterialesJoist(const QStringList&, const QString&, const DisenosJoist&) { return false; }
bool GenerarListaDeMaterialesPasajuntas(const QStringList&, const QString&) { return false; }
bool GenerarListaDeMaterialesPilotes(const QStringList&, const QString&) { return false; }
