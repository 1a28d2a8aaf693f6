#include "plataforma/Rutas.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "plataforma/MotivosError.h"

namespace {
// The entry of `carpeta` named `nombre` without regard to letter case; an exact match wins.
QString EntradaSinMayusculas(const QString& carpeta, const QString& nombre) {
    const QDir dir(carpeta);
    if (QFileInfo::exists(dir.filePath(nombre))) return dir.filePath(nombre);
    const QStringList entradas = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entradas)
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return QString();
}

QString Normalizar(const QString& ruta) {
    QString r = ruta;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive letter names nothing here: "C:/x" is "/x" and "C:x" is "x".
    if (r.size() >= 2 && r.at(1) == QLatin1Char(':') && r.at(0).isLetter()) r = r.mid(2);
    while (r.contains(QStringLiteral("//"))) r.replace(QStringLiteral("//"), QStringLiteral("/"));
    return r;
}
}  // namespace

QString RutaLocal(const QString& rutaAlmacenada) {
    const QString r = Normalizar(rutaAlmacenada);
    if (r.isEmpty()) return r;
    const bool absoluta = r.startsWith(QLatin1Char('/'));
    QString actual = absoluta ? QStringLiteral("/") : QStringLiteral(".");  // where the next level is searched
    QStringList salida;
    bool buscando = true;
    for (const QString& nivel : r.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (buscando && nivel != QLatin1String(".") && nivel != QLatin1String("..")) {
            const QString hallada = EntradaSinMayusculas(actual, nivel);
            if (!hallada.isEmpty()) {
                salida.append(QFileInfo(hallada).fileName());
                actual = hallada;
                continue;
            }
            buscando = false;  // the rest of the path does not exist yet: keep it as written
        }
        salida.append(nivel);
        if (buscando) actual = QDir(actual).filePath(nivel);
    }
    const QString unida = salida.join(QLatin1Char('/'));
    return absoluta ? QLatin1Char('/') + unida : unida;
}

QString UnirRuta(const QString& carpeta, const QString& nombre) {
    QString c = carpeta;
    while (c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\'))) c.chop(1);
    QString n = nombre;
    while (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\'))) n.remove(0, 1);
    if (c.isEmpty()) return RutaLocal(n);
    return RutaLocal(c + QLatin1Char('/') + n);
}

QString BuscarSinMayusculas(const QString& ruta) {
    const QString local = RutaLocal(ruta);
    if (local.isEmpty()) return QString();
    return QFileInfo::exists(local) ? local : QString();
}

namespace {
// The look behind HallarSinMayusculas and HallarCarpetaSinMayusculas: `carpetaBuscada` says which kind of
// entry is wanted. A folder where a file is wanted is a file that cannot be read: it answers NoSePudoVer
// with "Es una carpeta, no un archivo", so that every caller keeps its files and tells the reason as for
// any file it could not look at, and none takes the folder for no file (writing a new one, falling back
// on made-up data, fetching it from elsewhere). A file where a folder is wanted answers NoExiste. Neither
// gives `local`, so that no caller can take a folder for a file or a file for a folder.
Hallazgo Hallar(const QString& ruta, bool carpetaBuscada, QString* local, QString* motivo) {
    const QString r = RutaLocal(ruta);
    if (r.isEmpty()) return Hallazgo::NoExiste;
    const auto NoSePudoVer = [motivo](int causa) {
        if (motivo) *motivo = MotivoDelSistema(causa);
        return Hallazgo::NoSePudoVer;
    };
    struct stat datos {};
    if (::stat(QFile::encodeName(r).constData(), &datos) == 0) {
        const bool esCarpeta = S_ISDIR(datos.st_mode);
        if (esCarpeta && !carpetaBuscada) return NoSePudoVer(EISDIR);
        if (esCarpeta != carpetaBuscada) return Hallazgo::NoExiste;
        if (local) *local = r;
        return Hallazgo::Existe;
    }
    const int causa = errno;
    // A part of the path that is a file holds nothing.
    if (causa == ENOTDIR) return Hallazgo::NoExiste;
    if (causa != ENOENT) return NoSePudoVer(causa);
    // The resolver kept the first level it did not find as written: that level is not there only when
    // the deepest existing folder above it could be listed (a folder that can be entered but not listed
    // may hold it with other letter case).
    QString carpeta = QFileInfo(r).path();
    while (::stat(QFile::encodeName(carpeta).constData(), &datos) != 0) {
        const int arribaCausa = errno;
        if (arribaCausa == ENOTDIR) return Hallazgo::NoExiste;
        if (arribaCausa != ENOENT) return NoSePudoVer(arribaCausa);
        const QString arriba = QFileInfo(carpeta).path();
        if (arriba == carpeta) return Hallazgo::NoExiste;
        carpeta = arriba;
    }
    DIR* listado = ::opendir(QFile::encodeName(carpeta).constData());
    if (!listado) return NoSePudoVer(errno);
    ::closedir(listado);
    return Hallazgo::NoExiste;
}
}  // namespace

Hallazgo HallarSinMayusculas(const QString& ruta, QString* local, QString* motivo) {
    return Hallar(ruta, false, local, motivo);
}

Hallazgo HallarCarpetaSinMayusculas(const QString& ruta, QString* local, QString* motivo) {
    return Hallar(ruta, true, local, motivo);
}

bool ExisteArchivo(const QString& ruta) {
    const QString r = BuscarSinMayusculas(ruta);
    return !r.isEmpty() && QFileInfo(r).isFile();
}

bool ExisteCarpeta(const QString& ruta) {
    const QString r = BuscarSinMayusculas(ruta);
    return !r.isEmpty() && QFileInfo(r).isDir();
}

bool CrearCarpeta(const QString& ruta, bool todosLosNiveles) {
    const QString local = RutaLocal(ruta);
    if (local.isEmpty()) return false;
    if (QFileInfo(local).isDir()) return true;
    return todosLosNiveles ? QDir().mkpath(local) : QDir().mkdir(local);
}
