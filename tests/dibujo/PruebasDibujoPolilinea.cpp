// Polyline figures on paper (recorded surface calls) and on a picture box (pixels).
#include <gtest/gtest.h>
#include <QImage>
#include <cmath>
#include <vector>

#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/PolilineasPantalla.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/DibujoPolilinea.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Twips of a length in centimetres, as the drawing converts every coordinate.
double Tw(double cm) {
    return std::nearbyint(cm / 2.54 * 1440.0);
}

int impresionesDeNotas = 0;
void ContarNotas(SuperficieImpresion&) {
    ++impresionesDeNotas;
}

class DibujoPolilinea : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        estilos_ = EstilosTexto;
        barra_ = Barras[1];
        base_ = BarrasBase[1];
        numeroBase_ = NumeroBarrasBase;
        colorDiagramas_ = ColorDiagramas;
        Barras[1] = TipoBarra{};
        Barras[1].Diametro = 9.5f;  // bend radius 3 x 9.5 / 1000 = 0.0285
        NumeroBarrasBase = 0;       // no hook minimums
        ColorDiagramas = RGB(0, 0, 128);
        EstilosTexto[6] = EstiloTexto{};
        EstilosTexto[6].Fuente = QStringLiteral("Arial");
        EstilosTexto[6].Tamano = 8;
        EstilosTexto[6].MargenInferiorTexto = 0.1f;  // 57 twips
        EstilosTexto[12] = EstiloTexto{};
        EstilosTexto[12].Fuente = QStringLiteral("Arial");
        EstilosTexto[12].Tamano = 9;
        s.StartDoc();
    }
    void TearDown() override {
        EstilosTexto = estilos_;
        Barras[1] = barra_;
        BarrasBase[1] = base_;
        NumeroBarrasBase = numeroBase_;
        ColorDiagramas = colorDiagramas_;
        RegistrarImpresorNotasDeLinea(nullptr);
        PruebaKestra::TearDown();
    }

    std::vector<ComandoDibujo> De(TipoComando tipo) const {
        std::vector<ComandoDibujo> r;
        for (const ComandoDibujo& c : s.Comandos(s.PaginaActual()))
            if (c.tipo == tipo) r.push_back(c);
        return r;
    }
    QStringList Textos() const {
        QStringList r;
        for (const ComandoDibujo& c : De(TipoComando::Texto)) r << c.texto;
        return r;
    }
    // A recorded line between the two points (either way round), within one twip.
    bool HayLinea(double x1, double y1, double x2, double y2) const {
        for (const ComandoDibujo& c : De(TipoComando::Linea)) {
            auto cerca = [](double a, double b) { return std::abs(a - b) <= 1.0; };
            if ((cerca(c.x1, x1) && cerca(c.y1, y1) && cerca(c.x2, x2) && cerca(c.y2, y2)) ||
                (cerca(c.x1, x2) && cerca(c.y1, y2) && cerca(c.x2, x1) && cerca(c.y2, y1)))
                return true;
        }
        return false;
    }

    SuperficieImpresion s;

private:
    std::array<EstiloTexto, 51> estilos_;
    TipoBarra barra_, base_;
    int16_t numeroBase_ = 0;
    int32_t colorDiagramas_ = 0;
};

// The figure of the hooks-and-arc tests, in metres: an L hook leg down to the origin, a straight run
// of 1, an arc of radius 0.5 over a chord of 0.8, and the two legs of a U hook of 0.12.
struct FiguraConGanchos {
    std::vector<float> x{0, 0, 0, 1, 1.8f, 1.8f, 1.665f, 0};
    std::vector<float> y{0, 0.25f, 0, 0, 0, 0.06f, 0.06f, 0};
    std::vector<float> r{0, 0, 0, 0.5f, 0, 0, 0, 0};
    std::vector<float> cuerdas{0, 0.25f, 1, 0.8f, 0.06f, 0.135f, 0, 0};
};

