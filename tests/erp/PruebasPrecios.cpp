// Price records and their files, the price table files, and the pricing of a small schedule.
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <csignal>
#include <QDir>
#include <QFile>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/ListaPrecios.h"
#include "erp/Precios.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"

namespace {

// Three folders stand for the warehouse data, the common data and its source on the network. The
// price globals start empty and four test bars get references and units, so every test prices
// against the same small catalogue.
class PreciosDeCartilla : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        // The catalogues are emptied before the test bars go in, so that only they exist.
        VaciarCatalogosYCartilla();
        InstalarBarrasDePrueba();
        datos = CarpetaTemporal() + QStringLiteral("/datos");
        comunes = CarpetaTemporal() + QStringLiteral("/comunes");
        fuente = CarpetaTemporal() + QStringLiteral("/fuente");
        for (const QString& c : {datos, comunes, fuente}) QDir().mkpath(c);
        BodegaActual = 0;
        CentroActual = 0;
        CarpetasBodega[0][0] = datos;
        CarpetaDatosComunes[0] = comunes;
        CarpetaDatosComunesRed[0] = fuente;
        ConsecutivoCartilla[0][0] = 77;
        NumerosDeCartillas.fill(0);
        ListaPrecios = TablaPrecios{};
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        PreciosCotizacion = DatosCotizacion{};
        // RutaUltimos starts empty, and tests that need the last-prices path set it themselves.
        RutaUltimos.clear();
        Barras[Barra3_8].RefLongitud[0][1] = QStringLiteral("B38-6");
        Barras[Barra3_8].UnidadEstandar = QStringLiteral("KGS ");
        Barras[Barra1_2].RefFigurada[0] = QStringLiteral("FIG12");
        Barras[Barra1_2].UnidadFigurado = QStringLiteral("KGS ");
        Barras[BarraE10].RefFigurada[0] = QStringLiteral("EST10");
        Barras[BarraE10].UnidadFigurado = QStringLiteral("UND ");
        Barras[Barra8mm].RefFigurada[0] = QStringLiteral("F8");
        Barras[Barra8mm].UnidadFigurado = QStringLiteral("KGS ");
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        // Folders, counters, price records and the cancel flag are put back, since several tests
        // leave OperacionCancelada set.
        for (auto& fila : CarpetasBodega) fila.fill(QString());
        CarpetaDatosComunes.fill(QString());
        CarpetaDatosComunesRed.fill(QString());
        ConsecutivoCartilla = {};
        NumerosDeCartillas.fill(0);
        ListaPrecios = TablaPrecios{};
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        PreciosCotizacion = DatosCotizacion{};
        OperacionCancelada = false;
        PruebaInterprete::TearDown();
    }
    // Lines are stored from index 1, because the counter is raised before each store.
    // NumeroElementos only ever grows.
    static void Elemento(int e, int cantidad, std::initializer_list<const char*> lineas) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QStringLiteral("E") + QString::number(e);
        el.Cantidad = cantidad;
        el.NumeroLineas = 0;
        for (const char* l : lineas) el.Lineas[size_t(++el.NumeroLineas)] = QString::fromUtf8(l);
        NumeroElementos[0] = int16_t(std::max<int>(NumeroElementos[0], e));
    }
    static void Escribir(const QString& ruta, const QByteArray& contenido) {
        // The parent folder is made first, so files can go straight into subfolders such as
        // "precios".
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        // A file that cannot be opened reads as an empty array, which lets tests compare contents
        // without a separate existence check.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Entries are searched from index 1 by exact code. A result of 0 means the code is absent.
    static int Entrada(const DatosCotizacion& r, const char* codigo) {
        for (int i = 1; i <= r.NumeroItems; ++i)
            if (r.Codigo[size_t(i)] == QLatin1String(codigo)) return i;
        return 0;
    }
    // The small schedule: one standard bar in two elements, one bent bar in two rows, a stirrup
    // counted in pieces and a bent bar that no price knows.
    void Cartilla() {
        // Bar 3/8 at 6 m is counted 2 + 3 = 5 times. Bar 1/2 at 5 m and 3 m gives 5 x 1 + 3 x 2 =
        // 11 m.
        Elemento(1, 1, {"2 3/8 6", "1 1/2 5", "4 E E10 .2x.3"});
        Elemento(2, 1, {"3 3/8 6", "2 1/2 3", "1 8MM 2.5"});
    }
    QString datos, comunes, fuente;
};

