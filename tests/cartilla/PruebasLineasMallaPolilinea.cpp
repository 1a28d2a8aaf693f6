// Mesh lines ("M") and polyline lines ("P") through the line interpreter: answers, records, the
// mesh classification and checks, and the chain of points of a polyline line.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BarrasDePruebaInterprete.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "cartilla/RamasAnalisis.h"
#include "catalogos/Mallas.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"

namespace {

// The arc lengths in these tests are half circles: a 2R1 field gives π.
constexpr double kPi = 3.14159265358979;

// Mesh types of the tests, all 2.35 x 6 standard, spacings 0.15, 6 mm wires, 3.0 kg/m2, made up
// to 3 x 12, transported up to 2.5 x 12.
enum MallaDePrueba : int16_t {
    M188 = 1,   // plain
    MSTD = 2,   // sold only in its standard size
    MESP = 3,   // made to order, at least 5 sheets
    MCANT = 4,  // not made to order, but special sizes need at least 5 sheets
    MCERO = 5,  // no weight per square metre
    MSEP0 = 6,  // no wire spacing
    MMIN = 7,   // special sheets at least 1 x 2
    MDIF = 8,   // wires 0.30 apart across the width, 0.10 apart along the length
};

// Empties the slot first, so nothing from an earlier test or type survives, then applies the
// shared values. The fixture overrides single fields afterwards to make each variant.
void PonerMalla(int16_t i, const char* nombre) {
    TipoMalla& m = Mallas[static_cast<size_t>(i)];
    VaciarRegistroMalla(m);
    m.Nomenclatura[1] = QString::fromLatin1(nombre);
    m.SeparacionLongitudinal = 0.15f;
    m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = 6;
    m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3.0f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
}

// Loads the eight test types into slots 1 to 8 and clears both mesh warning flags, so every test
// starts without one. TearDown empties slots 0 to 8 and sets the count back to zero.
class LineasMallaPolilinea : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        for (const auto& [i, nombre] : {std::pair{M188, "M188"},
                                        {MSTD, "MSTD"},
                                        {MESP, "MESP"},
                                        {MCANT, "MCANT"},
                                        {MCERO, "MCERO"},
                                        {MSEP0, "MSEP0"},
                                        {MMIN, "MMIN"},
                                        {MDIF, "MDIF"}})
            PonerMalla(i, nombre);
        // Flags use -1 for true. MSTD's sizes are compared with its standard within a small
        // tolerance: 2.36 passes and 2.37 is refused.
        Mallas[MSTD].SoloEnDimensionesEstandar = -1;
        Mallas[MESP].FabricacionEspecial = -1;
        Mallas[MESP].CantidadEspeciales = 5;
        Mallas[MCANT].CantidadEspeciales = 5;
        Mallas[MCERO].PesoPorMetroCuadrado = 0;
        // Zero and negative spacings are accepted for a standard sheet of MSEP0. Any sheet laid
        // out from a given size is refused.
        Mallas[MSEP0].SeparacionLongitudinal = 0;
        Mallas[MSEP0].SeparacionTransversal = -0.15f;
        Mallas[MMIN].AnchoMinimoFabricacion = 1;
        Mallas[MMIN].LongitudMinimaFabricacion = 2;
        // The two spacings differ, so the tests can tell which one bounds the width and which one
        // bounds the length.
        Mallas[MDIF].SeparacionLongitudinal = 0.30f;
        Mallas[MDIF].SeparacionTransversal = 0.10f;
        NumeroMallas = 8;
        // Both flags are checked by LimitesDeTransporteYPelos, which expects them to start at
        // zero.
        AvisoPelosMalla = 0;
        AvisoTransporteMalla = 0;
    }
    void TearDown() override {
        for (int i = 0; i <= 8; ++i) VaciarRegistroMalla(Mallas[static_cast<size_t>(i)]);
        NumeroMallas = 0;
        PruebaInterprete::TearDown();
    }
};

