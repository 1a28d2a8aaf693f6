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

// Whether the desktop's opener reads an alias in the associations as the type it names, the session
// told apart by its variables as xdg-open does: xdg-open hands documents to GIO ("gio open", or
// exo-open on Xfce) and to KDE's opener, which both do; elsewhere it looks each type up by the name
// the associations give it, so an application that lists only an alias of the type (image/pdf for
// application/pdf) opens nothing there.
bool AbridorLeeAlias() {
    const QString actual = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (!actual.isEmpty()) {
        for (const char* lee : {"Cinnamon", "X-Cinnamon", "KDE", "MATE", "XFCE"})
            if (actual == QLatin1String(lee)) return true;
        if (actual.startsWith(QLatin1String("GNOME"))) return true;
        for (const char* otro : {"ENLIGHTENMENT", "DEEPIN", "Deepin", "deepin", "LXDE", "LXQt", "X-Generic"})
            if (actual == QLatin1String(otro)) return false;
    }
    for (const char* sesion : {"KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"})
        if (!qEnvironmentVariable(sesion).isEmpty()) return true;
    if (qEnvironmentVariable("DESKTOP").startsWith(QLatin1String("Enlightenment")) ||
        !qEnvironmentVariable("LXQT_SESSION_CONFIG").isEmpty())
        return false;
    const QString sesion = qEnvironmentVariable("DESKTOP_SESSION");
    return sesion == QLatin1String("gnome") || sesion == QLatin1String("MATE") || sesion == QLatin1String("xfce") ||
           sesion == QLatin1String("xfce4") || sesion == QLatin1String("Xfce Session");
}

}  // namespace

bool HayProgramaParaDocumento(const QString& local) {
    // The document's type by its content and name, and the types it is a kind of (a text editor
    // shows a plain-text file of another type); every file is a kind of byte stream, which says
    // nothing. A type's aliases count only where the desktop's opener reads them.
    const QMimeDatabase base;
    const QMimeType tipo = base.mimeTypeForFile(local);
    QStringList tipos = QStringList{tipo.name()} + tipo.allAncestors();
    tipos.removeAll(QStringLiteral("application/octet-stream"));
    if (AbridorLeeAlias()) {
        const QStringList propios = tipos;
        for (const QString& t : propios) tipos += base.mimeTypeForName(t).aliases();
    }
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
