// The element editor as a user works in it: the shipped sample opened from the start dialog, an
// element chosen, a line typed key by key and accepted, a line edited and one removed, elements
// added, renamed, copied and removed, the header lines edited, and the schedule saved. Real windows,
// offscreen, found by object names; dialogs scripted.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ImportarCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Grupos.h"
#include "catalogos/Clientes.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "elementos/Elementos.h"
#include "elementos/FormaElemento.h"
#include "elementos/FormaEstandarVariable.h"
#include "elementos/FormaImportarElementos.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Unidades.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/GrillaWidget.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"

namespace {

// Mouse and keys as the window receives them.
void Raton(QWidget* w, QEvent::Type tipo, QPoint punto, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::LeftButton, botones, teclas);
    QApplication::sendEvent(w, &e);
}
void Clic(QWidget* w, QPoint punto = QPoint(-1, -1), Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    if (punto == QPoint(-1, -1)) punto = w->rect().center();
    Raton(w, QEvent::MouseButtonPress, punto, teclas);
    Raton(w, QEvent::MouseButtonRelease, punto, teclas);
}
void DobleClic(QWidget* w, QPoint punto) {
    Clic(w, punto);
    Raton(w, QEvent::MouseButtonDblClick, punto);
    Raton(w, QEvent::MouseButtonRelease, punto);
}
void Tecla(QWidget* w, int tecla, const QString& texto = QString()) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &soltada);
}
// Types the text one key at a time.
void Escribir(QWidget* w, const QString& texto) {
    for (const QChar c : texto) Tecla(w, c.toUpper().unicode(), QString(c));
}

// Pixels of a picture box that differ from its back colour.
int Pintados(CajaDibujoWidget* caja) {
    const QImage& imagen = caja->Lienzo().Imagen();
    const QRgb fondo = imagen.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) != fondo;
    return n;
}

class EditorElementos : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        DescargarBasicakestra();
        RespuestaCompartida.clear();
        RutaLineaComandos.clear();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
    }
    void TearDown() override {
        DescargarBasicakestra();
        PesoEnLibras = false;
        LongitudEnPies = false;
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }

    // Starts the program and answers the start dialog with the given word-button.
    FormaBasicakestra* Arrancar(const char* boton) {
        FormaBasicakestra* forma = Basicakestra();
        AlAparecer<FormaInicial> inicio([boton](FormaInicial& inicial) {
            EtiquetaBoton* b = inicial.findChild<EtiquetaBoton*>(QString::fromLatin1(boton));
            if (b != nullptr) Q_EMIT b->clicked();
        });
        forma->MDIForm_Load(QString());
        forma->show();
        return forma;
    }
    // The shipped sample, opened from the start dialog.
    FormaElemento* AbrirEjemplo() {
        dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
        principal = Arrancar("E");
        EXPECT_TRUE(ElementoCargado());
        return ElementoCargado() ? Elemento() : nullptr;
    }
    template <typename T>
    static T* Control(QWidget* forma, const char* nombre) {
        T* c = forma->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static QStringList Textos(QListWidget* lista) {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
        return t;
    }
    static QStringList LineasDe(int e) {
        QStringList l;
        for (int i = 1; i <= Elementos(0, e).NumeroLineas; ++i) l << Elementos(0, e).Lineas[size_t(i)];
        return l;
    }
    static void Pulsar(QWidget* forma, const char* nombre) {
        QPushButton* b = Control<QPushButton>(forma, nombre);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nombre;
        Clic(b);
    }
    static void ClicEnFila(QListWidget* lista, int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
        QListWidgetItem* item = lista->item(fila);
        ASSERT_NE(item, nullptr);
        const QPoint punto = lista->visualItemRect(item).center();
        Clic(lista->viewport(), punto, teclas);
    }

    QString programa;
    FormaBasicakestra* principal = nullptr;
};

const QStringList NombresEjemplo{QStringLiteral("VIGA V-101 (30x45)"), QStringLiteral("VIGA V-102 (25x40)"),
                                 QStringLiteral("COLUMNA C-1 (40x40)"), QStringLiteral("COLUMNA C-2 (30x50)"),
                                 QStringLiteral("LOSA ENTREPISO")};

