// The ERP answers viewer, the date picker and the complexity tables editor as windows, found by
// their controls' names, and the main window's commands that reach them.
#include <gtest/gtest.h>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <optional>

#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "entorno/DirectorioDatos.h"
#include "erp/Complejidades.h"
#include "erp/Fechadora.h"
#include "erp/FormaComplejidades.h"
#include "erp/FormaFechadora.h"
#include "erp/FormaPedidosenelERP.h"
#include "erp/PedidosERP.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/Rutas.h"
#include "principal/ArbolMenus.h"
#include "principal/FormaBasicakestra.h"
#include "principal/Soportes.h"

namespace {

// Same lookup as in the price tests: a missing child records a non-fatal failure with its name and
// returns null.
template <typename T>
T* Hijo(QWidget* w, const char* nombre) {
    T* hijo = w->findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(hijo, nullptr) << nombre;
    return hijo;
}

// Because gtest's ASSERT inside a void helper returns only from the helper, a failed open stops
// the write but lets the calling test go on. The bytes are written as given, with no line-ending
// conversion.
void Escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// ---------------------------------------------------------------- the date picker

class Fechadora : public PruebaKestra {};

TEST_F(Fechadora, AceptarYAbandonar) {
    // The prepared date is what the picker opens on, what a resize restores, and what Abandonar
    // reports.
    PrepararFechadora(QDate(2016, 8, 20));
    FormaFechadora forma;
    forma.show();
    auto* calendario = Hijo<QCalendarWidget>(&forma, "PVCalendar1");
    auto* aceptar = Hijo<QPushButton>(&forma, "ComSalir");
    auto* abandonar = Hijo<QPushButton>(&forma, "Command1");
    ASSERT_TRUE(calendario && aceptar && abandonar);
    EXPECT_EQ(aceptar->text(), QStringLiteral("ACEPTAR"));
    EXPECT_EQ(abandonar->text(), QStringLiteral("ABANDONAR"));
    EXPECT_EQ(calendario->selectedDate(), QDate(2016, 8, 20));  // opens on FechaCalendario
    EXPECT_EQ(calendario->firstDayOfWeek(), Qt::Sunday);
    // The month is named in Spanish.
    auto* mes = forma.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(mes, nullptr);
    EXPECT_EQ(mes->text(), QStringLiteral("Agosto"));

    // Resizing shows FechaCalendario again.
    calendario->setSelectedDate(QDate(2016, 9, 3));
    forma.resize(forma.width() + 10, forma.height() + 10);
    // sendEvent delivers the resize synchronously, so the check right after it sees the selection
    // reset to the prepared date.
    QResizeEvent evento(forma.size(), forma.size() - QSize(10, 10));
    QCoreApplication::sendEvent(&forma, &evento);
    EXPECT_EQ(calendario->selectedDate(), QDate(2016, 8, 20));

    // A year two away is refused and the window stays open.
    calendario->setSelectedDate(QDate(2018, 8, 15));
    // This queues the answer to the single message box that the refused year opens.
    dialogos.ResponderMensaje(vbOK);
    aceptar->click();
    EXPECT_TRUE(forma.isVisible());
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("La fecha no es correcta (Ver año)")});
    calendario->setSelectedDate(QDate(2016, 8, 15));
    aceptar->click();
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(DiaElegido, 15);
    EXPECT_EQ(MesElegido, 8);
    // The year is reported with two digits: 2016 becomes 16.
    EXPECT_EQ(AnoElegido, 16);

    FormaFechadora otra;
    otra.show();
    // The date is prepared after show, and abandoning reports day 20 rather than the 15 accepted
    // earlier. Command1 gives back the prepared date, not a calendar choice.
    PrepararFechadora(QDate(2016, 8, 20));
    Hijo<QPushButton>(&otra, "Command1")->click();
    EXPECT_FALSE(otra.isVisible());
    EXPECT_EQ(DiaElegido, 20);
}

// ---------------------------------------------------------------- the ERP answers viewer

