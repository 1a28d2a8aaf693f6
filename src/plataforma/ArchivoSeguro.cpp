#include "plataforma/ArchivoSeguro.h"

#include "plataforma/MotivosError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>
#include <QtGlobal>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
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

void (*EntrePasosDelCandado)(const char* paso) = nullptr;

// A lock is a file beside the shared file that holds its owner: the process number, the program's
// name, the computer's name and a random mark of this one lock (so two locks of one process differ).
// The owner is written aside first and the file is put in place in one step that fails when a lock
// is there already, so a lock file never exists without its owner in it. A holder removes the lock
// file only while it still holds that owner, and only under the removal lock, which every takeover
// of an abandoned lock also holds: a holder whose lock was taken over never removes the new one.

namespace {

void Paso(const char* paso) {
    if (EntrePasosDelCandado) EntrePasosDelCandado(paso);
}

// A lock older than this is taken over even when its owner may still be running (on another
// computer its process cannot be looked at).
constexpr qint64 VidaDeUnCandado = 60000;

QByteArray MarcaAlAzar() {
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

QByteArray Dueno(const QByteArray& marca) {
    QByteArray nombre = QCoreApplication::applicationName().toUtf8();
    if (nombre.isEmpty()) nombre = "kestra";
    return QByteArray::number(qint64(::getpid())) + '\n' + nombre + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           marca + '\n';
}

// Writes every byte to the descriptor: 0, or the system error.
int EscribirTodo(int fd, const QByteArray& contenido) {
    const char* p = contenido.constData();
    qsizetype faltan = contenido.size();
    while (faltan > 0) {
        const ssize_t n = ::write(fd, p, size_t(faltan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        p += n;
        faltan -= n;
    }
    return 0;
}

// For a folder that can neither link files nor rename without replacing: the file is created only
// when none is there and the owner is written into it at once. (Only here may a lock be seen empty
// for a moment; an empty lock is taken over only when it stays empty.)
int CrearYEscribir(const QByteArray& ruta, const QByteArray& contenido) {
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    Paso("en su lugar");
    int causa = EscribirTodo(fd, contenido);
    if (::close(fd) != 0 && causa == 0) causa = errno;
    if (causa != 0) ::unlink(ruta.constData());
    return causa;
}

// Puts a file holding `contenido` at `ruta` in one step that fails when a file is there already:
// written aside whole, then linked (or renamed without replacing) into place. 0 when placed, EEXIST
// when a file was there, otherwise the system error (a full disk fails the writing aside).
int Colocar(const QByteArray& ruta, const QByteArray& contenido, const QByteArray& marca) {
    const QByteArray aparte = ruta + '.' + marca + ".nuevo";
    const int fd = ::open(aparte.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int causa = EscribirTodo(fd, contenido);
    if (::close(fd) != 0 && causa == 0) causa = errno;
    if (causa != 0) {
        ::unlink(aparte.constData());
        return causa;
    }
    Paso("aparte");
    causa = ::link(aparte.constData(), ruta.constData()) == 0 ? 0 : errno;
    if (causa != 0 && causa != EEXIST) {
        struct stat datos {};
        if (::stat(aparte.constData(), &datos) == 0 && datos.st_nlink == 2) {
            causa = 0;  // linked, although the answer said otherwise (a network folder's lost reply)
        } else if (causa == EPERM || causa == ENOTSUP || causa == EOPNOTSUPP || causa == ENOSYS || causa == EMLINK) {
            causa = ::renameat2(AT_FDCWD, aparte.constData(), AT_FDCWD, ruta.constData(), RENAME_NOREPLACE) == 0
                        ? 0
                        : errno;
            if (causa == EINVAL || causa == ENOSYS || causa == ENOTSUP || causa == EOPNOTSUPP)
                causa = CrearYEscribir(ruta, contenido);
            else if (causa == 0)
                Paso("en su lugar");
            ::unlink(aparte.constData());
            return causa;
        }
    }
    if (causa == 0) Paso("en su lugar");
    ::unlink(aparte.constData());
    return causa;
}

struct Lectura {
    bool existe = false;
    int causa = 0;  // why an existing lock file could not be read
    struct stat datos {};
    QByteArray texto;
};

Lectura Leer(const QByteArray& ruta) {
    Lectura l;
    if (::lstat(ruta.constData(), &l.datos) != 0) {
        l.causa = errno == ENOENT ? 0 : errno;
        l.existe = l.causa != 0;
        return l;
    }
    l.existe = true;
    if (!S_ISREG(l.datos.st_mode)) {
        l.causa = EISDIR;
        return l;
    }
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        l.causa = errno;
        l.existe = l.causa != ENOENT;
        if (!l.existe) l.causa = 0;
        return l;
    }
    char bloque[4096];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) l.causa = errno;
        if (n <= 0 || l.texto.size() >= 4096) break;
        l.texto.append(bloque, qsizetype(n));
    }
    ::close(fd);
    return l;
}

bool MismoArchivo(const Lectura& a, const Lectura& b) {
    return a.existe && b.existe && a.datos.st_ino == b.datos.st_ino && a.datos.st_dev == b.datos.st_dev &&
           a.texto == b.texto;
}

// Whether a lock file's text names no owner: every lock file begins with its owner's process number.
bool TextoSinDueno(const QByteArray& texto) {
    bool numero = false;
    const qlonglong proceso = texto.left(texto.indexOf('\n')).trimmed().toLongLong(&numero);
    return !numero || proceso <= 0;
}

// Whether the owner named in the text has ended: a process of this computer that no longer runs.
bool DuenoTerminado(const QByteArray& texto) {
    const QList<QByteArray> lineas = texto.split('\n');
    const qlonglong proceso = lineas.value(0).trimmed().toLongLong();
    const QByteArray equipo = lineas.value(2).trimmed();
    if (!equipo.isEmpty() && equipo != QSysInfo::machineHostName().toUtf8()) return false;
    if (proceso <= 0 || proceso > std::numeric_limits<pid_t>::max()) return true;
    return ::kill(pid_t(proceso), 0) != 0 && errno == ESRCH;
}

bool Viejo(const Lectura& l) {
    const qint64 modificado = qint64(l.datos.st_mtim.tv_sec) * 1000 + l.datos.st_mtim.tv_nsec / 1000000;
    return qAbs(QDateTime::currentMSecsSinceEpoch() - modificado) > VidaDeUnCandado;
}

// Whether the lock file read is abandoned: it names no owner (and still names none a moment later:
// an older installation writes its owner into a lock it has just created), its owner on this
// computer has ended, or it is older than any lock is held.
bool Abandonado(const QByteArray& ruta, const Lectura& leido) {
    if (!leido.existe || leido.causa != 0) return false;
    if (TextoSinDueno(leido.texto)) {
        QThread::msleep(200);
        return MismoArchivo(leido, Leer(ruta));
    }
    return DuenoTerminado(leido.texto) || Viejo(leido);
}

enum class Toma { Tomado, Ocupado, Fallo };

// Takes the removal lock of a lock file. An abandoned removal lock is first moved aside under a name
// of this owner's own and removed only when it is still the one that was judged abandoned; another
// one moved aside by mistake is put back.
Toma TomarQuitando(const QByteArray& ruta, const QByteArray& dueno, const QByteArray& marca, int& causa) {
    for (int intento = 0; intento < 3; ++intento) {
        causa = Colocar(ruta, dueno, marca);
        if (causa == 0) return Toma::Tomado;
        if (causa != EEXIST) return Toma::Fallo;
        causa = 0;
        const Lectura leido = Leer(ruta);
        if (!leido.existe) continue;
        if (!Abandonado(ruta, leido)) return Toma::Ocupado;
        const QByteArray aparte = ruta + '.' + marca + ".viejo";
        if (::rename(ruta.constData(), aparte.constData()) != 0) continue;
        const Lectura movido = Leer(aparte);
        if (!(movido.existe && movido.texto == leido.texto && movido.datos.st_ino == leido.datos.st_ino))
            ::link(aparte.constData(), ruta.constData());
        ::unlink(aparte.constData());
    }
    return Toma::Ocupado;
}

// Removes the file only while it holds `dueno`.
void QuitarSiEsDe(const QByteArray& ruta, const QByteArray& dueno) {
    const Lectura leido = Leer(ruta);
    if (leido.existe && leido.causa == 0 && leido.texto == dueno) ::unlink(ruta.constData());
}

}  // namespace

struct CandadoArchivo::Privado {
    explicit Privado(const QString& rutaArchivo)
        : nombre(rutaArchivo + QStringLiteral(".lock")),
          ruta(QFile::encodeName(nombre)),
          quitando(ruta + ".rmlock"),
          marca(MarcaAlAzar()),
          dueno(Dueno(marca)) {}
    QString nombre;
    QByteArray ruta;
    QByteArray quitando;  // the removal lock: held while a lock file is removed
    QByteArray marca;
    QByteArray dueno;
    bool tomado = false;
    bool enUso = false;
    bool sinDueno = false;  // a lock file that names no owner and could not be removed
    int causa = 0;          // the system error of a lock file that could not be written or removed