TEST_F(PreciosDeCartilla, PreciosDeUnaCartillaNumerada) {
    // General edition: the price table comes from the last prices.
    Escribir(datos + QStringLiteral("/precios/Ultimos.precio"),
             "3 1 2 2026\r\n\"B38-6\",\"Barra 3/8 6 m\",1.5,\"KGS \"\r\n\"FIG12\",\"Figurado 1/2\",2.25,\"KGS \"\r\n"
             "\"EST10\",\"Estribo E10\",.8,\"UND \"\r\n");
    // The list's own record already prices the bent 1/2 bar, with its date and tax rate.
    DatosCotizacion& guardado = PreciosDeLaCartilla[0];
    guardado.NumeroItems = 1;
    guardado.Codigo[1] = QStringLiteral("FIG12");
    guardado.Descripcion[1] = QStringLiteral("Figurado acordado");
    guardado.Precio[1] = 2;
    guardado.Unidad[1] = QStringLiteral("KGS ");
    guardado.Dia = 5;
    guardado.Mes = 6;
    guardado.Anio = 2026;
    guardado.PorcentajeIVA = 19;
    guardado.FormaDePago = 230;
    Cartilla();
    NumerosDeCartillas[0] = 77;

    CalcularPreciosDeLaLista(0, 0, 1);
    ASSERT_FALSE(OperacionCancelada);
    const DatosCotizacion& r = PreciosDeLaCartilla[0];
    // There are four distinct codes, one entry each, whichever element or line they come from.
    ASSERT_EQ(r.NumeroItems, 4);
    struct Caso {
        const char* codigo;
        const char* descripcion;
        float precio;
        const char* unidad;
        double cantidad;
    };
    // The quantities work out as 0.56 x 6 x 5 = 16.8 kg, 0.994 x 11 = 10.934 kg, 4 pieces, and
    // 0.395 x 2.5 = 0.9875 kg.
    const Caso casos[] = {
        {"B38-6", "Barra 3/8 6 m", 1.5f, "KGS ", 0.56 * 6 * 5},           // 5 bars of 6 m at 0.56 kg/m
        {"FIG12", "Figurado acordado", 2, "KGS ", 0.994 * (5 * 1 + 3 * 2)},  // the list's price wins
        {"EST10", "Estribo E10", 0.8f, "UND ", 4},                        // pieces
        {"F8", "Sin descripción", 1, "KGS ", 0.395 * 2.5},                // no price anywhere
    };
    for (const Caso& c : casos) {
        const int i = Entrada(r, c.codigo);
        ASSERT_GT(i, 0) << c.codigo;
        EXPECT_EQ(r.Descripcion[size_t(i)], QString::fromUtf8(c.descripcion)) << c.codigo;
        EXPECT_FLOAT_EQ(r.Precio[size_t(i)], c.precio) << c.codigo;
        EXPECT_EQ(r.Unidad[size_t(i)], QString::fromLatin1(c.unidad)) << c.codigo;
        EXPECT_NEAR(r.Cantidad[size_t(i)], c.cantidad, 1e-4) << c.codigo;
    }
    // The date, tax rate and payment term come from the stored record, not from the last prices.
    EXPECT_EQ(r.Dia, 5);
    EXPECT_EQ(r.Mes, 6);
    EXPECT_EQ(r.Anio, 2026);
    EXPECT_FLOAT_EQ(r.PorcentajeIVA, 19);
    EXPECT_EQ(r.FormaDePago, 230);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());

    // Outside the Torvalle edition the sheet is saved: read back it keeps codes, descriptions,
    // prices and units, and loses the quantities.
    DatosCotizacion leido;
    bool encontrado = false;
    // The sheet is written as the list's number with ".precio" in the "precios" folder.
    LeerArchivoPrecios(datos + QStringLiteral("/precios/77.precio"), leido, encontrado);
    ASSERT_TRUE(encontrado);
    ASSERT_EQ(leido.NumeroItems, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(leido.Codigo[size_t(i)], r.Codigo[size_t(i)]);
        EXPECT_EQ(leido.Descripcion[size_t(i)], r.Descripcion[size_t(i)]);
        EXPECT_FLOAT_EQ(leido.Precio[size_t(i)], r.Precio[size_t(i)]);
        EXPECT_EQ(leido.Unidad[size_t(i)], r.Unidad[size_t(i)]);
        EXPECT_EQ(leido.Cantidad[size_t(i)], 0);
    }
    // Neither the stored record nor the last prices name a currency, so "$" is the default.
    EXPECT_EQ(leido.Moneda, QStringLiteral("$"));
    EXPECT_EQ(r.Moneda, QStringLiteral("$"));
}

