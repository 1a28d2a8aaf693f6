// The groups window and the element selection as a user works in them: the shipped sample opened
// from the start dialog, the windows opened from the main window's menus, quantities and names typed
// into the grid, groups created, copied and deleted, groups chosen in the list with the mouse, and
// the steps that come after the selection. Real windows, offscreen, found by object names; dialogs
// scripted.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "cartilla/Grupos.h"
#include "catalogos/Clientes.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "elementos/FormaElemento.h"
#include "elementos/FormaGrupos.h"
#include "elementos/FormaSeleccionDeElementos.h"
#include "elementos/SeleccionElementos.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Fechas.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/Rutas.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"

namespace {

void RatonGrupos(QWidget* w, QEvent::Type tipo, QPoint punto, Qt::KeyboardModifiers teclas) {
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::LeftButton, botones, teclas);
    QApplication::sendEvent(w, &e);
}
void ClicGrupos(QWidget* w, QPoint punto = QPoint(-1, -1), Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    if (punto == QPoint(-1, -1)) punto = w->rect().center();
    RatonGrupos(w, QEvent::MouseButtonPress, punto, teclas);
    RatonGrupos(w, QEvent::MouseButtonRelease, punto, teclas);
    QApplication::processEvents();
}
void ClicEnFilaGrupos(QListWidget* lista, int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QListWidgetItem* item = lista->item(fila);
    ASSERT_NE(item, nullptr);
    ClicGrupos(lista->viewport(), lista->visualItemRect(item).center(), teclas);
}
QStringList Textos(QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
    return t;
}
QStringList Elegidos(QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) t << lista->item(i)->text();
    return t;
}
QStringList Fila(GrillaWidget* grilla, int fila) {
    QStringList t;
    for (int c = 0; c < grilla->Cols(); ++c) t << grilla->TextMatrix(fila, c);
    return t;
}
QStringList ColumnaGrilla(GrillaWidget* grilla, int columna) {
    QStringList t;
    for (int f = 0; f < grilla->Rows(); ++f) t << grilla->TextMatrix(f, columna);
    return t;
}
// What the user types into a cell of the grid.
void EscribirCelda(GrillaWidget* grilla, int fila, int columna, const QString& texto) {
    grilla->setCurrentCell(fila, columna);
    grilla->item(fila, columna)->setText(texto);
}

template <typename T>
T* Control(QWidget* forma, const char* nombre) {
    T* c = forma->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}
void Pulsar(QWidget* forma, const char* nombre) {
    QPushButton* b = Control<QPushButton>(forma, nombre);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nombre;
    ClicGrupos(b);
}

// The sample's elements and groups: PISO 1 and PISO 2, group 1 their total.
const QStringList NombresEjemploGrupos{QStringLiteral("VIGA V-101 (30x45)"), QStringLiteral("VIGA V-102 (25x40)"),
                                       QStringLiteral("COLUMNA C-1 (40x40)"), QStringLiteral("COLUMNA C-2 (30x50)"),
                                       QStringLiteral("LOSA ENTREPISO")};
const QStringList Piso1{"2", "1", "4", "2", "1"};
const QStringList Piso2{"2", "3", "4", "2", "1"};
const QStringList Totales{"4", "4", "8", "4", "2"};

QStringList ItemsElegidos(const QStringList& cantidades) {
    QStringList t;
    for (int i = 0; i < cantidades.size(); ++i)
        t << QStringLiteral("{") + cantidades[i].rightJustified(4, QLatin1Char('0')) + QStringLiteral("}") +
                 NombresEjemploGrupos[i];
    return t;
}

