#pragma once
// The one way the program reads a whole file. A read on a network folder can fail after part of the
// file has arrived: the system answers one read with the bytes that came and the next with an error,
// and QFile::readAll() then hands back the first part with no error at all. Taken for the whole file,
// that part is written back (customers, the approvals log, numbering) or shown as a shorter schedule
// or catalogue. Here every read is checked, the file is read to its end, and what arrived is compared
// with the size the file had when it was opened.
#include <QByteArray>
#include <QString>

// Reads the whole file at the local path. False when it cannot be opened or read to its end, with
// the reason in `motivo` (when given): the system's, or "Se leyeron N bytes de los M que tiene el
// archivo" when the file ended before its size and the system gave no reason.
bool LeerArchivoEntero(const QString& ruta, QByteArray& contenido, QString* motivo = nullptr);

// For tests that change a file or stall while it is read: when set, called with the file's descriptor
// after each block of a whole-file read. Null in the program.
extern void (*DuranteLaLecturaDeUnArchivo)(int descriptor);

// What reading a file that may not be there found. A caller must tell the three apart: it cannot be
// taken for a yes or a no, and it cannot be dropped.
enum class [[nodiscard]] LecturaOpcional {
    Leido,     // the file is there and was read whole
    NoExiste,  // nothing is at the path: the caller may start it anew
    Fallo,     // the path could not be looked at, or the file could not be read whole (`motivo` says why)
};
// Reads the whole file at the local path when one is there. A path the system could not look at (an
// I/O error, a shared folder's stale handle, no rights on the folder) is a failure, never "no file":
// a writer that took it for none would write the file anew over everything it held.
LecturaOpcional LeerArchivoSiExiste(const QString& ruta, QByteArray& contenido, QString* motivo = nullptr);
// The same for a stored path (Windows-style, any letter case) or a local one: the file is found
// without regard to letter case, and a path the system could not look at is a failure, never "no file";
// so is a folder at the path, which a new file could not replace ("Es una carpeta, no un archivo").
LecturaOpcional LeerArchivoHallado(const QString& ruta, QByteArray& contenido, QString* motivo = nullptr);

// What the program says of a file it could not read: "No fue posible leer el archivo <ruta>" (the local
// path of a stored one) and the reason on the next line.
QString MensajeNoSePudoLeer(const QString& ruta, const QString& motivo);
// What the program says when a save refused for a file that could not be read reads it again and now
// reads it whole: "Se leyó de nuevo el archivo <ruta>: <queda>" (the local path of a stored one), where
// `queda` says what now stands in place of the changes, which were not saved.
QString MensajeLeidoDeNuevo(const QString& ruta, const QString& queda);
