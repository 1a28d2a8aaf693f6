// The ERP order file of each layout, written from a small price sheet (bars, meshes, a joist, a dowel
// basket and a pile cage) and compared byte for byte with what the layout's rules give; the pricing
// in front of it; and the paths where nothing may be left behind.
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <csignal>

#include "archivos/SesionDeListas.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/ListaPrecios.h"
#include "erp/OrdenesERP.h"
#include "erp/Precios.h"
#include "plataforma/Fechas.h"

namespace {

// Checks the ERP order writers of each layout by filling the shared price sheet, calling one
// writer with a path in a temporary folder and comparing the bytes read back with lines built from
// the padding helpers below. The fixture sets the global catalogs, centre lead times, folders,
// consecutive numbers and job headers in SetUp and puts each of them back in TearDown, so every
// test starts from the same state. Failure tests queue their dialog answers before the call, then
// check the messages shown, that no order file exists and that the upload date is unchanged.
QString Dia(int dias) {
    return Hoy().addDays(dias).toString(QStringLiteral("yyyyMMdd"));
}
QString Blancos(int n) {
    return QString(n, QLatin1Char(' '));
}
// A text padded with blanks to its width (the width of the field in the layout).
QString AnchoOrden(const QString& t, int n) {
    // Appending n blanks and keeping the first n both pads and cuts: ("ab", 4) gives "ab  ", and a
    // text longer than n loses its tail.
    return (t + Blancos(n)).left(n);
}

// Fixture over the interpreter fixture; everything the writers read is global state, so each value
// set here must also be reset in TearDown.
class OrdenesERP : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        // The catalogs are emptied before the test bars are installed, so the bar entries exist
        // when their references are set below.
        VaciarCatalogosYCartilla();
        InstalarBarrasDePrueba();
        datos = CarpetaTemporal() + QStringLiteral("/datos");
        estructuras = CarpetaTemporal() + QStringLiteral("/estructuras");
        for (const QString& c : {datos, estructuras}) QDir().mkpath(c);
        // Tables are indexed [warehouse][centre]; both warehouses of centre 2 share one data
        // folder so the Vimbre tests that switch warehouse find the same templates.
        BodegaActual = 0;
        CentroActual = 2;
        CarpetasBodega[0][2] = datos;
        CarpetasBodega[1][2] = datos;
        CarpetasEstructuras[0][2] = estructuras;
        // 12345 is the order number that appears in every expected line and in the file names.
        ConsecutivoCartilla[0][2] = 12345;
        ConsecutivoCartilla[1][2] = 12345;
        // Lead times of centre 2: coils and stock 3 days, bent bars 5, standard, special and
        // super-special sheets 10, 12 and 14.
        CentrosOperacion[2].Valores = {0, 3, 5, 0, 0, 10, 12, 14};
        // These references tie the catalog to the sheet codes: B38-6 is a stock bar, FIG12 a bent
        // bar, and the two M131 codes the standard and special sheets, which is how each sheet
        // entry gets its lead time.
        Barras[Barra3_8].RefLongitud[0][1] = QStringLiteral("B38-6");
        Barras[Barra3_8].UnidadEstandar = QStringLiteral("KGS ");
        Barras[Barra1_2].RefFigurada[0] = QStringLiteral("FIG12");
        Barras[Barra1_2].UnidadFigurado = QStringLiteral("KGS ");
        NumeroMallas = 1;
        Mallas[1].Nomenclatura[1] = QStringLiteral("M-131");
        Mallas[1].ReferenciaEstandar = QStringLiteral("M131-EST");
        Mallas[1].ReferenciaEspecial = QStringLiteral("M131-ESP");
        DatosGenerales& c = Cabeceras[0];
        c.Nit = QStringLiteral("900123456-7");
        // The blanks around 45 show how each layout treats the work number: Torvalle writes
        // "0000045", the fixed-width layouts " 45", the comma layout "45".
        c.NumeroObra = QStringLiteral(" 45 ");
        c.DireccionFacturacion = QStringLiteral("C01 PLANTA NORTE");
        c.Cabecera1 = QStringLiteral("Obra Norte");
        c.Cabecera2 = QStringLiteral("Observación torre 2");
        // The upload date starts at zero so the failure tests can check that nothing set it.
        FechaSubida = FechaSubidaCartilla{};
        OperacionCancelada = false;
    }
    // Resets every global the fixture or a test changed, before the base fixture tears down.
    void TearDown() override {
        VaciarCatalogosYCartilla();
        for (auto* tabla : {&CarpetasBodega, &CarpetasEstructuras, &CarpetasRespaldoEstructuras})
            for (auto& fila : *tabla) fila.fill(QString());
        ConsecutivoCartilla = {};
        CentrosOperacion[2] = CentroOperacion{};
        Cabeceras[0] = DatosGenerales{};
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        ListaPrecios = TablaPrecios{};
        FechaSubida = FechaSubidaCartilla{};
        OperacionCancelada = false;
        PruebaInterprete::TearDown();
    }
    // An entry of the price sheet.
    static void Entrada(const char* codigo, const char* unidad, double cantidad, float precio) {
        DatosCotizacion& p = PreciosDeLaCartilla[0];
        // The count is incremented first, so items are 1-based: the first entry lands at index 1.
        const size_t i = size_t(++p.NumeroItems);
        p.Codigo[i] = QString::fromUtf8(codigo);
        p.Unidad[i] = QString::fromUtf8(unidad);
        p.Cantidad[i] = cantidad;
        p.Precio[i] = precio;
    }
    // The sheet of the small schedule: stock and bent bars, a standard and a special mesh sheet, a
    // joist, a dowel basket, and a pile cage that the schedule no longer uses (quantity 0).
    static void HojaDePrecios() {
        // Clearing the sheet restarts the item count at 0.
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        Entrada("B38-6", "KGS ", 1234.5, 2500);
        Entrada("FIG12", "KGS ", 13.44, 2.25f);
        Entrada("M131-EST", "UND ", 7, 180000);
        Entrada("M131-ESP", "KGS ", 0.25, 12.5f);
        Entrada("J45A1_5300", "UND ", 2, 95000);
        Entrada("3/8_3000110450_W12345", "UND ", 12, 40000);
        Entrada("3/4D600_W350L9000", "UND ", 0, 1);
    }
    // Writes the lines as Latin-1 with CRLF after each one, the last one included, creating the
    // folder first; a failed open stops the helper and fails the test.
    static void Plantilla(const QString& ruta, const QStringList& lineas) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        // A missing file and an empty one both read as an empty array, so absence is checked
        // separately with QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Expected file bytes: each line in Latin-1 followed by CRLF; an empty list gives an empty
    // array.
    static QByteArray Archivo(const QStringList& lineas) {
        QByteArray b;
        for (const QString& l : lineas) b += l.toLatin1() + "\r\n";
        return b;
    }
    QString datos, estructuras;
};