TEST_F(EditorElementos, ElEjemploSeAbreEnElEditorConSusControles) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    // The editor is a document of the main window.
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), principal->Area());
    EXPECT_TRUE(f->isVisible());
    for (const char* nombre : {"Frame1",
                               "FrListaElementos",
                               "ListaElementos",
                               "textonombreelementoo",
                               "ComAdicionarElemento",
                               "ComCopiarElemento",
                               "ComEliminarElemento",
                               "ImportarElemento",
                               "FrRefuerzo",
                               "ListaRefuerzo",
                               "PicFigura",
                               "ComAdicionarLineaDefinicion",
                               "ComEditarLineaDefinicion",
                               "ComCopiarLineaDefinicion",
                               "ComEliminarLineaDeDefinicion",
                               "LabeLCabecera1",
                               "LabelCabecera2",
                               "SSHotLink1",
                               "SSHotLink2",
                               "FrameLineaDefinicion",
                               "TextoDefinicion",
                               "LabelMensaje",
                               "Labelmensajesecundario",
                               "labelhaciendo",
                               "COMACEPTAR",
                               "ComSalir",
                               "ComEditarPOlilinea",
                               "pICeSQUEMA",
                               "TextoCantidad",
                               "TextoFigura",
                               "TextoDiametro",
                               "TextoDimensiones",
                               "TextoFinales",
                               "ImagenKestra"})
        EXPECT_NE(f->findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
    EXPECT_EQ(Textos(Control<QListWidget>(f, "ListaElementos")), NombresEjemplo);
    // The first element is chosen and its last line drawn; the line panel is closed.
    EXPECT_EQ(f->ElementoActual, 1);
    EXPECT_EQ(Control<QLineEdit>(f, "textonombreelementoo")->text(), NombresEjemplo[0]);
    EXPECT_EQ(Textos(Control<QListWidget>(f, "ListaRefuerzo")), LineasDe(1));
    EXPECT_EQ(f->LineaSeleccionada, Elementos(0, 1).NumeroLineas);
    // Its figure is drawn at the size of the picture.
    auto* figura = Control<CajaDibujoWidget>(f, "PicFigura");
    EXPECT_EQ(figura->Lienzo().Imagen().size(), figura->size());
    EXPECT_GT(Pintados(figura), 100);
    EXPECT_FALSE(f->PanelAbierto());
    EXPECT_TRUE(Control<QGroupBox>(f, "FrRefuerzo")->isVisible());
    EXPECT_EQ(Control<QLabel>(f, "LabeLCabecera1")->text(), Cabecera1);
    EXPECT_EQ(f->windowTitle(), Cabeceras[0].NombreObra);
    EXPECT_TRUE(Control<QPushButton>(f, "ImportarElemento")->isEnabled());
    // The polyline editor is not there yet: its button is never offered.
    EXPECT_FALSE(Control<QPushButton>(f, "ComEditarPOlilinea")->isVisible());
    // The Torvalle edition dresses itself from files: both contact links show.
    EXPECT_TRUE(Control<QToolButton>(f, "SSHotLink1")->isVisible());
    EXPECT_TRUE(Control<QToolButton>(f, "SSHotLink2")->isVisible());
    EXPECT_FALSE(CambiosSinGuardar);
}

