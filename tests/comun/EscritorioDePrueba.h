#pragma once
// A desktop of the test's own: the freedesktop data and settings folders point into a temporary
// folder while the object lives, so that no application of the machine that runs the tests opens a
// document and the test decides which programs there are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

// The four desktop folders point into a folder of the test's own while it runs. The system's MIME
// database stays in view (through a data folder that holds only it), so that documents still get
// their types, but none of the system's applications does. No desktop session is named unless the
// test names one.
class EscritorioDePrueba {
public:
    EscritorioDePrueba() {
        const QString mime =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
        QDir().mkpath(carpeta_.filePath(QStringLiteral("sistema")));
        QFile::link(mime, carpeta_.filePath(QStringLiteral("sistema/mime")));
        for (const char* v : kVariables) {
            anteriores_ << qgetenv(v);
            QString valor = Carpeta(v);
            if (QByteArray(v) == "XDG_DATA_DIRS") valor += QLatin1Char(':') + carpeta_.filePath(QStringLiteral("sistema"));
            qputenv(v, valor.toUtf8());
        }
        for (const char* v : kSesion) {
            sesionAnterior_ << (qEnvironmentVariableIsSet(v) ? std::optional<QByteArray>(qgetenv(v)) : std::nullopt);
            qunsetenv(v);
        }
    }
    ~EscritorioDePrueba() {
        for (int i = 0; i < 4; ++i) qputenv(kVariables[i], anteriores_[i]);
        for (qsizetype i = 0; i < sesionAnterior_.size(); ++i) {
            if (sesionAnterior_[i]) qputenv(kSesion[i], *sesionAnterior_[i]);
            else qunsetenv(kSesion[i]);
        }
    }
    // The desktop session the opener sees (XDG_CURRENT_DESKTOP); empty: none.
    void Sesion(const QByteArray& escritorio) {
        if (escritorio.isEmpty()) qunsetenv("XDG_CURRENT_DESKTOP");
        else qputenv("XDG_CURRENT_DESKTOP", escritorio);
    }
    // Empties the four folders.
    void Vaciar() {
        for (const char* v : kVariables) QDir(Carpeta(v)).removeRecursively();
    }
    // Writes a file under one of the folders (named by its variable).
    void Escribir(const char* variable, const QString& ruta, const QByteArray& contenido) {
        const QString completa = Carpeta(variable) + QLatin1Char('/') + ruta;
        QDir().mkpath(QFileInfo(completa).path());
        QFile f(completa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    QString Documento(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta_.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

private:
    QString Carpeta(const char* variable) const { return carpeta_.filePath(QString::fromLatin1(variable)); }
    static constexpr const char* kVariables[4] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                                  "XDG_CONFIG_DIRS"};
    // The variables that tell the desktop sessions apart.
    static constexpr const char* kSesion[7] = {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                               "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "DESKTOP",
                                               "LXQT_SESSION_CONFIG"};
    QTemporaryDir carpeta_;
    QList<QByteArray> anteriores_;
    QList<std::optional<QByteArray>> sesionAnterior_;
};