class VisorERPVentana : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // VisorERP is global; resetting it keeps folders chosen by another test out of this one.
        VisorERP = VisorPedidosERP{};
        respaldo = CarpetaTemporal() + QStringLiteral("/respaldo");
        respuestas = CarpetaTemporal() + QStringLiteral("/respuestas");
        QDir().mkpath(respaldo);
        QDir().mkpath(respuestas);
        CarpetasRespaldoEstructuras[0][0] = respaldo;
        CarpetasRespuestasERP[0][0] = respuestas;
        // Warehouse 1's answers folder is set to a path that is never created. Both combos still
        // list two entries.
        CarpetasRespuestasERP[1][0] = CarpetaTemporal() + QStringLiteral("/otras");
    }
    void TearDown() override {
        // This empties every entry of both global folder tables, not just the ones SetUp filled.
        for (auto* t : {&CarpetasRespaldoEstructuras, &CarpetasRespuestasERP})
            for (auto& b : *t) b.fill(QString());
        VisorERP = VisorPedidosERP{};
        PruebaKestra::TearDown();
    }
    QString respaldo, respuestas;
};

TEST_F(VisorERPVentana, LeerListarYExportar) {
    // The name holds a 10-digit cartilla number followed by date and time: here cartilla 300,
    // 2016-08-15 10:22:33. The tab-separated fields are filler, pedido, estado and mensaje, as the
    // CSV header below shows.
    Escribir(respuestas + QStringLiteral("/000000030020160815102233.txt"), "x\t4500300\tOK\tCreado\r\n");
    Escribir(respuestas + QStringLiteral("/000000031020160814102233.txt"), "x\t4500310\tOK\tCreado\r\n");
    // Backup files are named by cartilla only. Their fields give Nit 900, obra OB and centro C01,
    // which the grid joins to the answer with the same cartilla.
    Escribir(respaldo + QStringLiteral("/0000000310.txt"), "E\t900\tOB\tC01\r\n");
    Escribir(respaldo + QStringLiteral("/0000000500.txt"), "E\t900\tOB\tC01\r\n");

    FormaPedidosenelERP forma;
    forma.show();
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Visor pedido SAP"));
    auto* comboRespaldo = Hijo<QComboBox>(&forma, "ComboEstructurasSAP");
    auto* comboRespuestas = Hijo<QComboBox>(&forma, "ComboRespuestasSAP");
    ASSERT_TRUE(comboRespaldo && comboRespuestas);
    EXPECT_EQ(comboRespaldo->count(), 2);  // the folder and the empty one of warehouse 1
    EXPECT_EQ(comboRespuestas->count(), 2);
    EXPECT_EQ(VisorERP.CarpetaRespaldo, respaldo);
    EXPECT_EQ(VisorERP.CarpetaRespuestas, respuestas);
    EXPECT_TRUE(Hijo<QRadioButton>(&forma, "Optionfecha(1)")->isChecked());

    // Command1 scans the backup folder: the label reports its lowest and highest cartilla (310 and
    // 500), and both bound boxes start at 310.
    Hijo<QPushButton>(&forma, "Command1")->click();
    EXPECT_EQ(Hijo<QLabel>(&forma, "LabelInformacionRespaldo")->text(),
              QStringLiteral("Cartillas en respaldo:   De la 310  a la  500"));
    EXPECT_EQ(Hijo<QLineEdit>(&forma, "TextoCartillaMayor")->text(), QStringLiteral("310"));
    EXPECT_EQ(Hijo<QLineEdit>(&forma, "TextoCartillaMenor")->text(), QStringLiteral("310"));

    // Typing the lower bound widens the listing; the grid shows the answers.
    Hijo<QLineEdit>(&forma, "TextoCartillaMenor")->setText(QStringLiteral("300"));
    // With the lower bound at 300, answers for 300 and 310 are listed: header plus 2 rows.
    // Cartilla 300 has no backup file, so its Nit shows N/D.
    Hijo<QPushButton>(&forma, "Command2")->click();
    auto* grilla = Hijo<GrillaWidget>(&forma, "vsdatos");
    ASSERT_NE(grilla, nullptr);
    EXPECT_TRUE(grilla->isVisible());
    ASSERT_EQ(grilla->Rows(), 3);
    EXPECT_EQ(grilla->Cols(), 8);
    EXPECT_EQ(grilla->TextMatrix(0, 5), QStringLiteral("Fecha - Hora"));
    EXPECT_EQ(grilla->TextMatrix(1, 0), QStringLiteral("310"));
    EXPECT_EQ(grilla->TextMatrix(1, 4), QStringLiteral("C01"));
    EXPECT_EQ(grilla->TextMatrix(2, 6), QStringLiteral("N/D"));
    // Widths are kept as whole pixels of 15 twips, so a width read back can differ from the 7000
    // set by up to 15.
    EXPECT_NEAR(grilla->ColWidth(3), 7000, 15);  // whole screen pixels of 15 twips

    // One day: the picker's choice filters the answers.
    Hijo<QRadioButton>(&forma, "Optionfecha(0)")->setChecked(true);
    int preguntas = 0;
    // The picker is replaced by a hook so no modal window blocks the test. Choosing 14/8/16 keeps
    // only the answer stamped 20160814, cartilla 310.
    forma.MostrarFechadora = [&] {
        ++preguntas;
        DiaElegido = 14;
        MesElegido = 8;
        AnoElegido = 16;
    };
    Hijo<QPushButton>(&forma, "Command2")->click();
    EXPECT_EQ(preguntas, 1);
    ASSERT_EQ(grilla->Rows(), 2);
    EXPECT_EQ(grilla->TextMatrix(1, 0), QStringLiteral("310"));

    // The answers folder follows what is typed into its box.
    comboRespuestas->setEditText(CarpetaTemporal() + QStringLiteral("/escrita"));
    EXPECT_EQ(VisorERP.CarpetaRespuestas, CarpetaTemporal() + QStringLiteral("/escrita"));
    comboRespaldo->setEditText(CarpetaTemporal() + QStringLiteral("/escrita"));
    EXPECT_EQ(VisorERP.CarpetaRespaldo, respaldo);

    const QString csv = CarpetaTemporal() + QStringLiteral("/visor.csv");
    // The scripted file dialog returns the CSV path, and the No answers the message box the export
    // raises.
    dialogos.ResponderArchivo(csv);
    dialogos.ResponderMensaje(vbNo);
    Hijo<QPushButton>(&forma, "Command3")->click();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the 310 row is exported because the grid is still filtered to one day. The date is
    // written with backslashes and two spaces before the time.
    EXPECT_EQ(f.readAll(), QByteArray("Cartilla,Pedido Sap,Estado,Mensaje,Centro,Fecha - Hora,Nit,N obra\r\n"
                                      "310,4500310,OK,Creado,C01,2016\\08\\14  10:22:33,900,OB\r\n"));
}

