#pragma once
// The items file ("Items.txt") that declares new items to the ERP system, and the criteria
// ("Criterios.txt") and parameters ("Parametros.txt") files of the same items, for each product kind
// (welded meshes, joists, dowel baskets, pile cages). The items-file writers of each kind are
// declared in erp/EstructurasERP.h; here are their record writers and the criteria and parameters
// writers they call.
//
// Every file writer first checks the templates it reads (present, long enough, a usable value on
// every line, at most 50 operation centres on a centre line) and builds the whole content in memory;
// only then is anything written, each file through the safe replacement. A writer that stops
// answers false after one message, and leaves none of its files behind.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "erp/PlantillasERP.h"
#include "especiales/Joist.h"

// The most operation centres a parameters template may list, and so the most parameter records of
// one item code.
constexpr int MaxCentrosParametros = 50;
// The parameter records of one item code, entries 1..count (entry 0 is not used).
using RegistrosParametros = std::array<QString, MaxCentrosParametros + 1>;

// ---- Criteria: four criterion records per item code.

// The value of a criterion (1..4) of an item of the kind. For meshes, criterion 4 tells apart the
// super-special sheets by their code: "1163" when it holds "SE" or is longer than 22 characters.
QString ValorCriterio(TipoEstructura tipo, int16_t criterio, const QString& codigo);
// One criterion record: the record template read afresh, the record number advanced by one and
// written in field 1, the code in field 8 (50 characters), the criterion as "001".."004" in field 9
// and its value in field 10 (4 characters). False, with a message, when the template cannot be read.
bool EscribirCriteriosItem(TipoEstructura tipo, const QString& codigo, float& numero, int16_t criterio,
                           QString& registro);
bool EscribirCriteriosItemRefuerzo(const QString& codigo, float& numero, int16_t criterio, QString& registro);
bool EscribirCriteriosItemJoist(const QString& codigo, float& numero, int16_t criterio, QString& registro);
bool EscribirCriteriosItemPasajuntas(const QString& codigo, float& numero, int16_t criterio, QString& registro);
bool EscribirCriteriosItemPilotes(const QString& codigo, float& numero, int16_t criterio, QString& registro);
// The lines of a criteria file: header, the records of criterion 1 for every code in order, then of
// criteria 2, 3 and 4, and the footer. The templates must have passed their check.
bool ArmarArchivoCriterios(TipoEstructura tipo, const QStringList& codigos, QStringList& lineas);
// Checks the templates, builds the file and puts it in place.
bool GenerarArchivoCriterios(TipoEstructura tipo, const QStringList& codigos, const QString& ruta);
bool GenerarArchivoCriteriosRefuerzo(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoCriteriosJoist(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoCriteriosPasajuntas(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoCriteriosPilotes(const QStringList& codigos, const QString& ruta);

// ---- Parameters: one record per item code and operation centre.

// The parameter records of one item code, one for each centre of the template's centre list (the
// edition's sub-code alone unless a "CENTRO_OPERACIONES" line lists others), each taking the next
// record number. False, with a message, when the template cannot be read or lists more centres than
// fit.
bool EscribirParametrosItem(TipoEstructura tipo, const QString& codigo, float& numero, int16_t& cantidad,
                            RegistrosParametros& registros);
bool EscribirParametrosItemRefuerzo(const QString& codigo, float& numero, int16_t& cantidad,
                                    RegistrosParametros& registros);
bool EscribirParametrosItemJoist(const QString& codigo, float& numero, int16_t& cantidad,
                                 RegistrosParametros& registros);
bool EscribirParametrosItemPasajuntas(const QString& codigo, float& numero, int16_t& cantidad,
                                      RegistrosParametros& registros);
bool EscribirParametrosItemPilotes(const QString& codigo, float& numero, int16_t& cantidad,
                                   RegistrosParametros& registros);
bool ArmarArchivoParametros(TipoEstructura tipo, const QStringList& codigos, QStringList& lineas);
bool GenerarArchivoParametros(TipoEstructura tipo, const QStringList& codigos, const QString& ruta);
bool GenerarArchivoParametrosRefuerzo(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoParametrosJoist(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoParametrosPasajuntas(const QStringList& codigos, const QString& ruta);
bool GenerarArchivoParametrosPilotes(const QStringList& codigos, const QString& ruta);

// ---- Items: one record per distinct item code.

// The record of the item of one line and its code. The record template is read afresh, the record
// number advanced by one; the open schedule's date becomes today. False, with a message naming the
// line, when the line gives no item code or no reference length (a line the interpreter refuses),
// or when the template cannot be read.
bool EscribirItemRefuerzo(const QString& linea, float& numero, QString& registro, QString& codigo);
bool EscribirItemPasajuntas(const QString& linea, float& numero, QString& registro, QString& codigo);
bool EscribirItemPilotes(const QString& linea, float& numero, QString& registro, QString& codigo);
// The joist of the line is the given design when its weight is above 0, else the one designed from
// the line; the code is the design's own when it has one, else the one composed from the line.
bool EscribirItemJoist(const QString& linea, float& numero, QString& registro, QString& codigo,
                       const DisenoJoist& diseno);

// ---- Shared by the writers above.

// A template of the kind's folder ("\\EstructuraItem.txt" and the like).
QString RutaPlantilla(TipoEstructura tipo, const QString& nombre);
// Reads a template that passed its check; one that can no longer be read is reported by a message
// naming it.
bool LeerPlantillaRevisada(const QString& ruta, int lineas, RegistroERP& registro, const AlLeerCentro& alCentro = {});

// The templates of one file (header, record, footer) of a kind, with the lines each reads.
std::vector<PlantillaRequerida> PlantillasDeArchivo(TipoEstructura tipo, const QString& cabecera,
                                                    const QString& registro, int lineasRegistro, const QString& pie);
// The criteria and parameters templates of a kind, checked as their writers need them.
bool RevisarPlantillasCriterios(TipoEstructura tipo);
bool RevisarPlantillasParametros(TipoEstructura tipo);

// A file to put in place: its path and its lines (written in Windows-1252, each ended by CR LF).
struct ArchivoDeItems {
    QString ruta;
    QStringList lineas;
};
// Puts the files in place in order through the safe replacement. Every target is opened and every
// file written whole first, so a folder that cannot be written or a full disk stops the set before
// any file changes; when a later file still cannot be put in place, the files already put in place by
// this call get back what they held before (or are removed when they did not exist). False after one
// message naming the file.
bool EscribirArchivosDeItems(const std::vector<ArchivoDeItems>& archivos);
