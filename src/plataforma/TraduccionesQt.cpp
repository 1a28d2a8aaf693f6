/*
 * Loads Qt's Spanish catalogue once per process and installs it on the application. Once one has
 * been installed, later calls return true without loading again.
 */
#include "plataforma/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CargarTraduccionesQt() {
    static QTranslator* traductor = nullptr;
    if (traductor != nullptr) return true;
    auto* nuevo = new QTranslator(QCoreApplication::instance());
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_es" gathers the catalogues of every Qt module; "qtbase_es" alone holds the dialogs.
    if (!nuevo->load(QLocale(QLocale::Spanish), QStringLiteral("qt"), QStringLiteral("_"), carpeta) &&
        !nuevo->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
        // A translator that loaded neither catalogue is discarded and the static stays null, so a
        // later call tries again.
        delete nuevo;
        return false;
    }
    QCoreApplication::installTranslator(nuevo);
    traductor = nuevo;
    return true;
}
