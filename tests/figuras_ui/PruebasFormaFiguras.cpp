// The figure catalogue window beside the element editor: opened from the main window's command on
// the shipped catalogue, a figure chosen by its icon, the line composed and mirrored into the
// editor and accepted there; the remembered values; arranging the icons and what reaches the
// catalogue file. Real windows, offscreen, found by object names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/TiposFigura.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "editores/FormaFiguras.h"
#include "editores/FormasABCD.h"
#include "elementos/Elementos.h"
#include "elementos/FormaElemento.h"
#include "plataforma/ArchivoTexto.h"
#include "principal/ComandosVentanas.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"

namespace {

// Only the key press is sent, not a release; sendEvent delivers it synchronously before the call
// returns.
void Tecla(QWidget* w, int tecla) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsada);
}

// The mouse is pressed and then released at the widget's centre. The release reports no buttons
// held, matching the state after a real release.
void Clic(QWidget* w) {
    const QPointF p = QPointF(w->rect().center());
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

// A file that cannot be opened reads as an empty array, which callers check with
// ASSERT_FALSE(isEmpty()).
QByteArray Lea(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts with the main window loaded on the shipped sample, with the first element of
// the element editor selected.
class CatalogoFiguras : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        // Points the per-user data location that Qt resolves through XDG_DATA_HOME into the
        // temporary folder.
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        // Global state from an earlier test, such as an open file or unsaved-changes flag, is
        // cleared before the sample is opened.
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        // The shipped sample, opened from the start dialog.
        dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
        FormaBasicakestra* principal = Basicakestra();
        // The handler is installed before loading, so it can press the start dialog's E button
        // when that dialog appears.
        AlAparecer<FormaInicial> inicio([](FormaInicial& inicial) {
            if (auto* b = inicial.findChild<EtiquetaBoton*>(QStringLiteral("E"))) Q_EMIT b->clicked();
        });
        principal->MDIForm_Load(QString());
        principal->show();
        ASSERT_TRUE(ElementoCargado());
        editor = Elemento();
        // A current element is needed so that lines accepted from the figure windows have
        // somewhere to go.
        editor->ListaElementos->setCurrentRow(0);
        editor->ListaElementos_Click();
        catalogo = QDir(programa).filePath(QStringLiteral("FP/f.dat"));
    }
    // An open figure window is closed before the main window is unloaded, and the same global
    // state is then reset.
    void TearDown() override {
        if (FormaFiguras* f = FormaFigurasAbierta()) f->close();
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }
    // EXPECT is used instead of ASSERT because this function returns a value; callers then ASSERT
    // on the pointer they receive.
    FormaFiguras* Abrir() {
        FigurasComunes_Click();
        FormaFiguras* f = FormaFigurasAbierta();
        EXPECT_NE(f, nullptr);
        return f;
    }
    template <typename T>
    static T* Control(QWidget* forma, const QString& nombre) {
        // A missing control is reported by name but still returns null, so callers that
        // dereference it need the control to exist.
        T* c = forma->findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // The icon whose catalogue line begins with the name.
    static QWidget* Icono(FormaFiguras* f, const QString& nombre) {
        // Catalogue entries are zero-based while the icons are named Figura_1 upward, and the
        // match is on the first space-separated word of the line.
        for (int i = 1; i <= f->NumeroFiguras(); ++i)
            if (f->Catalogo.Entradas[size_t(i - 1)].Linea.section(QLatin1Char(' '), 0, 0) == nombre)
                return Control<QWidget>(f, QStringLiteral("Figura_%1").arg(i));
        ADD_FAILURE() << nombre.toStdString();
        return nullptr;
    }
    QString programa;
    QString catalogo;
    FormaElemento* editor = nullptr;
};

TEST_F(CatalogoFiguras, BarraElegidaComponeLaLineaYElEditorLaAcepta) {
    FormaFiguras* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("FIGURAS PREESTABLECIDAS"));
    // The shipped catalogue has 15 figures that have icons.
    EXPECT_EQ(f->NumeroFiguras(), 15);
    // The flag is -1 while the window is open and 0 after it closes, as checked further down.
    EXPECT_EQ(VentanaFigurasAbierta, -1);
    Clic(Icono(f, QStringLiteral("barra")));
    EXPECT_EQ(Control<QLabel>(f, "LabelElemento")->text(), editor->ListaElementos->item(0)->text());
    auto* cantidad = Control<QComboBox>(f, "ComboCantidad");
    auto* diametros = Control<QComboBox>(f, "ComboDiametros");
    auto* longitud = Control<QComboBox>(f, "ComboVariable_0");
    auto* gancho = Control<QComboBox>(f, "ComboVariable_1");
    EXPECT_EQ(Control<QLabel>(f, "LabelVariable_0")->text(), QStringLiteral("Longitud TOTAL"));
    EXPECT_EQ(Control<QLabel>(f, "LabelVariable_1")->text(), QStringLiteral("L="));
    EXPECT_EQ(gancho->currentText(), QStringLiteral("Estándar"));
    EXPECT_TRUE(Control<QComboBox>(f, "ComboVariable_2")->isHidden());
    EXPECT_EQ(gancho->itemText(0), QStringLiteral("Estándar"));
    // At least two bar types are needed so that index 1 can be chosen, which keeps the line
    // independent of the default bar.
    ASSERT_GT(diametros->count(), 1);

    diametros->setCurrentIndex(1);
    const QString barra = diametros->currentText();
    cantidad->setEditText(QStringLiteral("10"));
    longitud->setEditText(QStringLiteral("6.00"));
    const QString linea = QStringLiteral("10 ") + barra + QStringLiteral(" 6.00 L L");
    // The composed line appears both in the window and, mirrored, in the element editor.
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDefinicion")->text(), linea);
    EXPECT_EQ(editor->TextoDefinicion->text(), linea);
    EXPECT_TRUE(Control<QLabel>(f, "LabelComentario")->text().startsWith(QStringLiteral("BIEN")));
    // One hook value fills both L fields, just as in the unit cases.
    gancho->setEditText(QStringLiteral("0.30"));
    EXPECT_EQ(editor->TextoDefinicion->text(), QStringLiteral("10 ") + barra + QStringLiteral(" 6.00 L0.30 L0.30"));

    // Element lines are numbered from 1, so the accepted line lands at the old count plus one.
    const int16_t e = editor->ElementoActual;
    const int16_t antes = Elementos(0, e).NumeroLineas;
    Clic(Control<QPushButton>(f, "COMACEPTAR"));
    ASSERT_EQ(Elementos(0, e).NumeroLineas, antes + 1);
    // simplified() lets the check ignore how the stored line is spaced.
    EXPECT_EQ(Elementos(0, e).Lineas[size_t(antes + 1)].simplified(),
              QStringLiteral("10 ") + barra + QStringLiteral(" 6.00 L0.30 L0.30"));
    EXPECT_TRUE(Control<QLineEdit>(f, "TextoDefinicion")->text().isEmpty());
    // The values are remembered and reach ultimo.fig when the window closes.
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[5], 10.0f);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[9], 6.0f);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[7], 0.3f);
    Clic(Control<QPushButton>(f, "Button1"));
    // Lets the deferred close complete before the open-window pointer and flag are checked.
    QApplication::processEvents();
    EXPECT_EQ(FormaFigurasAbierta(), nullptr);
    EXPECT_EQ(VentanaFigurasAbierta, 0);
    LeerUltimaFigura(true);
    LeerUltimaFigura(false);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[9], 6.0f);
}

