// The joist window as a user works in it: opened from the main window's menu over the shipped
// sample with a small joist catalogue in the program folder, the simple and compound searches with
// their grids, the JOIST lines added to the element open in the element editor, and the construction
// data of a catalogue joist. Real windows, offscreen, found by object names; dialogs scripted.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "EntornoVentanasEspeciales.h"
#include "elementos/FormaJoist.h"
#include "entorno/Edicion.h"
#include "especiales/Joist.h"

namespace {

// Test fixture that writes a small joist catalogue into the program folder and opens the joist
// window from the main menu. The components flag is captured when the fixture is built and
// restored at the end of each test. The joist tables are emptied on both sides of a test, so each
// window reads only the files that test wrote.
class VentanaJoist : public VentanaEspecial {
protected:
    // The flag goes back before the base teardown runs. The tables are emptied last, so a later
    // test cannot see this test's catalogue.
    void TearDown() override {
        EdicionActiva.EdicionComponentesJoist = componentesGuardado_;
        VentanaEspecial::TearDown();
        VaciarTablasJoist();
    }
    // J45A1 with spans 4.00, 5.30 and 6.00 (height 0.45) and its chord-angle (1.1 kg/m) and web-bar
    // (0.56 kg/m) components; J45A2 with one span of 4.00; J45A1 as a compound section of 6.00.
    void Catalogo() {
        // The files use CR LF endings and a header row. J45A1's rows are not in span order: 6.00
        // comes after J45A2.
        Escribir("JoistSencillos.csv",
                 "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\n"
                 "J45A1,0.45,4.00,900,540,6.1\r\n"
                 "J45A1,0.45,5.30,700,420,6.1\r\n"
                 "J45A2,0.50,4.00,950,570,7.0\r\n"
                 "J45A1,0.45,6.00,600,360,6.1\r\n");
        Escribir("JoistCompuestos.csv", "REF,ALTURA,LUZ,SEPARACION,QU,LOSA,CONCRETO,ORDEN\r\n"
                                        "J45A1,0.45,6.00,1.50,850,8,21,12.5\r\n");
        Escribir("COMPONENTES BASICOS.csv", "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                                            "A11,L1.5,ANGULO DE CORDON,ML,1,0,1.1\r\n"
                                            "V56,VL3/8,VARILLA DE ONDA,ML,1,0,0.56\r\n");
        // Only J45A1 is tied to basic components (A11 and V56), so J45A2 has no construction data.
        Escribir("COMPONENTES JOIST.csv", "J45A1,A11,V56\r\n");
        // Emptying the tables after writing makes the window load the files just written instead
        // of tables already in memory.
        VaciarTablasJoist();
    }
    // Each call truncates the file under the program folder. On a failed open, the ASSERT ends
    // only this helper, with a fatal failure recorded.
    void Escribir(const char* nombre, const char* texto) {
        QFile f(QDir(programa).filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    // The first name is the object name of the menu action; the second is the object name of the
    // window.
    FormaJoist* Abrir() { return AbrirDesdeElMenu<FormaJoist>("calculojoist", "FormaJoist"); }
    // i is 0 for the simple tab and 1 for the compound tab. The check passes only when the grid,
    // the add button, the quantity box and its label are all shown. isHidden reads each widget's
    // own flag, not its parents', so the check works when the tab is behind another.
    static bool ResultadosVisibles(FormaJoist* f, int i) {
        QTableWidget* grilla = i == 0 ? f->VsseccionSencilla : f->VsseccionCompuesta;
        // Shown or hidden by the window itself, whichever tab is in front.
        return !grilla->isHidden() && !f->ComAdicionar[size_t(i)]->isHidden() &&
               !f->TextoCantidadJoist[size_t(i)]->isHidden() && !f->LabelJoist[size_t(i)]->isHidden();
    }
    // A missing cell gives an empty string, so a whole row can be compared to a QStringList even
    // if some cells were never filled.
    static QStringList Fila(QTableWidget* g, int fila) {
        QStringList t;
        for (int c = 0; c < g->columnCount(); ++c) t << (g->item(fila, c) ? g->item(fila, c)->text() : QString());
        return t;
    }

    // This initialiser runs when the fixture is constructed, before the test body changes the
    // flag.
    bool componentesGuardado_ = EdicionActiva.EdicionComponentesJoist;
};

// Asks for total 600 and live 360 at a span of 5.30 and at most 0.45 high. J45A1's 5.30 row offers
// 700/420. J45A2, at 0.50, is above the height typed.
TEST_F(VentanaJoist, UnaSeccionSencillaBuscadaLlegaAlEditor) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cálculo de Joist"));
    EXPECT_FALSE(ResultadosVisibles(f, 0));
    Poner(f, "TextoCargaTotal", "600");
    Poner(f, "TextoCargaViva", "360");
    Poner(f, "TextoLuzLibre", "5.30");
    Poner(f, "TextoMaximaAltura", "0.45");
    Clic(Control<QPushButton>(f, "Command1"));
    ASSERT_TRUE(ResultadosVisibles(f, 0));
    auto* grilla = Control<QTableWidget>(f, "VsseccionSencilla");
    // Row 0 of the grid holds the column titles, so two rows mean exactly one section was found.
    ASSERT_EQ(grilla->rowCount(), 2);
    EXPECT_EQ(Fila(grilla, 0), (QStringList{"JOIST", "Peso (kg)", "Altura (m)"}));
    // The worked design of J45A1 at 5.30 weighs 26.94 kg.
    EXPECT_EQ(Fila(grilla, 1), (QStringList{"J45A1", "26.94", ".45"}));

    // Quantity first, then a chosen section.
    const QStringList antes = LineasDe(3);
    // Each ResponderMensaje answers a single message box. One OK is queued before each of the two
    // clicks.
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    // The first click uses the quantity the window starts with and is refused. The second, with 21
    // typed, has no grid row chosen. Neither click adds a line.
    Clic(f->ComAdicionar[0]);
    Poner(f, "TextoCantidadJoist0", "21");
    dialogos.ResponderMensaje(vbOK);
    Clic(f->ComAdicionar[0]);
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{"La cantidad de joist no es válida", "Seleccione un Joist"}));
    EXPECT_EQ(LineasDe(3), antes);
    // Row 1 is the first section; row 0 holds the titles.
    grilla->setCurrentCell(1, 0);
    Clic(f->ComAdicionar[0]);
    // The line is quantity, JOIST, reference, two spaces, then the span with its trailing zero
    // dropped (5.3).
    EXPECT_EQ(LineasDe(3), antes + QStringList{"21 JOIST J45A1  5.3"});
    EXPECT_TRUE(f->isVisible());
    // Any input change hides the results of both tabs.
    Poner(f, "TextoH", "1");
    EXPECT_FALSE(ResultadosVisibles(f, 0));
    EXPECT_FALSE(ResultadosVisibles(f, 1));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// The quantity of 3 is typed once and stays for both cases. Only the span changes between
// searches, and each search is followed by an add.
TEST_F(VentanaJoist, UnaSeccionCompuestaLlevaConectores) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    Poner(f, "TextoQu", "800");
    Poner(f, "TextoSeparacion", "1.2");
    Poner(f, "TextoH", "0.45");
    Poner(f, "TextoCantidadJoist1", "3");
    const QStringList antes = LineasDe(3);
    struct Caso {
        const char* luz;
        const char* linea;
    };
    // A span of 0.8 is written as ".8". Both lines end in " C", which marks the compound section.
    for (const Caso& caso : {Caso{"6", "3 JOIST J45A1  6 C"}, Caso{"0.8", "3 JOIST J45A1  .8 C"}}) {
        SCOPED_TRACE(caso.luz);
        Poner(f, "TextoLuz", caso.luz);
        Clic(Control<QPushButton>(f, "Command2"));
        // If the results stay hidden, the messages shown are printed to explain the failure.
        ASSERT_TRUE(ResultadosVisibles(f, 1)) << dialogos.TextosMostrados().join(QLatin1Char('|')).toStdString();
        auto* grilla = Control<QTableWidget>(f, "VsseccionCompuesta");
        ASSERT_EQ(grilla->rowCount(), 2);
        EXPECT_EQ(grilla->item(1, 0)->text(), QStringLiteral("J45A1"));
        EXPECT_EQ(grilla->item(1, 2)->text(), QStringLiteral("0.45"));
        grilla->setCurrentCell(1, 0);
        Clic(f->ComAdicionar[1]);
        EXPECT_EQ(LineasDe(3).last(), QString::fromLatin1(caso.linea));
    }
    // Each case added exactly one line.
    EXPECT_EQ(LineasDe(3).size(), antes.size() + 2);
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// Both boxes of the tab are set in every case, so no value carries over between cases. Each click
// must show exactly one message.
TEST_F(VentanaJoist, LasBusquedasRechazanMedidasYFaltaDeSecciones) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* boton;
        const char* luz;     // box of the tab's span
        const char* altura;  // box of the tab's height
        std::vector<const char*> textos;
        const char* mensaje;
    };
    // A span of 6.5 is beyond J45A1's longest simple row (6.00). A span of 7 is beyond its only
    // compound row (6.00). An empty box and "abc" are refused like zero.
    const std::vector<Caso> casos{
        {"Command1", "TextoLuzLibre", "TextoMaximaAltura", {"0", "0.45"}, "La luz libre no es válida"},
        {"Command1", "TextoLuzLibre", "TextoMaximaAltura", {"5.3", "0"}, "La altura máxima del joist no es válida"},
        {"Command1", "TextoLuzLibre", "TextoMaximaAltura", {"6.5", "0.45"},
         "No hay secciones sencillas que cumplan con las solicitaciones, intente con secciones compuestas"},
        {"Command2", "TextoLuz", "TextoH", {"", "0.45"}, "La luz libre no es válida"},
        {"Command2", "TextoLuz", "TextoH", {"6", "abc"}, "La altura máxima del joist no es válida"},
        {"Command2", "TextoLuz", "TextoH", {"7", "0.45"}, "No hay secciones que cumplan las solicitaciones"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        Poner(f, caso.luz, caso.textos[0]);
        Poner(f, caso.altura, caso.textos[1]);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        Clic(Control<QPushButton>(f, caso.boton));
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(caso.mensaje)});
        // Only the simple tab's results are checked, including after the compound searches.
        EXPECT_FALSE(ResultadosVisibles(f, 0));
    }
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// The flag is set before the window opens, which enables the construction tab (index 2).
TEST_F(VentanaJoist, DatosDeConstruccionDeUnJoistDelCatalogo) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    EdicionActiva.EdicionComponentesJoist = true;
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->SSTab1->isTabEnabled(2));
    EXPECT_EQ(f->LabelResumen->text(), QStringLiteral("No hay datos"));
    EXPECT_EQ(f->Labelpeso[0]->text(), QStringLiteral("Peso total en Kg = "));
    Elegir(f, "ComboJoist", "J45A1");
    Poner(f, "TextoLongitudJoist", "5.30");
    // 26.94 is 21.45 of angles plus 5.49 of bars. 21.45 equals 1.1 kg/m times 19.5 m, twice the
    // 5.5 + 4.25 m of chords. 5.49 equals 0.56 kg/m times 8.07 m of waves plus two pieces of 0.871
    // m.
    EXPECT_EQ(f->Labelpeso[0]->text(), QStringLiteral("Peso total en Kg = 26.94"));
    EXPECT_EQ(f->Labelpeso[1]->text(), QStringLiteral("Peso en Kg/m = 5.08"));  // 26.94 / 5.3
    const QString fin = QStringLiteral("\r\n");
    EXPECT_EQ(f->LabelResumen->text(),
              QStringLiteral("Altura =0.45") + fin + "Angulos = ANGULO DE CORDON" + fin + "Varilla = VARILLA DE ONDA" +
                  fin + "Longitud cordón superior=  5.5" + fin + "Longitud cordón inferior=  4.25" + fin +
                  "Separación entre cimas=  0.675" + fin + "Separación cordón suplementario=  0.288" + fin +
                  "Cantidad de ondas estándar=  7" + fin + "Longitud total ondas=  8.07" + fin +
                  "Longitud cada cordón suplementario=  0.871" + fin + "Peso ángulos=  21.45" + fin +
                  "Peso barras=  5.49" + fin);
    // Clearing the length brings the summary back to "No hay datos" and empties the weight per
    // metre.
    Poner(f, "TextoLongitudJoist", "");
    EXPECT_EQ(f->LabelResumen->text(), QStringLiteral("No hay datos"));
    EXPECT_EQ(f->Labelpeso[1]->text(), QStringLiteral("Peso en Kg/m = "));
}

