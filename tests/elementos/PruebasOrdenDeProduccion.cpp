// The order wizard's forward step in the Torvalle edition: where the production order and the ERP
// order go, the confirmation, the refusal of an order already processed, and the stops that leave
// nothing behind.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "archivos/ArchivosPedido.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "elementos/SeleccionElementos.h"
#include "elementos/SeleccionElementosPedido.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/ListaPrecios.h"
#include "erp/Precios.h"
#include "plataforma/Fechas.h"

namespace {

// Every file below a folder, as paths relative to it.
QStringList ArchivosBajo(const QString& carpeta) {
    QStringList t;
    QDir raiz(carpeta);
    // The walker is a std::function so the lambda can call itself for each subfolder. Hidden
    // entries are included so stray files still count, and sorting makes comparisons independent
    // of directory order.
    std::function<void(const QString&)> recorrer = [&](const QString& c) {
        QDir d(c);
        for (const QFileInfo& i : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (i.isDir())
                recorrer(i.filePath());
            else
                t << raiz.relativeFilePath(i.filePath());
        }
    };
    recorrer(carpeta);
    t.sort();
    return t;
}

// The fixture runs the Torvalle edition with warehouse 0 and centre 0. Their warehouse, structures
// and backup folders point into a fresh temporary root. The card holds one element, V-1, with the
// line "3 3/8 6". That bar's reference B38-6 appears in the price list at 2 per KGS, so pricing
// succeeds unless a test changes it.
class OrdenDeProduccion : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        VaciarCatalogosYCartilla();
        InstalarBarrasDePrueba();
        EdicionActiva.Torvalle = true;
        raiz = CarpetaTemporal();
        bodega = raiz + QStringLiteral("/bodega0");
        estructuras = raiz + QStringLiteral("/estructuras");
        respaldo = raiz + QStringLiteral("/respaldo");
        // The folders exist up front, because tests compare the exact set of files that appears
        // under the root.
        for (const QString& c : {bodega, estructuras, respaldo}) QDir().mkpath(c);
        BodegaActual = 0;
        CentroActual = 0;
        CarpetasBodega[0][0] = bodega;
        CarpetasEstructuras[0][0] = estructuras;
        CarpetasRespaldoEstructuras[0][0] = respaldo;
        // Consecutive 123 gives the file names 0000000123, padded to ten digits.
        ConsecutivoCartilla[0][0] = 123;
        Barras[Barra3_8].RefLongitud[0][1] = QStringLiteral("B38-6");
        // The unit carries the same trailing space as the price list entry.
        Barras[Barra3_8].UnidadEstandar = QStringLiteral("KGS ");
        NumeroBarras = 8;
        ListaPrecios.Redimensionar(10);
        ListaPrecios.NumeroPrecios = 1;
        ListaPrecios.Codigo[1] = QStringLiteral("B38-6");
        ListaPrecios.Unidad[1] = QStringLiteral("KGS ");
        ListaPrecios.Precio[1] = 2;
        ElementoCartilla& el = Elementos(0, 1);
        el.Nombre = QStringLiteral("V-1");
        el.Cantidad = 1;
        el.NumeroLineas = 1;
        el.Lineas[1] = QStringLiteral("3 3/8 6");
        NumeroElementos[0] = 1;
        Cabeceras[0].Nit = QStringLiteral("900123");
        Cabeceras[0].NumeroObra = QStringLiteral("45");
        hoy = Hoy();
        // The order date is today with a two-digit year, so a dated order lands in the folder
        // Cargue(0).
        FechaCreacionPedido = FechaPedido{int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year() % 100)};
        PedidoConFecha = true;
        PedidoCancelado = false;
        // The upload date starts cleared, so tests can check that Dia stays 0 when no ERP order
        // was written.
        FechaSubida = FechaSubidaCartilla{};
        ErrorCompartido = false;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        // Every global that SetUp filled is cleared again, so later suites see no folders, prices
        // or pending order file.
        for (auto* tabla : {&CarpetasBodega, &CarpetasEstructuras, &CarpetasRespaldoEstructuras})
            for (auto& fila : *tabla) fila.fill(QString());
        ConsecutivoCartilla = {};
        Cabeceras[0] = DatosGenerales{};
        ListaPrecios = TablaPrecios{};
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        PedidoConFecha = false;
        PedidoCancelado = false;
        FechaSubida = FechaSubidaCartilla{};
        ArchivoPedido.clear();
        ErrorCompartido = false;
        PruebaInterprete::TearDown();
    }
    // The load folder of a date: month-day-year, two digits each.
    QString Cargue(int dias) const { return hoy.addDays(dias).toString(QStringLiteral("MM-dd-yy")); }
    // Creating the parent folders first lets this plant either a prior order file or a file where
    // a folder is expected. The ASSERT returns only from this helper.
    static void Crear(const QString& ruta) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    QString raiz, bodega, estructuras, respaldo;
    QDate hoy;
};