TEST_F(LineasMallaPolilinea, RespuestasDeLineasDeMalla) {
    struct Caso {
        const char *linea, *respuesta;
    } casos[] = {
        {"20 M M188", "BIEN"},
        {"20 M M188 2.35x6", "BIEN"},
        {"20 m m188 2.35*6 0 0 0 .05", "BIEN"},
        {"1 M M188 .15x6", "El ancho de la malla debe ser mayor o igual a 0.16 m"},
        {"1 M M188 .16x6", "BIEN"},
        {"1 M M188 2x.15", "La longitud de la malla debe ser mayor o igual a 0.16 m"},
        {"5 M M188 2x5 .05 .03", "BIEN"},
        {"5 M M188 2x5 1 .99", "No están bien definidos los extremos de la malla"},
        {"5 M M188 2x5 0 0 3 2.99", "No están bien definidos los extremos de la malla"},
        {"1 M M188 2", "No están bien definidas las dimensiones de la malla"},
        {"1 M M188 2x0", "No están bien definidas las dimensiones de la malla"},
        {"1 M M188 2x5 0 0 0 0 0", "No existe el número de datos para definir una malla"},
        {"1 M M188 3.5x6", "El ancho máximo para mallas especiales es de  3.00 m"},
        {"1 M M188 2x12.5", "La longitud máxima para mallas especiales es de  12.00 m"},
        {"1 M MMIN .5x6", "El ancho mínimo para mallas especiales debe ser de  1.00 m"},
        {"1 M MMIN 1.5x1.5", "La longitud mínima para mallas especiales debe ser de  2.00 m"},
        {"1 M MMIN 1x2", "BIEN"},
        {"1 M MSTD 2.36x6", "BIEN"},
        {"1 M MSTD 2.37x6", "Esta malla solo puede tener dimensiones estándar"},
        {"1 M MSTD 3.5x6", "Esta malla solo puede tener dimensiones estándar"},
        {"3 M MESP", "La mínima cantidad para esta malla es de  5"},
        {"5 M MESP", "BIEN"},
        {"3 M MCANT", "BIEN"},
        {"3 M MCANT 2x5", "La mínima cantidad para dimensiones especiales es 5"},
        {"5 M MCANT 2x5", "BIEN"},
        {"3 M MCANT 2.35x6", "BIEN"},
        {"1 M MSEP0", "BIEN"},
        {"1 M MSEP0 2x5", "La malla MSEP0 no tiene bien definida la separación de los alambres"},
        {"1 M NADA", "No está definida la malla NADA"},
        // Two wires each way: the width takes the longitudinal wires' spacing, the length the
        // transverse wires'.
        {"1 M MDIF .20x6", "El ancho de la malla debe ser mayor o igual a 0.31 m"},
        {"1 M MDIF .31x6", "BIEN"},
        {"1 M MDIF 2x.20", "BIEN"},
        {"1 M MDIF 2x.10", "La longitud de la malla debe ser mayor o igual a 0.11 m"},
    };
    // Each case runs with Continuar 0. Worked minima: the 0.15 spacing gives 0.16 m. For MDIF, the
    // 0.30 spacing gives 0.31 across the width and 0.10 gives 0.11 along the length.
    for (const Caso& c : casos)
        EXPECT_EQ(Analizar(QString::fromUtf8(c.linea)), QString::fromUtf8(c.respuesta)) << c.linea;
}

