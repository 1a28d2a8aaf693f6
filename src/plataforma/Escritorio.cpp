#include "plataforma/Escritorio.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

namespace {

// The folders of the desktop's data (applications, their MIME types) and settings, the user's first.
QStringList CarpetasDelEscritorio(const char* propia, const QString& propiaPorOmision, const char* comunes,
                                  const QString& comunesPorOmision) {
    QString usuario = qEnvironmentVariable(propia);
    if (usuario.isEmpty()) usuario = QDir::homePath() + propiaPorOmision;
    QString otras = qEnvironmentVariable(comunes);
    if (otras.isEmpty()) otras = comunesPorOmision;
    return QStringList{usuario} + otras.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Whether a list of associations ("tipo=programa;..." lines, as in mimeapps.list and mimeinfo.cache)
// gives a program for one of the types; a removed association gives none.
bool AsociaAlguno(const QString& ruta, const QStringList& tipos) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    bool quitadas = false;
    while (!archivo.atEnd()) {
        const QString linea = QString::fromUtf8(archivo.readLine(1 << 16)).trimmed();
        if (linea.startsWith(QLatin1Char('['))) {
            quitadas = linea == QLatin1String("[Removed Associations]");
            continue;
        }
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (quitadas || igual <= 0) continue;
        if (tipos.contains(linea.left(igual).trimmed()) && !linea.mid(igual + 1).remove(QLatin1Char(';')).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Whether an application's desktop entry says it opens one of the types.
bool AbreAlguno(const QString& ruta, const QStringList& tipos) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    while (!archivo.atEnd()) {
        const QString linea = QString::fromUtf8(archivo.readLine(1 << 16)).trimmed();
        if (!linea.startsWith(QLatin1String("MimeType="))) continue;
        for (const QString& tipo : linea.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (tipos.contains(tipo.trimmed())) return true;
    }
    return false;
}

}  // namespace

bool HayProgramaParaDocumento(const QString& local) {
    // The document's type by its content and name, and the types it is a kind of (a text editor
    // shows a plain-text file of another type); every file is a kind of byte stream, which says
    // nothing.
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(local);
    QStringList tipos = QStringList{tipo.name()} + tipo.aliases() + tipo.allAncestors();
    tipos.removeAll(QStringLiteral("application/octet-stream"));
    const QStringList datos = CarpetasDelEscritorio("XDG_DATA_HOME", QStringLiteral("/.local/share"), "XDG_DATA_DIRS",
                                                    QStringLiteral("/usr/local/share:/usr/share"));
    const QStringList ajustes =
        CarpetasDelEscritorio("XDG_CONFIG_HOME", QStringLiteral("/.config"), "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList asociaciones;
    for (const QString& carpeta : ajustes) asociaciones << carpeta;
    for (const QString& carpeta : datos) asociaciones << carpeta + QStringLiteral("/applications");
    for (const QString& carpeta : asociaciones) {
        const QDir d(carpeta);
        for (const QString& lista : d.entryList({QStringLiteral("*mimeapps.list"), QStringLiteral("mimeinfo.cache")},
                                                QDir::Files))
            if (AsociaAlguno(d.filePath(lista), tipos)) return true;
    }
    for (const QString& carpeta : datos) {
        QDirIterator entradas(carpeta + QStringLiteral("/applications"), {QStringLiteral("*.desktop")}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (entradas.hasNext())
            if (AbreAlguno(entradas.next(), tipos)) return true;
    }
    return false;
}

bool AbrirDocumento(const QString& ruta) {
    const QString local = BuscarSinMayusculas(RutaLocal(ruta));
    if (local.isEmpty()) return false;
    // The desktop's opener answers that it started even when it then finds no program for the
    // document: without one nothing is started, and the caller says so.
    if (!HayProgramaParaDocumento(local)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

bool IniciarProgramaDelNegocio(const QString& nombreArchivo, const QStringList& argumentos, QString* error) {
    // Only a plain file name of the program folder is started: no folders, no shell.
    if (nombreArchivo.isEmpty() || nombreArchivo.contains(QLatin1Char('/')) || nombreArchivo.contains(QLatin1Char('\\'))) {
        if (error) *error = QStringLiteral("Nombre de programa no válido: ") + nombreArchivo;
        return false;
    }
    const QString ruta = BuscarSinMayusculas(CarpetaPrograma() + QLatin1Char('/') + nombreArchivo);
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        if (error) *error = QStringLiteral("No se encontró el programa ") + nombreArchivo;
        return false;
    }
    if (!QProcess::startDetached(ruta, argumentos, QFileInfo(ruta).path())) {
        if (error) *error = QStringLiteral("No fue posible iniciar el programa ") + nombreArchivo;
        return false;
    }
    return true;
}
