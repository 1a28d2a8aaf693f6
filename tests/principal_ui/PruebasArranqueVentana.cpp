// The main window as a new user meets it: start-up on the shipped program folder, the start dialog,
// a new schedule, opening, saving, the units and leaving. Real windows, offscreen, scripted dialogs.
#include "editores/FormaDatosGeneralesTorv.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/AlAparecer.h"
#include "comun/CartillaConErrores.h"
#include "comun/Entorno.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoSeguro.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaErrores.h"
#include "principal/FormaInicial.h"
#include "principal/FormaLecturaCabeceras.h"
#include "principal/FormaPedidosPorInternet.h"

namespace {

class ArranqueVentana : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        DescargarBasicakestra();
        RespuestaCompartida.clear();
        RutaLineaComandos.clear();
        TituloVentanaPrincipal = TituloPrograma;
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        // The general-data window that a new schedule shows is closed as soon as it appears.
        cierreDatosGenerales.emplace([this](FormaDatosGeneralesTorv& datos) {
            ++datosGenerales;
            salirVisible << !datos.ComSalir->isHidden();
            datos.reject();
        });
    }
    void TearDown() override {
        cierreDatosGenerales.reset();
        DescargarBasicakestra();
        PesoEnLibras = false;
        LongitudEnPies = false;
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }
    QString Ruta(const QString& nombre) { return QDir(CarpetaTemporal()).filePath(nombre); }

    // Starts the program with this command line; when the start dialog appears, accion answers it
    // (and the dialog is counted).
    FormaBasicakestra* Arrancar(const QString& argumento, const std::function<void(FormaInicial&)>& accion) {
        FormaBasicakestra* forma = Basicakestra();
        // The answer lives only while the start-up runs.
        AlAparecer<FormaInicial> inicio([&](FormaInicial& inicial) {
            ++dialogosIniciales;
            if (accion)
                accion(inicial);
            else
                inicial.reject();
        });
        forma->MDIForm_Load(argumento);
        forma->show();
        return forma;
    }
    static void Pulsar(FormaInicial& f, const char* nombre) {
        EtiquetaBoton* b = f.findChild<EtiquetaBoton*>(QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        Q_EMIT b->clicked();
    }
    static QStringList Contenido() {
        QStringList c;
        for (int e = 1; e <= NumeroElementos[0]; ++e) {
            const ElementoCartilla& el = Elementos(0, e);
            QString t = el.Nombre;
            for (int i = 1; i <= el.NumeroLineas; ++i) t += QStringLiteral(" | ") + el.Lineas[static_cast<size_t>(i)];
            c << t;
        }
        return c;
    }
    // A saved schedule to open: started from NUEVO, filled and saved under a name with a blank.
    QString GuardarCartillaDeMuestra() {
        FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "n"); });
        ElementoCartilla& el = Elementos(0, 1);
        el.Nombre = QStringLiteral("VIGA EJE 3");
        el.NumeroLineas = 2;
        el.Lineas[1] = FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0);
        el.Lineas[2] = FormatearLinea(QStringLiteral("4 E 3/8 .2x.3"), 0, 0);
        Grupos[1].Cantidad[1] = 2;
        Cabeceras[0].NombreObra = QStringLiteral("EDIFICIO NORTE");
        const QString ruta = Ruta(QStringLiteral("edificio norte.kvz"));
        dialogos.ResponderArchivo(ruta);
        forma->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
        EXPECT_FALSE(CambiosSinGuardar);
        muestra = Contenido();
        DescargarBasicakestra();
        return ruta;
    }

    QString programa;
    int dialogosIniciales = 0;
    std::optional<AlAparecer<FormaDatosGeneralesTorv>> cierreDatosGenerales;
    int datosGenerales = 0;
    QList<bool> salirVisible;  // whether each general-data window shown offered its exit button
    QStringList muestra;
};

