// The picture-box drawing: user scales, lines, circles and arcs, texts and the back buffer.
#include <gtest/gtest.h>
#include <QImage>
#include <cmath>

#include "comun/Entorno.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"

namespace {

class Lienzo : public PruebaKestra {};

constexpr double kPiLienzo = 3.14159265358979;

bool Tinta(const QImage& imagen, QPointF p) {
    // Any pixel of the 3 x 3 square around the point differs from white.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = qRound(p.x()) + dx, y = qRound(p.y()) + dy;
            if (x >= 0 && y >= 0 && x < imagen.width() && y < imagen.height() &&
                imagen.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    return false;
}

// A figure in the units of a scale whose x runs from left over width and whose y grows upwards
// from bottom over the same length per unit; `f` multiplies every coordinate.
void Figura(LienzoPantalla& l, double izquierda, double abajo, double f) {
    const double ancho = 100 * f;
    l.ScaleLeft(izquierda);
    l.ScaleWidth(ancho);
    l.ScaleHeight(-ancho * l.AltoExterior() / l.AnchoExterior());
    l.ScaleTop(abajo - l.ScaleHeight());
    auto x = [&](double v) { return izquierda + v * f; };
    auto y = [&](double v) { return abajo + v * f; };
    l.DrawWidth(2);
    l.ForeColor(RGB(0, 0, 0));
    l.Line(x(10), y(10), x(90), y(10));
    l.Line(x(90), y(10), x(90), y(60), RGB(255, 0, 0));
    l.Line(x(20), y(20), x(40), y(40), std::nullopt, true);
    l.Circle(x(60), y(35), 10 * f);
    l.Circle(x(60), y(35), 20 * f, RGB(0, 0, 255), 0, kPiLienzo / 2);
}

TEST_F(Lienzo, LaMismaFiguraEnDosEscalas) {
    LienzoPantalla a(200, 150), b(200, 150);
    Figura(a, 0, 0, 1);
    Figura(b, -250, 1000, 2.5);
    const QImage ia = a.Imagen(), ib = b.Imagen();
    int distintos = 0;
    for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x)
            if (std::abs(qGray(ia.pixel(x, y)) - qGray(ib.pixel(x, y))) > 60) ++distintos;
    EXPECT_LT(distintos, 5);
    // y grows upwards: y = 10 lies near the bottom, 2 pixels per unit.
    EXPECT_TRUE(Tinta(ia, QPointF(50 * 2, 150 - 10 * 2)));
    EXPECT_FALSE(Tinta(ia, QPointF(50 * 2, 10 * 2)));
    // The second segment is red.
    const QPointF rojo = a.APixeles(90, 40);
    EXPECT_EQ(QColor(ia.pixel(qRound(rojo.x()), qRound(rojo.y()))), QColor(255, 0, 0));
    // The arc from 0 to 90 degrees runs counter-clockwise on screen: it passes above-right of
    // the centre, not below.
    const QPointF arriba = a.APixeles(60 + 20 * std::cos(kPiLienzo / 4), 35 + 20 * std::sin(kPiLienzo / 4));
    const QPointF abajo = a.APixeles(60 + 20 * std::cos(kPiLienzo / 4), 35 - 20 * std::sin(kPiLienzo / 4));
    EXPECT_LT(arriba.y(), abajo.y());
    EXPECT_TRUE(Tinta(ia, arriba));
    EXPECT_FALSE(Tinta(ia, abajo));
}

TEST_F(Lienzo, EscalaSeLeeComoSeDio) {
    LienzoPantalla l(300, 200);
    // Natural units: twips, 15 to a pixel.
    EXPECT_EQ(l.ScaleWidth(), 4500);
    EXPECT_EQ(l.ScaleHeight(), 3000);
    EXPECT_EQ(l.AnchoExterior(), 4500);
    EXPECT_EQ(l.AltoExterior(), 3000);
    l.ScaleLeft(-5);
    l.ScaleTop(12.5);
    l.ScaleWidth(30);
    l.ScaleHeight(-20);
    EXPECT_EQ(l.ScaleLeft(), -5);
    EXPECT_EQ(l.ScaleTop(), 12.5);
    EXPECT_EQ(l.ScaleWidth(), 30);
    EXPECT_EQ(l.ScaleHeight(), -20);
    struct Caso {
        double x, y, px, py;
    } casos[] = {{-5, 12.5, 0, 0}, {25, -7.5, 300, 200}, {10, 2.5, 150, 100}, {-5, -7.5, 0, 200}};
    for (const Caso& c : casos) {
        EXPECT_NEAR(l.APixeles(c.x, c.y).x(), c.px, 1e-9);
        EXPECT_NEAR(l.APixeles(c.x, c.y).y(), c.py, 1e-9);
    }
    // A user scale stays when the box grows; twips follow the box.
    l.Redimensionar(600, 400);
    EXPECT_EQ(l.ScaleWidth(), 30);
    l.ResetScale();
    EXPECT_EQ(l.ScaleLeft(), 0);
    EXPECT_EQ(l.ScaleWidth(), 9000);
    EXPECT_EQ(l.ScaleHeight(), 6000);
}

TEST_F(Lienzo, TextoEnLaPosicionYAltoNegativoConYHaciaArriba) {
    LienzoPantalla l(400, 300);
    l.ScaleLeft(0);
    l.ScaleTop(300);
    l.ScaleWidth(400);
    l.ScaleHeight(-300);
    l.FontSize(10);
    const double alto = l.TextHeight("Ag");
    EXPECT_LT(alto, 0);
    EXPECT_GT(l.TextWidth("Ancho"), l.TextWidth("A"));
    EXPECT_NEAR(l.TextHeight("a\r\nb"), 2 * alto, 1e-9);
    l.CurrentX(100);
    l.CurrentY(200);
    l.Print("Hola");
    // One line down on screen: y decreases in this scale; x stays.
    EXPECT_NEAR(l.CurrentY(), 200 + alto, 1e-9);
    EXPECT_EQ(l.CurrentX(), 100);
    // The text's top-left corner is at (100, 200): ink right of and below that point only.
    const QImage i = l.Imagen();
    int dentro = 0, fuera = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            if (i.pixel(x, y) == qRgb(255, 255, 255)) continue;
            const bool enCaja = x >= 100 && x <= 100 + l.TextWidth("Hola") && y >= 100 && y <= 100 - alto;
            (enCaja ? dentro : fuera)++;
        }
    EXPECT_GT(dentro, 20);
    EXPECT_EQ(fuera, 0);
}

