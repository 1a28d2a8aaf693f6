// Figures of schedule lines on the print surface: the cell driver with its captions, the straight bar
// with its hook symbols, the definition renderers and the drawers of every kind, checked against the
// recorded drawing calls; one page of every kind written to PDF and read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "cartilla/AyudasCartilla.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/ListasFiguras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/FigurasImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"
#include "cartilla/VistaActual.h"

#include "dibujo/FigurasDePrueba.h"

namespace {

double Normal(double a) {
    a = std::fmod(a, 2 * Pi);
    return a < 0 ? a + 2 * Pi : a;
}

// One hook symbol: the arc from `desde` to `hasta` (degrees) about (cx, cy), the leg from (px, py)
// to (qx, qy), twips.
struct SimboloEsperado {
    double cx, cy, desde, hasta, px, py, qx, qy;
};

void CompararSimbolo(const ComandoDibujo& arco, const ComandoDibujo& pata, const SimboloEsperado& e, double r) {
    EXPECT_NEAR(arco.x1, e.cx, 1);
    EXPECT_NEAR(arco.y1, e.cy, 1);
    EXPECT_NEAR(arco.radio, r, 1);
    EXPECT_NEAR(arco.inicio, Normal(e.desde * Pi / 180), 1e-6);
    EXPECT_NEAR(arco.barrido, Normal((e.hasta - e.desde) * Pi / 180), 1e-6);
    EXPECT_NEAR(pata.x1, e.px, 1);
    EXPECT_NEAR(pata.y1, e.py, 1);
    EXPECT_NEAR(pata.x2, e.qx, 1);
    EXPECT_NEAR(pata.y2, e.qy, 1);
}

// A straight bar in a cell 2 cm high from 2 to 8 cm, margins 0.5: the bar runs over the middle
// two thirds of the inner width on its middle line, and every hook code draws its symbol.
TEST_F(FigurasImpresas, RectaConSimbolosDeGancho) {
    const double X1 = Tw(2.5f + (5 - 5 / 1.5f) / 2), X2 = X1 + Tw(5 / 1.5f), Y = Tw(2);
    const double r = Tw(0.2f), k = Tw(0.4f), sq = std::sin(Pi / 4);
    struct Caso {
        const char* linea;
        SimboloEsperado izquierdo, derecho;
    };
    const Caso casos[] = {
        {"12 3/8 3.5 -L L",
         {X1, Y + r, 90, 180, X1 - r, Y + r, X1 - r, Y + r + k},
         {X2, Y - r, 270, 360, X2 + r, Y - r, X2 + r, Y - r - k}},
        {"12 3/8 3.5 G -G",
         {X1, Y - r, 135, 270, X1 - r * sq, Y - r - r * sq, X1 - r * sq + k * sq, Y - r - r * sq - k * sq},
         {X2, Y + r, -45, 90, X2 + r * sq, Y + r + r * sq, X2 + r * sq - k * sq, Y + r + r * sq + k * sq}},
        {"12 3/8 3.5 U -U",
         {X1, Y - r, 90, 270, X1, Y - 2 * r, X1 + k, Y - 2 * r},
         {X2, Y + r, 270, 90, X2, Y + 2 * r, X2 - k, Y + 2 * r}},
        {"12 3/8 3.5 -M M",
         {X1, Y + r, 90, 270, X1, Y + 2 * r, X1 + k, Y + 2 * r},
         {X2, Y - r, 270, 90, X2, Y - 2 * r, X2 - k, Y - 2 * r}},
        {"12 3/8 3.5 -B B",
         {X1, Y + r, 90, 360, X1 + r, Y + r, X1 + r, Y + r - k},
         {X2, Y - r, 270, 180, X2 - r, Y - r, X2 - r, Y - r + k}},
        {"12 3/8 3.5 B -B",
         {X1, Y - r, 0, 270, X1 + r, Y - r, X1 + r, Y - r + k},
         {X2, Y + r, 180, 90, X2 - r, Y + r, X2 - r, Y + r - k}},
        {"12 3/8 3.5 -G G",
         {X1, Y + r, 90, 225, X1 - r * sq, Y + r + r * sq, X1 - r * sq + k * sq, Y + r + r * sq + k * sq},
         {X2, Y - r, -90, 45, X2 + r * sq, Y - r - r * sq, X2 + r * sq - k * sq, Y - r - r * sq - k * sq}},
        {"12 3/8 3.5 L -L",
         {X1, Y - r, 180, 270, X1 - r, Y - r, X1 - r, Y - r - k},
         {X2, Y + r, 0, 90, X2 + r, Y + r, X2 + r, Y + r + k}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        s.NewPage();
        EnCelda(QString::fromUtf8(c.linea), 2, 8, 1, 3, 0);
        const auto lineas = De(TipoComando::Linea);
        const auto arcos = De(TipoComando::Arco);
        ASSERT_EQ(lineas.size(), 3u);
        ASSERT_EQ(arcos.size(), 2u);
        EXPECT_NEAR(lineas[0].x1, X1, 1);
        EXPECT_NEAR(lineas[0].x2, X2, 1);
        EXPECT_NEAR(lineas[0].y1, Y, 1);
        EXPECT_NEAR(lineas[0].y2, Y, 1);
        CompararSimbolo(arcos[0], lineas[1], c.izquierdo, r);
        CompararSimbolo(arcos[1], lineas[2], c.derecho, r);
    }
}

// The length under the bar and the hook texts beside the symbols: left of the left symbol, one
// blank short of it; right of the right one, with a blank after it.
TEST_F(FigurasImpresas, TextosDeLaRecta) {
    EnCelda(QStringLiteral("12 3/8 3.5 -L L"), 2, 8, 1, 3, 0);
    const double X1 = Tw(2.5f + (5 - 5 / 1.5f) / 2), X2 = X1 + Tw(5 / 1.5f), Y = Tw(2);
    const double r = Tw(0.2f), k = Tw(0.4f);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("3.50"), QStringLiteral("0.30"), QStringLiteral("0.30 ")}));
    const auto textos = De(TipoComando::Texto);
    const double h = Alto(12, QStringLiteral("0.30"));
    EXPECT_NEAR(textos[0].x1, (X1 + X2) / 2 - Ancho(12, QStringLiteral("3.50")) / 2, 1);
    EXPECT_NEAR(textos[0].y1, Y, 1);
    EXPECT_NEAR(textos[1].x1, X1 - r - Ancho(12, QStringLiteral("0.30 ")), 1);
    EXPECT_NEAR(textos[1].y1, Y + r / 2 + k / 2 - h / 2, 1);
    // The right-hand text would start on the leg's middle (X2 + r), under the leg's pen: it is
    // printed smaller about the same middle point, clear of the leg.
    EXPECT_EQ(textos[2].fuente.tamano, EstilosTexto[12].Tamano - 1);
    const double ancho = Ancho(12, QStringLiteral("0.30 "));
    const double menor = textos[2].fuente.tamano / EstilosTexto[12].Tamano;
    EXPECT_NEAR(textos[2].x1 + ancho * menor / 2, X2 + r + ancho / 2, 2);
    EXPECT_NEAR(textos[2].y1 + h * menor / 2, Y - r / 2 - k / 2, 2);
    EXPECT_GT(textos[2].x1, X2 + r + 28 / 2);
    // The pen goes back to the driver's after the first hook.
    EXPECT_EQ(De(TipoComando::Linea).back().anchoLapiz, 28);
    EXPECT_EQ(De(TipoComando::Linea).back().colorLapiz, RGB(0, 0, 200));
}

