// Element recalculation and the rows of a list.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Referencias.h"
#include "cartilla/Resumenes.h"
#include "cartilla/TotalesPeso.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"

namespace {

class FilasDeLista : public PruebaModelo {
protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        DefinirBarra38(1);
        DefinirBarra(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    }
};

TEST_F(FilasDeLista, DosElementosCompartenUnaLinea) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 3, {QStringLiteral("4 3/8 6 L L")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 2, {QStringLiteral("2  \"3/8\"  6   L.3   L.3")});
    PonerElemento(0, 3, QStringLiteral("C-3"), 0, {QStringLiteral("9 3/8 6 L L")});  // quantity 0: left out
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 1);
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("\"3/8\"  6   L.3   L.3"));
    EXPECT_EQ(Filas.CantidadFila[1], 16);
    EXPECT_EQ(Filas.DescripcionFila[1], QStringLiteral("[  12 En V-1  ].[  4 En V-2  ]."));
    EXPECT_EQ(Filas.IndiceFila[1], 1);
    EXPECT_EQ(Filas.TipoFila[1], 1);
    EXPECT_FLOAT_EQ(Filas.MedidaFila[1], 6.0f);
    // Cut length: 6 less two bends of 0.02.
    EXPECT_FLOAT_EQ(Filas.LongitudCorteFila[1], 5.96f);
    // 0.56 kg/m x 16 x 6 m.
    EXPECT_NEAR(Filas.PesoFila[1], 53.76, 1e-4);
    EXPECT_NEAR(Filas.PesoTotalFilas, 53.76, 1e-4);
}

// A summary reads only the sums of the elements; a list made afterwards in the same session (as the
// printed lists are, beside their weight summaries) still gets its rows' texts and quantities.
TEST_F(FilasDeLista, UnResumenPrevioEnLaMismaSesionDejaLasFilasEnteras) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 3, {QStringLiteral("4 3/8 6 L L"), QStringLiteral("1 1/2 3")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 2, {QStringLiteral("2  \"3/8\"  6   L.3   L.3")});
    SesionRecalculo sesion;
    CalcularResumen(0, false, -1);
    EXPECT_NEAR(ResumenLongitud[0][1], 96.0, 1e-3);  // 16 pieces of 6 m
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 2);
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("\"3/8\"  6   L.3   L.3"));
    EXPECT_EQ(Filas.CantidadFila[1], 16);
    EXPECT_EQ(Filas.DescripcionFila[1], QStringLiteral("[  12 En V-1  ].[  4 En V-2  ]."));
    EXPECT_EQ(Filas.TextoFila[2], QStringLiteral("\"1/2\"  3"));
    EXPECT_EQ(Filas.CantidadFila[2], 3);
}

// A summary in a session knows the lines it met by their place; a line rewritten between two
// summaries of the same session, even to a text of the same length, is read anew and not taken for
// the one that stood there.
TEST_F(FilasDeLista, UnaLineaCambiadaEntreResumenesDeUnaSesionSeLeeDeNuevo) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("4 3/8 6 L L"), QStringLiteral("1 1/2 3")});
    SesionRecalculo sesion;
    CalcularResumen(0, false, -1);
    EXPECT_NEAR(ResumenLongitud[0][1], 24.0, 1e-3);  // 4 pieces of 6 m
    EXPECT_NEAR(ResumenLongitud[0][2], 3.0, 1e-3);
    Elementos(0, 1).Lineas[1] = QStringLiteral("5 3/8 6 L L");
    CalcularResumen(0, false, -1);
    EXPECT_NEAR(ResumenLongitud[0][1], 30.0, 1e-3);
    EXPECT_NEAR(ResumenLongitud[0][2], 3.0, 1e-3);
}

// On the standard weight basis (the one this build's edition uses) the rows and the total weigh
// with the bar type's standard column, not the commercial one.
TEST_F(FilasDeLista, LasFilasPesanConLaColumnaDeLaBaseDePesos) {
    Barras[1].W = {0.56f, 0.60f};
    BaseDePesos = 1;
    PonerElemento(0, 1, QStringLiteral("V-1"), 3, {QStringLiteral("4 3/8 6 L L")});
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 1);
    // 0.60 kg/m x 12 pieces x 6 m.
    EXPECT_NEAR(Filas.PesoFila[1], 43.2, 1e-4);
    EXPECT_NEAR(Filas.PesoTotalFilas, 43.2, 1e-4);
}

