/*
 * Builds the names the preview proposes for exported files. A view code is looked up first among
 * the preview's view choices and then among the views that have no button. The schedule's base
 * name and the view's name are then joined and stripped of characters that a file name cannot
 * hold.
 */
#include "vista_previa/ArchivosDeSalida.h"

#include "archivos/CarpetaCartillas.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// The views reached from the preview's menus and partial lists, which have no view button.
struct VistaSinBoton {
    int16_t Codigo;
    const char* Nombre;
};
constexpr VistaSinBoton VistasSinBoton[] = {
    {1000, "Listados parciales"}, {1016, "Joist"}, {2016, "Pasajuntas"}, {3016, "Pilotes"}};

// Every character a file name cannot hold becomes "_".
QString NombreDeArchivo(QString nombre) {
    for (QChar& c : nombre) {
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
    }
    return nombre.trimmed();
}

}  // namespace

QString NombreDeVista(int16_t vista) {
    for (const OpcionDeVista& o : OpcionesDeVista())
        if (o.Codigo == vista) return QString::fromUtf8(o.Rotulo);
    for (const VistaSinBoton& v : VistasSinBoton)
        if (v.Codigo == vista) return QString::fromUtf8(v.Nombre);
    return QString();
}

QString NombrePropuestoDeVista(int16_t vista, const QString& extension) {
    const QString cartilla = NombreBaseCartilla();
    const QString nombreVista = NombreDeVista(vista);
    QString nombre = cartilla;
    if (!cartilla.isEmpty() && !nombreVista.isEmpty()) nombre += QStringLiteral(" - ");
    // Replacement comes before trimming, so a name of only blanks ends up empty and no file name
    // is proposed. For example, a schedule named "obra/1" and a view named "Pilotes" give "obra_1
    // - Pilotes" before the extension is added.
    nombre = NombreDeArchivo(nombre + nombreVista);
    return nombre.isEmpty() ? QString() : nombre + QLatin1Char('.') + extension;
}