TEST_F(OrdenesERP, TorvalleLineasSeparadasPorTabuladorConPlazosDelCentro) {
    HojaDePrecios();
    // The file is named by the order number padded to ten digits.
    const QString ruta = estructuras + QStringLiteral("/0000012345.txt");
    ASSERT_TRUE(EscribirPedidoConReferencias(ruta));

    // Header fields: the number padded to 7, the tax identifier padded to 16, the work number as
    // seven digits, the first three letters of the billing address and a blank, then both headers
    // joined by "   /   " and padded to 128; a tab also precedes the code.
    const QString cabecera = QStringLiteral("12345  \t900123456-7     \t0000045\tC01 \t") +
                             AnchoOrden(QStringLiteral("Obra Norte   /   Observación torre 2"), 128) +
                             QLatin1Char('\t');
    // Each line adds the code padded or cut to 18 (the basket becomes "3/8_3000110450_W12"), the
    // quantity with three decimals padded to 13 ("1234.500" plus 5 blanks), and the delivery date;
    // the pile with quantity 0 gives no line.
    const QStringList esperadas = {
        cabecera + QStringLiteral("B38-6             \t1234.500     \t") + Dia(3),   // stock: first lead time
        cabecera + QStringLiteral("FIG12             \t13.440       \t") + Dia(5),   // bent bar: second
        cabecera + QStringLiteral("M131-EST          \t7.000        \t") + Dia(10),  // standard sheet: fifth
        cabecera + QStringLiteral("M131-ESP          \t0.250        \t") + Dia(12),  // special sheet: sixth
        cabecera + QStringLiteral("J45A1_5300        \t2.000        \t") + Dia(8),   // known nowhere: 8 days
        cabecera + QStringLiteral("3/8_3000110450_W12\t12.000       \t") + Dia(8),
    };
    const QByteArray escrito = Leer(ruta);
    // On failure the written bytes are printed beside the mismatch.
    EXPECT_EQ(escrito, Archivo(esperadas)) << escrito.toStdString();
    // The accented letter is one byte of the Windows code page.
    EXPECT_TRUE(escrito.contains("Observaci\xf3n"));
    // The work number keeps its seven-digit form; the upload date is that of the last line written.
    EXPECT_EQ(Cabeceras[0].NumeroObra, QStringLiteral("0000045"));
    // The last line written is the basket at 8 days, so the upload date is today plus 8.
    const QDate ultimo = Hoy().addDays(8);
    EXPECT_EQ(FechaSubida.Dia, ultimo.day());
    EXPECT_EQ(FechaSubida.Mes, ultimo.month());
    EXPECT_EQ(FechaSubida.Ano, ultimo.year());
    // The delivery-date tables hold every entry, the unused pile too.
    ASSERT_EQ(NumeroFechasEntrega, 7);
    EXPECT_EQ(ItemsFechasEntrega[7], QStringLiteral("3/4D600_W350L9000"));
    EXPECT_EQ(FechasEntregaPropuestas[2], Hoy().addDays(5));
    EXPECT_EQ(FechasEntrega[2], FechasEntregaPropuestas[2]);
}