TEST_F(FilasDeLista, LasFilasSalenPorTipoDeBarraYLongitud) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 1,
                  {QStringLiteral("1 1/2 3"), QStringLiteral("1 3/8 4"), QStringLiteral("1 3/8 9"),
                   QStringLiteral("1 3/8 9 L"), QStringLiteral("1 X 3/8 9 2")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 1, {QStringLiteral("2 1/2 3"), QStringLiteral("1 1/2 6")});
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 6);
    const char* esperadas[] = {
        "\"3/8\"  9",        // type 1, longest first; same length: straight (figure 1) before X (10)
        "\"3/8\"  9   L.3",  // equal length and figure: the longer cut length first (no bend)
        "X  \"3/8\"  9   2", "\"3/8\"  4", "\"1/2\"  6", "\"1/2\"  3",
    };
    // The two 9 m straight rows differ in cut length: 9 against 9 - 0.02.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Filas.TextoFila[size_t(r)], QString::fromLatin1(esperadas[r - 1])) << r;
    EXPECT_EQ(Filas.CantidadFila[6], 3);
    EXPECT_EQ(Filas.DescripcionFila[6], QStringLiteral("[  1 En V-1  ].[  2 En V-2  ]."));
}

TEST_F(FilasDeLista, OrdenConMallasAlFinal) {
    Filas.NumeroFilas = 4;
    struct Fila {
        const char* texto;
        int16_t tipo, indice;
        float medida, corte;
    } filas[] = {
        {"malla 3", 7, 3, 14.1f, 0}, {"barra 2", 1, 2, 6, 6}, {"malla 1", 7, 1, 2, 0}, {"barra 1", 1, 1, 3, 3}};
    for (int r = 1; r <= 4; ++r) {
        Filas.TextoFila[size_t(r)] = QString::fromLatin1(filas[r - 1].texto);
        Filas.TipoFila[size_t(r)] = filas[r - 1].tipo;
        Filas.IndiceFila[size_t(r)] = filas[r - 1].indice;
        Filas.MedidaFila[size_t(r)] = filas[r - 1].medida;
        Filas.LongitudCorteFila[size_t(r)] = filas[r - 1].corte;
    }
    OrdenarLineas();
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("barra 1"));
    EXPECT_EQ(Filas.TextoFila[2], QStringLiteral("barra 2"));
    EXPECT_EQ(Filas.TextoFila[3], QStringLiteral("malla 1"));
    EXPECT_EQ(Filas.TextoFila[4], QStringLiteral("malla 3"));
    // Row 0 served as the swap buffer.
    EXPECT_FALSE(Filas.TextoFila[0].isEmpty());
}

TEST_F(FilasDeLista, OrdenPorCodigoDeReferencia) {
    NumeroReferencias = 2;
    ReferenciasDefinicion[1] = {QStringLiteral("R02"), QStringLiteral("\"3/8\"  9")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("\"1/2\"  3")};
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("1 3/8 9"), QStringLiteral("1 1/2 3")});
    ImprimirReferencias = -1;
    OrdenarPorReferencia = -1;
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 2);
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("\"1/2\"  3"));
    // Only one option on: the usual order (bar type 1 first).
    OrdenarPorReferencia = 0;
    ActualizarListas(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("\"3/8\"  9"));
}

TEST_F(FilasDeLista, LineasRechazadasCompartenLaClaveVacia) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 2, {QStringLiteral("1 5/8 6"), QStringLiteral("3 3/4 2")});
    RecalcularElemento(1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0);
    ASSERT_EQ(NumeroAcumulados, 1);
    EXPECT_TRUE(TextoAcumulado[1].isEmpty());
}

TEST_F(FilasDeLista, SumasPorTipoYContadoresDeEstandar) {
    Barras[1].NumeroLongitudes = 2;
    Barras[1].LongitudEstandar[1] = 6;
    Barras[1].LongitudEstandar[2] = 12;
    PonerElemento(0, 1, QStringLiteral("V-1"), 3,
                  {QStringLiteral("2 3/8 6"), QStringLiteral("1 3/8 12"), QStringLiteral("4 3/8 5 L")});
    RecalcularElemento(1, -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0);
    // Per-type sums are not multiplied by the element quantity: 2 x 6 + 12 + 4 x 5.
    EXPECT_FLOAT_EQ(LongitudPorBarra[1], 44.0f);
    // Standard stock is counted with the element quantity: 2 x 3 pieces of 6 m, 1 x 3 of 12 m.
    EXPECT_EQ(Barras[1].ContadorLongitud[1], 6);
    EXPECT_EQ(Barras[1].ContadorLongitud[2], 3);
    // Skipping standard stock leaves the bent line alone.
    RecalcularElemento(1, -1, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0);
    EXPECT_EQ(NumeroAcumulados, 1);
    EXPECT_DOUBLE_EQ(CantidadAcumulada[1], 12.0);
    EXPECT_FLOAT_EQ(LongitudPorBarra[1], 20.0f);
    // Cut lengths: the line's 4 pieces of 4.98 m.
    RecalcularElemento(1, -1, -1, 0, 0, 0, 0, -1, 0, 0, 0, -1, 0);
    EXPECT_NEAR(LongitudPorBarra[1], 19.92f, 1e-5);
}

