// The print surface's compact recording: what the page builders draw reads back exactly as drawn,
// and replaying a page onto a device draws exactly the commands recorded, whatever the fonts,
// pens, pictures and barcodes of the page. Pictures drawn again are held once, and a page of a few
// hundred commands takes a few kilobytes.
#include <gtest/gtest.h>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "comun/Entorno.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// An empty subclass, so these tests are grouped under Grabacion while using PruebaKestra's setup.
class Grabacion : public PruebaKestra {};

// Angles for arcs are in radians: the arc below starts at -π/4 and is given π/2 as its end.
constexpr double kPi = 3.14159265358979;

// A paint engine that keeps every drawing call it receives with the painter's state at that moment.
struct Trazo {
    // Each kind matches one engine call kept below; polygons are kept as Camino and pixmaps as
    // Imagen, so the test needs only these six kinds.
    enum Tipo { Texto, Lineas, Rectangulos, Elipse, Camino, Imagen } tipo;
    QTransform transformacion;
    QPen lapiz;
    QBrush brocha;
    QFont fuente;
    QString texto;
    QPointF punto;
    std::vector<QLineF> lineas;
    std::vector<QRectF> rectangulos;
    QPainterPath camino;
    QImage imagen;
};

class MotorQueAnota : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating features itself, so each primitive
    // reaches this engine as it was drawn.
    MotorQueAnota() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only the parts QPainter marks as changed replace the kept state, so each field always holds
    // the last value sent, even when a call changes nothing.
    void updateState(const QPaintEngineState& e) override {
        if (e.state() & DirtyTransform) transformacion_ = e.transform();
        if (e.state() & DirtyPen) lapiz_ = e.pen();
        if (e.state() & DirtyBrush) brocha_ = e.brush();
        if (e.state() & DirtyFont) fuente_ = e.font();
    }
    // The font is taken from the text item rather than the painter state, because that is the font
    // the text was actually laid out in.
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        Trazo t = Nuevo(Trazo::Texto);
        t.texto = ti.text();
        t.fuente = ti.font();
        t.punto = p;
        // A text laid out in several runs is one text: a run that starts where the one before ended.
        if (!trazos.empty() && trazos.back().tipo == Trazo::Texto && trazos.back().transformacion == t.transformacion &&
            p.y() == trazos.back().punto.y() && std::abs(p.x() - finDelTexto_) < 1e-6) {
            trazos.back().texto += t.texto;
            // The end moves to the end of the joined run, so a third run that follows is joined as
            // well.
            finDelTexto_ = p.x() + ti.width();
            return;
        }
        // Where this run ends on the x axis, in its own coordinates; the next text is joined to it
        // only if it starts here on the same baseline under the same transform.
        finDelTexto_ = p.x() + ti.width();
        trazos.push_back(t);
    }
    void drawLines(const QLineF* lineas, int n) override {
        Trazo t = Nuevo(Trazo::Lineas);
        // All n lines are kept in one Trazo, so the test can require that a recorded line arrives
        // as exactly one line.
        t.lineas.assign(lineas, lineas + n);
        trazos.push_back(t);
    }
    void drawRects(const QRectF* rectangulos, int n) override {
        Trazo t = Nuevo(Trazo::Rectangulos);
        t.rectangulos.assign(rectangulos, rectangulos + n);
        trazos.push_back(t);
    }
    void drawEllipse(const QRectF& r) override {
        Trazo t = Nuevo(Trazo::Elipse);
        t.rectangulos = {r};
        trazos.push_back(t);
    }
    void drawPath(const QPainterPath& camino) override {
        Trazo t = Nuevo(Trazo::Camino);
        t.camino = camino;
        trazos.push_back(t);
    }
    // Polygons become paths, so a shape drawn either way reaches the test as a Camino.
    void drawPolygon(const QPointF* puntos, int n, PolygonDrawMode) override {
        QPainterPath camino;
        camino.addPolygon(QPolygonF(QList<QPointF>(puntos, puntos + n)));
        drawPath(camino);
    }
    // Pixmaps are turned into images, so every picture compares with the recorded QImage in the
    // same way.
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    // The source rectangle and conversion flags are dropped; only the target rectangle and the
    // image are checked.
    void drawImage(const QRectF& r, const QImage& imagen, const QRectF&, Qt::ImageConversionFlags) override {
        Trazo t = Nuevo(Trazo::Imagen);
        t.rectangulos = {r};
        t.imagen = imagen;
        trazos.push_back(t);
    }

    // Filled while painting; the tests read it after the painter has ended.
    std::vector<Trazo> trazos;

