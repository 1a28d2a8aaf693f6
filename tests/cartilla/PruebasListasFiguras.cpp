// The lists of the figure dialogs and the measure of a text in the figure font.
#include <gtest/gtest.h>

#include <QFile>

#include "EntornoListados.h"
#include "cartilla/Esquemas.h"
#include "cartilla/ListasFiguras.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "especiales/Joist.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// Checks the functions that fill the figure dialogs' lists and the one that measures text in the
// figure font. Each test sets global catalogs (schemes, bars, meshes, text styles, the edition),
// fills a ListaDePrueba and compares its entries with an expected list. Lists that start with a
// "previa" entry show that each fill first drops what the list held. Serie rebuilds the numeric
// lists of the figure variables, and kTiposFigura holds the fixed figure kinds that come before
// any scheme or special names.
const QStringList kTiposFigura = {" ", "V", "P", "E", "G", "C", "R", "A", "M", "ET", "T", "T2", "EB", "CH", "PQ", "X"};

// The values from desde to hasta by repeated addition of the step in single precision.
QStringList Serie(float desde, float hasta, float paso, int decimales, int decimalesMaximos) {
    QStringList valores;
    // Stepping in float instead of computing desde + i*paso keeps the drift of repeated addition,
    // which decides whether a value close to hasta is still included.
    for (float v = desde; v <= hasta; v += paso) {
        QString texto = QString::number(double(v), 'f', decimalesMaximos);
        while (decimalesMaximos > decimales && texto.endsWith(QLatin1Char('0')) &&
               texto.size() - texto.indexOf(QLatin1Char('.')) - 1 > decimales) {
            texto.chop(1);
        }
        // This drops a point left bare once every decimal has been trimmed.
        if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
        valores << texto;
    }
    return valores;
}

}  // namespace

TEST_F(PruebaListados, TiposDeFiguraYEsquemas) {
    Esquemas[1].Nombre = QStringLiteral("ESCALERA");
    Esquemas[2].Nombre = QStringLiteral("rampa");
    // Schemes are indexed from 1, so only entries 1 and 2 follow the fixed kinds.
    NumeroEsquemas = 2;
    ListaDePrueba lista;
    lista.entradas << QStringLiteral("previa");

    LlenarComboTiposFigura(lista);
    EXPECT_EQ(lista.entradas, kTiposFigura + QStringList({"ESCALERA", "rampa"}));

    // The Vimbre edition adds its special kinds when both joist tables are in the program folder.
    EdicionActiva.Vimbre = true;
    LlenarComboTiposFigura(lista);
    EXPECT_EQ(lista.entradas,
              kTiposFigura + QStringList({"JOIST", "CONECTOR", "PASAJUNTA", "PILOTE", "ESCALERA", "rampa"}));

    // All four special kinds depend on this table, so removing it drops the whole group. The
    // assertion stops the test if the fixture did not place the file.
    ASSERT_TRUE(QFile::remove(BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), QStringLiteral("JoistCompuestos.csv")))));
    LlenarComboTiposFigura(lista);
    EXPECT_EQ(lista.entradas, kTiposFigura + QStringList({"ESCALERA", "rampa"}));
}

TEST_F(PruebaListados, DiametrosDeBarrasPorPaqueteDeMallasYDeJoist) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    PonerBarraListado(2, QStringLiteral("1/4"), 6.35f, 0.249f);
    // With SoloPeso at -1, bar 2 is listed only when the third argument is true. Bar 3 has no name
    // and appears in neither list.
    Barras[2].SoloPeso = -1;
    PonerBarraListado(3, QString(), 12.7f, 0.994f);
    PonerBarraListado(4, QStringLiteral("1/2"), 12.7f, 0.994f);
    PonerMallaListado(1, QStringLiteral("M188"), 3);
    // A mesh without a name is left out. The count argument (2 for Q4) does not exclude a mesh.
    PonerMallaListado(2, QString(), 3);
    PonerMallaListado(3, QStringLiteral("Q4"), 2);
    ListaDePrueba lista;

    LlenarComboDiametros(true, lista, false, false);
    EXPECT_EQ(lista.entradas, QStringList({"3/8", "1/2"}));
    LlenarComboDiametros(true, lista, true, false);
    EXPECT_EQ(lista.entradas, QStringList({"1/4"}));
    LlenarComboDiametros(false, lista, false, false);
    EXPECT_EQ(lista.entradas, QStringList({"M188", "Q4"}));
    // With the fourth argument true, the list holds the joist item names in catalog order, with
    // the catalog counted from 1.
    LlenarComboDiametros(false, lista, true, true);
    ASSERT_GT(CantidadItemsJoist(), 0);
    ASSERT_EQ(lista.entradas.size(), CantidadItemsJoist());
    for (int j = 1; j <= CantidadItemsJoist(); ++j) EXPECT_EQ(lista.entradas[j - 1], ItemsJoist[size_t(j)].Nombre);
}

