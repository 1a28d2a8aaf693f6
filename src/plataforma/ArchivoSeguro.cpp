#include "plataforma/ArchivoSeguro.h"

#include "plataforma/LecturaArchivo.h"
#include "plataforma/MotivosError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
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
    QByteArray contenido;
    QString motivo;
    if (!LeerArchivoEntero(origen, contenido, &motivo)) {
        Motivo(error, motivo);
        return false;
    }
    return ReemplazarArchivo(destino, contenido, error);
}

void (*EntrePasosDelCandado)(const char* paso) = nullptr;

// A lock is a file beside the shared file that holds its owner: the process number, the program's
// name, the computer's name and a random mark of this one lock (so two locks of one process differ).
// The owner is written aside first and the file is put in place in one step that fails when a lock
// is there already, so on an ordinary folder a lock file never exists without its owner in it. A
// holder removes the lock file only while it still holds that owner, and only under the removal lock,
// which every takeover of an abandoned lock also holds: a holder whose lock was taken over never
// removes the new one.
//
// A folder that can neither link files nor rename without replacing (FAT, exFAT, a share on such a
// disk) only lets a file be created when none is there; the owner is written into it afterwards, so
// there a live holder's lock is empty for as long as the holder pauses between its two steps. An empty
// lock (or one whose owner is half written) therefore counts as abandoned only once it has been so for
// several seconds: by the folder's own clock (the lock file's time against the time of the file just
// written aside in the same folder, so that the computers' clocks do not matter), or seen unchanged
// for that long by this process's own clock. And since a holder may resume just after a takeover
// judged its empty lock abandoned, it takes its lock as its own only after finding it in place, owner
// written, under the removal lock, which a takeover holds from its last look to its new lock.

