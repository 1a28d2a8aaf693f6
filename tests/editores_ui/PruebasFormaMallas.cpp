// The mesh-type catalogue window and its editor, driven by their controls' names.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <optional>

#include "Ayudas.h"
#include "archivos/CatalogosEdicion.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/PermisosMallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "editores/FormaEditarMalla.h"
#include "editores/FormaMallas.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/Rutas.h"

namespace {

TipoMalla Malla(const QString& nombre, float diametro, float separacion, float peso) {
    TipoMalla m;
    m.Nomenclatura[1] = nombre;
    m.DiametroLongitudinal = diametro;
    m.DiametroTransversal = diametro;
    m.SeparacionLongitudinal = separacion;
    m.SeparacionTransversal = separacion;
    m.PesoPorMetroCuadrado = peso;
    m.Fy = 500;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    return m;
}

// Types a name into row `fila` of the editor's name grid as the user does.
void Nombrar(QWidget& e, int fila, const QString& texto) {
    auto* g = Control<GrillaWidget>(e, "VsNomenclaturas");
    g->setCurrentCell(fila, 1);
    g->model()->setData(g->model()->index(fila, 1), texto);
}

class FormaMallasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        EdicionActiva = Edicion();
        TablaDePrueba();
    }
    // Two mesh types in the working table, and the catalogue's titles and sheet sizes.
    static void TablaDePrueba() {
        VaciarCatalogosYCartilla();
        PesoEnLibras = false;
        Mallas[1] = Malla(QStringLiteral("Q188"), 6, 0.15f, 2);
        Mallas[2] = Malla(QStringLiteral("Q131"), 5, 0.15f, 0.5f / (2.35f * 6));
        NumeroMallas = 2;
        TituloMallas1 = QStringLiteral("Mallas");
        TituloMallas2 = QStringLiteral("segunda");
        AnchoEstandarMallas = 2.35f;
        LongitudEstandarMallas = 6;
        AnchoMaximoMallas = 2.8f;
        LongitudMaximaMallas = 7;
        PermitirGuardarMallas = true;
        PermitirImportarMallas = true;
        PermitirEditarMallas = true;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    static QAction* Accion(QWidget& f, const char* nombre) {
        return f.findChild<QAction*>(QString::fromLatin1(nombre));
    }
    static QString Caja(QWidget& f, const char* nombre) { return Control<QLineEdit>(f, nombre)->text(); }
    // The read of the catalogue named `nombre` is cut while `corte` lives (put in place here), and the
    // catalogue is read as at start: it is marked not read. Answers the message that says so.
    QString CatalogoQueNoSeLee(std::optional<LecturaCortada>& corte, const QString& nombre) {
        corte.emplace(nombre, 100);
        dialogos.ResponderMensaje(vbOK);
        bool leido = true;
        LeerBaseDeDatosMallas(leido);
        EXPECT_FALSE(leido);
        return MallasNoLeidas;
    }
};

TEST_F(FormaMallasPrueba, LaGrillaYLasCajasMuestranElCatalogo) {
    FormaMallas f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mallas electrosoldadas"));
    auto* g = Control<GrillaWidget>(f, "VsMallas");
    ASSERT_EQ(g->Rows(), 3);
    ASSERT_EQ(g->Cols(), 9);
    const QStringList titulos{"Nombre",    "ø Long",         "Sep Lon",           "ø Trans",
                              "Sep Trans", "Ancho estándar", "Longitud estándar", "W(kg/un)",
                              "Fy(Mpa)"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g->TextMatrix(0, c), titulos[c]);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Q188"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral(".15"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("2.35"));
    // The sheet weight: 2.35 x 2 x 6 = 28.2; a weight below 1 has no leading zero.
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("28.20"));
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral(".50"));
    EXPECT_EQ(g->TextMatrix(1, 8), QStringLiteral("500"));
    EXPECT_EQ(Caja(f, "TextoAnchoOmision"), QStringLiteral("2.35"));
    EXPECT_EQ(Caja(f, "TextoLongitudOmision"), QStringLiteral("6"));
    EXPECT_EQ(Caja(f, "TextoAnchoMaximo"), QStringLiteral("2.8"));
    EXPECT_EQ(Caja(f, "TextoLongitudMaxima"), QStringLiteral("7"));
    EXPECT_EQ(Caja(f, "TextoComentario1"), QStringLiteral("Mallas"));
    Teclear(f, "TextoComentario2", QStringLiteral("otra"));
    EXPECT_EQ(TituloMallas2, QStringLiteral("otra"));
    Pulsar(f, "WAscendente");
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Q131"));
    Pulsar(f, "DiametroDescendente");
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Q188"));
    // In the standard edition the catalogue's sizes are fixed.
    EXPECT_TRUE(Control<QGroupBox>(f, "FrameDimensionesporomision")->isEnabled());
    EdicionActiva.EdicionEstandar = true;
    FormaMallas estandar;
    EXPECT_FALSE(Control<QGroupBox>(estandar, "FrameDimensionesporomision")->isEnabled());
}