TEST_F(OrdenDeProduccion, ConFechaEscribeElPedidoElPedidoERPYSuCopia) {
    // One scripted OK answers the creation notice.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_TRUE(CrearOrdenDeProduccion());
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  123")});
    EXPECT_FALSE(PedidoCancelado);
    const QString cargue = Cargue(0);
    // Exactly three files result: the order in today's load folder, the ERP order under
    // structures, and its copy under backup.
    EXPECT_EQ(ArchivosBajo(raiz),
              (QStringList{QStringLiteral("bodega0/") + cargue + QStringLiteral("/0000000123.PEDIDO"),
                           QStringLiteral("estructuras/0000000123.txt"), QStringLiteral("respaldo/0000000123.txt")}));
    EXPECT_EQ(QDir(CarpetaPedidos).dirName(), cargue);
    EXPECT_TRUE(ArchivoPedidoERP.endsWith(QStringLiteral("0000000123.txt")));
    // The copy is the ERP order file unchanged: one line for the 3 bars of 6 m at 0.56 kg/m.
    QFile erp(estructuras + QStringLiteral("/0000000123.txt"));
    QFile copia(respaldo + QStringLiteral("/0000000123.txt"));
    ASSERT_TRUE(erp.open(QIODevice::ReadOnly) && copia.open(QIODevice::ReadOnly));
    const QByteArray contenido = erp.readAll();
    EXPECT_EQ(copia.readAll(), contenido);
    // The ERP line starts with the consecutive, the padded Nit and the work number padded to seven
    // digits, 45 becoming 0000045.
    EXPECT_TRUE(contenido.startsWith("123    \t900123          \t0000045\t")) << contenido.toStdString();
    // 3 bars of 6 m give 18 m, and 18 times 0.56 gives the 10.080 kg quantity.
    EXPECT_TRUE(contenido.contains("\tB38-6             \t10.080       \t")) << contenido.toStdString();
    EXPECT_EQ(contenido.count("\r\n"), 1);
    EXPECT_GT(FechaSubida.Dia, 0);
}

// The ERP order's copy that cannot be written says where it was to go and the system's reason; the order
// and the ERP order stay written.
TEST_F(OrdenDeProduccion, UnaCopiaDelPedidoERPQueNoSeEscribeDiceElMotivo) {
    // Removing the backup folder and planting a file in its place makes the copy fail. Two OK
    // answers cover the creation notice and the error.
    QDir(respaldo).removeRecursively();
    Crear(respaldo);  // a file where the copy's folder goes
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_TRUE(CrearOrdenDeProduccion());
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    // The message names the source and target, then a CR and the system's reason.
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("No fue posible copiar el archivo ") + ArchivoPedidoERP + QStringLiteral(" en ") +
                  respaldo + QStringLiteral("/0000000123.txt\rUna parte de la ruta no es una carpeta"));
    EXPECT_TRUE(QFile::exists(estructuras + QStringLiteral("/0000000123.txt")));
}

TEST_F(OrdenDeProduccion, SinFechaVaALaCarpetaDePedidosSinFecha) {
    // Without a date, the order goes to PedidosSinFecha and the notice adds "Sin fecha
    // determinada".
    PedidoConFecha = false;
    // The backup folder is the structures folder itself: no copy is made.
    CarpetasRespaldoEstructuras[0][0] = estructuras;
    ConsecutivoCartilla[0][0] = 45;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_TRUE(CrearOrdenDeProduccion());
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  45  Sin fecha determinada")});
    EXPECT_EQ(ArchivosBajo(raiz), (QStringList{QStringLiteral("bodega0/PedidosSinFecha/0000000045.PEDIDO"),
                                               QStringLiteral("estructuras/0000000045.txt")}));
}

