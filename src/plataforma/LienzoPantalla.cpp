/*
 * Draws into a back-buffer QImage in user units and can record every call in a list. Each drawing
 * method maps its points through APixeles, which applies ScaleLeft/ScaleTop and the
 * pixels-per-unit factors taken from the scale, then paints with Pincel's pen. Before or after
 * painting it passes a TrazoPantalla to Anotar, which appends it only while a list is set through
 * Registrar. Most drawing methods then move the current position, which Print uses for its next
 * line.
 */
#include "plataforma/LienzoPantalla.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// Written into every image so that QFontMetricsF and QPainter on it turn points into pixels at 96
// per inch: 96 / 0.0254 rounds to 3780 dots per metre, and the default 8.25 pt font is then 11
// pixels tall.
constexpr double kPuntosPorPulgadaPantalla = 96.0;
constexpr double kDosPi = 6.283185307179586;
// QPainterPath takes its arc angles in degrees, while the arc methods take radians.
constexpr double kGradosPorRadian = 57.29577951308232;

// A zero or negative size still gives a 1 by 1 image, so later painting and the pixels-per-unit
// division always have a valid image.
QImage ImagenVacia(int ancho, int alto, int32_t fondo) {
    QImage imagen(std::max(1, ancho), std::max(1, alto), QImage::Format_RGB32);
    imagen.setDotsPerMeterX(qRound(kPuntosPorPulgadaPantalla / 0.0254));
    imagen.setDotsPerMeterY(qRound(kPuntosPorPulgadaPantalla / 0.0254));
    imagen.fill(ColorDeRGB(fondo));
    return imagen;
}

// Qt does not accept a point size of zero or below, so such a size becomes 0.5 points.
QFont FuentePantalla(double tamano) {
    QFont fuente(FuenteInstalada(QStringLiteral("MS Sans Serif")));
    fuente.setPointSizeF(tamano > 0.5 ? tamano : 0.5);
    return fuente;
}

// CRLF, CR and LF each count as one break. A trailing break adds an empty last line, so "a\n" is
// two lines. The empty text is one empty line, which is how TextHeight of the empty text gives the
// height of one line.
QStringList Lineas(const QString& texto) {
    static const QRegularExpression salto(QStringLiteral("\r\n|\r|\n"));
    return texto.split(salto);
}

}  // namespace

// ResetScale runs after the image exists because the twips scale is taken from the image's size,
// which is at least 1 pixel.
LienzoPantalla::LienzoPantalla(int anchoPixeles, int altoPixeles)
    : imagen_(ImagenVacia(anchoPixeles, altoPixeles, 0xffffff)) {
    ResetScale();
}

void LienzoPantalla::Redimensionar(int anchoPixeles, int altoPixeles) {
    if (anchoPixeles == imagen_.width() && altoPixeles == imagen_.height()) return;
    // The new image starts in the back colour and gets the old one drawn at its origin. A larger
    // size therefore shows the back colour on the right and bottom, and a smaller one cuts there.
    // The painter's scope ends before the assignment, so painting on the image has finished.
    QImage nueva = ImagenVacia(anchoPixeles, altoPixeles, fondo_);
    {
        QPainter pintor(&nueva);
        pintor.drawImage(0, 0, imagen_);
    }
    imagen_ = nueva;
    // Only the twips scale follows the size. Once any Scale setter has run, the user units keep
    // their values and stretch over the new pixels.
    if (!escalaUsuario_) {
        ancho_ = imagen_.width() * TwipsPorPixel;
        alto_ = imagen_.height() * TwipsPorPixel;
    }
}

// Lines, boxes, circles, arcs and the Borrar record of Cls take the current draw width and style
// here. Text and picture records keep the struct's defaults.
void LienzoPantalla::Anotar(TrazoPantalla t) const {
    if (registro_ == nullptr) return;
    if (t.tipo != TrazoPantalla::Tipo::Texto && t.tipo != TrazoPantalla::Tipo::Imagen) {
        t.ancho = grosor_;
        t.estilo = trazo_;
    }
    registro_->push_back(std::move(t));
}

// The erase is recorded before the image is filled. The position goes to the scale's left and top,
// not to pixel zero.
void LienzoPantalla::Cls() {
    Anotar(TrazoPantalla{});
    imagen_.fill(ColorDeRGB(fondo_));
    x_ = izquierda_;
    y_ = arriba_;
}