private:
    // Stamps a new Trazo with the transform, pen, brush and font in force, so each one carries the
    // state it was drawn with.
    Trazo Nuevo(Trazo::Tipo tipo) const {
        Trazo t;
        t.tipo = tipo;
        t.transformacion = transformacion_;
        t.lapiz = lapiz_;
        t.brocha = brocha_;
        t.fuente = fuente_;
        return t;
    }
    QTransform transformacion_;
    QPen lapiz_;
    QBrush brocha_;
    QFont fuente_;
    // Where the last text run ended on its own x axis; used only to decide whether the next run
    // continues it.
    double finDelTexto_ = 0;
};

// A page-sized device of 1440 dots per inch (one dot per twip) that draws through the engine above.
class DispositivoQueAnota : public QPaintDevice {
public:
    // paintEngine is const, so the engine is mutable to be handed out, and filled, through it.
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MotorQueAnota motor;

protected:
    // 12240 by 15840 dots at 1440 per inch is 8.5 by 11 inches; 216 and 279 mm are the same sizes
    // rounded to whole millimetres.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 12240;
            case PdmHeight:
                return 15840;
            case PdmWidthMM:
                return 216;
            case PdmHeightMM:
                return 279;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1440;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            // Metrics not listed are reported as 0.
            default:
                return 0;
        }
    }
};

// A checkerboard of 4-pixel squares: pixel (5, 0) gives 1 + 0 = 1, which is odd, so it takes a;
// pixel (0, 0) gives 0 and takes b.
QImage Cuadros(int ancho, int alto, QColor a, QColor b) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) i.setPixelColor(x, y, ((x / 4 + y / 4) % 2) ? a : b);
    return i;
}

// Compares each coordinate to within 1e-6 and names the command on failure.
void Cerca(QPointF a, QPointF b, const std::string& que) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6) << que;
    EXPECT_NEAR(a.y(), b.y(), 1e-6) << que;
}

// A page of every kind of command: texts in several fonts, colours and angles, lines of every
// pen, boxes plain, filled and rounded, circles, arcs, ellipses, pictures (one of them twice) and
// barcodes drawn directly and through the barcode font.
void DibujarPaginaVariada(SuperficieImpresion& s, const QImage& logo, const QImage& fondo) {
    // Angles are in tenths of a degree: the replay check turns by -angulo / 10, so 900 is a
    // quarter turn and -450 an eighth the other way.
    struct Fuente {
        const char* nombre;
        double tamano;
        bool negrita, cursiva, subrayado, tachado;
        int32_t color;
        int angulo;
    } fuentes[] = {{"Arial", 10, false, false, false, false, RGB(0, 0, 0), 0},
                   {"Arial", 12, true, false, false, false, RGB(200, 0, 0), 0},
                   {"Times New Roman", 9, false, true, false, false, RGB(0, 0, 160), 900},
                   {"Courier New", 8, false, false, true, true, RGB(0, 120, 0), 0},
                   {"Arial", 7.5, true, true, false, false, RGB(90, 90, 90), -450}};
    // Five fonts times six texts make the 30 text commands at the head of the recording; the
    // accented text checks that non-ASCII characters are kept.
    const QString textos[] = {"DESPIECE POR ELEMENTO", "1/2", "12.50", "Peso (kg)", "Ñandú ßeta", "E-1"};
    double y = 1000;
    for (const Fuente& f : fuentes) {
        s.FontName(f.nombre);
        s.FontSize(f.tamano);
        s.FontBold(f.negrita);
        s.FontItalic(f.cursiva);
        s.FontUnderline(f.subrayado);
        s.FontStrikethru(f.tachado);
        s.TextColor(f.color);
        s.TextAngle(f.angulo);
        s.TextAlign(f.angulo == 0 ? 0 : 2);
        for (const QString& t : textos) {
            // &t - textos is the index of the text, 0 to 5, so the columns fall at x = 1000, 2700,
            // ..., 9500.
            s.CurrentX(1000 + 1700 * (&t - textos));
            s.CurrentY(y);
            s.Print(t);
        }
        // Each font gets its own row, 900 below the one before.
        y += 900;
    }
    // The angle goes back to 0 here, so the text printed later in the barcode font is not turned.
    s.TextAngle(0);
    // Five pens give the five line commands that follow the texts; each line drops 37.5 across the
    // page, so it is not drawn straight.
    struct Lapiz {
        double ancho;
        int32_t color;
        int estilo;
    } lapices[] = {{1, RGB(0, 0, 0), psSolid},
                   {15, RGB(255, 0, 0), psDash},
                   {0.5, RGB(0, 0, 255), psDot},
                   {28, RGB(0, 0, 0), psDashDot},
                   {3, RGB(10, 20, 30), psDashDotDot}};
    for (const Lapiz& l : lapices) {
        s.PenWidth(l.ancho);
        s.PenColor(l.color);
        s.PenStyle(l.estilo);
        s.DrawLine(1000, y, 11000, y + 37.5);
        y += 200;
    }
    // Five shapes follow: a plain box, a filled box with rounded corners (radius 150), a filled
    // circle, an arc with no fill and an ellipse.
    s.PenStyle(psSolid);
    s.PenWidth(10);
    s.BrushStyle(bsTransparent);
    s.DrawRectangle(9000, 9000, 1000, 8000);
    s.BrushStyle(bsSolid);
    s.BrushColor(RGB(220, 220, 0));
    s.DrawRectangle(1200, 9200, 3000, 9800, 150);
    s.DrawCircle(5000, 9500, 300);
    // The fill is cleared before the arc, which the replay check expects to have no brush.
    s.BrushStyle(bsTransparent);
    s.DrawCircle(6500, 9500, 400, -kPi / 4, kPi / 2);
    s.DrawEllipse(7200, 9100, 8800, 9900);
    // The corners X1..Y2 give the frame that Picture fills: the first of the three picture
    // commands.
    s.X1(1000);
    s.Y1(10200);
    s.X2(2440);
    s.Y2(10920);
    s.Picture(logo);
    s.DrawPicture(fondo, 3000, 10200, 2000, 1000);
    // The logo is drawn a second time, so the same picture appears twice in the recording.
    s.DrawPicture(logo, 6000, 10200, 720, 360);
    s.TextColor(RGB(0, 0, 0));
    // The recording drops the asterisks of "*1234.12-2*" and keeps "e-12 n4" upper-cased with its
    // angle, as checked at the end of the replay test.
    EXPECT_TRUE(s.DrawBarcode39(1000, 11500, 5000, 600, "*1234.12-2*", 0));
    EXPECT_TRUE(s.DrawBarcode39(7000, 14000, 3000, 500, "e-12 n4", 900));
    // Printing in the barcode font records a barcode command, text ABC-1 with its Code 39 bars,
    // not a text command.
    s.FontName(FuenteCodigoBarras);
    s.FontSize(12);
    s.CurrentX(1000);
    s.CurrentY(12500);
    s.Print("*ABC-1*");
}

}  // namespace