TEST_F(OrdenesERP, TorvalleNumerosLargosYHojaVacia) {
    // A seven-digit number fills its field; a work number of more than seven digits keeps its last
    // seven; an empty sheet gives an empty file, and today as upload date.
    ConsecutivoCartilla[0][2] = 1234567;
    Cabeceras[0].NumeroObra = QStringLiteral("123456789");
    PreciosDeLaCartilla[0] = DatosCotizacion{};
    Entrada("B38-6", "KGS ", 1, 1);
    const QString ruta = estructuras + QStringLiteral("/a.txt");
    ASSERT_TRUE(EscribirPedidoConReferencias(ruta));
    EXPECT_TRUE(Leer(ruta).startsWith("1234567\t900123456-7     \t3456789\t"));

    // With an empty sheet the writer still succeeds, writes no line and sets the upload date to
    // today.
    PreciosDeLaCartilla[0] = DatosCotizacion{};
    ASSERT_TRUE(EscribirPedidoConReferencias(ruta));
    EXPECT_EQ(Leer(ruta), QByteArray());
    EXPECT_EQ(FechaSubida.Dia, Hoy().day());
}

TEST_F(OrdenesERP, VimbreLineasDeLaPlantillaDeCuarentaYOchoCampos) {
    // Sub-code 3: the template comes from Estructuras3, field 41 repeats field 37 and warehouse 1 is
    // "03".
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 3;
    BodegaActual = 1;
    QStringList plantilla;
    QString constantes;  // what the template's own fields give, in order
    // Template lines marked KESTRA are fields the writer fills; "3 SPC" gives three blanks,
    // CENTRO_OPERACIONES the sub-code, an empty quoted text nothing, and any other quoted text is
    // copied without its quotes.
    for (int k = 1; k <= 48; ++k) {
        switch (k) {
            case 3:
            case 4:
            case 5:
            case 6:
            case 14:
            case 15:
            case 22:
            case 24:
            case 25:
            case 31:
            case 37:
            case 41:
            case 43:
            case 48:
                plantilla << QStringLiteral("KESTRA campo %1").arg(k);
                break;
            case 2:
                plantilla << QStringLiteral("3 SPC");
                break;
            case 7:
                plantilla << QStringLiteral("\"CENTRO_OPERACIONES\"");
                break;
            case 9:
                plantilla << QStringLiteral("\"\"");
                break;
            default:
                plantilla << QStringLiteral("\" C%1 \"").arg(k);
                break;
        }
    }
    // Only the first 48 lines make the record, so this extra line never reaches the output.
    plantilla << QStringLiteral("\"ignored line 49\"");
    Plantilla(datos + QStringLiteral("/Estructuras3/EstructuraPedidos.txt"), plantilla);
    PreciosDeLaCartilla[0] = DatosCotizacion{};
    // The code "77" with quantity 0 writes no line, so three lines are expected from four entries.
    Entrada("1234567", "KGS ", 1234.567, 2500);
    Entrada("CCQ_50_50_150_150", "UND", 0.5, 12.5f);
    Entrada("77", "KGS ", 0, 3);
    Entrada("123456", "KGS ", 123456.78, 0.5f);
    const QString ruta = estructuras + QStringLiteral("/0000012345.ESTRUCTURA");
    ASSERT_TRUE(EscribirPedidoERP(ruta));

    const QString obs = AnchoOrden(QStringLiteral("Obra Norte   /   Observación torre 2"), 255);
    // Builds an expected line as the 48 fields joined with no separator; only the code, unit,
    // quantity and price change from line to line.
    auto linea = [&](const char* f15, const char* f24, const char* f25, const char* f31) {
        QString l;
        for (int k = 1; k <= 48; ++k) {
            switch (k) {
                case 2:
                    l += Blancos(3);
                    break;
                // Fixed fields: number padded to 10, tax identifier to 15, work number " 45",
                // sub-code 3, today and today plus 7, number again padded to 15, and the warehouse
                // code followed by 18 blanks.
                case 3:
                    l += QStringLiteral("12345     ");
                    break;
                case 4:
                case 6:
                    l += QStringLiteral("900123456-7    ");
                    break;
                case 5:
                    l += QStringLiteral(" 45");
                    break;
                case 7:
                    l += QStringLiteral("3");
                    break;
                case 9:
                    break;
                case 14:
                    l += Dia(0);
                    break;
                case 15:
                    l += QString::fromLatin1(f15);
                    break;
                case 22:
                    l += Dia(7);
                    break;
                case 24:
                    l += QString::fromLatin1(f24);
                    break;
                case 25:
                    l += QString::fromLatin1(f25);
                    break;
                case 31:
                    l += QString::fromLatin1(f31);
                    break;
                case 37:
                case 41:
                    l += obs;
                    break;
                case 43:
                    l += QStringLiteral("12345          ");
                    break;
                case 48:
                    l += QStringLiteral("03") + Blancos(18);
                    break;
                default:
                    l += QStringLiteral(" C%1 ").arg(k);
                    break;
            }
        }
        return l;
    };
    // Prices are written in ten-thousandths over 15 digits (12.5 gives 125000), codes as their
    // leading digits zero-padded to 7, and the unit "UND" padded to "UND ".
    const QStringList esperadas = {
        linea("1234567", "KGS ", "0000012345700", "000000025000000"),
        // A code that does not begin with digits gives zeros; half a unit is 5000 ten-thousandths.
        linea("0000000", "UND ", "0000000005000", "000000000125000"),
        // The quantity passes through single precision: its eighth digit is lost.
        linea("0123456", "KGS ", "0001234568000", "000000000005000"),
    };
    EXPECT_EQ(Leer(ruta), Archivo(esperadas));
    EXPECT_EQ(FechaSubida.Dia, Hoy().day());
    // The zero-quantity entry is still counted among the delivery dates.
    EXPECT_EQ(NumeroFechasEntrega, 4);
}

