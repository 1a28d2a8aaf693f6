// Polylines on picture boxes: scale fitting, the reference grid and the tracing with bends and arcs.
#include <gtest/gtest.h>
#include <QImage>
#include <array>
#include <cmath>
#include <vector>

#include "catalogos/PolilineasPantalla.h"
#include "comun/Entorno.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"

namespace {

class PolilineasPantalla : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        guardado_ = CuadriculaHabilitada;
    }
    void TearDown() override {
        CuadriculaHabilitada = guardado_;
        PruebaKestra::TearDown();
    }

private:
    int16_t guardado_ = 0;
};

bool Tinta(const QImage& imagen, QPointF p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = qRound(p.x()) + dx, y = qRound(p.y()) + dy;
            if (x >= 0 && y >= 0 && x < imagen.width() && y < imagen.height() &&
                imagen.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    return false;
}

int PixelesConTinta(const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

struct CasoEscala {
    int anchoPixeles, altoPixeles;
    float xMin, xMax, yMin, yMax, margen, reservaDerecha, reservaSuperior;
    double ancho, alto, izquierda, arriba;
};

TEST_F(PolilineasPantalla, EscalaAjustadaALaFigura) {
    const CasoEscala casos[] = {
        // 10 wide, 5 high on a box of 3000 by 3000 twips: the width decides, centred vertically.
        {200, 200, 0, 10, 0, 5, 0, 0, 0, 10, -10, 0, 7.5},
        // A right reserve of 0.2: 12.5 units wide, the figure at the left edge, 2.5 units free at the right.
        {200, 200, 0, 10, 0, 5, 0, 0.2f, 0, 12.5, -12.5, 0, 8.75},
        // Placed elsewhere, with a margin of 0.1: 11 units, centred in both directions.
        {200, 200, -3, 7, 2, 7, 0.1f, 0, 0, 11, -11, -3.5, 10},
        // 5 wide, 10 high: the height decides and the figure is centred across.
        {200, 200, 0, 5, 0, 10, 0, 0, 0, 10, -10, -2.5, 10},
        // A box twice as wide as high: the height decides, 20 units across.
        {300, 150, 0, 10, 0, 10, 0, 0, 0, 20, -10, -5, 10},
        // A top reserve of 0.5 on a square box: the figure in the lower half.
        {200, 200, 0, 10, 0, 10, 0, 0, 0.5f, 20, -20, -5, 20},
        // A vertical line gets a square scale.
        {200, 200, 2, 2, 0, 4, 0, 0, 0, 4, -4, 0, 4},
    };
    for (const CasoEscala& c : casos) {
        LienzoPantalla caja(c.anchoPixeles, c.altoPixeles);
        AjustarEscalaPicture(caja, c.xMin, c.xMax, c.yMin, c.yMax, c.margen, c.reservaDerecha, c.reservaSuperior);
        EXPECT_NEAR(caja.ScaleWidth(), c.ancho, 1e-4) << c.ancho;
        EXPECT_NEAR(caja.ScaleHeight(), c.alto, 1e-4) << c.ancho;
        EXPECT_NEAR(caja.ScaleLeft(), c.izquierda, 1e-4) << c.ancho;
        EXPECT_NEAR(caja.ScaleTop(), c.arriba, 1e-4) << c.ancho;
    }
}

TEST_F(PolilineasPantalla, UnPuntoNoCambiaLaEscala) {
    LienzoPantalla caja(200, 100);
    caja.ScaleLeft(1);
    caja.ScaleTop(2);
    caja.ScaleWidth(3);
    caja.ScaleHeight(-4);
    AjustarEscalaPicture(caja, 5, 5, 6, 6, 0.1f, 0, 0);
    EXPECT_EQ(caja.ScaleLeft(), 1);
    EXPECT_EQ(caja.ScaleTop(), 2);
    EXPECT_EQ(caja.ScaleWidth(), 3);
    EXPECT_EQ(caja.ScaleHeight(), -4);
}

TEST_F(PolilineasPantalla, EscalaConArcos) {
    // (0, 0) to (2, 0) with radius 1: the arc's samples and their mirror images give a box 2 by
    // 2 x sin(72 degrees) centred on the chord.
    const std::vector<float> x{0, 0, 2, 0}, y{0, 0, 0, 0}, r{0, 1, 0, 0};
    LienzoPantalla caja(200, 200);
    AjustarEscalaAPolilinea(caja, 2, x, y, r, 0, 0, 0);
    const double alto = 2 * std::sin(2 * 3.14159265358979 / 5);
    EXPECT_NEAR(caja.ScaleWidth(), 2, 1e-5);
    EXPECT_NEAR(caja.ScaleLeft(), 0, 1e-5);
    EXPECT_NEAR(caja.ScaleTop(), alto / 2 + (2 - alto) / 2, 1e-5);
}

void Escala(LienzoPantalla& caja, double izquierda, double arriba, double ancho) {
    caja.ScaleLeft(izquierda);
    caja.ScaleTop(arriba);
    caja.ScaleWidth(ancho);
    caja.ScaleHeight(-ancho * caja.AltoExterior() / caja.AnchoExterior());
}

TEST_F(PolilineasPantalla, CuadriculaApagadaNoTocaLaCaja) {
    LienzoPantalla caja(100, 100);
    Escala(caja, 0, 20, 20);
    caja.Line(1, 1, 19, 19);
    CuadriculaHabilitada = 0;
    DibujarCuadricula(caja, RGB(180, 220, 180), 5);
    EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(10, 10)));
    EXPECT_FALSE(Tinta(caja.Imagen(), caja.APixeles(5, 12.5)));
}

