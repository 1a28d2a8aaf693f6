#include "plataforma/ArchivoSeguro.h"

#include <QLockFile>
#include <QSaveFile>

bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error) {
    QSaveFile archivo(ruta);
    // Unbuffered, so that a failed write is seen before the commit (a buffered QSaveFile can report
    // a commit as done after its last flush failed).
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = archivo.errorString();
        return false;
    }
    if (archivo.write(contenido) != contenido.size() || archivo.error() != QFileDevice::NoError) {
        if (error) *error = archivo.errorString();
        archivo.cancelWriting();
        return false;
    }
    if (!archivo.commit()) {
        if (error) *error = archivo.errorString();
        return false;
    }
    return true;
}

struct CandadoArchivo::Privado {
    explicit Privado(const QString& ruta) : candado(ruta + QStringLiteral(".lock")) {}
    QLockFile candado;
    bool tomado = false;
};

CandadoArchivo::CandadoArchivo(const QString& rutaArchivo, int esperaMilisegundos)
    : p_(std::make_unique<Privado>(rutaArchivo)) {
    // A lock left by a process that died is taken over after this long.
    p_->candado.setStaleLockTime(60000);
    p_->tomado = p_->candado.tryLock(esperaMilisegundos);
}

CandadoArchivo::~CandadoArchivo() {
    if (p_->tomado) p_->candado.unlock();
}

bool CandadoArchivo::Tomado() const { return p_->tomado; }
