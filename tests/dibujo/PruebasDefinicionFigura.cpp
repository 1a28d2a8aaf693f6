// Figure definitions of the standard kinds: the definition text, the dimension texts beside it, the
// record fields written, and the rewriting of P lines with end hooks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "catalogos/Barras.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "dibujo/DefinicionFigura.h"

namespace {

// Bar 1 "3/8" is the first type of the catalogue (the coils, bundles and joists name it); the lines
// use bar 2 "1/2" of 10 mm, so six diameters are 0.06.
class DefinicionFigura : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // The catalogues and the sheet are emptied first, so no bar from an earlier test stays
        // behind the two set here.
        VaciarCatalogosYCartilla();
        Barras[1].Nomenclatura[1] = QStringLiteral("3/8");
        Barras[1].Diametro = 9.5f;
        Barras[2].Nomenclatura[1] = QStringLiteral("1/2");
        Barras[2].Diametro = 10;
        // With the count at 2, only bars 1 and 2 are in the catalogue.
        NumeroBarras = 2;
    }
    void TearDown() override {
        // Emptied again, so the bars set here do not leak into later tests.
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
};

// The base record: 3 pieces of bar 2, which is why most definitions start with " 3  P 1/2". Each
// case sets the type and the sizes it needs over this record.
LineaAnalizada Linea(int16_t tipo) {
    LineaAnalizada r;
    r.Cantidad = 3;
    r.TipoFigura = tipo;
    r.IndiceBarra = 2;
    return r;
}

// One case: poner fills the record after Linea(0), proporcion is passed as the builder's last
// argument, definicion is the exact text expected, and textos are the expected entries from index
// 1 onward.
struct CasoFigura {
    const char* nombre;
    std::function<void(LineaAnalizada&)> poner;
    float proporcion;
    const char* definicion;
    std::vector<const char*> textos;
};

