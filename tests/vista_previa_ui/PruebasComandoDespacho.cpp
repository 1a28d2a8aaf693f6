// The dispatch package command of the preview window: offered with the dispatch table, where it is
// enabled, and used from there on the shipped sample schedule.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include "archivos/ArchivoCartilla.h"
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

    // The print settings in force, as the start-up leaves them.
    ArchivoVariablesImpresion = CarpetaPrograma() + QStringLiteral("/Torv.KstImp");
    const QString ruta = CarpetaTemporal() + QStringLiteral("/obra.despacho");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    despacho->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2) << dialogos.TextosMostrados().join('\n').toStdString();
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("El archivo ") + ruta + QStringLiteral("  ha sido creado satisfactoriamente"));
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
