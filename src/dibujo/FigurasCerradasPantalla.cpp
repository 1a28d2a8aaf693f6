// Circles and hoops, trapezoidal stirrups, triangles, free figures and the closed-stirrup sample on a
// picture box, with their dimension texts at the right.
#include <QPointF>
#include <cmath>
#include <vector>

#include "cartilla/GeometriaLinea.h"
#include "dibujo/AyudasPantalla.h"
#include "dibujo/FigurasPantalla.h"

using namespace pantalla;

namespace {

// One unit equally long on both axes, y upwards, the origin at mid-height a quarter of the visible
// width from the left edge. The figure's extent with its margins is ancho x alto; with alHigh set the
// height fills the box, otherwise the width fills half of it. An extent of nothing gives no scale.
bool Encuadrar(LienzoPantalla& caja, double ancho, double alto, bool alAlto) {
    const double W = caja.AnchoExterior(), H = caja.AltoExterior();
    if (!(ancho > 0) || !(alto > 0)) return false;
    if (alAlto) {
        caja.ScaleHeight(-alto);
        caja.ScaleWidth(alto * W / H);
        caja.ScaleLeft(-caja.ScaleWidth() / 4);
        caja.ScaleTop(alto / 2);
    } else {
        caja.ScaleWidth(2 * ancho);
        caja.ScaleHeight(-2 * ancho * H / W);
        caja.ScaleLeft(-ancho / 2);
        caja.ScaleTop(-caja.ScaleHeight() / 2);
    }
    return true;
}

void Poligono(LienzoPantalla& caja, const std::vector<QPointF>& p, int32_t color) {
    for (size_t i = 1; i < p.size(); ++i) caja.Line(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y(), color);
}

// Lines of text at x, one below the other, the first `lineas` line heights above the origin.
void Textos(LienzoPantalla& caja, int32_t colorTexto, double x, double lineas, const std::vector<QString>& textos) {
    caja.ForeColor(colorTexto);
    caja.CurrentY(-lineas * caja.TextHeight(QStringLiteral("A")));
    for (const QString& t : textos) {
        caja.CurrentX(x);
        caja.Print(t);
    }
}

QString Medida(float v) {
    return Formato(v, "##0.00#");
}

QString TextoGancho(const LineaAnalizada& r, const char* patron) {
    return QStringLiteral("g=") + Formato(r.LongitudGancho1, patron) +
           MarcaGancho(r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G"));
}

}  // namespace

void DibujarCirculoEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos) {
    const LineaAnalizada& r = Registro();
    const double W = caja.AnchoExterior(), H = caja.AltoExterior();
    if (W > 2 * H) {
        caja.ScaleHeight(-2);
        caja.ScaleWidth(2 * W / H);
        caja.ScaleLeft(-1);
        caja.ScaleTop(1);
    } else {
        caja.ScaleWidth(4);
        caja.ScaleHeight(-4 * H / W);
        caja.ScaleLeft(-1);
        caja.ScaleTop(2 * H / W);
    }
    caja.ForeColor(colorLinea);
    QPointF A, B;
    if (r.Traslapo == 0) {
        caja.Circle(0, 0, 0.9, colorLinea, Radianes(95), Radianes(85));
        A = QPointF(0.9 * std::cos(Radianes(85)), 0.9 * std::sin(Radianes(85)));
        B = QPointF(0.9 * std::cos(Radianes(95)), 0.9 * std::sin(Radianes(95)));
    } else {
        caja.Circle(0, 0, 0.9, colorLinea, Radianes(60), Radianes(270));
        caja.Circle(0, -0.1, 0.8, colorLinea, Radianes(270), Radianes(120));
        A = QPointF(-0.72 * std::cos(Radianes(60)), 0.72 * std::sin(Radianes(60)));
        B = QPointF(0.9 * std::cos(Radianes(60)), 0.9 * std::sin(Radianes(60)));
    }
    const double g = r.LongitudGancho1;
    // The hooks keep the drawing's proportion: a radius of 0.9 stands for half the diameter. Without a
    // diameter there is no proportion, and no hook is drawn.
    if (g > 0 && r.DiametroCirculo > 0) {
        const double q = g * 0.9 / (r.DiametroCirculo / 2.0);
        const double a1 = Radianes(r.ParametroForma1), a2 = Radianes(r.ParametroForma2);
        caja.Line(A.x(), A.y(), A.x(), A.y() - 0.2 * q, colorLinea);
        caja.Line(A.x(), A.y() - 0.2 * q, A.x() + 0.8 * q * std::cos(a1), A.y() - 0.2 * q - 0.8 * q * std::sin(a1),
                  colorLinea);
        caja.Line(B.x(), B.y(), B.x(), B.y() - 0.2 * q, colorLinea);
        caja.Line(B.x(), B.y() - 0.2 * q, B.x() - 0.8 * q * std::cos(a2), B.y() - 0.2 * q - 0.8 * q * std::sin(a2),
                  colorLinea);
    }
    if (!escribirTextos) return;
    std::vector<QString> textos{QStringLiteral("ø=") + Medida(r.DiametroCirculo)};
    if (r.Traslapo > 0) textos.push_back(QStringLiteral("Traslapo=") + Medida(r.Traslapo));
    if (g > 0) textos.push_back(TextoGancho(r, "###0.00"));
    Textos(caja, colorTexto, 1, 1.5, textos);
}