TEST_F(FilasDeLista, BodegaDejaFueraLasLineasDeLaOtra) {
    Barras[2].BodegaFigurada = 1;
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("1 3/8 5 L"), QStringLiteral("1 1/2 5 L")});
    RecalcularElemento(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(NumeroAcumulados, 1);
    EXPECT_EQ(TextoAcumulado[1], QStringLiteral("\"3/8\"  5   L.3"));
    RecalcularElemento(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    ASSERT_EQ(NumeroAcumulados, 1);
    EXPECT_EQ(TextoAcumulado[1], QStringLiteral("\"1/2\"  5   L.3"));
}

}  // namespace

namespace {

TEST_F(FilasDeLista, JoistConConectoresMallasYConectoresSueltos) {
    DefinirMalla188();
    PonerElemento(0, 1, QStringLiteral("L-1"), 1,
                  {QStringLiteral("2 JOIST J25A1 4.5 C"), QStringLiteral("5 CONECTOR"),
                   QStringLiteral("20 M M188 2.35X6"), QStringLiteral("1 3/8 6")});
    PonerElemento(0, 2, QStringLiteral("L-2"), 2, {QStringLiteral("1 CONECTOR")});
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Filas.NumeroFilas, 4);
    // Connectors first (-999), then the joist row and the bar row by index, the mesh last.
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("CONECTOR "));
    EXPECT_EQ(Filas.IndiceFila[1], -999);
    // 2 joists of 4.5 m at one connector every 0.3 m imply 30; 5 are written; 2 more in L-2.
    EXPECT_EQ(Filas.CantidadFila[1], 37);
    EXPECT_EQ(Filas.DescripcionFila[1], QStringLiteral("[  35 En L-1  ].[  2 En L-2  ]."));
    EXPECT_NEAR(Filas.PesoFila[1], 37 * 0.05, 1e-4);
    const int joist = Filas.TextoFila[2].startsWith(QStringLiteral("JOIST")) ? 2 : 3;
    EXPECT_EQ(Filas.TextoFila[size_t(joist)], QStringLiteral("JOIST \"J25A1\"  4.5 C "));
    EXPECT_EQ(Filas.TipoFila[size_t(joist)], 17);
    EXPECT_NEAR(Filas.PesoFila[size_t(joist)], 2 * 25.8, 1e-3);
    EXPECT_EQ(Filas.TipoFila[4], 7);
    EXPECT_EQ(Filas.IndiceFila[4], 1);
    EXPECT_NEAR(Filas.MedidaFila[4], 14.1, 1e-4);
    EXPECT_NEAR(Filas.PesoFila[4], 3.0 * 20 * 14.1, 1e-2);
}

TEST_F(FilasDeLista, UnaListaDeMasDeMilDoscientasLineasSeMarcaIncompleta) {
    // 1400 distinct lengths (the interpreter keeps hundredths).
    Barras[1].LongitudMaximaFabricacion = 20;
    for (int e = 1; e <= 7; ++e) {
        QStringList lineas;
        for (int j = 1; j <= 200; ++j)
            lineas << QStringLiteral("1 3/8 %1").arg(1 + ((e - 1) * 200 + j) * 0.01, 0, 'f', 2);
        PonerElemento(0, e, QStringLiteral("E%1").arg(e), 1, lineas);
    }
    ActualizarListas(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Filas.NumeroFilas, MaxFilas);
    EXPECT_TRUE(FilasIncompletas);
    PonerElemento(0, 7, QStringLiteral("E7"), 0, {});
    ActualizarListas(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Filas.NumeroFilas, 1200);
    EXPECT_FALSE(FilasIncompletas);
}

}  // namespace

