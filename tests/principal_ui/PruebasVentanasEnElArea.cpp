// Where the windows of the work stand in the main window: the element editor stays whole inside the
// document area after a schedule is opened again, and every window the program opens stands inside
// that area, below the menu bar: the figure catalogue and the polyline editor at places remembered
// from the area's corner, the others (groups, element selection, bar and mesh catalogues, references,
// print options, every window a menu item opens) by the one rule that places them. Real windows,
// offscreen, found by object names; the main window stands away from the screen's corner so that a
// place taken on the screen shows.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaFiguras.h"
#include "elementos/FormaElemento.h"
#include "entorno/Compartido.h"
#include "principal/ComandosMenu.h"
#include "principal/ComandosVentanas.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"
#include "plataforma/Terminar.h"
#include "principal/Soportes.h"

namespace {

std::string Texto(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class VentanasEnElArea : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        muestra = QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"));
        CerrarDatosGenerales();
    }
    void TearDown() override {
        cierreDatosGenerales.reset();
        if (FormaFiguras* f = FormaFigurasAbierta()) f->close();
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }

    // A general-data window that a schedule read may ask for is closed as soon as it appears.
    void CerrarDatosGenerales() {
        cierreDatosGenerales.emplace([](FormaDatosGeneralesTorv& datos) { datos.reject(); });
    }
    // The program started on the shipped sample from the start dialog, its main window at (150, 100).
    FormaBasicakestra* Arrancar() {
        dialogos.ResponderArchivo(muestra);
        FormaBasicakestra* forma = Basicakestra();
        AlAparecer<FormaInicial> inicio([](FormaInicial& inicial) {
            if (auto* b = inicial.findChild<EtiquetaBoton*>(QStringLiteral("E"))) Q_EMIT b->clicked();
        });
        forma->MDIForm_Load(QString());
        forma->move(150, 100);
        forma->resize(1024, 720);
        forma->show();
        QApplication::processEvents();
        return forma;
    }
    static QMdiArea* Area(FormaBasicakestra* forma) { return forma->findChild<QMdiArea*>(QStringLiteral("AreaMDI")); }
    static QMdiSubWindow* Documento(FormaBasicakestra* forma) {
        return forma->findChild<QMdiSubWindow*>(QStringLiteral("SubventanaElemento"));
    }
    // The document area on the screen.
    static QRect AreaEnPantalla(FormaBasicakestra* forma) {
        QWidget* v = Area(forma)->viewport();
        return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
    }
    // The element editor's document is shown and lies wholly inside the area.
    static void EditorEntero(FormaBasicakestra* forma, const char* cuando) {
        QMdiSubWindow* sub = Documento(forma);
        ASSERT_NE(sub, nullptr) << cuando;
        EXPECT_TRUE(sub->isVisible()) << cuando;
        const QRect area = Area(forma)->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry()))
            << cuando << ": editor " << Texto(sub->geometry()) << " area " << Texto(area);
    }
    // A floating window lies wholly inside the area, below the menu bar.
    static void DentroDelArea(FormaBasicakestra* forma, const QWidget* ventana, const char* cual) {
        const QRect marco = ventana->frameGeometry();
        EXPECT_TRUE(AreaEnPantalla(forma).contains(marco))
            << cual << " " << Texto(marco) << " area " << Texto(AreaEnPantalla(forma));
        const QMenuBar* menu = forma->menuBar();
        const QRect barra(menu->mapToGlobal(QPoint(0, 0)), menu->size());
        EXPECT_FALSE(barra.intersects(marco)) << cual << " covers the menu bar";
    }
    // A window the desktop has not framed yet: the caption bar of the style's height that it will get
    // stands above its inside, and that too stands below the menu bar, inside the area (its start
    // inside when the window is taller than the area).
    static void TituloDentroDelArea(FormaBasicakestra* forma, const QWidget* ventana, const char* cual) {
        ASSERT_EQ(ventana->frameGeometry(), ventana->geometry()) << cual << " has a frame already";
        const int titulo = ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        ASSERT_GT(titulo, 0);
        const QRect marco = ventana->geometry().adjusted(0, -titulo, 0, 0);
        const QRect area = AreaEnPantalla(forma);
        EXPECT_GE(marco.top(), area.top()) << cual << " with its caption " << Texto(marco) << " area " << Texto(area);
        EXPECT_GE(marco.left(), area.left()) << cual << " with its caption " << Texto(marco);
        if (marco.height() <= area.height()) {
            EXPECT_LE(marco.bottom(), area.bottom()) << cual << " with its caption " << Texto(marco);
        }
        const QMenuBar* menu = forma->menuBar();
        const QRect barra(menu->mapToGlobal(QPoint(0, 0)), menu->size());
        EXPECT_FALSE(barra.intersects(marco)) << cual << "'s caption covers the menu bar";
    }
    // The window that MostrarVentana opens under this name waits for the user: where it stands is
    // looked at while it is open, then it is left.
    static void AbreEnElArea(FormaBasicakestra* forma, const char* nombre) {
        SCOPED_TRACE(nombre);
        bool vista = false;
        AlAparecer<QDialog> mirar([&](QDialog& ventana) {
            if (ventana.objectName() != QLatin1String(nombre)) return;
            vista = true;
            DentroDelArea(forma, &ventana, nombre);
            ventana.done(QDialog::Rejected);
        });
        EXPECT_TRUE(MostrarVentana(QString::fromLatin1(nombre)));
        EXPECT_TRUE(vista);
    }
    QStringList MemoriaFiguras() const {
        QFile f(QDir(programa).filePath(QStringLiteral("ultimo.fig")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }

    QString programa;
    QString muestra;
    std::optional<AlAparecer<FormaDatosGeneralesTorv>> cierreDatosGenerales;
};

}  // namespace