TEST_F(CatalogoFiguras, UnIndiceDeBarraRecordadoFueraDeLaListaEligeLaPrimera) {
    FormaFiguras* f = Abrir();
    ASSERT_NE(f, nullptr);
    Clic(Icono(f, QStringLiteral("barra")));
    auto* diametros = Control<QComboBox>(f, "ComboDiametros");
    ASSERT_GT(diametros->count(), 2);
    diametros->setCurrentIndex(2);
    // ValoresUltimaFigura is global, so the remembered index is saved here and restored at the
    // end.
    const float recordado = ValoresUltimaFigura[6];
    // A remembered index within the list leaves the bar shown as it is.
    ValoresUltimaFigura[6] = float(diametros->count() - 1);
    Clic(Icono(f, QStringLiteral("barra")));
    EXPECT_EQ(diametros->currentIndex(), 2);
    // One beyond the list: the first bar type, although the bar shown is still listed.
    ValoresUltimaFigura[6] = float(diametros->count());
    Clic(Icono(f, QStringLiteral("barra")));
    EXPECT_EQ(diametros->currentIndex(), 0);
    ValoresUltimaFigura[6] = recordado;
}

// Every catalogue entry must give a non-empty line that the editor comments with BIEN.
TEST_F(CatalogoFiguras, CadaFiguraDelCatalogoDaUnaLineaValida) {
    FormaFiguras* f = Abrir();
    ASSERT_NE(f, nullptr);
    // Icons are named from 1, and entry i - 1 holds the matching line.
    for (int i = 1; i <= f->NumeroFiguras(); ++i) {
        Clic(Control<QWidget>(f, QStringLiteral("Figura_%1").arg(i)));
        const QString linea = f->Catalogo.Entradas[size_t(i - 1)].Linea;
        // Ten remembered turns make a spring longer than a bar; five do not.
        if (linea.startsWith(QStringLiteral("espiral")))
            Control<QComboBox>(f, "ComboVariable_1")->setEditText(QStringLiteral("5"));
        EXPECT_FALSE(editor->TextoDefinicion->text().isEmpty()) << linea.toStdString();
        EXPECT_TRUE(Control<QLabel>(f, "LabelComentario")->text().startsWith(QStringLiteral("BIEN")))
            << linea.toStdString() << ": " << editor->TextoDefinicion->text().toStdString() << " -> "
            << Control<QLabel>(f, "LabelComentario")->text().toStdString();
    }
    // A stirrup shows b, h and g; its hook starts as the standard one.
    Clic(Icono(f, QStringLiteral("estribo")));
    // Slot 0 (length) is hidden for a stirrup.
    EXPECT_TRUE(Control<QComboBox>(f, "ComboVariable_0")->isHidden());
    EXPECT_EQ(Control<QLabel>(f, "LabelVariable_2")->text(), QStringLiteral("h="));
    EXPECT_EQ(Control<QComboBox>(f, "ComboVariable_3")->currentText(), QStringLiteral("Estándar"));
}