TEST_F(DibujoPolilinea, FiguraEnLaCeldaConSuEscala) {
    // 2 m by 0.5 m in a usable area of 4 cm by 2 cm: scale 50, the figure 4 cm by 1 cm, centred.
    const std::vector<float> x{0, 0, 2, 2, 0}, y{0, 0, 0, 0.5f, 0}, r(5, 0.0f);
    DibujarPolilinea(-1, 3, x, y, r, 1, QString(), QString(), 0, 0, 1, 3, -1, 1, RGB(90, 90, 90), -1, 3, 0, 0.05f, -1,
                     0, 0, 0, nullptr, &s, 1, 5, 1, 3, 0, 2, -1);
    const auto lineas = De(TipoComando::Linea);
    ASSERT_GE(lineas.size(), 4u);
    // The outline first, in the figure colour and one twip wide: (1, 2.5) - (5, 2.5) - (5, 1.5) cm.
    EXPECT_NEAR(lineas[0].x1, Tw(1), 1);
    EXPECT_NEAR(lineas[0].y1, Tw(2.5), 1);
    EXPECT_NEAR(lineas[0].x2, Tw(5), 1);
    EXPECT_NEAR(lineas[0].y2, Tw(2.5), 1);
    EXPECT_NEAR(lineas[1].x2, Tw(5), 1);
    EXPECT_NEAR(lineas[1].y2, Tw(1.5), 1);
    EXPECT_EQ(lineas[0].colorLapiz, RGB(0, 0, 128));
    EXPECT_EQ(lineas[0].anchoLapiz, 1);
    // Then the bar, 30 twips wide, its corner rounded with 0.0285 m x 100 / 50 = 0.057 cm.
    EXPECT_EQ(lineas[2].anchoLapiz, 30);
    EXPECT_EQ(lineas[2].colorLapiz, RGB(0, 0, 128));
    EXPECT_TRUE(HayLinea(Tw(1), Tw(2.5), Tw(5 - 0.057), Tw(2.5)));
    EXPECT_TRUE(HayLinea(Tw(5), Tw(2.5 - 0.057), Tw(5), Tw(1.5)));
    const auto arcos = De(TipoComando::Arco);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0].x1, Tw(5 - 0.057), 1);
    EXPECT_NEAR(arcos[0].y1, Tw(2.5 - 0.057), 1);
    EXPECT_NEAR(arcos[0].radio, Tw(0.057), 1);
    // From straight down on the page a quarter turn counter-clockwise, to the right.
    EXPECT_NEAR(arcos[0].inicio, 3 * kPi / 2, 1e-3);
    EXPECT_NEAR(arcos[0].barrido, kPi / 2, 1e-3);
    EXPECT_TRUE(Textos().isEmpty());
    // The page builders get the pen back thin and black.
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.PenColor(), 0);
}

