// Heat and supplier texts, the optimiser's stock file, the order-date searches, the order exchange
// files and the last-used files.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Coladas.h"
#include "cartilla/FechasPedido.h"
#include "catalogos/Barras.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"

namespace {

// Fixture whose "bodega0" folder serves both as warehouse 0's folder and as the order folder, so
// the heat, supplier, order and load files all land in it; the supplier table starts empty.
class PruebasPedidosColadasYAlmacen : public PruebaArchivoCartilla {
protected:
    void SetUp() override {
        PruebaArchivoCartilla::SetUp();
        datos = Ruta(QStringLiteral("bodega0"));
        QDir().mkpath(datos);
        CarpetasBodega[0][0] = datos;
        CarpetaPedido = datos;
        for (auto& p : Proveedores)
            for (QString& t : p) t.clear();
    }
    void TearDown() override {
        CarpetasBodega[0][0].clear();
        CarpetaPedido.clear();
        // Schedule numbers and subnumbers are reset because they name the files read, so they must
        // not leak into the next test.
        NumerosDeCartillas.fill(0);
        SubnumerosDeCartillas.fill(0);
        PruebaArchivoCartilla::TearDown();
    }
    static void Escribir(const QString& ruta, const QStringList& lineas) {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines are joined with CRLF, closed with a trailing CRLF and encoded as Windows-1252; if
        // the file cannot be opened, the ASSERT returns from this helper before anything is
        // written.
        f.write(HaciaWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QString datos;
};

}  // namespace

TEST_F(PruebasPedidosColadasYAlmacen, LasColadasLlenanLongitudesYRollosYSeBorranAntes) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    DefinirBarraPrueba(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    Barras[2].ColadaFigurada = QStringLiteral("vieja");
    Barras[2].ColadaLongitud[5] = QStringLiteral("vieja");
    NumerosDeCartillas[0] = 57;
    // The file is named after schedule number 57. It holds a space-separated line, a line whose
    // unknown bar is skipped, and a comma-separated line of twenty fields.
    Escribir(datos + QStringLiteral("/57.colada"), {QStringLiteral("3/8 C100 L1 L2 RP"), QStringLiteral("NOEXISTE X Y"),
                                                    QStringLiteral("3/8,G,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r")});
    LeerColadas(0);
    // The later line for 3/8 overwrites: twenty fields, of which lengths 1..13 take fields 3..15.
    EXPECT_EQ(Barras[1].ColadaFigurada, QStringLiteral("G"));
    EXPECT_EQ(Barras[1].ColadaLongitud[1], QStringLiteral("a"));
    EXPECT_EQ(Barras[1].ColadaLongitud[13], QStringLiteral("m"));
    EXPECT_EQ(Barras[1].ColadaChipa, QStringLiteral("r"));
    // Bar 2 has no line in the file, yet its old heats are gone: the reading clears every bar's
    // heats first.
    EXPECT_TRUE(Barras[2].ColadaFigurada.isEmpty());
    EXPECT_TRUE(Barras[2].ColadaLongitud[5].isEmpty());

    Escribir(datos + QStringLiteral("/57.colada"), {QStringLiteral("3/8 C100 L1 L2 RP")});
    LeerColadas(0);
    // In the space-separated form, C100 is the figured heat and L1, L2 and RP fill lengths 1 to 3;
    // the last field, RP, is also the chip heat.
    EXPECT_EQ(Barras[1].ColadaFigurada, QStringLiteral("C100"));
    EXPECT_EQ(Barras[1].ColadaLongitud[1], QStringLiteral("L1"));
    EXPECT_EQ(Barras[1].ColadaLongitud[2], QStringLiteral("L2"));
    EXPECT_EQ(Barras[1].ColadaLongitud[3], QStringLiteral("RP"));
    EXPECT_TRUE(Barras[1].ColadaLongitud[4].isEmpty());
    EXPECT_EQ(Barras[1].ColadaChipa, QStringLiteral("RP"));
}

TEST_F(PruebasPedidosColadasYAlmacen, LosNombresDeLosArchivosLlevanElSubnumero) {
    NumerosDeCartillas[3] = 57;
    SubnumerosDeCartillas[3] = 2;
    // A nonzero subnumber is added after an underscore; with 0, the name is the number alone.
    EXPECT_TRUE(ArchivoColadas(3).endsWith(QStringLiteral("57_2.colada")));
    EXPECT_TRUE(ArchivoProveedores(3).endsWith(QStringLiteral("57_2.PROVEEDOR")));
    SubnumerosDeCartillas[3] = 0;
    EXPECT_TRUE(ArchivoColadas(3).endsWith(QStringLiteral("/57.colada")));
    // An index below 0 or above MaxNumerosDeCartillas names no file and gives an empty text.
    EXPECT_TRUE(ArchivoColadas(-1).isEmpty());
    EXPECT_TRUE(ArchivoColadas(MaxNumerosDeCartillas + 1).isEmpty());
}

TEST_F(PruebasPedidosColadasYAlmacen, LosProveedoresSeBorranTodosAntesDeLeer) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    Proveedores[1][12] = QStringLiteral("antes");
    Proveedores[1][13] = QStringLiteral("antes");
    Proveedores[70][0] = QStringLiteral("antes");
    NumerosDeCartillas[0] = 8;
    Escribir(datos + QStringLiteral("/8.PROVEEDOR"),
             {QStringLiteral("3/8 ACERIAS P1 P2 PAQ"), QStringLiteral("3/8,G,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r")});
    LeerProveedores(0);
    // Fields are counted from 0 at the bar name: field 1 goes to entry 0, fields 2..14 to the
    // entries of the same index, and field 19 to entry 15.
    EXPECT_EQ(Proveedores[1][0], QStringLiteral("G"));
    EXPECT_EQ(Proveedores[1][2], QStringLiteral("a"));
    EXPECT_EQ(Proveedores[1][14], QStringLiteral("m"));
    EXPECT_EQ(Proveedores[1][15], QStringLiteral("r"));
    // Entry 70 had no line, yet it is cleared: the whole table is emptied before reading.
    EXPECT_TRUE(Proveedores[70][0].isEmpty());
    QFile::remove(datos + QStringLiteral("/8.PROVEEDOR"));
    LeerProveedores(0);
    // With the file removed, the reading still empties the table and leaves every entry blank.
    for (const QString& t : Proveedores[1]) EXPECT_TRUE(t.isEmpty());
}

TEST_F(PruebasPedidosColadasYAlmacen, ElAlmacenLeeLasTresFormasDeLinea) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    DefinirBarraPrueba(2, QStringLiteral("12MM"), 12, 0.888f);
    DefinirBarraPrueba(3, QStringLiteral("5/8"), 15.875f, 1.552f);
    Barras[2].LongitudFiguracion[1] = 12;
    Barras[3].LongitudFiguracion[4] = 6;  // the last of the four optimiser lengths counts as well
    RutaAlmacen = Ruta(QStringLiteral("ALMACEN.ALM"));
    Escribir(RutaAlmacen,
             {QStringLiteral("BODEGA CENTRAL 2026"), QStringLiteral("12 6 10 9 4"), QStringLiteral("12 420 12 5 7.5 3"),
              QStringLiteral("asdXX NO1 NO2 5/8 16 420 6 2"), QStringLiteral("99 6 1"), QStringLiteral("asdXX")});
    EXPECT_EQ(Optimizador(), LecturaOpcional::Leido);
    EXPECT_EQ(EncabezadoAlmacen1, QStringLiteral("BODEGA"));
    EXPECT_EQ(EncabezadoAlmacen3, QStringLiteral("2026"));
    ASSERT_EQ(ExistenciasBarras.size(), 4u);
    // The odd line was replaced by the even line of the same bar type.
    const ExistenciaBarra& doce = ExistenciasBarras[2];
    ASSERT_EQ(doce.NumeroPiezas, 2);
    EXPECT_FLOAT_EQ(doce.Longitudes[1], 12);
    // The even line gives length 12 a quantity of 5, but 12 is LongitudFiguracion[1] of this bar,
    // so it counts as unlimited (9999).
    EXPECT_EQ(doce.Cantidades[1], 9999);
    EXPECT_FLOAT_EQ(doce.Longitudes[2], 7.5f);
    EXPECT_EQ(doce.Cantidades[2], 3);
    const ExistenciaBarra& cinco = ExistenciasBarras[3];
    // The names are dropped with the tag: diameter 16, yield strength 420, one pair.
    ASSERT_EQ(cinco.NumeroPiezas, 1);
    EXPECT_FLOAT_EQ(cinco.Longitudes[1], 6);
    EXPECT_EQ(cinco.Cantidades[1], 9999);  // a stock length of the type: unlimited
    // The table has one entry per bar from index 0, and bar 1 had no line, so it has no pieces.
    EXPECT_EQ(ExistenciasBarras[1].NumeroPiezas, 0);

