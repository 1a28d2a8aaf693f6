#pragma once
// Safe replacement of files and locks on shared files.
#include <QByteArray>
#include <QString>
#include <memory>

// Writes bytes to a temporary file beside the target and renames it over the target only when
// every byte was written and synced to disk. On any failure (open, write, sync, close, rename) the
// temporary file is removed, the previous file is left byte for byte as it was and `error` (when
// given) holds the system's reason.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error = nullptr);

// Copies a file over another through the same safe replacement: the destination keeps its previous
// content unless the copy is complete.
bool CopiarArchivoSeguro(const QString& origen, const QString& destino, QString* error = nullptr);

// The same replacement in two steps, for a writer that must know at once whether the target can be
// written but gathers its content later: Abrir creates the temporary file beside the target,
// Completar writes the content and puts it in place, Descartar (or the destructor) removes the
// temporary file and leaves the target untouched. A writer whose content is too large to hold whole
// hands it over in parts with Agregar and puts it in place with Completar(error); a part that cannot
// be written removes the temporary file at once (as Descartar does).
class ReemplazoArchivo {
public:
    ReemplazoArchivo();
    ~ReemplazoArchivo();
    ReemplazoArchivo(const ReemplazoArchivo&) = delete;
    ReemplazoArchivo& operator=(const ReemplazoArchivo&) = delete;

    bool Abrir(const QString& ruta, QString* error = nullptr);
    bool Agregar(const char* datos, qint64 bytes, QString* error = nullptr);
    bool Completar(QString* error = nullptr);
    bool Completar(const QByteArray& contenido, QString* error = nullptr);
    void Descartar();
    bool Abierto() const;

private:
    struct Privado;
    std::unique_ptr<Privado> p_;
};

// A lock on a shared file (a lock file beside it that names its owner). Taken on construction,
// waiting up to the given time; released on destruction. Tomado() says whether it was taken. When it
// was not, EnUsoPorOtro() says the lock is held by someone else (after the whole wait), and Motivo()
// gives the reason in Spanish; whatever waiting does not mend is told at once, without waiting and with
// EnUsoPorOtro() false: a lock file that cannot be written (a full or read-only disk, no rights on the
// folder: the system's reason), and a lock path or removal lock path that is no lock file that can be
// read (a folder, a symbolic link, a file this user may not read: which file and what it is). Any other
// failure to read a lock file (a network folder's stale handle, a passing I/O error) is tried again
// within the wait, and told with its reason only if the last try still met it. A lock found gone is
// tried once more even when the wait is over.
// The lock file is removed on release only while it still names this holder (under the removal lock
// beside it when that can be had, else all the same), and a lock file that holds this holder's own
// owner and mark is its own even when the system answered otherwise. A lock whose owner on this
// computer has ended, one whose file names no owner, one older than a minute, and one left empty (or
// with its owner half written, as a folder without links leaves it while its holder writes) for
// several seconds is taken over, under the removal lock and judged again inside it; a lock whose owner
// names another computer is judged only by its age. Ages are told by the shared folder's own clock,
// never by this computer's. One that names no owner and cannot be removed is no other user's either,
// and Motivo() says so. On a folder without links a lock is its holder's only once its holder has seen
// it in place, owner written, under the removal lock.
class CandadoArchivo {
public:
    explicit CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos = 10000);
    ~CandadoArchivo();
    CandadoArchivo(const CandadoArchivo&) = delete;
    CandadoArchivo& operator=(const CandadoArchivo&) = delete;
    bool Tomado() const;
    bool EnUsoPorOtro() const;
    QString Motivo() const;

private:
    struct Privado;
    std::unique_ptr<Privado> p_;
};

// For tests that run several processes at once: when set, called between the steps of taking and
// releasing a lock ("aparte": the owner written aside; "en su lugar": the lock file in place, on a
// folder without links still empty; "abandonado": a lock judged abandoned, before the removal lock is
// taken to take it over; with the removal lock held, "otra mirada": before the lock is looked at
// again, "quitar": before the abandoned lock is removed, "reemplazado": the new lock in place, before
// the removal lock is released; "antes de soltar"), so that a test can stall or end a holder there.
// Null in the program.
extern void (*EntrePasosDelCandado)(const char* paso);