TEST_F(PreciosDeCartilla, CotizacionSinNumeroYCartillaVacia) {
    Escribir(datos + QStringLiteral("/precios/Ultimos.precio"), "0 1 2 2026\r\n");
    // With the counter at 0 the list has no number, and its sheet goes to "Cotizaciones/0.precio".
    ConsecutivoCartilla[0][0] = 0;
    CalcularPreciosDeLaLista(0, 0, 1);
    ASSERT_FALSE(OperacionCancelada);
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 0);
    // An empty list still gets a tax rate of 16 and today's date.
    EXPECT_FLOAT_EQ(PreciosDeLaCartilla[0].PorcentajeIVA, 16);
    EXPECT_EQ(PreciosDeLaCartilla[0].Dia, int16_t(Hoy().day()));

    Cartilla();
    CalcularPreciosDeLaLista(0, 0, 1);
    ASSERT_FALSE(OperacionCancelada);
    // PreciosCotizacion gets the same codes in the same order with zero quantities, while the
    // list's record carries the quantities.
    EXPECT_EQ(PreciosCotizacion.NumeroItems, 4);
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(PreciosCotizacion.Codigo[size_t(i)], PreciosDeLaCartilla[0].Codigo[size_t(i)]);
        EXPECT_EQ(PreciosCotizacion.Cantidad[size_t(i)], 0);
        EXPECT_GT(PreciosDeLaCartilla[0].Cantidad[size_t(i)], 0);
    }
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/Cotizaciones/0.precio")));
}

TEST_F(PreciosDeCartilla, MasDeCienItemsNoSeGuardaNada) {
    Escribir(datos + QStringLiteral("/precios/Ultimos.precio"), "0 1 2 2026\r\n");
    // 51 bar types, each giving a standard-length and a bent-bar item: 102 items.
    QStringList lineas;
    for (int b = 1; b <= 51; ++b) {
        const QString nombre = QStringLiteral("N") + QString::number(b);
        const QByteArray n = nombre.toLatin1();
        // Each type gets a single standard length of 6 m, so "1 Nb 6" is a standard bar and "1 Nb
        // 5" a bent one: 51 x 2 = 102 codes.
        PonerBarra(int16_t(b), {n.constData()}, 10, 0.6f, 0.6f, 0.1f, 0.1f, 0.1f, 0.01f, 12);
        Barras[size_t(b)].NumeroLongitudes = 1;
        Barras[size_t(b)].LongitudEstandar[1] = 6;
        Barras[size_t(b)].RefLongitud[0][1] = QStringLiteral("S") + QString::number(b);
        Barras[size_t(b)].RefFigurada[0] = QStringLiteral("F") + QString::number(b);
        lineas << QStringLiteral("1 ") + nombre + QStringLiteral(" 6") << QStringLiteral("1 ") + nombre + QStringLiteral(" 5");
    }
    NumeroBarras = 51;
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("E1");
    el.Cantidad = 1;
    el.NumeroLineas = int16_t(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
    NumeroElementos[0] = 1;
    NumerosDeCartillas[0] = 77;
    // The preset "PREVIO" entry proves the stored record is left as it was when pricing stops.
    PreciosDeLaCartilla[0].NumeroItems = 1;
    PreciosDeLaCartilla[0].Codigo[1] = QStringLiteral("PREVIO");

    dialogos.ResponderMensaje(vbOK);
    CalcularPreciosDeLaLista(0, 0, 1);
    EXPECT_TRUE(OperacionCancelada);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("La cartilla tiene más de 100 items distintos; no es posible calcular sus precios")});
    // The cancelled run keeps the old record and writes no sheet.
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 1);
    EXPECT_EQ(PreciosDeLaCartilla[0].Codigo[1], QStringLiteral("PREVIO"));
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("/precios/77.precio")));
}

TEST_F(PreciosDeCartilla, FuenteDeItemsAusenteCancelaSinTerminar) {
    // The build's edition: prices from the business's items file, which is in neither folder.
    EdicionActiva = EdicionDeLaCompilacion();
    ListaPrecios.Redimensionar(50);
    Cartilla();
    NumerosDeCartillas[0] = 77;
    PreciosDeLaCartilla[0].NumeroItems = 1;
    PreciosDeLaCartilla[0].Codigo[1] = QStringLiteral("PREVIO");
    // Two OKs are queued, one for each of the two messages the failed search shows.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    CalcularPreciosDeLaLista(0, 0, 1);  // a program end would throw here
    EXPECT_TRUE(OperacionCancelada);
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 2);
    // The first message names the missing items file after a fixed text and four blanks. The name
    // is compared without regard to case.
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Revise la existencia del siguiente archivo:    ")));
    EXPECT_TRUE(textos[0].endsWith(QStringLiteral("itemstorv.txt"), Qt::CaseInsensitive));
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 1);
    EXPECT_EQ(PreciosDeLaCartilla[0].Codigo[1], QStringLiteral("PREVIO"));

    // With the source there, the items file is fetched once, the list priced again, and an item
    // still missing gets the fictitious description and price without a message.
    Escribir(fuente + QStringLiteral("/ITEMSTORV.TXT"), "Items\r\n");
    dialogos.Limpiar();
    CalcularPreciosDeLaLista(0, 0, 1);
    EXPECT_FALSE(OperacionCancelada);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    ASSERT_EQ(PreciosDeLaCartilla[0].NumeroItems, 4);
    // The items file holds only a title line, so each item falls back to the fictitious
    // description.
    EXPECT_EQ(PreciosDeLaCartilla[0].Descripcion[1], QStringLiteral("Sin descripción"));
    // Torvalle writes no price file while pricing.
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("/precios/77.precio")));
}