    Escribir(RutaAlmacen, {QStringLiteral("A B C"), QStringLiteral("12 6 10 9 4")});
    EXPECT_EQ(Optimizador(), LecturaOpcional::Leido);
    ASSERT_EQ(ExistenciasBarras[2].NumeroPiezas, 2);
    // With only the odd line, both pairs (6, 10) and (9, 4) stay as written.
    EXPECT_FLOAT_EQ(ExistenciasBarras[2].Longitudes[1], 6);
    EXPECT_EQ(ExistenciasBarras[2].Cantidades[1], 10);
    EXPECT_FLOAT_EQ(ExistenciasBarras[2].Longitudes[2], 9);
    EXPECT_EQ(ExistenciasBarras[2].Cantidades[2], 4);
    // A missing file changes nothing.
    RutaAlmacen = Ruta(QStringLiteral("no.ALM"));
    EXPECT_EQ(Optimizador(), LecturaOpcional::NoExiste);
    EXPECT_EQ(ExistenciasBarras[2].NumeroPiezas, 2);
}

TEST_F(PruebasPedidosColadasYAlmacen, NumerosConCerosYPasosDeDias) {
    // The number is padded on the left with zeros to ten characters; the minus sign counts as one
    // of them.
    EXPECT_EQ(NumeroConCeros(123), QStringLiteral("0000000123"));
    EXPECT_EQ(NumeroConCeros(-5), QStringLiteral("00000000-5"));
    EXPECT_EQ(SumarDias(1, 3, 2024, -3), RestarDias(1, 3, 2024, 3));
    // 2024 is a leap year, so the day before 1 March is 02-29-24; texts end in month-day-two-digit
    // year.
    EXPECT_TRUE(RestarDias(1, 3, 2024, 1).endsWith(QStringLiteral("02-29-24")));
    EXPECT_TRUE(SumarDias(31, 12, 2026, 1).endsWith(QStringLiteral("01-01-27")));
    EXPECT_TRUE(SumarDias(13, 12, 2026, 0).endsWith(QStringLiteral("12-13-26")));
}

