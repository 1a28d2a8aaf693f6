#pragma once
// Safe replacement of files and locks on shared files.
#include <QByteArray>
#include <QString>
#include <memory>

// Writes bytes to a temporary file beside the target and renames it over the target only when
// complete. On failure the previous file is left as it was and `error` (when given) says why.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error = nullptr);

// A lock on a shared file (a lock file beside it). Taken on construction, waiting up to the given
// time; released on destruction. Tomado() says whether it was taken.
class CandadoArchivo {
public:
    explicit CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos = 10000);
    ~CandadoArchivo();
    CandadoArchivo(const CandadoArchivo&) = delete;
    CandadoArchivo& operator=(const CandadoArchivo&) = delete;
    bool Tomado() const;

private:
    struct Privado;
    std::unique_ptr<Privado> p_;
};
