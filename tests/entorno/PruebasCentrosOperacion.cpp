// Operation centres read from centrosdeoperacion.txt: fixed columns, one centre a line.
#include <QFile>

#include "comun/EntornoDirectorio.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Edicion.h"

namespace {
// Each case writes the centres file into the folder held in programa and reads it back with
// LeaCentrosDeOperacion, which fills the shared CentrosOperacion and NumeroCentros.
class PruebasCentrosOperacion : public PruebaDirectorio {
protected:
    QString Archivo() { return programa + QStringLiteral("/centrosdeoperacion.txt"); }
};

// A line in the file's columns: code 1-10, name 11-40, ten unread characters, seven numbers of five.
QString LineaCentro(const QString& codigo, const QString& nombre, const QList<int>& valores) {
    // Example: code "01" and name "PLANTA NORTE" fill 10 + 30 characters, ten X follow, then each
    // value right-aligned in five, so 2 becomes "    2" and the whole line is 85 characters;
    // longer code or name is not cut and would shift every later column.
    QString linea = codigo.leftJustified(10, QLatin1Char(' ')) + nombre.leftJustified(30, QLatin1Char(' ')) +
                    QStringLiteral("XXXXXXXXXX");
    for (int v : valores) linea += QString::number(v).rightJustified(5, QLatin1Char(' '));
    return linea;
}
}  // namespace

TEST_F(PruebasCentrosOperacion, ColumnsOfALine) {
    Escribir(Archivo(), {LineaCentro(QStringLiteral("01"), QStringLiteral("PLANTA NORTE"), {2, 3, 0, 0, 5, 8, 10})});
    LeaCentrosDeOperacion();
    // NumeroCentros holds the index of the last centre read, counted from 0, so a single line
    // gives 0.
    EXPECT_EQ(NumeroCentros, 0);
    const CentroOperacion& c = CentrosOperacion[0];
    EXPECT_EQ(c.Codigo, QStringLiteral("01"));
    EXPECT_EQ(c.Nombre, QStringLiteral("PLANTA NORTE"));
    const float esperados[] = {2, 3, 0, 0, 5, 8, 10};
    // Values are read into entries 1 to 7; entry 0 is not checked.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(c.Valores[size_t(k)], esperados[k - 1]) << k;
}

TEST_F(PruebasCentrosOperacion, LinesCountAsCentres) {
    struct Caso {
        QStringList lineas;
        int16_t numero;
    };
    const Caso casos[] = {
        {{QStringLiteral("01        PROPIA")}, 0},
        {{QStringLiteral("01        PROPIA"), QStringLiteral("02        SUR"), QStringLiteral("03        ESTE")}, 2},
        {{QStringLiteral("01        PROPIA"), QString(), QStringLiteral("03        ESTE")}, 2},
        {{}, 0},
    };
    for (const Caso& caso : casos) {
        Escribir(Archivo(), caso.lineas);
        // Set to a value no case expects, so a read that left the count alone would fail.
        NumeroCentros = 9;
        LeaCentrosDeOperacion();
        EXPECT_EQ(NumeroCentros, caso.numero) << caso.lineas.join(QLatin1Char('|')).toStdString();
    }
    // An empty line is a centre with empty code and name and all values 0.
    EXPECT_TRUE(CentrosOperacion[1].Codigo.isEmpty());
    EXPECT_EQ(CentrosOperacion[1].Valores[1], 0.0f);
}

TEST_F(PruebasCentrosOperacion, ShortLinesAndNonNumbers) {
    // The first line is 13 characters: the code takes the first 10 and the name what is left. The
    // second adds two five-character fields, "  abc" read as 0 and "  7.5" as 7.5.
    Escribir(Archivo(), {QStringLiteral("0123456789ABC"), LineaCentro(QStringLiteral("X"), QStringLiteral("Y"), {}) + QStringLiteral("  abc  7.5")});
    LeaCentrosDeOperacion();
    EXPECT_EQ(CentrosOperacion[0].Codigo, QStringLiteral("0123456789"));
    EXPECT_EQ(CentrosOperacion[0].Nombre, QStringLiteral("ABC"));
    EXPECT_EQ(CentrosOperacion[1].Valores[1], 0.0f);
    EXPECT_EQ(CentrosOperacion[1].Valores[2], 7.5f);
}

TEST_F(PruebasCentrosOperacion, AtMostTwentyOneCentres) {
    QStringList lineas;
    for (int i = 0; i < 30; ++i) lineas << QStringLiteral("C%1").arg(i);
    Escribir(Archivo(), lineas);
    LeaCentrosDeOperacion();
    // Thirty lines, but only entries 0 to 20 are filled.
    EXPECT_EQ(NumeroCentros, 20);
    EXPECT_EQ(CentrosOperacion[20].Codigo, QStringLiteral("C20"));
}

TEST_F(PruebasCentrosOperacion, NoCentresWithoutTheFileOrInOtherEditions) {
    Escribir(Archivo(), {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
    EdicionActiva.Torvalle = false;
    EdicionActiva.Oxtal = true;
    // Preset to 5 so the check shows the count was reset to 0, not left as it was.
    NumeroCentros = 5;
    LeaCentrosDeOperacion();
    EXPECT_EQ(NumeroCentros, 0);
    EdicionActiva.Oxtal = false;
    EdicionActiva.Torvalle = true;
    QFile::remove(Archivo());
    NumeroCentros = 5;
    LeaCentrosDeOperacion();
    EXPECT_EQ(NumeroCentros, 0);
}