    // One attempt: puts the lock in place, or takes over an abandoned one. False when the attempt
    // ended the taking (taken, or failed for a reason that waiting does not mend).
    bool Intentar();
};

bool CandadoArchivo::Privado::Intentar() {
    causa = Colocar(ruta, dueno, marca);
    if (causa == 0) {
        tomado = true;
        return false;
    }
    // A lock file that cannot be written (a full or read-only disk, no rights on the folder) is no
    // other user's doing: its reason is told at once.
    if (causa != EEXIST) return false;
    causa = 0;
    const Lectura leido = Leer(ruta);
    if (!leido.existe) return true;  // released meanwhile: try again at once
    if (!Abandonado(ruta, leido)) return true;
    // Removed and replaced under the removal lock, judged again inside it, so two installations never
    // take over the same lock and a holder's release never removes the lock that replaced its own.
    const Toma toma = TomarQuitando(quitando, dueno, marca, causa);
    if (toma == Toma::Fallo) return false;
    if (toma == Toma::Ocupado) return true;
    bool sigue = true;
    const Lectura otraVez = Leer(ruta);
    if (!otraVez.existe) {
        causa = Colocar(ruta, dueno, marca);
    } else if (MismoArchivo(leido, otraVez) || Abandonado(ruta, otraVez)) {
        if (::unlink(ruta.constData()) != 0 && errno != ENOENT) {
            causa = errno;
            sinDueno = TextoSinDueno(otraVez.texto);
            sigue = false;
        } else {
            causa = Colocar(ruta, dueno, marca);
        }
    } else {
        causa = EEXIST;
    }
    if (sigue) {
        if (causa == 0) {
            tomado = true;
            sigue = false;
        } else if (causa != EEXIST) {
            sigue = false;
        } else {
            causa = 0;
        }
    }
    QuitarSiEsDe(quitando, dueno);
    return sigue;
}

CandadoArchivo::CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos)
    : p_(std::make_unique<Privado>(rutaArchivo)) {
    QElapsedTimer reloj;
    reloj.start();
    int pausa = 20;
    while (p_->Intentar()) {
        if (reloj.elapsed() >= esperaMilisegundos) {
            p_->enUso = true;
            return;
        }
        QThread::msleep(qMin<qint64>(pausa, qMax<qint64>(1, esperaMilisegundos - reloj.elapsed())));
        pausa = qMin(pausa * 2, 250);
    }
}

