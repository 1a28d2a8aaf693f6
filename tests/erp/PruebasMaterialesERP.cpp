// The ERP bill-of-materials files of welded meshes, joists, dowel baskets and pile cages, compared
// byte for byte with files worked out by hand over small templates and catalogues; the centre lists
// of the templates; and the stops that must leave no file behind.
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/EstructurasERP.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

// Record template: the fields the program fills are marker lines, the others short constants, so
// that a record reads: number R code | centre | position | component | weight quantity date | 24 25 |
// 27 |
const char* const LineasRegistro[28] = {
    "KESTRA numero",
    "\"R\"",
    "\"\"",
    "\"\"",
    "\"\"",
    "\"\"",
    "\"\"",
    "KESTRA item",
    "\"|\"",
    "\"\"",
    "KESTRA centro",
    "\"|\"",
    "KESTRA posicion",
    "\"|\"",
    "KESTRA componente",
    "\"\"",
    "\"|\"",
    "KESTRA peso",
    "KESTRA cantidad",
    "KESTRA fecha",
    "\"|\"",
    "\"\"",
    "\"\"",
    "\"t\"",
    "\"tt\"",
    "\"|\"",
    "KESTRA marca",
    "\"|\"",
};

const QString CabeceraMateriales = QStringLiteral("0000001CABH3  X");

QString Relleno(const char* texto) {
    return QString::fromLatin1(texto).leftJustified(50, QLatin1Char(' '));
}

// One body record as the template above lays it out.
QString Registro(const char* numero, const char* item, const char* centro, const char* posicion, const char* componente,
                 const char* peso, const char* cantidad, const char* marcas, const char* campo27) {
    return QString::fromLatin1(numero) + QStringLiteral("R") + Relleno(item) + QStringLiteral("|") +
           QString::fromLatin1(centro) + QStringLiteral("|") + QString::fromLatin1(posicion) + QStringLiteral("|") +
           Relleno(componente) + QStringLiteral("|") + QString::fromLatin1(peso) + QString::fromLatin1(cantidad) +
           QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("|") +
           QString::fromLatin1(marcas) + QStringLiteral("|") + QString::fromLatin1(campo27) + QStringLiteral("|");
}

QString PieMateriales(const char* numero) {
    return QString::fromLatin1(numero) + QStringLiteral("PIEH3F4Y");
}

// The fields of a body record between the separators of the template: [1] centre, [2] position,
// [3] component, [4] weight, quantity and date, [6] field 27.
QStringList Partes(const QString& registro) {
    return registro.split(QLatin1Char('|'));
}