TEST_F(DefinicionFigura, CadaTipoDaSuDefinicionYSusTextos) {
    const std::vector<CasoFigura> casos = {
        {"recta U y -B",
         [](LineaAnalizada& r) { r.TipoFigura = 1, r.CodigoGancho1 = "U", r.CodigoGancho2 = "-B"; },
         3,
         " 3  P 1/2 -.2X -0.15  1.2X .2Y -.2 -.4",
         {}},
        {"recta sin ganchos",
         [](LineaAnalizada& r) { r.TipoFigura = 1, r.CodigoGancho1 = "X"; },
         2.5f,
         " 3  P 1/2   1X ",
         {}},
        {"V con L y -L",
         [](LineaAnalizada& r) { r.TipoFigura = 15, r.CodigoGancho1 = "L", r.CodigoGancho2 = "-L"; },
         1,
         " 3  P 1/2 -.2y    .4X -.2y  ",
         {}},
        {"recta G y -G",
         [](LineaAnalizada& r) { r.TipoFigura = 1, r.CodigoGancho1 = "G", r.CodigoGancho2 = "-G"; },
         1,
         " 3  P 1/2 .2<-135   .4X .2<-135",
         {}},
        {"recta -U y U",
         [](LineaAnalizada& r) { r.TipoFigura = 1, r.CodigoGancho1 = "-U", r.CodigoGancho2 = "U"; },
         1,
         " 3  P 1/2 -.2X 0.15  .4X 0.15  -.2X ",
         {}},
        {"espiral sin gancho",
         [](LineaAnalizada& r) { r.TipoFigura = 3, r.DiametroCirculo = 0.4f, r.NumeroVueltas = 3.5f; },
         0,
         " 3  P 1/2 0.01Y  180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5",
         {"Espiral", "%%c= 0.4", "vueltas= 3.5"}},
        {"espiral con gancho",
         [](LineaAnalizada& r) {
             // A whole number of turns prints with a bare trailing point ("vueltas= 3."). The hook
             // adds a segment at each end of the same arcs and a fourth text, "g= 0.1".
             r.TipoFigura = 3, r.DiametroCirculo = 0.4f, r.NumeroVueltas = 3, r.LongitudGancho1 = 0.1f;
         },
         0,
         " 3  P 1/2 -.15x 0.01Y  180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5  -.15x",
         {"Espiral", "%%c= 0.4", "vueltas= 3.", "g= 0.1"}},
        {"circulo sin gancho",
         [](LineaAnalizada& r) { r.TipoFigura = 4, r.DiametroCirculo = 0.4f, r.Traslapo = 0.3f; },
         0,
         " 3  P 1/2 .01<120  120|0|.5   0|180|.48  180|60|.46  .01<-120",
         {"%%c= 0.4", "tras.= 0.3"}},
        {"circulo con ganchos y angulos",
         [](LineaAnalizada& r) {
             // The end hooks point at 180 - 30 = 150 and 180 + 45 = 225 degrees.
             r.TipoFigura = 4, r.DiametroCirculo = 0.4f, r.Traslapo = 0.3f, r.LongitudGancho1 = 0.1f;
             r.ParametroForma1 = 30, r.ParametroForma2 = 45;
         },
         0,
         " 3  P 1/2 .2x<150  .05y 120|0|.5   0|180|.48  180|60|.46 -.05y  .2x<225",
         {"%%c= 0.4", "tras.= 0.3", "g= 0.1"}},
        {"circulo con un angulo en cero",
         [](LineaAnalizada& r) {
             // With the first angle 0 the start hook points at 180, and an extra .05 leg appears
             // at each end, at 135 and -135. The overlap is not set, so it prints as "tras.= 0.0".
             r.TipoFigura = 4, r.DiametroCirculo = 0.4f, r.LongitudGancho1 = 0.1f, r.ParametroForma2 = 45;
         },
         0,
         " 3  P 1/2 .2x<180  .05<135 .05y 120|0|.5   0|180|.48  180|60|.46 -.05y .05<-135 .2x<225",
         {"%%c= 0.4", "tras.= 0.0", "g= 0.1"}},
        // e(10) = 0.03 (1 / sin 5 - 1) = 0.3142114; the top leg at 7 degrees.
        {"estribo con angulos en cero",
         [](LineaAnalizada& r) { r.TipoFigura = 5, r.DimensionA = 0.2f, r.Altura = 0.3f, r.LongitudGancho1 = 0.1f; },
         0,
         " 3  P 1/2 .4142114<80 -.6142114y -.2  .3 .5142114<7 .4142114<-163",
         {"B= 0.20", "H= 0.30", "g= 0.10"}},
        // e(45) = 0.03 (1 / sin 22.5 - 1) = 0.04839378.
        {"estribo con angulos",
         [](LineaAnalizada& r) {
             // With e(45) = 0.04839378 the segments become: start hook 0.1 + e = .1483938 at 90 -
             // 45 = 45, side 0.3 + e, top leg 0.2 + e at the first angle of 20, and end hook at 20
             // - (180 - 45) = -115. The zero case above follows the same rule with 10 and 7: 90 -
             // 10 = 80 and 7 - 170 = -163.
             r.TipoFigura = 5, r.DimensionA = 0.2f, r.Altura = 0.3f, r.LongitudGancho1 = 0.1f;
             r.ParametroForma1 = 20, r.ParametroForma2 = 45;
         },
         0,
         " 3  P 1/2 .1483938<45 -.3483938y -.2  .3 .2483938<20 .1483938<-115",
         {"B= 0.20", "H= 0.30", "g= 0.10"}},
        {"gancho bajo 90",
         [](LineaAnalizada& r) {
             // Both hooks come out at 0.15 although LongitudGancho2 is 0.3, and both texts show
             // only H and g. The hooks point at 90 + 45 = 135 and 90 - 45 = 45, with offsets of
             // six diameters (0.06) on either side of the leg.
             r.TipoFigura = 6, r.Altura = 0.5f, r.LongitudGancho1 = 0.15f, r.LongitudGancho2 = 0.3f;
             r.ParametroForma1 = 45, r.ParametroForma2 = 45;
         },
         0,
         " 3  P 1/2 .15<135  -.06X  -.5Y  .06X  .15<45  ",
         {"H= 0.5", "g= 0.15"}},
        {"gancho entre 90 y 270",
         [](LineaAnalizada& r) {
             // Between 90 and 270 no offsets are written. The hooks point at 90 + 180 = 270 and 90
             // - 270 = -180.
             r.TipoFigura = 6, r.Altura = 0.5f, r.LongitudGancho1 = 0.15f, r.ParametroForma1 = 180,
             r.ParametroForma2 = 270;
         },
         0,
         " 3  P 1/2 .15<270  -.5Y  .15<-180  ",
         {"H= 0.5", "g= 0.15"}},
        {"gancho sobre 270",
         [](LineaAnalizada& r) {
             // Above 270 the offsets change sign (.06X before, -.06X after). The hook angles 90 +
             // 300 and 90 - 300 are written as 30 and 150.
             r.TipoFigura = 6, r.Altura = 0.5f, r.LongitudGancho1 = 0.15f, r.ParametroForma1 = 300,
             r.ParametroForma2 = 300;
         },
         0,
         " 3  P 1/2 .15<30  .06X  -.5Y  -.06X  .15<150  ",
         {"H= 0.5", "g= 0.15"}},
        {"gancho a 20 grados",
         [](LineaAnalizada& r) {
             // Hooks at 90 + 20 = 110 and 90 - 20 = 70, with the same offsets as the case below
             // 90.
             r.TipoFigura = 6, r.Altura = 0.5f, r.LongitudGancho1 = 0.15f, r.ParametroForma1 = 20,
             r.ParametroForma2 = 20;
         },
         0,
         " 3  P 1/2 .15<110  -.06X  -.5Y  .06X  .15<70  ",
         {"H= 0.5", "g= 0.15"}},
        {"acordeon de dos tramos con ganchos",
         [](LineaAnalizada& r) {
             // The first section gives three legs with two spacings of 0.2. The second adds two
             // more legs, each after a spacing of 0.15. A 0.1 hook stands at each end. This
             // builder writes single spaces (" 3 P"), unlike the others.
             r.TipoFigura = 8, r.Altura = 0.5f, r.RamasSeparacion1 = 3, r.Separacion1 = 0.2f;
             r.RamasSeparacion2 = 2, r.Separacion2 = 0.15f, r.LongitudGancho1 = 0.1f, r.LongitudGancho2 = 0.1f;
         },
         0,
         " 3 P 1/2 .1x .5y .2x -.5y .2x .5y .15x -.5y .15x .5y .1x ",
         {"h=0.50", "3 ramas c/ 0.20", "2 ramas c/ 0.15", "g=0.10"}},
        {"acordeon de un tramo",
         [](LineaAnalizada& r) { r.TipoFigura = 8, r.Altura = 0.5f, r.RamasSeparacion1 = 2, r.Separacion1 = 0.2f; },
         0,
         " 3 P 1/2 .5y .2x -.5y ",
         {"h=0.50", "2 ramas c/ 0.20"}},
        {"trapecio abierto arriba, forma 0",
         [](LineaAnalizada& r) {
             // B1 is the narrower one, so each side leans out by (0.2 - 0.1) / 2 = 0.05 with a
             // negative x. The hook is 0.05 + e(45) = .09839378, and the side and top leg are 0.5
             // + e and 0.2 + e.
             r.TipoFigura = 9, r.DimensionA = 0.1f, r.DimensionB = 0.2f, r.Altura = 0.5f, r.LongitudGancho1 = 0.05f;
         },
         0,
         " 3  P 1/2 .09839378<45 -.05/-.5483938 -.1  -.05/.5  .2483938<7  .09839378<245",
         {"B1= 0.1", "B2= 0.2", "H= 0.5", "g= 0.05"}},
        {"trapecio cerrado arriba, forma 0",
         [](LineaAnalizada& r) {
             // With B1 wider than B2 the same half difference of 0.05 is written positive.
             r.TipoFigura = 9, r.DimensionA = 0.3f, r.DimensionB = 0.2f, r.Altura = 0.5f, r.LongitudGancho1 = 0.05f;
         },
         0,
         " 3  P 1/2 .09839378<45 .05/-.5483938 -.3  .05/.5  .2483938<7  .09839378<245",
         {"B1= 0.3", "B2= 0.2", "H= 0.5", "g= 0.05"}},
        {"trapecio forma 1",
         [](LineaAnalizada& r) {
             // Form 1 puts the whole difference of 0.1 on the first side and 0 on the second.
             r.TipoFigura = 9, r.DimensionA = 0.1f, r.DimensionB = 0.2f, r.Altura = 0.5f, r.LongitudGancho1 = 0.05f;
             r.ParametroForma1 = 1;
         },
         0,
         " 3  P 1/2 .09839378<45 -0.1/-.5483938 -.1  0/.5  .2483938<7  .09839378<245",
         {"B1= 0.1", "B2= 0.2", "H= 0.5", "g= 0.05"}},
        {"triangulo",
         [](LineaAnalizada& r) { r.TipoFigura = 11, r.DimensionA = 0.3f, r.Altura = 0.4f, r.LongitudGancho1 = 0.1f; },
         0,
         "3 P 1/2 .1Y .06X .12/-.4 -.3X  .12/.4  .06<0  .1<270",
         {"B= 0.30", "H= 0.40", "g= 0.10"}},
        {"chipa",
         [](LineaAnalizada& r) { r.TipoFigura = 12, r.Peso = 1234.56f; },
         0,
         "1000  P 3/8 0.01Y  180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5   -.01Y 0|177|.48 "
         ".01Y 180|3|.5 ",
         {"CHIPA", "W=1,234.6 kg"}},
        {"joist",
         [](LineaAnalizada& r) { r.TipoFigura = 17, r.LongitudCorte = 6.5f; },
         0,
         "1000  P 3/8 0.01Y  180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5   -.01Y 0|177|.48 "
         ".01Y 180|3|.5 ",
         {"JOIST", "L=6.5 m"}},
        {"conector",
         [](LineaAnalizada& r) { r.TipoFigura = 18; },
         0,
         "1000  P 3/8 0.01Y  180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5   -.01Y 0|177|.48 "
         ".01Y 180|3|.5 ",
         {"CONECTOR", "ESTANDAR"}},
        // Sides 5, 4 and 3: the apex stands 3.2 from the left end over a height of 2.4; the third side
        // is long, so the figure closes 0.05 above its start.
        {"triangulo escaleno largo",
         [](LineaAnalizada& r) {
             // The apex offset follows from 3.2² + 2.4² = 4². The last segment runs 5 - 3.2 = 1.8
             // back and 2.4 - 0.05 = 2.35 down, and the 0.1 hook is written as U.1 at both ends.
             r.TipoFigura = 13, r.Lado1 = 5, r.Lado2 = 4, r.Lado3 = 3, r.DimensionY = 2.4f, r.LongitudGancho1 = 0.1f;
         },
         0,
         "3 P 1/2 U.1   5X  -3.2/2.4  -1.8/-2.35  U.1",
         {"L1=5.00", "L2=4.00", "L3=3.00", "g=0.10"}},
        // Sides 0.3, 0.21 and 0.21: the apex stands over the middle; the third side is short, so the
        // figure closes at 0.21 / 7 = 0.03 above its start.
        {"triangulo escaleno corto",
         [](LineaAnalizada& r) {
             // Without a hook the ends read U0 and the text reads "g=0.00"; the return is .125 -
             // .03 = .095 down.
             r.TipoFigura = 13, r.Lado1 = 0.3f, r.Lado2 = 0.21f, r.Lado3 = 0.21f, r.DimensionY = 0.125f;
         },
         0,
         "3 P 1/2 U0   .3X  -.15/.125  -.15/-.095  U0",
         {"L1=0.30", "L2=0.21", "L3=0.21", "g=0.00"}},
        {"paquete",
         [](LineaAnalizada& r) { r.TipoFigura = 14, r.Peso = 25; },
         0,
         "1 P  3/8  .1 -.2 -.1 .2 .1/-.2 .2y -.1/-.2 ",
         {"PAQUETE", "W=25.0 kg"}},
        // e(30) = 0.03 (1 / sin 15 - 1) = 0.0859111.
        {"estribo abierto",
         [](LineaAnalizada& r) {
             // The end hook is 0.1 + e(30) = .1859111 at 60 degrees; the start hook is a plain .1
             // at 45.
             r.TipoFigura = 16, r.DimensionA = 0.3f, r.Altura = 0.2f, r.LongitudGancho1 = 0.1f,
             r.LongitudGancho2 = 0.1f;
         },
         0,
         " 3 P 1/2  .1<45   .2Y   .3X -.2Y   .1859111<60  ",
         {"B= 0.30", "H= 0.20", "g= 0.10"}},
    };
    // Every entry starts as "antes" and the count as 7. The checks below then show that the
    // builder sets the count, rather than adding to it, and fills only entries 1 to n.
    for (const CasoFigura& c : casos) {
        LineaAnalizada r = Linea(0);
        c.poner(r);
        std::array<QString, 9> textos;
        textos.fill(QStringLiteral("antes"));
        int16_t n = 7;
        const QString def = HacerDefinicionFigura(r, textos, n, c.proporcion);
        EXPECT_EQ(def, QString::fromLatin1(c.definicion)) << c.nombre << ": " << def.toStdString();
        ASSERT_EQ(n, static_cast<int16_t>(c.textos.size())) << c.nombre;
        for (size_t i = 0; i < c.textos.size(); ++i) {
            EXPECT_EQ(textos[i + 1], QString::fromLatin1(c.textos[i])) << c.nombre << " texto " << i + 1;
        }
        // Entries beyond the count and entry 0 are left as they were.
        EXPECT_EQ(textos[0], QStringLiteral("antes")) << c.nombre;
        for (size_t i = c.textos.size() + 1; i < textos.size(); ++i) {
            EXPECT_EQ(textos[i], QStringLiteral("antes")) << c.nombre << " texto " << i;
        }
    }
}