TEST_F(CatalogoFiguras, CatalogoDanadoMuestraLoLegibleYNoEscribeEnLaTerminal) {
    // The shipped catalogue with a damaged tail: zero bytes and stray control bytes.
    const QByteArray sano = Lea(catalogo);
    ASSERT_FALSE(sano.isEmpty());
    {
        QFile f(catalogo);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The length 15 is passed explicitly because the literal contains zero bytes, which would
        // end a C-string length at the first one.
        f.write(QByteArray("\0\0\0\0\r\n\x01\x02\x03 x\r\n\0\0", 15));
    }
    // The list is static because the message handler must be a captureless lambda to convert to
    // QtMessageHandler, and only such a lambda can still reach the list.
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texto) { avisos << texto; });
    // The damaged-file message is answered with OK in advance, since opening the window shows it.
    dialogos.ResponderMensaje(vbOK);
    FormaFiguras* f = Abrir();
    // The previous handler is restored right after opening, so only the messages produced while
    // opening are captured.
    qInstallMessageHandler(anterior);
    ASSERT_NE(f, nullptr);
    // Every figure of the good lines is shown, the damaged file is named once, the terminal is quiet.
    int legibles = 0;
    // Only good lines whose first word has a matching .grf icon count, because entries without an
    // icon are not shown.
    for (const QString& l : LineasDeBytes(sano))
        if (QFile::exists(QDir(programa).filePath(QStringLiteral("FP/") + l.section(QLatin1Char(' '), 0, 0) +
                                                  QStringLiteral(".grf"))))
            ++legibles;
    EXPECT_GT(legibles, 0);
    EXPECT_EQ(f->NumeroFiguras(), legibles);
    ASSERT_EQ(dialogos.TextosMostrados().filter(QStringLiteral("dañado")).size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().filter(QStringLiteral("dañado"))[0].contains(QStringLiteral("f.dat")));
    // No captured message may mention "filename", in any letter case.
    for (const QString& a : avisos)
        EXPECT_FALSE(a.contains(QStringLiteral("filename"), Qt::CaseInsensitive)) << a.toStdString();
}