TEST_F(ArranqueVentana, ArrancaConLaCarpetaDeFabricaYNuevoDaUnaCartillaVacia) {
    QString version;
    FormaBasicakestra* forma = Arrancar(QString(), [&version](FormaInicial& f) {
        for (const char* n : {"n", "E", "S"}) EXPECT_NE(f.findChild<EtiquetaBoton*>(QString::fromLatin1(n)), nullptr);
        version = f.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        Pulsar(f, "n");
    });
    EXPECT_EQ(dialogosIniciales, 1);
    EXPECT_EQ(datosGenerales, 1);  // a new schedule asks for its general data
    EXPECT_EQ(version, QStringLiteral("Versión Agosto 2016"));
    ASSERT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("Nuevo Elemento"));
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 0);
    EXPECT_TRUE(NombreArchivoCartilla.isEmpty());
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Listas de Figuración"));
    // The Torvalle edition hides the imperial units; metric units are checked.
    EXPECT_FALSE(forma->Item(QStringLiteral("libras"))->isVisible());
    EXPECT_FALSE(forma->Item(QStringLiteral("pies"))->isVisible());
    EXPECT_TRUE(forma->Item(QStringLiteral("kilogramos"))->isChecked());
    EXPECT_TRUE(forma->Item(QStringLiteral("metros"))->isChecked());
    // The start dialog registered the schedule files for the user.
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/applications/kestra-kvz.desktop")));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(ArranqueVentana, ExistenteAbreLaCartillaDeEjemploYQuedaUnaCaptura) {
    // The sample schedule shipped in the program folder: two beams, two columns and a slab in two
    // floor groups.
    const QString ruta = QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"));
    ASSERT_TRUE(QFile::exists(ruta));
    dialogos.ResponderArchivo(ruta);
    FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "E"); });
    EXPECT_EQ(dialogosIniciales, 1);
    // The schedule read has no number here: its general data are asked, with the exit button.
    EXPECT_EQ(datosGenerales, 1);
    EXPECT_EQ(salirVisible, QList<bool>{true});
    EXPECT_EQ(RespuestaCompartida, QStringLiteral("LLENEME"));
    EXPECT_EQ(NumeroElementos[0], 5);
    EXPECT_EQ(NumeroGrupos, 3);
    for (int e = 1; e <= NumeroElementos[0]; ++e) EXPECT_GE(Elementos(0, e).NumeroLineas, 1) << e;
    EXPECT_EQ(forma->windowTitle(), ruta);
    EXPECT_EQ(NombreArchivoCartilla, ruta);
    EXPECT_FALSE(CambiosSinGuardar);
    ASSERT_GE(dialogos.Mostrados().size(), 1);
    EXPECT_EQ(dialogos.Mostrados().last().tipo, DialogosGuionados::Tipo::AbrirArchivo);
    EXPECT_TRUE(dialogos.Mostrados().last().texto.contains(QStringLiteral("Abrir Archivo KVZ")));

    const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/capturas");
    QDir().mkpath(carpeta);
    forma->resize(1024, 720);
    EXPECT_TRUE(forma->grab().save(carpeta + QStringLiteral("/ventana_principal_cartilla_abierta.png")));

    // Saved under a new name and opened again, it is the same schedule.
    const QStringList antes = Contenido();
    const auto grupos = Grupos;
    const QString copia = Ruta(QStringLiteral("copia del ejemplo.kvz"));
    dialogos.ResponderArchivo(copia);
    forma->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
    EXPECT_EQ(forma->windowTitle(), copia);
    dialogos.ResponderArchivo(copia);
    forma->Item(QStringLiteral("ArchivoAbrir"))->trigger();
    EXPECT_EQ(Contenido(), antes);
    for (int g = 1; g <= NumeroGrupos; ++g) {
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Nombre, grupos[static_cast<size_t>(g)].Nombre);
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad, grupos[static_cast<size_t>(g)].Cantidad) << g;
    }
    EXPECT_EQ(forma->windowTitle(), copia);
}

