// The bar-type catalogue window and its editor, driven by their controls' names.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/EdicionBarras.h"
#include "editores/FormaBarras.h"
#include "editores/FormaEditarBarra.h"
#include "entorno/Edicion.h"
#include "plataforma/GrillaWidget.h"

namespace {

// Builds one bar type for the fixture: only the name, the diameter and the two weights vary, and
// every other field is fixed (area 71, Fy 420, maximum length 12), so the later checks can compare
// against Area 71 and Fy 420.
TipoBarra Barra(const QString& nombre, float diametro, float w0, float w1) {
    TipoBarra b;
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    b.Area = 71;
    b.W = {w0, w1};
    b.L = 0.15f;
    b.U = 0.12f;
    b.G = 0.1f;
    b.Fy = 420;
    b.LongitudMaximaFabricacion = 12;
    return b;
}

class FormaBarrasPrueba : public PruebaKestra {
protected:
    // The catalogues are emptied before the two types are placed, so #3 and #4 are the whole
    // table, counted by NumeroBarras = 2. The grid shows a header row plus these two rows.
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        BaseDePesos = 0;
        Barras[1] = Barra(QStringLiteral("#3"), 9.5f, 0.56f, 0.559f);
        Barras[2] = Barra(QStringLiteral("#4"), 12.7f, 0.994f, 0.99f);
        NumeroBarras = 2;
        TituloBarras1 = QStringLiteral("Catálogo");
        TituloBarras2 = QStringLiteral("segunda");
    }
    // Empties the catalogues again and puts the weight basis back to 0, the commercial basis, so
    // that the next test starts with the same captions.
    void TearDown() override {
        VaciarCatalogosYCartilla();
        BaseDePesos = 0;
        PruebaKestra::TearDown();
    }
    // Unlike Control, this lookup records no failure when the action is missing; it just returns
    // null.
    static QAction* Accion(QWidget& f, const char* nombre) {
        return f.findChild<QAction*>(QString::fromLatin1(nombre));
    }
};

TEST_F(FormaBarrasPrueba, LaGrillaMuestraElCatalogoYSigueLaBase) {
    // With two warehouses the grid gains a tenth column, "W alterno". The next test, which does
    // not set this, sees nine columns.
    EdicionActiva.EdicionDosBodegas = true;
    FormaBarras f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Descripción de las barras"));
    auto* g = Control<GrillaWidget>(f, "VsBarras");
    ASSERT_EQ(g->Rows(), 3);
    ASSERT_EQ(g->Cols(), 10);
    const QStringList titulos{"Nombre", "Diam(mm)", "area(mm2)", "W(kg/m)", "L-90º(m)", "U-180º(m)", "G-135º(m)",
                              "Fy(Mpa)", "L max(m)", "W alterno"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g->TextMatrix(0, c), titulos[c]);
    // The name column is twice as wide as the diameter column.
    EXPECT_DOUBLE_EQ(g->ColWidth(0), 2 * g->ColWidth(1));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("#4"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("12.7"));
    // Weights are shown without a leading zero. On basis 0, column 3 holds W[0] (0.994 shows as
    // ".994") and column 9 holds W[1] (0.99 shows as ".99").
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral(".994"));
    EXPECT_EQ(g->TextMatrix(2, 9), QStringLiteral(".99"));
    EXPECT_EQ(Control<QLabel>(f, "LabelLibreria")->text(), QStringLiteral("Pesos comerciales"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoComentario1")->text(), QStringLiteral("Catálogo"));
    // The basis switch swaps the weight columns and the captions; twice comes back.
    Accion(f, "CambiarBase")->trigger();
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral(".99"));
    EXPECT_EQ(g->TextMatrix(2, 9), QStringLiteral(".994"));
    EXPECT_EQ(Control<QLabel>(f, "LabelLibreria")->text(), QStringLiteral("Pesos de norma"));
    EXPECT_EQ(Accion(f, "CambiarBase")->text(), QStringLiteral("Cambiar a Pesos Comerciales"));
    Accion(f, "CambiarBase")->trigger();
    EXPECT_EQ(BaseDePesos, 0);
    // Sorts by the buttons.
    Pulsar(f, "DiametroDescendente");
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("#4"));
    // The comment boxes write the catalogue's title lines.
    Teclear(f, "TextoComentario2", QStringLiteral("nueva"));
    EXPECT_EQ(TituloBarras2, QStringLiteral("nueva"));
}

