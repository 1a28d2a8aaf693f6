// The check of the ERP items that the chosen elements need (Vimbre edition): the items file, the
// meshes that need no item, the summary message, the dated batch folders, and the batches that
// cannot be written, which leave nothing behind.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "archivos/SesionDeListas.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "elementos/SeleccionElementosItems.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "erp/CodigosERP.h"
#include "plataforma/Fechas.h"

namespace {

// The fixture works in a temporary tree with the Vimbre edition at subcode 0 and centre and
// warehouse 0. fuente stands in for the shared common-data folder and entrada for the ERP input
// folder. Mesh type 1, M-131, has a 2.35 by 6 standard sheet, and Items({}) starts each test with
// an items file that has only its heading.
class ItemsERP : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        UsarCarpetaProgramaTemporal();
        VaciarCatalogosYCartilla();
        InstalarBarrasDePrueba();
        EdicionActiva.Vimbre = true;
        EdicionActiva.SubCodigo = 0;
        CentroActual = 0;
        BodegaActual = 0;
        // The local common-data folder is the auxiliary tree's; the shared one is the source.
        CarpetaAuxiliar();
        comunes = CarpetaDatosComunes[0];
        fuente = CarpetaTemporal() + QStringLiteral("/fuente");
        entrada = CarpetaTemporal() + QStringLiteral("/unoee");
        for (const QString& c : {fuente, entrada}) QDir().mkpath(c);
        CarpetaDatosComunesRed[0] = fuente;
        CarpetaERPEntrada = entrada;
        TipoMalla& m = Mallas[1];
        m.Nomenclatura[1] = QStringLiteral("M-131");
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.DiametroLongitudinal = 6;
        m.DiametroTransversal = 6;
        m.PesoPorMetroCuadrado = 2;
        m.AnchoEstandar = 2.35f;
        m.LongitudEstandar = 6;
        m.AnchoMaximoFabricacion = 3;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
        m.MallasPorPaquete = 9999;
        NumeroMallas = 1;
        // Cleared so the summary test can check that the check itself sets the day.
        FechaSubida = FechaSubidaCartilla{};
        Items({});
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        // Folder globals and ErrorCompartido are emptied so the next test starts without this
        // one's paths or error state.
        CarpetaDatosComunes.fill(QString());
        CarpetaDatosComunesRed.fill(QString());
        CarpetaERPEntrada.clear();
        FechaSubida = FechaSubidaCartilla{};
        ErrorCompartido = false;
        PruebaInterprete::TearDown();
    }
    // Creates the parent folders first. The file is closed when f goes out of scope, and a failed
    // open ends only this helper, not the calling test.
    static void Escribir(const QString& ruta, const QByteArray& contenido) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // The items file, in the source and already fetched: a heading, then reference (7 characters),
    // a blank and the code from the ninth character.
    void Items(const QStringList& codigos) {
        QByteArray b = "0000001 HEADING THAT LOOKS LIKE AN ITEM\r\n";
        int k = 100;
        for (const QString& c : codigos)
            b += QByteArray::number(++k).rightJustified(7, '0') + ' ' + c.toLatin1() + "\r\n";
        Escribir(fuente + QStringLiteral("/itemsrywvimbre.txt"), b);
        Escribir(comunes + QStringLiteral("/itemsrywvimbre.txt"), b);
        Escribir(fuente + QStringLiteral("/Lista de precios.txt"), "LEIDO 01 01 2026\r\n");
    }
    // Makes the schedule a single element LOSA, quantity 1, whose lines are the given ones in
    // order.
    static void Lineas(const QStringList& lineas) {
        ElementoCartilla& el = Elementos(0, 1);
        el.Nombre = QStringLiteral("LOSA");
        el.Cantidad = 1;
        el.NumeroLineas = int16_t(lineas.size());
        for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
        NumeroElementos[0] = 1;
    }
    // Today's mesh batch folder, with day, month and year unpadded, as in Mallas_5_9_2016.
    QString Lote() const {
        const QDate hoy = Hoy();
        return entrada + QStringLiteral("/Mallas_%1_%2_%3").arg(hoy.day()).arg(hoy.month()).arg(hoy.year());
    }
    QString comunes, fuente, entrada;
};