TEST_F(OrdenesERP, VimbreCamposQueCambianConSubcodigoYBodega) {
    struct Caso {
        int16_t subCodigo;
        int16_t bodega;
        const char* carpeta;
        bool copia41;
        const char* bodegaERP;
    };
    // Each case gives the template folder for the sub-code, whether field 41 copies field 37, and
    // the warehouse code; warehouse 1 is "06" here but "03" under sub-code 3.
    const Caso casos[] = {
        {0, 0, "Estructuras", false, "02"},
        {0, 1, "Estructuras", false, "06"},
        {206, 1, "Estructuras206", false, "06"},
        {3, 0, "Estructuras3", true, "02"},
    };
    EdicionActiva.Vimbre = true;
    QStringList plantilla;
    // Every field is KESTRA so that all output comes from the writer; index 6 is field 7.
    for (int k = 1; k <= 48; ++k) plantilla << QStringLiteral("KESTRA");
    plantilla[6] = QStringLiteral("CENTRO_OPERACIONES");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta + std::to_string(c.bodega));
        EdicionActiva.SubCodigo = c.subCodigo;
        BodegaActual = c.bodega;
        Plantilla(datos + QLatin1Char('/') + QString::fromLatin1(c.carpeta) + QStringLiteral("/EstructuraPedidos.txt"),
                  plantilla);
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        Entrada("5", "KGS ", 1, 1);
        const QString ruta = estructuras + QStringLiteral("/x.ESTRUCTURA");
        ASSERT_TRUE(EscribirPedidoERP(ruta));
        const QString l = QString::fromLatin1(Leer(ruta));
        ASSERT_TRUE(l.endsWith(QStringLiteral("\r\n")));
        // Fields 3 to 7 of this template: number, tax identifier, work number, tax identifier, sub-code.
        EXPECT_EQ(l.mid(10 + 15 + 3 + 15, QString::number(c.subCodigo).size()), QString::number(c.subCodigo));
        // Field 48 is last on the line, after field 43's number padded to 15.
        EXPECT_TRUE(l.endsWith(QStringLiteral("12345          ") + QString::fromLatin1(c.bodegaERP) + Blancos(18) +
                               QStringLiteral("\r\n")));
        const QString obs = AnchoOrden(QStringLiteral("Obra Norte   /   Observación torre 2"), 255);
        // Fields 38 to 40 give nothing in this template, so a copy in field 41 sits right after
        // field 37; the count also rules out a third copy.
        EXPECT_EQ(l.contains(obs + obs), c.copia41);
        EXPECT_EQ(l.count(obs), c.copia41 ? 2 : 1);
    }
}