TEST_F(EditorElementos, UnaLineaEscritaTeclaATeclaSeRevisaSeAceptaSeEditaSeEliminaYSeGuarda) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    auto* elementos = Control<QListWidget>(f, "ListaElementos");
    auto* lineas = Control<QListWidget>(f, "ListaRefuerzo");
    auto* texto = Control<QLineEdit>(f, "TextoDefinicion");
    auto* mensaje = Control<QLabel>(f, "LabelMensaje");
    auto* aceptar = Control<QPushButton>(f, "COMACEPTAR");

    ClicEnFila(elementos, 1);
    ASSERT_EQ(f->ElementoActual, 2);
    const QStringList antes = LineasDe(2);
    EXPECT_EQ(Textos(lineas), antes);

    Pulsar(f, "ComAdicionarLineaDefinicion");
    EXPECT_TRUE(f->PanelAbierto());
    EXPECT_EQ(Control<QLabel>(f, "labelhaciendo")->text(), QStringLiteral("ADICIONANDO"));
    // Open, the window ends 450 twips below the panel; closed, 350 twips below the panel's top.
    const QFrame* panel = Control<QFrame>(f, "FrameLineaDefinicion");
    EXPECT_NEAR(f->AltoTwips(), (panel->y() + panel->height()) * 15.0 + 450, 15);
    texto->setFocus();
    texto->clear();
    // Half typed, the line is refused in red and cannot be accepted.
    Escribir(texto, QStringLiteral("12 E 3/8"));
    EXPECT_FALSE(mensaje->text().startsWith(QStringLiteral("BIEN")));
    EXPECT_EQ(mensaje->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(aceptar->isEnabled());
    auto* esquema = Control<CajaDibujoWidget>(f, "pICeSQUEMA");
    EXPECT_EQ(Pintados(esquema), 0);
    Tecla(texto, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(LineasDe(2), antes);
    // Completed, it is right: black "BIEN", and Enter accepts it as a new last line.
    Escribir(texto, QStringLiteral(" .2*.3 G.06"));
    EXPECT_EQ(mensaje->text(), QStringLiteral("BIEN"));
    EXPECT_EQ(mensaje->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(aceptar->isEnabled());
    // The stirrup is drawn while it is typed.
    EXPECT_GT(Pintados(esquema), 100);
    Tecla(texto, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(LineasDe(2), antes + QStringList{QStringLiteral("12 E 3/8 .2*.3 G.06")});
    EXPECT_EQ(Textos(lineas), LineasDe(2));
    EXPECT_EQ(lineas->currentRow(), antes.size());
    EXPECT_TRUE(texto->text().isEmpty());
    EXPECT_TRUE(mensaje->text().isEmpty());
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_TRUE(f->PanelAbierto());
    EXPECT_TRUE(CambiosSinGuardar);

    // A double click opens line 1 ("3 5/8 12") in its parts; a new quantity recomposes the line.
    DobleClic(lineas->viewport(), lineas->visualItemRect(lineas->item(0)).center());
    EXPECT_EQ(Control<QLabel>(f, "labelhaciendo")->text(), QStringLiteral("EDITANDO"));
    EXPECT_EQ(f->LineaActual, 1);
    EXPECT_EQ(Control<QLineEdit>(f, "TextoCantidad")->text(), QStringLiteral("3"));
    EXPECT_TRUE(Control<QLineEdit>(f, "TextoFigura")->text().isEmpty());
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDiametro")->text(), QStringLiteral("5/8"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDimensiones")->text(), QStringLiteral("12 "));
    EXPECT_EQ(mensaje->text(), QStringLiteral("BIEN"));
    auto* cantidad = Control<QLineEdit>(f, "TextoCantidad");
    cantidad->selectAll();
    Escribir(cantidad, QStringLiteral("5"));
    // Quantity, blank, empty figure, blank, bar, blank, dimensions "12 ", blank, empty ends, three blanks.
    const QString editada = QStringLiteral("5  5/8 12     ");
    EXPECT_EQ(texto->text(), editada);
    Pulsar(f, "COMACEPTAR");
    QStringList esperadas = antes + QStringList{QStringLiteral("12 E 3/8 .2*.3 G.06")};
    esperadas[0] = editada;
    EXPECT_EQ(LineasDe(2), esperadas);
    // After an accepted edit the panel stays on the same line, open for editing again.
    EXPECT_EQ(f->LineaActual, 1);
    EXPECT_EQ(Control<QLabel>(f, "labelhaciendo")->text(), QStringLiteral("EDITANDO"));

    // Line 2 removed after the question.
    Pulsar(f, "ComSalir");
    EXPECT_FALSE(f->PanelAbierto());
    EXPECT_NEAR(f->AltoTwips(), panel->y() * 15.0 + 350, 15);
    ClicEnFila(lineas, 1);
    dialogos.ResponderMensaje(vbYes);
    Pulsar(f, "ComEliminarLineaDeDefinicion");
    esperadas.removeAt(1);
    EXPECT_EQ(LineasDe(2), esperadas);
    EXPECT_EQ(lineas->currentRow(), 1);
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de eliminar el refuerzo seleccionado"));

    // Saved under a new name and read back, the schedule holds the edited element.
    const QString copia = QDir(CarpetaTemporal()).filePath(QStringLiteral("editada.kvz"));
    dialogos.ResponderArchivo(copia);
    principal->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
    EXPECT_FALSE(CambiosSinGuardar);
    dialogos.ResponderArchivo(copia);
    principal->Item(QStringLiteral("ArchivoAbrir"))->trigger();
    ASSERT_EQ(NumeroElementos[0], 5);
    ASSERT_EQ(Elementos(0, 2).NumeroLineas, esperadas.size());
    // Stored lines come back in their canonical form; the typed line's quantity and kind stay.
    EXPECT_TRUE(Elementos(0, 2).Lineas[1].trimmed().startsWith(QStringLiteral("5 ")));
    EXPECT_TRUE(Elementos(0, 2).Lineas[size_t(esperadas.size())].contains(QStringLiteral("E")));
    ASSERT_TRUE(ElementoCargado());
    EXPECT_EQ(Textos(Control<QListWidget>(Elemento(), "ListaElementos")), NombresEjemplo);
}

TEST_F(EditorElementos, ElementosNuevosCopiadosRenombradosYEliminados) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    auto* elementos = Control<QListWidget>(f, "ListaElementos");
    auto* nombre = Control<QLineEdit>(f, "textonombreelementoo");

    Pulsar(f, "ComAdicionarElemento");
    ASSERT_EQ(NumeroElementos[0], 6);
    EXPECT_EQ(elementos->currentRow(), 5);
    EXPECT_EQ(nombre->text(), QStringLiteral("Nuevo Elemento"));
    EXPECT_EQ(nombre->selectedText(), QStringLiteral("Nuevo Elemento"));
    EXPECT_EQ(f->window()->focusWidget(), nombre);
    // Typing replaces the name; Enter accepts it and opens the panel in add mode.
    Escribir(nombre, QStringLiteral("ZAPATA \"Z1\""));
    EXPECT_TRUE(Control<QPushButton>(f, "ComAceptarNombre")->isVisible());
    Tecla(nombre, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Elementos(0, 6).Nombre, QStringLiteral("ZAPATA ''Z1''"));
    EXPECT_EQ(elementos->item(5)->text(), QStringLiteral("ZAPATA ''Z1''"));
    EXPECT_FALSE(Control<QPushButton>(f, "ComAceptarNombre")->isVisible());
    EXPECT_TRUE(f->PanelAbierto());

    // A name another element bears is refused.
    nombre->setText(QStringLiteral("LOSA ENTREPISO"));
    dialogos.ResponderMensaje(vbOK);
    Control<QPushButton>(f, "ComAceptarNombre")->show();
    Pulsar(f, "ComAceptarNombre");
    EXPECT_EQ(Elementos(0, 6).Nombre, QStringLiteral("ZAPATA ''Z1''"));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("El Nombre Ya existe"));

    // Two elements copied: both copies appended, the second chosen.
    ClicEnFila(elementos, 0);
    ClicEnFila(elementos, 2, Qt::ControlModifier);
    Pulsar(f, "ComCopiarElemento");
    ASSERT_EQ(NumeroElementos[0], 8);
    EXPECT_EQ(Elementos(0, 7).Nombre, QStringLiteral("Copia de ") + NombresEjemplo[0]);
    EXPECT_EQ(Elementos(0, 8).Nombre, QStringLiteral("Copia de ") + NombresEjemplo[2]);
    EXPECT_EQ(LineasDe(8), LineasDe(3));
    EXPECT_EQ(elementos->currentRow(), 7);

    // Elements 2 and 4 removed: the former element 3 is chosen; the groups moved along.
    const int16_t cantidadDe3 = Grupos[2].Cantidad[3];
    ClicEnFila(elementos, 1);
    ClicEnFila(elementos, 3, Qt::ControlModifier);
    dialogos.ResponderMensaje(vbYes);
    Pulsar(f, "ComEliminarElemento");
    ASSERT_EQ(NumeroElementos[0], 6);
    EXPECT_EQ(Elementos(0, 2).Nombre, NombresEjemplo[2]);
    EXPECT_EQ(Grupos[2].Cantidad[2], cantidadDe3);
    EXPECT_EQ(f->ElementoActual, 2);
    EXPECT_EQ(nombre->text(), NombresEjemplo[2]);
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de eliminar los elementos seleccionados"));

    // Every element removed: the list is empty, the panel closed and the lines frame hidden.
    elementos->selectAll();
    dialogos.ResponderMensaje(vbYes);
    Pulsar(f, "ComEliminarElemento");
    EXPECT_EQ(NumeroElementos[0], 0);
    EXPECT_EQ(elementos->count(), 0);
    EXPECT_FALSE(f->PanelAbierto());
    EXPECT_FALSE(Control<QGroupBox>(f, "FrRefuerzo")->isVisible());

    // With no element chosen a valid line is not stored anywhere.
    f->TextoDefinicion->setText(QStringLiteral("4  \"5/8\"  9.5"));
    ASSERT_TRUE(f->COMACEPTAR->isEnabled());
    dialogos.ResponderMensaje(vbOK);
    f->ComAceptar_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), MensajeSinElemento);
    EXPECT_EQ(Elementos(0, 0).NumeroLineas, 0);
}