// These types, 0 among them, return an empty text and leave both the count and the entries
// untouched.
TEST_F(DefinicionFigura, LosTiposSinDefinicionNoEscribenTextos) {
    for (int16_t tipo : {int16_t(2), int16_t(7), int16_t(10), int16_t(19), int16_t(20), int16_t(0)}) {
        LineaAnalizada r = Linea(tipo);
        std::array<QString, 5> textos{"a", "b", "c", "d", "e"};
        int16_t n = 4;
        EXPECT_EQ(HacerDefinicionFigura(r, textos, n, 3), QString()) << tipo;
        EXPECT_EQ(n, 4) << tipo;
        EXPECT_EQ(textos[1], QStringLiteral("b")) << tipo;
    }
}

// The standard builder can change the record it is given. These checks pin down which fields
// change.
TEST_F(DefinicionFigura, CamposQueLaDefinicionEscribeEnElRegistro) {
    // A stirrup with second angle 0 is drawn at 10 degrees and keeps 10; a first angle of 0 draws the
    // top leg at 7 degrees but stays 0.
    LineaAnalizada e = Linea(5);
    e.DimensionA = 0.2f, e.Altura = 0.3f;
    std::array<QString, 5> textos;
    int16_t n = 0;
    HacerDefinicionFigura(e, textos, n, 0);
    EXPECT_EQ(e.ParametroForma2, 10.0f);
    EXPECT_EQ(e.ParametroForma1, 0.0f);
    // A triangle's second size becomes six bar diameters.
    LineaAnalizada t = Linea(11);
    t.DimensionA = 0.3f, t.Altura = 0.4f;
    HacerDefinicionFigura(t, textos, n, 0);
    EXPECT_FLOAT_EQ(t.DimensionB, 0.06f);
    // The stirrup builder writes nothing into the record.
    LineaAnalizada p = Linea(5);
    const LineaAnalizada antes = p;
    HacerDefinicionEstribo(p);
    EXPECT_EQ(p.ParametroForma2, antes.ParametroForma2);
}

