#pragma once
// The edition's shared catalogues: the bar-type catalogue (.brr2) and the mesh-type catalogue
// (.mll2) read into the base tables, the bar library (.brr) written from the working table, the
// snapshots of the tables, and the preparation of the working tables before a schedule is opened.
#include <QStringList>
#include <cstdint>

// Where the edition's catalogues are read. Empty when the edition has none.
QString RutaBaseDeDatosBarras(int16_t& opcion);
QString RutaBaseDeDatosMallas();

// Reads the edition's bar catalogue into BarrasBase; a missing file, or one that could not be read
// (told with its reason), ends the program.
void LeerBaseDeDatosBarras(int16_t opcion);
// Writes the working bar table to ArchivoLibreriaBarras in the bar library layout. False (after a
// message) when it cannot be written; the previous file is then kept.
bool GuardarLibreriaBarras();
// Reads the edition's mesh catalogue into MallasBase; leido tells whether the file was read. A file
// that is there but could not be read sets MallasNoLeidas and is told with its reason (without
// repetirAviso, only when it was not told already for the same reason); one read whole clears the
// mark.
void LeerBaseDeDatosMallas(bool& leido, bool repetirAviso = true);
// A table not read whole is written nowhere, and a save refused for it reads the file again first.
// While the mesh types are marked not read, this reads the catalogue again, without a word: NoLeidas
// when it still fails (MallasNoLeidas says why); LeidasAhora when it now reads whole: the mark is
// cleared and the working mesh table is what the session and the open schedule would have made with
// the catalogue read (the catalogue's types, with the schedule's own merged in where the edition
// merges them; a working table taken whole from the schedule stays); Leidas when nothing was marked.
enum class LecturaMallas { Leidas, LeidasAhora, NoLeidas };
LecturaMallas ReleerMallasNoLeidas();
// Tells why the mesh catalogue could not be read, unless that same failure was told already.
void AvisarMallasNoLeidas();
// Whether the working mesh types may be written into a file now. While they are marked not read the
// catalogue is read again first: still failing, `noEscrito` ("No fue posible guardar el archivo ...")
// is told with the reason (the reason alone without it); read whole now, the user is told that it was read again and what that left
// (`leidoDeNuevo`), nothing is written, and the next save goes ahead with the table read.
bool MallasParaEscribir(const QString& noEscrito, const QString& leidoDeNuevo);
// Snapshots of the working tables.
void GuardarCopiaDeTablas();
void RestaurarCopiaDeTablas();
// The working tables from the base tables (the mesh table only in the Torvalle edition).
void RestaurarTablasOriginales();
// Prepares the working tables from the catalogues before a schedule is opened, keeping the hook
// lengths the user had.
void ReiniciarTablasDesdeBasesDeDatos();
// Merges the mesh types of MallasCartilla into Mallas. cambio tells whether Mallas changed; the
// names that clash with another working type are returned in nombres (cantidad of them).
void AgregarMallaABaseDeDatos(bool& cambio, int16_t& cantidad, QStringList& nombres);
// In the Pellux, Vimbre and Torvalle editions, merges the open schedule's mesh types (MallasCartilla)
// into the working table as the schedule reader does, telling the names that clash.
void AgregarMallasDeLaCartilla();
