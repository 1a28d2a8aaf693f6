#include "plataforma/ArchivoSeguro.h"

#include "plataforma/MotivosError.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <QtGlobal>
#include <cerrno>
#include <optional>

// QSaveFile alone is not enough: its commit() only looks at the errors of write() calls, so a
// buffered tail whose final flush fails (a full disk) is renamed over the target cut short, and a
// failed sync is ignored. The file is therefore opened unbuffered (every byte reaches the system in
// write() and its count is checked), error() is checked before commit(), and the data is synced here
// with its result checked.

struct ReemplazoArchivo::Privado {
    std::optional<QSaveFile> archivo;
};

ReemplazoArchivo::ReemplazoArchivo() : p_(std::make_unique<Privado>()) {}

ReemplazoArchivo::~ReemplazoArchivo() {
    Descartar();
}

bool ReemplazoArchivo::Abierto() const {
    return p_->archivo.has_value();
}

namespace {

void Motivo(QString* error, const QString& motivo) {
    if (!error) return;
    *error = motivo.isEmpty() ? QStringLiteral("falló la escritura") : motivo;
}

}  // namespace

bool ReemplazoArchivo::Abrir(const QString& ruta, QString* error) {
    Descartar();
    p_->archivo.emplace(ruta);
    QSaveFile& archivo = *p_->archivo;
    // Never fall back to writing the target in place: a folder that cannot take the temporary file
    // is a failure, and the previous file stays.
    archivo.setDirectWriteFallback(false);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Motivo(error, MotivoDeArchivo(archivo));
        p_->archivo.reset();
        return false;
    }
    return true;
}

bool ReemplazoArchivo::Agregar(const char* datos, qint64 bytes, QString* error) {
    if (!p_->archivo) {
        Motivo(error, QStringLiteral("el archivo no está abierto"));
        return false;
    }
    QSaveFile& archivo = *p_->archivo;
    // A write may take only part of the bytes (the disk filling up); the next one then tells why.
    while (bytes > 0) {
        const qint64 escritos = archivo.write(datos, bytes);
        if (escritos <= 0) {
            Motivo(error, MotivoDeArchivo(archivo));
            Descartar();
            return false;
        }
        datos += escritos;
        bytes -= escritos;
    }
    return true;
}

bool ReemplazoArchivo::Completar(QString* error) {
    if (!p_->archivo) {
        Motivo(error, QStringLiteral("el archivo no está abierto"));
        return false;
    }
    QSaveFile& archivo = *p_->archivo;
    if (archivo.error() != QFileDevice::NoError) {
        Motivo(error, MotivoDeArchivo(archivo));
        Descartar();
        return false;
    }
    const int sincronizado = ::fsync(archivo.handle());
    const int causa = errno;
    if (sincronizado != 0 && causa != EINVAL && causa != EROFS) {
        // EINVAL and EROFS only say the file system cannot sync; anything else lost data.
        Motivo(error, MotivoDelSistema(causa));
        Descartar();
        return false;
    }
    if (!archivo.commit()) {
        Motivo(error, MotivoDeArchivo(archivo));
        p_->archivo.reset();  // commit removed the temporary file
        return false;
    }
    p_->archivo.reset();
    return true;
}

bool ReemplazoArchivo::Completar(const QByteArray& contenido, QString* error) {
    return Agregar(contenido.constData(), contenido.size(), error) && Completar(error);
}

void ReemplazoArchivo::Descartar() {
    if (!p_->archivo) return;
    // With the writing cancelled, commit only removes the temporary file.
    p_->archivo->cancelWriting();
    p_->archivo->commit();
    p_->archivo.reset();
}

bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error) {
    ReemplazoArchivo reemplazo;
    return reemplazo.Abrir(ruta, error) && reemplazo.Completar(contenido, error);
}

bool CopiarArchivoSeguro(const QString& origen, const QString& destino, QString* error) {
    QFile archivo(origen);
    if (!archivo.open(QIODevice::ReadOnly)) {
        Motivo(error, MotivoDeArchivo(archivo));
        return false;
    }
    const QByteArray contenido = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        Motivo(error, MotivoDeArchivo(archivo));
        return false;
    }
    return ReemplazarArchivo(destino, contenido, error);
}