TEST_F(EditorElementos, LaPrimeraLineaEscritaSeGuardaSinBlancosDelante) {
    // Both roads to a first line: "Adicionar" on an element, and naming a new element.
    for (const bool elementoNuevo : {false, true}) {
        SCOPED_TRACE(elementoNuevo);
        FormaElemento* f = AbrirEjemplo();
        ASSERT_NE(f, nullptr);
        auto* texto = Control<QLineEdit>(f, "TextoDefinicion");
        int e = 2;
        if (elementoNuevo) {
            Pulsar(f, "ComAdicionarElemento");
            e = NumeroElementos[0];
            auto* nombre = Control<QLineEdit>(f, "textonombreelementoo");
            Escribir(nombre, QStringLiteral("ZAPATA Z1"));
            Tecla(nombre, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            ClicEnFila(Control<QListWidget>(f, "ListaElementos"), 1);
            Pulsar(f, "ComAdicionarLineaDefinicion");
        }
        ASSERT_TRUE(f->PanelAbierto());
        ASSERT_EQ(f->ElementoActual, e);
        // The box starts empty, and the line typed into it is stored as typed.
        EXPECT_EQ(texto->text(), QString());
        const QStringList antes = LineasDe(e);
        texto->setFocus();
        Escribir(texto, QStringLiteral("12 3/8 6 L L"));
        ASSERT_EQ(f->LabelMensaje->text(), QStringLiteral("BIEN"));
        Tecla(texto, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(LineasDe(e), antes + QStringList{QStringLiteral("12 3/8 6 L L")});
        EXPECT_EQ(Control<QListWidget>(f, "ListaRefuerzo")->item(antes.size())->text(), QStringLiteral("12 3/8 6 L L"));
        // A figure chosen before the quantity puts no blank before the line either.
        Escribir(f->TextoFigura, QStringLiteral("E"));
        EXPECT_TRUE(texto->text().startsWith(QStringLiteral("E "))) << texto->text().toStdString();
        DescargarBasicakestra();
    }
}

TEST_F(EditorElementos, UnaLineaSeComponeDesdeLasListasDeLasPartes) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    Pulsar(f, "ComAdicionarLineaDefinicion");
    auto elegir = [&](const char* lista, const QString& texto) {
        auto* l = Control<QListWidget>(f, lista);
        const QList<QListWidgetItem*> items = l->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << lista << " " << texto.toStdString();
        Clic(l->viewport(), l->visualItemRect(items.first()).center());
    };
    EXPECT_EQ(Control<QListWidget>(f, "ListaCantidad")->count(), 100);
    EXPECT_EQ(Control<QListWidget>(f, "ListaFigura")->item(3)->text(), QStringLiteral("E"));
    elegir("ListaFigura", QStringLiteral("E"));
    EXPECT_EQ(f->TextoFigura->text(), QStringLiteral("E"));
    EXPECT_EQ(f->TextoFigura->toolTip(), QStringLiteral("Estribos cerrados"));
    EXPECT_EQ(Control<QListWidget>(f, "ListaDimensiones")->count(), 1 + 11 * 11);
    elegir("ListaDiametro", QStringLiteral("3/8"));
    elegir("ListaDimensiones", QStringLiteral("0.20x0.30"));
    elegir("ListaFinales", QStringLiteral("G0.05"));
    elegir("ListaCantidad", QStringLiteral("12"));
    EXPECT_EQ(f->TextoDefinicion->text(), QStringLiteral("12 E 3/8 0.20x0.30 G0.05   "));
    EXPECT_EQ(f->LabelMensaje->text(), QStringLiteral("BIEN"));
    // A polyline is built segment by segment from the dimension list.
    f->TextoFigura->setText(QStringLiteral("P"));
    EXPECT_TRUE(f->TextoDimensiones->text().isEmpty());
    elegir("ListaDimensiones", QStringLiteral("U"));
    elegir("ListaDimensiones", QStringLiteral("2.50"));
    EXPECT_EQ(f->TextoDimensiones->text(), QStringLiteral("U 2.50 "));
    // Enter in the quantity box goes on to the figure box.
    f->TextoCantidad->setFocus();
    Tecla(f->TextoCantidad, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(f->window()->focusWidget(), f->TextoFigura);
}

TEST_F(EditorElementos, UnEsquemaPredefinidoDaLasDimensionesDeUnaPolilinea) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    const auto antes = Esquemas;
    const int16_t numeroAntes = NumeroEsquemas;
    NumeroEsquemas = 1;
    Esquemas[1] = DatosEsquema();
    Esquemas[1].Nombre = QStringLiteral("ESCUADRA");
    Esquemas[1].Polilinea = QStringLiteral("AX BY");
    Esquemas[1].NumeroVariables = 2;
    Esquemas[1].Variables[1].Nombre = QStringLiteral("A");
    Esquemas[1].Variables[1].ValorOmision = 0.3f;
    Esquemas[1].Variables[2].Nombre = QStringLiteral("B");
    Esquemas[1].Variables[2].ValorOmision = 0.5f;
    Pulsar(f, "ComAdicionarLineaDefinicion");
    f->TextoCantidad->setText(QStringLiteral("4"));
    f->TextoDiametro->setText(QStringLiteral("3/8"));
    f->TextoFigura->setText(QStringLiteral("escuadra"));
    EXPECT_TRUE(Control<QGroupBox>(f, "FrOmision")->isVisible());
    EXPECT_FALSE(Control<QListWidget>(f, "ListaDimensiones")->isVisible());
    EXPECT_EQ(f->VsOmision->Rows(), 3);
    EXPECT_EQ(f->VsOmision->TextMatrix(1, 0), QStringLiteral("A"));
    EXPECT_EQ(f->TextoDimensiones->text(), QStringLiteral(".3X .5Y"));
    // The scheme's name does not enter the line: it is a polyline line.
    EXPECT_EQ(f->TextoDefinicion->text(), QStringLiteral("4 P 3/8 .3X .5Y    "));
    EXPECT_EQ(f->LabelMensaje->text(), QStringLiteral("BIEN"));
    EXPECT_GT(Pintados(Control<CajaDibujoWidget>(f, "Picesquemapredefinido")), 50);
    // A value edited in the grid rewrites the dimensions.
    f->VsOmision->TextMatrix(1, 1, QStringLiteral("0.25 m"));
    f->VsOmision_AfterEdit(1, 1);
    EXPECT_EQ(f->TextoDimensiones->text(), QStringLiteral(".25X .5Y"));
    // Back to a plain figure: the lists return and the line is a normal one.
    f->TextoFigura->setText(QStringLiteral("E"));
    EXPECT_FALSE(Control<QGroupBox>(f, "FrOmision")->isVisible());
    EXPECT_TRUE(Control<QListWidget>(f, "ListaDimensiones")->isVisible());
    EXPECT_EQ(f->TextoDefinicion->text(), QStringLiteral("4 E 3/8     "));
    Esquemas = antes;
    NumeroEsquemas = numeroAntes;
}

TEST_F(EditorElementos, LasBarrasDeLongitudVariableLleganAlElementoElegido) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    ClicEnFila(Control<QListWidget>(f, "ListaElementos"), 2);
    const QStringList antes = LineasDe(3);
    QAction* comando = principal->Item(QStringLiteral("EstandarVariables"));
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(comando->isEnabled());
    QString comentario;
    AlAparecer<FormaEstandarVariable> ventana([&comentario](FormaEstandarVariable& forma) {
        forma.TextoCantidad->setText(QStringLiteral("2"));
        forma.TextoDiametro->setText(QStringLiteral("1/2"));
        forma.TextoGanchoIzquierdo->setText(QStringLiteral("L"));
        forma.TextoLongitudMinima->setText(QStringLiteral("2"));
        forma.TextoLongitudMaxima->setText(QStringLiteral("3"));
        // A count below 2 keeps the window open; then three cuts are handed over.
        forma.TextoNCortes->setText(QStringLiteral("1"));
        Clic(forma.Command2);
        forma.TextoNCortes->setText(QStringLiteral("3"));
        comentario = forma.Labelcomentario->text();
        Clic(forma.Command2);
    });
    dialogos.ResponderMensaje(vbOK);
    comando->trigger();
    EXPECT_EQ(ventana.veces, 1);
    EXPECT_EQ(comentario, QStringLiteral("BIEN"));
    const QStringList nuevas{QStringLiteral("2 1/2  2 L "), QStringLiteral("2 1/2  2.5 L "),
                             QStringLiteral("2 1/2  3 L ")};
    EXPECT_EQ(LineasDe(3), antes + nuevas);
    EXPECT_EQ(Textos(Control<QListWidget>(f, "ListaRefuerzo")), LineasDe(3));
    EXPECT_TRUE(CambiosSinGuardar);
}

