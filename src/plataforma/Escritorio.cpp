#include "plataforma/Escritorio.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

bool AbrirDocumento(const QString& ruta) {
    const QString local = BuscarSinMayusculas(RutaLocal(ruta));
    if (local.isEmpty()) return false;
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
