// The field splitter: separators, quotes, braces, values, limits and the tab and comma variants.
#include <gtest/gtest.h>

#include "comun/Entorno.h"
#include "plataforma/SepareCampos.h"

namespace {

// Fixture with no members of its own; each test here runs with whatever set-up PruebaKestra gives.
class SepareCamposPrueba : public PruebaKestra {};

// One line to split, with the agrupar argument passed on as given; in the cases below -1 makes
// braces join the words inside them into one field and 0 leaves braces as ordinary characters.
struct Caso {
    QString linea;
    int16_t agrupar;
    QStringList textos;
    std::vector<float> valores;  // empty: not checked
};

// Among the rules the cases fix: one comma after a blank-separated field only ends it ("A, B"
// gives two fields) while a comma after a blank opens an empty field ("A , B" gives three); a
// single leading comma is dropped; a quote with no closing quote is ignored; a tab is not a
// separator; a value is the leading number of its text, so "3/8" reads 3 and ".2x.3" reads 0.2.
TEST_F(SepareCamposPrueba, CortaComoDicenLasReglas) {
    const QString q = QStringLiteral("\"");
    const Caso casos[] = {
        {"4 E 3/8 .2x.3 G", 0, {"4", "E", "3/8", ".2x.3", "G"}, {4, 0, 3, 0.2f, 0}},
        {"A  B", 0, {"A", "B"}, {}},
        {"A, B", 0, {"A", "B"}, {}},
        {"A , B", 0, {"A", "", "B"}, {}},
        {"A,,B", 0, {"A", "", "B"}, {}},
        {",A", 0, {"A"}, {}},
        {",,A", 0, {"", "A"}, {}},
        {"A,", 0, {"A", ""}, {}},
        {q + "TEXTO, CON BLANCOS" + q + ",5", 0, {"TEXTO, CON BLANCOS", "5"}, {0, 5}},
        {q + q, 0, {""}, {}},
        {q + q + "," + q + q, 0, {"", ""}, {}},
        {q + "A B", 0, {"A", "B"}, {}},
        {"=2.5 2.5", 0, {"=2.5", "2.5"}, {2.5f, 2.5f}},
        {"{A B} C", -1, {"A B", "C"}, {}},
        {"{A B} C", 0, {"{A", "B}", "C"}, {}},
        {"{A B", -1, {"{A", "B"}, {}},
        {"", 0, {""}, {0}},
        {"    ", 0, {""}, {0}},
        {"  12   7.5  ", 0, {"12", "7.5"}, {12, 7.5f}},
        {"a\tb c", 0, {"a\tb", "c"}, {}},
    };
    for (const Caso& c : casos) {
        // Starts at a value no case expects, so a split that left n untouched fails the count
        // check.
        int16_t n = -5;
        SepareCampos(c.linea, n, c.agrupar);
        SCOPED_TRACE(c.linea.toStdString());
        // ASSERT ends the whole test on a wrong count, because the loops below index the arrays by
        // n.
        ASSERT_EQ(n, c.textos.size());
        // Fields are numbered from 1: entry k of CamposTexto matches textos[k - 1].
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(CamposTexto[k], c.textos[k - 1]) << "campo " << k;
        }
        // Only as many values as a case lists are compared, from entry 1 on.
        for (size_t k = 0; k < c.valores.size(); ++k) {
            EXPECT_FLOAT_EQ(CamposValor[k + 1], c.valores[k]) << "valor " << k + 1;
        }
        // Entries after the count are cleared, whatever an earlier split left there.
        EXPECT_TRUE(CamposTexto[n + 1].isEmpty());
        EXPECT_EQ(CamposValor[n + 1], 0.0f);
        // Entry 0 is never a field and stays empty.
        EXPECT_TRUE(CamposTexto[0].isEmpty());
    }
}