class MaterialesERP : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        datos = CarpetaTemporal() + QStringLiteral("/datos");
        QDir().mkpath(datos);
        CarpetasBodega[0][0] = datos;
        BodegaActual = 0;
        CentroActual = 0;
        salida = CarpetaTemporal() + QStringLiteral("/Materiales.txt");
    }
    void TearDown() override {
        CarpetasBodega[0][0].clear();
        PasadoresPasajuntas.assign(1, FilaPasador{});
        NumeroPasadoresPasajuntas = 0;
        NumeroChipas = 0;
        VaciarTablasJoist();
        VaciarCatalogosYCartilla();
        PruebaInterprete::TearDown();
    }

    // The three templates of a kind's folder; a centre line, when given, stands in the third line of
    // the record template.
    void Plantillas(const char* carpeta, const char* lineaCentros = nullptr) {
        const QString dir = datos + QLatin1Char('/') + QString::fromLatin1(carpeta);
        QDir().mkpath(dir);
        Escribir(dir + QStringLiteral("/EstructuraListaDeMaterialesCabecera.txt"),
                 "KESTRA numero\r\n\"CAB\"\r\n\"H3\"\r\n2 SPC\r\n\"X\"\r\n");
        Escribir(dir + QStringLiteral("/EstructuraListaDeMaterialesPie.txt"),
                 "KESTRA numero\r\n\"PIE\"\r\nKESTRA deja el de la cabecera\r\n\"F4\"\r\n\"Y\"\r\n");
        QByteArray registro;
        for (int k = 0; k < 28; ++k)
            registro += QByteArray(k == 2 && lineaCentros != nullptr ? lineaCentros : LineasRegistro[k]) + "\r\n";
        Escribir(dir + QStringLiteral("/EstructuraListaDeMateriales.txt"), registro);
    }
    static void Escribir(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QStringList Archivo() const {
        QFile f(salida);
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(no existe)")};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lineas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        lineas.removeLast();
        return lineas;
    }
    static void Malla(int k, const char* nombre, float dl, float dt) {
        TipoMalla& m = Mallas[size_t(k)];
        VaciarRegistroMalla(m);
        m.Nomenclatura[1] = QString::fromLatin1(nombre);
        m.DiametroLongitudinal = dl;
        m.DiametroTransversal = dt;
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.PesoPorMetroCuadrado = 3;
        m.AnchoEstandar = 2;
        m.LongitudEstandar = 5;
        m.AnchoMaximoFabricacion = 3;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
    }
    // Mesh types: 4.5 mm wires both ways, 6 and 5 mm wires, 6 and 5.995 mm (one diameter).
    static void MallasDePrueba() {
        Malla(1, "M45", 4.5f, 4.5f);
        Malla(2, "M65", 6, 5);
        Malla(3, "M66", 6, 5.995f);
        NumeroMallas = 3;
    }
    // Bar types of the baskets and cages: dowels P25 (25 mm, 4 kg/m), legs B1 (1 kg/m), laterals C2
    // (2 kg/m), stiffeners D3 (3 kg/m); longitudinal bars T16 (1.5 kg/m) and T20 (2.5 kg/m); spirals
    // T10 (0.6 kg/m) and T12 (0.9 kg/m).
    static void BarrasDePrueba() {
        const auto barra = [](int16_t i, const char* nombre, float diametro, float peso, const char* posformado) {
            PonerBarra(i, {nombre}, diametro, peso, peso, 0.3f, 0.3f, 0.3f, 0.02f, 12);
            Barras[size_t(i)].RefPosformados = QString::fromLatin1(posformado);
        };
        barra(9, "P25", 25, 4, "PP25");
        barra(10, "B1", 8, 1, "PB");
        barra(11, "C2", 9, 2, "PC");
        barra(12, "D3", 9.5f, 3, "PD");
        barra(13, "T16", 16, 1.5f, "P16");
        barra(14, "T20", 20, 2.5f, "P20");
        barra(15, "T10", 10, 0.6f, "");
        barra(16, "T12", 12, 0.9f, "");
        NumeroBarras = 16;
    }
    // Dowels: 27 mm of 450 mm and 25.4 mm of 460 mm do not match a 25 mm dowel of 0.45 m; the third
    // row does.
    static void TablaPasadores() {
        PasadoresPasajuntas.assign(4, FilaPasador{});
        PasadoresPasajuntas[1] = {27, 450, QStringLiteral("PAS27"), 0};
        PasadoresPasajuntas[2] = {25.4f, 460, QStringLiteral("PAS460"), 0};
        PasadoresPasajuntas[3] = {25.4f, 450, QStringLiteral("PAS1"), 0};
        NumeroPasadoresPasajuntas = 3;
    }
    static void TablaRollos(int filas) {
        TablaChipas[1] = {10, QStringLiteral("CH10")};
        TablaChipas[2] = {12, QStringLiteral("CH12")};
        NumeroChipas = static_cast<int16_t>(filas);
    }

    QString datos;
    QString salida;
};