TEST_F(ArranqueVentana, ElEjemploSeAceptaConSusDatosYQuedaEnElEditor) {
    // The general-data window that the sample brings up is accepted as it comes, with SIGUIENTE.
    cierreDatosGenerales.reset();
    int aceptadas = 0;
    AlAparecer<FormaDatosGeneralesTorv> siguiente([&aceptadas](FormaDatosGeneralesTorv& datos) {
        datos.ComSiguiente->click();
        if (!datos.isVisible())
            ++aceptadas;
        else
            datos.reject();
    });
    dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
    FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "E"); });
    EXPECT_EQ(siguiente.veces, 1);
    EXPECT_EQ(aceptadas, 1);
    // No refusal: the window found every required field.
    for (const QString& t : dialogos.TextosMostrados())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Debe diligenciar"))) << t.toStdString();
    auto* editor = forma->findChild<QWidget*>(QStringLiteral("FormaElemento"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(NumeroElementos[0], 5);
}

TEST_F(ArranqueVentana, UnArchivoQueNoSeLeeDejaLaCartillaYSuEditorComoEstaban) {
    // The shipped sample, opened and saved under a name of its own: the bytes every later save of
    // the same schedule must write.
    const QString ejemplo = QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"));
    dialogos.ResponderArchivo(ejemplo);
    FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "E"); });
    ASSERT_EQ(NumeroElementos[0], 5);
    const QString copia = Ruta(QStringLiteral("copia.kvz"));
    dialogos.ResponderArchivo(copia);
    forma->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
    ASSERT_FALSE(CambiosSinGuardar);
    auto bytes = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray guardada = bytes(copia);
    ASSERT_FALSE(guardada.isEmpty());
    // The sample's page caption is among the extra texts written at the file's end.
    ASSERT_TRUE(guardada.contains("\"P\xe1gina\"")) << guardada.right(200).toStdString();

    QByteArray azar;
    uint32_t semilla = 777;
    for (int i = 0; i < 500; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        azar.append(char(semilla >> 16));
    }
    const QByteArray malos[] = {QByteArray(), azar, guardada.left(guardada.size() / 2), guardada.left(40)};
    int k = 0;
    for (const QByteArray& contenido : malos) {
        SCOPED_TRACE(k);
        const QString mala = Ruta(QStringLiteral("mala%1.kvz").arg(++k));
        {
            QFile f(mala);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        dialogos.Limpiar();
        dialogos.ResponderArchivo(mala);
        dialogos.ResponderMensaje(vbOK);  // the reader's message
        forma->Item(QStringLiteral("ArchivoAbrir"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(dialogos.TextosMostrados().last().contains(mala))
            << dialogos.TextosMostrados().join('|').toStdString();
        EXPECT_EQ(forma->windowTitle(), copia);
        // The element editor is there again, showing the schedule that stayed.
        auto* editor = forma->findChild<QWidget*>(QStringLiteral("FormaElemento"));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        auto* lista = editor->findChild<QListWidget*>(QStringLiteral("ListaElementos"));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->count(), 5);
    }
    // Saved again, the schedule writes the very bytes it wrote before the attempts.
    dialogos.Limpiar();
    forma->Item(QStringLiteral("archivoguardar"))->trigger();
    EXPECT_FALSE(ErrorCompartido) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_EQ(bytes(copia), guardada);
}

TEST_F(ArranqueVentana, LaLineaDeComandosAbreSinMostrarElDialogoInicial) {
    const QString ruta = GuardarCartillaDeMuestra();
    dialogosIniciales = 0;
    NumeroElementos[0] = 0;
    FormaBasicakestra* forma = Arrancar(QStringLiteral("\"") + ruta + QStringLiteral("\""), nullptr);
    EXPECT_EQ(dialogosIniciales, 0);
    EXPECT_EQ(Contenido(), muestra);
    EXPECT_EQ(forma->windowTitle(), ruta);
    EXPECT_TRUE(RutaLineaComandos.isEmpty());
}

TEST_F(ArranqueVentana, LasUnidadesDelMenuVanYVuelven) {
    const QString ruta = GuardarCartillaDeMuestra();
    FormaBasicakestra* forma = Arrancar(ruta, nullptr);
    const QStringList antes = Contenido();
    forma->Item(QStringLiteral("libras"))->trigger();
    EXPECT_TRUE(PesoEnLibras);
    EXPECT_TRUE(forma->Item(QStringLiteral("libras"))->isChecked());
    EXPECT_FALSE(forma->Item(QStringLiteral("kilogramos"))->isChecked());
    forma->Item(QStringLiteral("kilogramos"))->trigger();
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_TRUE(forma->Item(QStringLiteral("kilogramos"))->isChecked());
    EXPECT_EQ(Contenido(), antes);
}

TEST_F(ArranqueVentana, ElImportarLlevaLaCartillaAMetrosYKilogramosConLasMarcasDelMenu) {
    FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "n"); });
    forma->Item(QStringLiteral("pies"))->trigger();
    forma->Item(QStringLiteral("libras"))->trigger();
    ASSERT_TRUE(LongitudEnPies);
    ASSERT_TRUE(PesoEnLibras);
    ASSERT_TRUE(forma->Item(QStringLiteral("pies"))->isChecked());
    // The import writes metric elements into the open schedule: it brings the schedule back first,
    // through the main window's own unit procedures, so the menu marks follow.
    dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    forma->Item(QStringLiteral("Importar"))->trigger();
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_FALSE(PesoEnLibras);
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_GE(textos.size(), 3) << textos.join('|').toStdString();
    EXPECT_EQ(textos.mid(1, 2), (QStringList{QStringLiteral("Las unidades fueron cambiadas a METROS"),
                                             QStringLiteral("Las unidades fueron cambiadas a KILOGRAMOS")}));
    EXPECT_TRUE(forma->Item(QStringLiteral("metros"))->isChecked());
    EXPECT_FALSE(forma->Item(QStringLiteral("pies"))->isChecked());
    EXPECT_TRUE(forma->Item(QStringLiteral("kilogramos"))->isChecked());
    EXPECT_FALSE(forma->Item(QStringLiteral("libras"))->isChecked());
    EXPECT_EQ(NumeroElementos[0], 5);
}