TEST_F(DibujoPolilinea, ArcoYGanchosConSusCotas) {
    FiguraConGanchos f;
    // Origin at (2, 6) cm, 1 m drawn 2 cm long.
    AcotarPolilinea(s, 1, 6, f.x, f.y, 0, 2, 6, 50, RGB(0, 0, 128), 30, 0.0285f, 0, 0, 0, 1, -1, QStringLiteral("L"),
                    QStringLiteral("U"), 4000, 3000, 0.25f, 0.12f, 2, f.cuerdas, f.r);
    // Labels in segment order: the L leg is marked G1, the run gets its length, the arc its chord and
    // rise (one line each), the U legs nothing but G2 on the last one; then the hook texts beside the
    // figure.
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("G1"), QStringLiteral("1.0"), QStringLiteral("Sec.=0.8"),
                                     QStringLiteral("Flecha=0.2"), QStringLiteral("G2"), QStringLiteral("G1(90º)=0.25m"),
                                     QStringLiteral("G2(180º)=0.12m")}));
    const auto textos = De(TipoComando::Texto);
    ASSERT_EQ(textos.size(), 7u);

    // The run from (2, 6) to (4, 6) cm: its label upright above it, one gap off.
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    const double alto12 = s.TextHeight(QStringLiteral("1.0"));
    EXPECT_EQ(textos[1].angulo, 0);
    EXPECT_NEAR(textos[1].x1, (Tw(2) + Tw(4)) / 2 - s.TextWidth(QStringLiteral("1.0")) / 2, 1);
    EXPECT_NEAR(textos[1].y1, Tw(6) - alto12 - 57, 1);
    // The arc label centred over the chord from (4, 6) to (5.6, 6) cm.
    EXPECT_EQ(textos[2].angulo, 0);
    EXPECT_NEAR(textos[2].x1, (Tw(4) + Tw(5.6)) / 2 - s.TextWidth(textos[2].texto) / 2, 1);
    // G1 along the leg from (2, 5.5) down to (2, 6) cm: turned to 270 degrees, right of the leg.
    EXPECT_EQ(textos[0].angulo, 2700);
    EXPECT_NEAR(textos[0].x1, Tw(2) + alto12 + 57, 1);
    EXPECT_NEAR(textos[0].y1, (Tw(5.5) + Tw(6)) / 2 - s.TextWidth(QStringLiteral("G1")) / 2, 1);

    // Hook texts in style 6: the first at the side position, the second one of its lines lower.
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    EXPECT_NEAR(textos[5].x1, 4000, 1);
    EXPECT_NEAR(textos[5].y1, 3000, 1);
    EXPECT_NEAR(textos[6].x1, 4000, 1);
    EXPECT_NEAR(textos[6].y1, 3000 + s.TextHeight(QStringLiteral("G2(180º)=0.12m")), 1);
    EXPECT_EQ(textos[5].fuente.tamano, 8);

    // The arc of radius 0.5 m (1 cm on paper) over (4, 6) - (5.6, 6) cm bulges upwards on the page:
    // centre (4.8, 6.6) cm, from the end point at atan(0.6 / 0.8) counter-clockwise to the start point.
    const auto arcos = De(TipoComando::Arco);
    bool arcoHallado = false;
    for (const ComandoDibujo& a : arcos)
        if (std::abs(a.radio - Tw(1)) <= 1) {
            arcoHallado = true;
            EXPECT_NEAR(a.x1, Tw(4.8), 1);
            EXPECT_NEAR(a.y1, Tw(6.6), 1);
            EXPECT_NEAR(a.inicio, std::atan2(0.6, 0.8), 1e-3);
            EXPECT_NEAR(a.barrido, kPi - 2 * std::atan2(0.6, 0.8), 1e-3);
        }
    EXPECT_TRUE(arcoHallado);
    // The L leg runs down to the bend, and the run after it goes on from the bend's second tangent
    // point as a plain line up to the arc's first point (4, 6) cm, not rounded there.
    EXPECT_TRUE(HayLinea(Tw(2), Tw(5.5), Tw(2), Tw(6 - 0.057)));
    EXPECT_TRUE(HayLinea(Tw(2.057), Tw(6), Tw(4), Tw(6)));
    // The bend at the foot of the L leg, radius 0.057 cm.
    bool doblez = false;
    for (const ComandoDibujo& a : arcos)
        if (std::abs(a.radio - Tw(0.057)) <= 1 && std::abs(a.x1 - Tw(2.057)) <= 1 && std::abs(a.y1 - Tw(5.943)) <= 1)
            doblez = true;
    EXPECT_TRUE(doblez);
    // The routine leaves the legend pen.
    EXPECT_EQ(s.PenColor(), RGB(100, 100, 100));
    EXPECT_EQ(s.PenWidth(), 1);
}

TEST_F(DibujoPolilinea, GanchoBajoElMinimoSeMarcaConNotas) {
    BarrasBase[1] = TipoBarra{};
    BarrasBase[1].Diametro = 9.5f;
    BarrasBase[1].Gmin90 = {0.3f, 0.3f};
    BarrasBase[1].Gmin180 = {0.1f, 0.1f};
    NumeroBarrasBase = 1;
    impresionesDeNotas = 0;
    RegistrarImpresorNotasDeLinea(ContarNotas);
    FiguraConGanchos f;
    AcotarPolilinea(s, 1, 6, f.x, f.y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, -1, QStringLiteral("L"),
                    QStringLiteral("U"), 4000, 3000, 0.25f, 0.12f, 2, f.cuerdas, f.r);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("G1(90º)=0.25m**")));
    EXPECT_TRUE(t.contains(QStringLiteral("G2(180º)=0.12m")));
    EXPECT_EQ(impresionesDeNotas, 1);
}

TEST_F(DibujoPolilinea, SinCotasSoloBarraYContorno) {
    FiguraConGanchos f;
    AcotarPolilinea(s, 1, 6, f.x, f.y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, -1, 0, 1, 0, QStringLiteral("L"),
                    QStringLiteral("U"), 4000, 3000, 0.25f, 0.12f, 2, f.cuerdas, f.r);
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_FALSE(De(TipoComando::Arco).empty());
    // The outline joins the points with straight lines, the arc by its chord.
    EXPECT_TRUE(HayLinea(Tw(4), Tw(6), Tw(5.6), Tw(6)));
}