// Only the first 30 characters of a field are read as a number, unless the field starts with "=".
TEST_F(SepareCamposPrueba, ValorDeLosPrimerosTreintaCaracteres) {
    int16_t n = 0;
    // 29 zeros and a 7: the 7 is character 30 and counts; in the next field it is character 31.
    const QString dentro = QString(29, QLatin1Char('0')) + "7";
    const QString fuera = QString(30, QLatin1Char('0')) + "7";
    // The three fields are 30, 31 and 32 characters long; the third begins with "=".
    SepareCampos(dentro + " " + fuera + " =" + fuera, n, 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(CamposValor[1], 7.0f);
    EXPECT_EQ(CamposValor[2], 0.0f);
    EXPECT_EQ(CamposValor[3], 7.0f);  // after "=" the whole text counts
}

// A line with more words than the limit: the count stops at 1000, entry 999 holds the 999th word,
// and entry 1000 comes back empty with value 0.
TEST_F(SepareCamposPrueba, UnaLineaDeMilDoscientasPalabrasDaMilCampos) {
    QStringList palabras;
    for (int i = 1; i <= 1200; ++i) palabras << QString::number(i);
    int16_t n = 0;
    SepareCampos(palabras.join(' '), n, 0);
    ASSERT_EQ(n, 1000);
    EXPECT_EQ(CamposTexto[1], "1");
    EXPECT_EQ(CamposTexto[999], "999");
    EXPECT_EQ(CamposValor[999], 999.0f);
    EXPECT_TRUE(CamposTexto[1000].isEmpty());
    EXPECT_EQ(CamposValor[1000], 0.0f);
    // A short line after the long one leaves nothing of it behind.
    SepareCampos("1 2", n, 0);
    // The count drops to 2, and entries 3 to 999 are cleared, texts and values alike.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(CamposTexto[3].isEmpty());
    EXPECT_TRUE(CamposTexto[999].isEmpty());
    EXPECT_EQ(CamposValor[999], 0.0f);
}

TEST_F(SepareCamposPrueba, UnaCopiaDeUnCampoNoCambiaConLaSiguienteSeparacion) {
    int16_t n = 0;
    SepareCampos("4 E 3/8", n, 0);
    // tomado is its own QString, so the next split rewriting entry 3 must not change it.
    const QString tomado = CamposTexto[3];
    SepareCampos("1 2 ZZZZZZZZ", n, 0);
    EXPECT_EQ(tomado, "3/8");
    EXPECT_EQ(CamposTexto[3], "ZZZZZZZZ");
}

// The line has a leading blank, a comma and quotes, all of which the splitter deals with while
// reading the line.
TEST_F(SepareCamposPrueba, LaLineaDadaNoCambia) {
    QString linea = " ,\"A B\"  C ";
    const QString antes = linea;
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    EXPECT_EQ(linea, antes);
}

TEST_F(SepareCamposPrueba, EnArreglosDelLlamador) {
    std::vector<QString> textos(3, "viejo");
    std::vector<float> valores(3, 9.0f);
    int16_t n = 0;
    // The caller's vectors, given with 3 entries, are grown to hold the 15-character line from
    // entry 1 on; "viejo" past the count is cleared.
    SepareCamposEnArreglos("4 E 3/8 .2x.3 G", textos, valores, n, 0);
    ASSERT_EQ(n, 5);
    EXPECT_GE(textos.size(), 16u);  // one entry per character of the line
    EXPECT_EQ(textos[3], "3/8");
    EXPECT_FLOAT_EQ(valores[4], 0.2f);
    EXPECT_TRUE(textos[6].isEmpty());
    // An empty line gives one empty field with value 0, as SepareCampos does.
    SepareCamposEnArreglos("", textos, valores, n, 0);
    ASSERT_EQ(n, 1);
    ASSERT_GE(textos.size(), 2u);
    EXPECT_TRUE(textos[1].isEmpty());
    EXPECT_EQ(valores[1], 0.0f);
    // The shared arrays are not touched.
    SepareCampos("X Y", n, 0);
    SepareCamposEnArreglos("1 2 3", textos, valores, n, 0);
    EXPECT_EQ(CamposTexto[1], "X");
}

TEST_F(SepareCamposPrueba, TabuladosYComas) {
    int16_t n = 0;
    SepareCampos("q w e r t", n, 0);
    // Two tabs in a row give an empty field, and a trailing tab adds none: "a\t\tb\t" gives three
    // fields.
    SepareCamposTabulados("a\t\tb\t", n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(CamposTexto[1], "a");
    EXPECT_TRUE(CamposTexto[2].isEmpty());
    EXPECT_EQ(CamposTexto[3], "b");
    // Not cleared first: what an earlier split left after the count stays.
    EXPECT_EQ(CamposTexto[4], "r");

    // Tab fields keep their blanks and quotes as written; the value is still read through the
    // blanks as 1.5.
    SepareCamposTabulados(" 1.5 \t\"x\"", n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(CamposTexto[1], " 1.5 ");
    EXPECT_FLOAT_EQ(CamposValor[1], 1.5f);
    EXPECT_EQ(CamposTexto[2], "\"x\"");

    // An empty line gives no field here, where SepareCampos gives one.
    SepareCamposTabulados("", n);
    EXPECT_EQ(n, 0);

    SepareCamposComas("1;2;3", n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(CamposValor[3], 3.0f);
    // Semicolons split "1;2;3" into three fields, but in "1,5;2" only the comma splits, and "5;2"
    // reads as 5, its leading number.
    SepareCamposComas("1,5;2", n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(CamposTexto[1], "1");
    EXPECT_EQ(CamposTexto[2], "5;2");
    EXPECT_EQ(CamposValor[2], 5.0f);
}

// The tab variant also stops at 1000 fields, but entry 1000 keeps its word.
TEST_F(SepareCamposPrueba, TabuladosNoPasanDeMilCampos) {
    QStringList piezas;
    for (int i = 1; i <= 1500; ++i) piezas << QString::number(i);
    int16_t n = 0;
    SepareCamposTabulados(piezas.join('\t'), n);
    EXPECT_EQ(n, 1000);
    EXPECT_EQ(CamposTexto[1000], "1000");
}

}  // namespace