// Mesh items: one of equal wires, one of two diameters and the first again. The sheet of 2 x 5 m at
// 3 kg/m2 weighs 30 kg. With 0.15 m spacings it has 13 longitudinal wires of 5 m and 33 transverse
// wires of 2 m: 13 x 5 x 0.222 = 14.43 kg of 6 mm wire and 33 x 2 x 0.154 = 10.164, so 10.16 kg of
// 5 mm wire. The repeated item took number 5, so the footer is number 6.
TEST_F(MaterialesERP, MallasDeUnoYDosDiametrosYUnItemRepetido) {
    MallasDePrueba();
    Plantillas("Estructuras");
    ASSERT_TRUE(GenerarListaDeMaterialesRefuerzo(
        {QStringLiteral("1 M M45 2x5"), QStringLiteral("1 M M65 2x5"), QStringLiteral("1 M M45 2x5")}, salida));
    const QStringList esperado{
        CabeceraMateriales,
        Registro("0000002", "CCQ_4545150150", "0", "0010", "VG0450", "00000000000030.0000", "000000030.000000", "ttt",
                 "PP0"),
        Registro("0000003", "CCQ_6050150150", "0", "0010", "VG0600", "00000000000030.0000", "000000014.430000", "ttt",
                 "PP0"),
        Registro("0000004", "CCQ_6050150150", "0", "0020", "VG0500", "00000000000030.0000", "000000010.160000", "ttt",
                 "PP0"),
        PieMateriales("0000006"),
    };
    EXPECT_EQ(Archivo(), esperado);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    // The writer leaves today as the date of the open schedule.
    EXPECT_EQ(FechaCartilla.Ano, QDate::currentDate().year());
    EXPECT_EQ(FechaCartilla.Dia, QDate::currentDate().day());
}

// Wire diameters 0.01 mm apart or closer are one wire: one record with the sheet's own weight.
TEST_F(MaterialesERP, DiametrosCasiIgualesSonUno) {
    MallasDePrueba();
    Plantillas("Estructuras");
    ASSERT_TRUE(GenerarListaDeMaterialesRefuerzo({QStringLiteral("1 M M66 2x5")}, salida));
    const QStringList lineas = Archivo();
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(Partes(lineas[1])[3].trimmed(), QStringLiteral("VG0600"));
    EXPECT_EQ(Partes(lineas[1])[4].mid(19, 16), QStringLiteral("000000030.000000"));
}

// The centre list of the reinforcement kind: the edition's sub-code by default (which also names
// the template folder), the codes of a centre line in their order, none for a bare keyword.
TEST_F(MaterialesERP, CentrosDeLasMallas) {
    MallasDePrueba();
    struct Caso {
        int16_t subcodigo;
        const char* carpeta;
        const char* lineaCentros;
        QStringList centros;
        const char* alambre;
    };
    const Caso casos[] = {
        {0, "Estructuras", nullptr, {"0"}, "VG0450"},
        {3, "Estructuras3", nullptr, {"3"}, "VG450"},
        {0, "Estructuras", "CENTRO_OPERACIONES 201 7,55 1 12", {"201", "7", "55", "1", "12"}, "VG0450"},
        {0, "Estructuras", "CENTRO_OPERACIONES", {}, ""},
    };
    for (const Caso& c : casos) {
        EdicionActiva.SubCodigo = c.subcodigo;
        QDir(datos).removeRecursively();
        Plantillas(c.carpeta, c.lineaCentros);
        ASSERT_TRUE(GenerarListaDeMaterialesRefuerzo({QStringLiteral("1 M M45 2x5")}, salida)) << c.carpeta;
        const QStringList lineas = Archivo();
        ASSERT_EQ(lineas.size(), c.centros.size() + 2) << c.lineaCentros;
        for (qsizetype k = 0; k < c.centros.size(); ++k) {
            const QStringList p = Partes(lineas[k + 1]);
            EXPECT_EQ(lineas[k + 1].left(7), QStringLiteral("%1").arg(k + 2, 7, 10, QLatin1Char('0')));
            EXPECT_EQ(p[1], c.centros[k]);
            EXPECT_EQ(p[2], QStringLiteral("0010"));
            EXPECT_EQ(p[3].trimmed(), QString::fromLatin1(c.alambre));
            EXPECT_EQ(p[6], QStringLiteral("PP") + c.centros[k]);
        }
        EXPECT_EQ(lineas.last(), QStringLiteral("%1PIEH3F4Y").arg(c.centros.size() + 2, 7, 10, QLatin1Char('0')));
    }
}

