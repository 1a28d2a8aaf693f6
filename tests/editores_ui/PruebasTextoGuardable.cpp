// Characters the stored files cannot hold are refused where they are typed: in the general-data
// window, the bar editor's names and the mesh editor's name grid, each found by its object name.
#include <QApplication>
#include <QDir>
#include <functional>
#include <memory>

#include "Ayudas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/PermisosMallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "editores/FormaEditarBarra.h"
#include "editores/FormaEditarMalla.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/GrillaWidget.h"

namespace {

class TextoGuardable : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        // The general-data window reads the customers of a data folder of the test's own.
        BodegaActual = 0;
        CentroActual = 0;
        for (auto& fila : CarpetasBodega) fila.fill(QString());
        CarpetaDatosComunes.fill(QString());
        CarpetaDatosComunes[0] = CarpetaTemporal() + QStringLiteral("/comun");
        CarpetasBodega[0][0] = CarpetaTemporal() + QStringLiteral("/bodega0");
        QDir().mkpath(CarpetaDatosComunes[0]);
        QDir().mkpath(CarpetasBodega[0][0]);
        // The general-data record starts empty, so the final check sees only what the boxes could
        // have written.
        Cabeceras[0] = DatosGenerales{};
        // One mesh named Q188, selected for editing with editing allowed, gives the mesh name grid
        // something to show.
        Mallas[1].Nomenclatura[1] = QStringLiteral("Q188");
        NumeroMallas = 1;
        MallaEditada = 1;
        PermitirEditarMallas = true;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        // The record is reset again because the windows under test may have written to it.
        Cabeceras[0] = DatosGenerales{};
        PruebaKestra::TearDown();
    }
};

TEST_F(TextoGuardable, LasCajasRehusanLoQueLosArchivosNoGuardanYLoNombran) {
    // Each case is a line edit's object name and a factory for the window that holds it.
    struct Caso {
        const char* caja;
        std::function<std::unique_ptr<QWidget>()> ventana;
    };
    auto datos = [] { return std::unique_ptr<QWidget>(new FormaDatosGeneralesTorv); };
    auto barra = [] { return std::unique_ptr<QWidget>(new FormaEditarBarra); };
    // Six boxes of the general-data window and the bar editor's two name boxes.
    const Caso casos[] = {
        {"textoNombre", datos},         {"TextoNombreObra", datos},     {"TextoDireccionObra", datos},
        {"TextOcABECERA1", datos},      {"textoCabecera2", datos},      {"Textonota", datos},
        {"TextoNomenclatura_1", barra}, {"TextoNomenclatura_2", barra},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        // A fresh window per case; the unique_ptr destroys it at the end of the iteration.
        std::unique_ptr<QWidget> ventana = c.ventana();
        ventana->show();
        auto* caja = Control<QLineEdit>(*ventana, QString::fromLatin1(c.caja));
        ASSERT_NE(caja, nullptr);
        // Focus, clear and insert give every case the same known text, "VIGA ".
        caja->setFocus();
        caja->clear();
        caja->insert(QStringLiteral("VIGA "));
        // Typed, and pasted: the box keeps what it had, and one message names the character.
        for (const QString& malo : {QStringLiteral("Ω"), QStringLiteral("中文")}) {
            // One OK answer is queued per refused insertion, since each is expected to show
            // exactly one message.
            dialogos.ResponderMensaje(vbOK);
            caja->insert(malo);
            // The whole insertion is refused, not only the bad character: after "中文" the text is
            // still "VIGA ".
            EXPECT_EQ(caja->text(), QStringLiteral("VIGA "));
            // Events are processed so a message posted by the refusal is shown before the log is
            // read.
            QApplication::processEvents();
            ASSERT_FALSE(dialogos.TextosMostrados().isEmpty());
            // The message quotes only the first refused character, so for "中文" it must contain
            // "\"中\"".
            EXPECT_TRUE(
                dialogos.TextosMostrados().last().contains(QStringLiteral("\"") + malo.left(1) + QStringLiteral("\"")))
                << dialogos.TextosMostrados().last().toStdString();
        }
        // The code page's own letters go in as typed.
        const int mostrados = int(dialogos.TextosMostrados().size());
        caja->insert(QStringLiteral("Ñ € ø"));
        QApplication::processEvents();
        EXPECT_EQ(caja->text(), QStringLiteral("VIGA Ñ € ø"));
        EXPECT_EQ(int(dialogos.TextosMostrados().size()), mostrados);
    }
    // The general-data record never received the refused characters.
    EXPECT_FALSE(Cabeceras[0].NombreCliente.contains(QStringLiteral("Ω")));
}

TEST_F(TextoGuardable, LaGrillaDeNombresDeMallasRehusaElNombre) {
    FormaEditarMalla e;
    GrillaWidget* g = Control<GrillaWidget>(e, "VsNomenclaturas");
    ASSERT_NE(g, nullptr);
    dialogos.ResponderMensaje(vbOK);
    // Row 2, column 1 is made current and its value set through the model, as an edit would.
    g->setCurrentCell(2, 1);
    g->model()->setData(g->model()->index(2, 1), QStringLiteral("MALLA Ω"));
    EXPECT_TRUE(dialogos.TextosMostrados().last().contains(QStringLiteral("\"Ω\"")));
    // Both the cell and the stored name at index 0, position 2, stay empty after the refusal.
    EXPECT_EQ(g->TextMatrix(2, 1), QString());
    EXPECT_EQ(Mallas[0].Nomenclatura[2], QString());
}

}  // namespace
