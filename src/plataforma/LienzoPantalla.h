#pragma once
// The drawing of a picture box on screen: a back buffer picture, the user scale and the drawing state
// (current position, fore colour, fill, line width and style, font size). The picture-box widget
// (CajaDibujoWidget) shows it; the drawing itself lives here so that it works without windows.
//
// Coordinates are user units: the visible area spans ScaleLeft..ScaleLeft+ScaleWidth across and
// ScaleTop..ScaleTop+ScaleHeight down; a negative ScaleHeight makes y grow upwards. Until a scale is
// set (and after ResetScale) the units are twips, 15 to a screen pixel, origin at the top-left corner.
// Colours are RGB in a 32-bit integer, red in the low byte (ColorVB.h).
#include <QImage>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Draw styles of lines.
enum EstiloTrazo : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5 };
// Fill styles of full circles.
enum EstiloRellenoPantalla : int { vbFSSolid = 0, vbFSTransparent = 1 };

constexpr double TwipsPorPixel = 15.0;

// One drawing call as a recording box keeps it (tests): positions and sizes in pixels of the box.
struct TrazoPantalla {
    enum class Tipo { Borrar, Linea, Caja, Circulo, Arco, Texto, Imagen };
    Tipo tipo = Tipo::Borrar;
    QPointF a, b;       // ends of a line or box; centre of a circle; top-left of a text; corners of a picture
    double radio = 0;   // circle and arc
    double inicio = 0;  // arc start and end, radians
    double fin = 0;
    int32_t color = 0;     // pen or text colour
    int ancho = 1;         // draw width
    int estilo = 0;        // draw style
    bool relleno = false;  // a full circle filled with colorRelleno
    int32_t colorRelleno = 0;
    QString texto;      // one line of printed text
    double tamano = 0;  // font size of the text
};

class LienzoPantalla {
public:
    explicit LienzoPantalla(int anchoPixeles = 1, int altoPixeles = 1);

    // New size in pixels; the drawing so far is kept (cut or extended with the back colour). In
    // twips the scale follows the new size; a user scale stays as set.
    void Redimensionar(int anchoPixeles, int altoPixeles);
    const QImage& Imagen() const { return imagen_; }

    // Erases all drawing and text; the current position goes back to the scale's top-left corner.
    void Cls();
    void BackColor(int32_t color) { fondo_ = color; }
    int32_t BackColor() const { return fondo_; }

    // User scale. Each setter changes one value and keeps the others.
    void ScaleLeft(double v);
    void ScaleTop(double v);
    void ScaleWidth(double v);
    void ScaleHeight(double v);
    double ScaleLeft() const { return izquierda_; }
    double ScaleTop() const { return arriba_; }
    double ScaleWidth() const { return ancho_; }
    double ScaleHeight() const { return alto_; }
    // Natural coordinates again: twips, origin at the top-left corner, y downwards.
    void ResetScale();
    // Outer size of the box in twips.
    double AnchoExterior() const { return imagen_.width() * TwipsPorPixel; }
    double AltoExterior() const { return imagen_.height() * TwipsPorPixel; }

    void CurrentX(double x) { x_ = x; }
    void CurrentY(double y) { y_ = y; }
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void ForeColor(int32_t color) { color_ = color; }
    int32_t ForeColor() const { return color_; }
    void FillStyle(int estilo) { relleno_ = estilo; }
    int FillStyle() const { return relleno_; }
    void FillColor(int32_t color) { colorRelleno_ = color; }
    int32_t FillColor() const { return colorRelleno_; }
    // Width of later lines and arcs, pixels (at least 1).
    void DrawWidth(int pixeles) { grosor_ = pixeles < 1 ? 1 : pixeles; }
    int DrawWidth() const { return grosor_; }
    void DrawStyle(int estilo) { trazo_ = estilo; }
    int DrawStyle() const { return trazo_; }
    void FontSize(double puntos) { tamano_ = puntos; }
    double FontSize() const { return tamano_; }

    // Segment in the given colour (else the fore colour), or with caja the outline of the rectangle
    // with these corners. The current position becomes (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color = std::nullopt,
              bool caja = false);
    // Full circle (filled with the fill colour when the fill style is solid), in the given colour
    // (else the fore colour). The radius is measured in units of the horizontal scale. The current
    // position becomes the centre.
    void Circle(double cx, double cy, double radio, std::optional<int32_t> color = std::nullopt);
    // Arc from the start to the end angle (radians), counter-clockwise on the screen from the
    // positive x axis whatever the direction of the scale's y axis; a negative angle means that angle
    // plus a whole turn. Arcs are never filled.
    void Circle(double cx, double cy, double radio, std::optional<int32_t> color, double inicio, double fin);
    // Text with its top-left corner at the current position, in the fore colour and font size; the
    // current y then moves one text line down (one line per line break in the text).
    void Print(const QString& texto);
    // Extent of the text in user units; the height is negative when y grows upwards.
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;
    // Picture scaled into the rectangle from (x, y) with that width and height (user units); a null
    // picture draws nothing.
    void PaintPicture(const QImage& imagen, double x, double y, double ancho, double alto);

    // Pixel position of a point in user units.
    QPointF APixeles(double x, double y) const;

    // Every later drawing call is also appended to the list (nullptr stops the recording).
    void Registrar(std::vector<TrazoPantalla>* registro) { registro_ = registro; }

private:
    double PixelesPorUnidadX() const;
    double PixelesPorUnidadY() const;
    void Pincel(class QPainter& pintor, int32_t color) const;
    QImage imagen_;
    bool escalaUsuario_ = false;
    double izquierda_ = 0, arriba_ = 0, ancho_ = 15, alto_ = 15;
    double x_ = 0, y_ = 0;
    int32_t fondo_ = 0xffffff;
    int32_t color_ = 0;
    int relleno_ = vbFSTransparent;
    int32_t colorRelleno_ = 0;
    int grosor_ = 1;
    int trazo_ = vbSolid;
    double tamano_ = 8.25;
    std::vector<TrazoPantalla>* registro_ = nullptr;
    void Anotar(TrazoPantalla t) const;
};