TEST_F(FormaBarrasPrueba, EnLaEdicionDeLaCompilacionNoSeAbrenNiSeMezclanLibrerias) {
    FormaBarras f;
    EXPECT_FALSE(Accion(f, "Abrir")->isVisible());
    EXPECT_FALSE(Accion(f, "Importar")->isVisible());
    EXPECT_TRUE(Accion(f, "Guardar")->isVisible());
    // Nine columns: this edition has no alternate weight column.
    EXPECT_EQ(Accion(f, "GuardarDetalles")->text(), QStringLiteral("Guardar para todos los usuarios"));
    EXPECT_EQ(Control<GrillaWidget>(f, "VsBarras")->Cols(), 9);
}

TEST_F(FormaBarrasPrueba, CrearEditarYBorrar) {
    FormaBarras f;
    // Created through the editor: the boxes write the new type, accepted it is counted.
    {
    // The lambda answers the modal editor once it shows, and veces counts how many times it ran.
    // Without it, pressing the create button would block on the editor.
    AlAparecer<FormaEditarBarra> crear([](FormaEditarBarra& e) {
        Teclear(e, "TextoNomenclatura_1", QStringLiteral("fi 16"));
        // Teclear does not move the focus, so the handler is called directly. The name rules turn
        // "fi 16" into "ø16", as checked below.
        e.TextoNomenclatura_LostFocus(1);  // leaving box 1 runs the name rules
        Teclear(e, "TextoDiametro", QStringLiteral("15.9"));
        Teclear(e, "TextoArea", QStringLiteral("199"));
        Teclear(e, "TextoW_0", QStringLiteral("1,55"));  // a comma ends the number: 1
        Teclear(e, "TextoW_1", QStringLiteral("1.552"));
        Teclear(e, "TextoL", QStringLiteral(".25"));
        Teclear(e, "TextoU", QStringLiteral(".2"));
        Teclear(e, "TextoG", QStringLiteral(".15"));
        Pulsar(e, "ComSalir");
        // If ComSalir refused the record, abandoning closes the editor so that the modal loop
        // ends.
        if (e.isVisible()) Pulsar(e, "ComAbandonar");
    });
    Pulsar(f, "ComCrearbarra");
    EXPECT_EQ(crear.veces, 1);
    }
    // The new type is appended as entry 3 and shows in grid row 3.
    ASSERT_EQ(NumeroBarras, 3);
    const TipoBarra& b = Barras[3];
    EXPECT_EQ(b.Nomenclatura[1], QStringLiteral("ø16"));
    EXPECT_FLOAT_EQ(b.W[0], 1);
    EXPECT_FLOAT_EQ(b.Fy, 420);  // a new type opens with 420
    EXPECT_EQ(Control<GrillaWidget>(f, "VsBarras")->TextMatrix(3, 0), QStringLiteral("ø16"));

    // An invalid record stays in the editor with its message; abandoning leaves the type as it was.
    AlAparecer<FormaEditarBarra> editar([this](FormaEditarBarra& e) {
        Teclear(e, "TextoArea", QStringLiteral("0"));
        dialogos.ResponderMensaje(vbOK);
        Pulsar(e, "ComSalir");
        EXPECT_TRUE(e.isVisible());
        Pulsar(e, "ComAbandonar");
    });
    // Selects the first type, #3, as the one to edit.
    Control<GrillaWidget>(f, "VsBarras")->Row(1);
    Pulsar(f, "ComEditarBarra");
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Area incorrecta"));
    EXPECT_FLOAT_EQ(Barras[1].Area, 71);

    // Deleting asks first.
    dialogos.ResponderMensaje(vbYes);
    Control<GrillaWidget>(f, "VsBarras")->Row(2);
    Pulsar(f, "ComEliminarBarra");
    EXPECT_EQ(NumeroBarras, 2);
    EXPECT_EQ(Barras[2].Nomenclatura[1], QStringLiteral("ø16"));
}

// Data typed and then dropped with the window's close box: the count stays at 2, EdicionAceptada
// stays false and the grid keeps its three rows.
TEST_F(FormaBarrasPrueba, CerrarElEditorNuevoNoAgregaNada) {
    FormaBarras f;
    AlAparecer<FormaEditarBarra> cerrar([](FormaEditarBarra& e) {
        Teclear(e, "TextoArea", QStringLiteral("50"));
        e.close();  // the close box
    });
    Pulsar(f, "ComCrearbarra");
    EXPECT_EQ(cerrar.veces, 1);
    EXPECT_EQ(NumeroBarras, 2);
    EXPECT_FALSE(EdicionAceptada);
    EXPECT_EQ(Control<GrillaWidget>(f, "VsBarras")->Rows(), 3);
}