// ---------------------------------------------------------------- the complexity tables editor

class EditorComplejidades : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // The tables live in globals and the file in the program folder, so each test gets a
        // temporary folder and starts from empty tables.
        UsarCarpetaProgramaTemporal();
        VaciarComplejidades();
    }
    void TearDown() override {
        VaciarComplejidades();
        ComplejidadesNoLeidas.clear();
        PruebaKestra::TearDown();
    }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    static QByteArray Archivo() {
        QFile f(CarpetaPrograma() + QStringLiteral("/complejidades.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(EditorComplejidades, PestanasGrillasYTitulos) {
    ComplejidadesBarrasEstandar.Filas.push_back({1, 0.5f, 6, 6, 12, 1.5f});
    ComplejidadesBarrasEstandar.NumeroFilas = 1;
    ComplejidadesBarrasEstandar.ComplejidadPorOmision = 0.5f;
    FormaComplejidades forma;
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Complejidades"));
    auto* pestanas = Hijo<QTabWidget>(&forma, "SSTab1");
    ASSERT_NE(pestanas, nullptr);
    QStringList titulos;
    for (int i = 0; i < pestanas->count(); ++i) titulos << pestanas->tabText(i);
    EXPECT_EQ(titulos, (QStringList{"Barras estándar", "Estribos rectangulares y trapezoidales",
                                    "Ganchos (estribos abiertos)", "Círculos", "Espirales", "Polilineas", "Triángulos",
                                    "Acordeones", "Burritos", "Mallas electrosoldadas", "Chipa - paquetes -libres"}));
    auto* mallas = Hijo<QTabWidget>(&forma, "SSTab2");
    ASSERT_NE(mallas, nullptr);
    EXPECT_EQ(mallas->tabText(2), QStringLiteral("mallas Super Especiales"));
    for (const FamiliaComplejidad& f : FamiliasComplejidad()) {
        SCOPED_TRACE(f.Grilla.toStdString());
        auto* g = forma.findChild<GrillaWidget*>(f.Grilla);
        ASSERT_NE(g, nullptr);
        // Every family's grid has 50 rows, a header plus 49 data rows, and one column per title.
        EXPECT_EQ(g->Rows(), 50);
        EXPECT_EQ(g->Cols(), f.Titulos.size());
        EXPECT_NE(forma.findChild<QLineEdit*>(f.TextoOmision), nullptr);
        EXPECT_NE(forma.findChild<QPushButton*>(f.Boton), nullptr);
        EXPECT_EQ(forma.findChild<QLabel*>(f.Etiqueta)->text(), QStringLiteral("Complejidad por omisión"));
    }
    auto* estandar = Hijo<GrillaWidget>(&forma, "vsEstandar");
    EXPECT_EQ(estandar->TextMatrix(0, 1), QStringLiteral("Longitud menor(m)"));
    EXPECT_EQ(estandar->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(estandar->TextMatrix(1, 1), QStringLiteral("0.5"));
    EXPECT_EQ(estandar->TextMatrix(1, 3), QStringLiteral("6"));
    EXPECT_EQ(estandar->TextMatrix(1, 5), QStringLiteral("1.5"));
    EXPECT_EQ(estandar->TextMatrix(2, 0), QString());
    // The tolerance of 15 covers rounding of the stored width to whole 15-twip pixels.
    EXPECT_NEAR(estandar->ColWidth(0), 1000, 15);
    EXPECT_NEAR(estandar->ColWidth(1), 1500, 15);
    EXPECT_EQ(Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionBarras")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionChipa")->text(), QStringLiteral("0"));
    EXPECT_EQ(Hijo<GrillaWidget>(&forma, "vsPolilineas")->TextMatrix(0, 4), QStringLiteral("Lontitud total menor(m)"));
    EXPECT_EQ(Hijo<GrillaWidget>(&forma, "vsEspirales")->TextMatrix(0, 0), QStringLiteral("N Vueltas menor"));
}

TEST_F(EditorComplejidades, AceptarRevisaCadaGrilla) {
    FormaComplejidades forma;
    auto* g = Hijo<GrillaWidget>(&forma, "vsEstandar");
    auto* aceptar = Hijo<QPushButton>(&forma, "Command1");
    auto* omision = Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionBarras");
    // Writes the given cells left to right from column 0. In the standard bars grid these are
    // bends, lower and upper length, lower and upper diameter, then complexity.
    const auto fila = [g](int r, std::initializer_list<const char*> celdas) {
        int c = 0;
        for (const char* t : celdas) g->TextMatrix(r, c++, QString::fromUtf8(t));
    };
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;  // nullptr: accepted
    };
    const Caso casos[] = {
        {"bends 3",
         [&] {
             fila(3, {"3", "0", "6", "6", "12", "1"});
         },
         "La cantidad de dobleces en la línea 3 son incorrectos (entre 0 y 2)"},
        {"bends 3.5 round to 4",
         [&] {
             fila(3, {"3.5", "0", "6", "6", "12", "1"});
         },
         "La cantidad de dobleces en la línea 3 son incorrectos (entre 0 y 2)"},
        {"lengths reversed",
         [&] {
             fila(3, {"0", "6", "1", "6", "12", "1"});
         },
         "La longitud mayor no puede ser menor que la menor en la línea 3"},
        {"diameters reversed",
         [&] {
             fila(3, {"0", "0", "6", "12", "6", "1"});
         },
         "El diámetro mayor no puede ser menor que el menor en la línea 3"},
        {"negative default", [&] { omision->setText(QStringLiteral("-1")); }, "Error en la complejidad por omisión"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case first blanks rows 1–49 and sets a valid default of 2, so only the case's own
        // change can cause the refusal.
        for (int r = 1; r < 50; ++r) fila(r, {"", "", "", "", "", ""});
        omision->setText(QStringLiteral("2"));
        c.preparar();
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        aceptar->click();
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(c.mensaje)});
        // A refused accept leaves the stored table as VaciarComplejidades left it: no rows and a
        // default of 0.
        EXPECT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, 0);
        EXPECT_EQ(ComplejidadesBarrasEstandar.ComplejidadPorOmision, 0);
    }
    // Rows 1, 4 and 9 filled: three rows in grid order; bends 2.5 stored as 2; a row with only its
    // bends takes no part; equal bounds are valid; letters in the default read 0.
    for (int r = 1; r < 50; ++r) fila(r, {"", "", "", "", "", ""});
    // Bends are rounded to whole numbers in a way consistent with halves going to even: 2.5 is
    // stored as 2, while 3.5 becomes 4 and is refused. Equal bounds (6 and 6, 1 and 1, 8 and 8)
    // pass.
    fila(1, {"0", "0", "6", "6", "12.7", "1"});
    fila(2, {"2", "", "", "", "", ""});
    fila(4, {"2.5", "1", "1", "8", "8", "3"});
    fila(9, {"1", "0", "12", "6", "32", "2"});
    omision->setText(QStringLiteral("abc"));
    dialogos.Limpiar();
    aceptar->click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    // Grid rows 1, 4 and 9 become stored rows 1, 2 and 3. Row 2, holding only its bends, is
    // skipped.
    ASSERT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, 3);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[1].DiametroMayor, 12.7f);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[2].Dobleces, 2);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[2].LongitudMenor, 1);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[3].Complejidad, 2);
    // The default "abc" is read as 0, not refused.
    EXPECT_EQ(ComplejidadesBarrasEstandar.ComplejidadPorOmision, 0);
    FormaComplejidades otra;  // the next opening shows the rows without gaps
    // Stored row 3, taken from grid row 9, now appears at grid row 3 with complexity 2.
    EXPECT_EQ(Hijo<GrillaWidget>(&otra, "vsEstandar")->TextMatrix(3, 5), QStringLiteral("2"));

    // Other families: what makes a row take part, and their own order checks.
    struct CasoFamilia {
        const char* grilla;
        const char* boton;
        std::vector<const char*> celdas;  // row 1
        const char* mensaje;
        int filas;  // rows stored when accepted
    };
    const CasoFamilia familias[] = {
        {"vsGanchos", "Command3", {"0.5"}, nullptr, 0},  // only the lower height: no part
        {"vsGanchos", "Command3", {"0.5", "0.5"}, nullptr, 1},
        {"vsMallasEstandar", "Command7", {"", "", "", "", "3"}, nullptr, 1},  // the meshes scan their grade
        {"vsAcordeones",
         "Command10",
         {"5"},
         "La cantidad de ramas mayor no puede ser menor que la menor en la línea 1",
         0},
        {"vsAcordeones", "Command10", {"2", "4", "3", "1"}, nullptr, 1},  // total widths are not checked
        {"vsPolilineas",
         "Command13",
         {"2"},
         "La cantidad de tramos mayor no puede ser menor que la menor en la línea 1",
         0},
        {"vsEspirales",
         "Command5",
         {"4", "2", "1"},
         "El número de vueltas mayor no puede ser menor que el menor en la línea 1",
         0},
        {"vsEspirales", "Command5", {"2", "4", "1", "1"}, nullptr, 1},
    };
    for (const CasoFamilia& c : familias) {
        SCOPED_TRACE(c.grilla);
        auto* grilla = Hijo<GrillaWidget>(&forma, c.grilla);
        // Row 1 is cleared in every column first, because consecutive cases share a grid and cells
        // left by the previous case would otherwise remain.
        for (int col = 0; col < grilla->Cols(); ++col) grilla->TextMatrix(1, col, QString());
        int col = 0;
        for (const char* t : c.celdas) grilla->TextMatrix(1, col++, QString::fromUtf8(t));
        dialogos.Limpiar();
        if (c.mensaje) dialogos.ResponderMensaje(vbOK);
        Hijo<QPushButton>(&forma, c.boton)->click();
        EXPECT_EQ(dialogos.TextosMostrados(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
    // These values come from the last accepted case of each family: spirals 2 to 4, and accordions
    // with lower total width 3 while the upper is 1.
    EXPECT_EQ(ComplejidadesEspirales.Filas[1].VueltasMenor, 2);
    EXPECT_EQ(ComplejidadesEspirales.Filas[1].VueltasMayor, 4);
    EXPECT_EQ(ComplejidadesGanchos.NumeroFilas, 1);
    EXPECT_EQ(ComplejidadesMallasEstandar.Filas[1].Complejidad, 3);
    EXPECT_EQ(ComplejidadesAcordeones.Filas[1].AnchoTotalMenor, 3);
}

TEST_F(EditorComplejidades, GuardarCerrarYAbandonar) {
    // The tables are read from the file in the temporary program folder, which must hold more than
    // one standard bar row for the blanked row below to show.
    LeerComplejidades();
    const QByteArray original = Archivo();
    const int filasBarras = ComplejidadesBarrasEstandar.NumeroFilas;
    ASSERT_GT(filasBarras, 1);
    {
        // A bad circles grid and a bad hooks grid: only the circles are reported; the standard bars,
        // checked before, are already replaced; nothing is written and the window stays open.
        FormaComplejidades forma;
        forma.show();
        auto* barras = Hijo<GrillaWidget>(&forma, "vsEstandar");
        for (int c = 0; c < 6; ++c) barras->TextMatrix(1, c, QString());
        Hijo<GrillaWidget>(&forma, "vsCirculos")->TextMatrix(1, 0, QStringLiteral("2"));
        Hijo<GrillaWidget>(&forma, "vsCirculos")->TextMatrix(1, 1, QStringLiteral("1"));
        Hijo<GrillaWidget>(&forma, "vsGanchos")->TextMatrix(1, 1, QStringLiteral("-1"));
        Hijo<GrillaWidget>(&forma, "vsGanchos")->TextMatrix(1, 3, QStringLiteral("1"));
        // Two OK answers are queued for the two message boxes of the refused save: the circle
        // error and "Ver círculos".
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        Hijo<QAction>(&forma, "Guardar")->trigger();
        EXPECT_EQ(
            dialogos.TextosMostrados(),
            (QStringList{QStringLiteral("El diámetro mayor del círculo no puede ser menor que el menor en la línea 1"),
                         QStringLiteral("Ver círculos")}));
        EXPECT_TRUE(forma.isVisible());
        // The bars grid is checked before the circles, so it is already stored with one row fewer
        // even though the save is refused. The hooks error is never reached.
        EXPECT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, filasBarras - 1);
        EXPECT_EQ(Archivo(), original);
        // "Abandonar sin aceptar cambios" reads the file again.
        Hijo<QAction>(&forma, "Abandonar")->trigger();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, filasBarras);
    }
    {
        // "Cerrar sin guardar" keeps an accepted grid in memory only.
        FormaComplejidades forma;
        forma.show();
        Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionChipa")->setText(QStringLiteral("7"));
        // Command11 accepts the Chipa grid, so the default 7 is stored in memory and "Cerrar"
        // leaves the file untouched.
        Hijo<QPushButton>(&forma, "Command11")->click();
        Hijo<QAction>(&forma, "Cerrar")->trigger();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(ComplejidadesChipa.ComplejidadPorOmision, 7);
        EXPECT_EQ(Archivo(), original);
    }
    {
        // "Guardar y continuar" with every grid valid writes the file and closes.
        FormaComplejidades forma;
        forma.show();
        // The tables are global, so this form opens with Chipa's 7 still in memory. Saving writes
        // it, and reading the file back confirms it.
        Hijo<QAction>(&forma, "Guardar")->trigger();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_NE(Archivo(), original);
        EXPECT_TRUE(Archivo().contains("\r\n 7 \r\n"));  // the coils' default
        VaciarComplejidades();
        LeerComplejidades();
        EXPECT_EQ(ComplejidadesChipa.ComplejidadPorOmision, 7);
        EXPECT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, filasBarras);
    }
}

