// The choice lists beside the part boxes: ranges with their end values, the dimension and end
// choices of each figure code, and the family names.
#include <gtest/gtest.h>

#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "elementos/ListasPartes.h"
#include "erp/ExportacionComplejidades.h"

namespace {

// Each test starts and ends with empty catalogues and an empty card, because tests here write bar
// and mesh entries straight into the shared tables. The ranges are computed only after the
// emptying, once per test.
class ListasPartes : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        rangos = CalcularRangosDimension();
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    // The ranges that each OpcionesDimensiones call in these tests receives as its third argument.
    RangosDimension rangos;
};

TEST_F(ListasPartes, LosRangosTerminanEnSuValorFinal) {
    // Floats are compared as text with two decimals, so 2.35f reads "2.35" and binary float error
    // cannot fail the check.
    auto textos = [](const std::vector<float>& v) {
        QStringList t;
        for (float x : v) t << QString::number(double(x), 'f', 2);
        return t;
    };
    // The widths rise by 0.25 from 1.50, and 2.35 still closes the list after 2.25 even though it
    // is less than a full step away.
    EXPECT_EQ(textos(rangos.AnchosMalla), (QStringList{"1.50", "1.75", "2.00", "2.25", "2.35"}));
    // Eleven sides from 0.10 (the second E choice) to 0.60 means a step of 0.05. Likewise, twelve
    // diameters run from 0.25 to 0.80.
    EXPECT_EQ(rangos.Lados.size(), 11u);
    EXPECT_EQ(textos(rangos.Lados).last(), QStringLiteral("0.60"));
    EXPECT_EQ(textos(rangos.Diametros).last(), QStringLiteral("0.80"));
    EXPECT_EQ(rangos.Diametros.size(), 12u);
    EXPECT_EQ(rangos.Rectas.size(), 47u);
    EXPECT_EQ(rangos.Espiras.size(), 96u);
    EXPECT_EQ(textos(rangos.Pasos), (QStringList{"0.10", "0.20", "0.30"}));
    // Stepping 0.4 from 1 gives 1.00, 1.40 and 1.80. The next step, 2.20, would pass the end, so
    // the end value 2.00 is added instead.
    EXPECT_EQ(textos(ValoresRango(1, 2, 0.4f)), (QStringList{"1.00", "1.40", "1.80", "2.00"}));
}

TEST_F(ListasPartes, LasDimensionesSiguenALaFigura) {
    // Each case gives a figure code, the expected number of choices, the second choice (null when
    // there is none) and the last choice.
    struct Caso {
        const char* figura;
        int cuantas;  // the empty first choice included
        const char* segunda;
        const char* ultima;
    };
    // The counts are products of the ranges plus one blank entry: E is 11 by 11 sides, and R is 96
    // spirals by 12 diameters. For C, 12 diameters by 5 hooks loses one pair, because diameter
    // 0.25 cannot take hook 0.25, so 1 + 59 = 60. Codes with no dimension choices, such as
    // CONECTOR and PILOTE, yield only the blank.
    const Caso casos[] = {
        {"", 48, "0.50", "12.00"},
        {" x ", 48, "0.50", "12.00"},
        {"p", 50, "L", "12.00"},
        {"E", 1 + 11 * 11, "0.10x0.10", "0.60x0.60"},
        {"EB", 1 + 11 * 11, "0.10x0.10", "0.60x0.60"},
        {"ET", 1 + 11 * 10 * 11, "0.10/0.15  0.10", "0.60/0.55  0.60"},
        {"G", 12, "0.10", "0.60"},
        {"C", 1 + 12 * 5 - 1, "0.25/0.05", "0.80/0.25"},
        {"R", 1 + 96 * 12, "5/0.25", "100/0.80"},
        {"A", 1 + 11 * 3 * 3, "0.10  5/0.10", "0.60  7/0.30"},
        {"CH", 41, "5.00", "200.00"},
        {"PASAJUNTA", 1 + 17 * 3 * 3, "2.00  0.20  0.20", "10.00  0.40  0.40"},
        {"JOIST", 20, "3.00", "12.00"},
        {"CONECTOR", 1, nullptr, "  "},
        {"PILOTE", 1, nullptr, "  "},
    };
    // Every list starts with the two-space blank choice. Figure text outside the cases is what
    // decides the list, and the second argument is empty here.
    for (const Caso& c : casos) {
        const QStringList l = OpcionesDimensiones(QString::fromLatin1(c.figura), QString(), rangos);
        EXPECT_EQ(l.size(), c.cuantas) << c.figura;
        EXPECT_EQ(l.first(), QStringLiteral("  ")) << c.figura;
        if (c.segunda) {
            EXPECT_EQ(l.value(1), QString::fromLatin1(c.segunda)) << c.figura;
        }
        EXPECT_EQ(l.last(), QString::fromLatin1(c.ultima)) << c.figura;
    }
    // C: only hooks shorter than the diameter (0.25 takes 0.05 to 0.20).
    const QStringList c = OpcionesDimensiones(QStringLiteral("C"), QString(), rangos);
    EXPECT_FALSE(c.contains(QStringLiteral("0.25/0.25")));
    EXPECT_TRUE(c.contains(QStringLiteral("0.25/0.20")));
}