TEST_F(VentanasEnElArea, ElEditorQuedaEnteroEnElAreaAlAbrirOtraVezLaCartilla) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    EditorEntero(forma, "first open");

    // The same schedule opened again: the editor is made anew while the area is on screen.
    dialogos.ResponderArchivo(muestra);
    forma->Item(QStringLiteral("ArchivoAbrir"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(ElementoCargado());
    EditorEntero(forma, "reopened");

    // Its line panel opened, the editor is at its tallest: still whole, the panel's buttons in view.
    FormaElemento* editor = Elemento();
    editor->findChild<QPushButton*>(QStringLiteral("ComAdicionarLineaDefinicion"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(editor->PanelAbierto());
    EditorEntero(forma, "line panel open");
    auto* aceptar = editor->findChild<QPushButton*>(QStringLiteral("COMACEPTAR"));
    const QRect boton(aceptar->mapTo(Area(forma)->viewport(), QPoint(0, 0)), aceptar->size());
    EXPECT_TRUE(Area(forma)->viewport()->rect().contains(boton)) << Texto(boton);

    // A lower main window, still tall enough for the editor, takes the editor along.
    forma->resize(1024, 690);
    QApplication::processEvents();
    EditorEntero(forma, "main window made smaller");
}

TEST_F(VentanasEnElArea, ElCatalogoDeFigurasAbreEnElAreaConElEditorAlLadoYCerrarloNoMueveLaVentanaPrincipal) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    // Wide enough for the catalogue and the editor side by side.
    forma->resize(1300, 760);
    QApplication::processEvents();
    const QPoint principal = forma->pos();

    FigurasComunes_Click();
    FormaFiguras* catalogo = FormaFigurasAbierta();
    ASSERT_NE(catalogo, nullptr);
    QApplication::processEvents();
    DentroDelArea(forma, catalogo, "figure catalogue");
    // The shipped memory has no place: the catalogue stands 20 pixels (300 twips) into the area.
    EXPECT_EQ(catalogo->frameGeometry().topLeft(), AreaEnPantalla(forma).topLeft() + QPoint(20, 20));
    // The element editor stands beside it, whole.
    EditorEntero(forma, "beside the catalogue");
    QMdiSubWindow* sub = Documento(forma);
    const QRect editor(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    EXPECT_FALSE(editor.intersects(catalogo->frameGeometry()))
        << "editor " << Texto(editor) << " catalogue " << Texto(catalogo->frameGeometry());

    // Moved within the area and closed: the place is kept from the area's corner, in twips.
    catalogo->move(AreaEnPantalla(forma).topLeft() + QPoint(40, 30));
    catalogo->close();
    QApplication::processEvents();
    EXPECT_EQ(forma->pos(), principal) << "closing the catalogue moved the main window";
    EditorEntero(forma, "catalogue closed");
    const QStringList m = MemoriaFiguras();
    ASSERT_GE(m.size(), 4);
    EXPECT_EQ(m.mid(2, 2), (QStringList{QStringLiteral(" 600 "), QStringLiteral(" 450 ")}));

    // With the main window elsewhere the catalogue opens at the same place in the area.
    forma->move(60, 40);
    QApplication::processEvents();
    FigurasComunes_Click();
    catalogo = FormaFigurasAbierta();
    ASSERT_NE(catalogo, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(catalogo->frameGeometry().topLeft(), AreaEnPantalla(forma).topLeft() + QPoint(40, 30));
}

TEST_F(VentanasEnElArea, ElEditorDePolilineasAbreEnElAreaYUnLugarRecordadoFueraDeEllaSeTraeDentro) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    const QPoint principal = forma->pos();

    Polilineas_Click();
    FormaEdicionPolilineas* editor = VentanaEdicionPolilineas();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    DentroDelArea(forma, editor, "polyline editor");
    // The shipped memory has no place: 20 pixels (300 twips) into the area, or higher when the
    // editor's height needs it.
    EXPECT_EQ(editor->frameGeometry().left(), AreaEnPantalla(forma).left() + 20);
    EXPECT_LE(editor->frameGeometry().top(), AreaEnPantalla(forma).top() + 20);
    EditorEntero(forma, "beside the polyline editor");

    // A place remembered past the area's right and bottom edges (a larger screen, another main
    // window) is brought inside.
    editor->move(AreaEnPantalla(forma).topLeft() + QPoint(3000, 2000));
    editor->close();
    QApplication::processEvents();
    EXPECT_EQ(forma->pos(), principal);
    Polilineas_Click();
    editor = VentanaEdicionPolilineas();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    DentroDelArea(forma, editor, "polyline editor at a remembered place");
    // Brought just inside, not back to the area's corner.
    const QRect area = AreaEnPantalla(forma);
    EXPECT_LE(area.right() - editor->frameGeometry().right(), 40);
    EXPECT_LE(area.bottom() - editor->frameGeometry().bottom(), 40);
    editor->close();
}

namespace {

// Offscreen, every window gets its frame (without a caption bar) as soon as it is made. A desktop
// frames a window only after it is shown: until then the program knows nothing of the caption bar to
// come. The polyline editor is made here as such a window: frameless when it is created, it stays
// without a frame, and the rule counts the caption bar it would still get.
class EditorSinMarcoAun : public QObject {
public:
    EditorSinMarcoAun() { QCoreApplication::instance()->installEventFilter(this); }
    ~EditorSinMarcoAun() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::WindowTitleChange && objeto->isWidgetType() &&
            objeto->objectName() == QLatin1String("FormaEdicionPolilineas")) {
            auto* ventana = static_cast<QWidget*>(objeto);
            if (!ventana->testAttribute(Qt::WA_WState_Created)) ventana->setWindowFlag(Qt::FramelessWindowHint);
        }
        return false;
    }
};

}  // namespace

TEST_F(VentanasEnElArea, ElEditorDePolilineasDejaSitioASuBarraDeTituloAbiertoDeUnaYOtraManera) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    // A main window lower than the editor: the editor is brought into the area once it is shown,
    // before the desktop has framed it.
    forma->resize(1024, 520);
    QApplication::processEvents();
    FormaElemento* elemento = Elemento();
    ASSERT_NE(elemento, nullptr);
    elemento->findChild<QPushButton*>(QStringLiteral("ComAdicionarLineaDefinicion"))->click();
    QApplication::processEvents();
    // Each opening starts from the memory of the figure windows as shipped, with no place remembered.
    const QString memoria = QDir(programa).filePath(QStringLiteral("ultimo.fig"));
    QFile archivo(memoria);
    const bool hayMemoria = archivo.open(QIODevice::ReadOnly);
    const QByteArray enviada = hayMemoria ? archivo.readAll() : QByteArray();
    archivo.close();
    const std::vector<std::pair<const char*, std::function<void()>>> maneras = {
        {"from the menu", [] { Polilineas_Click(); }},
        {"from the element editor",
         [elemento] {
             elemento->TextoDefinicion->setText(QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 "));
             QPushButton* boton = elemento->findChild<QPushButton*>(QStringLiteral("ComEditarPOlilinea"));
             ASSERT_TRUE(boton->isEnabled());
             boton->click();
         }},
    };
    EditorSinMarcoAun sinMarco;
    for (const auto& [cual, abrir] : maneras) {
        SCOPED_TRACE(cual);
        QFile f(memoria);
        if (hayMemoria) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(enviada);
            f.close();
        } else {
            f.remove();
        }
        abrir();
        FormaEdicionPolilineas* editor = VentanaEdicionPolilineas();
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
        TituloDentroDelArea(forma, editor, cual);
        editor->close();
        QApplication::processEvents();
        ASSERT_EQ(VentanaEdicionPolilineas(), nullptr);
    }
}

