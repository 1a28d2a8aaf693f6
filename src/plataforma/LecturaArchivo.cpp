#include "plataforma/LecturaArchivo.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "plataforma/MotivosError.h"
#include "plataforma/Rutas.h"

namespace {

void Decir(QString* motivo, const QString& texto) {
    if (motivo) *motivo = texto;
}

QString LeidosDeTantos(qint64 leidos, qint64 tamano) {
    return QStringLiteral("Se leyeron ") + QString::number(leidos) + QStringLiteral(" bytes de los ") +
           QString::number(tamano) + QStringLiteral(" que tiene el archivo");
}

}  // namespace

void (*DuranteLaLecturaDeUnArchivo)(int descriptor) = nullptr;

bool LeerArchivoEntero(const QString& ruta, QByteArray& contenido, QString* motivo) {
    contenido.clear();
    QFile archivo(ruta);
    if (ruta.isEmpty() || !archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        Decir(motivo, ruta.isEmpty() ? MotivoDelSistema(ENOENT) : MotivoDeArchivo(archivo));
        return false;
    }
    const int fd = archivo.handle();
    if (fd < 0) {
        // A file Qt keeps in memory (a resource) has no descriptor; it cannot fail part-way.
        contenido = archivo.readAll();
        if (archivo.error() == QFileDevice::NoError) return true;
        Decir(motivo, MotivoDeArchivo(archivo));
        return false;
    }
    struct stat datos {};
    if (::fstat(fd, &datos) != 0) {
        Decir(motivo, MotivoDelSistema(errno));
        return false;
    }
    // Only an ordinary file's size is known beforehand (a system file such as /proc's tells 0).
    const qint64 tamano = S_ISREG(datos.st_mode) ? qint64(datos.st_size) : 0;
    constexpr qint64 Bloque = 64 * 1024;
    QByteArray leido(qMax<qint64>(tamano, 0) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == leido.size()) leido.resize(leido.size() + qMax<qsizetype>(leido.size() / 2, Bloque));
        const ssize_t n = ::read(fd, leido.data() + total, size_t(qMin(leido.size() - total, Bloque)));
        if (n < 0) {
            if (errno == EINTR) continue;
            Decir(motivo, MotivoDelSistema(errno));
            return false;
        }
        if (n == 0) break;
        total += n;
        if (DuranteLaLecturaDeUnArchivo) DuranteLaLecturaDeUnArchivo(fd);
    }
    // A file that grew while it was read is read whole; one that ended before its size was cut.
    if (total < tamano) {
        Decir(motivo, LeidosDeTantos(total, tamano));
        return false;
    }
    leido.truncate(total);
    contenido = std::move(leido);
    return true;
}

LecturaOpcional LeerArchivoSiExiste(const QString& ruta, QByteArray& contenido, QString* motivo) {
    contenido.clear();
    struct stat datos {};
    if (ruta.isEmpty()) return LecturaOpcional::NoExiste;
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0) {
        const int causa = errno;
        // Nothing at the path, or a part of it that is a file and so holds nothing.
        if (causa == ENOENT || causa == ENOTDIR) return LecturaOpcional::NoExiste;
        Decir(motivo, MotivoDelSistema(causa));
        return LecturaOpcional::Fallo;
    }
    return LeerArchivoEntero(ruta, contenido, motivo) ? LecturaOpcional::Leido : LecturaOpcional::Fallo;
}

LecturaOpcional LeerArchivoHallado(const QString& ruta, QByteArray& contenido, QString* motivo) {
    contenido.clear();
    QString local;
    // A folder where the file should be is told by the look as a file that could not be read.
    switch (HallarSinMayusculas(ruta, &local, motivo)) {
        case Hallazgo::NoExiste:
            Decir(motivo, MotivoDelSistema(ENOENT));
            return LecturaOpcional::NoExiste;
        case Hallazgo::NoSePudoVer:
            return LecturaOpcional::Fallo;
        case Hallazgo::Existe:
            break;
    }
    return LeerArchivoEntero(local, contenido, motivo) ? LecturaOpcional::Leido : LecturaOpcional::Fallo;
}

QString MensajeLeidoDeNuevo(const QString& ruta, const QString& queda) {
    return QStringLiteral("Se leyó de nuevo el archivo ") + RutaLocal(ruta) + QStringLiteral(": ") + queda;
}

QString MensajeNoSePudoLeer(const QString& ruta, const QString& motivo) {
    // The file as the user finds it on this computer, also when it was named by a stored path.
    return QStringLiteral("No fue posible leer el archivo ") + RutaLocal(ruta) + QStringLiteral("\r") + motivo;
}