// Each line takes four consecutive numbers, wrapping round, so every number lands in every
// coordinate slot once.
TEST_F(Grabacion, LoDibujadoSeLeeTalCual) {
    SuperficieImpresion s;
    s.StartDoc();
    // Numbers that need every width of the recording, and some that only a double holds.
    const double numeros[] = {0.0,
                              -0.0,
                              1,
                              -32768,
                              32767,
                              32768,
                              1440.5,
                              567.0f * 2.54f,
                              1.0 / 3.0,
                              1e-310,
                              -1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              1e39};
    const size_t n = std::size(numeros);
    for (size_t i = 0; i < n; ++i)
        s.DrawLine(numeros[i], numeros[(i + 1) % n], numeros[(i + 2) % n], numeros[(i + 3) % n]);
    // The box gets x1 = 1/3, y1 = 1e-310 (a subnormal) and radius 1/3.
    s.DrawRectangle(numeros[8], numeros[9], numeros[6], numeros[7], numeros[8]);
    // The arc is given a start of 1/7 and an end of 2.5; the recording keeps the sweep, 2.5 - 1/7.
    s.DrawCircle(numeros[7], numeros[8], numeros[6], 1.0 / 7, 2.5);
    const std::vector<ComandoDibujo>& c = s.Comandos(1);
    // n lines, then the box and the arc.
    ASSERT_EQ(c.size(), n + 2);
    // Comparing bit patterns tells 0.0 from -0.0 and lets NaN match itself, which == cannot do.
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(bits(c[i].x1), bits(numeros[i])) << i;
        EXPECT_EQ(bits(c[i].y1), bits(numeros[(i + 1) % n])) << i;
        EXPECT_EQ(bits(c[i].x2), bits(numeros[(i + 2) % n])) << i;
        EXPECT_EQ(bits(c[i].y2), bits(numeros[(i + 3) % n])) << i;
    }
    EXPECT_EQ(bits(c[n].radio), bits(1.0 / 3.0));
    EXPECT_EQ(bits(c[n].y1), bits(1e-310));
    EXPECT_EQ(bits(c[n + 1].inicio), bits(1.0 / 7));
    EXPECT_EQ(bits(c[n + 1].barrido), bits(2.5 - 1.0 / 7));

    // Many texts, each in a font and colour of its own, read back with their own state.
    SuperficieImpresion t;
    t.StartDoc();
    // Every state changes from one text to the next, so each read-back command must carry its own
    // font, colour and pen, not one left over from the one before.
    for (int i = 0; i < 600; ++i) {
        t.FontName(i % 3 == 0 ? "Arial" : i % 3 == 1 ? "Times New Roman" : "Courier New");
        t.FontSize(6 + i % 7);
        t.FontBold(i % 2);
        t.TextColor(i % 5);
        t.PenWidth(i % 4);
        t.CurrentX(i);
        t.CurrentY(2 * i);
        t.Print(QString::number(i % 250) + QStringLiteral(" ú"));
        t.DrawLine(i, 0, 0, i);
    }
    const std::vector<ComandoDibujo>& d = t.Comandos(1);
    // Each iteration records one text and one line.
    ASSERT_EQ(d.size(), 1200u);
    for (int i = 0; i < 600; ++i) {
        const ComandoDibujo& texto = d[size_t(2 * i)];
        ASSERT_EQ(texto.tipo, TipoComando::Texto);
        EXPECT_EQ(texto.texto, QString::number(i % 250) + QStringLiteral(" ú")) << i;
        EXPECT_EQ(texto.fuente.nombre, i % 3 == 0 ? "Arial" : i % 3 == 1 ? "Times New Roman" : "Courier New");
        EXPECT_EQ(texto.fuente.tamano, 6 + i % 7);
        EXPECT_EQ(texto.fuente.negrita, bool(i % 2));
        EXPECT_EQ(texto.colorTexto, i % 5);
        EXPECT_EQ(texto.anchoLapiz, i % 4);
        EXPECT_EQ(texto.x1, i);
        EXPECT_EQ(texto.y1, 2 * i);
        // The recording stores a measured width for each text, so it is positive for every
        // non-empty text.
        EXPECT_GT(texto.ancho, 0);
        EXPECT_EQ(d[size_t(2 * i + 1)].tipo, TipoComando::Linea);
        EXPECT_EQ(d[size_t(2 * i + 1)].x1, i);
    }
}