// Every cell of the editor's grids and every default box, tab by tab: what the user sees of the tables.
QStringList TablasMostradas(FormaComplejidades& forma) {
    // The result is in family order: each default box, then every data cell row by row, skipping
    // the header row. Two forms can be compared cell for cell this way.
    QStringList textos;
    for (const FamiliaComplejidad& f : FamiliasComplejidad()) {
        textos << forma.findChild<QLineEdit*>(f.TextoOmision)->text();
        const GrillaWidget* g = forma.findChild<GrillaWidget*>(f.Grilla);
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) textos << g->TextMatrix(r, c);
    }
    return textos;
}

// The tables could not be read at start: the editor says so as it opens, and its "Guardar y continuar"
// does not write the empty tables over the file. Once the folder is back, the refused save reads the
// file again and shows its tables in place of the edits made on the empty ones, and the next save
// writes them, without a restart: the file then holds exactly what the same edit gives on tables read
// at start.
TEST_F(EditorComplejidades, ElGuardarRehusadoLeeDeNuevoLasTablasCuandoLaCarpetaVuelve) {
    // The file is expected to be present already in the temporary program folder, with more than
    // 100 bytes.
    const QString ruta = RutaLocal(RutaComplejidades());
    const QByteArray original = Archivo();
    ASSERT_GT(original.size(), 100);
    // The edit: the coils' default becomes 7.
    const auto editarYGuardar = [](FormaComplejidades& forma) {
        Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionChipa")->setText(QStringLiteral("7"));
        Hijo<QAction>(&forma, "Guardar")->trigger();
    };
    // A normal read, edit and save gives the file contents that the failing runs must end with
    // (esperado). The displayed tables are recorded for comparison.
    LeerComplejidades();
    QStringList leidas;
    {
        FormaComplejidades forma;
        forma.show();
        leidas = TablasMostradas(forma);
        editarYGuardar(forma);
        ASSERT_FALSE(forma.isVisible());
    }
    const QByteArray esperado = Archivo();
    ASSERT_NE(esperado, original);
    ASSERT_TRUE(leidas.contains(QStringLiteral("12.7")));

    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        Escribir(ruta, original);
        VaciarComplejidades();
        dialogos.Limpiar();
        const QString noLeido =
            QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + falla.motivo;
        // The failure stays in effect while the object lives. Keeping it in an optional lets the
        // test end it in the middle with reset().
        std::optional<ArchivoQueFalla> carpetaCaida(std::in_place, falla, QStringLiteral("/complejidades.txt"),
                                                    original.size());
        // Four answers are queued: one for the start-up read, one for the editor opening, one for
        // the refused save, and one for the re-read notice.
        for (int i = 0; i < 4; ++i) dialogos.ResponderMensaje(vbOK);
        LeerComplejidades();  // at start
        FormaComplejidades forma;
        forma.show();
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
        auto* barras = Hijo<GrillaWidget>(&forma, "vsEstandar");
        EXPECT_EQ(barras->TextMatrix(1, 0), QString());
        // A row typed on the empty tables; the save is refused with the reason while the file still fails.
        int c = 0;
        // The row is typed at grid row 10 of the empty tables. These edits must be discarded once
        // the file is read again.
        for (const char* t : {"0", "0", "1", "6", "8", "9"}) barras->TextMatrix(10, c++, QString::fromUtf8(t));
        Hijo<QAction>(&forma, "Guardar")->trigger();
        EXPECT_TRUE(forma.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados().size(), 3);
        EXPECT_EQ(dialogos.TextosMostrados().value(2), noLeido);

        // The folder is back: the refused save reads the file and shows its tables.
        carpetaCaida.reset();
        EXPECT_EQ(Archivo(), original);
        Hijo<QAction>(&forma, "Guardar")->trigger();
        EXPECT_TRUE(forma.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados().value(3),
                  QStringLiteral("Se leyó de nuevo el archivo ") + ruta +
                      QStringLiteral(": se muestran sus tablas y los cambios no se guardaron"));
        // The refused save replaces the edits with the file's tables, so the form shows exactly
        // what a normal start showed.
        EXPECT_EQ(TablasMostradas(forma), leidas);
        EXPECT_EQ(Archivo(), original);
        // The next save goes ahead.
        editarYGuardar(forma);
        EXPECT_FALSE(forma.isVisible());
        // Once the failure is gone, the same edit writes the same bytes as a save after a clean
        // start.
        EXPECT_EQ(Archivo(), esperado);
        EXPECT_EQ(dialogos.TextosMostrados().size(), 4);
        EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    }
}

