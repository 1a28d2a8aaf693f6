#pragma once
// Item-creation files for the ERP system, one writer per product kind: the bill of materials
// ("Materiales.txt"), and the items file ("Items.txt") together with its criteria ("Criterios.txt")
// and parameters ("Parametros.txt"). Each takes the definition lines of the items to create, one
// line per item (quantity 1 in front), in the order they are to be written.
//
// Every writer answers false when it stopped: the cause has been shown in one message, the file it
// was writing is gone and nothing half-written is left behind. The caller then writes no further
// file of that kind.
#include "especiales/Joist.h"

#include <QString>
#include <QStringList>
#include <vector>

// The joist writers also take one design per line (same index). An entry whose item code is empty
// and whose weight is not above 0, or a line with no entry, is designed from the line itself.
using DisenosJoist = std::vector<DisenoJoist>;

bool GenerarListaDeMaterialesRefuerzo(const QStringList& lineas, const QString& ruta);
bool GenerarListaDeMaterialesJoist(const QStringList& lineas, const QString& ruta, const DisenosJoist& disenos);
bool GenerarListaDeMaterialesPasajuntas(const QStringList& lineas, const QString& ruta);
bool GenerarListaDeMaterialesPilotes(const QStringList& lineas, const QString& ruta);

bool GenerarArchivoItemsRefuerzo(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                 const QString& rutaParametros);
bool GenerarArchivoItemsJoist(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                              const QString& rutaParametros, const DisenosJoist& disenos);
bool GenerarArchivoItemsPasajuntas(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                   const QString& rutaParametros);
bool GenerarArchivoItemsPilotes(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                const QString& rutaParametros);