// The part builders are called directly. Each case sets its angles after Linea(0), and its lambda
// sets the sizes.
TEST_F(DefinicionFigura, PiezasDeEstriboAcordeonYGancho) {
    struct Caso {
        const char* nombre;
        std::function<QString(LineaAnalizada&)> hacer;
        float a1, a2;
        const char* esperado;
    };
    auto estribo = [](LineaAnalizada& r) {
        r.DimensionA = 0.2f, r.Altura = 0.3f, r.LongitudGancho1 = 0.1f, r.LongitudGancho2 = 0.12f;
        return HacerDefinicionEstribo(r);
    };
    auto gancho = [](LineaAnalizada& r) {
        r.Altura = 0.5f, r.LongitudGancho1 = 0.15f, r.LongitudGancho2 = 0.2f;
        return HacerDefinicionGancho(r);
    };
    // For the stirrup: at 90 the hooks become -L, and at 0 they become -U. At 45 they are polar:
    // .1 at 45, and .12 at 5 + 225 = 230 (225.5 for half a degree). Here the second hook does use
    // LongitudGancho2. The hook bar gives U at 20, -U at 340, and polar hooks at 90 + 45 = 135 and
    // 90 - 60 = 30 otherwise.
    const std::vector<Caso> casos = {
        {"estribo a 90", estribo, 0, 90, " 3 P 1/2 -L.1 -.3Y  -.2   .3   .2<0 -L.12"},
        {"estribo a 0", estribo, 0, 0, " 3 P 1/2 -U.1 -.3Y  -.2   .3   .2<0 -U.12"},
        {"estribo a 45", estribo, 5, 45, " 3 P 1/2 .1<45 -.3Y  -.2   .3   .2<5 .12<230"},
        {"estribo con medio grado", estribo, 0.5f, 45, " 3 P 1/2 .1<45 -.3Y  -.2   .3   .2<0.5 .12<225.5"},
        {"gancho a 20", gancho, 20, 20, " 3 P 1/2 U.15  -.5Y U.2"},
        {"gancho a 340", gancho, 340, 340, " 3 P 1/2 -U.15  -.5Y -U.2"},
        {"gancho polar", gancho, 45, 60, " 3 P 1/2 .15<135  -.5Y .2<30"},
        {"estribo abierto",
         [](LineaAnalizada& r) {
             // The result equals the standard open stirrup case even though LongitudGancho1 is
             // 0.5. Both hooks here come out at the 0.1 of LongitudGancho2, the end one as 0.1 +
             // e(30).
             r.DimensionA = 0.3f, r.Altura = 0.2f, r.LongitudGancho1 = 0.5f, r.LongitudGancho2 = 0.1f;
             return HacerDefinicionEstriboB(r);
         },
         0, 0, " 3 P 1/2  .1<45   .2Y   .3X -.2Y   .1859111<60  "},
        {"acordeon de un tramo sin ganchos",
         [](LineaAnalizada& r) {
             // Three legs need two spacings. Without hook lengths, nothing is added at the ends.
             r.Altura = 0.4f, r.RamasSeparacion1 = 3, r.Separacion1 = 0.25f;
             return HacerDefinicionAcordeon(r);
         },
         0, 0, " 3 P 1/2 .4y .25x -.4y .25x .4y "},
        {"acordeon solo con gancho final",
         [](LineaAnalizada& r) {
             // A first section of one leg writes only .4y. The second section adds its spacing of
             // 0.3 and a leg, and only the end hook of 0.1 follows.
             r.Altura = 0.4f, r.RamasSeparacion1 = 1, r.RamasSeparacion2 = 1, r.Separacion2 = 0.3f;
             r.LongitudGancho2 = 0.1f;
             return HacerDefinicionAcordeon(r);
         },
         0, 0, " 3 P 1/2 .4y .3x -.4y .1x "},
    };
    for (const Caso& c : casos) {
        LineaAnalizada r = Linea(0);
        r.ParametroForma1 = c.a1;
        r.ParametroForma2 = c.a2;
        EXPECT_EQ(c.hacer(r), QString::fromLatin1(c.esperado)) << c.nombre;
    }
    // The same hook bar through the standard builder uses polar hooks and offsets of six diameters.
    LineaAnalizada g = Linea(6);
    g.Altura = 0.5f, g.LongitudGancho1 = 0.15f, g.LongitudGancho2 = 0.2f, g.ParametroForma1 = 20;
    g.ParametroForma2 = 20;
    std::array<QString, 5> textos;
    int16_t n = 0;
    EXPECT_EQ(HacerDefinicionFigura(g, textos, n, 0), QStringLiteral(" 3  P 1/2 .15<110  -.06X  -.5Y  .06X  .15<70  "));
}

