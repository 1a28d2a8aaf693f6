// Line classification, hook minimums, the circle-diameter bands, the size-field readers, units,
// figure numbers and the small settings files around the interpreter.
#include <QDir>
#include <QFile>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "BarrasDePruebaInterprete.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/MedidasFigura.h"
#include "cartilla/TiposFigura.h"
#include "comun/ProcesoLimitado.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"

using PruebaClasificacion = PruebaInterprete;

// EsBarraRectaEstandar reports whether a line is straight stock of a standard length, and writes
// the matching value to k: 2 for 12 m and 1 for 6 m on 3/8. The tolerance is 0.001, computed in
// 32-bit floats, so 12.0009 is accepted and 12.0011 is not. A hook ("L"), an unknown bar or a bar
// with no standard lengths gives false. The "V" marker is accepted in front of the bar.
TEST_F(PruebaClasificacion, StandardStock) {
    struct Caso {
        const char* linea;
        bool estandar;
        float k;
    };
    // CH and PQ lines are accepted with negative values of k. Lower-case "pq" is read as well, and
    // gives -4.2 where CH gives -4.
    const Caso casos[] = {
        {"10 3/8 12", true, 2},       {"10 3/8 11.9991", true, 2},
        {"10 3/8 12.0009", true, 2},  {"10 3/8 12.0011", false, 0},
        {"10 3/8 11.9989", false, 0}, {"10 3/8 6.001", true, 1},  // inside: the 32-bit difference is below 0.001
        {"10 3/8 12.001", false, 0},                              // outside: the 32-bit difference is above 0.001
        {"10 3/8 6 L", false, 0},     {"10 V 3/8 6", true, 1},
        {"10 V 3/8 6 L L", false, 0}, {"10 XYZ 6", false, 0},
        {"10 1/2 6", false, 0},  // no standard lengths
        {"10 CH 1/2 500", true, -4},  {"10 pq 1/2 500", true, -4.2f},
        {"10 E 3/8 .2x.3", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        // k starts at 99 so that each case shows k is always written: 0 whenever the line is not
        // standard.
        float k = 99;
        EXPECT_EQ(EsBarraRectaEstandar(QString::fromUtf8(c.linea), k), c.estandar);
        EXPECT_FLOAT_EQ(k, c.k);
    }
    // Under the Vastrel edition, a CH line stops counting as standard, and k is reset to 0 for it.
    EdicionActiva.Vastrel = true;
    float k = 99;
    EXPECT_FALSE(EsBarraRectaEstandar(QStringLiteral("10 CH 1/2 500"), k));
    EXPECT_FLOAT_EQ(k, 0);
}

// Each row checks four classifications of the same line. A 7 m straight bar is not a standard
// length, so it is sold by weight. It counts as bent only when lines sold by weight are included.
// Adding hooks turns it into a bent bar in both modes.
TEST_F(PruebaClasificacion, ClassesOfLines) {
    struct Caso {
        const char* linea;
        bool comercial;
        bool porPeso;
        bool figurada;            // counting straight bars sold by weight as bent
        bool figuradaSinPorPeso;  // leaving them out
    };
    const Caso casos[] = {
        {"10 3/8 12", false, false, false, false},     {"10 3/8 7", false, true, true, false},
        {"10 V 3/8 7", false, true, true, false},      {"10 V 3/8 7 L L", false, false, true, true},
        {"10 3/8 7 L", false, false, true, true},      {"4 E 3/8 .2x.3", false, false, true, true},
        {"1 CH 1/2 500", false, false, false, false},  {"1 PQ 1/2 500", false, false, false, false},
        {"1 M Q4 6x2.35", false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const QString linea = QString::fromUtf8(c.linea);
        EXPECT_EQ(EsBarraComercial(linea), c.comercial);
        EXPECT_EQ(EsBarraPorPeso(linea), c.porPeso);
        EXPECT_EQ(EsBarraFigurada(linea, false), c.figurada);
        EXPECT_EQ(EsBarraFigurada(linea, true), c.figuradaSinPorPeso);
    }
    // Vastrel makes a CH line commercial, yet it still does not count as bent.
    EdicionActiva.Vastrel = true;
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1 CH 1/2 500")));
    EXPECT_FALSE(EsBarraFigurada(QStringLiteral("1 CH 1/2 500"), false));
}

TEST_F(PruebaClasificacion, StirrupMachineRuleSetTwo) {
    ConjuntoReglasEstribadora = 2;
    struct Caso {
        const char* linea;
        bool comercial;
    };
    // The first polyline develops .3 + .5 + .3 = 1.1 m, within 1.65. The fourth develops 2 m and
    // fails even though no single segment exceeds the limit.
    const Caso casos[] = {
        {"1 E 8MM .3x1.2 G0.1", true},
        {"1 E 8MM .3x1.7 G0.1", false},
        {"1 E 10MM .3x1.2 G0.1", false},
        {"1 C 8MM .5/.1", false},  // no circle in this set
        {"1 G 8MM .5", true},
        {"1 A 8MM .5 5/.2 3/.3", true},
        {"1 A 8MM .5 5/.2 3/1.7", false},
        {"1 T2 8MM .5 .4 .3 G.1", true},
        {"1 T2 8MM 1.7 1.6 .3 G.1", false},
        {"1 X 8MM 1", false},
        {"1 8MM 1.5 U0.3", true},
        {"1 8MM 1.7", false},
        {"1 8MM 1.5 L1.7", false},
        {"1 R 8MM 3/.5", true},
        {"1 R 8MM 16/.5", false},
        // Polylines: cut length, every segment and the hooks within the limits.
        {"1 P 8MM .3X .5Y -.3X", true},
        {"1 P 8MM L .3X .5Y -.3X L", true},
        {"1 P 8MM .3X 1.7Y -.3X", false},     // a segment over 1.65
        {"1 P 8MM .5X .5Y -.5X .5Y", false},  // 2 m developed, over 1.65
        {"1 P 10MM .3X .5Y -.3X", false},     // diameter over 9.6
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(EsBarraComercial(QString::fromUtf8(c.linea)), c.comercial);
    }
    // In the Ulmeta edition every bend of a polyline turns the same way: a zigzag does not qualify.
    EdicionActiva.Ulmeta = true;
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1 P 8MM .3X .5Y -.3X")));
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1 P 8MM .3X .5Y -.3X -.2Y")));
    EXPECT_FALSE(EsBarraComercial(QStringLiteral("1 P 8MM .3X .5Y .3X")));
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1 P 8MM .3X .3X .5Y")));  // straight on is no turn
    // The edition flag is reset so the checks below run under plain rule set 2.
    EdicionActiva.Ulmeta = false;
    // A stirrup-machine line is neither sold by weight nor bent.
    EXPECT_FALSE(EsBarraPorPeso(QStringLiteral("1 8MM 1.5")));
    EXPECT_FALSE(EsBarraFigurada(QStringLiteral("1 E 8MM .3x1.2 G0.1"), false));
}

// The same stirrup and spring lines are run through each rule set in turn. The global settings
// changed here carry over from one block to the next, so each block resets what the following one
// relies on.
TEST_F(PruebaClasificacion, StirrupMachineOtherRuleSets) {
    const QString estribo = QStringLiteral("1 E 8MM .3x1.2 G0.1");
    const QString resorte = QStringLiteral("1 R 8MM 3/.5");
    // Set 5, the Torvalle edition's: nothing without two warehouses; springs of 6 to 9.6 mm with them.
    EXPECT_FALSE(EsBarraComercial(estribo));
    EXPECT_FALSE(EsBarraComercial(resorte));
    EdicionActiva.EdicionDosBodegasA = true;
    EXPECT_TRUE(EsBarraComercial(resorte));
    EXPECT_FALSE(EsBarraComercial(estribo));
    // The set's smallest diameter is inside its range, for the full test and for the shortcut.
    Barras[Barra8mm].Diametro = 6.0f;
    EXPECT_TRUE(EsBarraComercial(resorte));
    EXPECT_TRUE(PuedeSerComercial(Barra8mm, 0, 3));
    // The diameter and the warehouse flag are restored so that sets 1, 3 and 4 below start from
    // the fixture's bar.
    Barras[Barra8mm].Diametro = 8.0f;
    EdicionActiva.EdicionDosBodegasA = false;
    // Set 1: the bar type's own flag decides.
    ConjuntoReglasEstribadora = 1;
    EXPECT_FALSE(EsBarraComercial(estribo));
    Barras[Barra8mm].Estribadora = -1;
    EXPECT_TRUE(EsBarraComercial(estribo));
    // Under set 1 the flag alone decides, so even an "X" line, which set 2 refuses, is accepted.
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1 X 8MM 1")));
    // Set 3 needs the flag and then its own limits.
    ConjuntoReglasEstribadora = 3;
    // The flag is still -1 from the set 1 block, so set 3's own limits are what accept the
    // stirrup. Clearing the flag then refuses it.
    EXPECT_TRUE(EsBarraComercial(estribo));
    Barras[Barra8mm].Estribadora = 0;
    EXPECT_FALSE(EsBarraComercial(estribo));
    // Set 4: never.
    ConjuntoReglasEstribadora = 4;
    Barras[Barra8mm].Estribadora = -1;
    EXPECT_FALSE(EsBarraComercial(estribo));
    // Two warehouses of kind B use set 1 whatever the edition's set.
    EdicionActiva.EdicionDosBodegasB = true;
    EXPECT_TRUE(EsBarraComercial(estribo));
    // In the Ulmeta edition thin bars go to the machine before the limits.
    EdicionActiva = Edicion{};
    EdicionActiva.Ulmeta = true;
    ConjuntoReglasEstribadora = 5;
    // Under set 5 without two warehouses the stirrup was refused earlier. With Ulmeta and a 6.4 mm
    // bar it is accepted.
    Barras[Barra8mm].Diametro = 6.4f;
    EXPECT_TRUE(EsBarraComercial(estribo));
}

// The summaries skip the stirrup test's own analysis when the bar, mesh and figure types of the line
// already rule the machine out. Under every rule set, a line so ruled out must be one the full test
// refuses; and the shortcut must rule out some lines and leave the machine's lines to the full test.
TEST_F(PruebaClasificacion, ShortcutNeverRulesOutAStirrupMachineLine) {
    // The lines mix ones the machine can take with bent imperial bars, joists, connectors and a
    // mesh-like code. This lets the shortcut be exercised on both sides.
    const char* lineas[] = {
        "1 E 8MM .3x1.2 G0.1",  "1 E 8MM .3x1.7 G0.1",
        "1 E 10MM .3x1.2 G0.1", "1 ET 8MM .3/.2 .4 G.1",
        "1 T 8MM .3x.4 G.1",    "1 T2 8MM .5 .4 .3 G.1",
        "1 C 8MM .5/.1",        "1 G 8MM .5",
        "1 A 8MM .5 5/.2 3/.3", "1 X 8MM 1",
        "1 8MM 1.5 U0.3",       "1 8MM 1.7",
        "1 R 8MM 3/.5",         "1 R 10MM 3/.5",
        "1 P 8MM .3X .5Y -.3X", "1 P 10MM .3X .5Y -.3X",
        "4 E 3/8 .2x.3",        "10 3/8 7 L",
        "1 1/2 6 L L",          "1 JOIST J1 6 C",
        "1 CONECTOR",           "1 E10 2 L",
        "1 R 1/4 3/.5",         "1 E 1/2 .3x.3 G.1",
    };
    struct Reglas {
        const char* nombre;
        int16_t conjunto;
        bool flag8mm, dosBodegasA, dosBodegasB, ulmeta;
    };
    // Each row reproduces one configuration from the tests above, including the flag, warehouse
    // and Ulmeta variants.
    const Reglas reglas[] = {
        {"set 1, flag off", 1, false, false, false, false}, {"set 1, flag on", 1, true, false, false, false},
        {"set 2", 2, false, false, false, false},           {"set 3, flag off", 3, false, false, false, false},
        {"set 3, flag on", 3, true, false, false, false},   {"set 4", 4, true, false, false, false},
        {"set 5", 5, false, false, false, false},           {"set 5, two warehouses A", 5, false, true, false, false},
        {"two warehouses B", 5, true, false, true, false},  {"set 5, Ulmeta", 5, false, false, false, true},
    };
    int descartadas = 0, comerciales = 0;
    for (const Reglas& r : reglas) {
        SCOPED_TRACE(r.nombre);
        // The edition, set, flag and diameter are all set again on every pass, so nothing leaks
        // from one rule set into the next.
        EdicionActiva = Edicion{};
        EdicionActiva.EdicionDosBodegasA = r.dosBodegasA;
        EdicionActiva.EdicionDosBodegasB = r.dosBodegasB;
        EdicionActiva.Ulmeta = r.ulmeta;
        ConjuntoReglasEstribadora = r.conjunto;
        Barras[Barra8mm].Estribadora = r.flag8mm ? int16_t(-1) : int16_t(0);
        Barras[Barra8mm].Diametro = r.ulmeta ? 6.4f : 8.0f;
        for (const char* texto : lineas) {
            SCOPED_TRACE(texto);
            const QString linea = QString::fromUtf8(texto);
            float k = 0;
            // Lines that are standard straight stock are left out of the comparison.
            if (EsBarraRectaEstandar(linea, k)) continue;
            QString salida;
            int16_t columna = -1;
            // AnalizarLinea fills LineasAnalizadas[0], which is where the bar, mesh and figure
            // indices that the shortcut receives are taken from.
            AnalizarLinea(linea, 0, 0, salida, columna, 0);
            const LineaAnalizada a = LineasAnalizadas[0];
            const bool comercial = EsBarraComercial(linea);
            comerciales += comercial ? 1 : 0;
            // Only one direction is checked: a line the shortcut rules out must be refused by the
            // full test. A line the shortcut lets through may still be refused.
            if (!PuedeSerComercial(a.IndiceBarra, a.IndiceMalla, a.TipoFigura)) {
                ++descartadas;
                EXPECT_FALSE(comercial);
            }
        }
    }
    // With 10 rule sets and 24 lines there are at most 240 comparisons. These floors show that the
    // shortcut really discards lines and that the full test still accepts machine lines.
    EXPECT_GT(descartadas, 50);
    EXPECT_GT(comerciales, 10);
}

// A length over the bar's maximum is reported, so 12.01 exceeds the 12 of 3/8. A maximum of 0, or
// bar index 0, never reports an excess.
TEST_F(PruebaClasificacion, OverLengthAndOptimiserStock) {
    EXPECT_FALSE(LongitudExcedeMaxima(12, Barra3_8, 0));
    EXPECT_TRUE(LongitudExcedeMaxima(12.01f, Barra3_8, 0));
    EXPECT_FALSE(LongitudExcedeMaxima(100, Barra1_2, 0));  // limit 0: none
    EXPECT_FALSE(LongitudExcedeMaxima(100, 0, 0));
    Barras[Barra3_8].LongitudMaximaComercial = 9;
    // The commercial maximum of 9 is only applied when the third argument is -1. With 0, the same
    // 10 m passes.
    EXPECT_TRUE(LongitudExcedeMaxima(10, Barra3_8, -1));
    EXPECT_FALSE(LongitudExcedeMaxima(10, Barra3_8, 0));

    // Positions 1 to 4 hold 6, 9, 12 and 7.5. 9.0005 lies within tolerance of position 2.
    Barras[Barra3_8].LongitudFiguracion = {0, 6, 9, 12, 7.5f};
    Barras[Barra3_8].NumeroLongitudes = 0;
    int16_t k = 99;
    EXPECT_TRUE(IndiceLongitudEstandar(QStringLiteral("1 3/8 9.0005"), k));
    EXPECT_EQ(k, 2);
    // All four positions are searched, whatever the standard-length count.
    EXPECT_TRUE(IndiceLongitudEstandar(QStringLiteral("1 3/8 7.5"), k));
    EXPECT_EQ(k, 4);
    EXPECT_TRUE(IndiceLongitudEstandar(QStringLiteral("1 V 3/8 7.5"), k));
    EXPECT_EQ(k, 4);
    // A CH line is not plain stock, so the search fails and resets k to 0. A length of 10 matches
    // no position.
    EXPECT_FALSE(IndiceLongitudEstandar(QStringLiteral("1 CH 3/8 9"), k));
    EXPECT_EQ(k, 0);
    EXPECT_FALSE(IndiceLongitudEstandar(QStringLiteral("1 3/8 10"), k));
}

// InicializarMarcasBarras clears the machine flag of the 8 mm bar and marks 3/8 with -1. When two
// warehouses of kind A are set, the flag is left at -1.
TEST_F(PruebaClasificacion, SessionMarksOfBarTypes) {
    Barras[Barra8mm].Estribadora = -1;
    InicializarMarcasBarras();
    EXPECT_EQ(Barras[Barra8mm].Estribadora, 0);
    EXPECT_EQ(Barras[Barra3_8].MarcaSesion, -1);
    Barras[Barra8mm].Estribadora = -1;
    EdicionActiva.EdicionDosBodegasA = true;
    InicializarMarcasBarras();
    EXPECT_EQ(Barras[Barra8mm].Estribadora, -1);
}

// Both checks return true when the hook is shorter than the minimum of the bar's reference type,
// and then write that minimum.
TEST_F(PruebaClasificacion, HookMinimumChecks) {
    BarrasBase[1].Gmin90 = {0.10f, 0.10f};
    float minimo = -1;
    // 0.09995 is within the slack of the drawing check but not of the interpreter's.
    GanchoElevado = false;
    EXPECT_FALSE(ReviseGanchoMinimo(0.09995f, Barra3_8, QStringLiteral("L"), minimo));
    EXPECT_FALSE(GanchoElevado);
    EXPECT_TRUE(ReviseGanchoMinimoAlterno(0.09995f, Barra3_8, QStringLiteral("L"), minimo));
    EXPECT_FLOAT_EQ(minimo, 0.10f);
    EXPECT_FALSE(GanchoElevado);
    minimo = -1;
    // Lower case is accepted, and of these calls only the "-l" one sets GanchoElevado.
    EXPECT_TRUE(ReviseGanchoMinimo(0.05f, Barra3_8, QStringLiteral("-l"), minimo));
    EXPECT_FLOAT_EQ(minimo, 0.10f);
    EXPECT_TRUE(GanchoElevado);
    // Columns and kinds.
    minimo = -1;
    // Hooks "B", "U" and "G" have minima of their own (0.2, 0.25, 0.08), distinct from the 0.10
    // set for "L".
    EXPECT_TRUE(ReviseGanchoMinimo(0.1f, Barra3_8, QStringLiteral("B"), minimo));
    EXPECT_FLOAT_EQ(minimo, 0.2f);
    EXPECT_TRUE(ReviseGanchoMinimoAlterno(0.1f, Barra3_8, QStringLiteral("U"), minimo));
    EXPECT_FLOAT_EQ(minimo, 0.25f);
    EXPECT_TRUE(ReviseGanchoMinimoAlterno(0.06f, Barra3_8, QStringLiteral("G"), minimo));
    EXPECT_FLOAT_EQ(minimo, 0.08f);
    // Neither an "M" hook of 0.01 nor a hook of length 0 is reported as short.
    EXPECT_FALSE(ReviseGanchoMinimoAlterno(0.01f, Barra3_8, QStringLiteral("M"), minimo));
    EXPECT_FALSE(ReviseGanchoMinimoAlterno(0, Barra3_8, QStringLiteral("L"), minimo));
    // No reference type: true, minimum untouched, no flag.
    GanchoElevado = false;
    minimo = -1;
    // Barra1_2 has no reference type in the fixture, so the check returns true, leaves the -1
    // untouched and does not raise the flag.
    EXPECT_TRUE(ReviseGanchoMinimo(0.5f, Barra1_2, QStringLiteral("L"), minimo));
    EXPECT_FLOAT_EQ(minimo, -1);
    EXPECT_FALSE(GanchoElevado);
    // Empty shared catalogue: nothing is short.
    NumeroBarrasBase = 0;
    EXPECT_FALSE(ReviseGanchoMinimo(0.01f, Barra3_8, QStringLiteral("L"), minimo));
    EXPECT_FALSE(ReviseGanchoMinimoAlterno(0.01f, Barra1_2, QStringLiteral("L"), minimo));
}

// BuscarDiametro returns the first reference index whose diameter lies within 0.1 of the argument,
// or 0 when none does.
TEST_F(PruebaClasificacion, ReferenceDiameterSearch) {
    BarrasBase[1].Diametro = 9.5f;
    BarrasBase[2].Diametro = 9.53f;
    NumeroBarrasBase = 2;
    EXPECT_EQ(BuscarDiametro(9.53f), 1);  // the first within 0.1
    EXPECT_EQ(BuscarDiametro(9.58f), 1);
    // 9.62 is 0.12 from 9.5 but 0.09 from 9.53, so index 2 is returned. 9.7 is 0.2 and 0.17 away,
    // so nothing is found. 9.41 is 0.09 from 9.5, while 9.39 is 0.11 away.
    EXPECT_EQ(BuscarDiametro(9.62f), 2);
    EXPECT_EQ(BuscarDiametro(9.7f), 0);
    EXPECT_EQ(BuscarDiametro(9.41f), 1);
    EXPECT_EQ(BuscarDiametro(9.39f), 0);
}

// Under Torvalle the minimum circle diameter depends on the bar diameter. The observed minima are
// 0.15 at 6.5 mm, 0.20 at 9.6 mm, 0.35 from 9.7 to 13 mm, 0.70 from 13.1 to 16 mm, 0.9 at 19.1 mm
// and 1.0 from 19.2 to 25 mm.
TEST_F(PruebaClasificacion, CircleDiameterBands) {
    EdicionActiva.Torvalle = true;
    struct Caso {
        float barra;
        float circulo;
        const char* mensaje;  // nullptr: accepted
    };
    const Caso casos[] = {
        {6.5f, 0.15f, nullptr},
        {6.5f, 0.149f, "El diámetro del círculo es menor al aceptado (0.15)"},
        {9.6f, 0.19f, "El diámetro del círculo es menor al aceptado (0.20)"},
        {9.6f, 0.20f, nullptr},
        {9.7f, 0.3f, "El diámetro del círculo es menor al aceptado (0.35)"},
        {13, 0.35f, nullptr},
        {13.1f, 0.6f, "El diámetro del círculo es menor al aceptado (0.70)"},
        {16, 0.7f, nullptr},
        {19.1f, 0.89f, "El diámetro del círculo es menor al aceptado (0.9)"},
        {19.1f, 0.9f, nullptr},
        {19.2f, 0.95f, "El diámetro del círculo es menor al aceptado (1.0)"},
        {25, 1.0f, nullptr},
    };
    // The message is written only on rejection. When the circle is accepted, it keeps "antes".
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.barra);
        SCOPED_TRACE(c.circulo);
        Barras[Barra1_2].Diametro = c.barra;
        QString mensaje = QStringLiteral("antes");
        EXPECT_EQ(RevisarDiametroCirculo(Barra1_2, c.circulo, mensaje), c.mensaje == nullptr);
        EXPECT_EQ(mensaje, c.mensaje ? QString::fromUtf8(c.mensaje) : QStringLiteral("antes"));
    }
    // Without Torvalle no band applies, so a 0.1 circle on a 25 mm bar is accepted.
    EdicionActiva = Edicion{};
    Barras[Barra1_2].Diametro = 25;
    QString mensaje;
    EXPECT_TRUE(RevisarDiametroCirculo(Barra1_2, 0.1f, mensaje));
}