TEST_F(DibujoPolilinea, ArcoDeRadioNegativoSeDibujaSinCota) {
    FiguraConGanchos f;
    f.r[3] = -0.5f;
    AcotarPolilinea(s, 1, 6, f.x, f.y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, -1, QString(), QString(), 4000, 3000, 0,
                    0, 2, f.cuerdas, f.r);
    bool arco = false;
    for (const ComandoDibujo& a : De(TipoComando::Arco))
        if (std::abs(a.radio - Tw(1)) <= 1) {
            arco = true;
            // Now bulging downwards: centre above the chord.
            EXPECT_NEAR(a.y1, Tw(5.4), 1);
        }
    EXPECT_TRUE(arco);
    for (const QString& t : Textos()) {
        EXPECT_FALSE(t.startsWith(QStringLiteral("Sec.")));
        EXPECT_FALSE(t.startsWith(QStringLiteral("R=")));
    }
    // Without hooks no leg is marked: every straight segment has its length.
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("0.25"), QStringLiteral("1.0"), QStringLiteral("0.06"),
                                     QStringLiteral("0.135")}));
}

TEST_F(DibujoPolilinea, PendienteDeUnTramoInclinado) {
    EXPECT_FLOAT_EQ(PendienteDeSegmento(0, 0, 1, 0.5f), 26.6f);
    EXPECT_FLOAT_EQ(PendienteDeSegmento(0, 0, -1, 0.5f), 26.6f);
    EXPECT_FLOAT_EQ(PendienteDeSegmento(0, 0, 1, 0), 0);
    EXPECT_FLOAT_EQ(PendienteDeSegmento(0, 0, 0, -2), 0);
    const std::vector<float> x{0, 0, 1}, y{0, 0, 0.5f}, r(3, 0.0f), c{0, 1.118f, 0};
    AcotarPolilinea(s, 1, 2, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, -1, QString(), QString(), 4000, 3000, 0, 0,
                    2, c, r);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("1.118(27º)")}));
}

TEST_F(DibujoPolilinea, MasDeNoventaYNuevePuntosSeRechaza) {
    std::vector<float> x(110, 0.0f), y(110, 0.0f), r(110, 0.0f), c(110, 0.1f);
    for (size_t i = 1; i < x.size(); ++i) {
        x[i] = 0.1f * static_cast<float>(i);
        y[i] = (i % 2) ? 0.0f : 0.1f;
    }
    AcotarPolilinea(s, 1, 100, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, -1, 0, 1, -1, QString(), QString(), 4000, 3000, 0,
                    0, 2, c, r);
    EXPECT_TRUE(s.Comandos(1).empty());
    AcotarPolilinea(s, 1, 99, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, -1, 0, 1, -1, QString(), QString(), 4000, 3000, 0,
                    0, 2, c, r);
    EXPECT_EQ(Textos().size(), 98);
    // The last segment ends at point 99, (9.9, 0) m: (21.8, 6) cm on paper.
    bool hastaElFinal = false;
    for (const ComandoDibujo& c : De(TipoComando::Linea))
        if (std::abs(c.x2 - Tw(21.8)) <= 1 && std::abs(c.y2 - Tw(6)) <= 1 && c.anchoLapiz == 30) hastaElFinal = true;
    EXPECT_TRUE(hastaElFinal);
}