CandadoArchivo::~CandadoArchivo() {
    if (!p_->tomado) return;
    Paso("antes de soltar");
    // The lock file is removed under the removal lock, and only while it still names this holder.
    // Without the removal lock after a while (its holder stopped), it is removed only while it still
    // names this holder.
    int causa = 0;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        const Toma toma = TomarQuitando(p_->quitando, p_->dueno, p_->marca, causa);
        if (toma == Toma::Tomado) {
            QuitarSiEsDe(p_->ruta, p_->dueno);
            QuitarSiEsDe(p_->quitando, p_->dueno);
            return;
        }
        if (toma == Toma::Fallo || reloj.elapsed() > 2000) break;
        QThread::msleep(10);
    }
    QuitarSiEsDe(p_->ruta, p_->dueno);
}

bool CandadoArchivo::Tomado() const {
    return p_->tomado;
}

bool CandadoArchivo::EnUsoPorOtro() const {
    return !p_->tomado && p_->enUso;
}

QString CandadoArchivo::Motivo() const {
    if (p_->tomado) return QString();
    if (p_->sinDueno)
        return QStringLiteral("El archivo de bloqueo ") + p_->nombre +
               QStringLiteral(" quedó de un programa que terminó sin quitarlo y no fue posible quitarlo: ") +
               MotivoDelSistema(p_->causa);
    if (EnUsoPorOtro()) return QStringLiteral("El archivo está en uso por otro usuario");
    if (p_->causa != 0 && p_->causa != EEXIST) return MotivoDelSistema(p_->causa);
    return QStringLiteral("No fue posible crear el archivo de bloqueo ") + p_->nombre;
}