// Each reader splits a size field into two values and writes 0 to both on any rejection. Stirrup
// sides must be above 0 and below 100. Quantities go up to 999, spacings below 100, and a circle's
// second value lies from 0 up to the first. A trapezoid needs "/" and a nonzero second value.
TEST_F(PruebaClasificacion, SizeFieldReaders) {
    using Lector = void (*)(const QString&, float&, float&);
    struct Caso {
        Lector lector;
        const char* campo;
        float primero;
        float segundo;
    };
    const Caso casos[] = {
        {LeerMedidasEstribo, ".2x.3", 0.2f, 0.3f},
        {LeerMedidasEstribo, ".2X.3", 0.2f, 0.3f},
        {LeerMedidasEstribo, ".2*.3", 0.2f, 0.3f},
        {LeerMedidasEstribo, ".2*.3x.4", 0.2f, 0.4f},  // "X" is looked for first
        {LeerMedidasEstribo, ".2", 0, 0},
        {LeerMedidasEstribo, ".2x100", 0, 0},
        {LeerMedidasEstribo, "0x.3", 0, 0},
        {LeerMedidasEstribo, "99.9x99.9", 99.9f, 99.9f},
        {LeerMedidasTriangulo, ".6x.4", 0.6f, 0.4f},
        {LeerMedidasTriangulo, ".6x-.4", 0, 0},
        {LeerMedidasMalla, "6x2.35", 6, 2.35f},
        {LeerMedidasMalla, "100x2", 0, 0},
        {LeerCantidadYSeparacion, "5/.2", 5, 0.2f},
        {LeerCantidadYSeparacion, "999/.2", 999, 0.2f},
        {LeerCantidadYSeparacion, "1000/.2", 0, 0},
        {LeerCantidadYSeparacion, "5/100", 0, 0},
        {LeerCantidadYSeparacion, "5", 0, 0},
        {LeerMedidasCirculo, ".5/.5", 0.5f, 0.5f},
        {LeerMedidasCirculo, ".5/0", 0.5f, 0},
        {LeerMedidasCirculo, ".5/.6", 0, 0},
        {LeerMedidasCirculo, ".5/-.1", 0, 0},
        {LeerMedidasTrapecio, ".3/.2", 0.3f, 0.2f},
        {LeerMedidasTrapecio, ".3/0", 0, 0},
        {LeerMedidasTrapecio, ".3x.2", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // Outputs start at -7, so every case shows that both values are always written.
        float primero = -7;
        float segundo = -7;
        c.lector(QString::fromUtf8(c.campo), primero, segundo);
        EXPECT_FLOAT_EQ(primero, c.primero);
        EXPECT_FLOAT_EQ(segundo, c.segundo);
    }
    // In feet the sheet bound is 100 m expressed in feet.
    LongitudEnPies = true;
    float ancho = 0;
    float largo = 0;
    // 100 m is about 328.08 ft, so a 300 ft width is accepted and 330 ft is rejected.
    LeerMedidasMalla(QStringLiteral("300x8"), ancho, largo);
    EXPECT_FLOAT_EQ(ancho, 300);
    LeerMedidasMalla(QStringLiteral("330x8"), ancho, largo);
    EXPECT_FLOAT_EQ(ancho, 0);
}

// The figure branches give the size readers the value the field split read from the field, and
// the first value is then not read again: over fields the split gives, with and without that value,
// the readers answer exactly the same. Fields beginning with "=" or longer than 30 characters,
// which the split reads otherwise, among them.
TEST_F(PruebaClasificacion, SizeFieldReadersGivenTheSplitValue) {
    using Lector = void (*)(const QString&, float&, float&);
    using LectorConValor = void (*)(const QString&, float, float&, float&);
    // Each pair holds the reader that parses the first value itself and the overload that receives
    // the value read by the split.
    const std::pair<Lector, LectorConValor> lectores[] = {
        {LeerMedidasEstribo, LeerMedidasEstribo},           {LeerMedidasTriangulo, LeerMedidasTriangulo},
        {LeerCantidadYSeparacion, LeerCantidadYSeparacion}, {LeerMedidasCirculo, LeerMedidasCirculo},
        {LeerMedidasTrapecio, LeerMedidasTrapecio},         {LeerMedidasMalla, LeerMedidasMalla},
    };
    // The "5" suffix and the "=" prefix below both give 31-character first values, which crosses
    // the 30-character bound.
    const QString treintaCeros = QString(29, QLatin1Char('0')) + QStringLiteral("1");  // 30 characters
    const QString primeros[] = {QString(),
                                QStringLiteral("0"),
                                QStringLiteral(".2"),
                                QStringLiteral("2"),
                                QStringLiteral("5"),
                                QStringLiteral("=2"),
                                QStringLiteral("=.5"),
                                QStringLiteral("99.9"),
                                QStringLiteral("1E1"),
                                QStringLiteral("1D-1"),
                                QStringLiteral("&H10"),
                                QStringLiteral("-1"),
                                QStringLiteral("0.30000001"),
                                treintaCeros,
                                treintaCeros + QStringLiteral("5"),
                                QStringLiteral("=") + treintaCeros};
    const char* separadores[] = {"X", "x", "*", "/", "X*", "*X", "/X", ""};
    const char* segundos[] = {"", ".3", "0", "5", "100", "1/2", ".25X.5", "=1"};
    int comparados = 0;
    for (const QString& primero : primeros) {
        for (const char* separador : separadores) {
            for (const char* segundo : segundos) {
                const QString campo = primero + QLatin1String(separador) + QLatin1String(segundo);
                // The single empty combination is skipped, because the split would then give no
                // fourth field.
                if (campo.isEmpty()) continue;
                int16_t n = 0;
                SepareCampos(QStringLiteral("1 E 3/8 ") + campo, n, 0);
                // The prefix "1 E 3/8 " takes three fields, so the whole combination must come
                // back intact as field 4.
                ASSERT_EQ(n, 4);
                ASSERT_EQ(CamposTexto[4], campo);
                const float valor = CamposValor[4];
                for (const auto& [lector, conValor] : lectores) {
                    float a1 = -7;
                    float a2 = -7;
                    float b1 = -7;
                    float b2 = -7;
                    lector(campo, a1, a2);
                    conValor(campo, valor, b1, b2);
                    // Comparing bit patterns makes 0 and -0, and any differently rounded result,
                    // count as a mismatch.
                    EXPECT_EQ(std::bit_cast<uint32_t>(a1), std::bit_cast<uint32_t>(b1)) << campo.toStdString();
                    EXPECT_EQ(std::bit_cast<uint32_t>(a2), std::bit_cast<uint32_t>(b2)) << campo.toStdString();
                    ++comparados;
                }
            }
        }
    }
    // There are 16 × 8 × 8 combinations, minus the empty one, which gives 1023 fields; over 6
    // readers that is 6138 comparisons.
    EXPECT_GT(comparados, 2000);
}

// LeerParametrosFigura reads an "F<first>/<second>" field. A refused or missing first value is
// written as -999. The second value is only written when a slash is followed by something the code
// accepts, and it is kept when it isn't.
TEST_F(PruebaClasificacion, DrawingFormField) {
    struct Caso {
        const char* codigo;
        const char* campo;
        float primero;
        float segundo;  // 55 when left unchanged
    };
    // "G" and "C" take 45 and 90, while "E" keeps only 0 of these. 400 and -1 are refused, but
    // their second value of 0 is still written. "ET" is refused whole, and "F/5" reads its empty
    // first value as 0.
    const Caso casos[] = {
        {"G", "F45/300", 45, 300}, {"E", "F45/300", -999, 300}, {"E", "F0/90", 0, 90}, {"C", "F90/0", 90, 0},
        {"E", "X45/30", -999, 55}, {"E", "F30", -999, 55},      {"E", "F", -999, 55},  {"G", "F400/0", -999, 0},
        {"G", "F-1/0", -999, 0},   {"ET", "F0/0", -999, 55},    {"G", "F/", -999, 55}, {"G", "F/5", 0, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.campo);
        float primero = 7;
        float segundo = 55;
        LeerParametrosFigura(QString::fromUtf8(c.codigo), QString::fromUtf8(c.campo), primero, segundo);
        EXPECT_FLOAT_EQ(primero, c.primero);
        EXPECT_FLOAT_EQ(segundo, c.segundo);
    }
}

// An argument of 1 wraps the unit in parentheses. Units and conversions follow the PesoEnLibras
// and LongitudEnPies switches. In metric mode every conversion returns its input unchanged.
TEST_F(PruebaClasificacion, UnitHelpers) {
    EXPECT_EQ(UnidadPeso(0), QStringLiteral("kg"));
    EXPECT_EQ(UnidadPeso(1), QStringLiteral("(kg)"));
    EXPECT_EQ(UnidadLongitud(0), QStringLiteral("m"));
    PesoEnLibras = true;
    LongitudEnPies = true;
    EXPECT_EQ(UnidadPeso(0), QStringLiteral("lb"));
    EXPECT_EQ(UnidadLongitud(1), QStringLiteral("(pies)"));
    // 1 m² is about 10.7639 ft², 10 ft is 3.048 m, and 6 m is 6 / 0.3048 ≈ 19.685 ft.
    EXPECT_NEAR(AreaEnUnidades(1.0f), 10.7639, 1e-4);
    EXPECT_NEAR(AreaEnMetros(10.7639f), 1.0, 1e-4);
    EXPECT_NEAR(LongitudEnMetros(10), 3.048, 1e-6);
    float seis = 6;
    ConvertirLongitud(seis, 0);
    EXPECT_NEAR(seis, 19.68504, 1e-5);
    LongitudEnPies = false;
    ConvertirLongitud(seis, 0);
    EXPECT_FLOAT_EQ(seis, 6);
    EXPECT_FLOAT_EQ(LongitudEnMetros(10), 10);
    EXPECT_FLOAT_EQ(AreaEnUnidades(2), 2);
    // A weight per metre becomes a weight per foot.
    LongitudEnPies = true;
    float w = 1.578f;
    // With a second argument of 1 the value is per length and is multiplied instead: 1.578 kg/m ×
    // 0.3048 ≈ 0.48097 per foot.
    ConvertirLongitud(w, 1);
    EXPECT_NEAR(w, 0.480974, 1e-6);
}

// The code is trimmed and compared without case, as " et " and "conector" show. An empty code
// gives 1, while "PILOTE" and "Z" give 0.
TEST_F(PruebaClasificacion, FigureNumbers) {
    const std::pair<const char*, int> casos[] = {
        {"", 1},          {"b", 1},          {"P", 2},      {"R", 3},    {"C", 4},   {"E", 5},
        {"G", 6},         {"M", 7},          {"A", 8},      {" et ", 9}, {"X", 10},  {"T", 11},
        {"CH", 12},       {"T2", 13},        {"PQ", 14},    {"V", 15},   {"EB", 16}, {"JOIST", 17},
        {"conector", 18}, {"PASAJUNTA", 19}, {"PILOTE", 0}, {"Z", 0},
    };
    for (const auto& [codigo, numero] : casos) {
        EXPECT_EQ(NumeroTipoFigura(QString::fromUtf8(codigo)), numero) << codigo;
    }
}

TEST_F(PruebaClasificacion, LastUsedFigureFiles) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    QFile::remove(carpeta + QStringLiteral("/ultimo.fig"));
    QFile::remove(carpeta + QStringLiteral("/ultimoABCD.fig"));
    // Both files were removed, so the defaults overwrite every 5 set here.
    ValoresUltimaFigura.fill(5);
    LeerUltimaFigura(false);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[1], 9675);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[2], 5220);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[3], 300);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[4], 300);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[7], -99);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[27], 0.78f);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[44], 300);

    for (int i = 1; i <= NumeroValoresUltimaFigura; ++i) {
        ValoresUltimaFigura[i] = static_cast<float>(i) + 0.25f;
    }
    // 7 is put at index 16, one of the whole-number slots, so the round trip keeps it exactly.
    ValoresUltimaFigura[16] = 7;
    GuardarUltimaFigura();
    ValoresUltimaFigura.fill(0);
    LeerUltimaFigura(false);
    for (int i = 1; i <= NumeroValoresUltimaFigura; ++i) {
        // The four 16-bit values come back whole.
        const bool entero = i == 6 || i == 16 || i == 18 || i == 20;
        const float esperado = i == 16 ? 7.0f : (entero ? static_cast<float>(i) : static_cast<float>(i) + 0.25f);
        EXPECT_FLOAT_EQ(ValoresUltimaFigura[i], esperado) << i;
    }
    // With the defaults asked for, the file is not read.
    LeerUltimaFigura(true);
    // The file still holds 1.25 at index 1, yet the default 9675 comes back.
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[1], 9675);

    // A short file: the values it does not give keep what they held.
    {
        EscritorTexto escritor;
        ASSERT_TRUE(escritor.Abrir(carpeta + QStringLiteral("/ultimo.fig")));
        escritor.EscribirLinea(QStringLiteral(" 1000 "));
        escritor.EscribirLinea(QStringLiteral(" 2000 "));
        ASSERT_TRUE(escritor.Cerrar());
    }
    // Only the first two lines exist. Index 3 keeps the 300 from the defaults loaded by the
    // previous call.
    LeerUltimaFigura(false);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[1], 1000);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[2], 2000);
    EXPECT_FLOAT_EQ(ValoresUltimaFigura[3], 300);

    // ValoresUltimoABCD has its own file and defaults, so it is checked by the same pattern of
    // defaults followed by a round trip.
    ValoresUltimoABCD.fill(3);
    LeerUltimoABCD();
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[1], 9675);
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[6], 1);
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[12], 0.4f);
    ValoresUltimoABCD[12] = 0.75f;
    ValoresUltimoABCD[6] = 2;
    GuardarUltimoABCD();
    ValoresUltimoABCD.fill(0);
    LeerUltimoABCD();
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[12], 0.75f);
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[6], 2);
    EXPECT_FLOAT_EQ(ValoresUltimoABCD[2], 5220);
}

