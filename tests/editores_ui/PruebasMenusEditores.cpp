// The catalogue editors are reached from the main window's menus, whose commands they enable.
#include <QAction>

#include "Ayudas.h"
#include "catalogos/Barras.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/FormaBarras.h"
#include "editores/FormaReferencias.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "cartilla/Cartilla.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/Soportes.h"

namespace {

class MenusEditores : public PruebaKestra {
protected:
    // Each test gets a temporary program folder and empty catalogues and schedule, so whether a
    // command is enabled depends only on what the test itself sets.
    void SetUp() override {
        PruebaKestra::SetUp();
        UsarCarpetaProgramaTemporal();
        VaciarCatalogosYCartilla();
    }
    void TearDown() override {
        // The main window is unloaded and the window registry cleared before emptying, so the next
        // test builds a fresh main window from its own data.
        DescargarBasicakestra();
        OlvidarVentanas();
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
};

TEST_F(MenusEditores, ElComandoDeBarrasAbreSuVentana) {
    // One bar with a name and Fy is put in the catalogue before the main window is built, and with
    // it the bar command is expected to be enabled.
    NumeroBarras = 1;
    Barras[1].Nomenclatura[1] = QStringLiteral("#3");
    Barras[1].Fy = 420;
    FormaBasicakestra* forma = Basicakestra();
    QAction* item = forma->Item(QStringLiteral("BarrasDeRefuerzo"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // The watcher runs its lambda when the window appears; pressing SALIR closes it so trigger()
    // returns, and veces must show one appearance.
    AlAparecer<FormaBarras> ventana([](FormaBarras& f) { Pulsar(f, "ComSalir"); });
    item->trigger();
    EXPECT_EQ(ventana.veces, 1);
}

TEST_F(MenusEditores, ElComandoDeReferenciasAbreSuVentana) {
    // No catalogue data is set here, yet the references command is expected to be enabled.
    FormaBasicakestra* forma = Basicakestra();
    QAction* item = forma->Item(QStringLiteral("ReferenciasRefuerzo"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    AlAparecer<FormaReferencias> ventana([](FormaReferencias& f) { Pulsar(f, "ComSalir"); });
    item->trigger();
    EXPECT_EQ(ventana.veces, 1);
}

TEST_F(MenusEditores, DatosDelClienteAbreLaVentanaDeDatosGeneralesSinSalir) {
    FormaBasicakestra* forma = Basicakestra();
    QAction* item = forma->Item(QStringLiteral("Datoscliente"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // Starts true, so the EXPECT_FALSE below only passes if the handler really ran and read a
    // hidden button.
    bool salirVisible = true;
    {
        // The inner scope ends this watcher before the second one is made, so each counts only the
        // window opened on its own path.
        AlAparecer<FormaDatosGeneralesTorv> ventana([&](FormaDatosGeneralesTorv& f) {
            salirVisible = f.ComSalir->isVisible();
            f.reject();
        });
        item->trigger();
        EXPECT_EQ(ventana.veces, 1);
        EXPECT_FALSE(salirVisible);
    }
    // The new-schedule road shows the same window.
    ASSERT_TRUE(static_cast<bool>(Ventanas().MostrarDatosGenerales));
    RespuestaCompartida.clear();
    AlAparecer<FormaDatosGeneralesTorv> nueva([&](FormaDatosGeneralesTorv& f) {
        salirVisible = f.ComSalir->isVisible();
        f.reject();
    });
    Ventanas().MostrarDatosGenerales();
    EXPECT_EQ(nueva.veces, 1);
    // Opened this way the window shows SALIR, unlike when reached from the menu.
    EXPECT_TRUE(salirVisible);
}

}  // namespace