TEST_F(ArranqueVentana, CerrarConCambiosPreguntaYCancelarNoCierra) {
    FormaBasicakestra* forma = Arrancar(QString(), [](FormaInicial& f) { Pulsar(f, "n"); });
    ASSERT_TRUE(CambiosSinGuardar);  // the new element
    dialogos.ResponderMensaje(vbCancel);
    forma->Item(QStringLiteral("Salir"))->trigger();
    EXPECT_FALSE(forma->Terminado());
    EXPECT_TRUE(forma->isVisible());
    EXPECT_TRUE(CambiosSinGuardar);
    ASSERT_EQ(dialogos.TextosMostrados(), QStringList({"Desea salvar los cambios?"}));
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, QStringLiteral("LISTAS DE FIGURACION"));

    dialogos.ResponderMensaje(vbNo);
    forma->close();
    EXPECT_TRUE(forma->Terminado());
    EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(QFile::exists(programa + QStringLiteral("/ultimo.brr")));
}

TEST_F(ArranqueVentana, LaListaDeErroresYLasCabecerasLeidas) {
    ErroresLectura = QStringList({QString(), QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    NumeroErroresLectura = 3;
    {
        FormaErrores f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("LISTA DE ERRORES"));
        QListWidget* lista = f.findChild<QListWidget*>(QStringLiteral("Listaerrores"));
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("uno"));
        EXPECT_EQ(lista->item(2)->text(), QStringLiteral("tres"));
    }
    ErroresLectura.clear();
    NumeroErroresLectura = 0;

    Cabecera1 = QStringLiteral("PRIMERA");
    Cabecera2 = QStringLiteral("SEGUNDA");
    FormaLecturaCabeceras f;
    f.show();
    QLineEdit* t1 = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    EXPECT_EQ(t1->text(), QStringLiteral("PRIMERA"));
    t1->setText(QStringLiteral("OTRA"));
    f.resize(f.width() + 40, f.height());  // a resize shows the stored lines again
    QApplication::processEvents();
    EXPECT_EQ(t1->text(), QStringLiteral("PRIMERA"));
    t1->setText(QStringLiteral(" TORRE \"A\" "));
    f.close();
    EXPECT_EQ(Cabecera1, QStringLiteral("TORRE ''A''"));
    EXPECT_EQ(Cabeceras[0].Cabecera1, QStringLiteral("TORRE ''A''"));
    EXPECT_EQ(Cabecera2, QStringLiteral("SEGUNDA"));
}

