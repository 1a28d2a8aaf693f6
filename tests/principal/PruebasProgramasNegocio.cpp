// The business's separate programs: which file each edition starts, and how a start fails.
#include <QFile>

#include "EntornoPrincipal.h"
#include "entorno/Edicion.h"
#include "principal/ProgramasNegocio.h"

namespace {

// Fixture for the business's program launches; it can put a program file into the folder named by
// programa.
class PruebasProgramasNegocio : public PruebaPrincipal {
protected:
    // Writes a small shell script that exits with 0. Owner read and write are always set; the
    // execute bit is added only when ejecutable is true, so a file can exist yet fail to start.
    void Crear(const QString& nombre, bool ejecutable) {
        QFile f(programa + QLatin1Char('/') + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (ejecutable) p |= QFile::ExeOwner;
        f.setPermissions(p);
    }
};

// One table row: a trace name, a function that sets flags on a default Edicion, and the three
// expected program names. An empty name means the edition has no program.
struct CasoPrograma {
    const char* edicion;
    void (*preparar)(Edicion&);
    const char* pedidos;
    const char* cargue;
    const char* informes;
};

// The exact letter case of each name matters, because the lookup does not ignore case. Ulmeta with
// SubCodigo 2 changes the orders and reports programs but keeps Ulmeta's load program.
TEST_F(PruebasProgramasNegocio, ProgramaDeCadaEdicion) {
    const std::vector<CasoPrograma> casos = {
        {"Vastrel", [](Edicion& d) { d.Vastrel = true; }, "pedidosvastrel.exe", "cargue.exe", "informes.exe"},
        {"Vimbre", [](Edicion& d) { d.Vimbre = true; }, "pedidosR&W_Vimbre.exe", "cargueR&W_Vimbre.exe", "informesR&W_Vimbre.exe"},
        {"Brontal", [](Edicion& d) { d.Brontal = true; }, "pedidosBRontaL.exe", "cargueBrontal.exe", "informesbrontal.exe"},
        {"Torvalle", [](Edicion& d) { d.Torvalle = true; }, "pedidosTorvalle.exe", "cargueTorvalle.exe", "informesTorvalle.exe"},
        {"Curvane", [](Edicion& d) { d.Curvane = true; }, "pedidosCurvane.exe", "carguecURVANE.exe", "informesCurvane.exe"},
        {"QW", [](Edicion& d) { d.QW = true; }, "kestra_pedidos.exe", "kestra_cargue.exe", "kestra_informes.exe"},
        {"Marbeta", [](Edicion& d) { d.Marbeta = true; }, "pedidosMaBe.exe", "cargueMaBe.exe", "informesMaBe.exe"},
        {"Dravon", [](Edicion& d) { d.Dravon = true; }, "pedidosDravon.exe", "carguedravon.exe", "informesDravon.exe"},
        {"Krastel", [](Edicion& d) { d.Krastel = true; }, "pedidosKrastel.exe", "cargueKrastel.exe", "informeskRASTEL.exe"},
        {"Ulmeta 0", [](Edicion& d) { d.Ulmeta = true; }, "pedidosulmeta.exe", "cargueulmeta.exe", "informesulmeta.exe"},
        {"Ulmeta 2", [](Edicion& d) { d.Ulmeta = true; d.SubCodigo = 2; }, "pedidosZabrel.exe", "cargueulmeta.exe", "informesZabrel.exe"},
        {"General", [](Edicion&) {}, "", "", ""},
        // The first row of the table wins.
        {"Vastrel y Torvalle", [](Edicion& d) { d.Vastrel = true; d.Torvalle = true; }, "pedidosvastrel.exe", "cargue.exe", "informes.exe"},
    };
    for (const CasoPrograma& c : casos) {
        SCOPED_TRACE(c.edicion);
        // A fresh Edicion for each row keeps flags set by one row from reaching the next.
        Edicion d;
        c.preparar(d);
        EXPECT_EQ(ProgramaPedidos(d), QString::fromUtf8(c.pedidos));
        EXPECT_EQ(ProgramaCargue(d), QString::fromUtf8(c.cargue));
        EXPECT_EQ(ProgramaInformes(d), QString::fromUtf8(c.informes));
    }
}

// Starting the reports program shows no message and leaves the main window loaded;
// DescargarVentanaPrincipal is never called.
TEST_F(PruebasProgramasNegocio, InformesArrancaElProgramaYLaVentanaSigue) {
    Crear(QStringLiteral("informesTorvalle.exe"), true);
    bool descargada = false;
    DescargarVentanaPrincipal = [&]() { descargada = true; };
    Informes_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_FALSE(descargada);
}

// Only "PedidosTorvalle.exe" exists, so the lookup for the lower-case name fails. The message
// names the name that was looked for, and the window stays.
TEST_F(PruebasProgramasNegocio, ProgramaFaltanteOConOtrasMayusculasSeNombraYNoTermina) {
    // Only a name with other letter case exists: it is not the edition's program.
    Crear(QStringLiteral("PedidosTorvalle.exe"), true);
    bool descargada = false;
    DescargarVentanaPrincipal = [&]() { descargada = true; };
    dialogos.ResponderMensaje(vbOK);
    EjecutarPedidos_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No se encontró el programa pedidosTorvalle.exe")});
    EXPECT_FALSE(descargada);
}

// The file exists but lacks the execute bit, so the start fails. The single message names the
// program, and the main window is not unloaded.
TEST_F(PruebasProgramasNegocio, ArranqueFallidoSeDiceYLaVentanaSigue) {
    Crear(QStringLiteral("cargueTorvalle.exe"), false);
    bool descargada = false;
    DescargarVentanaPrincipal = [&]() { descargada = true; };
    dialogos.ResponderMensaje(vbOK);
    EjecutarCargue_Click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("cargueTorvalle.exe")));
    EXPECT_FALSE(descargada);
}

// Unlike the reports program, a successful start of the orders program unloads the main window.
TEST_F(PruebasProgramasNegocio, PedidosArrancaYCierraLaVentanaPrincipal) {
    Crear(QStringLiteral("pedidosTorvalle.exe"), true);
    bool descargada = false;
    DescargarVentanaPrincipal = [&]() { descargada = true; };
    EjecutarPedidos_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_TRUE(descargada);
}

// With a default Edicion, no program name is found, and all three commands return without showing
// anything or unloading the window.
TEST_F(PruebasProgramasNegocio, SinProgramaDeLaEdicionNoPasaNada) {
    EdicionActiva = Edicion{};
    bool descargada = false;
    DescargarVentanaPrincipal = [&]() { descargada = true; };
    EjecutarPedidos_Click();
    EjecutarCargue_Click();
    Informes_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_FALSE(descargada);
}

}  // namespace
