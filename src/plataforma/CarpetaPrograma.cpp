#include "plataforma/CarpetaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

#include "plataforma/ArchivoSeguro.h"

namespace {
QString cache;
}

bool CopiarCarpetaCompleta(const QString& origen, const QString& destino) {
    if (!QDir().mkpath(destino)) return false;
    QDirIterator it(origen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString nueva = destino + QLatin1Char('/') + QDir(origen).relativeFilePath(ruta);
        if (QFileInfo(ruta).isDir()) {
            if (!QDir().mkpath(nueva)) return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(nueva).path())) return false;
        if (!CopiarArchivoSeguro(ruta, nueva)) return false;
        QFile::setPermissions(nueva, QFile::permissions(nueva) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
    return true;
}

QString CarpetaProgramaDeFabrica() {
    // Beside the executable (installed by the build), else the source tree's copy.
    if (QCoreApplication::instance()) {
        const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/programa");
        if (QFileInfo(junto).isDir()) return junto;
    }
    return QStringLiteral(KESTRA_DATOS_FUENTE);
}

void OlvidarCarpetaPrograma() { cache.clear(); }

bool PrepararCarpetaPrograma() {
    cache.clear();
    QString ruta = qEnvironmentVariable("KESTRA_HOME");
    if (ruta.isEmpty()) ruta = QDir::homePath() + QStringLiteral("/.local/share/kestra");
    ruta = QDir::cleanPath(QDir(ruta).absolutePath());
    // Only a folder that is surely not there, or surely empty, gets the shipped one: a folder the system
    // could not look at or list may hold the office's own catalogues and settings, which the copy would
    // replace.
    bool vacia = true;
    struct stat datos {};
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0) {
        if (errno != ENOENT) return false;
    } else {
        DIR* listado = ::opendir(QFile::encodeName(ruta).constData());
        if (!listado) return false;
        errno = 0;
        while (const dirent* entrada = ::readdir(listado)) {
            // Hidden entries (and "." and "..") do not count, as a listing without them never showed them.
            if (entrada->d_name[0] != '.') {
                vacia = false;
                break;
            }
        }
        const int causa = errno;
        ::closedir(listado);
        if (vacia && causa != 0) return false;
    }
    if (vacia && !CopiarCarpetaCompleta(CarpetaProgramaDeFabrica(), ruta)) return false;
    cache = ruta;
    return true;
}

QString CarpetaPrograma() {
    if (cache.isEmpty()) PrepararCarpetaPrograma();
    return cache;
}
