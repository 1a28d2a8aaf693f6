// Weight summaries by type and production line, from the elements and from the rows of a listing.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Resumenes.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "especiales/Joist.h"

namespace {

class ResumenesDePeso : public PruebaModelo {
protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        DefinirBarra38(1);
        Barras[1].NumeroLongitudes = 2;
        Barras[1].LongitudEstandar[1] = 6;
        Barras[1].LongitudEstandar[2] = 12;
        // V-1, built twice: standard stock of 6 m and 12 m, a bent bar and a bar cut to 7 m.
        PonerElemento(0, 1, QStringLiteral("V-1"), 2,
                      {QStringLiteral("3 3/8 6"), QStringLiteral("1 3/8 12"), QStringLiteral("2 3/8 5 L"),
                       QStringLiteral("4 3/8 7")});
        // V-2 is not built: it adds nothing.
        PonerElemento(0, 2, QStringLiteral("V-2"), 0, {QStringLiteral("9 3/8 5 L"), QStringLiteral("9 3/8 6")});
    }
};

TEST_F(ResumenesDePeso, PorLineaDeProduccionDesdeLosElementos) {
    CalcularResumen(0, false, -1);
    // Bent (2 x 5) and cut to length (4 x 7), times 2: standard stock is not in the general summary.
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 76.0f);
    EXPECT_NEAR(ResumenPeso[0][1], 42.56, 1e-4);
    EXPECT_NEAR(ResumenPeso[0][0], 42.56, 1e-4);
    // Standard stock is counted per length with the element quantity.
    EXPECT_EQ(Barras[1].ContadorLongitud[1], 6);
    EXPECT_EQ(Barras[1].ContadorLongitud[2], 2);

    CalcularResumenFiguradas(0, false, -1, false);
    EXPECT_FLOAT_EQ(ResumenFiguradasLongitud[0][1], 76.0f);
    CalcularResumenFiguradas(0, false, -1, true);
    EXPECT_FLOAT_EQ(ResumenFiguradasLongitud[0][1], 20.0f);
    EXPECT_NEAR(ResumenFiguradasPeso[0][1], 11.2, 1e-4);

    CalcularResumenPorPeso(0, false, -1);
    EXPECT_FLOAT_EQ(ResumenPorPesoLongitud[0][1], 56.0f);

    CalcularResumenEstandar(0, false, -1);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][0], 60.0f);
    EXPECT_NEAR(ResumenEstandarPeso[0][1][0], 33.6, 1e-4);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][1], 0.0f);

    // No line of this schedule is stirrup-machine work in this edition; the counters stay zero.
    CalcularResumenComerciales(0, false, -1);
    EXPECT_FLOAT_EQ(ResumenComercialesLongitud[0][1], 0.0f);
    EXPECT_EQ(Barras[1].ContadorLongitud[1], 0);
}

// Coils and packages count pieces times weight in a 32-bit counter: a schedule whose count passes
// it keeps the largest count instead of wrapping round to a negative or small one.
TEST_F(ResumenesDePeso, LasPiezasDeRollosYPaquetesNoPasanDelContador) {
    PonerElemento(0, 1, QStringLiteral("R-1"), 30000,
                  {QStringLiteral("97 PQ 3/8 850"), QStringLiteral("97 PQ 3/8 850")});
    NumeroElementos[0] = 1;
    CalcularResumenEstandar(0, false, -1);
    EXPECT_EQ(Barras[1].MarcaUso, 1);
    EXPECT_EQ(Barras[1].ContadorPiezas, 2147483647);
}

TEST_F(ResumenesDePeso, DesdeLasFilasDelListado) {
    ActualizarListas(0, 0, 0, 0, 0, 0);
    CalcularResumenEstandar(0, true, -1);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][1], 36.0f);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][2], 24.0f);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][0], 60.0f);
    EXPECT_NEAR(ResumenEstandarPeso[0][1][1], 20.16, 1e-4);

    ResumenPeso[0][0] = 5;
    CalcularResumen(0, true, -1);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 76.0f);
    EXPECT_NEAR(ResumenPeso[0][1], 42.56, 1e-4);
    // The index-0 totals are not formed from rows.
    EXPECT_EQ(ResumenPeso[0][0], 0.0f);
    EXPECT_EQ(Barras[1].ContadorLongitud[1], 6);
    EXPECT_EQ(Barras[1].ContadorLongitud[2], 2);

    CalcularResumenFiguradas(0, true, -1, true);
    EXPECT_FLOAT_EQ(ResumenFiguradasLongitud[0][1], 20.0f);
    CalcularResumenPorPeso(0, true, -1);
    EXPECT_FLOAT_EQ(ResumenPorPesoLongitud[0][1], 56.0f);
}

TEST_F(ResumenesDePeso, ColumnaDePesosEnUso) {
    Barras[1].W = {0.56f, 0.5f};
    BaseDePesos = 1;
    CalcularResumen(0, false, -1);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 76.0f);
    EXPECT_NEAR(ResumenPeso[0][1], 38.0, 1e-4);
}

TEST_F(ResumenesDePeso, FiltroDeBodega) {
    DefinirBarra(2, QStringLiteral("1/2"), 12.7f, 1.0f);
    Barras[2].BodegaFigurada = 1;
    PonerElemento(0, 3, QStringLiteral("C-1"), 1, {QStringLiteral("2 1/2 5 L")});
    CalcularResumen(0, false, 1);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 0.0f);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][2], 10.0f);
    CalcularResumen(0, false, 0);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 76.0f);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][2], 0.0f);
}