namespace {

void Paso(const char* paso) {
    if (EntrePasosDelCandado) EntrePasosDelCandado(paso);
}

// A lock older than this is taken over even when its owner may still be running (on another
// computer its process cannot be looked at).
constexpr qint64 VidaDeUnCandado = 60000;

// How long a lock file must stay empty (or with its owner half written) before it counts as
// abandoned: far longer than any writer pauses between creating the file and writing its owner, and
// more than the two seconds in which a FAT folder counts its times.
constexpr qint64 VidaDeUnCandadoVacio = 5000;

qint64 Milisegundos(const timespec& t) {
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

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
// for a while; see above.) A writer that paused so long between its steps that its lock was taken
// over finds the lock's name no longer on its file: that lock is not its own, and it stays.
int CrearYEscribir(const QByteArray& ruta, const QByteArray& contenido, bool conPasos = true) {
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::fchmod(fd, 0644);  // readable by every user of the folder, whatever their file mask
    if (conPasos) Paso("en su lugar");
    int causa = EscribirTodo(fd, contenido);
    struct stat propio {};
    struct stat enSuLugar {};
    const bool suyo = ::fstat(fd, &propio) == 0 && ::stat(ruta.constData(), &enSuLugar) == 0 &&
                      propio.st_ino == enSuLugar.st_ino && propio.st_dev == enSuLugar.st_dev;
    if (::close(fd) != 0 && causa == 0) causa = errno;
    if (!suyo) return causa != 0 ? causa : EEXIST;
    if (causa != 0) ::unlink(ruta.constData());
    return causa;
}

// Puts a file holding `contenido` at `ruta` in one step that fails when a file is there already:
// written aside whole, then linked (or renamed without replacing) into place. 0 when placed, EEXIST
// when a file was there, otherwise the system error (a full disk fails the writing aside). `ahora`
// (when given) receives the folder's own time: that of the file written aside.
//
// `creadoEnSuLugar` (when given) is set when the file was created in place and its content written
// afterwards (a folder without links): until its holder has confirmed it under the removal lock, a
// takeover may still remove it as an empty lock.
int Colocar(const QByteArray& ruta, const QByteArray& contenido, const QByteArray& marca,
            std::optional<qint64>* ahora = nullptr, bool* creadoEnSuLugar = nullptr) {
    const QByteArray aparte = ruta + '.' + marca + ".nuevo";
    const int fd = ::open(aparte.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::fchmod(fd, 0644);  // readable by every user of the folder, whatever their file mask
    int causa = EscribirTodo(fd, contenido);
    struct stat escrito {};
    if (causa == 0 && ahora && ::fstat(fd, &escrito) == 0) *ahora = Milisegundos(escrito.st_mtim);
    if (::close(fd) != 0 && causa == 0) causa = errno;
    if (causa != 0) {
        ::unlink(aparte.constData());
        return causa;
    }
    Paso("aparte");
    causa = ::link(aparte.constData(), ruta.constData()) == 0 ? 0 : errno;
    if (causa != 0) {
        struct stat datos {};
        if (::stat(aparte.constData(), &datos) == 0 && datos.st_nlink == 2) {
            // Linked, although the answer said otherwise: a network folder's client that lost the
            // reply retries, and is then told the file exists (or some other error).
            causa = 0;
        } else if (causa == EPERM || causa == ENOTSUP || causa == EOPNOTSUPP || causa == ENOSYS || causa == EMLINK) {
            causa = ::renameat2(AT_FDCWD, aparte.constData(), AT_FDCWD, ruta.constData(), RENAME_NOREPLACE) == 0
                        ? 0
                        : errno;
            if (causa == EINVAL || causa == ENOSYS || causa == ENOTSUP || causa == EOPNOTSUPP) {
                causa = CrearYEscribir(ruta, contenido);
                if (causa == 0 && creadoEnSuLugar) *creadoEnSuLugar = true;
            } else if (causa == 0)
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
    int causa = 0;  // why an existing lock path could not be read (see MotivoDeLectura)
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
        l.causa = S_ISDIR(l.datos.st_mode) ? EISDIR : EINVAL;
        return l;
    }
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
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

// Whether a lock path that could not be read stays so however long one waits: a folder, a symbolic
// link or anything else that is not a plain file, or a file this user may not read. Any other error (a
// network folder's stale handle for a lock another computer has just removed, a passing I/O error) may
// be gone at the next look.
bool NoSeLeeraNunca(const Lectura& l) {
    if (S_ISLNK(l.datos.st_mode)) return true;
    switch (l.causa) {
        case EISDIR:
        case EINVAL:  // not a plain file (see Leer)
        case ELOOP:   // a symbolic link put there between the look and the opening
        case EACCES:
        case EPERM:
            return true;
        default:
            return false;
    }
}

// Why a lock path that is there could not be read as a lock file, in Spanish.
QString MotivoDeLectura(const Lectura& l) {
    if (S_ISLNK(l.datos.st_mode) || l.causa == ELOOP) return QStringLiteral("Es un enlace simbólico, no un archivo");
    if (l.causa == EINVAL) return QStringLiteral("No es un archivo común");
    return MotivoDelSistema(l.causa);
}

bool MismoArchivo(const Lectura& a, const Lectura& b) {
    return a.existe && b.existe && a.datos.st_ino == b.datos.st_ino && a.datos.st_dev == b.datos.st_dev &&
           a.texto == b.texto;
}

// Whether a lock file's text may still be being written: empty, or its last line not ended (every
// owner is written whole, ending in a line end).
bool TextoSinTerminar(const QByteArray& texto) {
    return texto.isEmpty() || !texto.endsWith('\n');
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

// A lock file watched by this process's own clock: how long it has been seen exactly as it is.
class Vigilancia {
public:
    qint64 SinCambio(const Lectura& l) {
        const bool igual = visto_ && l.datos.st_dev == datos_.st_dev && l.datos.st_ino == datos_.st_ino &&
                           l.datos.st_size == datos_.st_size &&
                           Milisegundos(l.datos.st_mtim) == Milisegundos(datos_.st_mtim) &&
                           Milisegundos(l.datos.st_ctim) == Milisegundos(datos_.st_ctim) && l.texto == texto_;
        if (igual) return desde_.elapsed();
        visto_ = true;
        datos_ = l.datos;
        texto_ = l.texto;
        desde_.start();
        return 0;
    }

private:
    bool visto_ = false;
    struct stat datos_ {};
    QByteArray texto_;
    QElapsedTimer desde_;
};

// Whether the lock file read is abandoned: it is still empty (or its owner half written) long after
// it was created, it names no owner, its owner on this computer has ended, or it is older than any
// lock is held. A lock's age is never this computer's clock against the file's time, which the shared
// folder sets: a computer whose clock is off the folder's would find every live lock old. It is the
// folder's own time (`ahora`, that of the file just written aside in the same folder, when known)
// against the file's, or how long this process has seen the file unchanged by its own steady clock.
bool Abandonado(const Lectura& leido, const std::optional<qint64>& ahora, Vigilancia& vigilancia) {
    if (!leido.existe || leido.causa != 0) return false;
    const qint64 visto = vigilancia.SinCambio(leido);
    // The age by the folder's clock counts only when that clock was read. Kept as a flag and a plain
    // number: an optional age, once inlined under optimisation, draws a false "may be used
    // uninitialized" from GCC 12.
    const bool conEdad = ahora.has_value();
    const qint64 edad = conEdad ? *ahora - Milisegundos(leido.datos.st_mtim) : 0;
    if (TextoSinTerminar(leido.texto))
        return (conEdad && edad >= VidaDeUnCandadoVacio) || visto >= VidaDeUnCandadoVacio;
    return TextoSinDueno(leido.texto) || DuenoTerminado(leido.texto) || (conEdad && edad > VidaDeUnCandado) ||
           visto > VidaDeUnCandado;
}

enum class Toma { Tomado, Ocupado, Fallo, Inservible };

// Takes the removal lock of a lock file. An abandoned removal lock is first moved aside under a name
// of this owner's own and removed only when it is still the one that was judged abandoned; another
// one moved aside by mistake is put back. Inservible: the removal lock's path is there but is no lock
// file that can be read, nor will be (`malo` says what it is); one that could not be read this time
// only is Ocupado, with `malo` saying why.
Toma TomarQuitando(const QByteArray& ruta, const QByteArray& dueno, const QByteArray& marca, int& causa,
                   Vigilancia& vigilancia, Lectura* malo = nullptr) {
    for (int intento = 0; intento < 3; ++intento) {
        std::optional<qint64> ahora;
        causa = Colocar(ruta, dueno, marca, &ahora);
        if (causa == 0) return Toma::Tomado;
        if (causa != EEXIST) return Toma::Fallo;
        causa = 0;
        const Lectura leido = Leer(ruta);
        if (!leido.existe) continue;
        if (leido.causa != 0) {
            if (malo) *malo = leido;
            return NoSeLeeraNunca(leido) ? Toma::Inservible : Toma::Ocupado;
        }
        if (leido.texto == dueno) return Toma::Tomado;  // put in place by this holder, the answer lost
        if (!Abandonado(leido, ahora, vigilancia)) return Toma::Ocupado;
        const QByteArray aparte = ruta + '.' + marca + ".viejo";
        if (::rename(ruta.constData(), aparte.constData()) != 0) continue;
        const Lectura movido = Leer(aparte);
        if (!(movido.existe && movido.texto == leido.texto && movido.datos.st_ino == leido.datos.st_ino) &&
            ::link(aparte.constData(), ruta.constData()) != 0 && !TextoSinTerminar(movido.texto)) {
            // A folder without links: the other holder's removal lock is put back as a copy (it is
            // recognised by its text).
            CrearYEscribir(ruta, movido.texto, false);
        }
        ::unlink(aparte.constData());
    }
    return Toma::Ocupado;
}

// Removes the file only while it holds `dueno`.
void QuitarSiEsDe(const QByteArray& ruta, const QByteArray& dueno) {
    const Lectura leido = Leer(ruta);
    if (leido.existe && leido.causa == 0 && leido.texto == dueno) ::unlink(ruta.constData());
}

// What a try at the lock leaves to do.
enum class Siguiente {
    Terminar,  // taken, or failed for a reason that waiting does not mend
    Esperar,   // held by another (or not readable this time): try again after a pause, within the wait
    YaMismo,   // the lock was found gone: try again at once
};

}  // namespace

struct CandadoArchivo::Privado {
    explicit Privado(const QString& rutaArchivo, int esperaMilisegundos)
        : nombre(rutaArchivo + QStringLiteral(".lock")),
          ruta(QFile::encodeName(nombre)),
          quitando(ruta + ".rmlock"),
          marca(MarcaAlAzar()),
          dueno(Dueno(marca)),
          espera(esperaMilisegundos) {
        reloj.start();
    }
    QString nombre;
    QByteArray ruta;
    QByteArray quitando;  // the removal lock: held while a lock file is removed
    QByteArray marca;
    QByteArray dueno;
    int espera;           // how long the taking may wait for another holder
    QElapsedTimer reloj;  // since the taking began
    bool tomado = false;
    bool enUso = false;
    bool sinDueno = false;  // a lock file that names no owner and could not be removed
    int causa = 0;          // the system error of a lock file that could not be written or removed
    QString inservible;     // a lock path that is no lock file that can be read: what it is
    QString pasajero;       // a lock path that could not be read at the last try: which and why
    Vigilancia vigilado;    // the lock file, while it is judged
    Vigilancia vigiladoQuitando;

    // One try: puts the lock in place, or takes over an abandoned one.
    Siguiente Intentar();
    // The lock put in place by this try on a folder without links becomes this holder's.
    Siguiente Confirmar();
    // The lock put in place over an abandoned one, with the removal lock held.
    Siguiente Reemplazar(const Lectura& leido, const std::optional<qint64>& ahora);
    // A lock path (or removal lock path) that could not be read: told at once when waiting does not
    // mend it, else tried again and told only if it is still so when the wait is over.
    Siguiente NoSePudoLeer(const QString& archivo, const Lectura& l) {
        if (NoSeLeeraNunca(l)) {
            inservible = Ilegible(archivo, l);
            return Siguiente::Terminar;
        }
        pasajero = Ilegible(archivo, l);
        return Siguiente::Esperar;
    }
    static QString Ilegible(const QString& archivo, const Lectura& l) {
        return QStringLiteral("No fue posible usar el archivo de bloqueo ") + archivo + QStringLiteral(": ") +
               MotivoDeLectura(l);
    }
};

Siguiente CandadoArchivo::Privado::Intentar() {
    pasajero.clear();
    std::optional<qint64> ahora;
    bool creadoEnSuLugar = false;
    causa = Colocar(ruta, dueno, marca, &ahora, &creadoEnSuLugar);
    if (causa == 0) {
        if (creadoEnSuLugar) return Confirmar();
        tomado = true;
        return Siguiente::Terminar;
    }
    // A lock file that cannot be written (a full or read-only disk, no rights on the folder) is no
    // other user's doing: its reason is told at once.
    if (causa != EEXIST) return Siguiente::Terminar;
    causa = 0;
    const Lectura leido = Leer(ruta);
    if (!leido.existe) return Siguiente::YaMismo;  // released meanwhile
    // A folder, a link or a file this user may not read holds no owner anyone could release: waiting
    // does not mend it, and the user is told what is there.
    if (leido.causa != 0) return NoSePudoLeer(nombre, leido);
    // This holder's own owner and mark: put in place by this very attempt, although the answer said
    // otherwise (a network folder's lost reply).
    if (leido.texto == dueno) {
        tomado = true;
        return Siguiente::Terminar;
    }
    if (!Abandonado(leido, ahora, vigilado)) return Siguiente::Esperar;
    Paso("abandonado");
    // Removed and replaced under the removal lock, judged again inside it, so two installations never
    // take over the same lock and a holder's release never removes the lock that replaced its own.
    Lectura malo;
    const Toma toma = TomarQuitando(quitando, dueno, marca, causa, vigiladoQuitando, &malo);
    if (toma == Toma::Inservible || (toma == Toma::Ocupado && malo.causa != 0))
        return NoSePudoLeer(nombre + QStringLiteral(".rmlock"), malo);
    if (toma == Toma::Fallo) return Siguiente::Terminar;
    if (toma == Toma::Ocupado) return Siguiente::Esperar;
    const Siguiente siguiente = Reemplazar(leido, ahora);
    QuitarSiEsDe(quitando, dueno);
    return siguiente;
}

Siguiente CandadoArchivo::Privado::Reemplazar(const Lectura& leido, const std::optional<qint64>& ahora) {
    // From this last look to the lock that replaces the abandoned one, the removal lock is held: a
    // holder that was only slow between creating its lock and writing its owner (a folder without
    // links) confirms its lock under the removal lock too, so it either finds its lock removed here
    // or its owner is seen here and its lock left.
    Paso("otra mirada");
    const Lectura otraVez = Leer(ruta);
    if (otraVez.existe) {
        if (otraVez.causa != 0) return NoSePudoLeer(nombre, otraVez);
        if (!MismoArchivo(leido, otraVez) && !Abandonado(otraVez, ahora, vigilado)) return Siguiente::Esperar;
        Paso("quitar");
        if (::unlink(ruta.constData()) != 0 && errno != ENOENT) {
            causa = errno;
            sinDueno = TextoSinDueno(otraVez.texto);
            return Siguiente::Terminar;
        }
    }
    causa = Colocar(ruta, dueno, marca);
    if (causa == EEXIST) {
        causa = 0;
        return Siguiente::Esperar;
    }
    if (causa != 0) return Siguiente::Terminar;
    tomado = true;
    Paso("reemplazado");
    return Siguiente::Terminar;
}

Siguiente CandadoArchivo::Privado::Confirmar() {
    // The lock file was created empty and its owner written afterwards, so for a while it was an
    // empty lock that a takeover may judge abandoned. A takeover holds the removal lock from its last
    // look at the lock to the lock that replaces it: the lock found in place under the removal lock,
    // still naming this holder, is this holder's, and no takeover will remove it any more.
    const qint64 limite = qMax<qint64>(2000, espera - reloj.elapsed());
    QElapsedTimer esperando;
    esperando.start();
    int causaQuitando = 0;
    for (;;) {
        Lectura malo;
        const Toma toma = TomarQuitando(quitando, dueno, marca, causaQuitando, vigiladoQuitando, &malo);
        if (toma == Toma::Tomado) {
            const Lectura enSuLugar = Leer(ruta);
            tomado = enSuLugar.existe && enSuLugar.causa == 0 && enSuLugar.texto == dueno;
            QuitarSiEsDe(quitando, dueno);
            // Not in place any more: it was taken over while this holder paused, and the lock now in
            // place is another's.
            return tomado ? Siguiente::Terminar : Siguiente::Esperar;
        }
        if (toma == Toma::Ocupado && esperando.elapsed() < limite) {
            QThread::msleep(10);
            continue;
        }
        // Without the removal lock this lock cannot be known to be this holder's: its file is
        // removed while it still names this holder, and the reason told.
        QuitarSiEsDe(ruta, dueno);
        if (toma == Toma::Fallo) {
            causa = causaQuitando;
        } else if (toma == Toma::Inservible || malo.causa != 0) {
            inservible = Ilegible(nombre + QStringLiteral(".rmlock"), malo);
        } else {
            enUso = true;
        }
        return Siguiente::Terminar;
    }
}

CandadoArchivo::CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos)
    : p_(std::make_unique<Privado>(rutaArchivo, esperaMilisegundos)) {
    int pausa = 20;
    bool otraVezAlFinal = false;
    for (;;) {
        const Siguiente siguiente = p_->Intentar();
        if (siguiente == Siguiente::Terminar) return;
        const bool terminada = p_->reloj.elapsed() >= esperaMilisegundos;
        // A lock found gone is tried again at once, and once more even when the wait is over: its
        // holder released it while this one looked (or while this one was paused).
        if (siguiente == Siguiente::YaMismo && !(terminada && otraVezAlFinal)) {
            otraVezAlFinal = terminada;
            continue;
        }
        if (terminada) {
            // A lock path that could not be read at the last try is told with its reason.
            if (!p_->pasajero.isEmpty())
                p_->inservible = p_->pasajero;
            else
                p_->enUso = true;
            return;
        }
        QThread::msleep(qMin<qint64>(pausa, qMax<qint64>(1, esperaMilisegundos - p_->reloj.elapsed())));
        pausa = qMin(pausa * 2, 250);
    }
}

CandadoArchivo::~CandadoArchivo() {
    if (!p_->tomado) return;
    Paso("antes de soltar");
    // The lock file is removed under the removal lock, and only while it still names this holder.
    // Without the removal lock after a while (its holder stopped, or it could not be read), or at once
    // when the removal lock cannot be used at all, it is removed all the same while it still names
    // this holder: a lock left behind would keep every computer waiting.
    int causa = 0;
    Vigilancia vigilancia;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        const Toma toma = TomarQuitando(p_->quitando, p_->dueno, p_->marca, causa, vigilancia);
        if (toma == Toma::Tomado) {
            QuitarSiEsDe(p_->ruta, p_->dueno);
            QuitarSiEsDe(p_->quitando, p_->dueno);
            return;
        }
        if (toma != Toma::Ocupado || reloj.elapsed() > 2000) break;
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
    if (!p_->inservible.isEmpty()) return p_->inservible;
    if (p_->sinDueno)
        return QStringLiteral("El archivo de bloqueo ") + p_->nombre +
               QStringLiteral(" quedó de un programa que terminó sin quitarlo y no fue posible quitarlo: ") +
               MotivoDelSistema(p_->causa);
    if (EnUsoPorOtro()) return QStringLiteral("El archivo está en uso por otro usuario");
    if (p_->causa != 0 && p_->causa != EEXIST) return MotivoDelSistema(p_->causa);
    return QStringLiteral("No fue posible crear el archivo de bloqueo ") + p_->nombre;
}