TEST_F(EditorElementos, ElementosElegidosDeOtraCartillaSeImportan) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    ArchivoImportacion = QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"));
    QStringList listados;
    {
        AlAparecer<FormaImportarElementos> eleccion([&listados](FormaImportarElementos& forma) {
            listados = Textos(forma.ListaElementos);
            forma.ListaElementos->item(0)->setSelected(true);
            forma.ListaElementos->item(4)->setSelected(true);
            Clic(forma.Button2);
        });
        Pulsar(f, "ImportarElemento");
        EXPECT_EQ(eleccion.veces, 1);
    }
    EXPECT_EQ(listados, NombresEjemplo);
    ASSERT_EQ(NumeroElementos[0], 7);
    EXPECT_EQ(Elementos(0, 6).Nombre, NombresEjemplo[0] + QStringLiteral("?"));
    EXPECT_EQ(Elementos(0, 7).Nombre, NombresEjemplo[4] + QStringLiteral("?"));
    EXPECT_EQ(Textos(Control<QListWidget>(f, "ListaElementos")).size(), 7);
    EXPECT_TRUE(CambiosSinGuardar);
    // The whole file, groups included, the next time: the same file is offered without asking.
    AlAparecer<FormaImportarElementos> todo([](FormaImportarElementos& forma) { Clic(forma.Button4); });
    Pulsar(f, "ImportarElemento");
    EXPECT_EQ(todo.veces, 1);
    EXPECT_EQ(NumeroElementos[0], 12);
    EXPECT_EQ(Textos(Control<QListWidget>(f, "ListaElementos")).size(), 12);
    ArchivoImportacion.clear();
}