// Each setter marks the scale as the user's, which stops Redimensionar from replacing the width
// and height.
void LienzoPantalla::ScaleLeft(double v) {
    izquierda_ = v;
    escalaUsuario_ = true;
}
void LienzoPantalla::ScaleTop(double v) {
    arriba_ = v;
    escalaUsuario_ = true;
}
void LienzoPantalla::ScaleWidth(double v) {
    ancho_ = v;
    escalaUsuario_ = true;
}
void LienzoPantalla::ScaleHeight(double v) {
    alto_ = v;
    escalaUsuario_ = true;
}

void LienzoPantalla::ResetScale() {
    escalaUsuario_ = false;
    izquierda_ = 0;
    arriba_ = 0;
    ancho_ = imagen_.width() * TwipsPorPixel;
    alto_ = imagen_.height() * TwipsPorPixel;
}

// A negative ScaleWidth gives a negative factor and mirrors x. A zero scale width gives 0, so
// every x maps to pixel 0. Example: 100 pixels over 1500 twips is 1/15 pixel per unit.
double LienzoPantalla::PixelesPorUnidadX() const {
    return ancho_ != 0 ? imagen_.width() / ancho_ : 0;
}
double LienzoPantalla::PixelesPorUnidadY() const {
    return alto_ != 0 ? imagen_.height() / alto_ : 0;
}

// Example: ScaleTop 10 and ScaleHeight -10 on a 200-pixel-high image give -20 pixels per unit, so
// y = 10 maps to pixel 0 and y = 0 maps to pixel 200.
QPointF LienzoPantalla::APixeles(double x, double y) const {
    return QPointF((x - izquierda_) * PixelesPorUnidadX(), (y - arriba_) * PixelesPorUnidadY());
}

// The width is in pixels and is not scaled. Round caps and joins make wide segments end smoothly.
void LienzoPantalla::Pincel(QPainter& pintor, int32_t color) const {
    const Qt::PenStyle estilo = EstiloLineaQt(trazo_);
    pintor.setPen(QPen(ColorDeRGB(color), grosor_, estilo, Qt::RoundCap, Qt::RoundJoin));
}

void LienzoPantalla::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color, bool caja) {
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    Pincel(pintor, color.value_or(color_));
    const QPointF a = APixeles(x1, y1), b = APixeles(x2, y2);
    {
        TrazoPantalla t;
        t.tipo = caja ? TrazoPantalla::Tipo::Caja : TrazoPantalla::Tipo::Linea;
        t.a = a;
        t.b = b;
        t.color = color.value_or(color_);
        Anotar(t);
    }
    if (caja) {
        pintor.setBrush(Qt::NoBrush);
        // Normalizing lets the corners come in any order, including the order a negative scale
        // produces.
        pintor.drawRect(QRectF(a, b).normalized());
    } else {
        pintor.drawLine(a, b);
    }
    x_ = x2;
    y_ = y2;
}

void LienzoPantalla::Circle(double cx, double cy, double radio, std::optional<int32_t> color) {
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    Pincel(pintor, color.value_or(color_));
    if (relleno_ == vbFSSolid)
        pintor.setBrush(ColorDeRGB(colorRelleno_));
    else
        pintor.setBrush(Qt::NoBrush);
    // Only the horizontal factor sets the radius, and its absolute value is used, so the circle
    // stays round in pixels under any scale. Example: a radius of 150 twips at 1/15 pixel per unit
    // is 10 pixels.
    const double r = std::abs(radio * PixelesPorUnidadX());
    pintor.drawEllipse(APixeles(cx, cy), r, r);
    TrazoPantalla t;
    t.tipo = TrazoPantalla::Tipo::Circulo;
    t.a = APixeles(cx, cy);
    t.radio = r;
    t.color = color.value_or(color_);
    t.relleno = relleno_ == vbFSSolid;
    t.colorRelleno = colorRelleno_;
    Anotar(t);
    x_ = cx;
    y_ = cy;
}

