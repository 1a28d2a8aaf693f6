#include "comun/Entorno.h"

#include <QTemporaryDir>


#include "cartilla/SistemaUnidades.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Terminar.h"


void EntornoPruebas::SetUp() {
    // The desktop registrations that the program makes (file association, default applications)
    // go to a throw-away home, never to the desktop of whoever runs the tests.
    static QTemporaryDir escritorio;
    qputenv("XDG_DATA_HOME", (escritorio.path() + QStringLiteral("/datos")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (escritorio.path() + QStringLiteral("/configuracion")).toUtf8());
    TerminarLanzaExcepcion(true);
    EstablecerEdicionYFormatos();
    // As the program does at start: a unit system read from a library title converts the tables.
    RegistrarAjusteDeUnidades(ActualizarSistemaDeUnidades);
}

void PruebaKestra::SetUp() {
    dialogos.Limpiar();
    EstablecerDialogos(&dialogos);
    EstablecerEdicionYFormatos();
}

void PruebaKestra::TearDown() {
    EXPECT_TRUE(dialogos.Inesperados().isEmpty())
        << "unexpected dialogs: " << dialogos.Inesperados().join(QStringLiteral(" | ")).toStdString();
    EstablecerDialogos(nullptr);
    if (programa_) {
        qunsetenv("KESTRA_HOME");
        OlvidarCarpetaPrograma();
        programa_.reset();
    }
    temporal_.reset();
}

QString PruebaKestra::UsarCarpetaProgramaTemporal() {
    programa_ = std::make_unique<QTemporaryDir>();
    const QString ruta = programa_->path() + QStringLiteral("/programa");
    EXPECT_TRUE(CopiarCarpetaCompleta(QStringLiteral(KESTRA_DATOS_FUENTE), ruta));
    qputenv("KESTRA_HOME", ruta.toLocal8Bit());
    OlvidarCarpetaPrograma();
    return ruta;
}

QString PruebaKestra::CarpetaTemporal() {
    if (!temporal_) temporal_ = std::make_unique<QTemporaryDir>();
    return temporal_->path();
}

QString PruebaKestra::Fixture(const QString& nombre) {
    return QStringLiteral(KESTRA_DATOS_PRUEBA) + QLatin1Char('/') + nombre;
}