TEST_F(EditorElementos, UnArchivoAImportarRehusadoEsUnaEleccionCanceladaYNoAbreNada) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    const int elementos = NumeroElementos[0];
    // The import window, when it opens, is looked at and left.
    QString etiqueta;
    AlAparecer<FormaImportarElementos> ventana([&etiqueta](FormaImportarElementos& forma) {
        etiqueta = forma.LabelDirectorio->text();
        Clic(forma.Button1);
    });
    // A path the files cannot hold: its refusal is the one message, and no window opens.
    ArchivoImportacion.clear();
    dialogos.Limpiar();
    dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("obra Ω.kvz")));
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ImportarElemento");
    QApplication::processEvents();
    ASSERT_EQ(dialogos.Mostrados().size(), 2) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_EQ(dialogos.Mostrados()[0].tipo, DialogosGuionados::Tipo::AbrirArchivo);
    EXPECT_EQ(dialogos.TextosMostrados()[1], MensajeCaracterNoGuardable(QStringLiteral("Ω")));
    EXPECT_EQ(ventana.veces, 0) << "the import window opened";
    EXPECT_TRUE(ArchivoImportacion.isEmpty());
    // A plain cancel keeps its own message and the window that offers to choose again.
    dialogos.Limpiar();
    dialogos.ResponderArchivo(QString());
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ImportarElemento");
    QApplication::processEvents();
    ASSERT_EQ(dialogos.Mostrados().size(), 2) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_EQ(dialogos.TextosMostrados()[1], QStringLiteral("No se ha seleccionado un archivo"));
    EXPECT_EQ(ventana.veces, 1);
    EXPECT_EQ(etiqueta, QStringLiteral("Sin archivo para importar"));
    EXPECT_EQ(NumeroElementos[0], elementos);
}

