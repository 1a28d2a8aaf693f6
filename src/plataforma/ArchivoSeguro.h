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
// was not, EnUsoPorOtro() tells a lock held by someone else from a lock file that could not be written
// (a full or read-only disk, no rights on the folder: said at once, without waiting), and Motivo()
// gives the reason in Spanish. The lock file appears with its owner already in it, and is removed on
// release only while it still names this holder. A lock whose owner on this computer has ended, one
// whose file names no owner (left empty by an older program ended while it took the lock) or one
// older than a minute is taken over at once, under a removal lock beside it; one that names no owner
// and cannot be removed is no other user's either, and Motivo() says so.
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
// releasing a lock ("aparte": the owner written aside; "en su lugar": the lock file in place;
// "antes de soltar"), so that a test can stall or end a holder there. Null in the program.
extern void (*EntrePasosDelCandado)(const char* paso);
