#pragma once
// What the members of the services library share: texts across the C boundary, the error of the
// calling thread, safe file replacement and the freedesktop folders.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "servicios_windows/pexolt.h"

namespace pexolt {

constexpr int16_t Verdadero = -1;
constexpr int16_t Falso = 0;

// Run-time error numbers answered as 0x800A0000 plus the number.
constexpr int ErrorLlamadaInvalida = 5;
constexpr int ErrorDesbordamiento = 6;
constexpr int ErrorArchivoNoEncontrado = 53;
constexpr int ErrorPermisoDenegado = 70;
constexpr int ErrorRutaNoEncontrada = 76;

// The text behind an in/out or optional text parameter ("" for a null pointer).
QString Leer(char** texto);
// Replaces an in/out text (frees the old one) or fills a result text.
void Escribir(char** destino, const QString& valor);
inline bool Si(const int16_t* valor) {
    return valor && *valor != 0;
}

// Clears the thread's error and answers success.
PexoltResultado Bien();
// Records the description and answers the code.
PexoltResultado Falla(PexoltResultado codigo, const QString& descripcion);
PexoltResultado FallaVB(int numero, const QString& descripcion);
PexoltResultado NoDisponible(const QString& miembro, const QString& porque);

// Writes a file whole: a temporary file beside it, flushed and synced, renamed over the target
// only when complete. False leaves the previous file.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error);

// Reads a whole file when one is there. A read can fail after part of the file has arrived (a network
// folder that drops), and a path can fail to be looked at: neither is taken for the whole file or for
// no file, or a list written back from it would lose what it held. Fallo gives the reason in `error`:
// the system's, or "Se leyeron N bytes de los M que tiene el archivo" when the file ended early.
enum class Lectura { Leida, NoExiste, Fallo };
Lectura LeerArchivoSiExiste(const QString& ruta, QByteArray& contenido, QString* error);

// $XDG_DATA_HOME, else ~/.local/share; $XDG_CONFIG_HOME, else ~/.config; $XDG_DATA_DIRS, else
// /usr/local/share and /usr/share.
QString CarpetaDatosUsuario();
QString CarpetaConfiguracionUsuario();
QStringList CarpetasDatosSistema();

// A plain file name: not empty, no "/", not "." or "..".
bool NombreSimple(const QString& nombre);
// A desktop-entry string value (backslash, line breaks and tabs escaped) and one quoted argument
// of an Exec line.
QString ValorEntrada(const QString& texto);
QString ArgumentoExec(const QString& texto);

// Runs a program found in PATH with an argument list and waits for it. -1 when it is not
// installed, 0 when it ran and succeeded, 1 when it failed, crashed or did not finish in time.
int EjecutarYEsperar(const QString& programa, const QStringList& argumentos, QString* error);

// The MIME type that the shared MIME database gives to files ending in the extension (".abc"),
// from the globs2 files of the user's and the system's data folders; "" when there is none.
QString TipoMimeDeExtension(const QString& extension);
// Adds (or replaces) "clave=valor" in a section of the user's mimeapps.list. With agregar the
// value is added to the key's list of desktop entries instead of replacing it.
bool PonerEnMimeApps(const QString& seccion, const QString& clave, const QString& entrada, bool agregar,
                     QString* error);

}  // namespace pexolt