TEST_F(PolilineasPantalla, CuadriculaConPasoNuloUsaElPasoPorDefecto) {
    CuadriculaHabilitada = -1;
    for (float paso : {0.0f, -2.0f, std::nanf("")}) {
        LienzoPantalla caja(100, 100);
        Escala(caja, 0, 20, 20);
        caja.Line(1, 1, 19, 19);
        DibujarCuadricula(caja, RGB(180, 220, 180), paso);
        const QImage& im = caja.Imagen();
        // Cleared, then lines every 5 units in both directions.
        EXPECT_FALSE(Tinta(im, caja.APixeles(12.5, 12.5))) << paso;
        EXPECT_TRUE(Tinta(im, caja.APixeles(5, 12.5))) << paso;
        EXPECT_TRUE(Tinta(im, caja.APixeles(15, 2.5))) << paso;
        EXPECT_TRUE(Tinta(im, caja.APixeles(12.5, 10))) << paso;
        EXPECT_FALSE(Tinta(im, caja.APixeles(7.5, 12.5))) << paso;
        const QColor c(im.pixel(qRound(caja.APixeles(5, 12.5).x()), qRound(caja.APixeles(5, 12.5).y())));
        EXPECT_GT(c.green(), c.red()) << paso;
    }
}

TEST_F(PolilineasPantalla, CuadriculaTerminaConPasosDiminutos) {
    CuadriculaHabilitada = -1;
    // A step too small to move a large coordinate, and one far below a pixel: both end.
    LienzoPantalla lejos(50, 50);
    Escala(lejos, 1e7, 1e7, 100);
    DibujarCuadricula(lejos, RGB(180, 220, 180), 0.01f);
    EXPECT_GT(PixelesConTinta(lejos.Imagen()), 0);
    LienzoPantalla fina(50, 50);
    Escala(fina, 0, 10, 10);
    DibujarCuadricula(fina, RGB(180, 220, 180), 1e-30f);
    EXPECT_GT(PixelesConTinta(fina.Imagen()), 0);
}

TEST_F(PolilineasPantalla, LAbiertaConDoblez) {
    LienzoPantalla caja(240, 240);
    Escala(caja, -1, 11, 12);
    std::vector<float> x{0, 0, 10, 10}, y{0, 0, 0, 10};
    const std::vector<float> r(5, 0.0f);
    TrazarPolilineaEnPicture(caja, 3, x, y, r, 1, 0, 0, 0, 0, 0);
    const QImage& im = caja.Imagen();
    EXPECT_TRUE(Tinta(im, caja.APixeles(5, 0)));
    EXPECT_TRUE(Tinta(im, caja.APixeles(10, 5)));
    // The quarter arc about (9, 1) from 3 pi / 2 to 0 passes inside the corner, which stays empty.
    EXPECT_TRUE(Tinta(im, caja.APixeles(9 + std::cos(-0.785398), 1 + std::sin(-0.785398))));
    EXPECT_FALSE(Tinta(im, caja.APixeles(10, 0)));
    EXPECT_FALSE(Tinta(im, caja.APixeles(9 - std::cos(-0.785398), 1 - std::sin(-0.785398))));
    // The wrap-around copies stay in the caller's arrays, which grew to hold them.
    ASSERT_EQ(x.size(), 5u);
    EXPECT_EQ(x[0], 10);
    EXPECT_EQ(y[0], 10);
    EXPECT_EQ(x[4], 0);
    EXPECT_EQ(y[4], 0);
}