// The file is written first, so that a failed save can be checked against what is left on disk.
TEST_F(PruebaClasificacion, LastUsedFigureFilesReportAFailedWrite) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    for (const char* nombre : {"ultimo.fig", "ultimoABCD.fig"}) {
        const QString ruta = carpeta + QLatin1Char('/') + QLatin1String(nombre);
        {
            EscritorTexto escritor;
            ASSERT_TRUE(escritor.Abrir(ruta));
            escritor.EscribirLinea(QStringLiteral(" 1000 "));
            ASSERT_TRUE(escritor.Cerrar());
        }
        // No file may grow past 16 bytes, as on a full disk: the write fails, says why and keeps
        // the former file.
        const bool abcd = QLatin1String(nombre) == QLatin1String("ultimoABCD.fig");
        // The lambda runs in a process whose files cannot exceed 16 bytes, and its returned bytes
        // come back to this test. The OK answer is queued beforehand so the error message closes.
        const QString mostrado = QString::fromUtf8(EnProcesoConLimiteDeArchivo(16, [&] {
            dialogos.ResponderMensaje(vbOK);
            const bool escrito = abcd ? GuardarUltimoABCD() : GuardarUltimaFigura();
            // "<escrito>" is prepended only if the save reports success. The startsWith check
            // below therefore also requires the save to report failure.
            return ((escrito ? QStringLiteral("<escrito>") : QString()) + dialogos.TextosMostrados().join(u'|'))
                .toUtf8();
        }));
        EXPECT_TRUE(mostrado.startsWith(QStringLiteral("No fue posible guardar el archivo ")))
            << mostrado.toStdString();
        EXPECT_TRUE(mostrado.endsWith(QLatin1String(nombre) + QStringLiteral("\rEl archivo es demasiado grande")))
            << mostrado.toStdString();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The former content survives byte for byte, which also shows that EscribirLinea ends
        // lines with CR LF.
        EXPECT_EQ(f.readAll(), QByteArray(" 1000 \r\n"));
    }
}