TEST_F(VentanasEnElArea, LosGruposLaSeleccionYLosCatalogosDeBarrasYMallasAbrenEnElArea) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    for (const char* nombre : {"FormaGrupos", "FormaSeleccionDeElementos", "FormaBarras", "FormaMallas"})
        AbreEnElArea(forma, nombre);
}

TEST_F(VentanasEnElArea, LasReferenciasYLasOpcionesDeImpresionAbrenEnElArea) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    // The print options are wider than this main window's area: they are made to fit.
    for (const char* nombre : {"FormaReferencias", "FormaCarpetaListas"}) AbreEnElArea(forma, nombre);
}

namespace {

// Answers every dialog as a user who cancels: a message with its cancel-like button (No, Cancel,
// Abort; OK when it is the only one), a question, file, folder, font or printer cancelled. The menus'
// commands can then run one after the other without the test knowing what each asks.
class DialogosQueCancelan : public Dialogos {
public:
    int Mensaje(const QString&, int botones, const QString&) override {
        switch (botones & 7) {
            case vbOKCancel: return vbCancel;
            case vbAbortRetryIgnore: return vbAbort;
            case vbYesNoCancel: return vbCancel;
            case vbYesNo: return vbNo;
            case vbRetryCancel: return vbCancel;
            default: return vbOK;
        }
    }
    QString Entrada(const QString&, const QString&, const QString&) override { return {}; }
    QString AbrirArchivo(const OpcionesArchivo&) override { return {}; }
    QString GuardarArchivo(const OpcionesArchivo&) override { return {}; }
    QString ElegirCarpeta(const QString&, const QString&) override { return {}; }
    bool ElegirFuente(FuenteElegida&) override { return false; }
    bool ElegirImpresora(ImpresoraElegida&) override { return false; }
};

// Every action of a menu and of its submenus.
void AccionesDe(QMenu* menu, QList<QAction*>& acciones) {
    for (QAction* a : menu->actions()) {
        if (a->menu() != nullptr)
            AccionesDe(a->menu(), acciones);
        else if (!a->isSeparator())
            acciones << a;
    }
}

}  // namespace