TEST_F(Grabacion, ElDibujoRepetidoEsElDeLosComandosGrabados) {
    const QImage logo = Cuadros(40, 20, QColor(200, 10, 10), QColor(255, 255, 255));
    const QImage fondo = Cuadros(16, 16, QColor(0, 0, 0), QColor(10, 200, 10));
    SuperficieImpresion s;
    s.StartDoc();
    DibujarPaginaVariada(s, logo, fondo);
    s.EndDoc();
    const std::vector<ComandoDibujo>& comandos = s.Comandos(1);
    // 30 texts, 5 lines, 5 shapes, 3 pictures and 3 barcodes: indices 0-29, 30-34, 35-39, 40-42
    // and 43-45.
    ASSERT_EQ(comandos.size(), 30u + 5 + 5 + 3 + 3);

    // Replaying at a quarter scale checks that the page scale is applied on top of each command's
    // own placement.
    for (const double escala : {1.0, 0.25}) {
        DispositivoQueAnota dispositivo;
        QPainter pintor(&dispositivo);
        s.DibujarPagina(pintor, 1, escala);
        pintor.end();
        const std::vector<Trazo>& trazos = dispositivo.motor.trazos;
        size_t k = 0;
        // Takes the next trace in order and returns null if it runs out or is of another kind, so
        // a replay out of order fails at the ASSERT that follows.
        auto siguiente = [&](Trazo::Tipo tipo) -> const Trazo* {
            if (k >= trazos.size()) return nullptr;
            const Trazo& t = trazos[k++];
            return t.tipo == tipo ? &t : nullptr;
        };
        const QTransform pagina = QTransform::fromScale(escala, escala);
        for (size_t i = 0; i < comandos.size(); ++i) {
            const ComandoDibujo& c = comandos[i];
            // The failure text names the command's index and its line in the page's log.
            const std::string que = std::to_string(i) + " " + s.Registro(1)[qsizetype(i)].toStdString();
            // The expected pen is never thinner than one device dot: at scale 0.25 a 0.5 pen
            // becomes 1 / 0.25 = 4, which is 1 dot once scaled.
            const QPen lapiz = c.estiloLapiz == psTransparent
                                   ? QPen(Qt::NoPen)
                                   : QPen(ColorDeRGB(c.colorLapiz), std::max(c.anchoLapiz, 1 / escala),
                                          EstiloLineaQt(c.estiloLapiz), Qt::FlatCap, Qt::MiterJoin);
            // Only a solid fill gives a brush; any other style is compared with an empty QBrush.
            const QBrush brocha = c.estiloRelleno == bsSolid ? QBrush(ColorDeRGB(c.colorRelleno)) : QBrush();
            switch (c.tipo) {
                case TipoComando::Texto: {
                    const Trazo* t = siguiente(Trazo::Texto);
                    ASSERT_TRUE(t) << que;
                    EXPECT_EQ(t->texto, c.texto) << que;
                    // The family compared is the one FuenteInstalada gives for the recorded name,
                    // not the name itself.
                    EXPECT_EQ(t->fuente.family(), FuenteInstalada(c.fuente.nombre)) << que;
                    EXPECT_DOUBLE_EQ(t->fuente.pointSizeF(), c.fuente.tamano) << que;
                    EXPECT_EQ(t->fuente.bold(), c.fuente.negrita) << que;
                    EXPECT_EQ(t->fuente.italic(), c.fuente.cursiva) << que;
                    EXPECT_EQ(t->fuente.underline(), c.fuente.subrayado) << que;
                    EXPECT_EQ(t->fuente.strikeOut(), c.fuente.tachado) << que;
                    EXPECT_EQ(t->lapiz.color(), ColorDeRGB(c.colorTexto)) << que;
                    // The text's top-left corner at the command's place, turned by its angle: in the
                    // text's own frame (its corner at the origin, turned with it) the text starts on
                    // its baseline straight below the corner, within the line, and runs along the
                    // frame's x.
                    const QTransform esperada =
                        QTransform().rotate(-c.angulo / 10.0) * QTransform::fromTranslate(c.x1, c.y1) * pagina;
                    // Maps the drawn start back through the inverse of that frame, giving the
                    // start in the text's own coordinates.
                    const QPointF inicio = esperada.inverted().map(t->transformacion.map(t->punto));
                    EXPECT_NEAR(inicio.x(), 0, 1e-6) << que;
                    EXPECT_GT(inicio.y(), 0) << que;
                    EXPECT_LT(inicio.y(), c.alto) << que;
                    // A point 1000 further along the run must land 1000 further along the frame's
                    // x, so the direction of the text is checked as well as its start.
                    Cerca(t->transformacion.map(t->punto + QPointF(1000, 0)), esperada.map(inicio + QPointF(1000, 0)),
                          que);
                    // Underline and strike-out are drawn after the text, in the text's place.
                    if (c.fuente.subrayado || c.fuente.tachado) {
                        int adornos = 0;
                        // Traces that follow with the same transform and are not text are taken as
                        // the adornments and skipped.
                        while (k < trazos.size() && trazos[k].tipo != Trazo::Texto &&
                               trazos[k].transformacion == t->transformacion) {
                            ++k;
                            ++adornos;
                        }
                        EXPECT_GE(adornos, 1) << que;
                    }
                    break;
                }
                case TipoComando::Linea: {
                    const Trazo* t = siguiente(Trazo::Lineas);
                    ASSERT_TRUE(t) << que;
                    ASSERT_EQ(t->lineas.size(), 1u) << que;
                    EXPECT_EQ(t->lapiz, lapiz) << que;
                    Cerca(t->transformacion.map(t->lineas[0].p1()), pagina.map(QPointF(c.x1, c.y1)), que);
                    Cerca(t->transformacion.map(t->lineas[0].p2()), pagina.map(QPointF(c.x2, c.y2)), que);
                    break;
                }
                case TipoComando::Caja: {
                    // Normalized because the corners may come in either order.
                    const QRectF r = QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized();
                    // A rounded box is drawn as a path, a plain one as a rectangle.
                    const Trazo* t = c.radio > 0 ? siguiente(Trazo::Camino) : siguiente(Trazo::Rectangulos);
                    ASSERT_TRUE(t) << que;
                    EXPECT_EQ(t->lapiz, lapiz) << que;
                    EXPECT_EQ(t->brocha, brocha) << que;
                    const QRectF dibujado =
                        t->transformacion.mapRect(c.radio > 0 ? t->camino.boundingRect() : t->rectangulos.at(0));
                    Cerca(dibujado.topLeft(), pagina.map(r.topLeft()), que);
                    Cerca(dibujado.bottomRight(), pagina.map(r.bottomRight()), que);
                    break;
                }
                case TipoComando::Circulo: {
                    const Trazo* t = siguiente(Trazo::Elipse);
                    ASSERT_TRUE(t) << que;
                    EXPECT_EQ(t->lapiz, lapiz) << que;
                    EXPECT_EQ(t->brocha, brocha) << que;
                    const QRectF dibujado = t->transformacion.mapRect(t->rectangulos.at(0));
                    Cerca(dibujado.center(), pagina.map(QPointF(c.x1, c.y1)), que);
                    // At scale 0.25 a circle of radius 300 must be 2 × 300 × 0.25 = 150 across.
                    EXPECT_NEAR(dibujado.width(), 2 * c.radio * escala, 1e-6) << que;
                    EXPECT_NEAR(dibujado.height(), 2 * c.radio * escala, 1e-6) << que;
                    break;
                }
                case TipoComando::Arco: {
                    const Trazo* t = siguiente(Trazo::Camino);
                    ASSERT_TRUE(t) << que;
                    EXPECT_EQ(t->lapiz, lapiz) << que;
                    EXPECT_EQ(t->brocha.style(), Qt::NoBrush) << que;
                    // From the start angle counter-clockwise (on paper) over the sweep.
                    auto en = [&](double a) {
                        // The sine is subtracted because page y grows downward, so a positive
                        // angle turns counter-clockwise on paper.
                        return pagina.map(QPointF(c.x1 + c.radio * std::cos(a), c.y1 - c.radio * std::sin(a)));
                    };
                    const QPainterPath& camino = t->camino;
                    // Only the path's first and last points are checked: the start angle and the
                    // start plus the sweep.
                    Cerca(t->transformacion.map(camino.elementAt(0)), en(c.inicio), que);
                    const QPainterPath::Element ultimo = camino.elementAt(camino.elementCount() - 1);
                    Cerca(t->transformacion.map(QPointF(ultimo)), en(c.inicio + c.barrido), que);
                    break;
                }
                case TipoComando::Elipse: {
                    const Trazo* t = siguiente(Trazo::Elipse);
                    ASSERT_TRUE(t) << que;
                    EXPECT_EQ(t->lapiz, lapiz) << que;
                    EXPECT_EQ(t->brocha, brocha) << que;
                    const QRectF dibujado = t->transformacion.mapRect(t->rectangulos.at(0));
                    const QRectF r = QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized();
                    Cerca(dibujado.topLeft(), pagina.map(r.topLeft()), que);
                    Cerca(dibujado.bottomRight(), pagina.map(r.bottomRight()), que);
                    break;
                }
                case TipoComando::Imagen: {
                    const Trazo* t = siguiente(Trazo::Imagen);
                    ASSERT_TRUE(t) << que;
                    // Each picture must reach the device with the same content that was recorded.
                    EXPECT_EQ(t->imagen, c.imagen) << que;
                    const QRectF dibujado = t->transformacion.mapRect(t->rectangulos.at(0));
                    Cerca(dibujado.topLeft(), pagina.map(QPointF(c.x1, c.y1)), que);
                    Cerca(dibujado.bottomRight(), pagina.map(QPointF(c.x2, c.y2)), que);
                    break;
                }
                case TipoComando::Barras: {
                    // Each bar filled in the text colour, along the barcode's length from its corner.
                    const QTransform barra =
                        QTransform().rotate(-c.angulo / 10.0) * QTransform::fromTranslate(c.x1, c.y1) * pagina;
                    ASSERT_FALSE(c.barras.empty()) << que;
                    // Bar starts and widths are fractions of the barcode's length: with a length
                    // of 5000, a bar at 0.1 of width 0.02 spans 500 to 600 along the barcode and
                    // its whole height across.
                    for (const auto& [inicio, ancho] : c.barras) {
                        const Trazo* t = siguiente(Trazo::Rectangulos);
                        ASSERT_TRUE(t) << que;
                        EXPECT_EQ(t->brocha.color(), ColorDeRGB(c.colorTexto)) << que;
                        EXPECT_EQ(t->lapiz.style(), Qt::NoPen) << que;
                        const QRectF r = t->rectangulos.at(0);
                        Cerca(t->transformacion.map(r.topLeft()), barra.map(QPointF(inicio * c.ancho, 0)), que);
                        Cerca(t->transformacion.map(r.bottomRight()),
                              barra.map(QPointF((inicio + ancho) * c.ancho, c.alto)), que);
                    }
                    break;
                }
            }
        }
        // Every trace must have been matched to a command, so nothing was drawn twice or without a
        // record.
        EXPECT_EQ(k, trazos.size()) << "the replay drew more than the recording holds";
    }

    // What the page was drawn with.
    QStringList fuentes;
    int imagenes = 0, barras = 0;
    for (const ComandoDibujo& c : comandos) {
        if (c.tipo == TipoComando::Texto && !fuentes.contains(c.fuente.nombre + QString::number(c.fuente.tamano)))
            fuentes << c.fuente.nombre + QString::number(c.fuente.tamano);
        imagenes += c.tipo == TipoComando::Imagen;
        barras += c.tipo == TipoComando::Barras;
    }
    // Arial 10, Arial 12, Times New Roman 9, Courier New 8 and Arial 7.5.
    EXPECT_EQ(fuentes.size(), 5);
    EXPECT_EQ(imagenes, 3);
    EXPECT_EQ(barras, 3);
    // Commands 40 and 42 are both the logo; the repeated picture must come back whole from each.
    EXPECT_EQ(comandos[40].imagen, logo);
    EXPECT_EQ(comandos[41].imagen, fondo);
    EXPECT_EQ(comandos[42].imagen, logo);
    EXPECT_EQ(comandos[43].texto, "1234.12-2");
    EXPECT_EQ(comandos[44].texto, "E-12 N4");
    EXPECT_EQ(comandos[44].angulo, 900);
    EXPECT_EQ(comandos[45].texto, "ABC-1");
    EXPECT_EQ(comandos[45].barras, BarrasCodigo39("ABC-1"));
}