TEST_F(ResumenesDePeso, TrecePosicionesDeLongitudEstandar) {
    Barras[1].NumeroLongitudes = 13;
    Barras[1].LongitudMaximaFabricacion = 20;
    for (int k = 1; k <= 13; ++k) Barras[1].LongitudEstandar[size_t(k)] = float(k);
    NumeroElementos[0] = 0;
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("2 3/8 13"), QStringLiteral("1 3/8 11")});
    ActualizarListas(0, 0, 0, 0, 0, 0);
    CalcularResumenEstandar(0, true, -1);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][13], 26.0f);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][11], 11.0f);
    EXPECT_FLOAT_EQ(ResumenEstandarLongitud[0][1][0], 37.0f);
    EXPECT_EQ(Barras[1].ContadorLongitud[13], 2);
}

TEST_F(ResumenesDePeso, ConectoresJoistYMallas) {
    DefinirMalla188();
    DefinirBarra(2, QStringLiteral("1"), 25.4f, 3.97f);
    NumeroElementos[0] = 0;
    const QString pasajunta = QStringLiteral("1 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5");
    PonerElemento(0, 1, QStringLiteral("L-1"), 3,
                  {QStringLiteral("4 CONECTOR"), QStringLiteral("2 JOIST J25A1 4.5"), QStringLiteral("20 M M188"),
                   QStringLiteral("2 M M188 2X6"), pasajunta});
    QString salidaPasajunta;
    int16_t columnaPasajunta = -1;
    ASSERT_EQ(AnalizarLinea(pasajunta, 0, 0, salidaPasajunta, columnaPasajunta, 0), QStringLiteral("BIEN"));
    const double cesta = LineasAnalizadas[0].Peso;
    CalcularResumen(0, false, -1);
    // A basket is weighed as a basket: 3 of them, and no length for the bar types it names.
    EXPECT_NEAR(ResumenPasajuntas[0], 3 * cesta, 1e-3);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][2], 0.0f);
    EXPECT_EQ(ResumenConectores[0], 12);
    const int item = IndiceItemJoist(QStringLiteral("J25A1"));
    ASSERT_GE(item, 1);
    // One joist of 4.5 m weighs 25.8 kg (its row's weight per metre); 2 per element, 3 elements.
    EXPECT_NEAR(ResumenJoist[0][size_t(item)], 154.8, 1e-3);
    EXPECT_NEAR(ResumenJoist[0][0], 154.8, 1e-3);
    // Standard sheets 2.35 x 6 (14.1 m2), special sheets 2 x 6.
    EXPECT_NEAR(ResumenMallasEstandarArea[0][1], 846.0, 1e-3);
    EXPECT_NEAR(ResumenMallasEstandarPeso[0][1], 2538.0, 1e-2);
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(QStringLiteral("1 M M188 2X6"), 0, 0, salida, columna, 0);
    const double lamina = LineasAnalizadas[0].AreaMalla;
    EXPECT_NEAR(ResumenMallasEspecialesArea[0][1], 6 * lamina, 1e-3);
    EXPECT_NEAR(ResumenMallasEspecialesPeso[0][0], 3.0 * 6 * lamina, 1e-3);

    // From rows the connectors are the row's total quantity.
    ActualizarListas(0, 0, 0, 0, 0, 0);
    CalcularResumen(0, true, -1);
    EXPECT_EQ(ResumenConectores[0], 12);
    EXPECT_NEAR(ResumenMallasEstandarArea[0][1], 846.0, 1e-3);
    EXPECT_EQ(ResumenMallasEstandarPeso[0][0], 0.0f);
    EXPECT_NEAR(ResumenPasajuntas[0], 3 * cesta, 1e-3);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][2], 0.0f);
}

}  // namespace

namespace {

TEST_F(ResumenesDePeso, LaMismaLineaEnVariosElementosCuentaEnCadaUno) {
    NumeroElementos[0] = 0;
    PonerElemento(0, 1, QStringLiteral("V-1"), 3, {QStringLiteral("2 3/8 6"), QStringLiteral("1 3/8 5 L")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 1, {QStringLiteral("2 3/8 6"), QStringLiteral("1 3/8 5 L")});
    PonerElemento(0, 3, QStringLiteral("V-3"), 2, {QStringLiteral("1 3/8 5 L")});
    CalcularResumen(0, false, -1);
    EXPECT_EQ(Barras[1].ContadorLongitud[1], 8);
    EXPECT_FLOAT_EQ(ResumenLongitud[0][1], 30.0f);
    EXPECT_FLOAT_EQ(AcumuladoBarras[3][1], 10.0f);
}

}  // namespace

namespace {

TEST_F(ResumenesDePeso, AcumuladoPorElementoEnLongitudesOEnPesos) {
    DefinirMalla188();
    PonerElemento(0, 3, QStringLiteral("L-1"), 2, {QStringLiteral("20 M M188 2.35X6"), QStringLiteral("1 3/8 5 L")});
    AcumularResumen(0, true, true, false, false, false, -1, false, false);
    ASSERT_EQ(AcumuladoBarras.size(), 4u);
    EXPECT_FLOAT_EQ(AcumuladoBarras[1][1], 76.0f);
    EXPECT_FLOAT_EQ(AcumuladoBarras[2][1], 0.0f);  // not built
    EXPECT_FLOAT_EQ(AcumuladoBarras[3][1], 10.0f);
    EXPECT_NEAR(AcumuladoMallasEstandar[3][1], 564.0, 1e-3);
    AcumularResumen(0, true, false, false, false, false, -1, false, false);
    EXPECT_NEAR(AcumuladoBarras[3][1], 5.6, 1e-4);
    EXPECT_NEAR(AcumuladoMallasEstandar[3][1], 1692.0, 1e-2);
}

}  // namespace