TEST_F(OrdenesERP, VimbreSinPlantillaNoEscribeNada) {
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 0;
    HojaDePrecios();
    const QString ruta = estructuras + QStringLiteral("/0000012345.ESTRUCTURA");
    const QString plantilla = datos + QStringLiteral("/Estructuras/EstructuraPedidos.txt");
    // Two OK answers are queued because the missing template yields two messages.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EscribirPedidoERP(ruta));
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{QStringLiteral("No se encontró el archivo ") + plantilla +
                               QStringLiteral("  que es la base para la fabricación de estructuras"),
                           QStringLiteral("Debe configurar el KESTRA")}));
    EXPECT_FALSE(QFile::exists(ruta));
    // The template folder is there for the business to fill.
    EXPECT_TRUE(QDir(datos + QStringLiteral("/Estructuras")).exists());
    // Zero is the value SetUp left, so the failed write never set an upload date.
    EXPECT_EQ(FechaSubida.Dia, 0);

    // A template shorter than its record is refused by name, also with nothing written.
    Plantilla(datos + QStringLiteral("/Estructuras/EstructuraPedidos.txt"), {QStringLiteral("\"A\"")});
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EscribirPedidoERP(ruta));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("EstructuraPedidos.txt")));
    EXPECT_FALSE(QFile::exists(ruta));
}