TEST_F(DibujoPolilinea, LeyendaDelTriangulo) {
    // Points 4, 5 and 6 of the triangle at (2, 6), (6, 6) and (2, 4) cm.
    const std::vector<float> x{0, -0.2f, -0.1f, 0, 0, 2, 0, 0}, y{0, 0.2f, 0.1f, 0.05f, 0, 0, 1, 0};
    const std::vector<float> r(8, 0.0f), c(8, 0.0f);
    AcotarPolilinea(s, 1, 6, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, 0, QString(), QString(), 4000, 3000, 0, 0,
                    11, c, r);
    // Base: a line 0.3 cm below the edge, ticks from 0.2 to 0.4 cm below at both ends.
    EXPECT_TRUE(HayLinea(Tw(2), Tw(6.3), Tw(6), Tw(6.3)));
    EXPECT_TRUE(HayLinea(Tw(2), Tw(6.2), Tw(2), Tw(6.4)));
    EXPECT_TRUE(HayLinea(Tw(6), Tw(6.2), Tw(6), Tw(6.4)));
    // Height: 0.3 cm left of point 5, between the heights of points 5 and 6, ticks 0.2 to 0.4 left.
    EXPECT_TRUE(HayLinea(Tw(5.7), Tw(6), Tw(5.7), Tw(4)));
    EXPECT_TRUE(HayLinea(Tw(5.8), Tw(6), Tw(5.6), Tw(6)));
    EXPECT_TRUE(HayLinea(Tw(5.8), Tw(4), Tw(5.6), Tw(4)));
    const auto textos = De(TipoComando::Texto);
    ASSERT_EQ(textos.size(), 2u);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    EXPECT_EQ(textos[0].texto, QStringLiteral("b"));
    EXPECT_NEAR(textos[0].x1, (Tw(2) + Tw(6)) / 2 - s.TextWidth(QStringLiteral("b")) / 2, 1);
    EXPECT_NEAR(textos[0].y1, Tw(6.3) - s.TextHeight(QStringLiteral("b")), 1);
    EXPECT_EQ(textos[1].texto, QStringLiteral("h"));
    EXPECT_NEAR(textos[1].x1, Tw(5.7) - s.TextWidth(QStringLiteral("h ")), 1);
    EXPECT_NEAR(textos[1].y1, (Tw(6) + Tw(4)) / 2 - s.TextHeight(QStringLiteral("h")) / 2, 1);
    EXPECT_EQ(De(TipoComando::Linea).back().colorLapiz, RGB(100, 100, 100));
}

