#pragma once
// Paths. Stored files and settings hold Windows-style paths ("C:\Kestra\datos\BODEGA1\x.kvz",
// "\FP\f.dat") and name files without regard to letter case; here they become local paths.
#include <QString>

// Turns a stored path into a local one: backslashes become "/", a drive letter ("C:") is dropped,
// and each level that exists with other letter case is taken as it exists on disk. The missing
// tail of the path is kept as written.
QString RutaLocal(const QString& rutaAlmacenada);
// Joins a folder and a stored name that may start with a backslash ("\FP\f.dat").
QString UnirRuta(const QString& carpeta, const QString& nombre);
// The existing file or folder that matches the path without regard to letter case at every level;
// the empty text when there is none.
QString BuscarSinMayusculas(const QString& ruta);
// A look that tells a path that is not there from one the system could not look at (a folder this
// user may not read, a shared folder whose server is gone, an I/O error).
enum class Hallazgo { Existe, NoExiste, NoSePudoVer };
// Looks for a FILE found without regard to letter case. `local` gets the file's local path when there
// is one, `motivo` the system's reason (in Spanish) when the path could not be looked at. A folder at
// the path is a file that cannot be read, never a missing one: it answers NoSePudoVer with "Es una
// carpeta, no un archivo", since a new file could not be put in its place and nothing read from it.
Hallazgo HallarSinMayusculas(const QString& ruta, QString* local = nullptr, QString* motivo = nullptr);
// The same look for a FOLDER: a file at the path answers NoExiste.
Hallazgo HallarCarpetaSinMayusculas(const QString& ruta, QString* local = nullptr, QString* motivo = nullptr);
bool ExisteArchivo(const QString& ruta);  // a file, found without regard to letter case
bool ExisteCarpeta(const QString& ruta);  // a folder, found without regard to letter case
// Creates a folder: only its last level (the parent must exist) or every missing level.
bool CrearCarpeta(const QString& ruta, bool todosLosNiveles);
