// Switching the catalogues and the open schedule between metric and imperial units, and back.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Unidades.h"
#include "plataforma/TextoVB.h"

namespace {

class CambioDeUnidades : public PruebaModelo {
protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        DefinirBarra38(1);
        Barras[1].W = {1.578f, 1.578f};
        Barras[1].NumeroLongitudes = 1;
        Barras[1].LongitudEstandar[1] = 6.0f;
        Barras[1].PesoPaquete = 2000;
        BarrasBase[1] = Barras[1];
        NumeroBarrasBase = 1;
        DefinirMalla188();
        MallasBase[1] = Mallas[1];
        NumeroMallasBase = 1;
    }
};

TEST_F(CambioDeUnidades, LongitudesDeLaTablaDeBarrasIdaYVuelta) {
    EstablecerLongitudEnPies(true);
    EXPECT_TRUE(LongitudEnPies);
    EXPECT_NEAR(Barras[1].LongitudEstandar[1], 19.68504f, 1e-5);
    EXPECT_NEAR(BarrasBase[1].LongitudEstandar[1], 19.68504f, 1e-5);
    EXPECT_NEAR(Barras[1].L, 0.984252f, 1e-6);
    EXPECT_NEAR(Barras[1].LongitudMaximaFabricacion, 39.37008f, 1e-4);
    // A weight per metre becomes a weight per foot.
    EXPECT_NEAR(Barras[1].W[0], 0.480974f, 1e-6);
    // Switching to the unit already in force converts nothing.
    EstablecerLongitudEnPies(true);
    EXPECT_NEAR(Barras[1].LongitudEstandar[1], 19.68504f, 1e-5);
    EstablecerLongitudEnPies(false);
    EXPECT_FLOAT_EQ(Barras[1].LongitudEstandar[1], 6.0f);
    EXPECT_FLOAT_EQ(BarrasBase[1].LongitudEstandar[1], 6.0f);
    EXPECT_FLOAT_EQ(Barras[1].L, 0.3f);
    EXPECT_FLOAT_EQ(Barras[1].W[0], 1.578f);
}

TEST_F(CambioDeUnidades, PesosDeBarrasYMallasIdaYVuelta) {
    EstablecerPesoEnLibras(true);
    EXPECT_EQ(UnidadTablasBarras, 1);
    EXPECT_EQ(UnidadTablaMallas, 1);
    EXPECT_FLOAT_EQ(Barras[1].W[0], 3.479f);
    EXPECT_FLOAT_EQ(Barras[1].W[1], 3.479f);
    EXPECT_FLOAT_EQ(BarrasBase[1].W[0], 3.479f);
    EXPECT_FLOAT_EQ(Barras[1].PesoPaquete, 4409.249f);  // 2000 / 0.453592 = 4409.2487
    EXPECT_FLOAT_EQ(Mallas[1].PesoPorMetroCuadrado, 6.614f);
    // Lengths are not touched by the weight switch.
    EXPECT_FLOAT_EQ(Barras[1].LongitudEstandar[1], 6.0f);
    EstablecerPesoEnLibras(false);
    EXPECT_EQ(UnidadTablasBarras, 0);
    EXPECT_FLOAT_EQ(Barras[1].W[0], 1.578f);
    EXPECT_FLOAT_EQ(Mallas[1].PesoPorMetroCuadrado, 3.0f);
}

TEST_F(CambioDeUnidades, MallasEnPies) {
    EstablecerLongitudEnPies(true);
    // 3.0 kg/m2 is 3.0 x 0.3048 squared per square foot, 5 decimals.
    EXPECT_FLOAT_EQ(Mallas[1].PesoPorMetroCuadrado, 0.27871f);
    EXPECT_FLOAT_EQ(MallasBase[1].PesoPorMetroCuadrado, 0.27871f);
    EXPECT_FLOAT_EQ(Mallas[1].SeparacionLongitudinal, 0.49213f);
    EXPECT_FLOAT_EQ(Mallas[1].AnchoEstandar, 7.70997f);
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 7.70997f);
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 39.37008f);
    // The wire diameters are millimetres in every unit.
    EXPECT_FLOAT_EQ(Mallas[1].DiametroLongitudinal, 6.0f);
}

