// The canonical text of definition lines, kind by kind.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "plataforma/SepareCampos.h"

namespace {

class TextoCanonico : public PruebaModelo {
protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        DefinirBarra38();
    }
};

TEST_F(TextoCanonico, CadaTipoDeFiguraSinYConForma) {
    struct Caso {
        const char* linea;
        const char* sinForma;
        const char* conForma;
    } casos[] = {
        // Straight bars: the length and the hooks with their lengths, bare letters made explicit.
        {"12 3/8 6 L L", "\"3/8\"  6   L.3   L.3", "\"3/8\"  6   L.3   L.3"},
        {"12   3/8,12", "\"3/8\"  12", "\"3/8\"  12"},
        {"1 3/8 12 L.3 U.25", "\"3/8\"  12   L.3   U.25", "\"3/8\"  12   L.3   U.25"},
        {"1 v 3/8 6 L", "V \"3/8\"  6   L.3", "V \"3/8\"  6   L.3"},
        // Figures: the drawing form only with ConForma (defaults of the drawing preferences).
        {"2 E 3/8 .2X.3 G.1", "E  \"3/8\"  .2*.3   G.1   ", "E  \"3/8\"  .2*.3   G.1   F0/45"},
        {"2 EB 3/8 .2X.3 G.1", "EB  \"3/8\"  .2*.3   G.1   ", "EB  \"3/8\"  .2*.3   G.1   "},
        {"2 ET 3/8 .2/.3 .4 G.1", "ET  \"3/8\"  .2/.3   .4   G.1   ", "ET  \"3/8\"  .2/.3   .4   G.1   F0   "},
        {"2 G 3/8 .5 G.1/.2", "G  \"3/8\"  .5   G.1/.2   ", "G  \"3/8\"  .5   G.1/.2   F0/360"},
        {"2 R 3/8 5/.3 G.1", "R  \"3/8\"  5/.3   G.1", "R  \"3/8\"  5/.3   G.1"},
        {"2 C 3/8 .5/.2 G.1", "C  \"3/8\"  .5/.2   G.1   ", "C  \"3/8\"  .5/.2   G.1   F0/0"},
        // Accordions: one pair, or two when the second has branches; nothing after the hook.
        {"2 A 3/8 .5 3/.2 G.1", "A  \"3/8\"  .5  3/.2  G.1", "A  \"3/8\"  .5  3/.2  G.1"},
        {"2 A 3/8 .5 3/.2 2/.3 G.1", "A  \"3/8\"  .5  3/.2  2/.3  G.1", "A  \"3/8\"  .5  3/.2  2/.3  G.1"},
        {"2 X 3/8 6 3", "X  \"3/8\"  6   3", "X  \"3/8\"  6   3"},
        {"2 T 3/8 .4X.3 G.1", "T  \"3/8\"  .4*.3   G.1   ", "T  \"3/8\"  .4*.3   G.1   "},
        {"2 T2 3/8 .3 .4 .5 G.1", "T2  \"3/8\"  .3 .4   .5   G.1   ", "T2  \"3/8\"  .3 .4   .5   G.1   "},
        // Coils and bundles carry their weight.
        {"1 CH 3/8 250", "CH \"3/8\"  250 ", "CH \"3/8\"  250 "},
        {"1 pq 3/8 250", "PQ \"3/8\"  250 ", "PQ \"3/8\"  250 "},
        // A line the interpreter refuses has no canonical text.
        {"1 3/8 13", "", ""},
        {"1 5/8 6", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(TextoDeLinea(QString::fromLatin1(c.linea), 0, 0, 0, 0), QString::fromLatin1(c.sinForma));
        EXPECT_EQ(TextoDeLinea(QString::fromLatin1(c.linea), -1, 0, 0, 0), QString::fromLatin1(c.conForma));
    }
}

TEST_F(TextoCanonico, FormatearLineaPoneLaCantidadDelante) {
    EXPECT_EQ(FormatearLinea(QStringLiteral("12 3/8 6 l l"), 0, 0), QStringLiteral("12  \"3/8\"  6   L.3   L.3"));
    EXPECT_EQ(FormatearLinea(QStringLiteral("2 e 3/8 .2x.3 g.1"), 0, 0),
              QStringLiteral("2  E  \"3/8\"  .2*.3   G.1   F0/45"));
}

TEST_F(TextoCanonico, ConvertirLlevaLasLongitudesALaUnidadActual) {
    // The line is written in metres while feet are current: every length is divided by 0.3048.
    Barras[1].LongitudMaximaFabricacion = 40;
    LongitudEnPies = true;
    // An edition that keeps lengths as computed.
    EdicionActiva = Edicion();
    EXPECT_EQ(TextoDeLinea(QStringLiteral("12 3/8 6 L.3"), 0, 0, 0, -1),
              QStringLiteral("\"3/8\"  19.68504   L.984252"));
    EXPECT_EQ(TextoDeLinea(QStringLiteral("2 E 3/8 .3X.6 G.1"), 0, 0, 0, -1),
              QStringLiteral("E  \"3/8\"  .984252*1.968504   G.328084   "));
    // The build's edition keeps every length to hundredths, converted ones too.
    EstablecerEdicionYFormatos();
    EXPECT_EQ(TextoDeLinea(QStringLiteral("12 3/8 6 L.3"), 0, 0, 0, -1), QStringLiteral("\"3/8\"  19.69   L.98"));
    EXPECT_EQ(TextoDeLinea(QStringLiteral("2 E 3/8 .3X.6 G.1"), 0, 0, 0, -1),
              QStringLiteral("E  \"3/8\"  .98*1.97   G.33   "));
}

TEST_F(TextoCanonico, MallasPolilineasYLineasEspeciales) {
    DefinirMalla188();
    struct Caso {
        const char* linea;
        const char* texto;
    } casos[] = {
        // A mesh line without size takes the standard sheet; sizes in metres, ends only when given.
        {"20 M M188", "M  \"M188\"  2.35*6.0  "},
        {"2 m m188 2x6 .1 .1 .1 .1", "M  \"M188\"  2.0*6.0  0.1  0.1  0.1  0.1"},
        // A polyline keeps its own fields; bare hook letters become lengths.
        {"2 P 3/8 L 1X 1Y U", "P 3/8 L.3 1X 1Y U.25 "},
        {"2 JOIST J25A1 4.5 C", "JOIST \"J25A1\"  4.5 C "},
        {"2 JOIST j25a1 4.5", "JOIST \"J25A1\"  4.5  "},
        {"5 CONECTOR", "CONECTOR "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(TextoDeLinea(QString::fromLatin1(c.linea), -1, 0, 0, 0), QString::fromLatin1(c.texto));
    }
    // Dowel baskets are written by their own parser (dowels of bar "1").
    DefinirBarra(2, QStringLiteral("1"), 25.4f, 3.97f);
    const QString pasajunta = QStringLiteral("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5");
    EXPECT_FALSE(TextoDeLinea(pasajunta, -1, 0, 0, 0).isEmpty());
    EXPECT_EQ(TextoDeLinea(pasajunta, -1, 0, 0, 0), TextoDeLineaPasajuntas(pasajunta, 0));
}

TEST_F(TextoCanonico, MallaConYSinExtremos) {
    // The sheet sizes are metres in the record; the text shows them in the current unit.
    Mallas[1].Nomenclatura[1] = QStringLiteral("M188");
    NumeroMallas = 1;
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.TipoFigura = 7;
    r.IndiceMalla = 1;
    r.NombreMalla = QStringLiteral("M188");
    r.AnchoLamina = 2;
    r.LargoLamina = 6;
    EXPECT_EQ(TextoMallaCanonico(QStringLiteral("1 M M188 2X6")), QStringLiteral("M  \"M188\"  2.0*6.0  "));
    // More than four fields: the ends are written even when they are all 0.
    EXPECT_EQ(TextoMallaCanonico(QStringLiteral("1 M M188 2X6 0")),
              QStringLiteral("M  \"M188\"  2.0*6.0  0.0  0.0  0.0  0.0"));
    r.Extremo1 = 0.25f;
    r.Extremo3 = 0.1f;
    EXPECT_EQ(TextoMallaCanonico(QStringLiteral("1 M M188 2X6")),
              QStringLiteral("M  \"M188\"  2.0*6.0  0.25  0.0  0.1  0.0"));
    LongitudEnPies = true;
    r.AnchoLamina = 0.3048f;
    r.LargoLamina = 0.6096f;
    r.Extremo1 = r.Extremo3 = 0;
    EXPECT_EQ(TextoMallaCanonico(QStringLiteral("1 M M188 1X2")), QStringLiteral("M  \"M188\"  1.0*2.0  "));
}

TEST_F(TextoCanonico, JoistConYSinConectores) {
    JoistSencillos.assign(3, FilaJoistSencillo{});
    JoistSencillos[2].Referencia = QStringLiteral("J45A1");
    NumeroJoistSencillos = 2;
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.TipoFigura = 17;
    r.IndiceJoist = 2;
    r.Longitud = 6.5f;
    EXPECT_EQ(TextoJoistCanonico(), QStringLiteral("JOIST \"J45A1\"  6.5  "));
    r.CodigoGancho1 = QStringLiteral("C");
    EXPECT_EQ(TextoJoistCanonico(), QStringLiteral("JOIST \"J45A1\"  6.5 C "));
}

TEST_F(TextoCanonico, PolilineaSinNormalizarYNormalizada) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.TipoFigura = 2;
    r.IndiceBarra = 1;
    struct Caso {
        const char* linea;
        int16_t normalizar;
        int16_t soloSegmentos;
        const char* texto;
    } casos[] = {
        // Fields from 2 on, one blank each; bare hook letters get the bar's hook lengths.
        {"2 p 3/8 L 1x 1y U", 0, 0, "P 3/8 L.3 1X 1Y U.25 "},
        // Normalised: plain numbers take alternate axes, components become length<angle.
        {"1 P 3/8 3 2 1/1 -2<45", -1, 0, "P 3/8  3X 2Y 1.414<45. 2.<225. "},
        {"1 P 3/8 3 2 1/1 -2<45", -1, -1, "3X 2Y 1.414<45. 2.<225. "},
        // A field ending in Y makes the next plain number take X.
        {"1 P 3/8 4Y 2", -1, -1, "4Y 2X "},
        // An arc ("R") or a "|" field keeps the line as written.
        {"1 P 3/8 1X 1R.5 1Y", -1, 0, "P 3/8 1X 1R.5 1Y "},
        {"1 P 3/8 1X 0|90|1", -1, 0, "P 3/8 1X 0|90|1 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(TextoPolilineaCanonico(QString::fromLatin1(c.linea), c.normalizar, c.soloSegmentos),
                  QString::fromLatin1(c.texto));
    }
}

}  // namespace