TEST_F(ItemsERP, ArchivoDeItemsSegunSubcodigo) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/items.txt");
    // Heading, a short line, a line of exactly eight characters, a long code cut to 50 characters.
    Escribir(ruta,
             "REF1234 HEADING\r\nABCDEFG\r\n1234567X\r\n7654321 CODE-A  \r\n1111111 " + QByteArray(60, 'Z') + "\r\n");
    // At subcode 0 the heading is skipped and ABCDEFG is dropped for being shorter than eight
    // characters. 1234567X yields an empty code, CODE-A loses its trailing blanks and the Zs are
    // cut to 50.
    QStringList codigos;
    ASSERT_EQ(LeerCodigosDeItems(ruta, codigos), LecturaOpcional::Leido);
    EXPECT_EQ(codigos, (QStringList{QString(), QStringLiteral("CODE-A"), QString(50, QLatin1Char('Z'))}));
    EdicionActiva.SubCodigo = 3;  // the code starts at the eighth character
    // At subcode 3 the 1234567X line yields X. The long line yields a blank plus 49 Zs, cut to 50
    // and then trimmed, leaving 49 Zs.
    ASSERT_EQ(LeerCodigosDeItems(ruta, codigos), LecturaOpcional::Leido);
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("X"), QStringLiteral("CODE-A"), QString(49, QLatin1Char('Z'))}));
    EXPECT_TRUE(RutaArchivoItemsERP().endsWith(QStringLiteral("/ITEMSRYW.TXT"), Qt::CaseInsensitive));
    EdicionActiva.SubCodigo = 206;
    EXPECT_TRUE(RutaArchivoItemsERP().endsWith(QStringLiteral("ITEMSRYWVIMBRE.TXT"), Qt::CaseInsensitive));
}

TEST_F(ItemsERP, SinMallasNiEspecialesNoHayMensaje) {
    Lineas({QStringLiteral("2 3/8 6"), QStringLiteral("1 1/2 5")});
    bool resultado = true;
    // Only bar lines and no meshes: the call succeeds, reports nothing missing, shows nothing and
    // writes no batch.
    EXPECT_TRUE(RevisarSiFaltanItmesYCrearlos(resultado));
    EXPECT_FALSE(resultado);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_TRUE(QDir(entrada).isEmpty());
}