TEST_F(PruebaClasificacion, DrawingPreferencesFile) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    const QString ruta = carpeta + QStringLiteral("/preferencias.txt");
    QFile::remove(ruta);
    PreferenciasDibujo.AnguloAbajoGanchos = 5;
    // With no file, fixed defaults replace the 5 set above.
    LeerPreferenciasDibujos();
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloCierreEstribos, 0);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 45);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloAbajoGanchos, 360);
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 0);

    const auto escribir = [&](const QString& linea) {
        EscritorTexto escritor;
        ASSERT_TRUE(escritor.Abrir(ruta));
        escritor.EscribirLinea(linea);
        escritor.EscribirLinea(QStringLiteral("segunda linea que no se lee"));
        ASSERT_TRUE(escritor.Cerrar());
    };
    // After the three heading words the numbers map in order: closing and hook angles of stirrups,
    // the up and down hook angles, the two circle angles, then the trapezoid form. The last four
    // numbers are not checked here.
    escribir(QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS    10   30   5   300   20   25   1   15   15   16   16"));
    LeerPreferenciasDibujos();
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloCierreEstribos, 10);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 30);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloArribaGanchos, 5);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloAbajoGanchos, 300);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.Angulo1Circulos, 20);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.Angulo2Circulos, 25);
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 1);
    // Fewer than ten fields: each missing preference is 0; the trapezoid form is rounded to even.
    escribir(QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS    10   30"));
    LeerPreferenciasDibujos();
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 30);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloArribaGanchos, 0);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloAbajoGanchos, 0);
    // The .5 sits in the trapezoid form's position and rounds to 0.
    escribir(QStringLiteral("KESTRA PREFERENCIAS DIBUJOS 0 45 0 360 0 0 .5"));
    LeerPreferenciasDibujos();
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 0);
}

