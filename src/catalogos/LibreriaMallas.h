#pragma once
// Mesh library files (.mll): two title lines, one line per mesh type and the closing line with the
// catalogue's default sheet sizes. The mesh-type line is also the one of the shared mesh catalogue,
// of schedule files and of order files.
#include <QString>
#include <cstdint>

class EscritorTexto;
class LectorTexto;

// The library read or written when no open file is handed over.
extern QString ArchivoLibreriaMallas;
// The two title lines of the last library read with its titles.
extern QString TituloMallas1;
extern QString TituloMallas2;

// The line of Mallas(k) and of MallasBase(k).
QString LineaTipoMalla(int16_t k);
QString LineaTipoMallaBaseDeDatos(int16_t k);
// The closing line: "Dimensiones_Mallas" and the four default sheet sizes.
QString LineaDimensionesMallas();
// Writes the lines of Mallas 1..NumeroMallas and the closing line into an open file.
void EscribirTiposDeMalla(EscritorTexto& archivo);
// Writes the titles and the types into a file the caller has open (and leaves it open). A type whose
// line would end a library's reading (named "LIBRE") is left out of libraries, so that the types after
// it are not lost.
void GuardarLibreriaMallas(EscritorTexto& archivo);
// Writes the whole library to ArchivoLibreriaMallas, replacing it only when complete. False when
// it cannot be written (the previous file is then left as it was).
bool GuardarLibreriaMallas();
// Parses one mesh-type line into Mallas(i) (aTrabajo set) or MallasCopia(i); with aBase set the
// record goes to slot 0 of that table and also to MallasBase(i).
void LeerRenglonMalla(int16_t i, const QString& linea, int16_t aBase, int16_t aTrabajo);
// Reads the type lines and the closing line into Mallas (aTrabajo set) or MallasCopia.
void LeerTiposDeMallaLibreria(LectorTexto& archivo, int16_t aTrabajo);
// Reads a whole library from a file the caller has open (the caller closes it).
void LeerLibreriaMallas(int16_t conTitulos, LectorTexto& archivo);
// Reads ArchivoLibreriaMallas. False when it is not there or could not be read, each told with its path
// (the tables are then left as they were).
bool LeerLibreriaMallas(int16_t conTitulos);

// Where the edition's shared mesh catalogue is written for all users: the data folder of the current
// warehouse and centre (the centre's libraries folder when the edition keeps libraries per centre)
// and the edition's file name; the program folder's "ultimo.mll" for an edition without one.
QString RutaBaseDeDatosMallasEdicion();
// Writes MallasBase 1..NumeroMallasBase as the edition's shared mesh catalogue: the two title
// lines, one line per type and the closing line with the catalogue's sheet sizes, under the shared
// file's lock and replacing the previous file only when complete. False (after the message
// "No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor") when it
// cannot be written; the previous file is then left as it was.
bool GuardarBaseDeDatosMallasEdicion();