// The errors window, caught as it is shown: what its list holds is noted and the window is closed
// from its own event loop.
class VentanaDeErrores : public QObject {
public:
    VentanaDeErrores() { QCoreApplication::instance()->installEventFilter(this); }
    ~VentanaDeErrores() override { QCoreApplication::instance()->removeEventFilter(this); }
    int veces = 0;
    int filas = -1;
    QString primera, ultima;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || objeto->objectName() != QLatin1String("FormaErrores")) return false;
        auto* forma = qobject_cast<QDialog*>(objeto);
        if (forma == nullptr) return false;
        ++veces;
        if (auto* lista = forma->findChild<QListWidget*>(QStringLiteral("Listaerrores")); lista && lista->count() > 0) {
            filas = lista->count();
            primera = lista->item(0)->text();
            ultima = lista->item(filas - 1)->text();
        }
        QMetaObject::invokeMethod(forma, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }
};

// A schedule of full elements whose every line is refused as it is opened: the fewest such elements
// that make more errors than a 16-bit count holds. The errors window opens once and lists every one.
TEST_F(ArranqueVentana, LaVentanaDeErroresListaCadaLineaDeUnaCartillaLlenaDeErrores) {
    const int elementos = 32767 / MaxLineas + 1;
    const int todas = elementos * MaxLineas;
    ASSERT_EQ(todas, 32800);
    IniciarEscrituraCartilla();
    const QStringList registros = RegistrosDeCartillaConErrores(elementos);
    for (const QString& r : registros) ASSERT_TRUE(EscribirRegistro(r));
    const QString ruta = Ruta(QStringLiteral("todas con error.kvz"));
    ASSERT_TRUE(ReemplazarArchivo(ruta, ContenidoEscritoCartilla()));
    for (int k = 0; k < todas; ++k) dialogos.ResponderMensaje(vbOK);  // each line's own message

    VentanaDeErrores ventana;
    Arrancar(ruta, nullptr);
    ASSERT_EQ(NumeroElementos[0], elementos);
    EXPECT_EQ(ventana.veces, 1);
    EXPECT_EQ(ventana.filas, todas);
    EXPECT_TRUE(ventana.primera.startsWith(QStringLiteral("En el elemento V-1  en la linea \r\n3  NOEXISTE  6\r\n")))
        << ventana.primera.toStdString();
    EXPECT_TRUE(ventana.ultima.startsWith(QStringLiteral("En el elemento V-%1  en la linea \r\n").arg(elementos)))
        << ventana.ultima.toStdString();
}

TEST_F(ArranqueVentana, ElBotonBajoElRatonSeVuelveBlancoYLosDemasGrises) {
    FormaInicial f;
    auto color = [&f](const char* nombre) {
        return f.findChild<EtiquetaBoton*>(QString::fromLatin1(nombre))->palette().color(QPalette::WindowText).rgb() & 0xffffff;
    };
    for (const char* n : {"n", "E", "S"}) EXPECT_EQ(color(n), 0x969696u) << n;
    Q_EMIT f.n->encima();
    EXPECT_EQ(color("n"), 0xffffffu);
    Q_EMIT f.S->encima();
    EXPECT_EQ(color("n"), 0x969696u);
    EXPECT_EQ(color("E"), 0x969696u);
    EXPECT_EQ(color("S"), 0xffffffu);
}

TEST_F(ArranqueVentana, LaVentanaDePedidosSeCierraConUnClicOUnaTecla) {
    // No picture file in the shipped folder: the window still opens and closes.
    for (bool conClic : {true, false}) {
        FormaPedidosPorInternet f;
        f.show();
        ErrorCompartido = true;
        if (conClic) {
            QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&f, &clic);
            EXPECT_FALSE(ErrorCompartido);
        } else {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&f, &tecla);
            EXPECT_TRUE(ErrorCompartido);
        }
        EXPECT_FALSE(f.isVisible());
    }
    ErrorCompartido = false;
}

}  // namespace