// Each case gives a setter, the command kind it affects, how to read it from the recording, the
// trace kind it becomes and how to read it from the drawing.
TEST_F(Grabacion, UnEstadoQueDifiereDelAnteriorEnUnaSolaCosaSeDibujaConLaSuya) {
    // A bold title after a plain text of the same font, a filled box after an empty one of the same
    // colour: each drawing, read back and replayed, keeps what it was drawn with.
    const struct {
        const char* que;
        void (*poner)(SuperficieImpresion&, bool);
        TipoComando tipo;
        bool (*grabado)(const ComandoDibujo&);
        Trazo::Tipo trazo;
        bool (*dibujado)(const Trazo&);
    } casos[] = {
        {"bold", [](SuperficieImpresion& s, bool v) { s.FontBold(v); }, TipoComando::Texto,
         [](const ComandoDibujo& c) { return c.fuente.negrita; }, Trazo::Texto,
         [](const Trazo& t) { return t.fuente.bold(); }},
        {"italic", [](SuperficieImpresion& s, bool v) { s.FontItalic(v); }, TipoComando::Texto,
         [](const ComandoDibujo& c) { return c.fuente.cursiva; }, Trazo::Texto,
         [](const Trazo& t) { return t.fuente.italic(); }},
        {"fill style", [](SuperficieImpresion& s, bool v) { s.BrushStyle(v ? bsSolid : bsTransparent); },
         TipoComando::Caja, [](const ComandoDibujo& c) { return c.estiloRelleno == bsSolid; }, Trazo::Rectangulos,
         [](const Trazo& t) { return t.brocha.style() == Qt::SolidPattern; }},
        {"pen style", [](SuperficieImpresion& s, bool v) { s.PenStyle(v ? psDash : psSolid); }, TipoComando::Caja,
         [](const ComandoDibujo& c) { return c.estiloLapiz == psDash; }, Trazo::Rectangulos,
         [](const Trazo& t) { return t.lapiz.style() == Qt::DashLine; }},
    };
    // Alternating values make each row differ from the row before in that one setting only.
    const std::vector<bool> esperado = {false, true, false, true};
    for (const auto& c : casos) {
        SuperficieImpresion s;
        s.StartDoc();
        s.FontName("Arial");
        s.FontSize(12);
        s.BrushColor(RGB(200, 200, 0));
        double y = 1000;
        for (const bool v : esperado) {
            c.poner(s, v);
            s.CurrentX(1000);
            s.CurrentY(y);
            s.Print("TOTAL");
            // Both a text and a box are drawn on each row; a case checks only the kind it names.
            s.DrawRectangle(4000, y, 6000, y + 400);
            y += 1000;
        }
        s.EndDoc();
        std::vector<bool> grabados, dibujados;
        // Only commands of the case's kind are read, in page order.
        for (const ComandoDibujo& k : s.Comandos(1))
            if (k.tipo == c.tipo) grabados.push_back(c.grabado(k));
        EXPECT_EQ(grabados, esperado) << c.que;
        DispositivoQueAnota dispositivo;
        QPainter pintor(&dispositivo);
        s.DibujarPagina(pintor, 1, 1.0);
        pintor.end();
        // Traces are filtered by kind; a plain box arrives as a rectangle, so its pen and brush
        // can be read from it directly.
        for (const Trazo& t : dispositivo.motor.trazos)
            if (t.tipo == c.trazo) dibujados.push_back(c.dibujado(t));
        EXPECT_EQ(dibujados, esperado) << c.que;
    }
}