namespace {

TEST_F(FilasDeLista, FiltrosDeLaLista) {
    DefinirMalla188();
    Barras[1].NumeroLongitudes = 1;
    Barras[1].LongitudEstandar[1] = 6;
    PonerElemento(0, 1, QStringLiteral("V-1"), 1,
                  {QStringLiteral("2 3/8 6"), QStringLiteral("2 3/8 5 L"), QStringLiteral("2 3/8 7"),
                   QStringLiteral("20 M M188 2.35X6")});
    struct Caso {
        int16_t omitirRectas, omitirFiguradas, soloMallas;
        int filas;
    } casos[] = {
        {0, 0, 0, 4},
        {-1, 0, 0, 3},  // standard stock left out
        {0, -1, 0, 2},  // bent bars and bars cut to length left out: stock and mesh remain
        {0, 0, -1, 1},  // meshes only
    };
    for (const Caso& c : casos) {
        ActualizarListas(0, c.omitirRectas, 0, 0, c.omitirFiguradas, c.soloMallas);
        EXPECT_EQ(Filas.NumeroFilas, c.filas) << c.omitirRectas << c.omitirFiguradas << c.soloMallas;
    }
}

}  // namespace

namespace {

// In the Pellux edition every lookup of a mesh type by one of its other names makes that name the
// main one. A list walks its elements in order, so the main name is the one of the last line that
// names the type, however often a line repeats, both in the list's rows and in the weight totals
// (the four summaries of one recalculation, as saving works them out).
TEST_F(FilasDeLista, ElNombreDeMallaPromovidoSigueACadaLineaEnPellux) {
    struct Caso {
        const char* recorrido;
        void (*recorrer)();
    };
    const Caso casos[] = {
        {"rows of the list", [] { ActualizarListas(0, 0, 0, 0, 0, 0); }},
        {"weight totals",
         [] {
             float t[6] = {};
             CalcularTotalesDePesoCartilla(t[0], t[1], t[2], t[3], t[4], t[5], -1, -1);
         }},
    };
    // One element per line, each once in the only user group (the print group sums the user groups).
    const auto poner = [](int e, const char* linea) {
        PonerElemento(0, e, QStringLiteral("LOSA %1").arg(e), 1, {QString::fromLatin1(linea)});
        NumeroGrupos = 2;
        Grupos[2].Nombre = QStringLiteral("PISO 1");
        Grupos[2].Cantidad[size_t(e)] = 1;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recorrido);
        EdicionActiva = Edicion{};
        EdicionActiva.Pellux = true;
        DefinirMalla188();
        Mallas[1].Nomenclatura[1] = QStringLiteral("MDIF");
        Mallas[1].Nomenclatura[2] = QStringLiteral("Q131");
        poner(1, "4 M MDIF 2.35X6");
        poner(2, "4 M Q131 2.35X6");
        poner(3, "4 M MDIF 2.35X6");
        c.recorrer();
        EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("MDIF"));
        EXPECT_EQ(Mallas[1].Nomenclatura[2], QStringLiteral("Q131"));
        // Ending on the other name leaves that one first.
        poner(4, "4 M Q131 2.35X6");
        c.recorrer();
        EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("Q131"));
        EXPECT_EQ(Mallas[1].Nomenclatura[2], QStringLiteral("MDIF"));
        VaciarModelo();
        DefinirBarra38(1);
        DefinirBarra(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    }
}

// The recalculation tells joist and connector lines by the words the interpreter reads in the line
// upper-cased its own way. A dotless i (U+0131) upper-cases to I, while a case-insensitive
// comparison folds it to itself: the interpreter reads JOIST where such a comparison finds none.
TEST_F(FilasDeLista, LosConectoresDeUnJoistSeLeenComoLaLineaEnMayusculas) {
    const struct {
        QString linea;
        int32_t conectores;
    } casos[] = {
        {QStringLiteral("2 JOIST J25A1 4.5 C"), 30},
        {QStringLiteral("2 joist J25A1 4.5 C"), 30},
        {QStringLiteral("2 JO") + QChar(0x0131) + QStringLiteral("ST J25A1 4.5 C"), 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        PonerElemento(0, 1, QStringLiteral("L-1"), 1, {c.linea});
        ActualizarListas(0, 0, 0, 0, 0, 0);
        ASSERT_EQ(Filas.NumeroFilas, 2);
        EXPECT_EQ(Filas.TipoFila[2], 17) << "the interpreter reads a joist";
        EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("CONECTOR "));
        EXPECT_EQ(Filas.CantidadFila[1], c.conectores);
    }
}

}  // namespace
