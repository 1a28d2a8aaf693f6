// The control export and the figure export of the Brontal plant.
#include <QFile>

#include "EntornoPrincipal.h"
#include "cartilla/Cartilla.h"
#include "cartilla/ExportacionFiguras.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Clientes.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Fechas.h"
#include "plataforma/TextoVB.h"
#include "principal/Exportaciones.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"

namespace {

// Fixture for the control and Brontal export tests, built on PruebaPrincipal; it adds only a
// helper that reads an exported file back as lines.
class PruebasExportaciones : public PruebaPrincipal {
protected:
    // Reads every line of the file at ruta. A failed read is recorded as a non-fatal test failure,
    // and the test goes on with whatever list was filled, so the size checks after it fail instead
    // of the test stopping here.
    QStringList Lineas(const QString& ruta) {
        QStringList lineas;
        EXPECT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
        return lineas;
    }
};

// With two elements, the control file holds seven lines. The first five are the schedule name,
// day, month, year and row count. Each of the two rows follows. Every line is decrypted with its
// own key: 0 for the five header lines, and the row number for each row.
TEST_F(PruebasExportaciones, ControlEscribeCabeceraYFilasCifradas) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 3, {QStringLiteral("4 3/8 6 L L")});
    PonerElementoPrincipal(2, QStringLiteral("V-2"), 2, {QStringLiteral("2 3/8 9")});
    Cabeceras[0].NombreCartilla = QStringLiteral("Edificio");
    const QString ruta = CarpetaTemporal() + QStringLiteral("/salida.kvzcontrol");
    // The scripted answers are used in order: the file dialog gets the path, then the input box
    // gets the new schedule name, which replaces "Edificio".
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderEntrada(QStringLiteral("Torre Norte"));
    ExportarControl_Click();
    EXPECT_EQ(ArchivoControl, ruta);
    EXPECT_EQ(Cabeceras[0].NombreCartilla, QStringLiteral("Torre Norte"));
    const QStringList cifradas = Lineas(ruta);
    // The header has five lines, one for each row after it: 5 + 2 = 7 here.
    ASSERT_EQ(cifradas.size(), 5 + Filas.NumeroFilas);
    ASSERT_EQ(Filas.NumeroFilas, 2);
    const QDate hoy = Hoy();
    EXPECT_EQ(DescifrarLineaControl(cifradas[0], 0), QStringLiteral("Torre Norte"));
    // The date parts are compared through Str of 16-bit values, so they carry the same leading
    // space as the row count " 2" below.
    EXPECT_EQ(DescifrarLineaControl(cifradas[1], 0), Str(int16_t(hoy.day())));
    EXPECT_EQ(DescifrarLineaControl(cifradas[2], 0), Str(int16_t(hoy.month())));
    EXPECT_EQ(DescifrarLineaControl(cifradas[3], 0), Str(int16_t(hoy.year())));
    EXPECT_EQ(DescifrarLineaControl(cifradas[4], 0), QStringLiteral(" 2"));
    for (int i = 1; i <= 2; ++i) {
        const QString plano = DescifrarLineaControl(cifradas[4 + i], i);
        EXPECT_EQ(plano, QStringLiteral("{") + Filas.TextoFila[size_t(i)] + QStringLiteral("}  ") +
                             Filas.DescripcionFila[size_t(i)]);
        // The row's text and its description are joined by "}  " and the description starts with
        // "[", which shows the exact spacing between the two parts.
        EXPECT_TRUE(plano.contains(QStringLiteral("}  [  "))) << plano.toStdString();
    }
    // Exporting also stamps today's year as the order's creation year.
    EXPECT_EQ(FechaCreacionPedido.Ano, hoy.year());
}

// An empty answer to the name question counts as cancelled and keeps the old name. Note that the
// appended extension is ".kvzControl", with a capital C.
TEST_F(PruebasExportaciones, ControlConElNombreCanceladoConservaElNombre) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, {QStringLiteral("1 3/8 6")});
    Cabeceras[0].NombreCartilla = QStringLiteral("Edificio");
    const QString ruta = CarpetaTemporal() + QStringLiteral("/salida");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderEntrada(QString());
    ExportarControl_Click();
    EXPECT_EQ(Cabeceras[0].NombreCartilla, QStringLiteral("Edificio"));
    // The default extension is added to a name without one.
    EXPECT_EQ(ArchivoControl, ruta + QStringLiteral(".kvzControl"));
    ASSERT_TRUE(QFile::exists(ArchivoControl));
    EXPECT_EQ(DescifrarLineaControl(Lineas(ArchivoControl).value(0), 0), QStringLiteral("Edificio"));
}