// Catalogue entries are indexed from 1, and NumeroBarras and NumeroMallas bound the lookup.
TEST_F(ListasPartes, PaquetesYMallasMiranElCatalogo) {
    NumeroBarras = 2;
    Barras[1].Nomenclatura[1] = QStringLiteral("3/8");
    Barras[2].Nomenclatura[1] = QStringLiteral("ALAMBRE");
    // With SoloPeso at -1, the PQ list for this bar is only its package weight, printed as 12.5.
    Barras[2].SoloPeso = -1;
    Barras[2].PesoPaquete = 12.5f;
    NumeroMallas = 2;
    Mallas[1].Nomenclatura[1] = QStringLiteral("M-188");
    Mallas[2].Nomenclatura[1] = QStringLiteral("M-STD");
    // With SoloEnDimensionesEstandar at -1, the only choice is the standard length by width,
    // 6.00x2.35.
    Mallas[2].SoloEnDimensionesEstandar = -1;
    Mallas[2].LongitudEstandar = 6;
    Mallas[2].AnchoEstandar = 2.35f;

    EXPECT_EQ(OpcionesDimensiones(QStringLiteral("PQ"), QStringLiteral("ALAMBRE"), rangos), QStringList{"12.5"});
    // A bar that is not sold by weight alone still gives the package sizes.
    EXPECT_EQ(OpcionesDimensiones(QStringLiteral("PQ"), QStringLiteral("3/8"), rangos).size(), 41);
    // A name not in the catalogue leaves only the blank choice.
    EXPECT_EQ(OpcionesDimensiones(QStringLiteral("PQ"), QStringLiteral("NO EXISTE"), rangos), QStringList{"  "});
    EXPECT_EQ(OpcionesDimensiones(QStringLiteral("M"), QStringLiteral("M-STD"), rangos), QStringList{"6.00x2.35"});
    // The lowercase "m-188" still finds M-188. Its list pairs 5 widths with 19 lengths, which run
    // from 1.50 to 6.00 in steps of 0.25, width first.
    const QStringList malla = OpcionesDimensiones(QStringLiteral("M"), QStringLiteral("m-188"), rangos);
    EXPECT_EQ(malla.size(), 1 + 5 * 19);
    EXPECT_EQ(malla.value(1), QStringLiteral("1.50x1.50"));
    EXPECT_EQ(malla.last(), QStringLiteral("2.35x6.00"));
    EXPECT_EQ(OpcionesDimensiones(QStringLiteral("M"), QStringLiteral("M-999"), rangos), QStringList{"  "});
}

TEST_F(ListasPartes, LosFinalesSiguenALaFigura) {
    // The empty figure, used for straight bars, gets the plain hook, U and bend ends, their pairs
    // and the lengths L0.05 to L0.25.
    EXPECT_EQ(OpcionesFinales(QString()),
              (QStringList{"  ",   "L",    "U",   "G",    "B",     "L L",   "U U",   "B  B",  "L U",   "L -L",
                           "U -U", "L -U", "G G", "G -G", "B  -B", "L0.05", "L0.10", "L0.15", "L0.20", "L0.25"}));
    // These codes take only the G ends from 0.05 to 0.25. C, A and R also accept G0.0.
    for (const char* f : {"E", "G", "ET", "T", "T2", "EB"})
        EXPECT_EQ(OpcionesFinales(QString::fromLatin1(f)),
                  (QStringList{"  ", "G0.05", "G0.10", "G0.15", "G0.20", "G0.25"}))
            << f;
    for (const char* f : {"C", "A", "R"})
        EXPECT_EQ(OpcionesFinales(QString::fromLatin1(f)),
                  (QStringList{"  ", "G0.0", "G0.05", "G0.10", "G0.15", "G0.20", "G0.25"}))
            << f;
    EXPECT_EQ(OpcionesFinales(QStringLiteral("P")), (QStringList{"  ", "L", "U"}));
    // X takes counts 1 to 10 instead of end shapes, while M takes no end at all.
    EXPECT_EQ(OpcionesFinales(QStringLiteral("X")),
              (QStringList{"  ", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(OpcionesFinales(QStringLiteral("M")), QStringList{"  "});
    EXPECT_EQ(OpcionesCantidad().size(), 100);
    EXPECT_EQ(OpcionesCantidad().first(), QStringLiteral("1"));
    EXPECT_EQ(OpcionesCantidad().last(), QStringLiteral("100"));
}

TEST_F(ListasPartes, NombresDeFamilia) {
    // Matching is exact: lowercase "e" and the empty code fall back to "Figura sin definir", while
    // a single space means standard bars.
    const std::pair<const char*, const char*> codigos[] = {
        {" ", "Barras estándar"},
        {"P", "Polilineas"},
        {"EB", "Burrito tridimensional"},
        {"X", "Figura sin definir"},
        {"CONECTOR", "Figura sin definir"},
        {"e", "Figura sin definir"},
        {"PILOTE", "Pilote"},
        {"", "Figura sin definir"},
    };
    for (const auto& [c, t] : codigos) EXPECT_EQ(Mensajesegunfigura(QString::fromLatin1(c)), QString::fromUtf8(t)) << c;
    // Several numbers share a family, as 1 and 15 do. Unassigned numbers inside the range (10, 18)
    // and those outside it (0, -3, 21) fall back to the default text.
    const std::pair<int16_t, const char*> numeros[] = {
        {1, "BARRAS"},
        {15, "BARRAS"},
        {4, "CIRCULARES"},
        {13, "ESTRIBOS"},
        {7, "MALLAS"},
        {18, "Figura sin definir"},
        {10, "Figura sin definir"},
        {0, "Figura sin definir"},
        {-3, "Figura sin definir"},
        {21, "Figura sin definir"},
        {20, "Pilote"},
    };
    for (const auto& [n, t] : numeros) EXPECT_EQ(MensajesegunNfigura(n), QString::fromUtf8(t)) << n;
}

}  // namespace
