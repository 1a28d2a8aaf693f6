// Plane geometry of polylines: scans, directions, angles, intersections, distances to segments,
// arcs through two points, rounded corners, polyline extents and the separation of touching
// parallel segments.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogos/Geometria.h"
#include "comun/Entorno.h"
#include "entorno/Compartido.h"

namespace {

class Geometria : public PruebaKestra {};

constexpr float kPi = 3.14159265358979f;

TEST_F(Geometria, ExploracionesDeExtremos) {
    const std::vector<float> v = {99, 3, 1, 1, 5};
    EXPECT_EQ(IndiceMinimoEnX(4, v), 2);
    EXPECT_EQ(IndiceMinimoEnY(4, v), 2);
    EXPECT_EQ(IndiceMaximoEnX(4, v), 4);
    EXPECT_EQ(IndiceMaximoEnY(4, v), 4);
    EXPECT_FLOAT_EQ(RangoEnX(4, v), 4.0f);
    // A count of 0 or 1 gives index 1 without looking further.
    EXPECT_EQ(IndiceMinimoEnX(0, v), 1);
    EXPECT_EQ(IndiceMaximoEnX(1, v), 1);
    // An array shorter than the count never reads past its end.
    const std::vector<float> corto = {0, 7};
    EXPECT_EQ(IndiceMaximoEnX(30, corto), 1);

    NumeroPuntosPolilinea = 3;
    PuntosXPolilinea = {0, 2, -1, 4};
    PuntosYPolilinea = {0, 5, 6, -2};
    EXPECT_EQ(IndiceXMinimoConjunto(0), 2);
    EXPECT_EQ(IndiceXMaximoConjunto(0), 3);
    EXPECT_EQ(IndiceYMinimoConjunto(0), 3);
    EXPECT_EQ(IndiceYMaximoConjunto(0), 2);
    NumeroPuntosPolilinea = 0;
}

TEST_F(Geometria, DireccionDeUnSegmento) {
    struct Caso {
        float x2, y2, esperado;
    } casos[] = {
        {0, -1, 4.712389f}, {-1, 0, 3.1415927f},  {0, 0, 0.0f},       {1, -1, 5.497787f},     {-1, 1, 2.3561945f},
        {1, 1, 0.7853982f}, {-1, -1, 3.9269908f}, {0, 1, 1.5707964f}, {1e-9f, 0, 1.5707964f},  // a tiny dx with dy = 0
                                                                                               // counts as vertical
    };
    for (const Caso& c : casos) EXPECT_NEAR(AnguloRecta(0, 0, c.x2, c.y2), c.esperado, 1e-6) << c.x2 << "," << c.y2;
}

TEST_F(Geometria, AnguloEntreVectores) {
    struct Caso {
        float ax, ay, bx, by, esperado;
    } casos[] = {
        {1, 0, 0, 0, 999.999f}, {1, 0, 2, 0, 0.0f},    {1, 0, -1, 0, 180.0f},
        {1, 0, 0, 5, 90.0f},    {1, 0, -1, 1, 135.0f}, {1, 0, 1, 1, 45.0f},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(AnguloEntreVectores(c.ax, c.ay, 0, c.bx, c.by, 0), c.esperado, 1e-3) << c.bx << "," << c.by;
    float cx, cy, cz;
    ProductoOstrine(1, 0, 0, 0, 1, 0, cx, cy, cz);
    EXPECT_EQ(cx, 0.0f);
    EXPECT_EQ(cy, 0.0f);
    EXPECT_EQ(cz, 1.0f);
}

TEST_F(Geometria, InterseccionDeRectas) {
    float x, y;
    InterseccionRectas(0, 0, 0, 5, 5, kPi, x, y);
    EXPECT_FLOAT_EQ(x, 999.999f);
    EXPECT_FLOAT_EQ(y, 999.999f);
    InterseccionRectas(0, 0, 0.3f, 5, 5, 0.3f + 2 * kPi, x, y);
    EXPECT_FLOAT_EQ(x, 999.999f);
    EXPECT_FLOAT_EQ(y, 999.999f);
    InterseccionRectas(0, 2, 0, 5, 0, kPi / 2, x, y);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    // Two oblique lines: y = x and y = -x + 4 meet at (2, 2).
    InterseccionRectas(0, 0, kPi / 4, 0, 4, 3 * kPi / 4, x, y);
    EXPECT_NEAR(x, 2.0f, 1e-5);
    EXPECT_NEAR(y, 2.0f, 1e-5);
    // Foot of the perpendicular on an oblique line.
    PiePerpendicular(0, 0, 4, 4, 0, 4, x, y);
    EXPECT_NEAR(x, 2.0f, 1e-5);
    EXPECT_NEAR(y, 2.0f, 1e-5);
}

TEST_F(Geometria, PuntosYSegmentos) {
    EXPECT_FLOAT_EQ(DistanciaPuntoASegmento(0, 0, 10, 0, 5, 1), 1.0f);
    EXPECT_FLOAT_EQ(DistanciaPuntoASegmento(0, 0, 10, 0, 12, 1), 99999.0f);
    EXPECT_FLOAT_EQ(DistanciaPuntoASegmento(0, 0, 0, 0, 3, 4), 5.0f);
    EXPECT_DOUBLE_EQ(DistanciaEntrePuntos(0, 0, 3, 4, 0, 12), 13.0);

    EXPECT_TRUE(PuntoSobreSegmento(0, 0, 10, 0, 10, 0, -1));
    EXPECT_FALSE(PuntoSobreSegmento(0, 0, 10, 0, 10, 0, 0));
    EXPECT_TRUE(PuntoSobreSegmento(0, 0, 10, 0, 5, 0.00005f, -1));
    EXPECT_TRUE(PuntoSobreSegmento(0, 0, 10, 0, 5, 0.00005f, 0));
    EXPECT_FALSE(PuntoSobreSegmento(0, 0, 10, 0, 5, 0.001f, -1));

    EXPECT_TRUE(PuntoCercaDeSegmento(10.05f, 0, 0, 0, 10, 0, 0.1f));
    EXPECT_FALSE(PuntoCercaDeSegmento(10.5f, 0, 0, 0, 10, 0, 0.1f));

    float a, b, c, d;
    DesplazarSegmentoParalelo(0, 0, 10, 0, 1, a, b, c, d);
    EXPECT_NEAR(a, 0.0f, 1e-6);
    EXPECT_NEAR(b, -1.0f, 1e-6);
    EXPECT_NEAR(c, 10.0f, 1e-6);
    EXPECT_NEAR(d, -1.0f, 1e-6);
}

TEST_F(Geometria, ArcoPorDosPuntos) {
    struct Caso {
        float x2, y2, radio;
        float cx, cy, inicio, fin, longitud;
    } casos[] = {
        {2, 0, 1, 1, 0, 0, kPi, kPi},
        {1, 1, 1, 1, 0, kPi / 2, kPi, kPi / 2},
        // Negative radius: centre to the left; the arc passes through angle 0, start above end.
        {1, 1, -1, 0, 1, 3 * kPi / 2, 0, kPi / 2},
    };
    for (const Caso& c : casos) {
        float cx, cy, inicio, fin, longitud = -1;
        HayError = -1;
        CalcularArcoPorDosPuntos(0, 0, c.x2, c.y2, c.radio, cx, cy, inicio, fin, longitud);
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2 << " r " << c.radio);
        EXPECT_EQ(HayError, 0);
        EXPECT_NEAR(cx, c.cx, 1e-5);
        EXPECT_NEAR(cy, c.cy, 1e-5);
        EXPECT_NEAR(inicio, c.inicio, 1e-5);
        EXPECT_NEAR(fin, c.fin, 1e-5);
        EXPECT_NEAR(longitud, c.longitud, 1e-5);
    }
}

TEST_F(Geometria, ArcoPorDosPuntosQueNoSePuedeAjustar) {
    float cx, cy, inicio, fin, longitud;
    // A chord up to 0.01 longer than the diameter still fits, with the centre slightly off it.
    CalcularArcoPorDosPuntos(0, 0, 2.015f, 0, 1, cx, cy, inicio, fin, longitud);
    EXPECT_EQ(HayError, 0);
    EXPECT_NEAR(cx, 0.9927f, 2e-4);
    EXPECT_NEAR(cy, -0.1209f, 2e-4);

    struct Caso {
        float x2, radio;
    } casos[] = {{2.03f, 1}, {0.0005f, 1}, {2.03f, -1}};
    for (const Caso& c : casos) {
        longitud = 7.5f;
        HayError = 0;
        CalcularArcoPorDosPuntos(0, 0, c.x2, 0, c.radio, cx, cy, inicio, fin, longitud);
        EXPECT_EQ(HayError, -1) << c.x2;
        EXPECT_EQ(cx, -999.0f);
        EXPECT_EQ(cy, -999.0f);
        EXPECT_EQ(inicio, -999.0f);
        EXPECT_EQ(fin, -999.0f);
        EXPECT_EQ(longitud, 7.5f);  // the length is left as it was
    }
}

TEST_F(Geometria, DoblezEnVertice) {
    struct Caso {
        std::vector<float> x, y;
        float radio;
        float cx, cy, t1x, t1y, t2x, t2y, inicio, fin, usado;
    } casos[] = {
        {{0, 0, 10, 10, 0}, {0, 0, 0, 10, 0}, 1, 9, 1, 9, 0, 10, 1, 3 * kPi / 2, 0, 1},
        {{0, 0, 10, 10, 0}, {0, 0, 0, -10, 0}, 1, 9, -1, 9, 0, 10, -1, 0, kPi / 2, 1},
        // Short segment: the radius drops to half of it.
        {{0, 0, 1, 1, 0}, {0, 0, 0, 10, 0}, 5, 0.5f, 0.5f, 0.5f, 0, 1, 0.5f, 3 * kPi / 2, 0, 0.5f},
        // Straight back: no rounding, everything at the corner.
        {{0, 0, 10, 0, 0}, {0, 0, 0, 0, 0}, 1, 10, 0, 10, 0, 10, 0, 3 * kPi / 2, kPi / 2, 0},
    };
    for (const Caso& c : casos) {
        float cx, cy, t1x, t1y, t2x, t2y, inicio, fin, usado;
        CalcularDoblezEnVertice(3, c.x, c.y, 1, c.radio, cx, cy, t1x, t1y, t2x, t2y, inicio, fin, usado);
        SCOPED_TRACE(testing::Message() << "esquina " << c.x[3] << "," << c.y[3] << " radio " << c.radio);
        EXPECT_NEAR(cx, c.cx, 1e-4);
        EXPECT_NEAR(cy, c.cy, 1e-4);
        EXPECT_NEAR(t1x, c.t1x, 1e-4);
        EXPECT_NEAR(t1y, c.t1y, 1e-4);
        EXPECT_NEAR(t2x, c.t2x, 1e-4);
        EXPECT_NEAR(t2y, c.t2y, 1e-4);
        EXPECT_NEAR(inicio, c.inicio, 1e-4);
        EXPECT_NEAR(fin, c.fin, 1e-4);
        EXPECT_NEAR(usado, c.usado, 1e-5);
    }
    // Two segments in a straight line: tangent points at the corner, centre at the radius to the
    // right, equal start and end angles.
    const std::vector<float> x = {0, 0, 10, 20, 0}, y = {0, 0, 0, 0, 0};
    float cx, cy, t1x, t1y, t2x, t2y, inicio, fin, usado;
    CalcularDoblezEnVertice(3, x, y, 1, 1, cx, cy, t1x, t1y, t2x, t2y, inicio, fin, usado);
    EXPECT_NEAR(t1x, 10, 1e-5);
    EXPECT_NEAR(t2x, 10, 1e-5);
    EXPECT_NEAR(cx, 10, 1e-5);
    EXPECT_NEAR(cy, -1, 1e-5);
    EXPECT_FLOAT_EQ(inicio, fin);
}

TEST_F(Geometria, LimitesDePolilineas) {
    float xmin, xmax, ymax, ymin;
    const std::vector<float> x = {0, 0, 3, 3, -1, 0}, y = {0, 0, 0, 2, 2, 0}, recta(6, 0.0f);
    LimitesPolilinea(4, x, y, recta, xmin, xmax, ymax, ymin);
    EXPECT_EQ(xmin, -1.0f);
    EXPECT_EQ(xmax, 3.0f);
    EXPECT_EQ(ymin, 0.0f);
    EXPECT_EQ(ymax, 2.0f);

    // Half circle from (0, 0) to (2, 0): six samples from 0 to pi and their mirror images; the top
    // at pi / 2 is not among them.
    const std::vector<float> ax = {0, 0, 2, 0}, ay = {0, 0, 0, 0}, ar = {0, 1, 0, 0};
    LimitesPolilinea(2, ax, ay, ar, xmin, xmax, ymax, ymin);
    EXPECT_NEAR(xmin, 0.0f, 1e-5);
    EXPECT_NEAR(xmax, 2.0f, 1e-5);
    EXPECT_NEAR(ymax, 0.9511f, 1e-4);
    EXPECT_NEAR(ymin, -0.9511f, 1e-4);

    // An arc that cannot be fitted adds nothing beyond its end points.
    const std::vector<float> fx = {0, 0, 5, 0}, fy = {0, 0, 0, 0}, fr = {0, 1, 0, 0};
    LimitesPolilinea(2, fx, fy, fr, xmin, xmax, ymax, ymin);
    EXPECT_EQ(xmin, 0.0f);
    EXPECT_EQ(xmax, 5.0f);
    EXPECT_EQ(ymin, 0.0f);
    EXPECT_EQ(ymax, 0.0f);
}

TEST_F(Geometria, LimitesConArcoDeAngulosIgualesTerminan) {
    // A very short chord on a very large radius gives equal start and end angles in 32-bit floats:
    // the arc is sampled once and the call returns.
    const std::vector<float> x = {0, 0, 0.002f, 0}, y = {0, 0, 0, 0};
    for (float radio : {100000.0f, -100000.0f}) {
        float cx, cy, inicio, fin, longitud;
        CalcularArcoPorDosPuntos(0, 0, 0.002f, 0, radio, cx, cy, inicio, fin, longitud);
        ASSERT_EQ(HayError, 0);
        ASSERT_EQ(inicio, fin);
        const std::vector<float> r = {0, radio, 0, 0};
        float xmin, xmax, ymax, ymin;
        LimitesPolilinea(2, x, y, r, xmin, xmax, ymax, ymin);
        EXPECT_LE(xmin, 0.0f);
        EXPECT_GE(xmax, 0.002f);
        EXPECT_TRUE(std::isfinite(ymax));
        EXPECT_TRUE(std::isfinite(ymin));
    }
}

TEST_F(Geometria, SepararSegmentosQueSeTocan) {
    std::vector<float> x = {0, 0, 10, 10, 5, 5, 2, 0};
    std::vector<float> y = {0, 0, 0, 2, 2, 0, 0, 0};
    SepararSegmentosSuperpuestos(6, x, y, 0.2f);
    const float ex[] = {0, 0, 10, 10, 5, 5, 2};
    const float ey[] = {0, 0, 0, 2, 2, 0.2f, 0.2f};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-5) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-5) << i;
    }
}

}  // namespace