TEST_F(PruebaListados, ValoresDeLasVariablesDeFigura) {
    const QString estandar = QStringLiteral("Estándar");
    // Each row gives a variable name, whether "Estándar" leads the list, and the parameters Serie
    // uses to rebuild the expected values.
    const struct {
        const char* variable;
        bool conEstandar;
        float desde, hasta, paso;
        int decimales, decimalesMaximos;
    } casos[] = {
        {"longitud", false, 0.2f, 12, 0.05f, 2, 2},
        {"L", true, 0.05f, 1, 0.025f, 2, 3},
        {"u", true, 0.05f, 1, 0.025f, 2, 3},
        {"G", true, 0, 1, 0.025f, 2, 3},
        {"B", false, 0.05f, 2, 0.05f, 2, 2},
        {"h", false, 0.05f, 2, 0.05f, 2, 2},
        {"MallaB", true, 0.2f, 5, 0.05f, 2, 2},
        {"MALLAH", true, 0.2f, 12, 0.05f, 2, 2},
        {"Angulo", false, 0, 360, 15, 0, 0},
        {"N", false, 0, 200, 1, 0, 0},
        {"w", false, 5, 500, 5, 0, 0},
    };
    for (const auto& c : casos) {
        ListaDePrueba lista;
        lista.entradas << QStringLiteral("previa");
        LlenarComboVariable(QString::fromLatin1(c.variable), lista);
        QStringList esperado = Serie(c.desde, c.hasta, c.paso, c.decimales, c.decimalesMaximos);
        if (c.conEstandar) esperado.prepend(estandar);
        EXPECT_EQ(lista.entradas, esperado) << c.variable;
    }
    // Spot checks of the patterns: hooks keep a third decimal only when there is one.
    ListaDePrueba ganchos;
    LlenarComboVariable(QStringLiteral("L"), ganchos);
    ASSERT_GE(ganchos.entradas.size(), 4);
    EXPECT_EQ(ganchos.entradas.mid(0, 4), QStringList({estandar, "0.05", "0.075", "0.10"}));
    ListaDePrueba angulos;
    LlenarComboVariable(QStringLiteral("ANGULO"), angulos);
    // The range 0 to 360 by 15 gives 360/15 + 1 = 25 values.
    EXPECT_EQ(angulos.entradas.size(), 25);
    EXPECT_EQ(angulos.entradas.first(), QStringLiteral("0"));
    EXPECT_EQ(angulos.entradas.last(), QStringLiteral("360"));

    ListaDePrueba ninguna;
    ninguna.entradas << QStringLiteral("previa");
    // An unknown variable leaves the list empty, not unchanged.
    LlenarComboVariable(QStringLiteral("Z"), ninguna);
    EXPECT_TRUE(ninguna.entradas.isEmpty());
}

TEST_F(PruebaListados, AnchoTextoConFuenteMideEnElEstiloSeisYDevuelveLaFuente) {
    EstilosTexto[6].Fuente = QStringLiteral("Arial");
    EstilosTexto[6].Tamano = 10;
    SuperficieImpresion superficie;
    superficie.FontName(QStringLiteral("Times New Roman"));
    superficie.FontSize(16);
    superficie.FontBold(true);
    superficie.FontUnderline(true);
    superficie.TextColor(255);

    // The expected widths are measured on a surface of its own in Arial 10.
    SuperficieImpresion patron;
    patron.FontName(QStringLiteral("Arial"));
    patron.FontSize(10);
    const float anchoTexto = TwipsACm(float(patron.TextWidth(QStringLiteral("3/8 L=2.50 "))));
    const float anchoVacio = TwipsACm(float(patron.TextWidth(QStringLiteral("1234567890"))));
    ASSERT_GT(anchoTexto, 0.5f);

    EXPECT_FLOAT_EQ(AnchoTextoConFuente(superficie, 0, QStringLiteral("3/8 L=2.50")), anchoTexto);
    EXPECT_FLOAT_EQ(AnchoTextoConFuente(superficie, 0, QString()), anchoVacio);
    // A nonzero second argument is returned as the width without measuring, so 40 gives 40.
    EXPECT_FLOAT_EQ(AnchoTextoConFuente(superficie, 40, QStringLiteral("3/8 L=2.50")), 40);

    EXPECT_EQ(superficie.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(superficie.FontSize(), 16);
    EXPECT_TRUE(superficie.FontBold());
    EXPECT_FALSE(superficie.FontItalic());
    EXPECT_TRUE(superficie.FontUnderline());
    EXPECT_FALSE(superficie.FontStrikethru());
    EXPECT_EQ(superficie.TextColor(), 255);
}