// A bar without hook fields, or with a field that is no hook letter, draws only the bar and its
// length; a low cell shrinks the symbols (0.9 cm: leg 170 twips, radius 68).
TEST_F(FigurasImpresas, RectaSinGanchosYCeldaBaja) {
    EnCelda(QStringLiteral("12 3/8 3.5"), 2, 8, 1, 3, 0);
    EXPECT_EQ(De(TipoComando::Linea).size(), 1u);
    EXPECT_TRUE(De(TipoComando::Arco).empty());
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("3.50")}));

    s.NewPage();
    EnCelda(QStringLiteral("12 3/8 3.5 -L"), 2, 8, 1, 1.9f, 0);
    ASSERT_EQ(De(TipoComando::Arco).size(), 1u);
    EXPECT_NEAR(De(TipoComando::Arco)[0].radio, 68, 1);
    const ComandoDibujo pata = De(TipoComando::Linea)[1];
    EXPECT_NEAR(pata.y2 - pata.y1, 170, 1);
}

// The caption of a bar line: quantity, designation, length, total of several elements, standard
// and weights; the extra text one line lower at the cell's left edge.
TEST_F(FigurasImpresas, LeyendaDeBarra) {
    Barras[Barra3_8].LongitudMaximaComercial = 9;
    Barras[Barra3_8].Norma = QStringLiteral("NTC 2289            ");
    struct Caso {
        const char* linea;
        int32_t elementos;
        int16_t norma;
        const char* leyenda;
    };
    const Caso casos[] = {
        {"12 3/8 3.5", 3, 0, "   12   3/8  L=3.50 (Total=36)  W=1.96 WT=23.52kg"},
        {"12 3/8 3.5", 1, -1, "   12   3/8  L=3.50  (NTC 2289)  W=1.96 WT=23.52kg"},
        {"12 3/8 3.5", 0, 0, "   12   3/8  L=3.50  W=1.96 WT=23.52kg"},
        {"2 3/8 10", 1, 0, "   2   3/8 !!! L=10.00 ¡¡¡  W=5.60 WT=11.20kg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        s.NewPage();
        EnCelda(QString::fromUtf8(c.linea), 2, 12, 1, 4, -1, c.elementos, QStringLiteral("ref"), c.norma, -1, 0);
        EXPECT_EQ(Textos(), QStringList({QString::fromUtf8(c.leyenda), QStringLiteral("   ref")}));
        const auto textos = De(TipoComando::Texto);
        EXPECT_NEAR(textos[0].x1, Tw(2), 1);
        EXPECT_NEAR(textos[0].y1, Tw(1), 1);
        EXPECT_NEAR(textos[1].x1, Tw(2), 1);
        EXPECT_NEAR(textos[1].y1, Tw(1) + Alto(6, QStringLiteral("   ref")), 1);
    }
}

// Without weights a bar caption is not printed, only the extra text; without texts nothing but the
// figure; without the figure nothing but the texts.
TEST_F(FigurasImpresas, LeyendaSinPesosSinTextosSinFigura) {
    EnCelda(QStringLiteral("12 3/8 3.5"), 2, 12, 1, 4, -1, 1, QStringLiteral("ref"), 0, 0, 0);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("   ref")}));
    s.NewPage();
    EnCelda(QStringLiteral("12 3/8 3.5 L"), 2, 12, 1, 4, 0);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("3.50"), QStringLiteral("0.30")}));
    s.NewPage();
    EnCelda(QStringLiteral("12 3/8 3.5 L"), 2, 12, 1, 4, -1, 1, QString(), 0, -1, 0);
    EXPECT_TRUE(De(TipoComando::Linea).empty());
    EXPECT_TRUE(De(TipoComando::Arco).empty());
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("   12   3/8  L=3.50  W=1.96 WT=23.52kg"), QStringLiteral("   ")}));
    // A line that does not analyse draws nothing at all.
    s.NewPage();
    EnCelda(QStringLiteral("12 NOEXISTE 3.5"), 2, 12, 1, 4);
    EXPECT_TRUE(s.Comandos(s.PaginaActual()).empty());
}