// A template that the system could not look at is not a missing one: the user is told the file and the
// reason, not asked to configure the program, and no order file is written.
TEST_F(OrdenesERP, VimbrePlantillaQueNoSePuedeVerSeDiceConSuMotivo) {
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 0;
    HojaDePrecios();
    const QString ruta = estructuras + QStringLiteral("/0000012345.ESTRUCTURA");
    const QString plantilla = datos + QStringLiteral("/Estructuras/EstructuraPedidos.txt");
    Plantilla(plantilla, {QStringLiteral("\"A\"")});
    // Each failure case has its own traced pass with fresh dialogs and a single queued answer.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a template read cut short is refused by its reader
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        // The failing look lives in the loop body, so it applies to one case only.
        const MiradaQueFalla mirada(QStringLiteral("/EstructuraPedidos.txt"), falla.mirada);
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(EscribirPedidoERP(ruta));
        // The message is the path, a carriage return and the reason that goes with the case.
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No fue posible leer el archivo ") +
                                                          plantilla + QLatin1Char('\r') + falla.motivo});
        EXPECT_FALSE(QFile::exists(ruta));
        EXPECT_EQ(FechaSubida.Dia, 0);
    }
}

TEST_F(OrdenesERP, VastrelYFormaDePagoLineaCompleta) {
    PreciosDeLaCartilla[0] = DatosCotizacion{};
    Entrada("B38-6", "KGS", 0.5, 12.3f);
    Entrada("FIG12", "KGS ", 0, 1);
    const QString ruta = estructuras + QStringLiteral("/v.ESTRUCTURA");
    // Fields are joined by "  ,  ": the code centred in 10 ("   B38-6  "), the unit padded to 5,
    // the quantity without a leading zero padded to 8 (".5"), and the price with four decimals
    // padded to 13; FIG12 with quantity 0 is left out.
    ASSERT_TRUE(EscribirPedidoAnchoFijo(ruta));
    const QString sep = QStringLiteral("  ,  ");
    EXPECT_EQ(Leer(ruta), Archivo({QStringLiteral("12345     ") + sep + QStringLiteral("900123456-7    ") + sep +
                                   QStringLiteral(" 45") + sep + Dia(0) + sep +
                                   QStringLiteral("Obra Norte   /   Observación torre 2   ") + sep +
                                   QStringLiteral("   B38-6  ") + sep + QStringLiteral("KGS  ") + sep +
                                   QStringLiteral(".5      ") + sep + QStringLiteral("12.3000      ")}));

    struct Caso {
        int16_t pago;
        const char* campo;
    };
    // Of the payment forms tried, 200, 202 and 0 give CON and the others CRE.
    for (const Caso& c : {Caso{200, "CON"}, Caso{202, "CON"}, Caso{208, "CRE"}, Caso{222, "CRE"}, Caso{230, "CRE"},
                          Caso{260, "CRE"}, Caso{0, "CON"}}) {
        PreciosDeLaCartilla[0].FormaDePago = c.pago;
        ASSERT_TRUE(EscribirPedidoConFormaDePago(ruta));
        // This layout trims the work number, dates as ddMMyyyy, puts the price before the
        // quantity, both with two decimals, and joins the headers with a bare "/" padded to 40.
        EXPECT_EQ(Leer(ruta),
                  Archivo({QStringLiteral("45,") + Hoy().toString(QStringLiteral("ddMMyyyy")) + QLatin1Char(',') +
                           QString::fromLatin1(c.campo) + QStringLiteral(",B38-6,KGS,12.30,0.50,") +
                           AnchoOrden(QStringLiteral("Obra Norte/Observación torre 2"), 40)}))
            << c.pago;
    }
}

