/*
 * Chooses where files about the open schedule start and what they are called: the open schedule
 * file wins, otherwise the current warehouse's schedules subfolder, its data folder or the program
 * folder, and for the name the schedule's work name made fit for a file name.
 */
#include "archivos/CarpetaCartillas.h"

#include <QFileInfo>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

QString CarpetaDeLaCartilla() {
    // A blank file name means no schedule file is open, and a file whose folder no longer exists
    // also falls through to the data folders.
    if (!ArchivoCartilla.trimmed().isEmpty()) {
        const QString carpeta = QFileInfo(RutaLocal(ArchivoCartilla)).absolutePath();
        if (QFileInfo(carpeta).isDir()) return carpeta;
    }
    const QString datos = CarpetaBodegaActual();
    // Each case-insensitive lookup is checked for an empty result before use, so a missing
    // subfolder or data folder moves on to the next choice.
    const QString cartillas = BuscarSinMayusculas(UnirRuta(datos, QStringLiteral("\\Cartillas_KESTRA")));
    if (!cartillas.isEmpty() && QFileInfo(cartillas).isDir()) return cartillas;
    const QString local = BuscarSinMayusculas(datos);
    if (!local.isEmpty() && QFileInfo(local).isDir()) return local;
    return RutaLocal(CarpetaPrograma());
}

QString NombreBaseCartilla() {
    if (!ArchivoCartilla.trimmed().isEmpty()) return QFileInfo(RutaLocal(ArchivoCartilla)).completeBaseName();
    QString nombre = Cabeceras[0].NombreObra;
    for (QChar& c : nombre) {
        // Control characters and the characters Windows refuses in file names become underscores,
        // so the work name "A/B: 1" gives "A_B_ 1".
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
    }
    nombre = nombre.trimmed();
    while (nombre.endsWith(QLatin1Char('.'))) nombre.chop(1);
    return nombre;
}