// The two help labels are read straight from the window, with no search run first.
TEST_F(VentanaJoist, LasAyudasDeLasPestanasSonCuatroRenglones) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    // Four lines joined by CR LF, with no break after the last.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label10"))->text(),
              QStringLiteral("Para solicitar desde el kestra \r\n21 joist J45A1 de 5.30 metros\r\nEscriba\r\n"
                             "21 JOIST J45A1 5.30"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label11"))->text(),
              QStringLiteral("Para solicitar desde el kestra \r\n21 joist J45A1 de 5.30 metros con conectores\r\n"
                             "Escriba\r\n21 JOIST J45A1 5.30 C"));
}

// Each row has three linked lists over the basic components: item, description and reference.
// Picking one entry sets the other two from the same catalogue row.
TEST_F(VentanaJoist, LasListasDeComponentesDeUnaFilaSeSiguen) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    EdicionActiva.EdicionComponentesJoist = true;
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->SSTab1->isTabEnabled(3));
    auto* item = Control<QComboBox>(f, "ComboBarraItem1");
    auto* descripcion = Control<QComboBox>(f, "ComboBarraDescripcion1");
    auto* referencia = Control<QComboBox>(f, "ComboBarraReferencia1");
    // Two entries, one for each basic component written by Catalogo.
    ASSERT_EQ(item->count(), 2);
    EXPECT_EQ(Control<QLineEdit>(f, "TextoBarraCantidad1")->text(), QStringLiteral("0"));
    Elegir(f, "ComboBarraDescripcion1", "VARILLA DE ONDA");
    EXPECT_EQ(item->currentText(), QStringLiteral("V56"));
    EXPECT_EQ(referencia->currentText(), QStringLiteral("VL3/8"));
    Elegir(f, "ComboBarraReferencia1", "L1.5");
    EXPECT_EQ(item->currentText(), QStringLiteral("A11"));
    EXPECT_EQ(descripcion->currentText(), QStringLiteral("ANGULO DE CORDON"));
    // The other rows keep their own choice.
    EXPECT_NE(Control<QComboBox>(f, "ComboBarraItem0")->currentText(), QStringLiteral("A11"));
}

// With the flag off, both construction tabs (2 and 3) stay disabled even though the catalogue
// files are present.
TEST_F(VentanaJoist, SinComponentesDeJoistNoSeEligenLasPestanasDeConstruccion) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    Catalogo();
    EdicionActiva.EdicionComponentesJoist = false;
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->SSTab1->isTabEnabled(2));
    EXPECT_FALSE(f->SSTab1->isTabEnabled(3));
}

}  // namespace