TEST_F(PruebasPedidosColadasYAlmacen, LaBusquedaPrefiereLaFechaLuegoAntesLuegoDespues) {
    auto pedido = [&](const QString& carpeta) {
        // The order file is named by the schedule's ten-digit number with a "-A" suffix, and the
        // search finds it by that number.
        Escribir(datos + QStringLiteral("/") + carpeta + QStringLiteral("/0000000015-A.PEDIDO"), {QStringLiteral("x")});
    };
    int16_t dias = 0;
    EXPECT_TRUE(BuscarFechaPedido(13, 12, 2026, 15, dias, false, true).isEmpty());
    // Finding nothing, the call leaves dias at 20.
    EXPECT_EQ(dias, 20);
    pedido(QStringLiteral("12-14-26"));
    dias = 5;
    // With dias at 5, a folder one day after is found; once a day before exists it wins, and the
    // day itself wins over both.
    EXPECT_EQ(BuscarFechaPedido(13, 12, 2026, 15, dias, false, false), QStringLiteral("12-14-26"));
    pedido(QStringLiteral("12-12-26"));
    EXPECT_EQ(BuscarFechaPedido(13, 12, 2026, 15, dias, false, false), QStringLiteral("12-12-26"));
    pedido(QStringLiteral("12-13-26"));
    EXPECT_EQ(BuscarFechaPedido(13, 12, 2026, 15, dias, false, false), QStringLiteral("12-13-26"));
    pedido(QStringLiteral("PedidosSinFecha"));
    // With the last flag true, the undated orders' folder answers "  Sin definir"; with it false,
    // that folder is passed over.
    EXPECT_EQ(BuscarFechaPedido(13, 12, 2026, 15, dias, false, true), QStringLiteral("  Sin definir"));
    EXPECT_EQ(BuscarFechaPedido(13, 12, 2026, 15, dias, false, false), QStringLiteral("12-13-26"));
    // Another schedule's order is not this one's.
    EXPECT_TRUE(BuscarFechaPedido(13, 12, 2026, 16, dias, false, false).isEmpty());

    Escribir(datos + QStringLiteral("/01-03-27/15.CARGUE"), {QStringLiteral("x")});  // 21 days later
    dias = 0;
    EXPECT_TRUE(BuscarFechaCargue(13, 12, 2026, 15, dias, false).isEmpty());
    dias = 21;
    // The load folder lies 21 days on; with dias at 0 it is not found, and with 21 it is.
    EXPECT_EQ(BuscarFechaCargue(13, 12, 2026, 15, dias, false), QStringLiteral("01-03-27"));
}

