// The polyline editor and the element editor together: the element editor's polyline button opens
// the editor on its line, and the editor's line is mirrored back into the element editor.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "editores/FormaEdicionPolilineas.h"
#include "elementos/FormaElemento.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "principal/FormaBasicakestra.h"
#include "principal/Soportes.h"

namespace {

class PolilineasYElemento : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        UsarCarpetaProgramaTemporal();
        DescargarBasicakestra();
        OlvidarVentanas();
        NumeroElementos[0] = 0;
        for (auto& b : ConsecutivoCartilla) b.fill(0);
        BodegaActual = 0;
        CentroActual = 0;
    }
    void TearDown() override {
        DescargarBasicakestra();
        OlvidarVentanas();
        CarpetaDatosComunes.fill(QString());
        CambioPolilineaPorUsuario = 0;
        PruebaInterprete::TearDown();
    }
};

TEST_F(PolilineasYElemento, ElBotonAbreElEditorYLaLineaVuelve) {
    Basicakestra();
    InstalarBarrasDePrueba();
    FormaElemento* e = Elemento();
    ASSERT_NE(e, nullptr);
    const QString linea = QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 ");
    e->TextoDefinicion->setText(linea);
    ASSERT_TRUE(e->ComEditarPOlilinea->isEnabled());
    e->ComEditarPOlilinea->click();
    FormaEdicionPolilineas* v = VentanaEdicionPolilineas();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TextoDefinicion->text(), linea);
    EXPECT_EQ(PolilineaEnEdicion.NumeroVertices, 4);
    EXPECT_EQ(v->LabelComentario->text(), e->LabelMensaje->text());
    // The editor's own changes reach the element editor's line.
    v->EditandoTexto = false;
    v->GanchoFinal[0]->click();
    EXPECT_EQ(v->TextoDefinicion->text(), QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 L "));
    EXPECT_EQ(e->TextoDefinicion->text(), QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 L "));
}

}  // namespace