TEST_F(OrdenDeProduccion, UnaOrdenYaProcesadaSeRechazaSinEscribirNada) {
    struct Caso {
        const char* nombre;
        int dias;
        const char* archivo;
        const char* fechaNombrada;  // empty: not refused
    };
    // A prior file for the same number is refused when found within 19 or 20 days on either side
    // of today, but not at 21 days before. A name beginning with the number counts, while another
    // number or the undated folder does not. The value 9999 selects the undated folder in this
    // table.
    const Caso casos[] = {
        {"19 días antes", -19, "0000000123.PEDIDO", "-19"},
        {"21 días antes", -21, "0000000123.PEDIDO", ""},
        {"20 días después", 20, "0000000123.PEDIDO", "20"},
        {"nombre que empieza por el número", -3, "0000000123_B.PEDIDO", "-3"},
        {"otro número", 0, "0000000124.PEDIDO", ""},
        {"sin fecha", 9999, "0000000123.PEDIDO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The folders are rebuilt for each case, so files left by an earlier case cannot trigger
        // or mask a refusal.
        QDir(bodega).removeRecursively();
        QDir(estructuras).removeRecursively();
        QDir(respaldo).removeRecursively();
        for (const QString& c : {bodega, estructuras, respaldo}) QDir().mkpath(c);
        const QString carpeta = c.dias == 9999 ? QStringLiteral("PedidosSinFecha") : Cargue(c.dias);
        const QString previo = bodega + QLatin1Char('/') + carpeta + QLatin1Char('/') + QString::fromLatin1(c.archivo);
        Crear(previo);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        // An empty fechaNombrada means the order is accepted. Otherwise its number is the day
        // offset whose load folder the message names.
        const bool refusado = *c.fechaNombrada != '\0';
        const bool cierra = CrearOrdenDeProduccion();
        if (refusado) {
            EXPECT_FALSE(cierra);
            EXPECT_EQ(
                dialogos.TextosMostrados(),
                QStringList{QStringLiteral("Existe una orden ya procesada en la fecha ") +
                            Cargue(QByteArray(c.fechaNombrada).toInt()) +
                            QStringLiteral("\rCon el número  123\r\nDEBE ELIMINAR LA ORDEN DE PRODUCCION DESDE EL "
                                           "PROGRAMA DE PEDIDOS")});
            // Only the planted file remains, and the structures folder stays empty.
            EXPECT_EQ(ArchivosBajo(raiz).size(), 1);
            EXPECT_TRUE(QDir(estructuras).isEmpty());
        } else {
            EXPECT_TRUE(cierra);
            EXPECT_EQ(dialogos.TextosMostrados(),
                      QStringList{QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  123")});
        }
        EXPECT_FALSE(PedidoCancelado);
    }
}

TEST_F(OrdenDeProduccion, UnPedidoQueNoSePuedeEscribirNoSeConfirmaYLaVentanaSigue) {
    // The load folder of today's date is a file: the order cannot be written there.
    Crear(bodega + QLatin1Char('/') + Cargue(0));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(CrearOrdenDeProduccion());
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("No fue posible escribir el archivo ")))
        << dialogos.TextosMostrados()[0].toStdString();
    EXPECT_FALSE(PedidoCancelado);
    EXPECT_TRUE(QDir(estructuras).isEmpty());
    EXPECT_TRUE(QDir(respaldo).isEmpty());
    EXPECT_EQ(FechaSubida.Dia, 0);
}

TEST_F(OrdenDeProduccion, SinPrecioLaVentanaSigueSinEscribirNada) {
    // The item has no price and the business's items file cannot be fetched: pricing stops.
    UsarCarpetaProgramaTemporal();
    EdicionActiva.PreciosDeEmpresa = true;
    ListaPrecios.NumeroPrecios = 0;
    // Four OK answers are queued for whatever notices pricing shows. The test checks only that no
    // creation notice appears and nothing is written.
    for (int i = 0; i < 4; ++i) dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(CrearOrdenDeProduccion());
    EXPECT_FALSE(dialogos.TextosMostrados().isEmpty());
    EXPECT_FALSE(dialogos.TextosMostrados().join(QLatin1Char('|')).contains(QStringLiteral("SE HA CREADO")));
    EXPECT_FALSE(PedidoCancelado);
    EXPECT_TRUE(QDir(bodega).isEmpty());
    EXPECT_TRUE(QDir(estructuras).isEmpty());
}

TEST_F(OrdenDeProduccion, UnTipoQueElCatalogoNoTieneCancelaLaOrden) {
    // An unknown bar size and an unknown mesh name each still return true, which closes the
    // wizard, but they mark the order cancelled with no files written.
    const char* lineas[] = {"2 9/9 6", "2 M M-999 2X3"};
    for (const char* linea : lineas) {
        SCOPED_TRACE(linea);
        Elementos(0, 1).Lineas[1] = QString::fromLatin1(linea);
        // Cancellation and the dialog log are reset for each case, since the previous case leaves
        // them set.
        PedidoCancelado = false;
        dialogos.Limpiar();
        for (int i = 0; i < 3; ++i) dialogos.ResponderMensaje(vbOK);
        EXPECT_TRUE(CrearOrdenDeProduccion());
        EXPECT_TRUE(PedidoCancelado);
        ASSERT_FALSE(dialogos.TextosMostrados().isEmpty());
        EXPECT_FALSE(dialogos.TextosMostrados().join(QLatin1Char('|')).contains(QStringLiteral("SE HA CREADO")));
        EXPECT_TRUE(QDir(bodega).isEmpty());
        EXPECT_TRUE(QDir(estructuras).isEmpty());
    }
}

TEST_F(OrdenDeProduccion, SinCarpetaDeEstructurasElPedidoERPNoSeEscribeFueraDeSuLugar) {
    // The order is made; the ERP order, with no folder configured for it, is reported, not written
    // wherever its bare name would point. An unset backup folder means no copy.
    CarpetasEstructuras[0][0].clear();
    // Both folders are cleared, so only the order in the warehouse folder is written, the ERP
    // order is reported, and the upload date stays 0.
    CarpetasRespaldoEstructuras[0][0].clear();
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_TRUE(CrearOrdenDeProduccion());
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("SE HA CREADO LA ORDEN DE PRODUCCIÓN  123"));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No fue posible escribir el archivo ")));
    EXPECT_TRUE(textos[1].endsWith(QStringLiteral("0000000123.txt")));
    // Checks that the bare name was not written at the filesystem root.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/0000000123.txt")));
    EXPECT_EQ(ArchivosBajo(raiz),
              QStringList{QStringLiteral("bodega0/") + Cargue(0) + QStringLiteral("/0000000123.PEDIDO")});
    EXPECT_EQ(FechaSubida.Dia, 0);
}

// The Vimbre edition reads its items file from a common network folder that does not exist. The
// first notice asks the user to check that file, and the order is cancelled while the call still
// returns true.
TEST_F(OrdenDeProduccion, VimbreSinArchivoDeItemsCancelaLaOrdenYElProgramaSigue) {
    UsarCarpetaProgramaTemporal();
    EdicionActiva.Torvalle = false;
    EdicionActiva.Vimbre = true;
    CarpetaDatosComunesRed[0] = raiz + QStringLiteral("/sin-fuente");
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_TRUE(CrearOrdenDeProduccion());
    EXPECT_TRUE(PedidoCancelado);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(
        dialogos.TextosMostrados()[0].startsWith(QStringLiteral("Revise la existencia del siguiente archivo:")));
    EXPECT_TRUE(QDir(bodega).isEmpty());
    EXPECT_TRUE(QDir(estructuras).isEmpty());
    // These network folder globals are set only by this test, so the test clears them itself.
    CarpetaDatosComunesRed[0].clear();
    CarpetaDatosComunes.fill(QString());
}

}  // namespace