// The items file fetched from the source is looked at again where the fetch left it, spelt as the
// source spells it: one the system cannot look at there is told with its reason, not as a file that
// was not found.
TEST_F(PreciosDeCartilla, ItemsTraidosQueNoSePuedenVerSeDicenConSuMotivo) {
    EdicionActiva = EdicionDeLaCompilacion();
    Escribir(fuente + QStringLiteral("/ITEMSTORV.TXT"), "Items\r\n");
    // Only failures that strike when the file is looked at are used. Failures in reading it are
    // left to other tests.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // the look, not the read, fails
        SCOPED_TRACE(falla.caso);
        // The fetch puts the copy in the common-data folder of the auxiliary tree, spelt as the edition
        // names it; the program asks for it in capitals.
        CarpetaDatosComunes[0] = comunes;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        {
            // The look fails only while this object is in scope, so the copy made by the fetch
            // stays in place for the check below.
            const MiradaQueFalla mirada(QStringLiteral("/Datos Comunes/itemstorv.txt"), falla.mirada);
            LeerListaDePrecios();
        }
        const QString traida = CarpetaDatosComunes[0] + QStringLiteral("/itemstorv.txt");
        EXPECT_TRUE(OperacionCancelada);
        // The message names the fetched copy in lower case and adds the reason after a carriage
        // return, in place of the not-found text.
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No fue posible leer el archivo ") + traida +
                                                          QLatin1Char('\r') + falla.motivo});
        // Removing the copy makes the next round fetch it again, and the true result shows it was
        // there under that spelling.
        EXPECT_TRUE(QFile::remove(traida));
    }
}

TEST_F(PreciosDeCartilla, ArchivosDePrecios) {
    const QString ruta = datos + QStringLiteral("/precios/5.precio");
    struct Caso {
        QByteArray contenido;
        int16_t items;
        float iva, retencion;
        int16_t formaDePago;
        const char* moneda;
        const char* unidad1;
        bool aviso;
    };
    // After the date come the optional tax rate, retention, payment term and quoted currency. When
    // they are missing they read as 16, 0, 200 and "$". A payment term of 0 also gives 200. Units
    // are padded to four characters, and an empty unit becomes "KGS ".
    const Caso casos[] = {
        {"1 3 4 2025\r\n\"A\",\"Uno\",2.5,\"\"\r\n", 1, 16, 0, 200, "$", "KGS ", false},
        {"1 3 4 2025 19 2.5 0  \"RD\"\r\n\"A\",\"Uno, dos\",2.5,\"UND\"\r\n", 1, 19, 2.5f, 200, "RD", "UND ", false},
        {"1 3 4 2025 19 0 215\r\n\"A\",\"Uno\",2.5,\"M2  \"\r\n", 1, 19, 0, 215, "$", "M2  ", false},
        {"3 3 4 2025 16 0 200  \"$\"\r\n\"A\",\"Uno\",2.5,\"KGS \"\r\n", 1, 16, 0, 200, "$", "KGS ", true},
    };
    for (const Caso& c : casos) {
        Escribir(ruta, c.contenido);
        DatosCotizacion r;
        bool encontrado = false;
        dialogos.Limpiar();
        // An OK is queued only for the case that shows a message, so a message anywhere else fails
        // the test.
        if (c.aviso) dialogos.ResponderMensaje(vbOK);
        LeerArchivoPrecios(ruta, r, encontrado);
        EXPECT_TRUE(encontrado);
        EXPECT_EQ(r.NumeroItems, c.items) << c.contenido.constData();
        EXPECT_EQ(r.Dia, 3);
        EXPECT_EQ(r.Mes, 4);
        EXPECT_EQ(r.Anio, 2025);
        EXPECT_FLOAT_EQ(r.PorcentajeIVA, c.iva) << c.contenido.constData();
        EXPECT_FLOAT_EQ(r.PorcentajeRetencion, c.retencion);
        EXPECT_EQ(r.FormaDePago, c.formaDePago);
        EXPECT_EQ(r.Moneda, QString::fromLatin1(c.moneda));
        EXPECT_EQ(r.Codigo[1], QStringLiteral("A"));
        EXPECT_FLOAT_EQ(r.Precio[1], 2.5f);
        EXPECT_EQ(r.Unidad[1], QString::fromLatin1(c.unidad1));
        EXPECT_EQ(dialogos.TextosMostrados().size(), c.aviso ? 1 : 0);
        if (c.aviso) {
            EXPECT_TRUE(dialogos.TextosMostrados().first().contains(ruta));
        }
    }
    // A missing list file empties the record without a message.
    DatosCotizacion r;
    r.NumeroItems = 3;
    bool encontrado = true;
    // The missing file sets encontrado to false and resets the preset count of 3 to 0.
    LeerArchivoPrecios(datos + QStringLiteral("/precios/6.precio"), r, encontrado);
    EXPECT_FALSE(encontrado);
    EXPECT_EQ(r.NumeroItems, 0);
}