TEST_F(DibujoPolilinea, LeyendasDeLasFigurasEstandar) {
    // Eight points, on paper (cm): (2, 4), (2, 5), (2, 6), (6, 6), (6, 4), (5, 3), (3, 3), (3, 4).
    const std::vector<float> x{0, 0, 0, 0, 2, 2, 1.5f, 0.5f, 0.5f, 0}, y{0, 1, 0.5f, 0, 0, 1, 1.5f, 1.5f, 1, 0};
    const std::vector<float> r(10, 0.0f), c(10, 0.0f);
    struct Linea {
        double x1, y1, x2, y2;
    };
    struct Caso {
        int16_t tipo;
        const char* gancho1;
        std::vector<Linea> lineas;
        QStringList textos;
    };
    const Caso casos[] = {
        // Stirrup: bottom between points 4 and 3, height of points 3 to 5 left of point 4.
        {5,
         "",
         {{6, 6.3, 2, 6.3}, {6, 6.2, 6, 6.4}, {2, 6.2, 2, 6.4}, {5.8, 6, 5.8, 4}, {5.9, 6, 5.7, 6}},
         {QStringLiteral("b"), QStringLiteral("h")}},
        // A U hook at the start moves every point number on by one: height of points 4 to 6 left of 5.
        {5, "-U", {{5.8, 6, 5.8, 3}, {5.9, 3, 5.7, 3}}, {QStringLiteral("b"), QStringLiteral("h")}},
        // Trapezoidal stirrup: the top between points 5 and 6, 0.2 cm above, ticks 0.1 to 0.3 above.
        {9,
         "",
         {{6, 6.3, 2, 6.3}, {6, 3.8, 5, 3.8}, {6, 3.9, 6, 3.7}, {5, 3.9, 5, 3.7}, {5.8, 6, 5.8, 4}},
         {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("h")}},
        // Hook figure: height of points 2 and 3 left of point 3 (3 and 4 with a U start hook).
        {6, "L", {{1.8, 5, 1.8, 6}, {1.9, 5, 1.7, 5}}, {QStringLiteral("h")}},
        {6, "U", {{1.8, 6, 1.8, 6}}, {QStringLiteral("h")}},
        // Accordion: height of points 3 and 1 left of point 1.
        {8, "", {{1.8, 6, 1.8, 4}, {1.9, 4, 1.7, 4}}, {QStringLiteral("h")}},
        // Open stirrup: bottom between points 4 and 3, height of points 3 to 5 left of point 2.
        {16, "", {{6, 6.3, 2, 6.3}, {1.8, 6, 1.8, 4}, {1.9, 6, 1.7, 6}}, {QStringLiteral("b"), QStringLiteral("h")}},
        // Scalene triangle: its sides named along segments 3, 4 and 5.
        {13, "", {}, {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")}},
    };
    for (const Caso& caso : casos) {
        s.StartDoc();
        AcotarPolilinea(s, 1, 8, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, 0, QString::fromUtf8(caso.gancho1),
                        QString(), 4000, 3000, 0, 0, caso.tipo, c, r);
        for (const Linea& l : caso.lineas)
            EXPECT_TRUE(HayLinea(Tw(l.x1), Tw(l.y1), Tw(l.x2), Tw(l.y2)))
                << caso.tipo << caso.gancho1 << " " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        EXPECT_EQ(Textos(), caso.textos) << caso.tipo << caso.gancho1;
    }
    // The open stirrup's letter stands with its bottom 0.6 cm below the edge.
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    s.StartDoc();
    AcotarPolilinea(s, 1, 8, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, 0, QString(), QString(), 4000, 3000, 0, 0,
                    16, c, r);
    const auto textos = De(TipoComando::Texto);
    ASSERT_FALSE(textos.empty());
    EXPECT_NEAR(textos[0].y1, Tw(6.6) - s.TextHeight(QStringLiteral("b")), 1);
    // A hook figure with a U start hook has no height between points 2 and 3.
    s.StartDoc();
    AcotarPolilinea(s, 1, 8, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, 0, QStringLiteral("U"), QString(), 4000,
                    3000, 0, 0, 6, c, r);
    EXPECT_FALSE(HayLinea(Tw(1.8), Tw(5), Tw(1.8), Tw(6)));
}

TEST_F(DibujoPolilinea, PolilineaSinLeyenda) {
    const std::vector<float> x{0, -0.2f, -0.1f, 0, 0, 2, 0, 0}, y{0, 0.2f, 0.1f, 0.05f, 0, 0, 1, 0};
    const std::vector<float> r(8, 0.0f), c(8, 0.0f);
    AcotarPolilinea(s, 1, 6, x, y, 0, 2, 6, 50, 0, 30, 0.0285f, 0, 0, 0, 1, 0, QString(), QString(), 4000, 3000, 0, 0,
                    2, c, r);
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_FALSE(HayLinea(Tw(2), Tw(6.3), Tw(6), Tw(6.3)));
}

// --- On a picture box ---

bool Rojo(const QImage& i, QPointF p) {
    const QColor c(i.pixel(qRound(p.x()), qRound(p.y())));
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}
bool Blanco(const QImage& i, QPointF p) {
    return i.pixel(qRound(p.x()), qRound(p.y())) == qRgb(255, 255, 255);
}

TEST_F(DibujoPolilinea, EnPantallaLaMismaFiguraEnDosEscalas) {
    Barras[1].Diametro = 25;  // bend radius 0.075 m
    const std::vector<float> x{0, 0, 1, 1, 0}, y{0, 0, 0, 0.5f, 0}, r(5, 0.0f);
    for (int factor : {1, 2}) {
        LienzoPantalla caja(200 * factor, 150 * factor);
        DibujarPolilinea(0, 3, x, y, r, 1, QString(), QString(), 0, 0, 1, 3, -1, 1, RGB(90, 90, 90), -1, 3,
                         RGB(255, 0, 0), 0.05f, -1, 0.2f, 0, 0, &caja, nullptr, 0, 0, 0, 0, 0, 0, 0);
        const QImage& im = caja.Imagen();
        // Equal units on both axes, y upwards.
        EXPECT_NEAR(caja.ScaleWidth() / caja.AnchoExterior(), -caja.ScaleHeight() / caja.AltoExterior(), 1e-6);
        EXPECT_LT(caja.APixeles(0.5, 0).y(), caja.APixeles(0.5, -0.2).y());
        // The bar in its colour along both runs; the sharp corner left out by the bend, where only the
        // thin grey reference chain passes.
        EXPECT_TRUE(Rojo(im, caja.APixeles(0.5, 0))) << factor;
        EXPECT_TRUE(Rojo(im, caja.APixeles(1, 0.3))) << factor;
        EXPECT_FALSE(Rojo(im, caja.APixeles(1, 0))) << factor;
        EXPECT_FALSE(Blanco(im, caja.APixeles(1, 0))) << factor;
        // The bend passes inside the corner, about 0.022 m from it along the diagonal.
        const double d = 0.075 * (1 - 1 / std::sqrt(2.0));
        EXPECT_TRUE(Rojo(im, caja.APixeles(1 - 0.075 + 0.075 / std::sqrt(2.0), 0.075 - 0.075 / std::sqrt(2.0))))
            << factor << " " << d;
        EXPECT_TRUE(Blanco(im, caja.APixeles(0.5, 0.25))) << factor;
    }
}

TEST_F(DibujoPolilinea, EnPantallaSinPuntosSoloCuadriculaOLimpia) {
    const int16_t guardado = CuadriculaHabilitada;
    CuadriculaHabilitada = -1;
    LienzoPantalla caja(100, 100);
    caja.ScaleLeft(0);
    caja.ScaleTop(10);
    caja.ScaleWidth(10);
    caja.ScaleHeight(-10);
    caja.Line(1, 1, 9, 9);
    const std::vector<float> v(2, 0.0f);
    // Grid off: the box is only cleared.
    DibujarPolilinea(0, 0, v, v, v, 1, QString(), QString(), 0, 0, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, &caja,
                     nullptr, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Blanco(caja.Imagen(), caja.APixeles(5, 5)));
    // Grid on with a step of 0: the default step of 5 units.
    DibujarPolilinea(0, 0, v, v, v, 1, QString(), QString(), 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, &caja,
                     nullptr, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(Blanco(caja.Imagen(), caja.APixeles(5, 2.5)));
    EXPECT_TRUE(Blanco(caja.Imagen(), caja.APixeles(2.5, 2.5)));
    CuadriculaHabilitada = guardado;
}

}  // namespace

TEST_F(DibujoPolilinea, LaCotaDeUnArcoVaEnDosRenglonesFueraDelArco) {
    // The arc of radius 0.5 m over a chord of 0.8 m (rise 0.2 m), 1 m drawn 2 cm long, its chord on
    // y = 6 cm: run from left to right it bulges up on the page, run back it bulges down. Either way
    // the chord and the rise stand in two lines centred on the chord, beyond the arc's middle by the
    // gap of style 6 (57 twips), and clear of each other.
    struct Caso {
        std::vector<float> x;
        bool haciaArriba;
    };
    for (const Caso& c : {Caso{{0, 0, 0.8f}, true}, Caso{{0, 0.8f, 0}, false}}) {
        SCOPED_TRACE(c.haciaArriba ? "bulging up" : "bulging down");
        s.StartDoc();
        const std::vector<float> y{0, 0, 0}, r{0, 0.5f, 0}, cuerdas{0, 0.8f, 0};
        AcotarPolilinea(s, 1, 2, c.x, y, 0, 2, 6, 50, RGB(0, 0, 128), 30, 0.0285f, 0, 0, 0, 1, -1, QString(),
                        QString(), 4000, 3000, 0, 0, 2, cuerdas, r);
        const auto textos = De(TipoComando::Texto);
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[0].texto, QStringLiteral("Sec.=0.8"));
        EXPECT_EQ(textos[1].texto, QStringLiteral("Flecha=0.2"));
        AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
        const double alto = s.TextHeight(QStringLiteral("Sec.=0.8"));
        const double medio = (Tw(2.0) + Tw(3.6)) / 2;
        for (const ComandoDibujo& t : textos) {
            EXPECT_EQ(t.angulo, 0);
            EXPECT_NEAR(t.x1 + s.TextWidth(t.texto) / 2, medio, 1) << t.texto.toStdString();
        }
        // The arc's middle lies 0.4 cm off the chord.
        if (c.haciaArriba) {
            EXPECT_NEAR(textos[1].y1 + alto, Tw(6 - 0.4) - 57, 2);
            EXPECT_NEAR(textos[0].y1 + alto, textos[1].y1, 1);
        } else {
            EXPECT_NEAR(textos[0].y1, Tw(6 + 0.4) + 57, 2);
            EXPECT_NEAR(textos[1].y1, textos[0].y1 + alto, 1);
        }
    }
}