class VentanasGrupos : public PruebaKestra {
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
        ModoAsistentePedido = false;
        PedidoCancelado = false;
        PasosDeSeleccion() = PasosSeleccion{};
    }
    void TearDown() override {
        DescargarBasicakestra();
        PesoEnLibras = false;
        LongitudEnPies = false;
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        ModoAsistentePedido = false;
        PedidoCancelado = false;
        PasosDeSeleccion() = PasosSeleccion{};
        PruebaKestra::TearDown();
    }

    // The program started on the shipped sample, opened from the start dialog.
    void AbrirEjemplo() {
        dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
        principal = Basicakestra();
        AlAparecer<FormaInicial> inicio([](FormaInicial& inicial) {
            if (EtiquetaBoton* b = inicial.findChild<EtiquetaBoton*>(QStringLiteral("E"))) Q_EMIT b->clicked();
        });
        principal->MDIForm_Load(QString());
        principal->show();
        ASSERT_EQ(NumeroElementos[0], 5);
        ASSERT_EQ(NumeroGrupos, 3);
        dialogos.Limpiar();
    }

    // Runs the command of a menu item; `dentro` works in the modal window it shows and must leave it
    // closed. A window still open afterwards is closed without its checks and fails the test.
    void MenuConVentana(const char* item, const std::function<void(QDialog*)>& dentro) {
        QAction* accion = principal->Item(QString::fromLatin1(item));
        ASSERT_NE(accion, nullptr) << item;
        ASSERT_TRUE(accion->isEnabled()) << item;
        bool visto = false;
        AlAparecer<QDialog> ventana([&](QDialog& v) {
            if (visto) return;  // only the window the command shows
            visto = true;
            dentro(&v);
            if (v.isVisible()) {
                ADD_FAILURE() << "the window was left open";
                v.done(QDialog::Rejected);
            }
        });
        accion->trigger();
        EXPECT_TRUE(visto) << item;
    }

    QString programa;
    FormaBasicakestra* principal = nullptr;
};

// ---- Groups window.

TEST_F(VentanasGrupos, LaVentanaDeGruposMuestraElEjemploYGuardaLoQueSeEscribe) {
    AbrirEjemplo();
    MenuConVentana("Grupos", [&](QDialog* v) {
        EXPECT_EQ(v->objectName(), QStringLiteral("FormaGrupos"));
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Grupos de elementos"));
        for (const char* nombre :
             {"Frame1", "VsGrupos", "ComCrear", "ComCopiar", "ComEliminar", "ComActualizar", "ComSalir"})
            EXPECT_NE(v->findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
        auto* grilla = Control<GrillaWidget>(v, "VsGrupos");
        EXPECT_EQ(Fila(grilla, 0), (QStringList{"Elem/Grupo", "Total", "PISO 1", "PISO 2"}));
        EXPECT_EQ(ColumnaGrilla(grilla, 0), QStringList{"Elem/Grupo"} + NombresEjemploGrupos);
        EXPECT_EQ(ColumnaGrilla(grilla, 1).mid(1), Totales);
        EXPECT_EQ(ColumnaGrilla(grilla, 2).mid(1), Piso1);
        EXPECT_EQ(ColumnaGrilla(grilla, 3).mid(1), Piso2);
        // 2000 twips, to the nearest screen pixel.
        EXPECT_NEAR(grilla->ColWidth(0), 2000, 15);
        // The build's edition keeps only the update, the exit and the grid.
        EXPECT_FALSE(Control<QPushButton>(v, "ComCrear")->isVisible());
        EXPECT_FALSE(Control<QPushButton>(v, "ComCopiar")->isVisible());
        EXPECT_FALSE(Control<QPushButton>(v, "ComEliminar")->isVisible());
        EXPECT_EQ(Control<QPushButton>(v, "ComSalir")->toolTip(), QStringLiteral("Sale aceptando los cambios"));

        // A quantity: stored at once; the total column shows the new sum after "Actualizar".
        EscribirCelda(grilla, 1, 3, QStringLiteral("-7.9"));
        EXPECT_EQ(Grupos[3].Cantidad[1], 7);
        EXPECT_EQ(Grupos[1].Cantidad[1], 9);
        EXPECT_EQ(grilla->TextMatrix(1, 1), QStringLiteral("4"));
        // Typed into the total, the sum of the groups stays.
        EscribirCelda(grilla, 2, 1, QStringLiteral("5"));
        EXPECT_EQ(Grupos[1].Cantidad[2], 4);
        Pulsar(v, "ComActualizar");
        EXPECT_EQ(ColumnaGrilla(grilla, 1).mid(1), (QStringList{"9", "4", "8", "4", "2"}));
        EXPECT_EQ(grilla->TextMatrix(1, 3), QStringLiteral("7"));
        // A quantity past 32767 is refused and the cell shows the stored one again.
        dialogos.ResponderMensaje(vbOK);
        EscribirCelda(grilla, 3, 2, QStringLiteral("40000"));
        EXPECT_EQ(
            dialogos.TextosMostrados().last(),
            QStringLiteral("La suma de las cantidades del elemento COLUMNA C-1 (40x40) pasa de 32767 y no se puede "
                           "guardar en los grupos"));
        EXPECT_EQ(Grupos[2].Cantidad[3], 4);
        EXPECT_EQ(grilla->TextMatrix(3, 2), QStringLiteral("4"));
        // The element names are not the grid's to change.
        EscribirCelda(grilla, 1, 0, QStringLiteral("OTRO"));
        EXPECT_EQ(Elementos(0, 1).Nombre, NombresEjemploGrupos[0]);

        // A repeated name: kept with a warning; neither the exit button nor the title bar leave.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EscribirCelda(grilla, 0, 3, QStringLiteral("PISO 1"));
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"El grupo Ya existe"});
        EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 1"));
        dialogos.ResponderMensaje(vbOK);
        Pulsar(v, "ComSalir");
        EXPECT_TRUE(v->isVisible());
        dialogos.ResponderMensaje(vbOK);
        v->close();
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(dialogos.TextosMostrados().mid(1),
                  (QStringList{"El grupo PISO 1 Está repetido", "El grupo PISO 1 Está repetido"}));
        EXPECT_FALSE(CambiosSinGuardar);
        // Corrected, the title bar leaves as the exit button does: the schedule counts as changed.
        EscribirCelda(grilla, 0, 3, QStringLiteral("PISO 3"));
        v->close();
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(CambiosSinGuardar);
    EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 3"));
}

// The title bar closes the window with a group's name still being typed in its cell: the name is
// taken and checked before the window goes, as a click on the exit button takes it.
TEST_F(VentanasGrupos, CerrarMientrasSeEscribeUnNombreLoTomaYLoRevisaAntesDeSalir) {
    AbrirEjemplo();
    MenuConVentana("Grupos", [&](QDialog* v) {
        auto* grilla = Control<GrillaWidget>(v, "VsGrupos");
        // The window the user works in is the active one, its cell box has the keyboard.
        QApplication::setActiveWindow(v);
        const auto escribirSinSalir = [&](const QString& nombre) {
            const QModelIndex celda = grilla->model()->index(0, 3);
            grilla->setCurrentIndex(celda);
            grilla->edit(celda);
            auto* caja = qobject_cast<QLineEdit*>(grilla->indexWidget(celda));
            ASSERT_NE(caja, nullptr);
            caja->setFocus();
            caja->selectAll();
            caja->insert(nombre);
            ASSERT_TRUE(caja->hasFocus());
        };
        // A repeated name keeps the window open, with both warnings shown while it is there.
        escribirSinSalir(QStringLiteral("PISO 1"));
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        v->close();
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{"El grupo Ya existe", "El grupo PISO 1 Está repetido"}));
        EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 1"));
        // A good name is taken and the window goes.
        dialogos.Limpiar();
        escribirSinSalir(QStringLiteral("PISO 3"));
        v->close();
        EXPECT_FALSE(v->isVisible());
        EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 3"));
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    });
    EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 3"));
    EXPECT_TRUE(CambiosSinGuardar);
}