struct CandadoArchivo::Privado {
    explicit Privado(const QString& ruta) : candado(ruta + QStringLiteral(".lock")) {}
    QLockFile candado;
    bool tomado = false;
    bool sinDueno = false;  // a lock file that names no owner and could not be removed
    int causa = 0;          // the system error left by a lock file that could not be written or removed
};

namespace {

// Whether a lock file's text names no owner: every lock file begins with its owner's process number.
bool TextoSinDueno(const QByteArray& texto) {
    bool numero = false;
    const qlonglong proceso = texto.left(texto.indexOf('\n')).trimmed().toLongLong(&numero);
    return !numero || proceso <= 0;
}

bool LeerCandado(const QByteArray& ruta, struct stat& datos, QByteArray& texto) {
    if (::lstat(ruta.constData(), &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
    QFile archivo(QFile::decodeName(ruta));
    if (!archivo.open(QIODevice::ReadOnly)) return false;
    texto = archivo.read(4096);
    return archivo.error() == QFileDevice::NoError;
}

// Whether the lock file names no owner, and still names none a moment later: a lock being taken is
// empty only until its owner writes itself in, at once.
bool CandadoSinDueno(const QByteArray& ruta) {
    struct stat antes {}, despues {};
    QByteArray texto;
    if (!LeerCandado(ruta, antes, texto) || !TextoSinDueno(texto)) return false;
    QThread::msleep(200);
    return LeerCandado(ruta, despues, texto) && TextoSinDueno(texto) && despues.st_ino == antes.st_ino &&
           despues.st_dev == antes.st_dev && despues.st_size == antes.st_size;
}

}  // namespace

CandadoArchivo::CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos)
    : p_(std::make_unique<Privado>(rutaArchivo)) {
    // A lock left by a process that died is taken over after this long.
    p_->candado.setStaleLockTime(60000);
    // QLockFile tells only "held by another", "no permission" or "unknown" (a full disk among them);
    // the system error of the failed creation or write is still in errno when tryLock returns, and
    // gives the real reason.
    errno = 0;
    p_->tomado = p_->candado.tryLock(0);
    p_->causa = errno;
    if (p_->tomado || p_->candado.error() != QLockFile::LockFailedError) return;
    // A lock whose owner on this computer has ended is taken over by QLockFile itself. One that names
    // no owner (an empty file left by a program ended while it took the lock) is taken over here at
    // once, instead of after the wait for an old lock. Both happen under the removal lock that
    // QLockFile's own takeover uses, kept until the new lock is written, so two installations never
    // take over the same lock.
    {
        QLockFile quitando(p_->candado.fileName() + QStringLiteral(".rmlock"));
        const QByteArray ruta = QFile::encodeName(p_->candado.fileName());
        if (quitando.tryLock(0) && CandadoSinDueno(ruta)) {
            if (::unlink(ruta.constData()) != 0) {
                p_->sinDueno = true;
                p_->causa = errno;
                return;
            }
            errno = 0;
            p_->tomado = p_->candado.tryLock(0);
            p_->causa = errno;
            if (p_->tomado || p_->candado.error() != QLockFile::LockFailedError) return;
        }
    }
    errno = 0;
    p_->tomado = p_->candado.tryLock(esperaMilisegundos);
    p_->causa = errno;
}

CandadoArchivo::~CandadoArchivo() {
    if (p_->tomado) p_->candado.unlock();
}

bool CandadoArchivo::Tomado() const {
    return p_->tomado;
}

bool CandadoArchivo::EnUsoPorOtro() const {
    return !p_->tomado && !p_->sinDueno && p_->candado.error() == QLockFile::LockFailedError;
}

QString CandadoArchivo::Motivo() const {
    if (p_->tomado) return QString();
    if (p_->sinDueno)
        return QStringLiteral("El archivo de bloqueo ") + p_->candado.fileName() +
               QStringLiteral(" quedó de un programa que terminó sin quitarlo y no fue posible quitarlo: ") +
               MotivoDelSistema(p_->causa);
    if (EnUsoPorOtro()) return QStringLiteral("El archivo está en uso por otro usuario");
    if (p_->causa != 0 && p_->causa != EEXIST) return MotivoDelSistema(p_->causa);
    if (p_->candado.error() == QLockFile::PermissionError)
        return QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo");
    return QStringLiteral("No fue posible crear el archivo de bloqueo ") + p_->candado.fileName();
}