TEST_F(Grabacion, CadaTextoSeDibujaEnSuLugarExacto) {
    // Texts whose corners fall on and between the painter's 1/64 steps (places in centimetres, in
    // measured widths, halfway between steps), and a line between them that must not move them.
    const QPointF lugares[] = {{1000, 2000},          {850.39, 1417.32},
                               {2273.765625, 5102},   {1040.640625, 4851.5078125},
                               {3000.1, 6000.015625}, {12000.0078125, 15000.5}};
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("Arial");
    s.FontSize(8);
    for (const QPointF& l : lugares) {
        s.CurrentX(l.x());
        s.CurrentY(l.y());
        s.Print("E-12");
        // Drawing a line between texts changes the painter's pen, which must not shift where the
        // next text lands.
        s.DrawLine(0, l.y(), 100, l.y());
    }
    s.EndDoc();
    for (const double escala : {1.0, 0.25}) {
        DispositivoQueAnota dispositivo;
        QPainter pintor(&dispositivo);
        s.DibujarPagina(pintor, 1, escala);
        pintor.end();
        std::vector<const Trazo*> textos;
        for (const Trazo& t : dispositivo.motor.trazos)
            if (t.tipo == Trazo::Texto) textos.push_back(&t);
        ASSERT_EQ(textos.size(), std::size(lugares));
        for (size_t i = 0; i < textos.size(); ++i) {
            const Trazo& t = *textos[i];
            // The text's baseline starts one ascent of its font below its corner, to the bit.
            const double ascenso = QFontMetricsF(t.fuente, &dispositivo).ascent();
            const QPointF esperado = QTransform::fromScale(escala, escala).map(lugares[i] + QPointF(0, ascenso));
            const QPointF dibujado = t.transformacion.map(t.punto);
            // The tolerance of 1e-9 allows rounding in the last bits only, not a snap to the
            // nearest 1/64.
            EXPECT_NEAR(dibujado.x(), esperado.x(), 1e-9) << i << " scale " << escala;
            EXPECT_NEAR(dibujado.y(), esperado.y(), 1e-9) << i << " scale " << escala;
        }
    }
}