// A special joist of two angles and one bar (40, 20 and 10 kg), for the centres 201 and 0: each
// component with 2.5 % waste, then the waste of all of them (1 + 0.5 + 0.25).
TEST_F(MaterialesERP, JoistEspecialEnDosCentros) {
    Plantillas("Estructuras_Joist", "CENTRO_OPERACIONES 201,0");
    EdicionActiva.SubCodigo = 3;  // never part of the joist folder
    DisenoJoist d;
    d.Referencia = QStringLiteral("JESP");
    d.PesoTotal = 70;
    d.ReferenciasAngulos[1] = QStringLiteral("ANG1");
    d.ReferenciasAngulos[2] = QStringLiteral("ANG2");
    d.ReferenciasBarras[1] = QStringLiteral("VAR1");
    d.PesosAngulos[1] = 40;
    d.PesosAngulos[2] = 20;
    d.PesosBarras[1] = 10;
    ASSERT_TRUE(GenerarListaDeMaterialesJoist({QStringLiteral("1  JOIST \"JESP\"  6")}, salida, {d}));
    const char* peso = "00000000000070.0000";
    const QStringList esperado{
        CabeceraMateriales,
        Registro("0000002", "JESP", "201", "0010", "ANG1", peso, "000000041.000000", "0000.0000", "MP201"),
        Registro("0000003", "JESP", "201", "0020", "ANG2", peso, "000000020.500000", "0000.0000", "MP201"),
        Registro("0000004", "JESP", "201", "0030", "VAR1", peso, "000000010.250000", "0000.0000", "MP201"),
        Registro("0000005", "JESP", "201", "0040", "CHATFIG", peso, "000000001.750000", "1030.0000", "PP201"),
        Registro("0000006", "JESP", "202", "0010", "ANG1", peso, "000000041.000000", "0000.0000", "MP202"),
        Registro("0000007", "JESP", "202", "0020", "ANG2", peso, "000000020.500000", "0000.0000", "MP202"),
        Registro("0000008", "JESP", "202", "0030", "VAR1", peso, "000000010.250000", "0000.0000", "MP202"),
        Registro("0000009", "JESP", "202", "0040", "CHATFIG", peso, "000000001.750000", "1030.0000", "PP202"),
        PieMateriales("0000010"),
    };
    EXPECT_EQ(Archivo(), esperado);
}

// A catalogue joist J30 (height 0.30) of 3 m: crests 0.45 apart, 6 waves, chords of 3.20 and 2.45 m,
// supplementary chords of 0.58 m and 4.70 m of wave bar; angles at 1.2 kg/m weigh 13.56 kg and the
// bar at 0.5 kg/m 2.93 kg, 16.49 kg in all; the waste is 0.34 + 0.07. A line without a design of its
// own, or with the element selection's empty design, is designed from the line.
TEST_F(MaterialesERP, JoistDelCatalogoSeDisenaDeSuLinea) {
    Plantillas("Estructuras_Joist");
    FilaJoistSencillo fila;
    fila.Referencia = QStringLiteral("J30");
    fila.Altura = 0.3f;
    fila.Luz = 6;
    JoistSencillos = {FilaJoistSencillo{}, fila};
    NumeroJoistSencillos = 1;
    ComponenteBasico angulo, varilla;
    angulo.Item = QStringLiteral("A1");
    angulo.Referencia = QStringLiteral("ANG-A1");
    angulo.PesoUnitario = 1.2f;
    varilla.Item = QStringLiteral("V1");
    varilla.Referencia = QStringLiteral("VAR-V1");
    varilla.PesoUnitario = 0.5f;
    ComponentesBasicos = {ComponenteBasico{}, angulo, varilla};
    NumeroComponentesBasicos = 2;
    ItemsJoist[1] = {QStringLiteral("J30"), QStringLiteral("A1"), QStringLiteral("V1")};
    NumeroItemsJoist = 1;

    DisenoJoist seleccion;
    seleccion.PesoTotal = -999;
    const char* peso = "00000000000016.4900";
    const QStringList esperado{
        CabeceraMateriales,
        Registro("0000002", "J30_3000", "202", "0010", "ANG-A1", peso, "000000013.900000", "0000.0000", "MP202"),
        Registro("0000003", "J30_3000", "202", "0020", "VAR-V1", peso, "000000003.000000", "0000.0000", "MP202"),
        Registro("0000004", "J30_3000", "202", "0030", "CHATFIG", peso, "000000000.410000", "1030.0000", "PP202"),
        PieMateriales("0000005"),
    };
    for (const DisenosJoist& disenos : {DisenosJoist{}, DisenosJoist{seleccion}}) {
        ASSERT_TRUE(GenerarListaDeMaterialesJoist({QStringLiteral("1 JOIST J30 3")}, salida, disenos));
        EXPECT_EQ(Archivo(), esperado) << disenos.size();
    }
}