// Weights in pounds carry "lb"; the Curvane edition writes its own weight words and the quantity
// line "de" the count it is given.
TEST_F(FigurasImpresas, PesosEnLibrasYEdicionCurvane) {
    PesoEnLibras = true;
    EnCelda(QStringLiteral("12 3/8 3.5"), 2, 12, 1, 4, -1, 1, QString(), 0, -1, 0);
    ASSERT_FALSE(Textos().isEmpty());
    EXPECT_TRUE(Textos()[0].endsWith(QStringLiteral("lb"))) << Textos()[0].toStdString();
    PesoEnLibras = false;

    EdicionActiva.Curvane = true;
    s.NewPage();
    DibujarFiguraDeLinea(s, QStringLiteral("12 3/8 3.5"), 0, 28, 0, 2, 12, 1, 4, 0.5f, 0.5f, -1, 1, QString(), 0, -1, 0,
                         0, 0, 4, 0);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("   12   3/8  L=3.50  Peso=1.96 Peso total=23.52kg"),
                                     QStringLiteral("   Cantidad= 12  de  4"), QStringLiteral("   ")}));
}

// A coil never gets the over-length marks; a V line is drawn as its straight bar, with weights and
// without the standard whatever the caller asked.
TEST_F(FigurasImpresas, ChipaYLineaV) {
    Barras[Barra3_8].LongitudMaximaComercial = 9;
    Barras[Barra3_8].Norma = QStringLiteral("NTC 2289");
    EnCelda(QStringLiteral("1 CH 3/8 250"), 2, 12, 1, 4, -1, 1, QString(), 0, -1, 0);
    ASSERT_FALSE(Textos().isEmpty());
    EXPECT_TRUE(Textos()[0].startsWith(QStringLiteral("   1   3/8  L="))) << Textos()[0].toStdString();

    s.NewPage();
    EnCelda(QStringLiteral("12 V 3/8 5.4 L L"), 2, 12, 1, 4, -1, 1, QStringLiteral("x"), -1, 0);
    const QStringList v = Textos();
    s.NewPage();
    EnCelda(RevisarLinea(QStringLiteral("12 V 3/8 5.4 L L")), 2, 12, 1, 4, -1, 1, QStringLiteral("x"), 0, -1);
    EXPECT_EQ(v, Textos());
    ASSERT_GE(v.size(), 2);
    EXPECT_TRUE(v[v.size() - 2].contains(QStringLiteral(" WT="))) << v[v.size() - 2].toStdString();
    EXPECT_FALSE(v[v.size() - 2].contains(QStringLiteral("NTC")));
}

// The record of the line is the same after its figure, whatever the drawer wrote into it.
TEST_F(FigurasImpresas, RegistroDeLaLineaRestituido) {
    EnCelda(QStringLiteral("6 T 3/8 .4x.3"), 2, 12, 1, 4);
    EXPECT_EQ(LineasAnalizadas[0].TipoFigura, 11);
    EXPECT_EQ(LineasAnalizadas[0].DimensionB, 0);
    EXPECT_EQ(LineasAnalizadas[0].Cantidad, 6);
    EnCelda(QStringLiteral("4 E 3/8 .2x.3"), 2, 12, 1, 4);
    EXPECT_EQ(LineasAnalizadas[0].TipoFigura, 5);
    EXPECT_EQ(LineasAnalizadas[0].Cantidad, 4);
}

