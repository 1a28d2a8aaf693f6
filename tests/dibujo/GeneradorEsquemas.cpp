// The scheme pictures of joists, connectors, dowel baskets and pile cages that the program folder
// ships, drawn here. The generator does not run with the tests; after a change run it by hand:
//   KESTRA_GENERAR=$PWD/datos/programa build/test/tests/pruebas_dibujo
//       --gtest_also_run_disabled_tests --gtest_filter='*GenerarEsquemas*'
// (one command line).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int Lado = 400;
const QColor Acero(60, 60, 70);
const QColor Soldadura(150, 40, 40);

QImage Lienzo(const std::function<void(QPainter&)>& dibujar) {
    QImage imagen(Lado, Lado, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, true);
    dibujar(p);
    return imagen;
}

QPen Pluma(double ancho, const QColor& color = Acero) {
    return QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A joist in side view: top and bottom chords with a zigzag web, on its end bearings; with connectors,
// studs stand on the top chord.
void Joist(QPainter& p, bool conConectores) {
    const double x0 = 30, x1 = 370, arriba = 150, abajo = 260;
    p.setPen(Pluma(7));
    p.drawLine(QPointF(x0, arriba), QPointF(x1, arriba));
    p.drawLine(QPointF(x0 + 30, abajo), QPointF(x1 - 30, abajo));
    p.setPen(Pluma(4));
    QPainterPath alma;
    alma.moveTo(x0 + 10, arriba);
    const int tramos = 8;
    for (int i = 0; i <= tramos; ++i) {
        const double x = x0 + 30 + (x1 - x0 - 60) * i / tramos;
        alma.lineTo(x, (i % 2 == 0) ? abajo : arriba);
    }
    alma.lineTo(x1 - 10, arriba);
    p.drawPath(alma);
    p.setPen(Pluma(5));
    p.drawLine(QPointF(x0, arriba), QPointF(x0, arriba + 25));
    p.drawLine(QPointF(x1, arriba), QPointF(x1, arriba + 25));
    if (conConectores) {
        p.setPen(Pluma(4, Soldadura));
        for (int i = 0; i < 7; ++i) {
            const double x = x0 + 40 + i * 48;
            p.drawLine(QPointF(x, arriba), QPointF(x, arriba - 40));
            p.drawLine(QPointF(x - 10, arriba - 40), QPointF(x + 10, arriba - 40));
        }
    }
}

// A connector: a bar bent as a stirrup-like loop with its two legs welded to a base plate.
void Conector(QPainter& p) {
    p.setPen(Pluma(3));
    p.setBrush(QColor(220, 220, 225));
    p.drawRect(QRectF(90, 300, 220, 24));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pluma(10));
    QPainterPath barra;
    barra.moveTo(140, 300);
    barra.lineTo(140, 120);
    barra.arcTo(QRectF(140, 60, 120, 120), 180, -180);
    barra.lineTo(260, 300);
    p.drawPath(barra);
    p.setPen(Pluma(6, Soldadura));
    p.drawLine(QPointF(125, 298), QPointF(155, 298));
    p.drawLine(QPointF(245, 298), QPointF(275, 298));
}

// A dowel basket in perspective: two wire rails with their legs, and the dowels across them.
void Pasajunta(QPainter& p) {
    auto punto = [](double u, double v, double alto) { return QPointF(60 + u + 0.5 * v, 300 - 0.35 * v - alto); };
    p.setPen(Pluma(4));
    for (double v : {60.0, 240.0}) {
        p.drawLine(punto(0, v, 0), punto(200, v, 0));
        p.drawLine(punto(0, v, 50), punto(200, v, 50));
        for (double u = 0; u <= 200; u += 50) p.drawLine(punto(u, v, 0), punto(u, v, 50));
    }
    p.setPen(Pluma(8));
    for (double u = 0; u <= 200; u += 50) p.drawLine(punto(u, 0, 50), punto(u, 300, 50));
}

// A pile cage: the longitudinal bars of a cylinder with spirals or with hoops around them.
void Pilote(QPainter& p, bool espiral) {
    const double cx = 200, radio = 90, arriba = 50, abajo = 350, achatado = 0.3;
    p.setPen(Pluma(5));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 2 * 3.14159265358979 / 8;
        if (std::sin(a) < -0.2) continue;
        const double x = cx + radio * std::cos(a);
        p.drawLine(QPointF(x, arriba), QPointF(x, abajo));
    }
    p.setPen(Pluma(3, Soldadura));
    if (espiral) {
        QPainterPath helice;
        const int pasos = 720;
        for (int i = 0; i <= pasos; ++i) {
            const double t = i * 2 * 3.14159265358979 * 6 / pasos;
            const QPointF q(cx + radio * std::cos(t),
                            arriba + 10 + (abajo - arriba - 20) * i / pasos + radio * achatado * std::sin(t));
            if (i == 0)
                helice.moveTo(q);
            else
                helice.lineTo(q);
        }
        p.drawPath(helice);
    } else {
        for (int k = 0; k < 7; ++k) {
            const double y = arriba + 20 + k * (abajo - arriba - 40) / 6.0;
            p.drawEllipse(QPointF(cx, y), radio, radio * achatado);
        }
    }
}

}  // namespace

TEST(GeneradorEsquemas, DISABLED_GenerarEsquemas) {
    const QString destino = qEnvironmentVariable("KESTRA_GENERAR");
    ASSERT_FALSE(destino.isEmpty()) << "KESTRA_GENERAR names the folder to write into";
    const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> esquemas = {
        {"EsquemaJoist.jpg", [](QPainter& p) { Joist(p, false); }},
        {"EsquemaJoistCC.jpg", [](QPainter& p) { Joist(p, true); }},
        {"EsquemaConector.jpg", Conector},
        {"EsquemaPasajunta.jpg", Pasajunta},
        {"EsquemaPiloteE.jpg", [](QPainter& p) { Pilote(p, true); }},
        {"EsquemaPiloteC.jpg", [](QPainter& p) { Pilote(p, false); }},
    };
    for (const auto& [nombre, dibujar] : esquemas) {
        EXPECT_TRUE(Lienzo(dibujar).save(QDir(destino).filePath(QString::fromLatin1(nombre)), "JPG", 90)) << nombre;
    }
}