TEST_F(PolilineasPantalla, CuadradoCerradoRedondeaLasCuatroEsquinas) {
    LienzoPantalla caja(240, 240);
    Escala(caja, -1, 11, 12);
    std::vector<float> x{0, 0, 10, 10, 0, 0}, y{0, 0, 0, 10, 10, 0};
    const std::vector<float> r(6, 0.0f);
    TrazarPolilineaEnPicture(caja, 4, x, y, r, 1, 0, -1, 0, 0, 0);
    const QImage& im = caja.Imagen();
    const double d = 1 - 1 / std::sqrt(2.0);
    const std::vector<std::array<double, 4>> esquinas{{0, 0, 1, 1}, {10, 0, -1, 1}, {10, 10, -1, -1}, {0, 10, 1, -1}};
    for (auto [ex, ey, sx, sy] : esquinas) {
        EXPECT_FALSE(Tinta(im, caja.APixeles(ex, ey))) << ex << "," << ey;
        EXPECT_TRUE(Tinta(im, caja.APixeles(ex + sx * d, ey + sy * d))) << ex << "," << ey;
    }
    const std::vector<std::array<double, 2>> lados{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    for (auto [px, py] : lados) EXPECT_TRUE(Tinta(im, caja.APixeles(px, py))) << px << "," << py;
}

TEST_F(PolilineasPantalla, ArcosYTramoRectoAntesDeUnArco) {
    {
        // Radius 1 from (0, 0) to (2, 0): the half circle over the chord.
        LienzoPantalla caja(200, 200);
        Escala(caja, -1, 2, 4);
        std::vector<float> x{0, 0, 2}, y{0, 0, 0};
        const std::vector<float> r{0, 1, 0, 0};
        TrazarPolilineaEnPicture(caja, 2, x, y, r, 0.2f, 0, 0, 0, 0, 0);
        EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(1, 1)));
        EXPECT_FALSE(Tinta(caja.Imagen(), caja.APixeles(1, -1)));
        EXPECT_FALSE(Tinta(caja.Imagen(), caja.APixeles(1, 0)));
    }
    {
        // An arc that cannot be fitted (chord 2, radius 0.5) is left out.
        LienzoPantalla caja(200, 200);
        Escala(caja, -1, 2, 4);
        std::vector<float> x{0, 0, 2}, y{0, 0, 0};
        const std::vector<float> r{0, 0.5f, 0, 0};
        TrazarPolilineaEnPicture(caja, 2, x, y, r, 0.2f, 0, 0, 0, 0, 0);
        EXPECT_EQ(PixelesConTinta(caja.Imagen()), 0);
    }
    {
        // A straight run followed by an arc keeps its sharp corner.
        LienzoPantalla caja(200, 200);
        Escala(caja, -1, 3.5, 5);
        std::vector<float> x{0, 0, 2, 2}, y{0, 0, 0, 2};
        const std::vector<float> r{0, 0, -1, 0, 0};
        TrazarPolilineaEnPicture(caja, 3, x, y, r, 1, 0, 0, 0, 0, 0);
        EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(2, 0)));
        EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(1, 0)));
        // Radius -1 from (2, 0) to (2, 2): centre to the left, the arc bulges to the right.
        EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(3, 1)));
        EXPECT_FALSE(Tinta(caja.Imagen(), caja.APixeles(1, 1)));
    }
    {
        // One point draws nothing; two straight points a single line.
        LienzoPantalla caja(100, 100);
        Escala(caja, -1, 2, 4);
        std::vector<float> x{0, 1}, y{0, 1};
        TrazarPolilineaEnPicture(caja, 1, x, y, std::vector<float>(3, 0.0f), 0.2f, 0, 0, 0, 0, 0);
        EXPECT_EQ(PixelesConTinta(caja.Imagen()), 0);
        std::vector<float> x2{0, 0, 2}, y2{0, 0, 1};
        TrazarPolilineaEnPicture(caja, 2, x2, y2, std::vector<float>(4, 0.0f), 0.2f, 0, 0, 0, 0, 0);
        EXPECT_TRUE(Tinta(caja.Imagen(), caja.APixeles(1, 0.5)));
    }
}

}  // namespace
