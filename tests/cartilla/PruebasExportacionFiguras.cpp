// Export records of definition lines for the Brontal edition's production system.
#include <gtest/gtest.h>
#include <vector>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/ExportacionFiguras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Mallas.h"
#include "plataforma/Dialogos.h"

namespace {

// Fixture that swaps the global polyline catalogue for a single known shape. SetUp calls the base
// SetUp first, then saves CatalogoPolilineas and NumeroFormasCatalogo, then installs shape 31 "aX
// bY". TearDown puts the saved values back before the base TearDown, so later tests see the
// original globals.
class ExportacionFiguras : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        // The copy has to be taken before the catalogue is replaced; otherwise TearDown would have
        // nothing to restore.
        catalogo_ = CatalogoPolilineas;
        numero_ = NumeroFormasCatalogo;
        CatalogoPolilineas.assign(1, FormaCatalogo{});
        NumeroFormasCatalogo = 0;
        Catalogo(31, "aX bY");
    }
    // A catalogue of one shape.
    static void Catalogo(int16_t codigo, const char* descripcion) {
        // Slot 0 holds an empty placeholder, so the pushed shape lands at index 1, which matches
        // the count of 1. Each call replaces the whole catalogue, so it always ends with exactly
        // one shape.
        CatalogoPolilineas.assign(1, FormaCatalogo{});
        FormaCatalogo f;
        f.Codigo = codigo;
        NormalizarDescripcionPolilinea(QString::fromUtf8(descripcion), f);
        CatalogoPolilineas.push_back(f);
        NumeroFormasCatalogo = 1;
    }
    // Restores the globals in the reverse order of SetUp.
    void TearDown() override {
        CatalogoPolilineas = catalogo_;
        NumeroFormasCatalogo = numero_;
        PruebaInterprete::TearDown();
    }

private:
    std::vector<FormaCatalogo> catalogo_;
    int16_t numero_ = 0;
};

// One export case: the definition line and the record fields it should produce. In
// RectasPorSusGanchos a longitudOPeso of 0 means the field is not checked.
struct CasoExportacion {
    const char* linea;
    int16_t cantidad, codigo;
    const char* diametro;
    float a, b, c, longitudOPeso;
};