TEST_F(FormaMallasPrueba, CrearYEditarPorElEditor) {
    EdicionActiva.EdicionEstandar = true;
    FormaMallas f;
    {
        AlAparecer<FormaEditarMalla> crear([this](FormaEditarMalla& e) {
            // A new type opens with Fy 420 and both flags ticked.
            EXPECT_EQ(Caja(e, "TextoFy"), QStringLiteral("420"));
            EXPECT_TRUE(Control<QCheckBox>(e, "ChFabricacionESpecial")->isChecked());
            EXPECT_TRUE(Control<QCheckBox>(e, "ChPermitirEdicionDiametros")->isChecked());
            // Untouched, its diameters and spacings are 0.
            dialogos.ResponderMensaje(vbOK);
            Pulsar(e, "cOMsALIR");
            EXPECT_TRUE(e.isVisible());
            Teclear(e, "TextoDiametroLongitudinal", QStringLiteral("4"));
            Teclear(e, "TextoSeparacionLongitudinal", QStringLiteral("0.2"));
            Teclear(e, "TextoDiametroTransversal", QStringLiteral("4"));
            Teclear(e, "TextoSeparacionTransversal", QStringLiteral("0.25"));
            Nombrar(e, 1, QStringLiteral(" q 4 fi "));
            Pulsar(e, "cOMsALIR");
        });
        Pulsar(f, "ComCrearMalla");
    }
    EXPECT_EQ(dialogos.TextosMostrados().first(), QStringLiteral("Dato Incorrecto"));
    ASSERT_EQ(NumeroMallas, 3);
    const TipoMalla& m = Mallas[3];
    EXPECT_EQ(m.Nomenclatura[1], QStringLiteral("Q4ø"));
    EXPECT_FLOAT_EQ(m.SeparacionTransversal, 0.25f);
    // The weight left at 0 is computed on acceptance; the sheet takes the catalogue's sizes.
    EXPECT_GT(m.PesoPorMetroCuadrado, 0);
    EXPECT_FLOAT_EQ(m.AnchoEstandar, 2.35f);
    EXPECT_FLOAT_EQ(m.AnchoMaximoFabricacion, 2.8f);
    EXPECT_EQ(Control<GrillaWidget>(f, "VsMallas")->TextMatrix(3, 0), QStringLiteral("Q4ø"));

    // Abandoning an edit leaves the type as it was.
    AlAparecer<FormaEditarMalla> abandonar([](FormaEditarMalla& e) {
        Teclear(e, "TextoFy", QStringLiteral("100"));
        Pulsar(e, "ComAbandonar");
    });
    Control<GrillaWidget>(f, "VsMallas")->Row(1);
    Pulsar(f, "ComEditarMalla");
    EXPECT_FALSE(EdicionAceptada);
    EXPECT_FLOAT_EQ(Mallas[1].Fy, 500);
}

TEST_F(FormaMallasPrueba, DatosDeOtraMallaPasanAEditarla) {
    FormaMallas f;
    AlAparecer<FormaEditarMalla> crear([this](FormaEditarMalla& e) {
        Nombrar(e, 1, QStringLiteral("NUEVA"));
        Teclear(e, "TextoDiametroLongitudinal", QStringLiteral("5"));
        Teclear(e, "TextoSeparacionLongitudinal", QStringLiteral("0.15"));
        Teclear(e, "TextoDiametroTransversal", QStringLiteral("5"));
        Teclear(e, "TextoSeparacionTransversal", QStringLiteral("0.15"));
        Teclear(e, "TextoFy", QStringLiteral("500"));
        dialogos.ResponderMensaje(vbOK);
        Pulsar(e, "cOMsALIR");
        // The editor now shows the existing type; accepting again changes that type.
        EXPECT_EQ(Caja(e, "TextoNomenclatura"), QStringLiteral("Q131"));
        Pulsar(e, "cOMsALIR");
    });
    Pulsar(f, "ComCrearMalla");
    EXPECT_EQ(dialogos.TextosMostrados().first(), QStringLiteral("Los datos coinciden con la malla Q131"));
    EXPECT_TRUE(EdicionAceptada);
    EXPECT_EQ(NumeroMallas, 2);
}

