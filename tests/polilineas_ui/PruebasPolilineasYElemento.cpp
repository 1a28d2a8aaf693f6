// The polyline editor and the element editor together: the element editor's polyline button opens
// the editor on its line, and the editor's line is mirrored back into the element editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "editores/CatalogoIconos.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaFiguras.h"
#include "elementos/FormaElemento.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "principal/ComandosVentanas.h"
#include "principal/FormaBasicakestra.h"
#include "principal/Soportes.h"

namespace {

class PolilineasYElemento : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        programa = UsarCarpetaProgramaTemporal();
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
    QString programa;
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

TEST_F(PolilineasYElemento, AlTerminarConElEditorAbiertoSuPosicionQuedaEnLaMemoria) {
    Basicakestra();
    InstalarBarrasDePrueba();
    FormaElemento* e = Elemento();
    ASSERT_NE(e, nullptr);
    e->TextoDefinicion->setText(QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 "));
    e->ComEditarPOlilinea->click();
    FormaEdicionPolilineas* v = VentanaEdicionPolilineas();
    ASSERT_NE(v, nullptr);
    v->setGeometry(30, 40, 700, 600);
    const QRect g = v->geometry();  // the layout may hold the window taller than asked
    // The program ends with the editor still open: its place goes to ultimo.fig as when it closes.
    DescargarBasicakestra();
    EXPECT_EQ(VentanaEdicionPolilineas(), nullptr);
    QFile f(QDir(programa).filePath(QStringLiteral("ultimo.fig")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList m = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(m.size(), 44);
    // Height, width, left and top in twips, 15 to a pixel.
    const auto twips = [](int pixeles) { return QStringLiteral(" %1 ").arg(pixeles * 15); };
    EXPECT_EQ(m.mid(40, 4), (QStringList{twips(g.height()), twips(g.width()), twips(g.x()), twips(g.y())}));
}

TEST_F(PolilineasYElemento, ElIconoEditorDelCatalogoAbreElEditorSinLinea) {
    // A catalogue with the editor's icon among its figures.
    const QString fp = QDir(programa).filePath(QStringLiteral("FP"));
    ASSERT_TRUE(
        QFile::copy(QDir(fp).filePath(QStringLiteral("recta.grf")), QDir(fp).filePath(QStringLiteral("editor.grf"))));
    QFile catalogo(QDir(fp).filePath(QStringLiteral("f.dat")));
    ASSERT_TRUE(catalogo.open(QIODevice::Append));
    catalogo.write("editor P\r\n");
    catalogo.close();
    Basicakestra();
    InstalarBarrasDePrueba();
    FormaElemento* e = Elemento();
    ASSERT_NE(e, nullptr);
    FigurasComunes_Click();
    FormaFiguras* f = FormaFigurasAbierta();
    ASSERT_NE(f, nullptr);
    int icono = 0;
    for (size_t i = 0; i < f->Catalogo.Entradas.size(); ++i)
        if (EsEntradaEditor(f->Catalogo.Entradas[i].Vista)) icono = int(i) + 1;
    ASSERT_GT(icono, 0);
    QWidget* w = f->Figura[size_t(icono)];
    const QPointF p(w->rect().center());
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The editor starts on its own line, which reaches the element editor; the catalogue is closed.
    FormaEdicionPolilineas* v = VentanaEdicionPolilineas();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(FormaFigurasAbierta(), nullptr);
    EXPECT_EQ(v->TextoDefinicion->text(), QStringLiteral("2 P 1/2 "));
    EXPECT_EQ(e->TextoDefinicion->text(), QStringLiteral("2 P 1/2 "));
}

}  // namespace
