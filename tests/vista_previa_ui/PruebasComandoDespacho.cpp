// The dispatch package command of the preview window: offered with the dispatch table, where it is
// enabled, and used from there on the shipped sample schedule.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "paginas/EntornoPaginas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/DialogosGuionados.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

class ComandoDespacho : public PruebaPaginas {
protected:
    void AbrirEjemplo() {
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
        ASSERT_TRUE(HacerGrupoImpresion());
        dialogos.Limpiar();
    }
};

}  // namespace

TEST_F(ComandoDespacho, SeOfreceConLaTablaDeDespiecesYEscribeElPaquete) {
    AbrirEjemplo();
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    forma.show();
    auto* despacho = forma.findChild<QPushButton*>(QStringLiteral("ComDespacho"));
    ASSERT_NE(despacho, nullptr);
    EXPECT_FALSE(despacho->isVisible()) << "the weight summary writes no dispatch rows";

    forma.findChild<QRadioButton*>(QStringLiteral("OpcionVista_2"))->click();
    ASSERT_EQ(VistaActual, 2);
    EXPECT_TRUE(despacho->isVisible());
    EXPECT_TRUE(despacho->isEnabled());
    // The layout rules keep it with the view.
    forma.AnteriorResize();
    EXPECT_TRUE(despacho->isVisible());

    // A print-settings file in force, as a save leaves it.
    ArchivoVariablesImpresion = CarpetaPrograma() + QStringLiteral("/Torv.KstImp");
    const QString ruta = CarpetaTemporal() + QStringLiteral("/obra.despacho");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    despacho->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2) << dialogos.TextosMostrados().join('\n').toStdString();
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("El archivo ") + ruta + QStringLiteral("  ha sido creado satisfactoriamente"));
    // The rows are added to the file chosen: its dialog never offers to replace a file that is there.
    ASSERT_EQ(dialogos.Mostrados()[0].tipo, DialogosGuionados::Tipo::GuardarArchivo);
    EXPECT_FALSE(dialogos.Mostrados()[0].confirmaReemplazo);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.readAll().count("\r\n"), 5) << "the header line and the sample's rows";
    for (const char* copia : {"Torv.brr2", "Torv.mll2", "VariablesImpresion.KstImp"})
        EXPECT_TRUE(QFile::exists(CarpetaTemporal() + QLatin1Char('/') + QString::fromLatin1(copia))) << copia;

    for (const char* otra : {"OpcionVista_1", "OpcionVista_3", "OpcionVista_9"}) {
        auto* b = forma.findChild<QRadioButton*>(QString::fromLatin1(otra));
        if (!b || b->isHidden()) continue;
        b->click();
        EXPECT_FALSE(despacho->isVisible()) << otra;
    }
}

// Right after opening a schedule no print-settings file is known (start-up reads the settings and
// forgets their file): the package still holds every file, the print settings being the ones in use.
TEST_F(ComandoDespacho, TrasAbrirElPaqueteLlevaTodosSusArchivos) {
    AbrirEjemplo();
    ASSERT_TRUE(ArchivoVariablesImpresion.isEmpty());
    VistaActual = 2;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    forma.show();
    auto* despacho = forma.findChild<QPushButton*>(QStringLiteral("ComDespacho"));
    ASSERT_NE(despacho, nullptr);
    ASSERT_TRUE(despacho->isVisible());
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/paquete");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString ruta = carpeta + QStringLiteral("/obra.despacho");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    despacho->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2) << dialogos.TextosMostrados().join('\n').toStdString();
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("El archivo ") + ruta + QStringLiteral("  ha sido creado satisfactoriamente"));
    // The rows are added to the file chosen: its dialog never offers to replace a file that is there.
    ASSERT_EQ(dialogos.Mostrados()[0].tipo, DialogosGuionados::Tipo::GuardarArchivo);
    EXPECT_FALSE(dialogos.Mostrados()[0].confirmaReemplazo);
    QStringList archivos = QDir(carpeta).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(archivos, QStringList({QStringLiteral("Torv.brr2"), QStringLiteral("Torv.mll2"),
                                     QStringLiteral("VariablesImpresion.KstImp"), QStringLiteral("obra.despacho")}));
    for (const QString& a : archivos) EXPECT_GT(QFileInfo(carpeta + QLatin1Char('/') + a).size(), 0) << a.toStdString();
    // The print settings are the ones in use, in the print-settings file's form.
    QFile ajustes(carpeta + QStringLiteral("/VariablesImpresion.KstImp"));
    ASSERT_TRUE(ajustes.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(ajustes.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas.first(), PrimeraLineaVariablesImpresion);
    EXPECT_EQ(lineas.mid(0, lineas.size() - 1), LineasVariablesImpresion());
}

// A copy that fails names the file and says why; the success message is not shown.
TEST_F(ComandoDespacho, UnaCopiaQueFallaNombraElArchivoYElMotivo) {
    AbrirEjemplo();
    VistaActual = 2;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    forma.show();
    auto* despacho = forma.findChild<QPushButton*>(QStringLiteral("ComDespacho"));
    ASSERT_NE(despacho, nullptr);
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/paquete");
    // A folder stands where the mesh catalogue's copy goes.
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/Torv.mll2")));
    const QString ruta = carpeta + QStringLiteral("/obra.despacho");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    despacho->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2) << dialogos.TextosMostrados().join('\n').toStdString();
    const QString mensaje = dialogos.TextosMostrados()[1];
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No fue posible copiar el archivo "))) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(QStringLiteral(" en ") + carpeta + QStringLiteral("/Torv.mll2\r")))
        << mensaje.toStdString();
    EXPECT_FALSE(mensaje.section(QLatin1Char('\r'), 1).trimmed().isEmpty()) << "the reason follows the names";
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/VariablesImpresion.KstImp")));
}