// The line notes: nothing in the label view or without a flag; the hook note of the edition and the
// two mesh notes on one line, 0.7 cm below the format's bottom margin line.
TEST_F(FigurasImpresas, NotasDeLinea) {
    FormatosPagina[0].MargenInferior = 1.5f;
    ImprimirNotasDeLinea(s);
    EXPECT_TRUE(s.Comandos(1).empty());
    AvisoTransporteMalla = -1;
    VistaActual = 5;
    ImprimirNotasDeLinea(s);
    EXPECT_TRUE(s.Comandos(1).empty());
    VistaActual = 0;
    s.CurrentY(777);
    ImprimirNotasDeLinea(s);
    EXPECT_EQ(Textos(), QStringList({QString::fromUtf8("   ¡El transporte genera sobrecostos o no se puede hacer!")}));
    const ComandoDibujo nota = De(TipoComando::Texto)[0];
    EXPECT_NEAR(nota.x1, Tw(2), 1);
    EXPECT_NEAR(nota.y1, s.PageHeight() - Tw(0.8f), 1);
    EXPECT_EQ(nota.colorTexto, RGB(255, 0, 0));
    EXPECT_TRUE(nota.fuente.negrita);
    EXPECT_TRUE(nota.fuente.subrayado);
    EXPECT_EQ(s.CurrentY(), 777);
    EXPECT_EQ(s.PenColor(), 0);

    EdicionActiva.Tesmar = true;
    GanchoElevado = true;
    AvisoPelosMalla = -1;
    s.NewPage();
    ImprimirNotasDeLinea(s);
    EXPECT_EQ(Textos(), QStringList({QString::fromUtf8("** Gancho fuera de norma - comunicarse con Tesmar"
                                                       "   -***- Los pelos fueron recalculados para producción"
                                                       "   ¡El transporte genera sobrecostos o no se puede hacer!")}));
}

// Closed stirrup in a cell: b, h and g in the text zone, the first line ending at the middle of the
// cell; a hook below the minimum is marked and the note printed at the foot of the page.
TEST_F(FigurasImpresas, EstriboEnCelda) {
    FormatosPagina[0].MargenInferior = 1.5f;
    EnCelda(QStringLiteral("4 E 3/8 .2x.3 G.04"), 2, 12, 1, 4, 0);
    const QStringList t = Textos();
    ASSERT_GE(t.size(), 4);
    EXPECT_EQ(t.mid(0, 4),
              QStringList({QStringLiteral("b=0.20"), QStringLiteral("h=0.30"),
                           QStringLiteral("** Gancho por fuera de norma aplicado bajo responsabilidad del usuario"),
                           QStringLiteral("g=0.04**")}));
    SuperficieImpresion m;
    const float w = AnchoTextoConFuente(m, 1.5f, QStringLiteral("b=9.9999"));
    const double x = Tw(12 - w) + Alto(6, QStringLiteral(" "));
    const ComandoDibujo* b = Texto(QStringLiteral("b=0.20"));
    const ComandoDibujo* h = Texto(QStringLiteral("h=0.30"));
    const ComandoDibujo* g = Texto(QStringLiteral("g=0.04**"));
    EXPECT_NEAR(b->x1, x, 1);
    EXPECT_NEAR(b->y1, Tw(2.5f) - Alto(6, QStringLiteral("b=0.20")), 1);
    EXPECT_NEAR(h->x1, x, 1);
    EXPECT_NEAR(h->y1, Tw(2.5f), 1);
    EXPECT_NEAR(g->x1, x, 1);
    EXPECT_NEAR(g->y1, Tw(2.5f) + Alto(6, QStringLiteral("h=0.30")), 1);
    // The figure stays left of the text zone.
    for (const ComandoDibujo& c : De(TipoComando::Linea)) EXPECT_LT(std::max(c.x1, c.x2), Tw(12 - w) + 1);

    // At or above the minimum there is no mark and no note.
    GanchoElevado = false;
    s.NewPage();
    EnCelda(QStringLiteral("4 E 3/8 .2x.3 G.08"), 2, 12, 1, 4, 0);
    EXPECT_EQ(Textos().mid(0, 3),
              QStringList({QStringLiteral("b=0.20"), QStringLiteral("h=0.30"), QStringLiteral("g=0.08")}));
}

// Hook bar and straight bar with bends in a cell.
TEST_F(FigurasImpresas, GanchoYRectaEnCelda) {
    EnCelda(QStringLiteral("2 G 3/8 .5 G.1/.2"), 2, 12, 1, 4, 0);
    EXPECT_EQ(Textos().mid(0, 2), QStringList({QStringLiteral("h=0.50"), QStringLiteral("g=0.10")}));
    EXPECT_EQ(Textos().filter(QStringLiteral("0.20")).filter(QStringLiteral("=")).size(), 0);

    struct Caso {
        const char* linea;
        const char* texto;
    };
    const Caso casos[] = {{"2 X 1/2 3.2", "L=3.20"}, {"2 X 1/2 3.2 2", "L=3.20  Dob90= 2"}};
    for (const Caso& c : casos) {
        s.NewPage();
        EnCelda(QString::fromUtf8(c.linea), 2, 12, 1, 4, 0);
        EXPECT_EQ(Textos(), QStringList({QString::fromUtf8(c.texto)}));
        EXPECT_TRUE(De(TipoComando::Linea).empty());
        const auto t = De(TipoComando::Texto);
        EXPECT_NEAR(t[0].x1, Tw(2.5f + 0.2f), 1);
        EXPECT_NEAR(t[0].y1, Tw(1.5f) + 0.9 * Tw(2), 1);
    }
}