TEST_F(CatalogoFiguras, OrganizarIconosYGuardarElCatalogo) {
    // An entry without its icon is not shown, yet stays in the file.
    QFile archivo(catalogo);
    ASSERT_TRUE(archivo.open(QIODevice::Append));
    // The appended entry has no perdida.grf icon.
    archivo.write("perdida B\r\n");
    archivo.close();
    const QByteArray conPerdida = Lea(catalogo);

    FormaFiguras* f = Abrir();
    ASSERT_NE(f, nullptr);
    // The shown count stays at 15 because the icon-less entry is skipped.
    EXPECT_EQ(f->NumeroFiguras(), 15);
    // Closing without arranging leaves the file as it was.
    Clic(Control<QPushButton>(f, "Button1"));
    QApplication::processEvents();
    EXPECT_EQ(Lea(catalogo), conPerdida);

    f = Abrir();
    ASSERT_NE(f, nullptr);
    auto* organizar = Control<QPushButton>(f, "OrganizarIconos");
    // Arranging mode relabels the button and hides Frame1; pressing it a second time restores
    // both.
    Clic(organizar);
    EXPECT_EQ(organizar->text(), QStringLiteral("Adicionar datos"));
    EXPECT_TRUE(Control<QFrame>(f, "Frame1")->isHidden());
    const QString primera = f->Catalogo.Entradas[0].Linea;
    const QString tercera = f->Catalogo.Entradas[2].Linea;
    // Dropping icon 1 on icon 3 exchanges their entries; the restore below depends on exactly that
    // exchange.
    f->Figura_DragDrop(1, 3);
    Clic(organizar);
    EXPECT_EQ(organizar->text(), QStringLiteral("Organizar Iconos"));
    EXPECT_FALSE(Control<QFrame>(f, "Frame1")->isHidden());
    f->close();
    QApplication::processEvents();

    // The file is split on CRLF and empty pieces are dropped, which also removes the empty piece
    // after the final CRLF.
    QStringList lineas = QString::fromLatin1(Lea(catalogo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The file holds 15 shown entries plus the hidden perdida line, which stays last.
    ASSERT_EQ(lineas.size(), 16);
    EXPECT_EQ(lineas[0], tercera);
    EXPECT_EQ(lineas[2], primera);
    EXPECT_EQ(lineas[15], QStringLiteral("perdida B"));
    lineas.swapItemsAt(0, 2);
    // Swapping back and rejoining with CRLF, plus a trailing one, must reproduce the earlier file
    // byte for byte, so nothing else changed.
    EXPECT_EQ(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), QString::fromLatin1(conPerdida));
}

TEST_F(CatalogoFiguras, EsquemaABCDSeConvierteYSeAceptaConEnter) {
    // Opening the ABCD window closes the figure catalogue.
    ASSERT_NE(Abrir(), nullptr);
    FigurasABCD_Click();
    QApplication::processEvents();
    EXPECT_EQ(FormaFigurasAbierta(), nullptr);
    FormasABCD* f = FormasABCDAbierta();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(VentanaABCDAbierta, -1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Figuras ABCD"));
    // Four ABCD schemes exist, and the scheme number starts at 0.
    EXPECT_EQ(f->NumeroFiguras(), 4);
    EXPECT_EQ(Control<QLineEdit>(f, "TextoFigura")->text(), QStringLiteral("0"));

    Clic(Control<QWidget>(f, "Figura_2"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoFigura")->text(), QStringLiteral("2"));
    // Scheme 2 enables boxes A to C and disables D and E.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Control<QLineEdit>(f, QStringLiteral("TextoABCD_%1").arg(i))->isEnabled(), i <= 3) << i;
    auto* diametros = Control<QComboBox>(f, "ComboDiametros");
    ASSERT_GT(diametros->count(), 1);
    diametros->setCurrentIndex(1);
    const QString barra = diametros->currentText();
    Control<QLineEdit>(f, "TextoCantidad")->setText(QStringLiteral("4"));
    Control<QLineEdit>(f, "TextoABCD_1")->setText(QStringLiteral("6.00"));
    Control<QLineEdit>(f, "TextoABCD_2")->setText(QStringLiteral("0.2"));
    Control<QLineEdit>(f, "TextoABCD_3")->setText(QStringLiteral("0.3"));
    // The expected line keeps the double spaces the ABCD window writes, and the editor receives
    // the same text.
    const QString linea = QStringLiteral("4  ") + barra + QStringLiteral(" 6.00  L0.2  L0.3  ");
    EXPECT_EQ(Control<QLabel>(f, "LabelNota")->text(), linea);
    EXPECT_EQ(editor->TextoDefinicion->text(), linea);
    EXPECT_TRUE(editor->LabelMensaje->text().startsWith(QStringLiteral("BIEN")))
        << editor->LabelMensaje->text().toStdString();

    // Enter in the last used box accepts the line into the element.
    const int16_t e = editor->ElementoActual;
    const int16_t antes = Elementos(0, e).NumeroLineas;
    // Enter is sent to the C box, the last enabled one for scheme 2.
    Tecla(Control<QLineEdit>(f, "TextoABCD_3"), Qt::Key_Return);
    ASSERT_EQ(Elementos(0, e).NumeroLineas, antes + 1);
    EXPECT_EQ(Elementos(0, e).Lineas[size_t(antes + 1)].simplified(), linea.simplified());

    // A number that names no scheme hands nothing on.
    editor->TextoDefinicion->setText(QStringLiteral("marca"));
    Control<QLineEdit>(f, "TextoFigura")->setText(QStringLiteral("9"));
    EXPECT_EQ(Control<QLabel>(f, "LabelNota")->text(), QStringLiteral("El esquema numerado  9  No está definido"));
    EXPECT_EQ(editor->TextoDefinicion->text(), QStringLiteral("marca"));
    // The stirrup uses A and B only.
    Control<QLineEdit>(f, "TextoFigura")->setText(QStringLiteral("3"));
    // After switching to scheme 3 the note shows A and B joined by x.
    EXPECT_TRUE(Control<QLineEdit>(f, "TextoABCD_2")->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(f, "TextoABCD_3")->isEnabled());
    EXPECT_EQ(Control<QLabel>(f, "LabelNota")->text(), QStringLiteral("4 E ") + barra + QStringLiteral(" 6.00x0.2  "));

    Clic(Control<QPushButton>(f, "Button1"));
    QApplication::processEvents();
    EXPECT_EQ(FormasABCDAbierta(), nullptr);
    EXPECT_EQ(VentanaABCDAbierta, 0);
}

TEST_F(CatalogoFiguras, FiguraPolilineaOfreceSusVariablesYComponeLaLinea) {
    // A polyline entry: its tokens carry the placeholders the user fills in.
    ASSERT_TRUE(QFile::copy(QDir(programa).filePath(QStringLiteral("FP/barra.grf")),
                            QDir(programa).filePath(QStringLiteral("FP/poli.grf"))));
    QFile archivo(catalogo);
    ASSERT_TRUE(archivo.open(QIODevice::Append));
    // The entry's first word is its name, P is its type, and the remaining tokens are the template
    // with placeholders a and b and hook U.
    archivo.write("poli P U aX bY -aX U\r\n");
    archivo.close();

    FormaFiguras* f = Abrir();
    ASSERT_NE(f, nullptr);
    Clic(Icono(f, QStringLiteral("poli")));
    EXPECT_TRUE(Control<QComboBox>(f, "ComboVariable_0")->isHidden());
    const char* titulos[] = {"U=", "a=", "b="};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(Control<QComboBox>(f, QStringLiteral("ComboVariable_%1").arg(k))->isHidden()) << k;
        EXPECT_EQ(Control<QLabel>(f, QStringLiteral("LabelVariable_%1").arg(k))->text(),
                  QString::fromLatin1(titulos[k - 1]))
            << k;
    }
    // Slots 4 to 8 stay hidden because the template has only three variables.
    for (int k = 4; k <= 8; ++k)
        EXPECT_TRUE(Control<QComboBox>(f, QStringLiteral("ComboVariable_%1").arg(k))->isHidden()) << k;
    EXPECT_EQ(Control<QComboBox>(f, "ComboVariable_1")->currentText(), QStringLiteral("Estándar"));

    auto* diametros = Control<QComboBox>(f, "ComboDiametros");
    ASSERT_GT(diametros->count(), 0);
    const QString barra = diametros->currentText();
    Control<QComboBox>(f, "ComboCantidad")->setEditText(QStringLiteral("4"));
    Control<QComboBox>(f, "ComboVariable_2")->setEditText(QStringLiteral("0.50"));
    Control<QComboBox>(f, "ComboVariable_3")->setEditText(QStringLiteral("1.20"));
    // The expected line matches the first polyline unit case, with the bar shown in the list in
    // place of 1/2.
    const QString linea = QStringLiteral("4 P ") + barra + QStringLiteral("  u  0.50X  1.20Y  -0.50X  u ");
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDefinicion")->text(), linea);
    EXPECT_EQ(editor->TextoDefinicion->text(), linea);
    EXPECT_TRUE(Control<QLabel>(f, "LabelComentario")->text().startsWith(QStringLiteral("BIEN")))
        << Control<QLabel>(f, "LabelComentario")->text().toStdString();

    // The chosen lengths are remembered as a and b; the standard hook as -99.
    Clic(Control<QPushButton>(f, "COMACEPTAR"));
    // Slot 7 holds the hook and slots 31 and 32 hold polyline lengths a and b.
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[7], -99.0f);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[31], 0.5f);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[32], 1.2f);
}

}  // namespace