TEST_F(PreciosDeCartilla, EscrituraFallidaDejaElArchivoAnterior) {
    NumerosDeCartillas[0] = 77;
    const QString ruta = datos + QStringLiteral("/precios/77.precio");
    const QByteArray anterior = "1 1 1 2026 16 0 200  \"$\"\r\n\"A\",\"Uno\",1,\"KGS \"\r\n";
    Escribir(ruta, anterior);
    // Forty long entries make the new sheet much larger than the existing one.
    for (int i = 1; i <= 40; ++i)
        AgregarPrecioItem(0, QStringLiteral("CODIGO-") + QString::number(i), QStringLiteral("Descripcion larga"), 2.5f,
                          false, QStringLiteral("KGS"));
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit limite = original;
    // The process may not write more than the old file's size plus 20 bytes, so writing the new
    // sheet must fail.
    limite.rlim_cur = static_cast<rlim_t>(anterior.size() + 20);
    // SIGXFSZ is ignored so that going over the limit makes the write fail instead of ending the
    // process.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    dialogos.ResponderMensaje(vbOK);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool escrito = GrabarArchivoPrecios(0);
    // The limit and the signal handler are restored right after the call, before any ASSERT could
    // leave the test early.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(escrito);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().first().startsWith(QStringLiteral("No fue posible grabar el archivo ") + ruta));
    // The failed write leaves the earlier file byte for byte.
    EXPECT_EQ(Leer(ruta), anterior);
}

// A price record or the price table whose file could not be looked at or read whole is empty in memory
// and marked not read: writing it would replace the agreed prices (or the last prices) with none. The
// write refuses with the reason and the file stays byte for byte.
TEST_F(PreciosDeCartilla, UnRegistroQueNoSeLeyoNoSeGraba) {
    NumerosDeCartillas[0] = 77;
    // RutaUltimos is built from a backslash path and names the same file as "ultimos".
    RutaUltimos = UnirRuta(datos, QStringLiteral("\\precios\\Ultimos.precio"));
    const QString acordados = datos + QStringLiteral("/precios/77.precio");
    const QString ultimos = datos + QStringLiteral("/precios/Ultimos.precio");
    const QByteArray precios =
        "2 15 3 2026 19 0 230  \"COP\"\r\n\"A1\",\"Barra corrugada\",999.5,\"KGS \"\r\n"
        "\"A2\",\"Malla electrosoldada\",888,\"UND \"\r\n";
    const QByteArray lista = "1 1 1 2026 19 0 200\r\n\"A1\",\"Lista\",5,\"KGS \"\r\n";
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        // A first argument of -1 names the last-prices table and 0 names list 0's record. Both are
        // run for each kind of failure.
        for (const bool tabla : {false, true}) {
            SCOPED_TRACE(std::string(falla.caso) + (tabla ? " (últimos precios)" : " (precios acordados)"));
            const QString ruta = tabla ? ultimos : acordados;
            const QByteArray contenido = tabla ? lista : precios;
            // Both files are rewritten each round, so the final comparison is against known bytes.
            Escribir(acordados, precios);
            Escribir(ultimos, lista);
            dialogos.Limpiar();
            {
                const ArchivoQueFalla archivo(
                    falla, tabla ? QStringLiteral("/Ultimos.precio") : QStringLiteral("/77.precio"), contenido.size());
                dialogos.ResponderMensaje(vbOK);
                bool encontrado = false;
                CargarPreciosDeLaLista(tabla ? -1 : 0, encontrado);
            }
            dialogos.ResponderMensaje(vbOK);
            EXPECT_FALSE(GrabarArchivoPrecios(tabla ? -1 : 0));
            const QString noLeido =
                QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + falla.motivo;
            // The same text appears twice: once when loading fails and again when the write is
            // refused.
            EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
            EXPECT_EQ(Leer(ruta), contenido);
        }
    }
}