TEST_F(DefinicionFigura, NormalizarSeparaLosCodigosDeLosExtremos) {
    struct Caso {
        const char* linea;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        // End code "-L" kept as written; the first character is a digit, so no start code. A zero
        // component is written "0", never a bare "." that the line reader would refuse.
        {"3 P 1/2 .3Y .5X -.3Y -L", "3  P  1/2    .3/0  0/-.5  -.3/0  -L"},
        {"3 p 1/2 .3y .5x u", "3  p  1/2    .3/0  0/-.5  U"},
        // A bare length alternates the axes; a segment by components is turned too.
        {"2 P 1/2 .4 .2 .1/-.3", "2  P  1/2    0/-.4  .2/0  -.3/-.1  "},
        // An arc by its angles turns with the figure: 150..60 becomes 60..330 with the same radius.
        {"2 P 1/2 .4X 150|60|.2", "2  P  1/2    0/-.4  60.|330.|.2  "},
    };
    // Each line is compared as an exact text, spacing included.
    for (const Caso& c : casos) {
        EXPECT_EQ(NormalizarCodigoFigura(QString::fromLatin1(c.linea)), QString::fromLatin1(c.esperado)) << c.linea;
    }
}

// The rewritten figure is the given one turned a quarter turn clockwise: every point (x, y) of the
// chain, end hook included, becomes (y, -x).
TEST_F(DefinicionFigura, NormalizarGiraLaFiguraUnCuartoDeVuelta) {
    // Bar 2 is given L and U values, so that the L and U end codes draw with a length in the
    // polyline.
    Barras[2].L = 0.2f;
    Barras[2].U = 0.15f;
    // The three lines cover an end code, a polar segment with a U end, and an arc given by its
    // angles.
    for (const char* linea : {"3 P 1/2 .3Y .5X -.3Y -L", "3 P 1/2 .5X 1<45 .2Y U", "1 P 1/2 .4X 150|60|.2 .3X"}) {
        int16_t n1 = 0, n2 = 0, p, u;
        std::vector<float> x1, y1, r1, x2, y2, r2;
        // The points are read from index 1 to n1. The outputs p and u are not checked.
        HacerPolilineaDeLinea(QString::fromLatin1(linea), n1, x1, y1, r1, p, u);
        const QString girada = NormalizarCodigoFigura(QString::fromLatin1(linea));
        HacerPolilineaDeLinea(girada, n2, x2, y2, r2, p, u);
        ASSERT_EQ(n1, n2) << linea << " -> " << girada.toStdString();
        // More than two points are required, so that a rotation is really tested and not only a
        // start point.
        ASSERT_GT(n1, 2) << linea;
        for (int i = 1; i <= n1; ++i) {
            EXPECT_NEAR(x2[size_t(i)], y1[size_t(i)], 0.002) << linea << " punto " << i;
            EXPECT_NEAR(y2[size_t(i)], -x1[size_t(i)], 0.002) << linea << " punto " << i;
            EXPECT_FLOAT_EQ(r2[size_t(i)], r1[size_t(i)]) << linea << " punto " << i;
        }
    }
}

// The builders read the record as the line interpreter fills it: a stirrup typed as width x height.
TEST_F(DefinicionFigura, DesdeUnaLineaAnalizada) {
    Barras[2].G = 0.1f;
    Barras[2].W = {1, 1};
    // The test expects the same text as the case with angles 20 and 45, B 0.2, H 0.3 and hook 0.1.
    // The record the line reader fills must therefore carry those values, with bar 2's G set to
    // 0.1 here.
    const QString linea = QStringLiteral("3 E 1/2 .2x.3 F20/45");
    QString salida;
    int16_t columna = -1;
    // The reader reports success as "BIEN" and leaves the record in LineasAnalizadas[0].
    ASSERT_EQ(AnalizarLinea(linea, 0, 0, salida, columna, 0), QStringLiteral("BIEN"));
    std::array<QString, 5> textos;
    int16_t n = 0;
    EXPECT_EQ(HacerDefinicionFigura(LineasAnalizadas[0], textos, n, 0),
              QStringLiteral(" 3  P 1/2 .1483938<45 -.3483938y -.2  .3 .2483938<20 .1483938<-115"));
}

}  // namespace