TEST_F(LineasMallaPolilinea, SinAlambresYendoMasAllaDelRechazo) {
    // Going on past the refusal, a sheet without wires weighs nothing and shows no weight message,
    // also for the scratch type that an unknown mesh name leaves.
    EXPECT_EQ(Analizar(QStringLiteral("1 M MSEP0 2x5"), -1),
              QStringLiteral("La malla MSEP0 no tiene bien definida la separación de los alambres"));
    // Past the refusal, the 2x5 sheet still records its greater dimension of 5, but no weight and
    // no area.
    EXPECT_EQ(R0().Peso, 0.0f);
    EXPECT_EQ(R0().AreaMalla, 0.0f);
    EXPECT_FLOAT_EQ(R0().DimensionMayor, 5.0f);
    // For an unknown name only a non-empty answer is required; the call must also raise no dialog.
    EXPECT_FALSE(Analizar(QStringLiteral("1 M NADA 2x5"), -1).isEmpty());
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(LineasMallaPolilinea, LaminaEstandar) {
    // 6.001 counts as the standard 6, so all three lines give the standard 2.35 x 6 sheet. That is
    // 14.1 m2, and 42.3 kg at 3.0 kg/m2.
    for (const char* linea : {"20 M M188", "20 M M188 2.35x6", "20 M M188 2.35x6.001"}) {
        SCOPED_TRACE(linea);
        ASSERT_EQ(Analizar(QString::fromLatin1(linea)), QStringLiteral("BIEN"));
        EXPECT_EQ(R0().TipoFigura, 7);
        EXPECT_EQ(R0().IndiceMalla, M188);
        EXPECT_EQ(R0().Cantidad, 20);
        EXPECT_FLOAT_EQ(R0().AnchoLamina, 2.35f);
        EXPECT_NEAR(R0().LargoLamina, 6.0f, 0.0011);
        EXPECT_NEAR(R0().AreaMalla, 14.1f, 0.003);
        EXPECT_NEAR(R0().Peso, 42.3f, 0.008);
        EXPECT_NEAR(R0().DimensionMayor, 6.0f, 0.0011);
        EXPECT_FLOAT_EQ(R0().DimensionMenor, 2.35f);
    }
    // 6.002 is no longer the standard length: the sheet is laid out wire by wire.
    ASSERT_EQ(Analizar(QStringLiteral("20 M M188 2.35x6.002")), QStringLiteral("BIEN"));
    // Across 2.35, the 0.05 ends leave 2.25, which is 15 spacings, so 16 wires. Along 6.002, ends
    // of 0.076 leave 5.85, which is 39 spacings, so 40 wires. The weight below counts exactly
    // these wires.
    EXPECT_NEAR(R0().ExtremoReal1, 0.05f, 1e-6);
    EXPECT_NEAR(R0().ExtremoReal3, 0.076f, 1e-6);
    EXPECT_NEAR(R0().ExtremoReal4, 0.076f, 1e-6);
    const float peso = 16 * 6.002f * PesoPorMetro(6) + 40 * 2.35f * PesoPorMetro(6);
    EXPECT_NEAR(R0().Peso, peso, 1e-4);
    // The area is the weight divided by the 3.0 kg/m2 rating, not the width times the length.
    EXPECT_NEAR(R0().AreaMalla, peso / 3.0f, 1e-4);
}

TEST_F(LineasMallaPolilinea, LaminaEspecialConExtremos) {
    // Typed ends are stored as given, while the real ends are set so the wires fill whole
    // spacings. Along 6 m, a 0.05 end leaves 0.10 on the other side, since 6 - 0.15 = 5.85 is 39
    // spacings.
    ASSERT_EQ(Analizar(QStringLiteral("20 M M188 2.35x6 0 0 0 .05")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().Extremo3, 0.0f);
    EXPECT_FLOAT_EQ(R0().Extremo4, 0.05f);
    EXPECT_NEAR(R0().ExtremoReal3, 0.1f, 1e-6);
    EXPECT_NEAR(R0().ExtremoReal4, 0.05f, 1e-6);
    // The ends of each pair are stored smaller first.
    ASSERT_EQ(Analizar(QStringLiteral("5 M M188 2x5 .05 .03")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().Extremo1, 0.03f);
    EXPECT_FLOAT_EQ(R0().Extremo2, 0.05f);
    EXPECT_NEAR(R0().ExtremoReal1, 0.08f, 1e-6);
    EXPECT_NEAR(R0().ExtremoReal2, 0.12f, 1e-6);
    EXPECT_FLOAT_EQ(R0().DimensionMayor, 5.0f);
    EXPECT_FLOAT_EQ(R0().DimensionMenor, 2.0f);
}

TEST_F(LineasMallaPolilinea, MallaSinPesoPorMetroCuadradoAvisaYSigue) {
    // vbOK is queued as the answer to the weight warning that MCERO raises. The line is still
    // accepted, with no area.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(Analizar(QStringLiteral("1 M MCERO 2x5")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().AreaMalla, 0.0f);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Hay un error de peso en la malla MCERO")});
}

TEST_F(LineasMallaPolilinea, MallaEnPiesConConversion) {
    // Lengths are switched to feet, and every length-like field of types 1 to 7 is divided by
    // 0.3048. AnalizarLinea is then called directly with 1 as its last argument.
    LongitudEnPies = true;
    for (int i = 1; i <= 7; ++i) {
        TipoMalla& m = Mallas[static_cast<size_t>(i)];
        for (float* v : {&m.SeparacionLongitudinal, &m.SeparacionTransversal, &m.AnchoEstandar, &m.LongitudEstandar,
                         &m.AnchoMaximoFabricacion, &m.LongitudMaximaFabricacion})
            *v = *v / 0.3048f;
    }
    QString salida;
    int16_t columna = -1;
    ASSERT_EQ(AnalizarLinea(QStringLiteral("1 M M188 2x5"), 0, 0, salida, columna, 1), QStringLiteral("BIEN"));
    // The sheet keeps 2 and 5, while the greater and smaller dimensions come out as 5/0.3048 =
    // 16.4042 and 2/0.3048 = 6.5617.
    EXPECT_NEAR(R0().AnchoLamina, 2.0f, 1e-5);
    EXPECT_NEAR(R0().LargoLamina, 5.0f, 1e-5);
    EXPECT_NEAR(R0().DimensionMayor, 16.4042f, 1e-3);
    EXPECT_NEAR(R0().DimensionMenor, 6.5617f, 1e-3);
    // In feet the two-wire minimum is stated in feet.
    EXPECT_EQ(Analizar(QStringLiteral("1 M M188 .4x10")),
              QStringLiteral("El ancho de la malla debe ser mayor o igual a 0.52 pies"));
}

TEST_F(LineasMallaPolilinea, ClasesDeLineasDeMalla) {
    // With upload protection off, explicit ends only make a sheet special. Further down, the same
    // lines become super-special once protection is on.
    EdicionActiva.EdicionProtegeSubidas = false;
    EXPECT_TRUE(MallaTieneMedidaEstandar(QStringLiteral("20 M M188 2.35x6")));
    // A size within 0.0005 of 2.35x6 still counts as standard, and a single zero end field does
    // not change that. A nonzero end or a length of 6.002 does.
    EXPECT_TRUE(MallaTieneMedidaEstandar(QStringLiteral("20 M M188 2.3505x5.9995 0")));
    EXPECT_FALSE(MallaTieneMedidaEstandar(QStringLiteral("20 M M188 2.35x6 0 0 0 .05")));
    EXPECT_FALSE(MallaTieneMedidaEstandar(QStringLiteral("20 M M188 2.35x6.002")));
    EXPECT_TRUE(EsMallaEstandar(QStringLiteral("20 M M188 2.35x6")));
    EXPECT_FALSE(EsMallaEspecial(QStringLiteral("20 M M188 2.35x6")));
    // A made-to-order type is special even in its standard size.
    EXPECT_FALSE(EsMallaEstandar(QStringLiteral("5 M MESP 2.35x6")));
    EXPECT_TRUE(EsMallaEspecial(QStringLiteral("5 M MESP 2.35x6")));
    EXPECT_FALSE(EsMallaSuperEspecial(QStringLiteral("5 M MESP 2.35x6 .05")));
    EXPECT_TRUE(EsMallaEspecial(QStringLiteral("5 M M188 2x5 .05")));
    // With explicit overhangs in the editions that protect uploads: super-special.
    EdicionActiva.EdicionProtegeSubidas = true;
    EXPECT_TRUE(EsMallaSuperEspecial(QStringLiteral("5 M MESP 2.35x6 .05")));
    EXPECT_FALSE(EsMallaEspecial(QStringLiteral("5 M MESP 2.35x6 .05")));
    EXPECT_TRUE(EsMallaSuperEspecial(QStringLiteral("5 M M188 2x5 .05")));
    EXPECT_FALSE(EsMallaSuperEspecial(QStringLiteral("5 M M188 2x5")));
    EXPECT_FALSE(EsMallaSuperEspecial(QStringLiteral("5 M M188 2.35x6")));
}

TEST_F(LineasMallaPolilinea, LimitesDeTransporteYPelos) {
    // Both checks take a bare record, so only the mesh index, the sheet size and the ends matter.
    // Each failing check sets its warning flag, which is cleared by hand before the next check.
    LineaAnalizada r;
    r.IndiceMalla = M188;
    r.AnchoLamina = 2.5f;  // exactly the transport limit
    r.LargoLamina = 12;
    EXPECT_TRUE(MallaDentroDeLimites(r));
    EXPECT_EQ(AvisoTransporteMalla, 0);
    r.AnchoLamina = 2.51f;
    EXPECT_FALSE(MallaDentroDeLimites(r));
    EXPECT_NE(AvisoTransporteMalla, 0);

    r.AnchoLamina = 2.35f;
    r.LargoLamina = 6;
    r.Extremo1 = 0.05f;
    r.Extremo2 = 0.05f;
    EXPECT_TRUE(ExtremosMallaCorrectos(r));  // 2.25 = 15 spacings
    EXPECT_EQ(AvisoPelosMalla, 0);
    r.Extremo2 = 0.06f;  // 14.93 spacings
    EXPECT_FALSE(ExtremosMallaCorrectos(r));
    EXPECT_NE(AvisoPelosMalla, 0);
    AvisoPelosMalla = 0;
    r.Extremo1 = r.Extremo2 = 0;
    // Along the length, ends of 0.1 and 0.05 leave 5.85. Ends of 0.1 and 0.06 leave 5.84, which is
    // not a whole number of spacings.
    r.Extremo3 = 0.1f;
    r.Extremo4 = 0.05f;
    EXPECT_TRUE(ExtremosMallaCorrectos(r));  // 5.85 = 39 spacings
    r.Extremo4 = 0.06f;
    EXPECT_FALSE(ExtremosMallaCorrectos(r));
}

TEST_F(LineasMallaPolilinea, RespuestasDeLineasDePolilinea) {
    struct Caso {
        const char *linea, *respuesta;
    } casos[] = {
        {"2 P 3/8 1X 1Y", "BIEN"},
        {"3 P 3/8 L .3Y .5X -.3Y L", "BIEN"},
        {"1 P 3/8 .5", "BIEN"},
        {"1 P 3/8 L .3Y Q .3Y", "El dato Q  no es válido"},
        {"1 P 3/8 q 1X", "El dato Q  no es válido"},
        {"1 P 3/8 1X 150X", "El dato 150X  no es válido"},
        {"1 P 3/8 1X 3/4R2 1Y", "El dato 3/4R2  no es válido"},
        {"1 P 3/8", "No existe el número de datos para definir una polilinea"},
        {"1 P NADA 1X", "No está definida la barra NADA"},
        {"1 P 3/8 .3 2R1 3F.5 180|0|.5 1<45 1/1 L", "BIEN"},
    };
    // Each case runs with Continuar 0. Arcs, F fields, bar-separated triples, angles and fractions
    // are all accepted. Q, 150X where 1X passes, and a fractional chord with R are refused.
    for (const Caso& c : casos)
        EXPECT_EQ(Analizar(QString::fromUtf8(c.linea)), QString::fromUtf8(c.respuesta)) << c.linea;
    // Going on, every failing field refuses in turn and the last one answers.
    // The start and end fields are checked before the middle ones.
    EXPECT_EQ(Analizar(QStringLiteral("1 P 3/8 Q 1X W 1Y Z"), -1), QStringLiteral("El dato W  no es válido"));
}

TEST_F(LineasMallaPolilinea, RegistroDeUnaPolilinea) {
    // Two straight 1 m segments give a length of 2, and both ends get the no-hook code X.
    ASSERT_EQ(Analizar(QStringLiteral("2 P 3/8 1X 1Y")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().TipoFigura, 2);
    EXPECT_FLOAT_EQ(R0().Longitud, 2.0f);
    EXPECT_FLOAT_EQ(R0().LongitudCorte, 1.98f);
    EXPECT_FLOAT_EQ(R0().Peso, 2 * 0.56f);
    EXPECT_EQ(R0().NumeroSegmentos, 2);
    EXPECT_EQ(R0().ContadorTramos, 0);
    EXPECT_FLOAT_EQ(R0().DimensionMayor, 1.0f);
    EXPECT_FLOAT_EQ(R0().DimensionMenor, 1.0f);
    EXPECT_EQ(R0().CodigoGancho1, QStringLiteral("X"));
    EXPECT_EQ(R0().CodigoGancho2, QStringLiteral("X"));

    // Length 1.7 is the segments 0.3 + 0.5 + 0.3 plus the two 0.3 hook legs.
    ASSERT_EQ(Analizar(QStringLiteral("3 P 3/8 L .3Y .5X -.3Y L")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().CodigoGancho1, QStringLiteral("L"));
    EXPECT_FLOAT_EQ(R0().LongitudGancho1, 0.3f);
    EXPECT_EQ(R0().CodigoGancho2, QStringLiteral("L"));
    EXPECT_FLOAT_EQ(R0().LongitudGancho2, 0.3f);
    EXPECT_EQ(R0().NumeroSegmentos, 5);  // three segments and one leg for each hook
    EXPECT_NEAR(R0().Longitud, 1.7f, 1e-6);
    EXPECT_NEAR(R0().LongitudCorte, 1.62f, 1e-6);
    EXPECT_FLOAT_EQ(R0().DimensionMayor, 0.5f);
    EXPECT_NEAR(R0().DimensionMenor, 0.3f, 1e-6);  // the legs are left out

    // A single negative segment without hooks stores -X at both ends and a hook length of zero.
    ASSERT_EQ(Analizar(QStringLiteral("1 P 3/8 -.5")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().CodigoGancho1, QStringLiteral("-X"));
    EXPECT_EQ(R0().LongitudGancho1, 0.0f);
    EXPECT_EQ(R0().CodigoGancho2, QStringLiteral("-X"));

    // U hooks: their legs count one segment less each; the smallest segment skips both legs.
    ASSERT_EQ(Analizar(QStringLiteral("1 P 3/8 U 1X .4Y U")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().NumeroSegmentos, 4);
    EXPECT_NEAR(R0().DimensionMenor, 0.4f, 1e-6);

    // 2R1 is an arc of radius 1 over a chord of 2, a half circle: its length is π and its greater
    // dimension 2. It counts in ContadorTramos, which stayed 0 for straight segments.
    ASSERT_EQ(Analizar(QStringLiteral("1 P 3/8 2R1")), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().ContadorTramos, 1);
    EXPECT_NEAR(R0().Longitud, kPi, 1e-5);
    EXPECT_NEAR(R0().DimensionMayor, 2.0f, 1e-5);
}

// The first and the last field of a polyline line give the record the code and length the hook
// reader gives them, hooks or not, with or without a bar type found.
TEST_F(LineasMallaPolilinea, ExtremosComoLosLeeElLectorDeGanchos) {
    // Both a known and an unknown bar type are tried. The field is repeated at the start and the
    // end, so both hook slots are compared with one reading.
    for (const char* barra : {"3/8", "NADA"}) {
        for (const char* campo :
             {"0.15X", "-0.15X", "1Y",   ".5X",  ".0Y",     "100X", "150Y",     "-.3Y", "5", "-5", "-", "--5", "X",
              "-X",    "1/2",    "-1/2", "2<45", "3R2",     "2R1",  "180|0|.5", "3F.5", "L", "-L", "U", "-U",  "B",
              "G",     "M",      "L.2",  "-U.3", "G.1/.15", "L150", "Q",        "q",    "l", "1x", "É", ".5É", "=5"}) {
            const QString texto = QString::fromUtf8(campo);
            const QString linea = QStringLiteral("2 P ") + QLatin1String(barra) + QLatin1Char(' ') + texto +
                                  QStringLiteral(" 1X ") + texto;
            // Continuar -1 lets refused fields still reach the record, so every field is compared
            // whether it is accepted or not.
            Analizar(linea, -1);
            const LineaAnalizada r = R0();
            // The hook reader on the field as the interpreter splits it (upper-cased).
            int16_t n = 0;
            // The split fills CamposTexto. Index 4 is the first field after the bar type, because
            // quantity, P and the type take 1 to 3.
            SepareCampos(linea.toUpper(), n, 0);
            const QString partido = CamposTexto[4];
            QString codigo;
            float longitud = 0, segundo = 0;
            // The unknown type is read with the same bar index that the interpreter settled on.
            LeerGanchoDeBarra(partido, codigo, longitud, r.IndiceBarra, segundo);
            EXPECT_EQ(r.CodigoGancho1, codigo) << linea.toStdString();
            EXPECT_EQ(r.CodigoGancho2, codigo) << linea.toStdString();
            EXPECT_EQ(r.LongitudGancho1, longitud) << linea.toStdString();
            EXPECT_EQ(r.LongitudGancho2, longitud) << linea.toStdString();
        }
    }
}

TEST_F(LineasMallaPolilinea, NotasDeGanchoMinimoYCuerpoMinimo) {
    // -1 turns the minimum checks on, and 0.5 sets the 3/8 bar's minimum body. A 0.1 hook and a
    // 0.2 segment each raise their note, while a default L hook passes. With the flag back at 0,
    // both pass together.
    RevisarGanchosMinimos = -1;
    Barras[Barra3_8].Cuerpominimo = 0.5f;
    EXPECT_EQ(Analizar(QStringLiteral("1 P 3/8 L0.1 1X 1Y")),
              QStringLiteral("El gancho de  .1  no se puede elaborar (<.15)"));
    EXPECT_EQ(Analizar(QStringLiteral("1 P 3/8 1X .2Y")), QStringLiteral("La menor dimensión permitida es .5"));
    EXPECT_EQ(Analizar(QStringLiteral("1 P 3/8 L 1X 1Y L")), QStringLiteral("BIEN"));
    RevisarGanchosMinimos = 0;
    EXPECT_EQ(Analizar(QStringLiteral("1 P 3/8 L0.1 1X .2Y")), QStringLiteral("BIEN"));
}

TEST_F(LineasMallaPolilinea, PolilineaQueNoCabeEnLosArreglos) {
    // The line is quantity, P and type (three fields), then `unos` one-metre segments and an
    // optional end field. So 47 ones end exactly at field 50.
    auto linea = [](int unos, const char* final) {
        QString t = QStringLiteral("1 P 1/2");  // a bar type without a maximum length
        for (int i = 0; i < unos; ++i) t += QStringLiteral(" 1");
        return t + QLatin1String(final);
    };
    const QString texto = QStringLiteral(
        "La polilinea tiene demasiados segmentos: los segmentos y los ganchos deben caber en los primeros 50 campos");
    EXPECT_EQ(Analizar(linea(47, "")), QStringLiteral("BIEN"));    // last segment in field 50
    EXPECT_EQ(Analizar(linea(48, "")), texto);                     // field 51
    EXPECT_EQ(Analizar(linea(46, " L")), QStringLiteral("BIEN"));  // the L leg in entry 50
    EXPECT_EQ(Analizar(linea(46, " B")), texto);                   // three legs after field 49
    // 900 segment fields must be refused outright, without running past the arrays.
    EXPECT_EQ(Analizar(linea(900, " U")), texto);
}

TEST_F(LineasMallaPolilinea, PuntosDeUnaPolilinea) {
    // The arrays are read from index 1. primero and ultimo are the field numbers of the chain's
    // first and last fields: 4 and 6 for L, 1X and 1Y.
    int16_t n = 0, primero = 0, ultimo = 0;
    std::vector<float> x, y, r;
    HacerPolilineaDeLinea(QStringLiteral("1 P 3/8 L 1X 1Y"), n, x, y, r, primero, ultimo);
    EXPECT_EQ(primero, 4);
    EXPECT_EQ(ultimo, 6);
    ASSERT_EQ(n, 4);
    ASSERT_GE(x.size(), 6u);
    // The L hook puts a 0.3 leg downward from the origin before the 1X and 1Y segments. So the
    // points are (0,0), (0,-0.3), (1,-0.3) and (1,0.7).
    const float ex[] = {0, 0, 0, 1, 1}, ey[] = {0, 0, -0.3f, -0.3f, 0.7f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(x[static_cast<size_t>(i)], ex[i], 1e-6) << i;
        EXPECT_NEAR(y[static_cast<size_t>(i)], ey[i], 1e-6) << i;
    }
    // TramoLongitud keeps each piece's length; pieces 2 and 3 are the two 1 m segments.
    EXPECT_FLOAT_EQ(TramoLongitud[2], 1.0f);
    EXPECT_FLOAT_EQ(TramoLongitud[3], 1.0f);

    // A line refused at its quantity is analysed no further: its hooks are not read, so the chain is
    // the segment fields alone.
    HacerPolilineaDeLinea(QStringLiteral("0 P 3/8 L 1X 1Y"), n, x, y, r, primero, ultimo);
    EXPECT_EQ(primero, 5);
    EXPECT_EQ(ultimo, 6);
    ASSERT_EQ(n, 3);
    const float sx[] = {0, 0, 1, 1}, sy[] = {0, 0, 0, 1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(x[static_cast<size_t>(i)], sx[i], 1e-6) << i;
        EXPECT_NEAR(y[static_cast<size_t>(i)], sy[i], 1e-6) << i;
    }

    // The arc gives two points, with radius 1 stored on the first and the end at x = 2.
    HacerPolilineaDeLinea(QStringLiteral("1 P 3/8 2R1"), n, x, y, r, primero, ultimo);
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(x[2], 2.0f);
    EXPECT_FLOAT_EQ(r[1], 1.0f);
    EXPECT_FLOAT_EQ(TramoRadio[1], 1.0f);
    EXPECT_NEAR(TramoLongitud[1], kPi, 1e-5);

    float longitud = 0, corte = 0;
    Analizar(QStringLiteral("2 P 3/8 1X 1Y"));
    // The line is analysed into slot 0 first. MedirPolilinea then gives the same length and cut
    // length as the record.
    MedirPolilinea(0, QStringLiteral("2 P 3/8 1X 1Y"), 0, longitud, corte);
    EXPECT_FLOAT_EQ(longitud, 2.0f);
    EXPECT_FLOAT_EQ(corte, 1.98f);
}

}  // namespace

namespace {

// Hostile fields never crash, hang or write past the working arrays; the check refuses what it
// cannot read.
TEST_F(LineasMallaPolilinea, CamposHostiles) {
    // The input includes huge exponents, a four-part triple, bare letters and a zero divisor, all
    // of which are refused. An arc radius of 1E30 and extreme triple values are accepted, but they
    // must still leave a finite length and weight.
    struct Caso {
        const char *linea, *respuesta;
    } casos[] = {
        {"1 P 3/8 1E30X", "El dato 1E30X  no es válido"},
        {"1 P 3/8 1|2|3|4", "El dato 1|2|3|4  no es válido"},
        {"1 P 3/8 1R1E30", "BIEN"},
        {"1 P 3/8 F", "El dato F  no es válido"},
        {"1 P 3/8 FFFF", "El dato FFFF  no es válido"},
        {"1 P 3/8 3F/2F1", "El dato 3F/2F1  no es válido"},
        {"1 P 3/8 RRR", "El dato RRR  no es válido"},
        {"1 P 3/8 1/0R0", "El dato 1/0R0  no es válido"},
        {"1 P 3/8 0|0|0", "BIEN"},
        {"1 P 3/8 99999999|-99999999|1", "BIEN"},
        {"1 M M188 1E30x1E30 1E30", "No están bien definidas las dimensiones de la malla"},
        {"1 M M188 2x5 -1E30 1E30", "No están bien definidos los extremos de la malla"},
        {"1 M M188 2x5 .05 -.05", "BIEN"},
    };
    // Each case runs twice: first for its answer, then with Continuar -1, so the code past each
    // refusal gets the same input.
    for (const Caso& c : casos) {
        EXPECT_EQ(Analizar(QString::fromUtf8(c.linea)), QString::fromUtf8(c.respuesta)) << c.linea;
        EXPECT_TRUE(std::isfinite(R0().Longitud)) << c.linea;
        EXPECT_TRUE(std::isfinite(R0().Peso)) << c.linea;
        // Going on past every refusal must end as well.
        Analizar(QString::fromUtf8(c.linea), -1);
    }
}

}  // namespace