// A basket of 13 dowels (3 m at 0.25) of 0.45 m, 26 legs of 0.22 m (6 m of bar), 4 laterals of 3 m
// (12 m) and 3 stiffeners of 0.45 m (1 m), with 10 % waste: legs 6.6 kg, laterals 26.4, stiffeners
// 3.3; 33 kg without waste, so 3.3 of waste; 23.4 kg of dowels, 59.7 kg per basket.
TEST_F(MaterialesERP, CanastaDePasajuntas) {
    BarrasDePrueba();
    TablaPasadores();
    Plantillas("Estructuras_Pasajuntas");
    ASSERT_TRUE(GenerarListaDeMaterialesPasajuntas(
        {QStringLiteral("1 PASAJUNTA P25 B1 C2 D3 3 0.1 0.45 0.25 1.5 0.1 10")}, salida));
    const char* item = "P25_3000_100_450_W59700";
    const char* peso = "00000000000059.7000";
    const QStringList esperado{
        CabeceraMateriales,
        Registro("0000002", item, "202", "0010", "PAS1", peso, "000000013.000000", "0000.0000", "MP202"),
        Registro("0000003", item, "202", "0020", "PB", peso, "000000006.600000", "0000.0000", "MP202"),
        Registro("0000004", item, "202", "0030", "PC", peso, "000000026.400000", "0000.0000", "MP202"),
        Registro("0000005", item, "202", "0040", "PD", peso, "000000003.300000", "0000.0000", "MP202"),
        Registro("0000006", item, "202", "0050", "CHATFIG", peso, "000000003.300000", "1030.0000", "PP202"),
        PieMateriales("0000007"),
    };
    EXPECT_EQ(Archivo(), esperado);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

// The bars of a basket are one component per bar type, in the order legs, laterals, stiffeners.
TEST_F(MaterialesERP, BarrasDeLaCanastaPorTipo) {
    BarrasDePrueba();
    TablaPasadores();
    Plantillas("Estructuras_Pasajuntas");
    struct Caso {
        const char* barras;  // legs, laterals, stiffeners
        QStringList componentes;
        QStringList cantidades;
    };
    const Caso casos[] = {
        // 6 + 12 + 1 m of B1: 20.9 kg with waste, 19 without.
        {"B1 B1 B1", {"PAS1", "PB", "CHATFIG"}, {"000000013.000000", "000000020.900000", "000000001.900000"}},
        // Laterals and stiffeners of C2: 24 + 2 kg, 26.4 + 2.2 with waste.
        {"B1 C2 C2",
         {"PAS1", "PB", "PC", "CHATFIG"},
         {"000000013.000000", "000000006.600000", "000000028.600000", "000000003.200000"}},
        // Legs and stiffeners of B1: 6 + 1 kg, 6.6 + 1.1 with waste.
        {"B1 C2 B1",
         {"PAS1", "PB", "PC", "CHATFIG"},
         {"000000013.000000", "000000007.700000", "000000026.400000", "000000003.100000"}},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(GenerarListaDeMaterialesPasajuntas(
            {QStringLiteral("1 PASAJUNTA P25 %1 3 0.1 0.45 0.25 1.5 0.1 10").arg(QLatin1String(c.barras))}, salida));
        const QStringList lineas = Archivo();
        ASSERT_EQ(lineas.size(), c.componentes.size() + 2) << c.barras;
        for (qsizetype k = 0; k < c.componentes.size(); ++k) {
            const QStringList p = Partes(lineas[k + 1]);
            EXPECT_EQ(p[2], QStringLiteral("%1").arg((k + 1) * 10, 4, 10, QLatin1Char('0'))) << c.barras;
            EXPECT_EQ(p[3].trimmed(), c.componentes[k]) << c.barras;
            EXPECT_EQ(p[4].mid(19, 16), c.cantidades[k]) << c.barras;
        }
    }
}

// A pile of 0.5 m with sections of 6 x T16 of 6 m, 6 x T16 of 6 m and 4 x T20 of 5 m (108 and 50 kg,
// with 2.5 %: 110.7 and 51.25), circles of T10 (10 of 0.5 pi + 0.1 m) and T12 (20 of them), rings of
// 6 pi m of T10: coils of 0.6 x (16.708 + 18.850) = 21.33 kg and 0.9 x 33.416 = 30.07 kg. Net weight
// 209.41 kg, waste 158 x 0.025 = 3.95. Centres 7 and 1234 are written 007 and 234.
TEST_F(MaterialesERP, JaulaDePiloteEnDosCentros) {
    BarrasDePrueba();
    TablaRollos(2);
    Plantillas("Estructuras_Pilotes", "CENTRO_OPERACIONES 7 1234");
    ASSERT_TRUE(GenerarListaDeMaterialesPilotes(
        {QStringLiteral("1 PILOTE 0.5 3 T16 6 0 6 0 0 0 0 T16 6 5 6 0 0 0 0 T20 4 10 5 0 0 0 0 "
                        "2 C 0.1 T10 1 10 0.2 T12 3 20 0.5")},
        salida));
    const char* item = "T16D0500_W209.41L15.00";
    const char* peso = "00000000000209.4100";
    QStringList esperado{CabeceraMateriales};
    int numero = 2;
    const auto agregar = [&](const char* centro, const char* posicion, const char* componente, const char* cantidad) {
        const bool desperdicio = QByteArray(componente) == "CHATFIG";
        const QByteArray n = QByteArray::number(numero++).rightJustified(7, '0');
        const QByteArray campo27 = QByteArray(desperdicio ? "PP" : "MP") + centro;
        esperado << Registro(n.constData(), item, centro, posicion, componente, peso, cantidad,
                             desperdicio ? "1030.0000" : "0000.0000", campo27.constData());
    };
    for (const char* centro : {"007", "234"}) {
        agregar(centro, "0010", "P16", "000000110.700000");
        agregar(centro, "0020", "P20", "000000051.250000");
        agregar(centro, "0030", "CH10", "000000021.330000");
        agregar(centro, "0040", "CH12", "000000030.070000");
        agregar(centro, "0050", "CHATFIG", "000000003.950000");
    }
    esperado << PieMateriales("0000012");
    EXPECT_EQ(Archivo(), esperado);
}

// Stops: the cause is told, the kind's stop message follows, the writer answers false and no file is
// left, not even the records of the items before.
TEST_F(MaterialesERP, UnaParadaNoDejaArchivo) {
    BarrasDePrueba();
    TablaPasadores();
    TablaRollos(1);
    Plantillas("Estructuras_Pasajuntas");
    Plantillas("Estructuras_Pilotes");
    const QString buena = QStringLiteral("1 PASAJUNTA P25 B1 C2 D3 3 0.1 0.45 0.25 1.5 0.1 10");
    const QString pilote = QStringLiteral(
        "1 PILOTE 0.5 3 T16 6 0 6 0 0 0 0 T16 6 5 6 0 0 0 0 T20 4 10 5 0 0 0 0 "
        "2 C 0.1 T10 1 10 0.2 T12 3 20 0.5");
    struct Caso {
        std::function<bool()> escribir;
        QStringList mensajes;
    };
    const Caso casos[] = {
        {[&] {
             return GenerarListaDeMaterialesPasajuntas(
                 {buena, QStringLiteral("1 PASAJUNTA C2 B1 C2 D3 3 0.1 0.45 0.25 1.5 0.1 10")}, salida);
         },
         {QString::fromUtf8("No se encontró un pasador con un diámetro de 9mm y una longitud de 0.45 metros"),
          QStringLiteral("No es posible crear estructuras para pasajuntas")}},
        {[&] { return GenerarListaDeMaterialesPilotes({pilote}, salida); },
         {QString::fromUtf8(
              "No es posible construir las estructuras por falta del item para el rollo de diámetro  12 mm"),
          QStringLiteral("No es posible crear estructuras para Pilotes")}},
    };
    for (const Caso& c : casos) {
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        const qsizetype antes = dialogos.TextosMostrados().size();
        EXPECT_FALSE(c.escribir());
        EXPECT_EQ(dialogos.TextosMostrados().mid(antes), c.mensajes);
        EXPECT_FALSE(QFile::exists(salida));
    }
}

// An empty dowel table is read from the program folder; without the file the writer stops before
// the first item.
TEST_F(MaterialesERP, SinTablaDePasadores) {
    BarrasDePrueba();
    Plantillas("Estructuras_Pasajuntas");
    const QString programa = UsarCarpetaProgramaTemporal();
    QFile::remove(programa + QStringLiteral("/pasadores_pasajuntas.csv"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GenerarListaDeMaterialesPasajuntas(
        {QStringLiteral("1 PASAJUNTA P25 B1 C2 D3 3 0.1 0.45 0.25 1.5 0.1 10")}, salida));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QString::fromUtf8("No se encontró el archivo ")));
    EXPECT_EQ(dialogos.TextosMostrados()[1], QStringLiteral("No es posible crear estructuras para pasajuntas"));
    EXPECT_FALSE(QFile::exists(salida));
}