// A read that succeeds after one that failed clears the mark that refuses the save: "Abandonar sin
// aceptar cambios" with the folder back, or the editor opened once the folder is back, reads the file,
// and the save that follows writes at once, without reading again or saying anything.
TEST_F(EditorComplejidades, UnaLecturaQueSaleBienQuitaLaMarcaDeNoLeidas) {
    const QString ruta = RutaLocal(RutaComplejidades());
    const QByteArray original = Archivo();
    const FallaDeArchivo& falla = FallasDeArchivo().front();
    const QString noLeido = QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + falla.motivo;
    // The failure object is local to the lambda, so only the one read inside it fails. The single
    // OK answers its message.
    const auto fallaAlEmpezar = [&] {
        VaciarComplejidades();
        const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/complejidades.txt"), original.size());
        dialogos.ResponderMensaje(vbOK);
        LeerComplejidades();
    };
    {
        fallaAlEmpezar();
        std::optional<ArchivoQueFalla> carpetaCaida(std::in_place, falla, QStringLiteral("/complejidades.txt"),
                                                    original.size());
        dialogos.ResponderMensaje(vbOK);
        FormaComplejidades forma;
        forma.show();
        carpetaCaida.reset();
        // The folder is back before Abandonar, so its read succeeds and clears the mark. The
        // direct GuardarComplejidades then writes without another message: the count stays at 2.
        Hijo<QAction>(&forma, "Abandonar")->trigger();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
        ComplejidadesChipa.ComplejidadPorOmision = 7;
        EXPECT_TRUE(GuardarComplejidades());
        EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
        EXPECT_TRUE(Archivo().contains("\r\n 7 \r\n"));
    }
    Escribir(ruta, original);
    dialogos.Limpiar();
    {
        fallaAlEmpezar();
        FormaComplejidades forma;
        forma.show();
        // Only the start-up read failed. The editor, opened with the folder back, reads the file
        // (12.7 in row 3, lower diameter) and adds no message of its own.
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{noLeido});
        EXPECT_EQ(Hijo<GrillaWidget>(&forma, "vsEstandar")->TextMatrix(3, 3), QStringLiteral("12.7"));
        Hijo<QLineEdit>(&forma, "TextoComplejidadOmisionChipa")->setText(QStringLiteral("7"));
        Hijo<QAction>(&forma, "Guardar")->trigger();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{noLeido});
        EXPECT_TRUE(Archivo().contains("\r\n 7 \r\n"));
    }
}

// ---------------------------------------------------------------- the main window's commands

class ComandosERP : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        UsarCarpetaProgramaTemporal();
        DescargarBasicakestra();
        OlvidarVentanas();
    }
    void TearDown() override {
        DescargarBasicakestra();
        OlvidarVentanas();
        PruebaKestra::TearDown();
    }
};

TEST_F(ComandosERP, LosComandosDeComplejidadYPedidosQuedanHabilitados) {
    FormaBasicakestra* forma = Basicakestra();
    // For each command, the action must be enabled, and the first window listed for its menu entry
    // must be registered.
    for (const char* control : {"Complejidades", "ExpoComplejidades", "PedidosERP"}) {
        SCOPED_TRACE(control);
        QAction* a = forma->findChild<QAction*>(QString::fromUtf8(control));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(HayVentana(EntradaDeMenu(QString::fromUtf8(control))->Ventanas.first()));
    }
}

}  // namespace