TEST_F(FormaBarrasPrueba, SinFilasYEnLaCapacidad) {
    NumeroBarras = 0;
    {
        FormaBarras f;
        // An empty table leaves only the header row. Edit and delete are disabled, while create
        // stays enabled.
        EXPECT_EQ(Control<GrillaWidget>(f, "VsBarras")->Rows(), 1);
        EXPECT_FALSE(Control<QPushButton>(f, "ComEditarBarra")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(f, "ComEliminarBarra")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(f, "ComCrearbarra")->isEnabled());
    }
    NumeroBarras = MaxBarras;
    FormaBarras f;
    dialogos.ResponderMensaje(vbOK);
    // At MaxBarras exactly one dialog is shown, the refusal, so no editor was opened.
    Pulsar(f, "ComCrearbarra");  // refused with its message; no editor opens
    EXPECT_EQ(NumeroBarras, MaxBarras);
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
}

TEST_F(FormaBarrasPrueba, LasTreceLongitudesEstandarSeConservan) {
    for (int k = 1; k <= MaxLongitudesBarra; ++k) {
        // Length k is k + 2, so entry 13 holds 15. The editor's grid shows it in row 13 as " 15",
        // with a leading blank.
        Barras[1].LongitudEstandar[size_t(k)] = float(k + 2);
        Barras[1].RefLongitud[0][size_t(k)] = QStringLiteral("R%1").arg(k);
    }
    Barras[1].NumeroLongitudes = MaxLongitudesBarra;
    FormaBarras f;
    AlAparecer<FormaEditarBarra> editor([](FormaEditarBarra& e) {
        auto* g = Control<GrillaWidget>(e, "vsEstandar");
        EXPECT_EQ(g->TextMatrix(13, 0), QStringLiteral(" 15"));
        // The standard lengths are accepted first and the record then; afterwards the count, the
        // 13th length and its reference are all kept.
        Pulsar(e, "ComAceptarEstandares");
        Pulsar(e, "ComSalir");
        if (e.isVisible()) Pulsar(e, "ComAbandonar");
    });
    Control<GrillaWidget>(f, "VsBarras")->Row(1);
    Pulsar(f, "ComEditarBarra");
    EXPECT_TRUE(EdicionAceptada);
    EXPECT_EQ(Barras[1].NumeroLongitudes, MaxLongitudesBarra);
    EXPECT_FLOAT_EQ(Barras[1].LongitudEstandar[13], 15);
    EXPECT_EQ(Barras[1].RefLongitud[0][13], QStringLiteral("R13"));
}

TEST_F(FormaBarrasPrueba, LibreriaIdaYVuelta) {
    // A default edition, in which the window shows Abrir and Importar.
    EdicionActiva = Edicion();  // an edition that opens libraries from the window
    UsarCarpetaProgramaTemporal();
    const QString ruta = CarpetaTemporal() + "/mias.brr";
    FormaBarras f;
    dialogos.ResponderArchivo(ruta);
    Accion(f, "Guardar")->trigger();
    ASSERT_TRUE(QFile::exists(ruta));
    // The first dialog shown is the save-file dialog, with this title.
    EXPECT_EQ(dialogos.Mostrados().first().titulo, QStringLiteral("Guardar Archivo de librería de barras"));
    // Cancelled dialogs do nothing.
    dialogos.ResponderArchivo(QString());
    Accion(f, "Abrir")->trigger();
    EXPECT_EQ(NumeroBarras, 2);
    // The table changes; opening the library brings the saved types back.
    Pulsar(f, "NombreDescendente");
    Barras[1].Diametro = 50;
    NumeroBarras = 1;
    dialogos.ResponderArchivo(ruta);
    Accion(f, "Abrir")->trigger();
    ASSERT_EQ(NumeroBarras, 2);
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("#3"));
    EXPECT_FLOAT_EQ(Barras[2].Diametro, 12.7f);
    EXPECT_EQ(Control<GrillaWidget>(f, "VsBarras")->Rows(), 3);
    EXPECT_EQ(Control<QLineEdit>(f, "TextoComentario1")->text(), QStringLiteral("Catálogo"));
    // A library whose #3 has another diameter asks before merging; No keeps the table.
    Barras[1].Diametro = 10;
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbNo);
    Accion(f, "Importar")->trigger();
    EXPECT_TRUE(dialogos.TextosMostrados().last().endsWith(QStringLiteral("\rDESEA OMITIR EL PROBLEMA")));
    EXPECT_FLOAT_EQ(Barras[1].Diametro, 10);
    EXPECT_EQ(NumeroBarras, 2);
}

}  // namespace