TEST_F(FormaMallasPrueba, CerrarElEditorNuevoNoAgregaNada) {
    FormaMallas f;
    AlAparecer<FormaEditarMalla> cerrar([](FormaEditarMalla& e) {
        Teclear(e, "TextoDiametroLongitudinal", QStringLiteral("6"));
        e.close();  // the close box
    });
    Pulsar(f, "ComCrearMalla");
    EXPECT_EQ(cerrar.veces, 1);
    EXPECT_FALSE(EdicionAceptada);
    EXPECT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Control<GrillaWidget>(f, "VsMallas")->Rows(), 3);
    EXPECT_TRUE(Mallas[3].Nomenclatura[1].isEmpty());
}

TEST_F(FormaMallasPrueba, SinFilasYEnLaCapacidad) {
    NumeroMallas = 0;
    {
        FormaMallas f;
        EXPECT_EQ(Control<GrillaWidget>(f, "VsMallas")->Rows(), 1);
        EXPECT_FALSE(Control<QPushButton>(f, "ComEditarMalla")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(f, "ComEliminarMalla")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(f, "ComCrearMalla")->isEnabled());
    }
    NumeroMallas = MaxMallas;
    FormaMallas f;
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComCrearMalla");  // refused with its message; no editor opens
    EXPECT_EQ(NumeroMallas, MaxMallas);
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
}

TEST_F(FormaMallasPrueba, TamanosInvalidosImpidenSalir) {
    FormaMallas f;
    f.show();
    Teclear(f, "TextoAnchoMaximo", QStringLiteral("2"));
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComSalir");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("El ancho máximo no puede ser menor al estándar"));
    dialogos.ResponderMensaje(vbOK);
    f.close();
    EXPECT_TRUE(f.isVisible());
    Teclear(f, "TextoAnchoMaximo", QStringLiteral("3"));
    Pulsar(f, "ComSalir");
    EXPECT_FALSE(f.isVisible());
    EXPECT_FLOAT_EQ(AnchoMaximoMallas, 3);
}

TEST_F(FormaMallasPrueba, LibreriaIdaYVueltaMuestraLosTamanosLeidos) {
    UsarCarpetaProgramaTemporal();
    const QString ruta = CarpetaTemporal() + "/mias.mll";
    FormaMallas f;
    Teclear(f, "TextoAnchoOmision", QStringLiteral("2.5"));
    Teclear(f, "TextoLongitudOmision", QStringLiteral("6.5"));
    dialogos.ResponderArchivo(ruta);
    Accion(f, "Guardar")->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(dialogos.Mostrados().first().titulo, QStringLiteral("Guardar Archivo de librería de mallas"));
    // The table and the boxes change; opening the library brings back its types and sizes.
    NumeroMallas = 1;
    Teclear(f, "TextoAnchoOmision", QStringLiteral("1.9"));
    Teclear(f, "TextoLongitudMaxima", QStringLiteral("9"));
    dialogos.ResponderArchivo(ruta);
    Accion(f, "Abrir")->trigger();
    ASSERT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Mallas[2].Nomenclatura[1], QStringLiteral("Q131"));
    EXPECT_EQ(Caja(f, "TextoAnchoOmision"), QStringLiteral("2.5"));
    EXPECT_EQ(Caja(f, "TextoLongitudOmision"), QStringLiteral("6.5"));
    EXPECT_EQ(Caja(f, "TextoLongitudMaxima"), QStringLiteral("7"));
    // Closing keeps the sizes read, not those typed before.
    f.show();
    Pulsar(f, "ComSalir");
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.5f);
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 7);
}

TEST_F(FormaMallasPrueba, LosPermisosDelComandoHabilitanGuardarEImportar) {
    for (const bool permitido : {true, false}) {
        SCOPED_TRACE(permitido);
        PermitirGuardarMallas = permitido;
        PermitirImportarMallas = permitido;
        FormaMallas f;
        EXPECT_EQ(Accion(f, "Guardar")->isEnabled(), permitido);
        EXPECT_EQ(Accion(f, "Importar")->isEnabled(), permitido);
        EXPECT_TRUE(Accion(f, "Abrir")->isEnabled());
        EXPECT_TRUE(Accion(f, "GuardarDetalles")->isEnabled());
        EXPECT_EQ(Accion(f, "GuardarDetalles")->text(), QStringLiteral("Guardar para todos los usuarios"));
    }
}