TEST_F(Grabacion, UnaImagenQueSeRepiteSeGuardaUnaVez) {
    // The same picture file read for every page, as the page frames do: one copy is held.
    const QString ruta = CarpetaTemporal() + "/agua.png";
    ASSERT_TRUE(Cuadros(300, 200, QColor(230, 230, 250), QColor(255, 255, 255)).save(ruta));
    const qsizetype bytesImagen = CargarImagen(ruta).sizeInBytes();
    SuperficieImpresion s;
    s.StartDoc();
    s.DrawPicture(CargarImagen(ruta), 0, 0, 12240, 15840);
    // Table size after the first picture, which holds one copy.
    const size_t conUna = s.BytesDeTablas();
    for (int p = 2; p <= 200; ++p) {
        s.NewPage();
        s.DrawPicture(CargarImagen(ruta), 0, 0, 12240, 15840);
    }
    s.EndDoc();
    // 199 more pages of the same picture must add less than half a picture, so no page adds a copy
    // of its own.
    EXPECT_LT(s.BytesDeTablas() - conUna, size_t(bytesImagen) / 2);
    // Pages 1, 38, 75, 112, 149 and 186 are checked.
    for (int p = 1; p <= 200; p += 37) {
        ASSERT_EQ(s.Comandos(p).size(), 1u);
        EXPECT_EQ(s.Comandos(p)[0].imagen, CargarImagen(ruta));
    }
    // Another picture is another copy.
    s.StartOverlay(3);
    s.DrawPicture(Cuadros(300, 200, QColor(0, 0, 0), QColor(255, 255, 255)), 0, 0, 100, 100);
    s.EndOverlay();
    // A picture with different content must add at least a whole picture's bytes.
    EXPECT_GE(s.BytesDeTablas() - conUna, size_t(bytesImagen));
    EXPECT_EQ(s.Comandos(3).size(), 2u);
}