// The hooks come off the total length and B is the body left between them. For example, "2 3/8 6
// L0.3 L0.35" gives A=0.3, C=0.35 and B=6-0.3-0.35=5.35. A bare "L" takes the standard 0.3, and a
// leading minus changes only the code (2 becomes 4).
TEST_F(ExportacionFiguras, RectasPorSusGanchos) {
    const CasoExportacion casos[] = {
        {"2 3/8 6", 2, 0, "3/8", 0, 6, 0, 6},
        {"1 3/8 6 L0.3", 1, 1, "3/8", 0.3f, 5.7f, 0, 6},
        {"1 3/8 6 L", 1, 1, "3/8", 0.3f, 5.7f, 0, 6},
        {"2 3/8 6 L0.3 L0.3", 2, 2, "3/8", 0.3f, 5.4f, 0, 6},
        {"2 3/8 6 L0.3 L0.35", 2, 3, "3/8", 0.3f, 5.35f, 0.35f, 6},
        {"2 3/8 6 L0.3 -L0.3", 2, 4, "3/8", 0.3f, 5.4f, 0, 6},
        {"2 3/8 6 -L0.3 L0.4", 2, 13, "3/8", 0.3f, 5.3f, 0.4f, 6},
        {"2 3/8 6 U0.2 U0.2", 2, 8, "3/8", 0.2f, 5.6f, 0, 6},
        {"2 3/8 6 -U0.2 U0.2", 2, 9, "3/8", 0.2f, 5.6f, 0, 6},
        {"2 3/8 6 U0.2", 2, 10, "3/8", 0.2f, 5.8f, 0, 6},
        {"2 3/8 6 U0.3 L0.3", 2, 11, "3/8", 0.3f, 5.4f, 0, 6},
        // Mixed pairs give the U hook in A and the L hook in C, whichever end holds it.
        {"2 3/8 6 U0.2 L0.3", 2, 18, "3/8", 0.2f, 5.5f, 0.3f, 6},
        {"2 3/8 6 L0.3 U0.2", 2, 18, "3/8", 0.2f, 5.5f, 0.3f, 6},
        {"2 3/8 6 -L0.3 U0.2", 2, 24, "3/8", 0.2f, 5.5f, 0.3f, 6},
        {"2 3/8 6 -U0.2 L0.3", 2, 24, "3/8", 0.2f, 5.5f, 0.3f, 6},
        {"2 3/8 6 G0.1", 2, 30, "3/8", 0.1f, 5.9f, 0, 6},
        {"2 3/8 6 G0.1 L0.3", 2, 31, "3/8", 0.3f, 5.6f, 0.1f, 6},
        {"2 3/8 6 G0.1 G0.1", 2, 32, "3/8", 0.1f, 5.8f, 0, 6},
        {"2 3/8 6 -L0.3 G0.1", 2, 33, "3/8", 0.1f, 5.6f, 0.3f, 6},
        {"2 3/8 6 U0.2 G0.1", 2, 38, "3/8", 0.1f, 5.7f, 0.2f, 6},
        {"2 3/8 6 G0.1 -G0.1", 2, 42, "3/8", 0, 5.8f, 0.1f, 6},
        {"2 3/8 6 G0.1 -U0.2", 2, 80, "3/8", 0, 0, 0, 6},
        {"2 3/8 6 U0.2 -G0.1", 2, 80, "3/8", 0, 0, 0, 6},
        // The "V" form: the body between the hooks.
        {"2 V 3/8 5.4 L L", 2, 2, "3/8", 0.3f, 5.4f, 0, 6},
        // A diameter without an inch name is exported by weight.
        {"2 8MM 6", 2, 80, "GRAFIL", 0, 0, 0, 6 * 0.395f},
        {"3 PQ 1/4 850", 3, 99, "1/4", 850, 0, 0, 0},
        // Polylines: searched in the catalogue by their bare segments, not when they have arcs.
        {"2 P 3/8 1.5X 0.8Y", 2, 31, "3/8", 1.5f, 0.8f, 0, 0},
        {"2 P 3/8 1.5X 0.8Y 1.5X", 2, 80, "3/8", 0, 0, 0, 0},
        {"1 P 3/8 2R1", 1, 80, "3/8", 0, 0, 0, 0},
    };
    // The line is streamed into each assertion so a failure names its case. The multiplier is 1,
    // so Cantidad is the line's own count.
    for (const CasoExportacion& c : casos) {
        FiguraExportada r;
        ASSERT_TRUE(LineaExportacionBrontal(r, QString::fromUtf8(c.linea), 1)) << c.linea;
        EXPECT_EQ(r.Cantidad, c.cantidad) << c.linea;
        EXPECT_EQ(r.Codigo, c.codigo) << c.linea;
        EXPECT_EQ(r.TextoDiametro, QString::fromUtf8(c.diametro)) << c.linea;
        EXPECT_NEAR(r.ValorA, c.a, 1e-5) << c.linea;
        EXPECT_NEAR(r.ValorB, c.b, 1e-5) << c.linea;
        EXPECT_NEAR(r.ValorC, c.c, 1e-5) << c.linea;
        // The "PQ" case expects 0 here, so it skips this check.
        if (c.longitudOPeso != 0) {
            EXPECT_NEAR(r.LongitudOPeso, c.longitudOPeso, 1e-4) << c.linea;
        }
    }
}

// Replaces the catalogue with shape 32, whose description starts with a hook. The line's bare "L"
// becomes 0.3 in the segment text, so the search matches A=0.3, B=1.5, C=0.8.
TEST_F(ExportacionFiguras, PolilineaConGanchoEnElCatalogo) {
    // The standard L hook of the bar type (0.3) is written into the segment text.
    Catalogo(32, "La bX cY");
    FiguraExportada r;
    ASSERT_TRUE(LineaExportacionBrontal(r, QStringLiteral("2 P 3/8 L 1.5X 0.8Y"), 1));
    EXPECT_EQ(r.Codigo, 32);
    EXPECT_FLOAT_EQ(r.ValorA, 0.3f);
    EXPECT_FLOAT_EQ(r.ValorB, 1.5f);
    EXPECT_FLOAT_EQ(r.ValorC, 0.8f);
    EXPECT_EQ(r.TextoDiametro, QStringLiteral("3/8"));
}

// Fills mesh record 1 in the global table. The expected weight is the standard sheet times its
// weight: 2.35 × 6 × 3 = 42.3 kg a sheet.
TEST_F(ExportacionFiguras, MallaPorElPesoDeUnaLamina) {
    // A standard sheet of 2.35 x 6 m at 3 kg/m2 weighs 42.3 kg.
    TipoMalla& m = Mallas[1];
    VaciarRegistroMalla(m);
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3.0f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    NumeroMallas = 1;
    FiguraExportada r;
    // The result is stored before the global mesh table is emptied. That way the failing ASSERT
    // further down cannot return early and leave the mesh in place for later tests.
    const bool bien = LineaExportacionBrontal(r, QStringLiteral("20 M M188"), 1);
    VaciarRegistroMalla(Mallas[1]);
    NumeroMallas = 0;
    ASSERT_TRUE(bien);
    EXPECT_EQ(r.Codigo, CodigoMalla);
    EXPECT_EQ(r.TextoDiametro, QStringLiteral("MALLA"));
    EXPECT_EQ(r.Cantidad, 20);
    EXPECT_NEAR(r.LongitudOPeso, 42.3, 1e-3);
}