TEST_F(CambioDeUnidades, LineasDeLaCartillaIdaYVuelta) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 1,
                  {QStringLiteral("12  \"3/8\"  6   L.3   L.3"), QStringLiteral("1  CH \"3/8\"  250 "),
                   QStringLiteral("2  E  \"3/8\"  .3*.6   G.1   F0/45")});
    // A line kept in another slot (read for import) is not rewritten.
    PonerElemento(3, 1, QStringLiteral("X"), 1, {QStringLiteral("12  \"3/8\"  6")});

    EstablecerPesoEnLibras(true);
    // 250 kg / 0.453592 = 551.156 lb; only the coil line changes.
    EXPECT_EQ(Elementos(0, 1).Lineas[2], QStringLiteral("1  CH \"3/8\"  551.156 "));
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("12  \"3/8\"  6   L.3   L.3"));
    EstablecerPesoEnLibras(false);
    EXPECT_EQ(Elementos(0, 1).Lineas[2], QStringLiteral("1  CH \"3/8\"  250 "));

    // In feet the lengths are kept to hundredths, as an analysis in feet keeps them.
    EstablecerLongitudEnPies(true);
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("12  \"3/8\"  19.69   L.98   L.98"));
    EXPECT_EQ(Elementos(0, 1).Lineas[2], QStringLiteral("1  CH \"3/8\"  250 "));
    EXPECT_EQ(Elementos(0, 1).Lineas[3], QStringLiteral("2  E  \"3/8\"  .98*1.97   G.33   F0/45"));
    EXPECT_EQ(Elementos(3, 1).Lineas[1], QStringLiteral("12  \"3/8\"  6"));
    // Back in metres every line reads exactly as it did: switching units never changes a length.
    EstablecerLongitudEnPies(false);
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("12  \"3/8\"  6   L.3   L.3"));
    EXPECT_EQ(Elementos(0, 1).Lineas[3], QStringLiteral("2  E  \"3/8\"  .3*.6   G.1   F0/45"));
}

// Lengths with two decimals in metres survive a switch to feet and back, whatever their value.
TEST_F(CambioDeUnidades, LongitudesConCentimetrosIdaYVuelta) {
    QStringList lineas;
    for (int cm = 1; cm <= 1200; cm += 7) lineas.append(QStringLiteral("1  \"3/8\"  %1").arg(TextoPlano(float(cm) / 100)));
    for (int e = 0; e * 150 < lineas.size(); ++e) PonerElemento(0, e + 1, QStringLiteral("V"), 1, lineas.mid(e * 150, 150));
    EstablecerLongitudEnPies(true);
    EstablecerLongitudEnPies(false);
    QStringList despues;
    for (int e = 1; e <= NumeroElementos[0]; ++e)
        for (int k = 1; k <= Elementos(0, e).NumeroLineas; ++k) despues.append(Elementos(0, e).Lineas[k]);
    EXPECT_EQ(despues, lineas);
}

TEST_F(CambioDeUnidades, UnaLineaSinTipoConocidoSeConserva) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 1,
                  {QStringLiteral("1  ZZ \"3/8\"  6"), QStringLiteral("1  CH \"7/8\"  250")});
    EstablecerLongitudEnPies(true);
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("1  ZZ \"3/8\"  6"));
    EstablecerPesoEnLibras(true);
    // The coil line of an unknown bar keeps its converted fields instead of losing its definition.
    EXPECT_EQ(Elementos(0, 1).Lineas[2], QStringLiteral("1 CH 7/8 551.156"));
}

}  // namespace