TEST_F(VentanasGrupos, FueraDeTorvalleSeCreanCopianYEliminanGrupos) {
    AbrirEjemplo();
    EdicionActiva.Torvalle = false;
    MenuConVentana("Grupos", [&](QDialog* v) {
        auto* grilla = Control<GrillaWidget>(v, "VsGrupos");
        // Copy of the current column's group.
        grilla->setCurrentCell(2, 2);
        Pulsar(v, "ComCopiar");
        EXPECT_EQ(Fila(grilla, 0), (QStringList{"Elem/Grupo", "Total", "PISO 1", "PISO 2", "Copia de PISO 1"}));
        EXPECT_EQ(ColumnaGrilla(grilla, 4).mid(1), Piso1);
        EXPECT_EQ(ColumnaGrilla(grilla, 1).mid(1), (QStringList{"6", "5", "12", "6", "3"}));
        // Three user groups: no question, only the default quantity.
        dialogos.ResponderEntrada(QStringLiteral("2"));
        Pulsar(v, "ComCrear");
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"Cantidad de elementos por omision"});
        EXPECT_EQ(grilla->TextMatrix(0, 5), QStringLiteral("Nuevo 5"));
        EXPECT_EQ(ColumnaGrilla(grilla, 5).mid(1), (QStringList{"2", "2", "2", "2", "2"}));
        EXPECT_EQ(ColumnaGrilla(grilla, 1).mid(1), (QStringList{"8", "7", "14", "8", "5"}));
        // The total cannot be deleted: nothing asked.
        dialogos.Limpiar();
        grilla->setCurrentCell(1, 1);
        Pulsar(v, "ComEliminar");
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
        grilla->setCurrentCell(1, 3);
        dialogos.ResponderMensaje(vbYes);
        Pulsar(v, "ComEliminar");
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"Está seguro de eliminar el grupo PISO 2"});
        EXPECT_EQ(Fila(grilla, 0), (QStringList{"Elem/Grupo", "Total", "PISO 1", "Copia de PISO 1", "Nuevo 5"}));
        EXPECT_EQ(ColumnaGrilla(grilla, 1).mid(1), (QStringList{"6", "4", "10", "6", "4"}));
        Pulsar(v, "ComSalir");
    });
    EXPECT_EQ(NumeroGrupos, 4);
    EXPECT_TRUE(CambiosSinGuardar);
}