// Cancelling the file dialog writes nothing. It still shows the two-part export error, which names
// the path kept from before. mid(1) skips the first shown text, the file dialog's own.
TEST_F(PruebasExportaciones, ControlCanceladoNoEscribeYSeDiceComoError) {
    ArchivoControl = CarpetaTemporal() + QStringLiteral("/anterior.kvzcontrol");
    dialogos.ResponderArchivo(QString());
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ExportarControl_Click();
    EXPECT_EQ(dialogos.TextosMostrados().mid(1),
              (QStringList{QStringLiteral("No fue posible exportar el archivo ") + ArchivoControl,
                           QStringLiteral("Es posible que esté siendo utilizado por otra aplicación")}));
    EXPECT_FALSE(QFile::exists(ArchivoControl));
}

// With no rows, the file and name are still asked for, but the run ends with the "no elements"
// message and no file is created.
TEST_F(PruebasExportaciones, ControlSinFilasNoEscribe) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/vacio.kvzcontrol");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderEntrada(QStringLiteral("X"));
    dialogos.ResponderMensaje(vbOK);
    ExportarControl_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No hay elementos para exportar"));
    EXPECT_FALSE(QFile::exists(ruta));
}

// A zero-quantity element stops the export before any file dialog: the only text shown is the
// question, and answering yes opens FormaGrupos. The message has two spaces after the element
// name.
TEST_F(PruebasExportaciones, ControlConElementoSinCantidadRespondidoSiAbreGrupos) {
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 0, {QStringLiteral("1 3/8 6")});
    RegistrarVentanaDePrueba(QStringLiteral("FormaGrupos"));
    dialogos.ResponderMensaje(vbYes);
    ExportarControl_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("El elemento V-1  tiene cantidad CERO, desea modificarlo")});
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaGrupos")});
}