TEST_F(OrdenesERP, UnArchivoQueNoSePuedeEscribirDejaElAnteriorYLaFechaDeSubida) {
    HojaDePrecios();
    FechaSubida = FechaSubidaCartilla{3, 4, 2025};
    // The folder does not exist, so the file cannot be opened.
    const QString ruta = estructuras + QStringLiteral("/no-existe/0000012345.txt");
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EscribirPedidoConReferencias(ruta));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No fue posible escribir el archivo ") + ruta});
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(FechaSubida.Dia, 3);
    EXPECT_EQ(FechaSubida.Ano, 2025);
    // Hidden files are listed too, so a leftover partial file would fail this check.
    EXPECT_TRUE(QDir(estructuras).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(OrdenesERP, TorvallePrecioLaCartillaAntesDeEscribir) {
    EdicionActiva.Torvalle = true;
    // Two prices for the codes that the schedule's bars map to.
    ListaPrecios.Redimensionar(10);
    ListaPrecios.NumeroPrecios = 2;
    ListaPrecios.Codigo[1] = QStringLiteral("B38-6");
    ListaPrecios.Unidad[1] = QStringLiteral("KGS ");
    ListaPrecios.Precio[1] = 2;
    ListaPrecios.Codigo[2] = QStringLiteral("FIG12");
    ListaPrecios.Unidad[2] = QStringLiteral("KGS ");
    ListaPrecios.Precio[2] = 3;
    // Element built twice: 4 stock bars of 6 m at 0.56 kg/m and 2 bent bars of 5 m at 0.994 kg/m.
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("V-1");
    el.Cantidad = 2;
    el.NumeroLineas = 2;
    el.Lineas[1] = QStringLiteral("2 3/8 6");
    el.Lineas[2] = QStringLiteral("1 1/2 5");
    NumeroElementos[0] = 1;
    const QString ruta = estructuras + QStringLiteral("/0000012345.txt");
    // This call prices the schedule first and then writes it, so the quantities come from the
    // element, not from a ready sheet.
    ASSERT_TRUE(GenerarPedidoConReferencias(ruta));
    const QStringList lineas = QString::fromLatin1(Leer(ruta)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2);
    QStringList codigosYCantidades;
    // Fields 5 and 6, counting from 0, are the code and the quantity: 4 × 6 m × 0.56 gives 13.440
    // and 2 × 5 m × 0.994 gives 9.940.
    for (const QString& l : lineas) codigosYCantidades << l.section(QLatin1Char('\t'), 5, 6);
    // Sorted so the check does not depend on the order of the lines.
    codigosYCantidades.sort();
    EXPECT_EQ(codigosYCantidades, (QStringList{QStringLiteral("B38-6             \t13.440       "),
                                               QStringLiteral("FIG12             \t9.940        ")}));
}

TEST_F(OrdenesERP, UnaEscrituraCortadaDejaElArchivoAnterior) {
    // An earlier order file of the same path survives a write that runs out of room half way.
    HojaDePrecios();
    FechaSubida = FechaSubidaCartilla{3, 4, 2025};
    const QString ruta = estructuras + QStringLiteral("/0000012345.txt");
    const QByteArray anterior = "anterior\r\n";
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit limite = original;
    // The limit is the old size plus 20 bytes, 30 in all, less than one order line.
    limite.rlim_cur = static_cast<rlim_t>(anterior.size() + 20);
    // SIGXFSZ is ignored so that going over the limit fails the write instead of ending the test
    // process.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    dialogos.ResponderMensaje(vbOK);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool escrito = EscribirPedidoConReferencias(ruta);
    // The limit and the handler are put back before any check, so a failing expectation cannot
    // leave them in place.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(escrito);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No fue posible escribir el archivo ") + ruta});
    EXPECT_EQ(Leer(ruta), anterior);
    // Only the earlier file remains, with its old content and no partial file beside it.
    EXPECT_EQ(QDir(estructuras).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("0000012345.txt")});
    EXPECT_EQ(FechaSubida.Dia, 3);
    EXPECT_EQ(FechaSubida.Ano, 2025);
}

}  // namespace
