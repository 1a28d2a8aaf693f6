#pragma once
// Bar library files: the working library (.brr), the edition's shared catalogue (.brr2) and the
// weights-basis file NLIB.TXT. A library holds a title line with the unit codes, a free second
// title line and one line per bar type.
#include "catalogos/Barras.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class EscritorTexto;
class LectorTexto;

// The library that LeerLibreriaBarras opens; ultimo.brr in the program folder when empty.
extern QString ArchivoLibreriaBarras;
// The two title lines of the library last read with titles (the first without its unit codes).
extern QString TituloBarras1;
extern QString TituloBarras2;

// The type line of a bar type (no line end).
QString LineaTipoBarra(const TipoBarra& barra);
// The first title line: the title, the marker "\|/" and the three unit codes.
QString LineaTituloBarras(const QString& titulo);
// Writes the type lines of Barras 1..NumeroBarras.
void EscribirTiposDeBarra(EscritorTexto& archivo);
// The type lines of a library of the table's types 1..cantidad, as a library reader reads them back
// whole: a type whose line would end the reading (one with no name, as a library line with too few
// fields leaves it, or named "LIBRE") is left out, so that the types after it are not lost.
QStringList LineasLibreriaBarras(const TablaBarras& tabla, int cantidad);
// Fills the record from a full type line.
void LeerRenglonBarra(TipoBarra& barra, const QString& linea);
// Reads type lines into Barras (aBarras non-zero) or into BarrasCopia.
void LeerTiposDeBarraLibreria(LectorTexto& archivo, int16_t aBarras);
// Reads ArchivoLibreriaBarras: with titles into Barras (and the titles and unit codes), without them
// into BarrasCopia. False when the file is not there or could not be read, each told with its path
// (the tables are then left as they were).
bool LeerLibreriaBarras(int16_t conTitulos);
// Writes BarrasBase as the edition's shared catalogue, safely and under a lock. On failure it shows
// its message and answers false.
bool GuardarBaseDeDatosBarrasEdicion();
// The edition's catalogue name ("\torv.BRR2"), or empty; may set BaseDePesos (from NLIB.TXT, or by
// asking when `preguntar` is set).
QString NombreArchivoBaseDeDatosBarras(int16_t& preguntar);
