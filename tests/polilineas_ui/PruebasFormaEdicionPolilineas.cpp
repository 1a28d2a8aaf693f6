// The polyline editor window offscreen: its start-up line, mouse gestures on the drawing with the
// resulting definition line, a line read into the controls, and the grid and area settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "archivos/SesionDeListas.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/TiposFigura.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaFiguras.h"
#include "editores/FormasABCD.h"
#include "elementos/VentanasEditor.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"

namespace {

void Clic(QWidget* w) {
    // An option button takes clicks on its mark and caption only: it is clicked on its mark.
    const QPointF p =
        qobject_cast<QRadioButton*>(w) != nullptr ? QPointF(6, w->height() / 2.0) : QPointF(w->rect().center());
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(w, &soltada);
}

// Replaces the text of a box as the user does: everything selected, then typed key by key.
void Teclear(QWidget* w, const QString& texto) {
    Tecla(w, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : texto) Tecla(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// Windows closed with WA_DeleteOnClose are gone once the deferred deletions ran.
void Recoger() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The lines of the figure windows' memory file, line k at index k - 1.
QStringList LineasMemoria() {
    QFile f(QDir(CarpetaPrograma()).filePath(QStringLiteral("ultimo.fig")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

class FormaPolilineasPrueba : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        UsarCarpetaProgramaTemporal();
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
        delete FormaFigurasAbierta();
        delete FormasABCDAbierta();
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
    // Without a memory file the diameter is the one at the default remembered position 1.
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Editor De Polilineas"));
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 "));
    EXPECT_TRUE(Control<QRadioButton>("GanchoInicial_4")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("GanchoFinal_4")->isChecked());
    EXPECT_EQ(Control<QComboBox>("ComboGanchoI")->currentText(), QStringLiteral("Estándar"));
}

TEST_F(FormaPolilineasPrueba, LaCuadriculaCubreTodoElDibujoDesdeQueLaVentanaSeMuestra) {
    QApplication::processEvents();
    // The drawing is the size of its box, and it is the same empty grid that starting a polyline
    // draws, not a small patch of it in the corner.
    const QImage alAbrir = pic->Lienzo().Imagen();
    ASSERT_EQ(alAbrir.size(), pic->size());
    const QRgb fondo = alAbrir.pixel(alAbrir.width() - 1, alAbrir.height() - 1);
    int lineasAbajo = 0;
    for (int x = 0; x < alAbrir.width(); ++x)
        if (alAbrir.pixel(x, alAbrir.height() * 3 / 4) != fondo) ++lineasAbajo;
    EXPECT_GT(lineasAbajo, 10) << "no grid in the lower part of the drawing";
    Clic(Control<QPushButton>("Button4"));
    QApplication::processEvents();
    EXPECT_TRUE(pic->Lienzo().Imagen() == alAbrir);
}

TEST_F(FormaPolilineasPrueba, EdicionConElRaton) {
    // The first gesture draws a segment from the press to the release.
    Arrastrar(0.5, 0.5, 1.0, 0.5);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 0.5X "));
    // Extending from the last vertex.
    Arrastrar(1.0, 0.5, 1.0, 1.2);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 0.5X 0.7 "));
    // Moving the end vertex.
    Control<QRadioButton>("OpcionAccion_1")->click();
    Arrastrar(1.0, 1.2, 1.3, 1.0);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 0.5X 0.3/0.5 "));
    // The second segment becomes an arc of the typed radius.
    Control<QLineEdit>("TextoRadio")->setText(QStringLiteral("0.4"));
    Control<QRadioButton>("OpcionAccion_3")->click();
    Arrastrar(1.15, 0.75, 1.15, 0.75);
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 0.5X 0.3/0.5R0.4 "));
    // A start hook chosen with a length.
    Control<QComboBox>("ComboGanchoI")->setCurrentText(QStringLiteral("0.30"));
    Control<QRadioButton>("GanchoInicial_0")->click();
    EXPECT_EQ(texto->text(), QStringLiteral("2 P 1/2 L0.30 0.5X 0.3/0.5R0.4 "));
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

TEST_F(FormaPolilineasPrueba, ValoresRecordadosEntreAperturas) {
    // Quantity typed, diameter moved one entry down with the keyboard (position 2, "E10"), an end hook
    // of 0.30; the grid step and the window's place changed; accepted, then closed.
    Teclear(Control<QComboBox>("ComboCantidad")->lineEdit(), QStringLiteral("7"));
    Tecla(Control<QComboBox>("ComboDiametros"), Qt::Key_Down);
    Clic(Control<QRadioButton>("GanchoFinal_0"));
    Teclear(Control<QComboBox>("ComboGanchoF")->lineEdit(), QStringLiteral("0.30"));
    EXPECT_EQ(texto->text(), QStringLiteral("7 P E10 L0.30 "));
    Teclear(Control<QLineEdit>("TextoCuadricula"), QStringLiteral("0.1"));
    Clic(Control<QPushButton>("Button1"));
    v->setGeometry(45, 60, 900, 800);
    Clic(Control<QPushButton>("COMACEPTAR"));
    EXPECT_EQ(texto->text(), QString());
    Clic(Control<QPushButton>("ComSalir"));
    Recoger();
    EXPECT_EQ(VentanaEdicionPolilineas(), nullptr);

    // One value a line: quantity 5, diameter position 6, hook length 7, grid 39, area 40, then the
    // window's height, width, left and top in twips (15 to a pixel).
    QStringList m = LineasMemoria();
    ASSERT_GE(m.size(), 44);
    EXPECT_EQ(m[4], QStringLiteral(" 7 "));
    EXPECT_EQ(m[5], QStringLiteral(" 2 "));
    EXPECT_EQ(m[6], QStringLiteral(" .3 "));
    EXPECT_EQ(m[38], QStringLiteral(" .1 "));
    EXPECT_EQ(m.mid(40, 4), (QStringList{QStringLiteral(" 12000 "), QStringLiteral(" 13500 "), QStringLiteral(" 675 "),
                                         QStringLiteral(" 900 ")}));

    // Opened again: the remembered diameter and hook length, grid and place; the quantity starts at 2.
    MostrarFormaEdicionPolilineas(nullptr, false, QString());
    v = VentanaEdicionPolilineas();
    ASSERT_NE(v, nullptr);
    texto = Control<QLineEdit>("TextoDefinicion");
    EXPECT_EQ(texto->text(), QStringLiteral("2 P E10 "));
    EXPECT_EQ(Control<QComboBox>("ComboGanchoI")->currentText(), QStringLiteral("0.3"));
    EXPECT_EQ(Control<QComboBox>("ComboGanchoF")->currentText(), QStringLiteral("0.3"));
    EXPECT_EQ(Control<QLineEdit>("TextoCuadricula")->text(), QStringLiteral("0.10"));
    EXPECT_EQ(v->geometry(), QRect(45, 60, 900, 800));
    // The drawing grows with the window and stays square.
    QCoreApplication::sendPostedEvents();
    auto* dibujo = Control<CajaDibujoWidget>("PicPolilinea");
    EXPECT_EQ(dibujo->width(), dibujo->height());
    EXPECT_GT(dibujo->width(), 420);

    // A standard end hook is remembered as -99 even when the start hook has a length, and both hook
    // boxes then start as "Estándar"; a quantity that is no number leaves the remembered one.
    Clic(Control<QRadioButton>("GanchoInicial_0"));
    Clic(Control<QRadioButton>("GanchoFinal_2"));
    Teclear(Control<QComboBox>("ComboGanchoF")->lineEdit(), QStringLiteral("Estándar"));
    Teclear(Control<QComboBox>("ComboCantidad")->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(texto->text(), QStringLiteral("x P E10 L0.3 U "));
    Clic(Control<QPushButton>("COMACEPTAR"));
    Clic(Control<QPushButton>("ComSalir"));
    Recoger();
    m = LineasMemoria();
    ASSERT_GE(m.size(), 44);
    EXPECT_EQ(m[4], QStringLiteral(" 7 "));
    EXPECT_EQ(m[6], QStringLiteral("-99 "));

    // A remembered diameter position past the end of the list selects the first entry.
    m[5] = QStringLiteral(" 50 ");
    QFile f(QDir(CarpetaPrograma()).filePath(QStringLiteral("ultimo.fig")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(m.join(QStringLiteral("\r\n")).toLatin1());
    f.close();
    MostrarFormaEdicionPolilineas(nullptr, false, QString());
    v = VentanaEdicionPolilineas();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Control<QLineEdit>("TextoDefinicion")->text(), QStringLiteral("2 P 3/8 "));
    EXPECT_EQ(Control<QComboBox>("ComboGanchoI")->currentText(), QStringLiteral("Estándar"));
    EXPECT_EQ(Control<QComboBox>("ComboGanchoF")->currentText(), QStringLiteral("Estándar"));
}

TEST_F(FormaPolilineasPrueba, AbrirloCierraLosCatalogosDeFiguras) {
    // In the general edition the figure catalogue closes and the ABCD catalogue stays; in the Pellux
    // edition both close. The catalogues exclude each other, so each is opened on its own.
    struct Caso {
        bool pellux;
        bool abcd;
        bool cerrado;
    };
    const Caso casos[] = {{false, false, true}, {false, true, false}, {true, false, true}, {true, true, true}};
    for (const Caso& c : casos) {
        delete VentanaEdicionPolilineas();
        EdicionActiva = Edicion{};
        EdicionActiva.Pellux = c.pellux;
        if (c.abcd)
            MostrarFormasABCD(nullptr, nullptr);
        else
            MostrarFormaFiguras(nullptr, nullptr);
        QWidget* catalogo = c.abcd ? static_cast<QWidget*>(FormasABCDAbierta()) : FormaFigurasAbierta();
        ASSERT_NE(catalogo, nullptr);
        MostrarFormaEdicionPolilineas(nullptr, false, QString());
        Recoger();
        ASSERT_NE(VentanaEdicionPolilineas(), nullptr);
        const bool sigue = c.abcd ? FormasABCDAbierta() != nullptr : FormaFigurasAbierta() != nullptr;
        EXPECT_EQ(!sigue, c.cerrado) << c.pellux << c.abcd;
        EXPECT_EQ(c.abcd ? VentanaABCDAbierta : VentanaFigurasAbierta, c.cerrado ? 0 : -1) << c.pellux << c.abcd;
        delete FormasABCDAbierta();
    }
    EdicionActiva = Edicion{};
}

TEST_F(FormaPolilineasPrueba, LosCatalogosAlAbrirCierranElEditor) {
    // Either catalogue, in any edition, closes the editor when it opens.
    for (const bool abcd : {false, true}) {
        if (VentanaEdicionPolilineas() == nullptr) MostrarFormaEdicionPolilineas(nullptr, false, QString());
        ASSERT_NE(VentanaEdicionPolilineas(), nullptr);
        if (abcd)
            MostrarFormasABCD(nullptr, nullptr);
        else
            MostrarFormaFiguras(nullptr, nullptr);
        Recoger();
        EXPECT_EQ(VentanaEdicionPolilineas(), nullptr) << abcd;
        EXPECT_EQ(VentanaPolilineasAbierta, 0) << abcd;
        delete FormaFigurasAbierta();
        delete FormasABCDAbierta();
    }
}

TEST_F(FormaPolilineasPrueba, SegmentoBajoElPunteroResaltado) {
    Arrastrar(0.5, 0.5, 1.0, 1.0);
    ASSERT_EQ(texto->text(), QStringLiteral("2 P 1/2 0.5/0.5 "));
    std::vector<TrazoPantalla> trazos;
    pic->Lienzo().Registrar(&trazos);
    Enviar(QEvent::MouseMove, Pixel(0.75, 0.75), Qt::NoButton);
    pic->Lienzo().Registrar(nullptr);
    EXPECT_EQ(pic->toolTip(), QStringLiteral("L=0.71m <45º"));
    // The chord drawn over the figure, thick and yellow, from vertex 1 to vertex 2.
    ASSERT_FALSE(trazos.empty());
    const TrazoPantalla& t = trazos.back();
    EXPECT_EQ(t.tipo, TrazoPantalla::Tipo::Linea);
    EXPECT_EQ(t.color, RGB(255, 255, 0));
    EXPECT_EQ(t.ancho, 3);
    EXPECT_NEAR(t.a.x(), Pixel(0.5, 0.5).x(), 1.0);
    EXPECT_NEAR(t.a.y(), Pixel(0.5, 0.5).y(), 1.0);
    EXPECT_NEAR(t.b.x(), Pixel(1.0, 1.0).x(), 1.0);
    EXPECT_NEAR(t.b.y(), Pixel(1.0, 1.0).y(), 1.0);
    // Away from the segment: no tooltip.
    Enviar(QEvent::MouseMove, Pixel(1.6, 0.2), Qt::NoButton);
    EXPECT_EQ(pic->toolTip(), QString());
}

}  // namespace