TEST_F(Lienzo, RellenoDeCirculosYBorrado) {
    LienzoPantalla l(100, 100);
    l.ScaleLeft(0);
    l.ScaleTop(0);
    l.ScaleWidth(100);
    l.ScaleHeight(100);
    l.Circle(50, 50, 20);
    EXPECT_EQ(QColor(l.Imagen().pixel(50, 50)), QColor(Qt::white));
    EXPECT_EQ(l.CurrentX(), 50);
    l.FillStyle(vbFSSolid);
    l.FillColor(RGB(0, 200, 0));
    l.Circle(50, 50, 20);
    EXPECT_EQ(QColor(l.Imagen().pixel(50, 50)), QColor(0, 200, 0));
    // Arcs are not filled.
    l.Circle(20, 20, 10, std::nullopt, 0, kPiLienzo);
    EXPECT_EQ(QColor(l.Imagen().pixel(20, 17)), QColor(Qt::white));
    l.Line(0, 90, 100, 90);
    EXPECT_EQ(l.CurrentX(), 100);
    EXPECT_EQ(l.CurrentY(), 90);
    l.Cls();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(l.Imagen().pixel(x, y), qRgb(255, 255, 255));
    EXPECT_EQ(l.CurrentX(), 0);
    EXPECT_EQ(l.CurrentY(), 0);
    // A dashed line leaves gaps; a solid one does not.
    l.DrawStyle(vbDash);
    l.Line(0, 50, 100, 50);
    int huecos = 0;
    for (int x = 5; x < 95; ++x) huecos += l.Imagen().pixel(x, 50) == qRgb(255, 255, 255);
    EXPECT_GT(huecos, 5);
}

// After clearing, the next text starts at the scale's top-left corner: left and top of the scale,
// whatever the scale is.
TEST_F(Lienzo, BorrarDevuelveLaPosicionALaEsquinaDeLaEscala) {
    LienzoPantalla l(200, 100);
    l.ScaleLeft(-5);
    l.ScaleTop(40);
    l.ScaleWidth(100);
    l.ScaleHeight(-50);  // y grows upwards, from -10 at the bottom to 40 at the top
    l.Line(10, 0, 60, 30);
    l.Cls();
    EXPECT_EQ(l.CurrentX(), -5);
    EXPECT_EQ(l.CurrentY(), 40);
    l.FontSize(10);
    l.Print("Hola");
    // Ink lies in the text's box at the picture's top-left pixel corner only.
    const QPointF fin = l.APixeles(-5 + l.TextWidth("Hola"), 40 + l.TextHeight("Hola"));
    const QImage i = l.Imagen();
    int dentro = 0, fuera = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            if (i.pixel(x, y) == qRgb(255, 255, 255)) continue;
            (x <= fin.x() + 1 && y <= fin.y() + 1 ? dentro : fuera)++;
        }
    EXPECT_GT(dentro, 20);
    EXPECT_EQ(fuera, 0);
}

TEST_F(Lienzo, ImagenEscaladaAlRectangulo) {
    LienzoPantalla l(100, 100);
    l.ScaleLeft(0);
    l.ScaleTop(100);
    l.ScaleWidth(100);
    l.ScaleHeight(-100);
    QImage roja(10, 10, QImage::Format_RGB32);
    roja.fill(QColor(255, 0, 0));
    l.PaintPicture(roja, 10, 80, 40, -30);  // from y 80 down to 50
    EXPECT_EQ(QColor(l.Imagen().pixel(30, 35)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(l.Imagen().pixel(30, 60)), QColor(Qt::white));
    l.PaintPicture(QImage(), 0, 0, 100, 100);  // nothing
    EXPECT_EQ(QColor(l.Imagen().pixel(80, 80)), QColor(Qt::white));
}

}  // namespace