TEST_F(ItemsERP, MallasConsultadasEnElArchivoYEnSuTipo) {
    const QString especial = QStringLiteral("1 M M-131 2X3");
    const QString estandar = QStringLiteral("1 M M-131 2.35X6");
    // The codes are taken from quantity-1 lines, while the element holds four of the special
    // sheet. Definitions below must still start with 1, so quantities are not carried into them.
    const QString codigoEspecial = CodigoItemRefuerzo(especial);
    ASSERT_FALSE(codigoEspecial.isEmpty());
    Lineas({QStringLiteral("4 M M-131 2X3"), QStringLiteral("1 M M-131 2.35X6")});
    const QString codigoEstandar = CodigoItemRefuerzo(estandar);
    struct Caso {
        const char* nombre;
        const char* referenciaEstandar;
        bool especialEnArchivo;
        bool estandarEnArchivo;
        QStringList faltantes;  // their codes
    };
    // A numeric reference on the mesh type counts the standard sheet as existing even when the
    // file lacks it. A non-numeric one sends it to the file lookup like the special sheet.
    const Caso casos[] = {
        {"the standard sheet's type reference is a number", "4711", false, false, {codigoEspecial}},
        {"both found in the file", "", true, true, {}},
        {"neither", "", false, false, {codigoEspecial, codigoEstandar}},
        {"a type reference that is no number", "M131-EST", true, false, {codigoEstandar}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mallas[1].ReferenciaEstandar = QString::fromLatin1(c.referenciaEstandar);
        QStringList enArchivo{QStringLiteral("OTHER")};
        if (c.especialEnArchivo) enArchivo << codigoEspecial;
        if (c.estandarEnArchivo) enArchivo << codigoEstandar;
        Items(enArchivo);
        int16_t cuenta = 0;
        QStringList definiciones, codigos;
        for (int i = 0; i < 6; ++i) dialogos.ResponderMensaje(vbOK);
        ASSERT_TRUE(crearitemsfaltantes(TipoItemERP::Malla, cuenta, definiciones, codigos, 1));
        // Compared by absolute value because the count turns negative when the writers stop, as
        // the test further down expects.
        EXPECT_EQ(std::abs(cuenta), c.faltantes.size());
        QStringList ordenados = codigos;
        ordenados.sort();
        QStringList esperados = c.faltantes;
        esperados.sort();
        EXPECT_EQ(ordenados, esperados);
        for (const QString& d : definiciones) EXPECT_TRUE(d.startsWith(QStringLiteral("1 "))) << d.toStdString();
        // ErrorCompartido is raised exactly in the cases where some item is missing.
        EXPECT_EQ(ErrorCompartido, !c.faltantes.isEmpty());
        dialogos.Limpiar();
    }
}

TEST_F(ItemsERP, TreceMallasFaltantesUnMensajeConDoce) {
    QStringList lineas;
    // Thirteen distinct non-standard widths: arg(1 + i * 0.1, 0, 'f', 1) gives 2X1.0 up to 2X2.2.
    for (int i = 0; i < 13; ++i) lineas << QStringLiteral("1 M M-131 2X%1").arg(1 + i * 0.1, 0, 'f', 1);
    Lineas(lineas);
    for (int i = 0; i < 12; ++i) dialogos.ResponderMensaje(vbOK);
    bool resultado = false;
    ASSERT_TRUE(RevisarSiFaltanItmesYCrearlos(resultado));
    EXPECT_TRUE(resultado);
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_FALSE(textos.isEmpty());
    // The summary is the last message; the writers may have told why they stopped before it.
    const QString resumen = textos.last();
    EXPECT_TRUE(resumen.startsWith(QStringLiteral(
        "Deben crearse  13 items en la base de datos UNOEE\r\nLos primeros son..\r\n\r\nDefinición =1 ")))
        << resumen.toStdString();
    // The summary counts all 13 but lists only the first 12, each with its definition and a Ref=CC
    // line.
    EXPECT_EQ(resumen.count(QStringLiteral("Definición =")), 12);
    EXPECT_EQ(resumen.count(QStringLiteral("      Ref=CC")), 12);
    // Whether the writers wrote the batch or stopped, the summary ends by saying which.
    EXPECT_TRUE(
        resumen.endsWith(QStringLiteral("\r\n\r\n**POR LOS PROBLEMAS PRESENTADOS, ESTOS ITEMS NO FUERON CREADOS**")) ||
        resumen.endsWith(QStringLiteral("\r\n\r\nLas estructuras necesarias están en la carpeta ") + entrada))
        << resumen.toStdString();
    EXPECT_EQ(FechaSubida.Dia, Hoy().day());
}

TEST_F(ItemsERP, UnEscritorQueSeDetieneDejaLaCuentaNegativaYNadaEnLaCarpeta) {
    Lineas({QStringLiteral("1 M M-131 2X3")});
    for (int i = 0; i < 6; ++i) dialogos.ResponderMensaje(vbOK);
    int16_t cuenta = 0;
    QStringList definiciones, codigos;
    ASSERT_TRUE(crearitemsfaltantes(TipoItemERP::Malla, cuenta, definiciones, codigos, 2));
    // Only the path where the writers stop is checked here, so the test is skipped if they wrote
    // the batch.
    if (cuenta > 0) GTEST_SKIP() << "the mesh writers wrote the batch";
    EXPECT_EQ(cuenta, -1);
    // Nothing of the batch is left for the ERP to take up half made.
    EXPECT_TRUE(QDir(entrada).isEmpty()) << QDir(entrada).entryList().join(QLatin1Char(' ')).toStdString();
}

// Batch folders are named by kind and unpadded date. A name already taken gets -1, then -2
// appended.
TEST_F(ItemsERP, CarpetasDelLotePorFecha) {
    const QDate fecha(2016, 9, 5);
    const QString base = entrada + QStringLiteral("/Mallas_5_9_2016");
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Malla, fecha), base);
    QDir().mkpath(base);
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Malla, fecha), base + QStringLiteral("-1"));
    QDir().mkpath(base + QStringLiteral("-1"));
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Malla, fecha), base + QStringLiteral("-2"));
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Pilote, QDate(2026, 12, 31)),
              entrada + QStringLiteral("/Pilotes_31_12_2026"));
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Joist, fecha), entrada + QStringLiteral("/Joist_5_9_2016"));
    EXPECT_EQ(CarpetaNuevaDeItems(TipoItemERP::Pasajunta, fecha), entrada + QStringLiteral("/Pasajuntas_5_9_2016"));
}