TEST_F(PreciosDeCartilla, AgregarEIndice) {
    NumerosDeCartillas[0] = 77;
    // Units are padded to four characters, so "KG" and "UND" are stored with blanks.
    EXPECT_TRUE(AgregarPrecioItem(0, QStringLiteral("A"), QStringLiteral("Uno"), 1, false, QStringLiteral("KG")));
    EXPECT_TRUE(AgregarPrecioItem(0, QStringLiteral("B"), QStringLiteral("Dos"), 2, false, QStringLiteral("UND")));
    // Adding a code that already exists returns false and leaves the entry alone, unless the fifth
    // argument is true. Then description, price and unit are replaced and the count stays at 2.
    EXPECT_FALSE(AgregarPrecioItem(0, QStringLiteral("A"), QStringLiteral("Otro"), 9, false, QStringLiteral("KG")));
    EXPECT_EQ(PreciosDeLaCartilla[0].Descripcion[1], QStringLiteral("Uno"));
    EXPECT_TRUE(AgregarPrecioItem(0, QStringLiteral("A"), QStringLiteral("Otro"), 9, true, QStringLiteral("M")));
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 2);
    EXPECT_EQ(PreciosDeLaCartilla[0].Descripcion[1], QStringLiteral("Otro"));
    EXPECT_EQ(PreciosDeLaCartilla[0].Unidad[1], QStringLiteral("M   "));
    EXPECT_EQ(IndicePrecioItem(0, QStringLiteral("B")), 2);
    // The code search is case-sensitive, so "b" is not found.
    EXPECT_EQ(IndicePrecioItem(0, QStringLiteral("b")), 0);
    dialogos.ResponderMensaje(vbOK);
    // -5 is neither a list nor the last-prices table, so it gets the numbered error message.
    EXPECT_FALSE(AgregarPrecioItem(-5, QStringLiteral("C"), QString(), 1, true, QString()));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Error en número de pedido (error 2396)")});
}

TEST_F(PreciosDeCartilla, ListaFicticia) {
    // No business file in the general edition, no last prices and no template in the program folder.
    UsarCarpetaProgramaTemporal();
    QFile::remove(CarpetaTemporal() + QStringLiteral("/nada"));
    // Every bar type is cleared, so only the two set below give codes.
    for (int b = 1; b <= NumeroBarras; ++b) Barras[size_t(b)] = TipoBarra{};
    NumeroBarras = 2;
    Barras[1].NumeroLongitudes = 2;
    Barras[1].LongitudEstandar = {0, 6, 12};
    Barras[1].RefLongitud[0][1] = QStringLiteral("R6");
    Barras[1].RefLongitud[0][2] = QStringLiteral("R12");
    Barras[1].ReferenciaChipa = QStringLiteral("CH1");
    Barras[1].RefFigurada[0] = QStringLiteral("FG1");
    Barras[2].NumeroLongitudes = 1;
    Barras[2].LongitudEstandar[1] = 9;
    Barras[2].RefLongitud[0][1] = QStringLiteral("R6");  // shared with the first type
    Barras[2].ReferenciaChipa = QStringLiteral("CH2");
    Barras[2].RefFigurada[0] = QStringLiteral("FG2");
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    // There is no list, no last prices and no template, so each distinct reference is listed once
    // with price 1 and unit "KGS ". Two messages follow: one saying a fictitious file was made,
    // one saying the last prices were not found.
    CrearArchivosDePrecios();
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("Se creó un archivo de precios ficticio"));
    EXPECT_EQ(textos[1], QStringLiteral("No se encontró el archivo   ") + RutaUltimos);
    const TablaPrecios& t = ListaPrecios;
    ASSERT_EQ(t.NumeroPrecios, 6);
    // R6 is used by both types but listed once. Codes come in bar order: standard lengths, then
    // the coil reference, then the bent one.
    const char* codigos[] = {"", "R6", "R12", "CH1", "FG1", "CH2", "FG2"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(t.Codigo[size_t(i)], QString::fromLatin1(codigos[i]));
        EXPECT_FLOAT_EQ(t.Precio[size_t(i)], 1);
        EXPECT_EQ(t.Unidad[size_t(i)], QStringLiteral("KGS "));
    }
    // The shared R6 takes the description of the second type, whose standard length is 9 m.
    EXPECT_EQ(t.Descripcion[1], QStringLiteral("Barra estándar L= 9"));
    EXPECT_EQ(t.Descripcion[2], QStringLiteral("Barra estándar L= 12"));
    EXPECT_EQ(t.Descripcion[3], QStringLiteral("BARRA EN CHIPA"));
    EXPECT_EQ(t.Descripcion[4], QStringLiteral("Barra figurada"));
    // Saved as the last prices, and read back alike.
    ASSERT_TRUE(QFile::exists(datos + QStringLiteral("/precios/Ultimos.precio")));
    // The table is emptied before reading, so the 6 entries that come back can only come from the
    // saved file.
    ListaPrecios = TablaPrecios{};
    LeerPreciosUltimos(RutaUltimos);
    ASSERT_EQ(ListaPrecios.NumeroPrecios, 6);
    EXPECT_EQ(ListaPrecios.Codigo[6], QStringLiteral("FG2"));
    EXPECT_EQ(ListaPrecios.Descripcion[1], QStringLiteral("Barra estándar L= 9"));
}