TEST_F(FormaMallasPrueba, GuardarParaTodosRevisaLosTamanosPreguntaYEscribe) {
    // An edition without a shared catalogue of its own keeps it as the program folder's "ultimo.mll".
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString ruta = programa + "/ultimo.mll";
    QFile::remove(ruta);
    FormaMallas f;
    // Sizes that do not pass the check: nothing is asked, nothing written.
    Teclear(f, "TextoAnchoMaximo", QStringLiteral("2"));
    dialogos.ResponderMensaje(vbOK);
    Accion(f, "GuardarDetalles")->trigger();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"El ancho máximo no puede ser menor al estándar"});
    EXPECT_FALSE(QFile::exists(ruta));
    Teclear(f, "TextoAnchoMaximo", QStringLiteral("3"));
    dialogos.ResponderMensaje(vbYes);
    Accion(f, "GuardarDetalles")->trigger();
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Desea cambiar la informacion para todos los usuarios"));
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(NumeroMallasBase, 2);
    EXPECT_EQ(MallasBase[2].Nomenclatura[1], QStringLiteral("Q131"));
    // The catalogue carries the sizes shown in the boxes.
    QFile escrito(ruta);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = escrito.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_EQ(lineas[4], "Dimensiones_Mallas 2.35  6  3  7 \r");
    VaciarCatalogosYCartilla();
    ArchivoLibreriaMallas = ruta;
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    EXPECT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("Q188"));
}

// The catalogue could not be read at start nor as the window opens, and the window shows the table the
// edits were made on. With the folder back, "Guardar para todos los usuarios" reads the catalogue again
// instead of writing: the window shows the catalogue as read, and the next save goes ahead to its
// question.
TEST_F(FormaMallasPrueba, ElGuardadoRechazadoMuestraElCatalogoLeidoDeNuevo) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString librerias = CarpetaLibrerias;
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    std::optional<LecturaCortada> corte;
    CatalogoQueNoSeLee(corte, QStringLiteral("/torv.MLL2"));
    ASSERT_FALSE(HasFailure());
    dialogos.ResponderMensaje(vbOK);
    FormaMallas f;
    corte.reset();
    auto* g = Control<GrillaWidget>(f, "VsMallas");
    ASSERT_EQ(g->Rows(), 3);
    dialogos.ResponderMensaje(vbOK);
    Accion(f, "GuardarDetalles")->trigger();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 3);
    // The window opened with the catalogue still failing says so, as the start did.
    EXPECT_EQ(dialogos.TextosMostrados()[1], dialogos.TextosMostrados()[0]);
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Se leyó de nuevo el archivo ") + programa +
                                                     QStringLiteral("/torv.MLL2: se muestran sus mallas y los "
                                                                    "cambios no se guardaron"));
    ASSERT_EQ(g->Rows(), 10);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("M-084"));
    EXPECT_EQ(g->TextMatrix(9, 0), QStringLiteral("M-335"));
    EXPECT_EQ(Caja(f, "TextoComentario1"), QStringLiteral("MALLAS ELECTROSOLDADAS TORVALLE"));
    dialogos.ResponderMensaje(vbNo);
    Accion(f, "GuardarDetalles")->trigger();
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Desea cambiar la informacion para todos los usuarios"));
    CarpetaLibrerias = librerias;
}