// Asked for a date text, the search names the day of the folder where the order was found.
TEST_F(PruebasPedidosColadasYAlmacen, LaFechaDelPedidoEsLaDeSuCarpeta) {
    struct Caso {
        int16_t dia, mes, ano;
        int32_t numero;
        const char* carpeta;
        const char* fecha;
    } casos[] = {
        {13, 12, 2026, 21, "12-10-26", "DIC-10"},  // three days back
        {2, 1, 2027, 22, "12-30-26", "DIC-30"},    // three days back, into the year before
        {13, 12, 2026, 23, "12-15-26", "DIC-15"},  // two days ahead
        {13, 12, 2026, 24, "12-13-26", "DIC-13"},  // on the day itself
    };
    for (const Caso& c : casos) {
        Escribir(datos + QStringLiteral("/") + QString::fromLatin1(c.carpeta) + QStringLiteral("/") +
                     NumeroConCeros(c.numero) + QStringLiteral(".PEDIDO"),
                 {QStringLiteral("x")});
        int16_t dias = 0;
        // With the sixth argument true the answer is the found folder's month abbreviation and
        // day; with it false it is the folder's name.
        EXPECT_EQ(BuscarFechaPedido(c.dia, c.mes, c.ano, c.numero, dias, true, false), QString::fromLatin1(c.fecha))
            << c.carpeta;
        EXPECT_EQ(BuscarFechaPedido(c.dia, c.mes, c.ano, c.numero, dias, false, false), QString::fromLatin1(c.carpeta));
    }
}

TEST_F(PruebasPedidosColadasYAlmacen, ElPedidoSinElementosLiberadosYElArchivoDeCargue) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    PonerElementoPrueba(1, QStringLiteral("V-1"), {QStringLiteral("2 3/8 6")});
    Elementos(0, 1).Cantidad = 0;
    Cabecera1 = QStringLiteral("OBRA");
    Cabecera2 = QStringLiteral("PISO \"2\"");
    FechaCartilla = {13, 12, 2026};
    ArchivoPedido = Ruta(QStringLiteral("0000000015.PEDIDO"));
    ASSERT_TRUE(CrearArchivoPedido());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoPedido, lineas), LecturaOpcional::Leido);
    ASSERT_GE(lineas.size(), 7);
    EXPECT_EQ(lineas[1], QStringLiteral("\"OBRA\",\"PISO ''2''\""));
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral(" 13  12  2026 ")));
    EXPECT_EQ(lineas[3], QStringLiteral(" 1 "));
    EXPECT_EQ(lineas[5], QStringLiteral(" 0 "));
    // The element's quantity is 0, so it is not released and the file ends with a count of 0.
    EXPECT_EQ(lineas.last(), QStringLiteral(" 0 "));  // no element released

    ASSERT_TRUE(CrearCabeceraPedido());
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoPedido, lineas), LecturaOpcional::Leido);
    // CrearCabeceraPedido writes the file again with only its three header lines.
    EXPECT_EQ(lineas.size(), 3);

    ConsecutivoCartilla[0][0] = 15;
    FechaCargue = {14, 12, 2026};
    ASSERT_TRUE(CrearArchivoCargue());
    // The load file goes into a folder named by FechaCargue under the order folder, and is named
    // by ConsecutivoCartilla[0][0]; either path separator is accepted.
    EXPECT_TRUE(ArchivoCargue.endsWith(QStringLiteral("12-14-26\\15.CARGUE")) ||
                ArchivoCargue.endsWith(QStringLiteral("12-14-26/15.CARGUE")))
        << ArchivoCargue.toStdString();
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/12-14-26/15.CARGUE")));
}

TEST_F(PruebasPedidosColadasYAlmacen, ElPedidoCuentaPiezasPorUnidadDelElemento) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    // Three pieces per unit of an element built four times: twelve in all, three per unit.
    PonerElementoPrueba(1, QStringLiteral("V-1"), {QStringLiteral("3 3/8 6")});
    Elementos(0, 1).Cantidad = 4;
    ArchivoPedido = Ruta(QStringLiteral("p.PEDIDO"));
    ASSERT_TRUE(CrearArchivoPedido());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoPedido, lineas), LecturaOpcional::Leido);
    const qsizetype nombre = lineas.indexOf(QStringLiteral("\"V-1\""));
    ASSERT_GT(nombre, 0);
    // Around the quoted name, the quantity " 4 " follows it, and the bar line after that starts
    // with the 3 pieces per unit, not the 12 in all.
    EXPECT_EQ(lineas[nombre - 1], QStringLiteral(" 1 "));
    EXPECT_EQ(lineas[nombre + 1], QStringLiteral(" 4 "));
    EXPECT_EQ(lineas[nombre + 2], QStringLiteral(" 1 "));
    EXPECT_TRUE(lineas[nombre + 3].startsWith(QStringLiteral("3   "))) << lineas[nombre + 3].toStdString();
}

TEST_F(PruebasPedidosColadasYAlmacen, LosUltimosArchivosQuedanEnLaCarpetaDelPrograma) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    // The three last-used files are written to the program folder.
    GuardarUltimosArchivos();
    for (const char* nombre : {"ultimo.brr", "ultimo.mll", "ultimo.KstImp"})
        EXPECT_TRUE(QFile::exists(QDir(programa).filePath(QString::fromLatin1(nombre)))) << nombre;
}
