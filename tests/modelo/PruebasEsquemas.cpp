// Predefined schemes: look-up, sorting, the one-line text and the substitution of values.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/Esquemas.h"

namespace {

class EsquemasPredefinidos : public PruebaModelo {};

// BuscarEsquema ignores case and a trailing ".ESQ" extension. A scheme whose whole name is ".ESQ"
// is still found at index 3, and a miss returns 0, so the valid indices start at 1.
TEST_F(EsquemasPredefinidos, BuscarSinMayusculasNiExtension) {
    NumeroEsquemas = 3;
    Esquemas[1].Nombre = QStringLiteral("A7");
    Esquemas[2].Nombre = QStringLiteral("E1");
    Esquemas[3].Nombre = QStringLiteral(".ESQ");
    EXPECT_EQ(BuscarEsquema(QStringLiteral("e1.esq")), 2);
    EXPECT_EQ(BuscarEsquema(QStringLiteral("E1.ESQ")), 2);
    EXPECT_EQ(BuscarEsquema(QStringLiteral("E1")), 2);
    EXPECT_EQ(BuscarEsquema(QStringLiteral(".esq")), 3);
    EXPECT_EQ(BuscarEsquema(QStringLiteral("E2")), 0);
}

// LineaDeEsquema writes the name, the variable count, the quoted polyline and the quoted list of
// variable fields in padded columns. 0.5 prints as ".5", and with no variables the list is an
// empty pair of quotes.
TEST_F(EsquemasPredefinidos, LineaDeUnEsquema) {
    DatosEsquema& e = Esquemas[1];
    e.Nombre = QStringLiteral("E1");
    e.Polilinea = QStringLiteral("A B");
    e.NumeroVariables = 2;
    e.Variables[1] = {QStringLiteral("A"), 0.5f, 1, 2};
    e.Variables[2] = {QStringLiteral("B"), 1, 0, 0};
    NumeroEsquemas = 1;
    EXPECT_EQ(LineaDeEsquema(1), QStringLiteral("E1    2      \"A B\"   \"A    .5    1    2   B    1    0    0   \""));
    e.NumeroVariables = 0;
    EXPECT_EQ(LineaDeEsquema(1), QStringLiteral("E1    0      \"A B\"   \"\""));
}

// Substitution is textual and runs in the order of the pairs. In "AB A" with A first, the A inside
// AB becomes 1, giving "1B 1". "-A" with A = -0.5 yields ".5", so the two minus signs cancel, and
// empty values leave the polyline untouched.
TEST_F(EsquemasPredefinidos, SustitucionDeValores) {
    struct Caso {
        const char* polilinea;
        const char* valores;
        const char* texto;
    } casos[] = {
        {"-A 2", "A -0.5", ".5 2"},   {"A 1X B 1Y", "A 2.5 B 3", "2.5 1X 3 1Y"},
        {"AB A", "A 1 AB 2", "1B 1"},  // textual, in the order of the pairs
        {"AB A", "AB 2 A 1", "2 1"},  {"A B", "", "A B"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoPolilineaEsquema(QString::fromLatin1(c.polilinea), QString::fromLatin1(c.valores)),
                  QString::fromLatin1(c.texto))
            << c.polilinea << " / " << c.valores;
    }
}

// A single scheme stays where it is, and slot 0 is left empty.
TEST_F(EsquemasPredefinidos, OrdenarPorNombre) {
    NumeroEsquemas = 1;
    Esquemas[1].Nombre = QStringLiteral("Z");
    OrdenarEsquemas();
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("Z"));
    EXPECT_TRUE(Esquemas[0].Nombre.isEmpty());

    // Sorting compares names case-sensitively, so "B" comes before "b". Whole records move, so
    // record 1's polyline "1X" follows its name to slot 3.
    NumeroEsquemas = 3;
    Esquemas[1].Nombre = QStringLiteral("b");
    Esquemas[1].Polilinea = QStringLiteral("1X");
    Esquemas[2].Nombre = QStringLiteral("B");
    Esquemas[3].Nombre = QStringLiteral("A");
    OrdenarEsquemas();
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("A"));
    EXPECT_EQ(Esquemas[2].Nombre, QStringLiteral("B"));
    EXPECT_EQ(Esquemas[3].Nombre, QStringLiteral("b"));  // capitals sort first
    EXPECT_EQ(Esquemas[3].Polilinea, QStringLiteral("1X"));
}

}  // namespace