// A path inside folders that do not exist cannot be written. The same two messages as a cancel
// appear, naming the chosen path. mid(2) skips the file dialog and the name question.
TEST_F(PruebasExportaciones, ControlQueNoSePuedeEscribirSeDice) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, {QStringLiteral("1 3/8 6")});
    const QString ruta = CarpetaTemporal() + QStringLiteral("/no/existe/salida.kvzcontrol");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderEntrada(QStringLiteral("X"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ExportarControl_Click();
    EXPECT_EQ(dialogos.TextosMostrados().mid(2),
              (QStringList{QStringLiteral("No fue posible exportar el archivo ") + ruta,
                           QStringLiteral("Es posible que esté siendo utilizado por otra aplicación")}));
}

// TraducirLineaBrontal is replaced so each line yields a scripted record. Element names are
// written between quotes, and a quote inside a name is kept as is ("V"1"). Floats keep their short
// form (1.5, 0.25), while the final value is written with three decimals: 0.25 becomes ".250" and
// 12.3456 becomes "12.346". The record with no shape writes no line.
TEST_F(PruebasExportaciones, BrontalEscribeCabeceraElementosYRegistros) {
    Cabeceras[0].NombreCliente = QStringLiteral("Constructora");
    Cabeceras[0].NombreObra = QStringLiteral("Torre");
    Cabeceras[0].Cabecera1 = QStringLiteral("Primera");
    Cabeceras[0].Cabecera2 = QStringLiteral("Segunda");
    PonerElementoPrincipal(1, QStringLiteral("V\"1"), 300, {QStringLiteral("200 3/8 6"), QStringLiteral("1 3/8 9")});
    PonerElementoPrincipal(2, QStringLiteral("C-2"), 1, {QStringLiteral("1 3/8 9")});
    // One record per call, in order: the second line has no shape in the plant's coding.
    QList<RegistroExportacionBrontal> registros;
    RegistroExportacionBrontal a;
    a.CodigoFigura = 11;
    a.Designacion = QStringLiteral("#3");
    a.Dimensiones[0] = 1.5f;
    a.Dimensiones[1] = 0.25f;
    a.ValorFinal = 0.25f;
    RegistroExportacionBrontal sinFigura;
    RegistroExportacionBrontal b;
    b.CodigoFigura = 0;
    b.Designacion = QStringLiteral("GRAFIL");
    b.ValorFinal = 12.3456f;
    registros << a << sinFigura << b;
    QList<int32_t> cantidades;
    // Called once per element line with that element's quantity. The first call multiplies by 200
    // and later ones by 1: 200 × 300 = 60000 and 1 × 1 = 1, matching the records' first fields.
    TraducirLineaBrontal = [&](const QString&, int32_t cantidadElemento) {
        cantidades << cantidadElemento;
        RegistroExportacionBrontal r = registros.takeFirst();
        r.Cantidad = (cantidades.size() == 1 ? 200 : 1) * cantidadElemento;
        return r;
    };
    const QString ruta = CarpetaTemporal() + QStringLiteral("/brontal.csv");
    dialogos.ResponderArchivo(ruta);
    ExportarBrontal_Click();
    // Three calls, including the one for the line whose record is skipped, each with its own
    // element's quantity.
    EXPECT_EQ(cantidades, (QList<int32_t>{300, 300, 1}));
    EXPECT_EQ(Lineas(ruta), (QStringList{
                                QStringLiteral("Constructora  ,  Torre"),
                                QStringLiteral("\"Primera\""),
                                QStringLiteral("\"Segunda\""),
                                QStringLiteral(" 2 "),
                                QStringLiteral("\"V\"1\"  ,  2"),
                                QStringLiteral("60000  ,  11  ,  #3  ,  1.5  ,  0.25  ,  0  ,  0  ,  0  ,  0  ,  .250  ,  "),
                                QStringLiteral("\"C-2\"  ,  1"),
                                QStringLiteral("1  ,  0  ,  GRAFIL  ,  0  ,  0  ,  0  ,  0  ,  0  ,  0  ,  12.346  ,  "),
                            }));
    EXPECT_EQ(ArchivoExportacionBrontal, ruta);
}

// The plant's record of a real line: the shape catalogue's translation with the element's quantity
// applied in 32 bits (200 pieces in an element built 300 times are 60000, past a 16-bit count).
TEST_F(PruebasExportaciones, BrontalTraduceLaLineaConLaCantidadEn32Bits) {
    DefinirBarraPrincipal();
    FiguraExportada figura;
    // The same line read with quantity 1 gives the shape code that the translation with quantity
    // 300 must keep.
    ASSERT_TRUE(LineaExportacionBrontal(figura, QStringLiteral("200  \"3/8\"  6"), 1));
    ASSERT_GE(figura.Codigo, 0);
    // The element quantity 300 multiplies the line's 200 pieces, which gives 60000.
    const RegistroExportacionBrontal r = ExportacionBrontalDeLinea(QStringLiteral("200  \"3/8\"  6"), 300);
    EXPECT_EQ(r.Cantidad, 60000);
    EXPECT_EQ(r.CodigoFigura, figura.Codigo);
    EXPECT_EQ(r.Designacion, QStringLiteral("3/8"));
    EXPECT_FLOAT_EQ(r.ValorFinal, 6.0f);
    // A line the interpreter refuses has no shape and is not exported.
    EXPECT_LT(ExportacionBrontalDeLinea(QStringLiteral("1 ZZ 6"), 1).CodigoFigura, 0);
}

// An extensionless path gets ".csv". With no elements, four header lines are still written: empty
// client and site names leave only the "  ,  " separator, and the element count is " 0 ".
TEST_F(PruebasExportaciones, BrontalSinElementosEscribeSoloLaCabecera) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/vacio");
    dialogos.ResponderArchivo(ruta);
    ExportarBrontal_Click();
    const QStringList lineas = Lineas(ruta + QStringLiteral(".csv"));
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_EQ(lineas[0], QStringLiteral("  ,  "));
    EXPECT_EQ(lineas[3], QStringLiteral(" 0 "));
}

}  // namespace