// Templates that cannot be used and an output that cannot be created: one message naming the file,
// false, nothing written.
TEST_F(MaterialesERP, PlantillasYSalidaInutilizables) {
    MallasDePrueba();
    const QString carpeta = datos + QStringLiteral("/Estructuras_Joist");
    struct Caso {
        std::function<void()> preparar;
        QString ruta;
        QString mensaje;
    };
    const QString registro = carpeta + QStringLiteral("\\EstructuraListaDeMateriales.txt");
    const QString cabecera = carpeta + QStringLiteral("\\EstructuraListaDeMaterialesCabecera.txt");
    const QString sinCarpeta = CarpetaTemporal() + QStringLiteral("/no/existe/Materiales.txt");
    const Caso casos[] = {
        {[&] { QFile::remove(carpeta + QStringLiteral("/EstructuraListaDeMateriales.txt")); }, salida,
         QStringLiteral("No se puede usar la plantilla ") + registro +
             QString::fromUtf8(": no se encontró el archivo")},
        {[&] { Escribir(carpeta + QStringLiteral("/EstructuraListaDeMaterialesCabecera.txt"), "KESTRA\r\n\"A\"\r\n"); },
         salida,
         QStringLiteral("No se puede usar la plantilla ") + cabecera +
             QString::fromUtf8(": tiene 2 líneas y se leen 5")},
        {[&] { Plantillas("Estructuras_Joist", "CENTRO_OPERACIONES 1 2 3 4 5 6 7 8 9 10 11"); }, salida,
         QStringLiteral("No se puede usar la plantilla ") + registro +
             QString::fromUtf8(": tiene 11 centros de operación y se admiten hasta 10")},
        {[] {}, sinCarpeta, QStringLiteral("No se pudo crear el archivo ") + sinCarpeta},
    };
    for (const Caso& c : casos) {
        Plantillas("Estructuras_Joist");
        c.preparar();
        dialogos.ResponderMensaje(vbOK);
        DisenoJoist d;
        d.Referencia = QStringLiteral("JESP");
        d.PesoTotal = 10;
        d.PesosAngulos[1] = 10;
        EXPECT_FALSE(GenerarListaDeMaterialesJoist({QStringLiteral("1  JOIST \"JESP\"  6")}, c.ruta, {d}));
        ASSERT_FALSE(dialogos.TextosMostrados().isEmpty());
        EXPECT_EQ(dialogos.TextosMostrados().last(), c.mensaje);
        EXPECT_FALSE(QFile::exists(c.ruta));
    }
    EXPECT_EQ(dialogos.TextosMostrados().size(), 4);
}

}  // namespace
