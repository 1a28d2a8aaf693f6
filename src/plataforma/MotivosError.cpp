#include "plataforma/MotivosError.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

struct Motivo {
    int numero;
    const char* texto;
};

// The failures a file operation meets in practice: a full or read-only disk, a missing folder,
// missing rights, a file in use, a file past its size limit, a shared folder whose server is gone.
constexpr Motivo Motivos[] = {
    {ENOSPC, "No queda espacio en el dispositivo"},
    {EDQUOT, "Se agotó el espacio en disco asignado al usuario"},
    {EROFS, "La unidad es de solo lectura"},
    {EACCES, "No tiene permiso para hacerlo en esa carpeta o archivo"},
    {EPERM, "La operación no está permitida"},
    {ENOENT, "No existe el archivo o la carpeta"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {EISDIR, "Es una carpeta, no un archivo"},
    {EFBIG, "El archivo es demasiado grande"},
    {EBUSY, "El archivo está en uso"},
    {ETXTBSY, "El archivo está en uso"},
    {EMFILE, "Hay demasiados archivos abiertos"},
    {ENFILE, "Hay demasiados archivos abiertos en el sistema"},
    {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
    {ELOOP, "La ruta tiene demasiados enlaces"},
    {EEXIST, "El archivo ya existe"},
    {EIO, "Error de lectura o escritura en el dispositivo"},
    {ESTALE, "Se perdió la conexión con la carpeta compartida"},
    {ENOTCONN, "Se perdió la conexión con la carpeta compartida"},
    {EHOSTDOWN, "El servidor de la carpeta compartida no responde"},
    {ETIMEDOUT, "El servidor de la carpeta compartida no responde"},
    {ENOMEM, "No hay memoria suficiente"},
};

// Qt's own descriptions of a few failures that are the same as a system error, with the context
// Qt translates them in: the program loads Qt's Spanish texts, so a description comes in English or
// in Spanish. "%1" stands for the file's name.
constexpr struct {
    const char* contexto;
    const char* deQt;
    int numero;
} MotivosDeQt[] = {
    {"QIODevice", "file to open is a directory", EISDIR},      // QFile opening a folder
    {"QSaveFile", "Filename refers to a directory", EISDIR},   // QSaveFile on a folder's path
    {"QSaveFile", "Existing file %1 is not writable", EACCES},  // QSaveFile over a file without write rights
};

// Whether the text holds Qt's description `descripcion`: every piece of it around "%1".
bool Contiene(const QString& texto, const QString& descripcion) {
    bool alguna = false;
    for (const QString& pieza : descripcion.split(QStringLiteral("%1"))) {
        if (pieza.trimmed().isEmpty()) continue;
        if (!texto.contains(pieza.trimmed(), Qt::CaseInsensitive)) return false;
        alguna = true;
    }
    return alguna;
}

const char* TextoDe(int numero) {
    for (const Motivo& m : Motivos) {
        if (m.numero == numero) return m.texto;
    }
    return nullptr;
}

}  // namespace

QString MotivoDelSistema(int numeroError) {
    if (const char* texto = TextoDe(numeroError)) return QString::fromUtf8(texto);
    return QStringLiteral("Error del sistema número ") + QString::number(numeroError);
}

QString MotivoEnEspanol(const QString& motivoDelSistema) {
    if (motivoDelSistema.isEmpty()) return QString();
    // Qt gives the system's text as it is (strerror, in the language of the system's locale), alone
    // or after a description of its own; the longest known text found in it decides, so that "Too
    // many open files in system" is not read as "Too many open files".
    const char* elegido = nullptr;
    qsizetype largo = 0;
    for (const Motivo& m : Motivos) {
        for (const QString& delSistema : {qt_error_string(m.numero), QString::fromLocal8Bit(std::strerror(m.numero))}) {
            if (delSistema.size() > largo && motivoDelSistema.contains(delSistema, Qt::CaseInsensitive)) {
                elegido = m.texto;
                largo = delSistema.size();
            }
        }
    }
    if (elegido) return QString::fromUtf8(elegido);
    for (const auto& m : MotivosDeQt) {
        if (Contiene(motivoDelSistema, QString::fromLatin1(m.deQt)) ||
            Contiene(motivoDelSistema, QCoreApplication::translate(m.contexto, m.deQt)))
            return MotivoDelSistema(m.numero);
    }
    return QString();
}

QString MotivoDeArchivo(const QFileDevice& archivo) {
    const QString motivo = MotivoEnEspanol(archivo.errorString());
    if (!motivo.isEmpty()) return motivo;
    switch (archivo.error()) {
        case QFileDevice::ReadError:
            return QStringLiteral("No fue posible leer el archivo");
        case QFileDevice::WriteError:
            return QStringLiteral("No fue posible escribir el archivo");
        case QFileDevice::ResourceError:
            return QStringLiteral("El sistema no tiene recursos para hacerlo (espacio, memoria o archivos abiertos)");
        case QFileDevice::PermissionsError:
            return QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo");
        case QFileDevice::RenameError:
        case QFileDevice::CopyError:
        case QFileDevice::RemoveError:
            return QStringLiteral("No fue posible poner el archivo en su lugar");
        case QFileDevice::OpenError:
        case QFileDevice::AbortError:
        case QFileDevice::TimeOutError:
            return QStringLiteral("No fue posible abrir el archivo");
        case QFileDevice::PositionError:
        case QFileDevice::ResizeError:
        case QFileDevice::UnspecifiedError:
        case QFileDevice::FatalError:
        case QFileDevice::NoError:
            break;
    }
    return QStringLiteral("Falló la operación con el archivo");
}