// Trapezoids, triangles and accordions in a cell: the texts of each.
TEST_F(FigurasImpresas, TrapecioTrianguloYAcordeonEnCelda) {
    struct Caso {
        const char* linea;
        QStringList textos;
    };
    const Caso casos[] = {
        {"2 ET 3/8 .3/.5 .4 G.1", {"B1= 0.3", "B2= 0.5", "H= 0.4", "g= 0.1"}},
        {"6 T 3/8 .4x.3 G.1", {"b=0.40", "h=0.30", "g=0.10"}},
        {"2 A 3/8 .5 3/.2 G.1", {"h=0.50", "3 ramas c/ 0.20", "g=0.10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        s.NewPage();
        EnCelda(QString::fromUtf8(c.linea), 2, 12, 1, 4, 0);
        EXPECT_EQ(Textos().mid(0, c.textos.size()), c.textos);
        EXPECT_FALSE(De(TipoComando::Linea).empty());
    }
}

// The definition of a three-sided figure of sides 1.0, 0.8 and 0.6: apex at 0.64 along the first
// side, 0.48 above it; in a cell the last side stops 0.05 above the start (0.6 / 7 is above 0.05).
TEST_F(FigurasImpresas, DefinicionDeTrianguloDeTresLados) {
    ASSERT_EQ(Analizar(QStringLiteral("2 T2 3/8 1 .8 .6 G.1")), QStringLiteral("BIEN"));
    EXPECT_EQ(DefinicionTriangulo2(R0(), true), QStringLiteral("3 P 3/8 U.1   1X  -.64/.48  -.36/-.43  U.1"));
    EXPECT_EQ(DefinicionTriangulo2(R0(), false), QStringLiteral("3 P 3/8 G.1   1X  -.64/.48  -.36/-.48  G.1"));
    // L3 = 0.21: V = 0.03, below the cap.
    ASSERT_EQ(Analizar(QStringLiteral("2 T2 3/8 .3 .2 .21 G.1")), QStringLiteral("BIEN"));
    EXPECT_TRUE(
        DefinicionTriangulo2(R0(), true).contains(QStringLiteral("/") + Str(0.03f - R0().DimensionY).trimmed()));
    EnCelda(QStringLiteral("2 T2 3/8 1 .8 .6 G.1"), 2, 12, 1, 4, 0);
    EXPECT_EQ(Textos().mid(0, 4), QStringList({QStringLiteral("L1=1.00"), QStringLiteral("L2=0.80"),
                                               QStringLiteral("L3=0.60"), QStringLiteral("g=0.10")}));
}

// A definition 2 wide and 1 high fitted into 2000 x 2000 twips: the width decides the scale
// (2000 / 2.2), the figure is 1818 x 909 twips, centred.
TEST_F(FigurasImpresas, FiguraConArcosAjustada) {
    const QString linea = QStringLiteral("1 P 3/8 2X 1Y");
    ASSERT_EQ(Analizar(linea), QStringLiteral("BIEN"));
    const float lado = float(2000.0 / 1440 * 2.54);
    DibujarFiguraConArcos(linea, s, 0, lado, 0, lado + 0.3f, -1);
    const auto l = De(TipoComando::Linea);
    ASSERT_EQ(l.size(), 2u);
    const double sx = 2000 / 2.2;
    const double x0 = (2000 - 2 * sx) / 2, ysup = Tw(0.3f) + (2000 - sx) / 2;
    EXPECT_NEAR(l[0].x1, x0, 1);
    EXPECT_NEAR(l[0].y1, ysup + sx, 1);
    EXPECT_NEAR(l[0].x2, x0 + 2 * sx, 1);
    EXPECT_NEAR(l[1].y2, ysup, 1);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("2.0"), QStringLiteral("1.0")}));

    // Taller than wide: 4000 x 1000 gives the scale 1000 / 1.1.
    s.NewPage();
    const float ancho = float(4000.0 / 1440 * 2.54), alto = float(1000.0 / 1440 * 2.54);
    DibujarFiguraConArcos(linea, s, 0, ancho, 0, alto + 0.3f, 0);
    ASSERT_EQ(De(TipoComando::Linea).size(), 2u);
    EXPECT_NEAR(De(TipoComando::Linea)[0].x2 - De(TipoComando::Linea)[0].x1, 2 * 1000 / 1.1, 1);
    EXPECT_TRUE(Textos().isEmpty());

    // A bar along X only: its height of 0 becomes 0.1 and the bar is centred vertically.
    s.NewPage();
    ASSERT_EQ(Analizar(QStringLiteral("1 P 3/8 2X")), QStringLiteral("BIEN"));
    DibujarFiguraConArcos(QStringLiteral("1 P 3/8 2X"), s, 0, lado, 0, lado + 0.3f, 0);
    ASSERT_EQ(De(TipoComando::Linea).size(), 1u);
    EXPECT_NEAR(De(TipoComando::Linea)[0].y1, Tw(0.3f) + 1000, 1);
}

