// The predefined-scheme editor offscreen: a scheme typed, checked, accepted into the table and saved
// to its file; a save under another name refused; a schemes folder whose name the files cannot hold
// refused.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Esquemas.h"
#include "editores/FormaEsquemaPredefinido.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/CaracteresGuardables.h"

namespace {

void TeclaEsquema(QWidget* w, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
                  const QString& texto = {}) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(w, &soltada);
}

// Replaces the text of a box as the user does: everything selected, then typed key by key.
void TeclearEsquema(QWidget* w, const QString& texto) {
    TeclaEsquema(w, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : texto) TeclaEsquema(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

void Raton(QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButtons botones) {
    const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void ClicEsquema(QWidget* w) {
    Raton(w, QEvent::MouseButtonPress, QPointF(w->rect().center()), Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, QPointF(w->rect().center()), Qt::NoButton);
}

class FormaEsquemaPrueba : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        for (auto& e : Esquemas) e = DatosEsquema{};
        NumeroEsquemas = 0;
    }
    static void Celda(QTableWidget* t, int fila, int columna, const char* texto) {
        t->setItem(fila, columna, new QTableWidgetItem(QString::fromLatin1(texto)));
    }
};

TEST_F(FormaEsquemaPrueba, EsquemaEscritoAceptadoYGuardado) {
    EsquemaPredefinido f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esquemas Predefinidos"));
    f.TextoReferencia->setText(QStringLiteral("u30"));
    Celda(f.VsVariables, 0, 0, "A");
    Celda(f.VsVariables, 0, 1, "0.3");
    Celda(f.VsVariables, 1, 0, "B");
    Celda(f.VsVariables, 1, 1, "0.5");
    f.ComAplicar->click();
    f.TextoPolilinea->setText(QStringLiteral("AY BX -AY"));
    EXPECT_EQ(f.LabelPOlilinea->text(), QStringLiteral("BIEN"));

    f.ComAceptarEsquema->click();
    ASSERT_EQ(NumeroEsquemas, 1);
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("U30"));
    EXPECT_EQ(Esquemas[1].NumeroVariables, 2);

    // Saved under another name: refused, nothing written.
    const QString otro = QDir(CarpetaTemporal()).filePath(QStringLiteral("otro.esq"));
    dialogos.ResponderArchivo(otro);
    dialogos.ResponderMensaje(vbOK);
    f.ComGuardar->click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("EL NOMBRE DEL ARCHIVO DEBE SER U30"));
    EXPECT_FALSE(QFile::exists(otro));

    const QString ruta = QDir(CarpetaTemporal()).filePath(QStringLiteral("u30.esq"));
    dialogos.ResponderArchivo(ruta);
    f.ComGuardar->click();
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(),
              QByteArray("U30    2      \"AY BX -AY\"   \"A    .3    .5    .5   B    .5    .5    .5   \"\r\n"));
}

TEST_F(FormaEsquemaPrueba, ReferenciaConEspacioNoSeAcepta) {
    EsquemaPredefinido f;
    f.TextoReferencia->setText(QStringLiteral("U 30"));
    f.TextoPolilinea->setText(QStringLiteral("1X"));
    dialogos.ResponderMensaje(vbOK);
    f.ComAceptarEsquema->click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("La referencia no puede contener espacios")});
    EXPECT_EQ(NumeroEsquemas, 0);
}

TEST_F(FormaEsquemaPrueba, EtiquetasArrastradasQuedanEnElEsquema) {
    EsquemaPredefinido f;
    f.show();
    TeclearEsquema(f.TextoReferencia, QStringLiteral("u30"));
    Celda(f.VsVariables, 0, 0, "A");
    Celda(f.VsVariables, 0, 1, "0.3");
    Celda(f.VsVariables, 1, 0, "B");
    Celda(f.VsVariables, 1, 1, "0.5");
    ClicEsquema(f.ComAplicar);
    TeclearEsquema(f.TextoPolilinea, QStringLiteral("AY BX -AY"));
    ASSERT_EQ(f.LabelPOlilinea->text(), QStringLiteral("BIEN"));
    ClicEsquema(f.ComAceptarEsquema);
    ASSERT_EQ(NumeroEsquemas, 1);

    // A new variable's label starts at 0.5, 0.5: at the drawing's origin. The pixel where a pointer
    // must stand for a label position: the text starts at (position - 0.5) x the scale, and the
    // dragged label hangs one text height below the pointer.
    CajaDibujoWidget* pic = f.PicEsquema;
    const LienzoPantalla& l = pic->Lienzo();
    auto pixel = [&](double x, double y) {
        return QPointF((x - l.ScaleLeft()) * pic->width() / l.ScaleWidth(),
                       (y - l.ScaleTop()) * pic->height() / l.ScaleHeight());
    };
    auto punteroPara = [&](double px, double py) {
        return pixel((px - 0.5) * std::fabs(l.ScaleWidth()),
                     (py - 0.5) * std::fabs(l.ScaleHeight()) + l.TextHeight(QStringLiteral("A")));
    };
    auto arrastrar = [&](QPointF desde, QPointF hasta) {
        Raton(pic, QEvent::MouseButtonPress, desde, Qt::LeftButton);
        Raton(pic, QEvent::MouseMove, (desde + hasta) / 2, Qt::LeftButton);
        Raton(pic, QEvent::MouseMove, hasta, Qt::LeftButton);
        Raton(pic, QEvent::MouseButtonRelease, hasta, Qt::NoButton);
    };
    // Both labels lie on the origin: the press takes the first variable, A.
    arrastrar(pixel(0, 0), punteroPara(0.25, 0.8));
    EXPECT_EQ(f.VariableArrastrada, 0);
    // Then B, dragged past the right edge: the apply on release puts its X back to 0.5.
    arrastrar(pixel(0, 0), punteroPara(1.3, 0.3));
    // A press away from every label takes none, and moving the pointer changes nothing.
    arrastrar(pixel(0.9 * l.ScaleLeft(), 0.9 * l.ScaleTop()), punteroPara(0.6, 0.6));
    EXPECT_EQ(f.LabelPOlilinea->text(), QStringLiteral("BIEN"));
    EXPECT_EQ(f.TextoReferencia->text(), QStringLiteral("U30"));

    // The positions are those the scheme file stores.
    const QString ruta = QDir(CarpetaTemporal()).filePath(QStringLiteral("U30.esq"));
    dialogos.ResponderArchivo(ruta);
    ClicEsquema(f.ComGuardar);
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(),
              QByteArray("U30    2      \"AY BX -AY\"   \"A    .3    .25    .8   B    .5    .5    .3   \"\r\n"));
}

TEST_F(FormaEsquemaPrueba, UnaCarpetaDeEsquemasCuyoNombreLosArchivosNoGuardanSeRehusa) {
    // The folder chosen is kept for the next start: one whose name the files cannot hold is refused
    // with the message that names the character, and the folder in use stays.
    CarpetaEsquemas = CarpetaTemporal();
    const QString rehusada = QDir(CarpetaTemporal()).filePath(QStringLiteral("esquemas ✓"));
    ASSERT_TRUE(QDir().mkpath(rehusada));
    dialogos.ResponderCarpeta(rehusada);
    dialogos.ResponderMensaje(vbOK);
    CargarDirectorioEsquemas();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_EQ(dialogos.TextosMostrados().value(1), MensajeCaracterNoGuardable(QStringLiteral("✓")));
    EXPECT_EQ(CarpetaEsquemas, CarpetaTemporal());
}

}  // namespace
