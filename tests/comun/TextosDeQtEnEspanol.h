#pragma once
// Qt's own texts in Spanish for one test, loaded as the program loads them when it starts
// (TraduccionesQt.h): the reasons Qt gives for a failed file operation then come in Spanish, as the
// user meets them. The translator goes when the object goes.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

class TextosDeQtEnEspanol {
public:
    TextosDeQtEnEspanol() {
        const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        cargados_ = traductor_.load(QLocale(QLocale::Spanish), QStringLiteral("qt"), QStringLiteral("_"), carpeta) ||
                    traductor_.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta);
        if (cargados_) QCoreApplication::installTranslator(&traductor_);
    }
    ~TextosDeQtEnEspanol() {
        if (cargados_) QCoreApplication::removeTranslator(&traductor_);
    }
    TextosDeQtEnEspanol(const TextosDeQtEnEspanol&) = delete;
    TextosDeQtEnEspanol& operator=(const TextosDeQtEnEspanol&) = delete;
    bool Cargados() const { return cargados_; }

private:
    QTranslator traductor_;
    bool cargados_ = false;
};