TEST_F(Grabacion, UnaPaginaDeCientosDeComandosOcupaPocosKilobytes) {
    // A page like a bar list's: a frame, a header, rows of numbers and texts in a few fonts, the
    // rules between them, on a hundred pages.
    SuperficieImpresion s;
    s.StartDoc();
    // Counted as recorded, to check the total the loop is meant to produce.
    int comandos = 0;
    for (int p = 1; p <= 100; ++p) {
        if (p > 1) s.NewPage();
        s.FontName("Arial");
        s.FontSize(10);
        s.FontBold(true);
        // Five headings per page, all at the same height.
        for (const char* titulo : {"ELEMENTO", "CANT.", "DIAM.", "LONGITUD", "PESO"}) {
            s.CurrentY(1000);
            s.Print(titulo);
            ++comandos;
        }
        s.FontBold(false);
        for (int fila = 0; fila < 40; ++fila) {
            // Rows fall 330.5 apart, so most of them sit between whole twips.
            const double y = 1400 + fila * 330.5;
            s.FontSize(fila % 2 ? 8 : 10);
            s.CurrentX(850.39);
            s.CurrentY(y);
            // Each row's label is unique across the pages, as p * 40 + fila never repeats.
            s.Print(QStringLiteral("E-%1").arg(p * 40 + fila));
            s.CurrentX(2834.6);
            s.Print(QString::number(1 + fila % 9));
            s.CurrentX(4251.9);
            s.Print(fila % 3 ? "1/2" : "5/8");
            s.CurrentX(6000);
            s.Print(QString::number(1.5 + fila * 0.25, 'f', 2));
            s.DrawLine(850.39, y + 300, 11338.6, y + 300);
            comandos += 5;
        }
        // Five vertical rules on each page: 5 + 40 × 5 + 5 = 210 commands.
        for (double x : {850.39, 2834.6, 4251.9, 6000.0, 11338.6}) {
            s.DrawLine(x, 1400, x, 14620);
            ++comandos;
        }
    }
    s.EndDoc();
    ASSERT_EQ(comandos, 100 * 210);
    ASSERT_EQ(s.Comandos(100).size(), 210u);
    // The whole recording, shared tables included, under a quarter of what such a page took when
    // every command was a full record (about 56 KB a page).
    EXPECT_LT((s.BytesDePaginas() + s.BytesDeTablas()) / 100, size_t(14 * 1024));
}
