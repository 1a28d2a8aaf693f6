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

// The four desktop folders point into a folder of the test's own while it runs. The system's MIME
// database stays in view (through a data folder that holds only it), so that documents still get
// their types, but none of the system's applications does.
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
    }
    ~EscritorioDePrueba() {
        for (int i = 0; i < 4; ++i) qputenv(kVariables[i], anteriores_[i]);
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
    QTemporaryDir carpeta_;
    QList<QByteArray> anteriores_;
};
