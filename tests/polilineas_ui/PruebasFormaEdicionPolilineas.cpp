// The polyline editor window offscreen: its start-up line, mouse gestures on the drawing with the
// resulting definition line, a line read into the controls, and the grid and area settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "editores/FormaEdicionPolilineas.h"
#include "elementos/VentanasEditor.h"
#include "plataforma/CajaDibujoWidget.h"

namespace {

class FormaPolilineasPrueba : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        PasoCuadriculaEditor = 0.05f;
        AreaDeDibujoEditor = 2.0f;
        MostrarFormaEdicionPolilineas(nullptr, false, QString());
        v = VentanaEdicionPolilineas();
        ASSERT_NE(v, nullptr);
        pic = v->findChild<CajaDibujoWidget*>(QStringLiteral("PicPolilinea"));
        texto = v->findChild<QLineEdit*>(QStringLiteral("TextoDefinicion"));
        ASSERT_NE(pic, nullptr);
        ASSERT_NE(texto, nullptr);
    }
    void TearDown() override {
        delete VentanaEdicionPolilineas();
        CambioPolilineaPorUsuario = 0;
        PruebaInterprete::TearDown();
    }
    // Pixel of a drawing point: the area is 2 m on the 420-pixel square, y upwards.
    QPointF Pixel(double x, double y) const {
        const double escala = pic->width() / double(AreaDeDibujoEditor);
        return {x * escala, (AreaDeDibujoEditor - y) * escala};
    }
    void Enviar(QEvent::Type tipo, QPointF punto, Qt::MouseButtons botones) {
        const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(tipo, punto, pic->mapToGlobal(punto), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(pic, &e);
    }
    void Arrastrar(double x0, double y0, double x1, double y1) {
        Enviar(QEvent::MouseButtonPress, Pixel(x0, y0), Qt::LeftButton);
        Enviar(QEvent::MouseMove, Pixel((x0 + x1) / 2, (y0 + y1) / 2), Qt::LeftButton);
        Enviar(QEvent::MouseMove, Pixel(x1, y1), Qt::LeftButton);
        Enviar(QEvent::MouseButtonRelease, Pixel(x1, y1), Qt::NoButton);
    }
    template <class T>
    T* Control(const char* nombre) {
        T* c = v->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    FormaEdicionPolilineas* v = nullptr;
    CajaDibujoWidget* pic = nullptr;
    QLineEdit* texto = nullptr;
};

TEST_F(FormaPolilineasPrueba, AlAbrirLineaVaciaConCantidadDos) {
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Editor De Polilineas"));
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 "));
    EXPECT_TRUE(Control<QRadioButton>("GanchoInicial_4")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("GanchoFinal_4")->isChecked());
    EXPECT_EQ(Control<QComboBox>("ComboGanchoI")->currentText(), QStringLiteral("Estándar"));
}

TEST_F(FormaPolilineasPrueba, EdicionConElRaton) {
    // The first gesture draws a segment from the press to the release.
    Arrastrar(0.5, 0.5, 1.0, 0.5);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 0.5X "));
    // Extending from the last vertex.
    Arrastrar(1.0, 0.5, 1.0, 1.2);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 0.5X 0.7 "));
    // Moving the end vertex.
    Control<QRadioButton>("OpcionAccion_1")->click();
    Arrastrar(1.0, 1.2, 1.3, 1.0);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 0.5X 0.3/0.5 "));
    // The second segment becomes an arc of the typed radius.
    Control<QLineEdit>("TextoRadio")->setText(QStringLiteral("0.4"));
    Control<QRadioButton>("OpcionAccion_3")->click();
    Arrastrar(1.15, 0.75, 1.15, 0.75);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 0.5X 0.3/0.5R0.4 "));
    // A start hook chosen with a length.
    Control<QComboBox>("ComboGanchoI")->setCurrentText(QStringLiteral("0.30"));
    Control<QRadioButton>("GanchoInicial_0")->click();
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 3/8 L0.30 0.5X 0.3/0.5R0.4 "));
    EXPECT_TRUE(dialogos.Mostrados().isEmpty());
}

TEST_F(FormaPolilineasPrueba, LineaRecibidaLlenaLosControles) {
    // 8MM is bar type 7; the bar sold by weight is left out of the list, so its position is not 6.
    CambioPolilineaPorUsuario = -1;
    v->RecibirLinea(QStringLiteral("5 P 8MM U 0.5Y 0.3 -0.3 -L0.25 "));
    EXPECT_EQ(Control<QComboBox>("ComboDiametros")->currentText(), QStringLiteral("8MM"));
    EXPECT_EQ(Control<QComboBox>("ComboCantidad")->currentText(), QStringLiteral("5"));
    EXPECT_TRUE(Control<QRadioButton>("GanchoInicial_2")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("GanchoFinal_1")->isChecked());
    EXPECT_EQ(Control<QComboBox>("ComboGanchoF")->currentText(), QStringLiteral("0.25"));
    // The hook legs are not vertices: four of them, and the text is left as typed.
    EXPECT_EQ(PolilineaEnEdicion.NumeroVertices, 4);
    EXPECT_EQ(texto->text(), QStringLiteral("5 P 8MM U 0.5Y 0.3 -0.3 -L0.25 "));
    // Once the drawing leads again, the line is written back the same.
    v->EditandoTexto = false;
    v->HacerTextoDefinicionSegunPolilinea();
    EXPECT_EQ(texto->text(), QStringLiteral("5 P 8MM U 0.5Y 0.3 -0.3 -L0.25 "));
}

TEST_F(FormaPolilineasPrueba, PasoYAreaTecleados) {
    struct Caso {
        const char* control;
        const char* boton;
        const char* tecleado;
        const char* mostrado;
    };
    const Caso casos[] = {{"TextoCuadricula", "Button1", "-0.05", "0.05"},
                          {"TextoCuadricula", "Button1", "0.2", "0.10"},
                          {"TextoAreaTrabajo", "Button2", "10", "5.00"},
                          {"TextoAreaTrabajo", "Button2", "x", "0.20"}};
    for (const Caso& c : casos) {
        Control<QLineEdit>(c.control)->setText(QString::fromLatin1(c.tecleado));
        Control<QPushButton>(c.boton)->click();
        EXPECT_EQ(Control<QLineEdit>(c.control)->text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
    }
    EXPECT_DOUBLE_EQ(pic->Lienzo().ScaleWidth(), 0.2f);
    EXPECT_DOUBLE_EQ(pic->Lienzo().ScaleHeight(), -0.2f);
}

}  // namespace