TEST_F(VentanasEnElArea, CadaVentanaQueAbreUnMenuQuedaEnElArea) {
    FormaBasicakestra* forma = Arrancar();
    ASSERT_TRUE(ElementoCargado());
    QList<QAction*> acciones;
    for (QAction* a : forma->menuBar()->actions()) {
        if (a->menu() != nullptr)
            AccionesDe(a->menu(), acciones);
        else if (!a->isSeparator())
            acciones << a;  // an item of the bar itself
    }
    DialogosQueCancelan cancelan;
    EstablecerDialogos(&cancelan);
    // The general-data window is looked at as the others are.
    cierreDatosGenerales.reset();
    // Every window of the program that is on the screen while a command runs is looked at, then
    // closed (hidden when closing is refused), so that the command goes on.
    QStringList vistas;
    QString accion;
    const auto mirarYCerrar = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == forma || !w->isVisible()) continue;
            const Qt::WindowType tipo = w->windowType();
            if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) continue;
            const QString cual = accion + QStringLiteral(": ") + w->objectName() + QStringLiteral(" \"") +
                                 w->windowTitle() + QStringLiteral("\"");
            if (!vistas.contains(cual)) {
                vistas << cual;
                DentroDelArea(forma, w, cual.toUtf8().constData());
            }
            // A window that did not close at the last look is hidden; either way it is shown afresh
            // by a later command.
            QPointer<QWidget> ventana(w);
            if (!w->property("cerrandose").toBool()) {
                w->setProperty("cerrandose", true);
                w->close();
            } else {
                w->hide();
            }
            if (!ventana.isNull() && !ventana->isVisible()) ventana->setProperty("cerrandose", QVariant());
        }
    };
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, mirarYCerrar);
    mirar.start(20);
    // Leaving the program is not a window. The commands that put another schedule in the sample's
    // place go last, so that the others find the sample open.
    const QStringList fuera = {QStringLiteral("Salir")};
    const QStringList alFinal = {QStringLiteral("ArchivoNuevo"), QStringLiteral("ArchivoAbrir"),
                                 QStringLiteral("Importar")};
    std::stable_partition(acciones.begin(), acciones.end(),
                          [&](const QAction* a) { return !alFinal.contains(a->objectName()); });
    for (QAction* a : acciones) {
        accion = a->objectName();
        if (fuera.contains(accion)) continue;
        try {
            if (a->isVisible() && a->isEnabled())
                a->trigger();
            else if (ItemDisponible(accion))
                ComandoMenu(accion)();  // an item this edition hides: its window is the program's too
        } catch (const ProgramaTerminado&) {
            ADD_FAILURE() << accion.toStdString() << " ended the program";
        }
        QApplication::processEvents();
        mirarYCerrar();
        mirarYCerrar();
    }
    mirar.stop();
    CerrarDatosGenerales();
    EstablecerDialogos(&dialogos);
    // Every window the menus open in this edition and in the others, met on the way.
    const QString todas = vistas.join(QLatin1Char('\n'));
    for (const char* ventana :
         {"FormaSeleccionDeElementos", "FormaVistaPrevia", "FormaFormas", "FormaCarpetaListas",
          "FormaDatosGeneralesTorv", "FormaCentroOperacion", "FormaDirectorioDatos", "FormaComplejidades",
          "EsquemaPredefinido", "FormaReferencias", "FormaBarras", "FormaMallas", "FormaGrupos",
          "FormaPedidosenelERP", "FormaResultadoOptimizador", "fORMAACERCADE", "FormaFiguras", "FormasABCD",
          "FormaEstandarVariable", "FormaEdicionPolilineas", "FormaJoist", "FormaPasajuntas", "FormaPilotes"})
        EXPECT_TRUE(todas.contains(QStringLiteral(": %1 ").arg(QLatin1String(ventana))))
            << ventana << " not met in:\n" << todas.toStdString();
}