// ---- Element selection.

TEST_F(VentanasGrupos, ImprimirAbreLaSeleccionYLaVistaPreviaRecibeLasCantidadesElegidas) {
    AbrirEjemplo();
    std::vector<int32_t> enVistaPrevia;
    PasosDeSeleccion().VistaPrevia = [&] {
        for (int e = 1; e <= NumeroElementos[0]; ++e) enVistaPrevia.push_back(Elementos(0, e).Cantidad);
    };
    MenuConVentana("Imprimir", [&](QDialog* v) {
        EXPECT_EQ(v->objectName(), QStringLiteral("FormaSeleccionDeElementos"));
        for (const char* nombre :
             {"ListaGrupos", "ListaElementosSeleccionados", "ComAceptar", "ComAtras", "ComSiguiente"})
            EXPECT_NE(v->findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
        EXPECT_TRUE(Control<QPushButton>(v, "ComAceptar")->isVisible());
        EXPECT_FALSE(Control<QPushButton>(v, "ComAtras")->isVisible());
        EXPECT_FALSE(Control<QPushButton>(v, "ComSiguiente")->isVisible());
        auto* grupos = Control<QListWidget>(v, "ListaGrupos");
        auto* elementos = Control<QListWidget>(v, "ListaElementosSeleccionados");
        EXPECT_EQ(Textos(grupos), (QStringList{"Total", "PISO 1", "PISO 2"}));
        // Opened with the total chosen: every element with its total.
        EXPECT_EQ(Elegidos(grupos), QStringList{"Total"});
        EXPECT_EQ(Textos(elementos), ItemsElegidos(Totales));
        // One group.
        ClicEnFilaGrupos(grupos, 2);
        EXPECT_EQ(Elegidos(grupos), QStringList{"PISO 2"});
        EXPECT_EQ(Textos(elementos), ItemsElegidos(Piso2));
        EXPECT_EQ(Grupos[GrupoImpresion].Cantidad[2], 3);
        // Two groups: their sum.
        ClicEnFilaGrupos(grupos, 1, Qt::ControlModifier);
        EXPECT_EQ(Elegidos(grupos), (QStringList{"PISO 1", "PISO 2"}));
        EXPECT_EQ(Textos(elementos), ItemsElegidos(Totales));
        EXPECT_EQ(Grupos[1].Seleccionado, 0);
        // The total with another: only the total stays chosen.
        ClicEnFilaGrupos(grupos, 0, Qt::ControlModifier);
        EXPECT_EQ(Elegidos(grupos), QStringList{"Total"});
        EXPECT_EQ(Grupos[2].Seleccionado, 0);
        EXPECT_EQ(Grupos[3].Seleccionado, 0);
        // None: nothing listed.
        ClicEnFilaGrupos(grupos, 0, Qt::ControlModifier);
        EXPECT_TRUE(Elegidos(grupos).isEmpty());
        EXPECT_TRUE(Textos(elementos).isEmpty());
        // A range from the item clicked last, across the rebuilt list.
        ClicEnFilaGrupos(grupos, 1);
        ClicEnFilaGrupos(grupos, 2, Qt::ShiftModifier);
        EXPECT_EQ(Elegidos(grupos), (QStringList{"PISO 1", "PISO 2"}));
        ClicEnFilaGrupos(grupos, 1);
        EXPECT_EQ(Textos(elementos), ItemsElegidos(Piso1));
        Pulsar(v, "ComAceptar");
    });
    // The preview came after the selection, with the chosen quantities in the elements.
    EXPECT_EQ(enVistaPrevia, (std::vector<int32_t>{2, 1, 4, 2, 1}));
    EXPECT_NE(Grupos[2].Seleccionado, 0);
}

TEST_F(VentanasGrupos, EnElAsistenteLaSeleccionLlevaAtrasOAdelante) {
    AbrirEjemplo();
    // The steps of this case are its own: the main window's order step is taken away first.
    PasosDeSeleccion().Siguiente = nullptr;
    int anteriores = 0;
    int siguientes = 0;
    bool cerrar = false;
    auto seleccion = [&](const std::function<void(QDialog*)>& dentro) {
        bool visto = false;
        AlAparecer<QDialog> ventana([&](QDialog& v) {
            if (visto) return;  // only the selection window
            visto = true;
            dentro(&v);
            if (v.isVisible()) {
                ADD_FAILURE() << "the window was left open";
                v.done(QDialog::Rejected);
            }
        });
        ModoAsistentePedido = true;
        EXPECT_TRUE(MostrarVentana(QStringLiteral("FormaSeleccionDeElementos")));
        ModoAsistentePedido = false;
        EXPECT_TRUE(visto);
    };
    // Without the forward step there is nowhere to go: the button is there but disabled.
    seleccion([&](QDialog* v) {
        EXPECT_FALSE(Control<QPushButton>(v, "ComAceptar")->isVisible());
        EXPECT_TRUE(Control<QPushButton>(v, "ComAtras")->isVisible());
        EXPECT_TRUE(Control<QPushButton>(v, "ComSiguiente")->isVisible());
        EXPECT_FALSE(Control<QPushButton>(v, "ComSiguiente")->isEnabled());
        // Closed by the title bar, the wizard made no order.
        v->close();
    });
    EXPECT_TRUE(PedidoCancelado);

    PedidoCancelado = false;
    PasosDeSeleccion().Siguiente = [&] {
        ++siguientes;
        return cerrar;
    };
    PasosDeSeleccion().Anterior = [&] {
        ++anteriores;
        // The previous window comes after the selection has closed.
        EXPECT_EQ(qobject_cast<FormaSeleccionDeElementos*>(QApplication::activeModalWidget()), nullptr);
    };
    seleccion([&](QDialog* v) {
        // A forward step that stops leaves the window open; one that goes on closes it.
        Pulsar(v, "ComSiguiente");
        EXPECT_TRUE(v->isVisible());
        cerrar = true;
        Pulsar(v, "ComSiguiente");
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(siguientes, 2);
    EXPECT_FALSE(PedidoCancelado);
    EXPECT_EQ(anteriores, 0);

    seleccion([&](QDialog* v) { Pulsar(v, "ComAtras"); });
    EXPECT_TRUE(PedidoCancelado);
    EXPECT_EQ(anteriores, 1);
}

// ---- The order wizard.

// "Producción Con fecha" on the shipped sample: the upload numbers the schedule and shows the
// selection in wizard mode; PISO 1 is chosen and SIGUIENTE makes the order: the production-order
// file in today's load folder of the program folder (the shipped data folder) and the ERP order
// file in the structures folder, which the shipped configuration leaves for the user to set. A
// second upload is refused.
TEST_F(VentanasGrupos, ProduccionConFechaDelEjemploHastaLaOrden) {
    AbrirEjemplo();
    const QString estructuras = CarpetaTemporal() + QStringLiteral("/estructuras");
    ASSERT_TRUE(QDir().mkpath(estructuras));
    CarpetasEstructuras[0][size_t(CentroActual)] = estructuras;
    Cabeceras[0].Nit = QStringLiteral("900123");
    TextoAprobacion = QStringLiteral("Ana       ");
    const QString centro = Cabeceras[0].DireccionFacturacion;
    dialogos.ResponderMensaje(vbNo);  // keep the production centre
    dialogos.ResponderMensaje(vbOK);  // the sample has no number yet: make the order
    dialogos.ResponderMensaje(vbOK);  // the confirmation
    int32_t numero = 0;
    QStringList elegidos;
    MenuConVentana("ProduccionConFecha", [&](QDialog* v) {
        EXPECT_EQ(v->objectName(), QStringLiteral("FormaSeleccionDeElementos"));
        EXPECT_FALSE(Control<QPushButton>(v, "ComAceptar")->isVisible());
        numero = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
        auto* grupos = Control<QListWidget>(v, "ListaGrupos");
        ClicEnFilaGrupos(grupos, 1);
        elegidos = Textos(Control<QListWidget>(v, "ListaElementosSeleccionados"));
        Pulsar(v, "ComSiguiente");
    });
    ASSERT_GT(numero, 0);
    EXPECT_EQ(elegidos, ItemsElegidos(Piso1));
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{
                  QStringLiteral("El centro de producción es el   ") + centro + QStringLiteral("   desea modificarlo"),
                  QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN"),
                  QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  ") + QString::number(numero)}));
    EXPECT_FALSE(PedidoCancelado);
    const QDate hoy = Hoy();
    const QString pedido = QDir(programa).filePath(hoy.toString(QStringLiteral("MM-dd-yy")) + QLatin1Char('/') +
                                                   NumeroConCeros(numero) + QStringLiteral(".PEDIDO"));
    QFile p(pedido);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly)) << pedido.toStdString();
    const QByteArray contenidoPedido = p.readAll();
    for (const QString& nombre : NombresEjemploGrupos)
        EXPECT_TRUE(contenidoPedido.contains(nombre.toLatin1())) << nombre.toStdString();
    // The ERP order goes into the structures folder of the current warehouse and centre.
    EXPECT_EQ(QDir(estructuras).entryList(QDir::Files), QStringList{NumeroConCeros(numero) + QStringLiteral(".txt")});
    QFile erp(QDir(estructuras).filePath(NumeroConCeros(numero) + QStringLiteral(".txt")));
    ASSERT_TRUE(erp.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = erp.readAll().split('\n');
    ASSERT_GE(lineas.size(), 2);
    for (const QByteArray& l : lineas.mid(0, lineas.size() - 1)) {
        ASSERT_TRUE(l.endsWith('\r'));
        const QList<QByteArray> campos = l.chopped(1).split('\t');
        ASSERT_EQ(campos.size(), 8) << l.toStdString();
        EXPECT_EQ(campos[0], QString::number(numero).leftJustified(7, QLatin1Char(' '), true).toLatin1());
        EXPECT_EQ(campos[1], QByteArray("900123          "));
        EXPECT_EQ(campos[7].size(), 8);
    }
    // The order reached the ERP: the schedule may not be uploaded again.
    EXPECT_GT(FechaSubida.Dia, 0);
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    // Should the wizard open again, it is closed and the case fails instead of waiting.
    {
        AlAparecer<QDialog> guardia([](QDialog& v) {
            ADD_FAILURE() << "the upload was not refused";
            v.close();
        });
        ProduccionConFecha_Click();
    }
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("La cartilla fue subida al SISTEMA el ")));
}

// Stepping back from the wizard makes no order and gives the drawn number back.
TEST_F(VentanasGrupos, AtrasEnElAsistenteNoHaceOrdenYDevuelveElNumero) {
    AbrirEjemplo();
    Cabeceras[0].Nit = QStringLiteral("900123");
    TextoAprobacion = QStringLiteral("Ana       ");
    ConsecutivoCartilla[0][0] = 0;
    const QString secuencia = ArchivoSecuencia(0, 0);
    QFile antes(secuencia);
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    const QByteArray numeracion = antes.readAll();
    antes.close();
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderMensaje(vbOK);
    MenuConVentana("ProduccionConFecha", [&](QDialog* v) {
        EXPECT_GT(ObtenerNumeroDeCartilla(BodegaActual, CentroActual), 0);
        Pulsar(v, "ComAtras");
    });
    EXPECT_TRUE(PedidoCancelado);
    // Without its number the schedule has no numbered folder to go to: it is not saved, and no
    // failed save is reported.
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN"));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    QFile despues(secuencia);
    ASSERT_TRUE(despues.open(QIODevice::ReadOnly));
    EXPECT_EQ(despues.readAll(), numeracion);
    EXPECT_TRUE(QDir(programa).entryList({QStringLiteral("*.PEDIDO")}, QDir::Files).isEmpty());
    EXPECT_EQ(QDir(programa).entryList({QStringLiteral("0*.txt")}, QDir::Files), QStringList{});
}

}  // namespace