// The position moves before any early return, so an arc that draws nothing still moves it to the
// centre.
void LienzoPantalla::Circle(double cx, double cy, double radio, std::optional<int32_t> color, double inicio,
                            double fin) {
    x_ = cx;
    y_ = cy;
    // Maps any angle into [0, 2π). Example: start -π/2 becomes 3π/2 and end 0 stays 0, so the
    // sweep is -3π/2 + 2π = π/2.
    auto normal = [](double a) {
        a = std::fmod(a, kDosPi);
        return a < 0 ? a + kDosPi : a;
    };
    const double a = normal(inicio);
    double barrido = normal(fin) - a;
    if (barrido < 0) barrido += kDosPi;
    // A request spanning a whole turn or more draws the full circle. Equal angles after
    // normalizing, such as 0 and 2π... (whole turn), or 1 and 1, give a zero sweep, which draws
    // and records nothing.
    if (std::abs(fin - inicio) >= kDosPi) barrido = kDosPi;
    if (barrido <= 0) return;
    const double r = std::abs(radio * PixelesPorUnidadX());
    const QPointF centro = APixeles(cx, cy);
    {
        TrazoPantalla t;
        t.tipo = TrazoPantalla::Tipo::Arco;
        t.a = centro;
        t.radio = r;
        t.inicio = inicio;
        t.fin = fin;
        t.color = color.value_or(color_);
        Anotar(t);
    }
    const QRectF caja(centro.x() - r, centro.y() - r, 2 * r, 2 * r);
    QPainterPath camino;
    // arcMoveTo starts the path on the arc itself, so no line is drawn from the path's origin.
    // Qt's angles go counter-clockwise on the pixel box, which makes the direction independent of
    // the user y axis.
    camino.arcMoveTo(caja, a * kGradosPorRadian);
    camino.arcTo(caja, a * kGradosPorRadian, barrido * kGradosPorRadian);
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    Pincel(pintor, color.value_or(color_));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(camino);
}

void LienzoPantalla::Print(const QString& texto) {
    const QStringList lineas = Lineas(texto);
    const QFont fuente = FuentePantalla(tamano_);
    const QFontMetricsF metricas(fuente, &imagen_);
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setFont(fuente);
    pintor.setPen(ColorDeRGB(color_));
    // The line height comes in user units with the sign of ScaleHeight. Adding it moves y one line
    // down on the screen whichever way the scale runs.
    const double altoLinea = TextHeight(QString());
    for (const QString& linea : lineas) {
        const QPointF p = APixeles(x_, y_);
        // The text is placed by its baseline, so the current position is moved down by the ascent
        // to become the top-left corner. Empty lines draw nothing but are still recorded and still
        // advance y. x does not change between lines.
        if (!linea.isEmpty()) pintor.drawText(QPointF(p.x(), p.y() + metricas.ascent()), linea);
        TrazoPantalla t;
        t.tipo = TrazoPantalla::Tipo::Texto;
        t.a = p;
        t.color = color_;
        t.texto = linea;
        t.tamano = tamano_;
        Anotar(t);
        y_ += altoLinea;
    }
}

// The widest line is measured in pixels and then converted, and the result carries the sign of
// ScaleWidth. Example: 60 pixels at 1/15 pixel per unit is 900 twips. A zero factor gives 0.
double LienzoPantalla::TextWidth(const QString& texto) const {
    const QFontMetricsF metricas(FuentePantalla(tamano_), &imagen_);
    double ancho = 0;
    for (const QString& l : Lineas(texto)) ancho = std::max(ancho, metricas.horizontalAdvance(l));
    const double ppu = PixelesPorUnidadX();
    return ppu != 0 ? ancho / std::abs(ppu) * (ancho_ < 0 ? -1 : 1) : 0;
}

double LienzoPantalla::TextHeight(const QString& texto) const {
    const QFontMetricsF metricas(FuentePantalla(tamano_), &imagen_);
    // Line spacing is multiplied by the line count, so "a\nb" is two line spacings. Dividing by
    // the signed factor makes the height negative when y grows upwards.
    const double pixeles = metricas.lineSpacing() * double(Lineas(texto).size());
    const double ppu = PixelesPorUnidadY();
    return ppu != 0 ? pixeles / ppu : 0;
}

// A null picture is neither recorded nor drawn. The normalized rectangle accepts negative widths
// or a mirrored scale but does not mirror the picture. The current position stays where it was.
void LienzoPantalla::PaintPicture(const QImage& imagen, double x, double y, double ancho, double alto) {
    if (imagen.isNull()) return;
    TrazoPantalla t;
    t.tipo = TrazoPantalla::Tipo::Imagen;
    t.a = APixeles(x, y);
    t.b = APixeles(x + ancho, y + alto);
    Anotar(t);
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    pintor.drawImage(QRectF(APixeles(x, y), APixeles(x + ancho, y + alto)).normalized(), imagen);
}