TEST_F(ExportacionFiguras, CantidadPorElMultiplicador) {
    FiguraExportada r;
    // A count of 4 times the multiplier 3 gives 12.
    ASSERT_TRUE(LineaExportacionBrontal(r, QStringLiteral("4 3/8 6"), 3));
    EXPECT_EQ(r.Cantidad, 12);
    // 40000 pieces do not fit the record's count: the failure is answered, not a wrong count.
    EXPECT_FALSE(LineaExportacionBrontal(r, QStringLiteral("20000 3/8 6"), 2));
    // After the refusal the record carries code -1.
    EXPECT_EQ(r.Codigo, -1);
}

// "XX" is no diameter. The call still returns true, but it resets the record: code -1, count 0,
// and the preset "viejo" is cleared, so no stale value survives.
TEST_F(ExportacionFiguras, LineaInvalidaSinCodigo) {
    FiguraExportada r;
    r.TextoDiametro = QStringLiteral("viejo");
    ASSERT_TRUE(LineaExportacionBrontal(r, QStringLiteral("2 XX 6"), 1));
    EXPECT_EQ(r.Codigo, -1);
    EXPECT_EQ(r.Cantidad, 0);
    EXPECT_TRUE(r.TextoDiametro.isEmpty());
}

// B and D are read back from the line the export analysed, so LineasAnalizadas[0] must have been
// filled by this call. Their sum 0.5 is 0.2 + 0.3.
TEST_F(ExportacionFiguras, EstriboCerrado) {
    FiguraExportada r;
    ASSERT_TRUE(LineaExportacionBrontal(r, QStringLiteral("4 E 3/8 .2x.3 G.12"), 1));
    EXPECT_EQ(r.Codigo, 16);
    EXPECT_FLOAT_EQ(r.ValorA, 0.12f);
    EXPECT_FLOAT_EQ(r.ValorB, LineasAnalizadas[0].Altura);
    EXPECT_FLOAT_EQ(r.ValorD, LineasAnalizadas[0].DimensionA);
    EXPECT_NEAR(r.ValorB + r.ValorD, 0.5, 1e-6);
}

// Runs with multiplier 2, so each expected count is doubled. LongitudOPeso is the developed
// length, for example 0.2 + 0.4 + 0.25 = 0.85.
TEST_F(ExportacionFiguras, FiguraDeGanchosComoRectaConGanchos) {
    const CasoExportacion casos[] = {
        // 90 and 90 degrees: a V line with two L hooks.
        {"3 G 1/2 .4 G0.2/0.2 F90/90", 3, 2, "1/2", 0.2f, 0.4f, 0, 0.8f},
        {"3 G 1/2 .4 G0.2/0.25 F90/270", 3, 13, "1/2", 0.2f, 0.4f, 0.25f, 0.85f},
        // 88 and 272 round to 90 and 270.
        {"3 G 1/2 .4 G0.2/0.25 F88/272", 3, 13, "1/2", 0.2f, 0.4f, 0.25f, 0.85f},
        // The default 0 and 360: two U hooks on opposite sides.
        {"3 G 1/2 .4", 3, 9, "1/2", 0.2f, 0.4f, 0, 0.8f},
    };
    for (const CasoExportacion& c : casos) {
        FiguraExportada r;
        ASSERT_TRUE(LineaExportacionBrontal(r, QString::fromUtf8(c.linea), 2)) << c.linea;
        EXPECT_EQ(r.Cantidad, 2 * c.cantidad) << c.linea;
        EXPECT_EQ(r.Codigo, c.codigo) << c.linea;
        EXPECT_EQ(r.TextoDiametro, QString::fromUtf8(c.diametro)) << c.linea;
        EXPECT_NEAR(r.ValorA, c.a, 1e-5) << c.linea;
        EXPECT_NEAR(r.ValorB, c.b, 1e-5) << c.linea;
        EXPECT_NEAR(r.ValorC, c.c, 1e-5) << c.linea;
        EXPECT_NEAR(r.LongitudOPeso, c.longitudOPeso, 1e-5) << c.linea;
    }
}

// The reply to the dialog is queued before the call because the message is raised during the
// export. The line still exports, with code 80 and its developed length of 0.85.
TEST_F(ExportacionFiguras, AnguloSinLetraAvisa) {
    // 135 degrees is no hook letter.
    dialogos.ResponderMensaje(vbOK);
    FiguraExportada r;
    ASSERT_TRUE(LineaExportacionBrontal(r, QStringLiteral("3 G 1/2 .4 G0.2/0.25 F135/135"), 1));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("Error inerno 89t56_u")}));
    EXPECT_EQ(r.Codigo, 80);
    EXPECT_EQ(r.TextoDiametro, QStringLiteral("1/2"));
    EXPECT_NEAR(r.LongitudOPeso, 0.85, 1e-5);
}

}  // namespace