// Hooks U and B: the pieces of their bends carry no text; an L hook labels its leg with the hook
// length.
TEST_F(FigurasImpresas, FiguraConArcosSinTextoEnDobleces) {
    struct Caso {
        const char* linea;
        int piezas;
        int textos;
    };
    const Caso casos[] = {{"1 P 3/8 U 1X 1Y", 0, 0}, {"1 P 3/8 B 1X 1Y", 0, 0}, {"1 P 3/8 L 1X 1Y", 0, 0}};
    std::vector<int> piezas, textos;
    for (const Caso& c : casos) {
        s.NewPage();
        ASSERT_EQ(Analizar(QString::fromUtf8(c.linea)), QStringLiteral("BIEN")) << c.linea;
        DibujarFiguraConArcos(QString::fromUtf8(c.linea), s, 0, 8, 0, 8, -1);
        piezas.push_back(int(De(TipoComando::Linea).size() + De(TipoComando::Arco).size()));
        textos.push_back(int(Textos().size()));
    }
    // Every piece of the L figure is labelled; U leaves one piece without, B two.
    EXPECT_EQ(textos[2], piezas[2]);
    EXPECT_EQ(textos[0], piezas[0] - 1);
    EXPECT_EQ(textos[1], piezas[1] - 2);
    EXPECT_EQ(Textos().first(), QStringLiteral("0.3"));
}

// Stirrup in a label area: a tall narrow stirrup keeps the height scale (its side b is a 2.4th of the
// area's height), centred across the width; a closing side at 90 degrees starts at the corner; a
// hook angle of a whole turn is drawn as one of 0.
TEST_F(FigurasImpresas, EstriboEnEtiqueta) {
    ASSERT_EQ(Analizar(QStringLiteral("4 E 3/8 .2x.3")), QStringLiteral("BIEN"));
    LineasAnalizadas[0].ParametroForma1 = 0;
    LineasAnalizadas[0].ParametroForma2 = 90;
    AplicarEstiloDeTexto(s, EstilosTexto[6], -900);
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    const double AH = Tw(8), W = Tw(9.5f);
    // Sides are taken to whole twips before they are scaled.
    const double B = AH / 2.4, H = Tw(0.3f) / Tw(0.2f) * B;
    EXPECT_NEAR(PuntosEtiquetaY[4] - PuntosEtiquetaY[7], B, 1);
    EXPECT_NEAR(PuntosEtiquetaX[6], Tw(1) + (W - H) / 2, 1);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("b=0.20"), QStringLiteral("h=0.30"), QStringLiteral("g=0.15")}));
    EXPECT_EQ(De(TipoComando::Linea).size(), 6u);
    EXPECT_EQ(De(TipoComando::Arco).size(), 5u);

    LineasAnalizadas[0].ParametroForma1 = 90;
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    EXPECT_FLOAT_EQ(PuntosEtiquetaX[9], PuntosEtiquetaX[8]);

    LineasAnalizadas[0].ParametroForma1 = 0;
    LineasAnalizadas[0].ParametroForma2 = 0;
    s.NewPage();
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    const QStringList cero = s.Registro(s.PaginaActual());
    LineasAnalizadas[0].ParametroForma2 = 360;
    s.NewPage();
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    EXPECT_EQ(s.Registro(s.PaginaActual()), cero);
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(std::isfinite(PuntosEtiquetaX[size_t(i)]));

    // A stirrup without a side, or an area without room, draws nothing.
    LineasAnalizadas[0].DimensionA = 0;
    s.NewPage();
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    EXPECT_TRUE(s.Comandos(s.PaginaActual()).empty());
}

// Hook bar in a label area: equal hooks give one "g=" text, different ones a text each; a hook at
// 180 degrees is drawn almost straight on; the figure is fitted to the width.
TEST_F(FigurasImpresas, GanchoEnEtiqueta) {
    ASSERT_EQ(Analizar(QStringLiteral("2 G 3/8 .5 G.1")), QStringLiteral("BIEN"));
    DibujarGanchoEnEtiqueta(s, 1, 7, 1, 5);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("h=0.50"), QStringLiteral("g=0.10")}));
    for (const ComandoDibujo& c : De(TipoComando::Linea)) {
        EXPECT_EQ(c.anchoLapiz, 25);
        EXPECT_GE(std::min(c.x1, c.x2), Tw(1) - 1);
        EXPECT_LE(std::max(c.x1, c.x2), Tw(6.7f) + 1);
    }
    s.NewPage();
    ASSERT_EQ(Analizar(QStringLiteral("2 G 3/8 .5 G.1/.2")), QStringLiteral("BIEN"));
    DibujarGanchoEnEtiqueta(s, 1, 7, 1, 5);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("h=0.50"), QStringLiteral("gancho(Sup)=0.10"),
                                     QStringLiteral("gancho(inf)=0.20")}));
    s.NewPage();
    LineasAnalizadas[0].ParametroForma1 = 180;
    LineasAnalizadas[0].ParametroForma2 = 180;
    DibujarGanchoEnEtiqueta(s, 1, 7, 1, 5);
    ASSERT_EQ(De(TipoComando::Linea).size(), 3u);
    for (const ComandoDibujo& c : De(TipoComando::Linea)) EXPECT_TRUE(std::isfinite(c.x1 + c.x2 + c.y1 + c.y2));
}

