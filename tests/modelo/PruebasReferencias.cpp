// Reinforcement references: code series, creation, look-up and the 600 limit.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/Referencias.h"
#include "catalogos/VariablesImpresion.h"

namespace {

// Adds nothing to PruebaModelo; each test starts from the state its setup leaves.
class ReferenciasDeRefuerzo : public PruebaModelo {};

// The last run of digits is incremented at its own width (R009 to R010) and widens only when it
// carries out of all nines (R99 to R100). A trailing letter steps to the next one in the same case
// (ra to rb). A trailing Z or z, or a trailing non-alphanumeric character, gets "-1" appended
// instead. Blank input gives "1", and outer blanks are trimmed first (" R05 " to "R06").
TEST_F(ReferenciasDeRefuerzo, CodigoSiguiente) {
    struct Caso {
        const char* codigo;
        const char* siguiente;
    } casos[] = {
        {"R00", "R01"}, {"R09", "R10"}, {"R99", "R100"}, {"R009", "R010"}, {"AY", "AZ"},     {"AZ", "AZ-1"},
        {"", "1"},      {"  ", "1"},    {"12", "13"},    {"0012", "0013"}, {"007", "008"},   {"99", "100"},
        {"RA", "RB"},   {"ra", "rb"},   {"Rz", "Rz-1"},  {"R-", "R--1"},   {" R05 ", "R06"},
    };
    for (const Caso& c : casos) {
        // The code is streamed into the message so that a failure names its case.
        EXPECT_EQ(IncrementarCodigo(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.siguiente)) << c.codigo;
    }
}

// From the stored series R00, both R00 and R01 are taken, so the first free code is R02, and it is
// written back to SerieReferencias. ExisteReferencia trims its argument, so " R01 " is found.
TEST_F(ReferenciasDeRefuerzo, SerieSaltaLosCodigosTomados) {
    // The table is used from index 1, and NumeroReferencias is the last slot in use.
    NumeroReferencias = 2;
    ReferenciasDefinicion[1] = {QStringLiteral("R00"), QStringLiteral("\"3/8\"  6")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("\"3/8\"  7")};
    SerieReferencias = QStringLiteral("R00");
    EXPECT_EQ(SiguienteReferenciaLibre(), QStringLiteral("R02"));
    EXPECT_EQ(SerieReferencias, QStringLiteral("R02"));
    EXPECT_TRUE(ExisteReferencia(QStringLiteral(" R01 ")));
    EXPECT_FALSE(ExisteReferencia(QStringLiteral("R02")));
}

TEST_F(ReferenciasDeRefuerzo, CrearPideLaSerieYNoRepiteDefiniciones) {
    // Only the first creation asks for the series, so exactly one prompt is shown for the three
    // calls.
    dialogos.ResponderEntrada(QStringLiteral("R00"));
    CrearReferencias(QStringLiteral("\"3/8\"  6   L.3"));
    ASSERT_EQ(dialogos.Mostrados().size(), 1);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("Serie para referencias"));
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, QStringLiteral("Serie para referencias"));
    // Definitions are compared after trimming, so this one matches entry 1 and no entry is added.
    CrearReferencias(QStringLiteral("  \"3/8\"  6   L.3  "));  // only blanks around differ
    CrearReferencias(QStringLiteral("\"3/8\"  7"));
    EXPECT_EQ(NumeroReferencias, 2);
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("R00"));
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("R01"));
    EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("\"3/8\"  7"));
}

// A cancelled prompt gives an empty first code; incrementing a blank gives "1", then "2".
TEST_F(ReferenciasDeRefuerzo, SerieCanceladaDaCodigosVacioYNumericos) {
    dialogos.ResponderEntrada(QString());
    CrearReferencias(QStringLiteral("A"));
    CrearReferencias(QStringLiteral("B"));
    CrearReferencias(QStringLiteral("C"));
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QString());
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("1"));
    EXPECT_EQ(ReferenciasDefinicion[3].Referencia, QStringLiteral("2"));
}

// The table holds 600 entries: one is preset and the loop adds 599 without any message. The 601st
// is refused with a message. Two OK answers are queued because the later look-up with creation
// refuses again and shows the same message.
TEST_F(ReferenciasDeRefuerzo, LaTablaNoPasaDeSeiscientas) {
    SerieReferencias = QStringLiteral("R000");
    NumeroReferencias = 1;
    ReferenciasDefinicion[1] = {QStringLiteral("X"), QStringLiteral("D0")};
    for (int i = 2; i <= 600; ++i) CrearReferencias(QStringLiteral("D%1").arg(i));
    EXPECT_EQ(NumeroReferencias, 600);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    CrearReferencias(QStringLiteral("D601"));
    EXPECT_EQ(NumeroReferencias, 600);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Se ha superado la maxima cantidad de referencias")});
    // With -1 a miss tries to create an entry; with the table full it fails and gives "N/D".
    EXPECT_EQ(BuscarReferencia(QStringLiteral("D602"), -1), QStringLiteral("N/D"));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
}

// The look-up trims both sides and cuts the input before a capital F. Inner blanks and letter case
// must match, and the first equal definition wins. With 0 a miss gives "N/D". With -1 a miss
// creates the entry: from series R00, R00 to R02 are taken, so the new code is R03 and the count
// becomes 4.
TEST_F(ReferenciasDeRefuerzo, BuscarPorDefinicion) {
    NumeroReferencias = 3;
    ReferenciasDefinicion[1] = {QStringLiteral(" R00 "), QStringLiteral("E  \"3/8\"  .2*.3   G.1")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("\"3/8\"  6")};
    ReferenciasDefinicion[3] = {QStringLiteral("R02"), QStringLiteral("\"3/8\"  6")};
    struct Caso {
        const char* definicion;
        const char* codigo;
    } casos[] = {
        {"E  \"3/8\"  .2*.3   G.1   F0/45", "R00"},  // cut before the capital F
        {"  \"3/8\"  6  ", "R01"},                   // the first of two equal definitions
        {"\"3/8\" 6", "N/D"},                        // inner blanks count
        {"e  \"3/8\"  .2*.3   G.1", "N/D"},          // letter case counts
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BuscarReferencia(QString::fromLatin1(c.definicion), 0), QString::fromLatin1(c.codigo))
            << c.definicion;
    }
    SerieReferencias = QStringLiteral("R00");
    EXPECT_EQ(BuscarReferencia(QStringLiteral("\"3/8\"  9"), -1), QStringLiteral("R03"));
    EXPECT_EQ(NumeroReferencias, 4);
}

// Each stored definition is rewritten in canonical form: the bar is quoted, bare hook letters get
// the bar's hook length (l to L.3), x becomes *, letters become upper case, and the trailing
// blanks are trimmed.
TEST_F(ReferenciasDeRefuerzo, ActualizarDejaLasDefinicionesCanonicas) {
    DefinirBarra38();
    NumeroReferencias = 2;
    ReferenciasDefinicion[1] = {QStringLiteral("R00"), QStringLiteral("3/8   6 l l")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("e 3/8 .2x.3 g.1")};
    ActualizarReferencias();
    EXPECT_EQ(ReferenciasDefinicion[1].Definicion, QStringLiteral("\"3/8\"  6   L.3   L.3"));
    // No drawing form, trimmed.
    EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("E  \"3/8\"  .2*.3   G.1"));
}

}  // namespace