// The catalogue could not be read at start, and its sheet sizes are none. The window says so as it
// opens. Nothing is made on the table shown: creating, editing, removing, sorting and importing say the
// file and the reason and change nothing, and no editor or file dialog opens. The window can always be
// left, and says why. With the folder back, the first of them reads the catalogue again and shows it,
// and the next goes ahead.
TEST_F(FormaMallasPrueba, SinElCatalogoLeidoNadaSeHaceSobreSuTablaYLaVentanaSePuedeDejar) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString librerias = CarpetaLibrerias;
    EdicionActiva = EdicionDeLaCompilacion();
    // A production edition shows "Importar" in the window's menu.
    EdicionActiva.EdicionProduccion = true;
    CarpetaLibrerias = programa;
    AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 0;
    AlAparecer<FormaEditarMalla> editor([](FormaEditarMalla& e) { Pulsar(e, "ComAbandonar"); });
    std::optional<LecturaCortada> corte;
    const QString noLeido = CatalogoQueNoSeLee(corte, QStringLiteral("/torv.MLL2"));
    ASSERT_TRUE(noLeido.startsWith(QStringLiteral("No fue posible leer el archivo ") + programa +
                                   QStringLiteral("/torv.MLL2\r")));
    {
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        FormaMallas f;
        f.show();
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{noLeido});
        auto* g = Control<GrillaWidget>(f, "VsMallas");
        g->Row(2);
        // "Importar" would ask for a library to merge into the table: no file is asked for.
        for (const char* boton : {"ComCrearMalla", "ComEditarMalla", "ComEliminarMalla", "WAscendente", "Importar"}) {
            SCOPED_TRACE(boton);
            dialogos.Limpiar();
            dialogos.ResponderMensaje(vbOK);
            if (QAction* menu = Accion(f, boton)) {
                ASSERT_TRUE(menu->isEnabled());
                menu->trigger();
            } else {
                Pulsar(f, boton);
            }
            EXPECT_EQ(dialogos.TextosMostrados(), QStringList{noLeido});
            ASSERT_EQ(NumeroMallas, 2);
            EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("Q188"));
            EXPECT_EQ(Mallas[2].Nomenclatura[1], QStringLiteral("Q131"));
        }
        EXPECT_EQ(editor.veces, 0);
        // The close box and "Salir" leave the window, saying why; the empty sizes are not checked.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        f.close();
        EXPECT_FALSE(f.isVisible());
        f.show();
        dialogos.ResponderMensaje(vbOK);
        Pulsar(f, "ComSalir");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
    }
    // The folder comes back while the window is open: "Crear" reads the catalogue again and shows it,
    // with its sizes; the next "Crear" opens the editor.
    dialogos.ResponderMensaje(vbOK);
    FormaMallas f;
    corte.reset();
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComCrearMalla");
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Se leyó de nuevo el archivo ") + programa +
                                                      QStringLiteral("/torv.MLL2: se muestran sus mallas; repita "
                                                                     "la operación")});
    EXPECT_EQ(editor.veces, 0);
    auto* g = Control<GrillaWidget>(f, "VsMallas");
    ASSERT_EQ(g->Rows(), 10);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("M-084"));
    EXPECT_NE(Caja(f, "TextoAnchoMaximo"), QStringLiteral("0"));
    Pulsar(f, "ComCrearMalla");
    EXPECT_EQ(editor.veces, 1);
    CarpetaLibrerias = librerias;
}

// The window opened while the catalogue could not be read says so at once, with the file and the reason,
// and only once: the table it shows (in Pellux and Vimbre the schedule's own types, with no sheet
// sizes) is not taken for the catalogue. Opened once the folder is back, it says nothing and shows the
// catalogue with its sizes.
TEST_F(FormaMallasPrueba, AlAbrirseSinElCatalogoLeidoLoDiceUnaVez) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString librerias = CarpetaLibrerias;
    const struct {
        const char* edicion;
        void (*poner)(Edicion&);
    } casos[] = {
        {"Torvalle", [](Edicion&) {}},
        {"Pellux", [](Edicion& e) { e.Torvalle = false, e.Pellux = true; }},
        {"Vimbre", [](Edicion& e) { e.Torvalle = false, e.Vimbre = true; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.edicion);
        EdicionActiva = EdicionDeLaCompilacion();
        caso.poner(EdicionActiva);
        CarpetaLibrerias = programa;
        const QString catalogo = RutaBaseDeDatosMallas();
        if (!QFileInfo::exists(catalogo)) {
            ASSERT_TRUE(QFile::copy(programa + QStringLiteral("/torv.MLL2"), catalogo));
        }
        // The schedule's two types, and no sheet sizes.
        TablaDePrueba();
        AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 0;
        {
            std::optional<LecturaCortada> corte;
            const QString noLeido = CatalogoQueNoSeLee(corte, QStringLiteral("/") + QFileInfo(catalogo).fileName());
            ASSERT_TRUE(noLeido.startsWith(QStringLiteral("No fue posible leer el archivo ") + RutaLocal(catalogo) +
                                           QLatin1Char('\r')));
            dialogos.Limpiar();
            dialogos.ResponderMensaje(vbOK);
            FormaMallas f;
            f.show();
            EXPECT_EQ(dialogos.TextosMostrados(), QStringList{noLeido});
            EXPECT_EQ(Control<GrillaWidget>(f, "VsMallas")->Rows(), 3);
            f.hide();
        }
        dialogos.Limpiar();
        FormaMallas f;
        f.show();
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
        auto* g = Control<GrillaWidget>(f, "VsMallas");
        ASSERT_EQ(g->Rows(), 10);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("M-084"));
        EXPECT_NE(Caja(f, "TextoAnchoOmision"), QStringLiteral("0"));
        f.hide();
    }
    CarpetaLibrerias = librerias;
}

}  // namespace
