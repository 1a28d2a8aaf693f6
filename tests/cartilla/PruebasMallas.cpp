// Welded-mesh sheets: wire layout across one dimension, the sheet calculation with its weights.
#include <gtest/gtest.h>

#include <cmath>

#include "cartilla/CalculoMalla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "entorno/Edicion.h"

namespace {

class CalculoDeMallas : public PruebaKestra {};

TEST_F(CalculoDeMallas, AlambresAlLargoDeUnaDimension) {
    struct Caso {
        bool protegeSubidas;
        float L, p1, p2, s;
        int16_t n;
        float r1, r2;
    } casos[] = {
        // Both ends free: the wires are centred and each overhang keeps the tolerance.
        {false, 2.35f, 0, 0, 0.15f, 16, 0.05f, 0.05f},
        {false, 6.00f, 0, 0, 0.15f, 40, 0.075f, 0.075f},  // a span equal to the width is refused
        {false, 6.06f, 0, 0, 0.15f, 40, 0.105f, 0.105f},  // 0.03 per edge is below 0.05
        {true, 6.06f, 0, 0, 0.15f, 41, 0.03f, 0.03f},     // the tolerance is 0.025 in this edition
        // One end given: it is kept, the other takes what is left and at least the tolerance.
        {false, 2.40f, 0, 0.12f, 0.15f, 15, 0.18f, 0.12f},
        {false, 2.40f, 0.12f, 0, 0.15f, 15, 0.12f, 0.18f},
        {false, 2.35f, 0, 0.05f, 0.15f, 16, 0.05f, 0.05f},
        // Both ends given: kept when the room is a whole number of spacings, else the rest is
        // shared in proportion and rounded to 2 decimals.
        {false, 2.35f, 0.05f, 0.05f, 0.15f, 16, 0.05f, 0.05f},
        {false, 6.00f, 0.05f, 0.05f, 0.15f, 40, 0.08f, 0.07f},
        {false, 2.35f, 0.10f, 0.05f, 0.15f, 15, 0.17f, 0.08f},
    };
    for (const Caso& c : casos) {
        EdicionActiva.EdicionProtegeSubidas = c.protegeSubidas;
        float r1 = -1, r2 = -1;
        int16_t n = -1;
        CalcularAlambres(c.L, c.p1, c.p2, 0.05f, c.s, r1, r2, n);
        SCOPED_TRACE(testing::Message() << "L " << c.L << " p " << c.p1 << "/" << c.p2);
        EXPECT_EQ(n, c.n);
        EXPECT_NEAR(r1, c.r1, 1e-6);
        EXPECT_NEAR(r2, c.r2, 1e-6);
    }
}

TEST_F(CalculoDeMallas, SeparacionSinAlambresNoCuelgaNiDivide) {
    EdicionActiva.EdicionProtegeSubidas = false;
    struct Caso {
        float L, p1, p2, s;
    } casos[] = {
        {2.35f, 0, 0, 0},       {2.35f, 0, 0, -0.15f},  {2.35f, 0.05f, 0.05f, 0},  {2.35f, 0, 0.05f, -1},
        {2.35f, 0, 0, 0.0004f}, {90.0f, 0, 0, 0.0009f}, {2.35f, 0.05f, 0, 1e-30f},
    };
    for (const Caso& c : casos) {
        float r1 = -1, r2 = -1;
        int16_t n = -1;
        CalcularAlambres(c.L, c.p1, c.p2, 0.05f, c.s, r1, r2, n);
        EXPECT_EQ(n, 0) << c.s;
        EXPECT_EQ(r1, 0.0f);
        EXPECT_EQ(r2, 0.0f);
    }
    // Overhangs that cancel each other out share the rest in halves instead of dividing by 0.
    float r1, r2;
    int16_t n;
    CalcularAlambres(2.35f, 0.05f, -0.05f, 0.05f, 0.15f, r1, r2, n);
    EXPECT_TRUE(std::isfinite(r1));
    EXPECT_TRUE(std::isfinite(r2));
}

TEST_F(CalculoDeMallas, CalculoDeUnaLamina) {
    EdicionActiva.EdicionProtegeSubidas = false;
    TipoMalla& m = Mallas[1];
    VaciarRegistroMalla(m);
    m.SeparacionLongitudinal = 0.15f;
    m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = 6;
    m.DiametroTransversal = 5;
    CalculoMalla c;
    c.IndiceMalla = 1;
    c.Ancho = 2.35f;
    c.Largo = 6.06f;
    CalcularMalla(c);
    EXPECT_EQ(c.AlambresLongitudinales, 16);
    EXPECT_EQ(c.AlambresTransversales, 40);
    EXPECT_NEAR(c.PeloAnchoFinal1, 0.05f, 1e-6);
    EXPECT_NEAR(c.PeloAnchoFinal2, 0.05f, 1e-6);
    EXPECT_NEAR(c.PeloLargoFinal1, 0.105f, 1e-6);
    EXPECT_NEAR(c.PeloLargoFinal2, 0.105f, 1e-6);
    // Longitudinal wires are as long as the sheet, transversal ones as wide.
    EXPECT_FLOAT_EQ(c.PesoLongitudinales, 16 * 6.06f * PesoPorMetro(6));
    EXPECT_FLOAT_EQ(c.PesoTransversales, 40 * 2.35f * PesoPorMetro(5));
    EXPECT_FLOAT_EQ(c.PesoTotal, c.PesoLongitudinales + c.PesoTransversales);

    m.SeparacionTransversal = 0;
    CalcularMalla(c);
    EXPECT_EQ(c.AlambresTransversales, 0);
    EXPECT_EQ(c.PesoTransversales, 0.0f);
    VaciarRegistroMalla(m);
}

}  // namespace