void DibujarEstriboMuestra(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos) {
    const LineaAnalizada& r = Registro();
    const double b = r.DimensionA, h = r.Altura, g = r.LongitudGancho1;
    const double c = Radianes(r.ParametroForma1), k = Radianes(r.ParametroForma2);
    caja.FillStyle(vbFSTransparent);
    caja.DrawWidth(1);
    // A stirrup without width or height has no figure to draw.
    if (!(b > 0) || !(h > 0)) return;
    const double Wf = b + 0.2, Hf = b * std::sin(c) + h + 0.2;
    const bool alAlto = Hf > Wf;
    if (!Encuadrar(caja, Wf, Hf, alAlto)) return;
    // The part above the rectangle, where the closing side rises, is kept in the box.
    caja.ScaleTop(alAlto ? b * std::sin(c) + h / 2 + 0.1 : -caja.ScaleHeight() / 2 + 0.1);

    const QPointF P2(b / 2 - 0.03, h / 2);
    const QPointF P1 = P2 - g * QPointF(std::sin(k), std::cos(k));
    const QPointF P3(b / 2, h / 2), P4(b / 2, -h / 2), P5(-b / 2, -h / 2), P6(-b / 2, h / 2);
    const QPointF P7 = P6 + b * QPointF(std::cos(c), std::sin(c));
    const QPointF P8 = P7 + 0.03 * QPointF(std::sin(c), -std::cos(c));
    const QPointF P9 = P8 - g * QPointF(std::cos(c + k), std::sin(c + k));
    caja.ForeColor(colorLinea);
    Poligono(caja, {P1, P2, P3, P4, P5, P6, P7, P8, P9}, colorLinea);
    if (!escribirTextos) return;
    Textos(caja, colorTexto, b / 2 + 0.05, 1,
           {Medida(r.DimensionA) + QStringLiteral("x") + Medida(r.Altura), TextoGancho(r, "###0.00#")});
}

void DibujarTrapecioEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos) {
    const LineaAnalizada& r = Registro();
    const double b1 = r.DimensionA, b2 = r.DimensionB, h = r.Altura;
    caja.FillStyle(vbFSTransparent);
    // Without height, or without any width, there is no figure to draw.
    if (!(h > 0) || !(std::max(b1, b2) > 0)) return;
    if (!Encuadrar(caja, std::max(b1, b2) + 0.2, h + 0.2, h > b1)) return;
    caja.ForeColor(colorLinea);
    if (r.ParametroForma1 == 1) {
        Poligono(caja,
                 {{-b2 / 2, -h / 2}, {-b2 / 2 + b1, -h / 2}, {b2 / 2, h / 2}, {-b2 / 2, h / 2}, {-b2 / 2, -h / 2}},
                 colorLinea);
    } else {
        Poligono(caja, {{-b1 / 2, -h / 2}, {b1 / 2, -h / 2}, {b2 / 2, h / 2}, {-b2 / 2, h / 2}, {-b1 / 2, -h / 2}},
                 colorLinea);
    }
    // The two hook ends at the top-right corner; their size does not follow the hook length.
    caja.Line(b2 / 2 - 0.03, h / 2, b2 / 2 - 0.10, h / 2 - 0.07, colorLinea);
    caja.Line(b2 / 2, h / 2 - 0.03, b2 / 2 - 0.07, h / 2 - 0.10, colorLinea);
    if (!escribirTextos) return;
    Textos(caja, colorTexto, (b1 + b2) / 4 + 0.1, 2,
           {QStringLiteral("b1=") + Medida(r.DimensionA), QStringLiteral("b2=") + Medida(r.DimensionB),
            QStringLiteral("h=") + Medida(r.Altura), TextoGancho(r, "###0.00")});
}

void DibujarTrianguloEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto) {
    const LineaAnalizada& r = Registro();
    const double b1 = r.DimensionA, b2 = r.DimensionB, h = r.Altura;
    caja.FillStyle(vbFSTransparent);
    if (!(h > 0) || !(b1 > 0)) return;
    if (!Encuadrar(caja, b1 + 0.2, h + 0.2, h > b1)) return;
    caja.ForeColor(colorLinea);
    Poligono(caja, {{-b1 / 2, -h / 2}, {b1 / 2, -h / 2}, {b2 / 2, h / 2}, {-b2 / 2, h / 2}, {-b1 / 2, -h / 2}},
             colorLinea);
    caja.Line(b2 / 2, h / 2, b2 / 2, h / 2 - 0.07, colorLinea);
    caja.Line(-b2 / 2, h / 2, -b2 / 2, h / 2 - 0.07, colorLinea);
    Textos(caja, colorTexto, (b1 + b2) / 4 + 0.1, 2,
           {QStringLiteral("b1=") + Medida(r.DimensionA), QStringLiteral("h=") + Medida(r.Altura),
            TextoGancho(r, "###0.00")});
}

void DibujarTriangulo2EnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto) {
    const LineaAnalizada& r = Registro();
    const double L1 = r.Lado1, hT = r.DimensionY, g = r.LongitudGancho1;
    caja.FillStyle(vbFSTransparent);
    const double Wf = L1 + 0.2, Hf = hT + 0.2;
    // A first side of 0 has no apex to place, a height of 0 no triangle: nothing is drawn.
    if (!(L1 > 0) || !(hT > 0) || !Encuadrar(caja, Wf, Hf, Hf > Wf)) return;
    const double d = AbscisaVerticeTriangulo(r.Lado1, r.Lado2, r.Lado3);
    caja.ForeColor(colorLinea);
    Poligono(caja, {{-L1 / 2, -hT / 2}, {L1 / 2, -hT / 2}, {L1 / 2 - d, hT / 2}, {-L1 / 2, -hT / 2}}, colorLinea);
    caja.Line(-L1 / 2, -hT / 2, -L1 / 2 + g * std::cos(Radianes(30)), -hT / 2 + g * std::sin(Radianes(30)), colorLinea);
    caja.Line(-L1 / 2, -hT / 2, -L1 / 2 + g * std::cos(Radianes(45)), -hT / 2 + g * std::sin(Radianes(45)), colorLinea);
    Textos(caja, colorTexto, (L1 + 0.2) / 4 + 0.1, 2,
           {QStringLiteral("L1=") + Medida(r.Lado1), QStringLiteral("L2=") + Medida(r.Lado2),
            QStringLiteral("L3=") + Medida(r.Lado3), TextoGancho(r, "###0.00")});
}

void DibujarFiguraLibreEnPicture(LienzoPantalla& caja, int32_t colorTexto) {
    const LineaAnalizada& r = Registro();
    caja.FillStyle(vbFSTransparent);
    caja.ScaleLeft(0);
    caja.ScaleTop(1);
    caja.ScaleWidth(1);
    caja.ScaleHeight(-1);
    QString texto = QStringLiteral("L=") + Medida(r.Longitud);
    if (r.NumeroSegmentos > 0) texto += QStringLiteral("  Dob90=") + Str(r.NumeroSegmentos);
    caja.ForeColor(colorTexto);
    Escribir(caja, 0.5 - caja.TextWidth(texto) / 2, -2 * caja.TextHeight(texto), texto);
}