#include "cartilla/RamasAnalisis.h"
#include "plataforma/TextoVB.h"

// The interpreter rounds lengths without writing them out; the values must be exactly those of
// writing them with the pattern and reading them back.
TEST(RedondeoDeLongitudes, SameAsWritingAndReadingBack) {
    // Values that sit exactly on halfway points, such as 0.005, 2.675 and -0.125, are included so
    // that the rounding direction must match.
    std::vector<float> valores = {0.0f, 0.005f, 0.0049999f, 0.015f, 0.125f, 0.135f, 1.005f, 2.675f, 5.12345f, 855.1308f,
                                  99999.99f, 12.345f, -0.125f, -5.555f, 0.0001f, 123456.7f, 0.99995f, 9.99995f, 0.3f,
                                  5.4f, 5.96f, 1e-7f, 7.77777f,
                                  // Exact binary fractions: within the places asked but, above 1000,
                                  // beyond the 7 digits written at 4 places.
                                  1234.5625f, 2047.9375f, 99.0625f, 4096.5f, 12.25f, 0.5f, 6.0f, -1024.0625f};
    // A sweep over the magnitudes that lines hold, with values near the halfway points.
    for (int i = 1; i < 200000; i += 7) {
        // With a step of 7 up to 200000, the sweep reaches about 200 for the first two and about
        // 2740 for the third.
        valores.push_back(static_cast<float>(i) / 1000.0f);
        valores.push_back(static_cast<float>(i) / 1000.0f + 0.005f);
        valores.push_back(static_cast<float>(i) * 0.0137f);
    }
    // Around the powers of ten and of two where the spacing of the floats changes (up to the
    // narrowest margin, just below 10000): the floats nearest to the decimals of two and of four
    // places, the floats either side of them, and the halfway points between those places.
    for (const double centro : {0.01, 0.0625, 0.1, 0.125, 0.5, 1.0, 8.0, 10.0, 64.0, 100.0, 512.0, 1000.0, 1024.0,
                                8192.0, 9997.0, 10000.0, 16384.0, 65536.0, 99997.0}) {
        for (const double paso : {0.01, 0.0001}) {
            for (int i = -300; i <= 300; ++i) {
                // With 301 steps either side, a step of 0.01 spans ±3 around the centre and a step
                // of 0.0001 spans ±0.03.
                const double decimal = centro + i * paso;
                // Non-positive decimals are skipped, because negatives are already added through
                // -propio.
                if (decimal <= 0) {
                    continue;
                }
                const float propio = static_cast<float>(decimal);
                // For each decimal five values are added: the nearest float, its negative, the
                // float either side, and the halfway point to the next decimal.
                valores.insert(valores.end(), {propio, -propio, std::nextafter(propio, 0.0f),
                                               std::nextafter(propio, 1e6f), static_cast<float>(decimal + paso / 2)});
            }
        }
    }
    for (float v : valores) {
        // The floats are compared exactly, so even a one-ulp difference from the
        // written-and-read-back value fails.
        EXPECT_EQ(RedondearDecimales(v, 2), static_cast<float>(Val(Format(v, QStringLiteral("####0.00"))))) << v;
        EXPECT_EQ(RedondearDecimales(v, 4), static_cast<float>(Val(Format(v, QStringLiteral("###.0###"))))) << v;
    }
}