TEST_F(EditorElementos, LasCabecerasSeEditanConUnClic) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    auto* cabecera = Control<QLabel>(f, "LabelCabecera2");
    dialogos.ResponderEntrada(QStringLiteral("SEGUNDO \"PISO\""));
    Clic(cabecera);
    EXPECT_EQ(cabecera->text(), QStringLiteral("SEGUNDO ''PISO''"));
    EXPECT_EQ(Cabecera2, QStringLiteral("SEGUNDO ''PISO''"));
    EXPECT_EQ(Cabeceras[0].Cabecera2, QStringLiteral("SEGUNDO ''PISO''"));
    dialogos.ResponderEntrada(QStringLiteral("  "));
    Clic(cabecera);
    EXPECT_EQ(cabecera->text(), QStringLiteral("___________________"));
    EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("CABECERA SECUNDARIA"));
}

TEST_F(EditorElementos, LoQueElArchivoNoGuardaSeRehusaDondeSeEscribe) {
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    // The element's name and a definition line, typed key by key: the refused character does not
    // enter the box, and the message names it.
    struct Caso {
        const char* caja;
        QString antes;
    };
    for (const Caso& c : {Caso{"textonombreelementoo", QStringLiteral("VIGA ")},
                          Caso{"TextoDefinicion", QStringLiteral("12 3/8 6 L L ")}}) {
        SCOPED_TRACE(c.caja);
        if (QString::fromLatin1(c.caja) == QStringLiteral("TextoDefinicion")) Pulsar(f, "ComAdicionarLineaDefinicion");
        auto* caja = Control<QLineEdit>(f, c.caja);
        caja->setFocus();
        caja->clear();
        Escribir(caja, c.antes);
        dialogos.ResponderMensaje(vbOK);
        Escribir(caja, QStringLiteral("Ω"));
        EXPECT_EQ(caja->text(), c.antes);
        QApplication::processEvents();
        EXPECT_TRUE(dialogos.TextosMostrados().last().contains(QStringLiteral("\"Ω\"")))
            << dialogos.TextosMostrados().last().toStdString();
    }
    // The header line given in the input box: refused whole, the header stays.
    const QString cabecera = Cabecera1;
    dialogos.ResponderEntrada(QStringLiteral("EDIFICIO 中文"));
    dialogos.ResponderMensaje(vbOK);
    Clic(Control<QLabel>(f, "LabeLCabecera1"));
    EXPECT_EQ(Cabecera1, cabecera);
    EXPECT_EQ(Control<QLabel>(f, "LabeLCabecera1")->text(), cabecera);
    EXPECT_TRUE(dialogos.TextosMostrados().last().contains(QStringLiteral("\"中\"")));
}

TEST_F(EditorElementos, LosEnlacesAbrenLasDireccionesDeLaCarpetaDeMarca) {
    QStringList abiertos;
    FormaElemento* f = AbrirEjemplo();
    ASSERT_NE(f, nullptr);
    int imagenes = 0;
    VentanasEditor().MostrarPedidosPorInternet = [&imagenes] { ++imagenes; };
    VentanasEditor().AbrirEnlace = [&abiertos](const QString& d) { abiertos << d; };
    // The shipped branding folder names the build's addresses.
    Clic(Control<QToolButton>(f, "SSHotLink2"));
    EXPECT_EQ(imagenes, 1);
    Clic(Control<QToolButton>(f, "SSHotLink1"));
    EXPECT_EQ(abiertos, (QStringList{QStringLiteral("mailto: pedidos@torvalle.example"),
                                     QStringLiteral("https://www.torvalle.example")}));
    EXPECT_EQ(Control<QToolButton>(f, "SSHotLink2")->toolTip(), QStringLiteral("Enviar pedido por mail"));
}

}  // namespace