TEST_F(PreciosDeCartilla, LecturaDeLaListaDePreciosYDeItems) {
    const QDate hoy = Hoy();
    // Price list, general edition: the delivered title line goes, blank lines go, TABs are blanks.
    auto renglon = [](const char* codigo, const QString& descripcion, const char* unidad, const char* precio) {
        return (QString::fromLatin1(codigo) + descripcion.leftJustified(50) + QString::fromLatin1(unidad) +
                QString::fromLatin1(precio).rightJustified(20) + QStringLiteral("\r\n"))
            .toLatin1();
    };
    const QByteArray lista = "Lista de precios de la empresa\r\n" +
                             renglon("0001234", QStringLiteral("Barra de 3/8\""), "KGS ", "1250.50") + "\r\n   \r\n" +
                             renglon("0000042", QStringLiteral("Malla\tM-188"), "UND ", "88.5") + "77 corta\r\n";
    Escribir(comunes + QStringLiteral("/LISTA DE PRECIOS.TXT"), lista);
    LeerListaDePrecios();
    EXPECT_FALSE(OperacionCancelada);
    ASSERT_EQ(ListaPrecios.NumeroPrecios, 3);
    EXPECT_EQ(ListaPrecios.Dia, hoy.day());
    // Leading zeros are dropped from the code, so "0001234" gives "1234".
    EXPECT_EQ(ListaPrecios.Codigo[1], QStringLiteral("1234"));
    // The quote becomes two apostrophes, so 13 characters plus 37 blanks grow to 51. The TAB in
    // the second line becomes a blank.
    EXPECT_EQ(ListaPrecios.Descripcion[1], QStringLiteral("Barra de 3/8''") + QString(37, QLatin1Char(' ')));
    EXPECT_EQ(ListaPrecios.Unidad[1], QStringLiteral("KGS "));
    EXPECT_FLOAT_EQ(ListaPrecios.Precio[1], 1250.5f);
    EXPECT_EQ(ListaPrecios.Descripcion[2].left(11), QStringLiteral("Malla M-188"));
    EXPECT_FLOAT_EQ(ListaPrecios.Precio[2], 88.5f);
    EXPECT_EQ(ListaPrecios.Codigo[3], QStringLiteral("77"));
    EXPECT_FLOAT_EQ(ListaPrecios.Precio[3], 77);  // shorter than 20: the number the line starts with
    const QByteArray marcado = Leer(comunes + QStringLiteral("/LISTA DE PRECIOS.TXT"));
    EXPECT_TRUE(marcado.startsWith("LEIDO " + hoy.toString(QStringLiteral("dd MM yyyy")).toLatin1() + "\r\n"));
    // After reading, the title line is replaced by the LEIDO mark with today's date and the blank
    // lines are dropped. The file ends up with 1 + 3 = 4 lines.
    EXPECT_EQ(marcado.count("\r\n"), 4);

    // A file already marked keeps its date and is not rewritten.
    const QByteArray leido = "LEIDO 02 03 2024\r\n";
    Escribir(comunes + QStringLiteral("/LISTA DE PRECIOS.TXT"), leido);
    LeerListaDePrecios();
    // A marked file with no item lines gives an empty table dated from its mark.
    EXPECT_EQ(ListaPrecios.NumeroPrecios, 0);
    EXPECT_EQ(ListaPrecios.Dia, 2);
    EXPECT_EQ(ListaPrecios.Mes, 3);
    EXPECT_EQ(ListaPrecios.Anio, 2024);
    EXPECT_EQ(Leer(comunes + QStringLiteral("/LISTA DE PRECIOS.TXT")), leido);

    // Items file of the build's edition: description 58-97, unit 98-101, price the last field.
    EdicionActiva = EdicionDeLaCompilacion();
    // An items line is a 7-character code, a 50-character reference, a 40-character description,
    // the unit, a blank and the price.
    const QString ref = QStringLiteral("B38-6").leftJustified(50);
    const QString desc = QStringLiteral("Barra \"recta\" 3/8 6 m").leftJustified(40);
    const QByteArray items = ("LEIDO 01 01 2026\r\n0000011" + ref + desc + "KGS  3.25\r\n0000012" + ref + desc +
                              "UND  sin precio\r\n")
                                 .toLatin1();
    Escribir(comunes + QStringLiteral("/ITEMSTORV.TXT"), items);
    LeerListaDePrecios();
    ASSERT_EQ(ListaPrecios.NumeroPrecios, 2);
    EXPECT_EQ(ListaPrecios.Codigo[1], QStringLiteral("11"));
    // Two quotes each become two apostrophes, so the 40-character description grows to 42.
    EXPECT_EQ(ListaPrecios.Descripcion[1], QStringLiteral("Barra ''recta'' 3/8 6 m").leftJustified(42));
    EXPECT_EQ(ListaPrecios.Unidad[1], QStringLiteral("KGS "));
    EXPECT_FLOAT_EQ(ListaPrecios.Precio[1], 3.25f);
    // A price that is not a number reads as 0.
    EXPECT_FLOAT_EQ(ListaPrecios.Precio[2], 0);
}