// In a label area a short hook prints the notes at the page foot and its own text still reads
// downwards like the rest of the label, with the label's pen.
TEST_F(FigurasImpresas, GanchoCortoEnEtiqueta) {
    FormatosPagina[0].MargenInferior = 1.5f;
    ASSERT_EQ(Analizar(QStringLiteral("4 E 3/8 .2x.3 G.04")), QStringLiteral("BIEN"));
    s.PenColor(RGB(0, 0, 200));
    AplicarEstiloDeTexto(s, EstilosTexto[6], -900);
    DibujarEstriboEnEtiqueta(s, 1, 11, 1, 9);
    const ComandoDibujo* g = Texto(QStringLiteral("g=0.04**"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->angulo, -900);
    EXPECT_EQ(s.PenColor(), RGB(0, 0, 200));
    EXPECT_NE(Texto(QStringLiteral("** Gancho por fuera de norma aplicado bajo responsabilidad del usuario")), nullptr);
}

// Cells and areas without room (zero width, negative height) and sizes of 0 draw something sensible
// or nothing: every recorded position is a finite number.
TEST_F(FigurasImpresas, CeldasSinEspacio) {
    const QStringList lineas = {
        QStringLiteral("12 3/8 3.5 -L L"),     QStringLiteral("4 E 3/8 .2x.3"),
        QStringLiteral("2 EB 3/8 .2X.3 G.1"),  QStringLiteral("2 G 3/8 .5 G.1/.2"),
        QStringLiteral("2 X 1/2 6 3"),         QStringLiteral("2 ET 3/8 .3/.5 .4 G.1"),
        QStringLiteral("6 T 3/8 .4x.3"),       QStringLiteral("2 T2 3/8 1 .8 .6 G.1"),
        QStringLiteral("2 A 3/8 .5 3/.2 G.1"), QStringLiteral("1 P 3/8 L 1X 1Y U"),
        QStringLiteral("2 C 1/2 .5/.1"),       QStringLiteral("1 R 3/8 5/.4"),
        QStringLiteral("1 CH 3/8 250"),        QStringLiteral("1 PQ 1/2 5000"),
        QStringLiteral("12 V 3/8 5.4 L L"),
    };
    struct Celda {
        float x1, x2, y1, y2;
    };
    const Celda celdas[] = {{3, 3, 1, 4}, {3, 8, 4, 1}, {3, 2, 1, 1}};
    for (const QString& l : lineas) {
        for (const Celda& c : celdas) {
            SCOPED_TRACE(l.toStdString());
            s.NewPage();
            EnCelda(l, c.x1, c.x2, c.y1, c.y2);
            DibujarFiguraDeLinea(s, l, 0, 28, 0, c.x1, c.x2, c.y1, c.y2, 0, 0, -1, 1, QString(), 0, -1, 0, 0, 0, 0, -1);
            DibujarFiguraEnArea(s, l, 0, 28, 0, c.x1, c.x2, c.y1, c.y2, -1, 1, QString());
            for (const ComandoDibujo& k : s.Comandos(s.PaginaActual()))
                EXPECT_TRUE(std::isfinite(k.x1 + k.x2 + k.y1 + k.y2 + k.radio + k.inicio + k.barrido));
        }
    }
    // Label stirrup and hook bar with angles of a whole turn.
    ASSERT_EQ(Analizar(QStringLiteral("2 G 3/8 .5 G.1")), QStringLiteral("BIEN"));
    LineasAnalizadas[0].ParametroForma1 = 360;
    LineasAnalizadas[0].ParametroForma2 = 360;
    s.NewPage();
    DibujarGanchoEnEtiqueta(s, 1, 7, 1, 5);
    for (const ComandoDibujo& k : s.Comandos(s.PaginaActual()))
        EXPECT_TRUE(std::isfinite(k.x1 + k.x2 + k.y1 + k.y2 + k.radio + k.inicio + k.barrido));
}

// Trapezoid definitions of a label: the half difference of the widths with a "-" when the top is
// wider, none when narrower, 0 when equal; the form with one vertical side puts twice that offset on
// one side. The triangle is a trapezoid with a 0.03 top: base 0.4 gives the offset .185.
TEST_F(FigurasImpresas, DefinicionesDeTrapecioYTriangulo) {
    struct Caso {
        float b1, b2, forma;
        const char* definicion;
    };
    const Caso casos[] = {
        {0.25f, 0.75f, 0, "3 P 3/8 .1<45 -.25/-.4 -.25  -.25/.4  .75<7  .1<245"},
        {0.75f, 0.25f, 0, "3 P 3/8 .1<45 .25/-.4 -.75  .25/.4  .25<7  .1<245"},
        {0.4f, 0.4f, 0, "3 P 3/8 .1<45 0/-.4 -.4  0/.4  .4<7  .1<245"},
        {0.25f, 0.75f, 1, "3 P 3/8 .1<45 -0.5/-.4 -.25  0/.4  .75<7  .1<245"},
    };
    ASSERT_EQ(Analizar(QStringLiteral("2 ET 3/8 .3/.5 .4 G.1")), QStringLiteral("BIEN"));
    for (const Caso& c : casos) {
        LineaAnalizada r = R0();
        r.DimensionA = c.b1;
        r.DimensionB = c.b2;
        r.ParametroForma1 = c.forma;
        EXPECT_EQ(DefinicionTrapecioEtiqueta(r), QString::fromUtf8(c.definicion));
    }
    ASSERT_EQ(Analizar(QStringLiteral("6 T 3/8 .4x.3 G.1")), QStringLiteral("BIEN"));
    LineaAnalizada t = R0();
    EXPECT_EQ(DefinicionTriangulo(t), QStringLiteral("3 P 3/8 .1Y .03X .185/-.3 -.4X  .185/.3  .03<0  .1<270"));
    EXPECT_FLOAT_EQ(t.DimensionB, 0.03f);
}

// Every kind of line in the cells of one page, written to PDF, read back with pdftotext and
// rendered with pdftoppm for a look.
TEST_F(FigurasImpresas, PaginaDeTodosLosTiposEnCeldas) {
    const QStringList lineas = {
        QStringLiteral("12 3/8 3.5 -L L"),       QStringLiteral("2 3/8 10 U -B"),
        QStringLiteral("4 E 3/8 .2x.3 G.04"),    QStringLiteral("2 EB 3/8 .2X.3 G.1"),
        QStringLiteral("2 G 3/8 .5 G.1/.2"),     QStringLiteral("2 X 1/2 6 3"),
        QStringLiteral("2 ET 3/8 .2/.3 .4 G.1"), QStringLiteral("6 T 3/8 .2x.3"),
        QStringLiteral("2 T2 3/8 .3 .4 .5 G.1"), QStringLiteral("2 A 3/8 .5 3/.2 G.1"),
        QStringLiteral("1 P 3/8 L 1X 1Y U"),     QStringLiteral("12 V 3/8 5.4 L L"),
        QStringLiteral("2 C 1/2 .5/.1"),         QStringLiteral("1 R 3/8 5/.4"),
        QStringLiteral("1 CH 3/8 250"),          QStringLiteral("1 PQ 1/2 5000"),
    };
    Barras[Barra3_8].LongitudMaximaComercial = 9;
    FormatosPagina[0].MargenInferior = 1.5f;
    for (int i = 0; i < lineas.size(); ++i) {
        const float x1 = (i % 2) * 10.0f + 1, y1 = (i / 2) * 3.2f + 1;
        s.PenColor(0);
        s.DrawRectangle(Tw(x1), Tw(y1), Tw(x1 + 9.5f), Tw(y1 + 3));
        EnCelda(lineas[i], x1, x1 + 9.5f, y1, y1 + 3, -1, 1, QStringLiteral("linea ") + QString::number(i + 1));
    }
    s.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("figuras.pdf"));
    ASSERT_TRUE(s.EscribirPDF(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    // pdftotext gives one blank for a run of blanks.
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    const char* esperados[] = {"12 3/8 L=3.50 W=1.96 WT=23.52kg",
                               "2 3/8 !!! L=10.00 ¡¡¡ W=5.60 WT=11.20kg",
                               "4 3/8 L=1.08",
                               "b=0.20",
                               "h=0.30",
                               "g=0.04**",
                               "h=0.50",
                               "L=6.00 Dob90= 3",
                               "B1= 0.2",
                               "L1=0.30",
                               "3 ramas c/ 0.20",
                               "12 3/8 L=6.00",
                               "Tras.=0.10",
                               "Espiral",
                               "vueltas=5.0",
                               "CHIPA",
                               "PAQUETE",
                               "linea 16",
                               "** Gancho por fuera de norma aplicado bajo responsabilidad del usuario"};
    for (const char* e : esperados) EXPECT_TRUE(leido.contains(QString::fromUtf8(e))) << e;
    if (qEnvironmentVariableIsSet("KESTRA_GUARDAR_PAGINAS")) {
        QFile::remove(QStringLiteral("/tmp/fi/figuras.pdf"));
        QFile::copy(pdf, QStringLiteral("/tmp/fi/figuras.pdf"));
    }
}

}  // namespace