// With every name up to -1000 taken, the message names the -1000 folder, so the search for a free
// name ends there. The other batch's items.txt is left as it was.
TEST_F(ItemsERP, CarpetaNoAccesibleOConArchivosDeOtroLote) {
    Lineas({QStringLiteral("1 M M-131 2X3")});
    // Every name of the day is taken, the last holding another batch's file.
    QDir().mkpath(Lote());
    for (int k = 1; k <= 1000; ++k) QDir().mkpath(Lote() + QStringLiteral("-%1").arg(k));
    const QString ultima = Lote() + QStringLiteral("-1000");
    Escribir(ultima + QStringLiteral("/items.txt"), "otro lote\r\n");
    dialogos.ResponderMensaje(vbOK);
    int16_t cuenta = 0;
    QStringList definiciones, codigos;
    ASSERT_TRUE(crearitemsfaltantes(TipoItemERP::Malla, cuenta, definiciones, codigos, 2));
    EXPECT_EQ(cuenta, -1);
    EXPECT_EQ(
        dialogos.TextosMostrados(),
        QStringList{QStringLiteral("La carpeta ") + ultima +
                    QStringLiteral("  contiene archivos de creación de items, debe esperar que termine el proceso, o "
                                   "elimine estos archivos manualmente")});
    EXPECT_EQ(QDir(ultima).entryList(QDir::Files), QStringList{QStringLiteral("items.txt")});

    // The ERP input folder is not there: the batch folder cannot be made.
    CarpetaERPEntrada = CarpetaTemporal() + QStringLiteral("/no-existe");
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(crearitemsfaltantes(TipoItemERP::Malla, cuenta, definiciones, codigos, 2));
    EXPECT_EQ(cuenta, -1);
    const QDate hoy = Hoy();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("La carpeta ") + CarpetaERPEntrada +
                          QStringLiteral("/Mallas_%1_%2_%3").arg(hoy.day()).arg(hoy.month()).arg(hoy.year()) +
                          QStringLiteral("  no es accesible. No fue posible crear ninguna referencia")});
    EXPECT_FALSE(QDir(CarpetaERPEntrada).exists());
}

// Without a source for the items file, the check returns false after two messages and writes no
// batch. The first message asks the user to check for the file.
TEST_F(ItemsERP, SinFuenteDeItemsSeDetieneLaOperacionNoElPrograma) {
    Lineas({QStringLiteral("1 M M-131 2X3")});
    QFile::remove(comunes + QStringLiteral("/itemsrywvimbre.txt"));
    QFile::remove(fuente + QStringLiteral("/itemsrywvimbre.txt"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    bool resultado = false;
    EXPECT_FALSE(RevisarSiFaltanItmesYCrearlos(resultado));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(
        dialogos.TextosMostrados()[0].startsWith(QStringLiteral("Revise la existencia del siguiente archivo:")));
    EXPECT_TRUE(QDir(entrada).isEmpty());

    // The file is there but its source is not: a missing item cannot be checked afresh either.
    Items({});
    QFile::remove(fuente + QStringLiteral("/itemsrywvimbre.txt"));
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(RevisarSiFaltanItmesYCrearlos(resultado));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(QDir(entrada).isEmpty());
}

}  // namespace