// An empty price file (not even its header) holds no prices: the record and the table read from it
// count 0, say nothing, and the next price added is entry 1.
TEST_F(PreciosDeCartilla, ArchivoDePreciosVacioNoTienePrecios) {
    const QString ruta = datos + QStringLiteral("/precios/vacio.precio");
    Escribir(ruta, QByteArray());
    DatosCotizacion registro;
    // The count is preset to 5 to show that reading the empty file brings it to 0.
    registro.NumeroItems = 5;
    bool encontrado = false;
    LeerArchivoPrecios(ruta, registro, encontrado);
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(registro.NumeroItems, 0);
    PreciosDeLaCartilla[0] = registro;
    EXPECT_TRUE(AgregarPrecioItem(1, QStringLiteral("A1"), QStringLiteral("Item"), 2.5f, false, QStringLiteral("KGS")));
    EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 1);
    EXPECT_EQ(PreciosDeLaCartilla[0].Codigo[1], QStringLiteral("A1"));

    RutaUltimos = ruta;
    LeerPreciosUltimos(ruta);
    EXPECT_EQ(ListaPrecios.NumeroPrecios, 0);
    // -1 adds to the last-prices table, which starts again at entry 1.
    EXPECT_TRUE(AgregarPrecioItem(-1, QStringLiteral("B2"), QStringLiteral("Item"), 3, false, QStringLiteral("KGS")));
    EXPECT_EQ(ListaPrecios.NumeroPrecios, 1);
    EXPECT_EQ(ListaPrecios.Codigo[1], QStringLiteral("B2"));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

// A file with more item lines than the table counts (32,767) is read up to the table's capacity and
// the rest left out, with one message naming the file; the same loop reads the price list and the
// items files.
TEST_F(PreciosDeCartilla, ListaMasLargaQueLaTablaSeLeeHastaSuCapacidad) {
    struct Caso {
        bool items;
        QString archivo;
    };
    const Caso casos[] = {{false, QStringLiteral("LISTA DE PRECIOS.TXT")}, {true, QStringLiteral("ITEMSTORV.TXT")}};
    // The fixture's edition is kept so the price-list case can go back to it after the items case.
    const Edicion general = EdicionActiva;  // the fixture's edition reads the price list
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString());
        EdicionActiva = caso.items ? EdicionDeLaCompilacion() : general;
        // Both files start with a LEIDO mark, so their first line is the mark rather than a title.
        QByteArray bytes = "LEIDO 01 01 2026\r\n";
        for (int i = 1; i <= 33000; ++i) {
            // Codes are padded to 7 digits and read back without the zeros, so the first code is
            // "1".
            const QByteArray codigo = QByteArray::number(i).rightJustified(7, '0');
            if (caso.items)
                bytes += codigo + QByteArray(50, 'R') + QByteArray("Item").leftJustified(40, ' ') + "KGS  " +
                         QByteArray::number(i) + "\r\n";
            else
                bytes += codigo + QByteArray("Item").leftJustified(50, ' ') + "KGS " +
                         QByteArray::number(i).rightJustified(20, ' ') + "\r\n";
        }
        Escribir(comunes + QLatin1Char('/') + caso.archivo, bytes);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        LeerListaDePrecios();
        // Lines beyond 32767 are left out, and the last entry kept holds code and price 32767.
        ASSERT_EQ(ListaPrecios.NumeroPrecios, 32767);
        EXPECT_EQ(ListaPrecios.Codigo[1], QStringLiteral("1"));
        EXPECT_EQ(ListaPrecios.Codigo[32767], QStringLiteral("32767"));
        EXPECT_FLOAT_EQ(ListaPrecios.Precio[32767], 32767);
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(caso.archivo));
        // The one message names both the file and the 32767 limit.
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("32767")));
    }
}

}  // namespace
