// The item-creation files of new ERP items (items, criteria and parameters) of each product kind,
// written from small templates made here, compared byte for byte; and the ways a set of them stops
// without leaving anything behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/EstructurasERP.h"
#include "erp/ItemsERP.h"
#include "especiales/Joist.h"
#include "plataforma/Rutas.h"

namespace {

// A template of n lines: the given lines at their positions, an empty constant ("") elsewhere.
QByteArray Plantilla(int n, const std::map<int, QByteArray>& lineas) {
    QByteArray texto;
    for (int k = 1; k <= n; ++k) {
        const auto it = lineas.find(k);
        texto += (it != lineas.end() ? it->second : QByteArray("\"\"")) + "\r\n";
    }
    return texto;
}

// Header and footer templates of a file: the footer leaves field 3 to the header's value.
QByteArray Cabecera(const char* tipo, const char* archivo) {
    return Plantilla(5, {{1, "KESTRA numero de registro"},
                         {2, QByteArray("\"") + tipo + "\""},
                         {3, QByteArray("\"") + archivo + "\""},
                         {4, "\"|\""},
                         {5, "2 SPC"}});
}
const QByteArray Pie = Plantilla(5, {{1, "KESTRA numero de registro"},
                                     {2, "\"9999\""},
                                     {3, "KESTRA queda el de la cabecera"},
                                     {4, "\"F\""},
                                     {5, "\"001\""}});

// The item record: the program's fields are marked (field 9 holds a constant it must overwrite),
// a few constants mark the places between them.
const QByteArray PlantillaItem = Plantilla(47, {{1, "KESTRA numero de registro"},
                                                {2, "\"234567\""},
                                                {8, "KESTRA codigo"},
                                                {9, "\"XXXX\""},
                                                {10, "KESTRA descripcion corta"},
                                                {11, "\"|\""},
                                                {12, "\"CENTRO_OPERACIONES\""},
                                                {13, "3 SPC"},
                                                {28, "KESTRA peso por metro"},
                                                {29, "\"|\""},
                                                {36, "KESTRA"},
                                                {37, "\"|\""},
                                                {38, "KESTRA peso"},
                                                {39, "KESTRA"},
                                                {40, "KESTRA"},
                                                {41, "\"|\""},
                                                {44, "KESTRA fecha"},
                                                {45, "\"Z\""},
                                                {47, "\"END\""}});
const QByteArray PlantillaCriterio = Plantilla(10, {{1, "KESTRA numero de registro"},
                                                    {2, "\"0125\""},
                                                    {3, "\"|\""},
                                                    {4, "2 SPC"},
                                                    {5, "\"CENTRO_OPERACIONES\""},
                                                    {7, "\"|\""},
                                                    {8, "KESTRA codigo"},
                                                    {9, "KESTRA criterio"},
                                                    {10, "\"VVVV\""}});
QByteArray PlantillaParametros(const QByteArray& lineaCentros = "\"\"") {
    return Plantilla(51, {{1, "KESTRA numero de registro"},
                          {2, "\"P2\""},
                          {3, lineaCentros},
                          {8, "KESTRA centro"},
                          {16, "\"t16\""},
                          {17, "\"t17\""},
                          {35, "\"t35\""},
                          {38, "KESTRA"},
                          {49, "KESTRA codigo"},
                          {50, "\"|\""},
                          {51, "\"END\""}});
}

QString Numero(int n) {
    return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}
// A text padded with blanks to a width it must not exceed.
QString Ancho(const QString& texto, int ancho) {
    EXPECT_LE(texto.size(), ancho) << texto.toStdString();
    return texto.leftJustified(ancho);
}
QString Hoy8() {
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// What an item record holds besides its template constants.
struct Item {
    QString codigo, larga, corta, porMetro, peso;
};
QString RegistroItem(int n, const Item& i) {
    return Numero(n) + QStringLiteral("234567") + Ancho(i.codigo, 50) + Ancho(i.larga, 40) + Ancho(i.corta, 20) +
           QStringLiteral("|CENTRO_OPERACIONES   ") + i.porMetro + QStringLiteral("|") + i.porMetro +
           QStringLiteral("|") + i.peso + i.peso + i.porMetro + QStringLiteral("|") + Hoy8() + QStringLiteral("ZEND");
}
QString RegistroCriterio(int n, const QString& codigo, int criterio, const QString& valor) {
    return Numero(n) + QStringLiteral("0125|  CENTRO_OPERACIONES|") + Ancho(codigo, 50) + QStringLiteral("00") +
           QString::number(criterio) + Ancho(valor, 4);
}
// Fields 16 and 17 hold the same text, or the template's own "t16" and "t17".
QString RegistroParametros(int n, const QString& centro, const QString& t16, const QString& t35, const QString& f38,
                           const QString& codigo) {
    const QString t17 = t16 == QLatin1String("t16") ? QStringLiteral("t17") : t16;
    return Numero(n) + QStringLiteral("P2") + centro + t16 + t17 + t35 + f38 + Ancho(codigo, 50) +
           QStringLiteral("|END");
}
QString LineaCabecera(int n, const char* tipo, const char* archivo) {
    return Numero(n) + QLatin1String(tipo) + QLatin1String(archivo) + QStringLiteral("|  ");
}
QString LineaPie(int n, const char* archivo) {
    return Numero(n) + QStringLiteral("9999") + QLatin1String(archivo) + QStringLiteral("F001");
}
QByteArray Bytes(const QStringList& lineas) {
    QByteArray b;
    for (const QString& l : lineas) b += l.toLatin1() + "\r\n";
    return b;
}

class ItemsERP : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        EdicionActiva.EdicionProtegeSubidas = true;  // super-special sheets are a kind of their own
        programa = UsarCarpetaProgramaTemporal();
        // One joist reference, J45A1, whose 5.30 m joist weighs 26.94 kg.
        EscribirEn(programa + "/JoistSencillos.csv",
                   "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\nJ45A1,0.45,4.00,900,540,6.1\r\n"
                   "J45A1,0.45,5.30,700,420,6.1\r\nJ45A1,0.45,6.00,600,360,6.1\r\n");
        EscribirEn(programa + "/COMPONENTES BASICOS.csv",
                   "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\nA11,L1.5,ANGULO DE CORDON,ML,1,0,1.1\r\n"
                   "V56,VL3/8,VARILLA DE ONDA,ML,1,0,0.56\r\n");
        EscribirEn(programa + "/COMPONENTES JOIST.csv", "J45A1,A11,V56\r\n");
        VaciarTablasJoist();

        datos = CarpetaTemporal() + "/datos";
        CarpetasBodega[0][0] = datos;
        BodegaActual = 0;
        CentroActual = 0;
        EdicionActiva.SubCodigo = 0;
        PonerPlantillas();
        salida = CarpetaTemporal() + "/Mallas_3_3_2026";
        ASSERT_TRUE(QDir().mkpath(salida));

        // Meshes of 4.5 mm wires (0.125 kg/m) at 0.15 m both ways, and of 6 mm at 0.15 by 0.20 m; both
        // of 3 kg/m2 in their standard 2 x 5 m sheet.
        Malla(1, "M45", 4.5f, 4.5f, 0.15f, 0.15f);
        Malla(2, "MR", 6, 6, 0.15f, 0.20f);
        NumeroMallas = 2;
        // Dowels of 1" (3.973 kg/m); pile bars T1 (1 kg/m) and T2 (0.5 kg/m).
        PonerBarra(9, {"1", "#8"}, 25.4f, 3.973f, 4.0f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        PonerBarra(10, {"T1"}, 25.4f, 1.0f, 9.0f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        PonerBarra(11, {"T2"}, 9.5f, 0.5f, 9.0f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        NumeroBarras = 11;
    }
    // The same small templates in the folder of every kind; only the header's second field tells
    // the kinds apart.
    void PonerPlantillas() {
        const std::pair<const char*, const char*> carpetas[] = {{"Estructuras", "R"},
                                                                {"Estructuras_Joist", "J"},
                                                                {"Estructuras_Pasajuntas", "D"},
                                                                {"Estructuras_Pilotes", "P"}};
        for (const auto& [carpeta, tipo] : carpetas) {
            const QString c = datos + "/" + carpeta + "/";
            ASSERT_TRUE(QDir().mkpath(c));
            EscribirEn(c + "EstructuraItemCabecera.txt", Cabecera(tipo, "0120"));
            EscribirEn(c + "EstructuraItemPie.txt", Pie);
            EscribirEn(c + "EstructuraItem.txt", PlantillaItem);
            EscribirEn(c + "EstructuraCriteriosItemCabecera.txt", Cabecera(tipo, "0125"));
            EscribirEn(c + "EstructuraCriteriosItemPie.txt", Pie);
            EscribirEn(c + "EstructuraCriteriosItem.txt", PlantillaCriterio);
            EscribirEn(c + "EstructuraParametrosItemcabecera.txt", Cabecera(tipo, "0130"));
            EscribirEn(c + "EstructuraParametrosItemPie.txt", Pie);
            EscribirEn(c + "EstructuraParametrosItem.txt", PlantillaParametros());
        }
    }
    void TearDown() override {
        CarpetasBodega[0][0].clear();
        VaciarCatalogosYCartilla();
        PruebaInterprete::TearDown();
    }
    static void EscribirEn(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(contenido);
    }
    static void Malla(int k, const char* nombre, float dl, float dt, float sl, float st) {
        TipoMalla& m = Mallas[size_t(k)];
        VaciarRegistroMalla(m);
        m.Nomenclatura[1] = QString::fromLatin1(nombre);
        m.DiametroLongitudinal = dl;
        m.DiametroTransversal = dt;
        m.SeparacionLongitudinal = sl;
        m.SeparacionTransversal = st;
        m.PesoPorMetroCuadrado = 3;
        m.AnchoEstandar = 2;
        m.LongitudEstandar = 5;
        m.AnchoMaximoFabricacion = 3;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
    }
    QByteArray Leer(const QString& nombre) const {
        QFile f(salida + "/" + nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    }
    QString Ruta(const char* nombre) const { return salida + "/" + nombre; }
    bool Items(TipoEstructura tipo, const QStringList& lineas, const DisenosJoist& disenos = {}) {
        const QString i = Ruta("Items.txt"), c = Ruta("Criterios.txt"), p = Ruta("Parametros.txt");
        switch (tipo) {
            case TipoEstructura::Refuerzo:
                return GenerarArchivoItemsRefuerzo(lineas, i, c, p);
            case TipoEstructura::Joist:
                return GenerarArchivoItemsJoist(lineas, i, c, p, disenos);
            case TipoEstructura::Pasajuntas:
                return GenerarArchivoItemsPasajuntas(lineas, i, c, p);
            case TipoEstructura::Pilotes:
                return GenerarArchivoItemsPilotes(lineas, i, c, p);
        }
        return false;
    }
    // The criteria file expected for the codes: all codes under criterion 1, then 2, 3 and 4.
    static QByteArray Criterios(const char* tipo, const QStringList& codigos, const QStringList& cuartos,
                                const char* segundo, const char* tercero) {
        QStringList l{LineaCabecera(1, tipo, "0125")};
        int n = 1;
        const QStringList valores[] = {QStringList(codigos.size(), "1"), QStringList(codigos.size(), segundo),
                                       QStringList(codigos.size(), tercero), cuartos};
        for (int c = 0; c < 4; ++c)
            for (qsizetype i = 0; i < codigos.size(); ++i) l << RegistroCriterio(++n, codigos[i], c + 1, valores[c][i]);
        l << LineaPie(n + 1, "0125");
        return Bytes(l);
    }

    QString programa, datos, salida;
};

// Five mesh lines, one of them repeating the first one's code: four items; their criteria and
// their parameters for the sub-code's centre.
TEST_F(ItemsERP, ArchivosDeMallas) {
    FechaCartilla = {};
    ASSERT_TRUE(Items(TipoEstructura::Refuerzo,
                      {"1 M M45 2x5", "1 M M45 2.35x6", "1 M M45 2x5", "1 M M45 2.35x6 .05 .05 .1 .1", "1 M MR 2x5"}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    // Standard sheet: 10 m2 of 3 kg, 30 kg over 5 m. Special 2.35 x 6: 16 wires of 6 m and 40 of
    // 2.35 m at 0.125 kg/m, 23.75 kg, 3.958 kg/m. Super-special with overhangs 0.05 + 0.05 and
    // 0.1 + 0.1: 16 wires of 6 m and 39 of 2.35 m, 23.456 kg, 3.909 kg/m.
    const Item estandar{"CCQ_4545150150", "MALLA ESP XY 15X15 4.5X4.5", "MQ_4545150150", "000006.0000", "000030.0000"};
    const Item especial{"CCQ_4545150150E", "MALLA ESP XY 15X15 4.5X4.5 2.35*6.00", "MQ_4545150150 E ", "000003.9600",
                        "000023.7500"};
    const Item superEspecial{"CCQ_4545150150SE", "MALLA ESP XY 15X15 4.5X4.5 2.35*6.00 Px0", "MQ_4545150150 SE ",
                             "000003.9100", "000023.4600"};
    const Item rectangular{"CCR_6060150200", "MALLA ESP XY 15X20 6.0X6.0", "MR_6060150200", "000006.0000",
                           "000030.0000"};
    EXPECT_EQ(Leer("Items.txt"),
              Bytes({LineaCabecera(1, "R", "0120"), RegistroItem(2, estandar), RegistroItem(3, especial),
                     RegistroItem(4, superEspecial), RegistroItem(5, rectangular), LineaPie(6, "0120")}));
    const QStringList codigos{estandar.codigo, especial.codigo, superEspecial.codigo, rectangular.codigo};
    EXPECT_EQ(Leer("Criterios.txt"), Criterios("R", codigos, {"1162", "1162", "1163", "1162"}, "144", "1160"));
    QStringList parametros{LineaCabecera(1, "R", "0130")};
    for (int i = 0; i < 4; ++i) parametros << RegistroParametros(i + 2, "0", "t16", "t35", "PP0", codigos[i]);
    parametros << LineaPie(6, "0130");
    EXPECT_EQ(Leer("Parametros.txt"), Bytes(parametros));
    // Writing items dates the open schedule today.
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(FechaCartilla.Dia, hoy.day());
    EXPECT_EQ(FechaCartilla.Mes, hoy.month());
    EXPECT_EQ(FechaCartilla.Ano, hoy.year());
}

// A joist of its own design (code and weight given), one designed from its line (the element
// selection's entry: no code, weight -999), and a line with no entry at all, designed from itself:
// it repeats the second one's code and is dropped.
TEST_F(ItemsERP, ArchivosDeJoist) {
    DisenoJoist propio;
    propio.Referencia = "JOIST-ESPECIAL-1";
    propio.Longitud = 5;
    propio.PesoTotal = 250;
    DisenoJoist sinDiseno;
    sinDiseno.PesoTotal = -999;
    ASSERT_TRUE(Items(TipoEstructura::Joist, {"1 JOIST JOIST-ESPECIAL-1 5", "1 JOIST J45A1 5.30", "1 JOIST J45A1 5.3"},
                      {propio, sinDiseno}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    const Item especial{"JOIST-ESPECIAL-1", "Joist JOIST-ESPECIAL-1 L=5.00 m", "Joist JOIST-ESPECIAL", "000050.0000",
                        "000250.0000"};
    // 26.94 kg over 5.30 m: 5.083 kg/m.
    const Item deLinea{"J45A1_5300", "Joist J45A1 L=5.30 m", "Joist J45A1 L=5.30 m", "000005.0800", "000026.9400"};
    EXPECT_EQ(Leer("Items.txt"), Bytes({LineaCabecera(1, "J", "0120"), RegistroItem(2, especial),
                                        RegistroItem(3, deLinea), LineaPie(4, "0120")}));
    const QStringList codigos{especial.codigo, deLinea.codigo};
    EXPECT_EQ(Leer("Criterios.txt"), Criterios("J", codigos, {"1222", "1222"}, "120", "1220"));
    EXPECT_EQ(Leer("Parametros.txt"),
              Bytes({LineaCabecera(1, "J", "0130"), RegistroParametros(2, "202", "204 ", "202 ", "PT202", codigos[0]),
                     RegistroParametros(3, "202", "204 ", "202 ", "PT202", codigos[1]), LineaPie(4, "0130")}));
}

// A joist line with no design entry at all is designed from itself.
TEST_F(ItemsERP, JoistSinEntradaDeDiseno) {
    float numero = 1;
    QString registro, codigo;
    ASSERT_TRUE(GenerarArchivoItemsJoist({"1 JOIST J45A1 5.30"}, Ruta("Items.txt"), Ruta("Criterios.txt"),
                                         Ruta("Parametros.txt"), {}));
    const Item deLinea{"J45A1_5300", "Joist J45A1 L=5.30 m", "Joist J45A1 L=5.30 m", "000005.0800", "000026.9400"};
    EXPECT_EQ(Leer("Items.txt"), Bytes({LineaCabecera(1, "J", "0120"), RegistroItem(2, deLinea), LineaPie(3, "0120")}));
    // A design without weight but with its own code keeps the code and is designed from its line.
    DisenoJoist soloCodigo;
    soloCodigo.Referencia = "J-PROPIO";
    ASSERT_TRUE(EscribirItemJoist("1 JOIST J45A1 5.30", numero, registro, codigo, soloCodigo));
    EXPECT_EQ(codigo, "J-PROPIO");
    EXPECT_EQ(registro, RegistroItem(2, {"J-PROPIO", deLinea.larga, deLinea.corta, deLinea.porMetro, deLinea.peso}));
}

TEST_F(ItemsERP, ArchivosDePasajuntasYPilotes) {
    // The basket of 3.00 x 0.11 m with nine 1" dowels of 0.45 m weighs 26.43 kg gross: 8.81 kg/m.
    ASSERT_TRUE(Items(TipoEstructura::Pasajuntas, {"1 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"}));
    const Item canasta{"1_3000_110_450_W26430", "PJUNTA L3.00mXh0.11mXP1X0.45mX9", "P3.00h.111.45", "000008.8100",
                       "000026.4300"};
    EXPECT_EQ(Leer("Items.txt"), Bytes({LineaCabecera(1, "D", "0120"), RegistroItem(2, canasta), LineaPie(3, "0120")}));
    EXPECT_EQ(Leer("Criterios.txt"), Criterios("D", {canasta.codigo}, {"1221"}, "120", "1220"));
    EXPECT_EQ(Leer("Parametros.txt"),
              Bytes({LineaCabecera(1, "D", "0130"),
                     RegistroParametros(2, "202", "204 ", "202 ", "PT202", canasta.codigo), LineaPie(3, "0130")}));

    // The cage of 8 bars T1 of 12.3 m (98.4 kg), a spiral of 10 turns of 0.602 m and four rings of
    // 0.6 m in T2: 111.63 kg over 12.3 m, 9.08 kg/m.
    ASSERT_TRUE(Items(TipoEstructura::Pilotes, {"1 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15"}));
    const Item jaula{"T1D0600_W111.63L12.30", "CANASTA Dia0.60mXLon12.30mT1XES10", "C D0.6L12.3T1S10", "000009.0800",
                     "000111.6300"};
    EXPECT_EQ(Leer("Items.txt"), Bytes({LineaCabecera(1, "P", "0120"), RegistroItem(2, jaula), LineaPie(3, "0120")}));
    EXPECT_EQ(Leer("Criterios.txt"), Criterios("P", {jaula.codigo}, {"1223"}, "120", "1220"));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

// The templates shipped in the program folder make a usable set: the parameters record takes the
// centre their centre line names.
TEST_F(ItemsERP, ConLasPlantillasDeLaCarpetaDelPrograma) {
    CarpetasBodega[0][0] = programa;
    ASSERT_TRUE(Items(TipoEstructura::Refuerzo, {"1 M M45 2x5"}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    const QList<QByteArray> items = Leer("Items.txt").split('\n');
    ASSERT_EQ(items.size(), 4);  // three lines and the empty tail after the last line end
    EXPECT_TRUE(
        items[1].startsWith("0000002"
                            "0120"
                            "00"
                            "01"
                            "001"
                            "1"
                            "001"
                            "CCQ_4545150150   "))
        << items[1].toStdString();
    const QList<QByteArray> parametros = Leer("Parametros.txt").split('\n');
    ASSERT_EQ(parametros.size(), 4);
    EXPECT_TRUE(parametros[1].startsWith("00000020  N0  0010  N0  N0204204")) << parametros[1].toStdString();
    EXPECT_TRUE(parametros[1].contains("PP001")) << parametros[1].toStdString();
}

// No lines: each file is its header and footer.
TEST_F(ItemsERP, SinLineas) {
    ASSERT_TRUE(Items(TipoEstructura::Pilotes, {}));
    EXPECT_EQ(Leer("Items.txt"), Bytes({LineaCabecera(1, "P", "0120"), LineaPie(2, "0120")}));
    EXPECT_EQ(Leer("Criterios.txt"), Bytes({LineaCabecera(1, "P", "0125"), LineaPie(2, "0125")}));
    EXPECT_EQ(Leer("Parametros.txt"), Bytes({LineaCabecera(1, "P", "0130"), LineaPie(2, "0130")}));
}

// The spiral turns are added section by section, the running total rounded each time (halves to the
// even neighbour).
TEST_F(ItemsERP, VueltasDeVariosTramosDeEspiral) {
    const struct {
        const char* espirales;
        const char* vueltas;
    } casos[] = {
        {"2 E 0.1 T2 1 10.4 0.15 T2 2.6 10.4 0.15", "20"},
        {"2 E 0.1 T2 1 2.5 0.15 T2 1.4 2.5 0.15", "4"},
    };
    for (const auto& c : casos) {
        const QString linea = QStringLiteral("1 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 ") + c.espirales;
        float numero = 1;
        QString registro, codigo;
        ASSERT_TRUE(EscribirItemPilotes(linea, numero, registro, codigo)) << c.espirales;
        const QString larga = registro.mid(7 + 6 + 50, 40).trimmed();
        EXPECT_EQ(larga, QStringLiteral("CANASTA Dia0.60mXLon12.30mT1XES") + c.vueltas);
        EXPECT_EQ(registro.mid(7 + 6 + 50 + 40, 20).trimmed(), QStringLiteral("C D0.6L12.3T1S") + c.vueltas);
    }
}

TEST(CriteriosERP, ValorDelCuartoCriterioDeMallas) {
    const struct {
        QString codigo;
        const char* valor;
    } casos[] = {
        {QString(22, 'A'), "1162"},
        {QString(23, 'A'), "1163"},
        {"CCQ_4545150150SE", "1163"},
        {"CCQ_4545150150se", "1162"},
        {"CCQ_6050150150_235600_010020", "1163"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValorCriterio(TipoEstructura::Refuerzo, 4, c.codigo), c.valor) << c.codigo.toStdString();
    // Other kinds do not look at the code.
    EXPECT_EQ(ValorCriterio(TipoEstructura::Joist, 4, "SE"), "1222");
}

// A criteria file on its own: two codes give records 2 to 9 and the footer 10; codes longer than 50
// characters are cut.
TEST_F(ItemsERP, ArchivoDeCriteriosSolo) {
    const QString largo = QString(50, 'L') + "CORTADO";
    ASSERT_TRUE(GenerarArchivoCriteriosPasajuntas({"A", largo}, Ruta("Criterios.txt")));
    EXPECT_EQ(Leer("Criterios.txt"), Criterios("D", {"A", QString(50, 'L')}, {"1221", "1221"}, "120", "1220"));
    // The file is single-byte Windows-1252 text.
    ASSERT_TRUE(GenerarArchivoCriteriosPasajuntas({QString::fromUtf8("CAÑO€")}, Ruta("Criterios.txt")));
    EXPECT_TRUE(Leer("Criterios.txt").contains("0125|  CENTRO_OPERACIONES|CA\xD1O\x80 "));
}

// The records of one item code for the centres of the template, by kind and sub-code.
TEST_F(ItemsERP, RegistrosDeParametrosPorCentro) {
    struct Registro {
        const char* centro;
        const char* t16;
        const char* t35;
        const char* f38;
    };
    const struct Caso {
        TipoEstructura tipo;
        int16_t subcodigo;
        QByteArray lineaCentros;
        std::vector<Registro> registros;
    } casos[] = {
        {TipoEstructura::Refuerzo, 0, "\"\"", {{"0", "t16", "t35", "PP0"}}},
        {TipoEstructura::Joist, 0, "\"\"", {{"202", "204 ", "202 ", "PT202"}}},
        {TipoEstructura::Refuerzo, 5, "\"\"", {{"5", "t16", "t35", "PP5"}}},
        {TipoEstructura::Pilotes, 5, "\"\"", {{"5", "204 ", "5   ", "PT5"}}},
        {TipoEstructura::Refuerzo,
         0,
         "CENTRO_OPERACIONES 201,204 206",
         {{"201", "217", "t35", "PP201"}, {"204", "214", "t35", "PP204"}, {"206", "206", "t35", "PP206"}}},
        {TipoEstructura::Refuerzo,
         0,
         "CENTRO_OPERACIONES 201 300",
         {{"201", "217", "t35", "PP201"}, {"300", "217", "t35", "PP300"}}},
        {TipoEstructura::Refuerzo, 0, "CENTRO_OPERACIONES 300", {{"300", "t16", "t35", "PP300"}}},
        {TipoEstructura::Refuerzo, 7, "CENTRO_OPERACIONES 0", {{"0", "t16", "t35", "PP0"}}},
        {TipoEstructura::Pasajuntas,
         0,
         "CENTRO_OPERACIONES 0, 20145",
         {{"202", "204 ", "202 ", "PT202"}, {"20145", "204 ", "2014", "PT20145"}}},
        {TipoEstructura::Joist, 0, "CENTRO_OPERACIONES", {}},
    };
    for (const Caso& c : casos) {
        EdicionActiva.SubCodigo = c.subcodigo;
        ASSERT_TRUE(QDir().mkpath(RutaLocal(CarpetaPlantillas(c.tipo))));
        EscribirEn(CarpetaPlantillas(c.tipo) + "/EstructuraParametrosItem.txt", PlantillaParametros(c.lineaCentros));
        float numero = 4;
        int16_t cantidad = -1;
        RegistrosParametros registros;
        ASSERT_TRUE(EscribirParametrosItem(c.tipo, "COD", numero, cantidad, registros)) << c.lineaCentros.toStdString();
        ASSERT_EQ(cantidad, int16_t(c.registros.size())) << c.lineaCentros.toStdString();
        EXPECT_EQ(numero, 4.0f + float(c.registros.size()));
        for (size_t k = 0; k < c.registros.size(); ++k) {
            const Registro& r = c.registros[k];
            EXPECT_EQ(registros[k + 1], RegistroParametros(int(5 + k), r.centro, r.t16, r.t35, r.f38, "COD"))
                << c.lineaCentros.toStdString() << " " << k;
        }
    }
}

// Two item codes and three centres: the first code's records 2 to 4, the second's 5 to 7; a centre
// line with 50 codes is the most that is taken.
TEST_F(ItemsERP, ArchivoDeParametrosConVariosCentros) {
    const QString plantilla = CarpetaPlantillas(TipoEstructura::Refuerzo) + "/EstructuraParametrosItem.txt";
    EscribirEn(plantilla, PlantillaParametros("CENTRO_OPERACIONES 201 204 206"));
    ASSERT_TRUE(GenerarArchivoParametrosRefuerzo({"A", "B"}, Ruta("Parametros.txt")));
    QStringList l{LineaCabecera(1, "R", "0130")};
    int n = 1;
    for (const char* codigo : {"A", "B"}) {
        l << RegistroParametros(++n, "201", "217", "t35", "PP201", codigo);
        l << RegistroParametros(++n, "204", "214", "t35", "PP204", codigo);
        l << RegistroParametros(++n, "206", "206", "t35", "PP206", codigo);
    }
    l << LineaPie(8, "0130");
    EXPECT_EQ(Leer("Parametros.txt"), Bytes(l));

    QByteArray cincuenta = "CENTRO_OPERACIONES";
    for (int k = 1; k <= 50; ++k) cincuenta += " " + QByteArray::number(k);
    EscribirEn(plantilla, PlantillaParametros(cincuenta));
    float numero = 1;
    int16_t cantidad = 0;
    RegistrosParametros registros;
    ASSERT_TRUE(EscribirParametrosItemRefuerzo("A", numero, cantidad, registros));
    EXPECT_EQ(cantidad, 50);
    EXPECT_EQ(registros[50], RegistroParametros(51, "50", "t16", "t35", "PP50", "A"));
}

// Every way the set stops: one message, false, and none of the three files left (a file already
// there is left as it was).
TEST_F(ItemsERP, PlantillasOLineasQueDetienenElConjunto) {
    const QString refuerzo = CarpetaPlantillas(TipoEstructura::Refuerzo);
    const QString criterios = refuerzo + "\\EstructuraCriteriosItem.txt";
    const QString parametros = refuerzo + "\\EstructuraParametrosItem.txt";
    QByteArray cincuentaYUno = "CENTRO_OPERACIONES";
    for (int k = 1; k <= 51; ++k) cincuentaYUno += " " + QByteArray::number(k);
    const struct Caso {
        std::function<void()> preparar;
        QString linea;
        QString mensaje;
    } casos[] = {
        {[&] { QFile::remove(RutaLocal(criterios)); }, "1 M M45 2x5",
         "No se puede usar la plantilla " + criterios + ": no se encontró el archivo"},
        {[&] {
             EscribirEn(RutaLocal(parametros),
                        PlantillaParametros().left(PlantillaParametros().lastIndexOf("\"END\"")));
         },
         "1 M M45 2x5", "No se puede usar la plantilla " + parametros + ": tiene 50 líneas y se leen 51"},
        {[&] { EscribirEn(RutaLocal(parametros), PlantillaParametros(cincuentaYUno)); }, "1 M M45 2x5",
         "No se puede usar la plantilla " + parametros + ": la línea 3 nombra 51 centros de operación y caben 50"},
        {[] {}, "1 M NOEXISTE 2x5", "No se puede crear el item de la línea 1 M NOEXISTE 2x5: la línea no es válida"},
    };
    for (const Caso& c : casos) {
        PonerPlantillas();
        EscribirEn(Ruta("Items.txt"), "previo\r\n");
        c.preparar();
        const qsizetype antes = dialogos.TextosMostrados().size();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(Items(TipoEstructura::Refuerzo, {"1 M MR 2x5", c.linea})) << c.mensaje.toStdString();
        ASSERT_EQ(dialogos.TextosMostrados().size(), antes + 1) << c.mensaje.toStdString();
        EXPECT_EQ(dialogos.TextosMostrados().last(), c.mensaje);
        EXPECT_EQ(Leer("Items.txt"), "previo\r\n");
        EXPECT_EQ(QDir(salida).entryList(QDir::Files | QDir::Hidden), QStringList{"Items.txt"});
    }
}

// A file of the set that cannot be put in place takes back the ones already written: a folder that
// is not there, and a parameters file that outgrows the file-size limit after the items and criteria
// files were written.
TEST_F(ItemsERP, UnArchivoQueNoSePuedeEscribirDeshaceElConjunto) {
    const QString faltante = CarpetaTemporal() + "/no/Parametros.txt";
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GenerarArchivoItemsRefuerzo({"1 M MR 2x5"}, Ruta("Items.txt"), Ruta("Criterios.txt"), faltante));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().last().startsWith("No se pudo escribir el archivo " + faltante));
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The parameters header alone is 2000 blanks long; the other two files stay below 1000 bytes.
    EscribirEn(CarpetaPlantillas(TipoEstructura::Refuerzo) + "/EstructuraParametrosItemcabecera.txt",
               Plantilla(5, {{1, "KESTRA"}, {5, "2000 SPC"}}));
    dialogos.ResponderMensaje(vbOK);
    rlimit anterior{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = anterior;
    limite.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool escribio =
        GenerarArchivoItemsRefuerzo({"1 M MR 2x5"}, Ruta("Items.txt"), Ruta("Criterios.txt"), Ruta("Parametros.txt"));
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(escribio);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(
        dialogos.TextosMostrados().last().startsWith("No se pudo escribir el archivo " + Ruta("Parametros.txt")));
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// What a target held is kept to be put back should a later file of the set fail: a target the system
// could not look at, or whose read failed part-way, could not be put back whole, so the set stops
// there with the system's reason and every target is left as it was.
TEST_F(ItemsERP, UnArchivoAnteriorQueNoSePuedeVerOLeerEnteroDetieneElConjunto) {
    const QByteArray criterios = QByteArray("criterios anteriores\r\n").repeated(50);
    for (const FallaDeArchivo& caso : FallasDeArchivo()) {
        SCOPED_TRACE(caso.caso);
        EscribirEn(Ruta("Items.txt"), "items anteriores\r\n");
        EscribirEn(Ruta("Criterios.txt"), criterios);
        EscribirEn(Ruta("Parametros.txt"), "parametros anteriores\r\n");
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        bool escribio = true;
        {
            const ArchivoQueFalla falla(caso, QStringLiteral("/Criterios.txt"), criterios.size());
            escribio = GenerarArchivoItemsRefuerzo({"1 M MR 2x5"}, Ruta("Items.txt"), Ruta("Criterios.txt"),
                                                   Ruta("Parametros.txt"));
        }
        EXPECT_FALSE(escribio);
        EXPECT_EQ(dialogos.TextosMostrados(),
                  QStringList{"No se pudo escribir el archivo " + Ruta("Criterios.txt") + "  " + caso.motivo});
        EXPECT_EQ(Leer("Items.txt"), "items anteriores\r\n");
        EXPECT_EQ(Leer("Criterios.txt"), criterios);
        EXPECT_EQ(Leer("Parametros.txt"), "parametros anteriores\r\n");
        EXPECT_EQ(QDir(salida).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";
    }
}

// A set that fails part way leaves the files of an earlier set as they were: the parameters file
// outgrows the file-size limit after the items and criteria files were written.
TEST_F(ItemsERP, UnConjuntoFallidoDejaLosArchivosAnteriores) {
    EscribirEn(Ruta("Items.txt"), "items anteriores\r\n");
    EscribirEn(Ruta("Criterios.txt"), "criterios anteriores\r\n");
    EscribirEn(Ruta("Parametros.txt"), "parametros anteriores\r\n");
    EscribirEn(CarpetaPlantillas(TipoEstructura::Refuerzo) + "/EstructuraParametrosItemcabecera.txt",
               Plantilla(5, {{1, "KESTRA"}, {5, "2000 SPC"}}));
    dialogos.ResponderMensaje(vbOK);
    bool escribio = true;
    {
        LimiteDeArchivo limite(1000);
        ASSERT_TRUE(limite.Puesto());
        escribio = GenerarArchivoItemsRefuerzo({"1 M MR 2x5"}, Ruta("Items.txt"), Ruta("Criterios.txt"),
                                               Ruta("Parametros.txt"));
    }
    EXPECT_FALSE(escribio);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(
        dialogos.TextosMostrados().last().startsWith("No se pudo escribir el archivo " + Ruta("Parametros.txt")));
    EXPECT_EQ(Leer("Items.txt"), "items anteriores\r\n");
    EXPECT_EQ(Leer("Criterios.txt"), "criterios anteriores\r\n");
    EXPECT_EQ(Leer("Parametros.txt"), "parametros anteriores\r\n");
    EXPECT_EQ(QDir(salida).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A file of the set that cannot be put in place after the others were: the items file gets its
// previous content back and the criteria file, new in this set, goes away. The parameters target is
// a pipe while the set reads what each target held; the writer at its other end puts a folder in its
// place before letting that read end, so the parameters file is written whole and only its placing
// fails.
TEST_F(ItemsERP, UnArchivoQueNoSePuedePonerEnSuSitioDevuelveLosYaPuestos) {
    EscribirEn(Ruta("Items.txt"), "items anteriores\r\n");
    const QByteArray parametros = QFile::encodeName(Ruta("Parametros.txt"));
    ASSERT_EQ(mkfifo(parametros.constData(), 0600), 0);
    std::thread escritor([&parametros] {
        // Waits for the reader at most 30 s, so that a set that never reads the pipe does not hang.
        int extremo = -1;
        for (int intento = 0; intento < 3000 && extremo < 0; ++intento) {
            extremo = ::open(parametros.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (extremo < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (extremo < 0) return;
        ::unlink(parametros.constData());
        ::mkdir(parametros.constData(), 0700);
        ::close(::open((parametros + "/dentro").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ::close(extremo);
    });
    dialogos.ResponderMensaje(vbOK);
    const bool escribio =
        GenerarArchivoItemsRefuerzo({"1 M MR 2x5"}, Ruta("Items.txt"), Ruta("Criterios.txt"), Ruta("Parametros.txt"));
    escritor.join();
    ASSERT_TRUE(QFileInfo(Ruta("Parametros.txt")).isDir()) << "the set did not read the pipe";
    EXPECT_FALSE(escribio);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1) << dialogos.TextosMostrados().join('\n').toStdString();
    EXPECT_TRUE(
        dialogos.TextosMostrados().last().startsWith("No se pudo escribir el archivo " + Ruta("Parametros.txt")));
    EXPECT_EQ(Leer("Items.txt"), "items anteriores\r\n");
    EXPECT_EQ(Leer("Criterios.txt"), "(no existe)");
    EXPECT_EQ(QDir(salida).entryList(QDir::Files | QDir::Hidden), QStringList{"Items.txt"});
}

}  // namespace
