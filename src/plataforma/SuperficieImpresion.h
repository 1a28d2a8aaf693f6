#pragma once
// The print surface on which every printed page is drawn: the preview owns one, opens the document
// and hands it to the page builders.
//
// Units: twips (1440 per inch), origin at the top-left corner of the page, y growing downwards.
// Colours: 24-bit RGB in a 32-bit integer, red in the low byte (ColorVB.h).
//
// Every page is recorded as a list of drawing commands, each carrying the pen, brush and font state
// it was drawn with. The same recording is replayed onto the preview, the printer and the PDF writer,
// so the three show the same layout; tests read the commands to check what was drawn where. The
// recording is kept compact (GrabacionPaginas.h): states, texts, pictures and barcode bars are held
// once for the whole document, so a page costs a few kilobytes whatever the document's length.
//
// Texts are measured with one fixed resolution (1440 dots per inch, one dot per twip) whatever the
// output, so a page laid out from measured widths is the same on every output.
//
// The Code 39 barcode font: when the font name is FuenteCodigoBarras (any letter case), printed text
// is drawn as Code 39 bars (libzint encoding) instead of letters, and every character measures one
// fixed pitch (PasoCodigoBarras) wide and one line high, as a barcode font would.
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "plataforma/ComandoDibujo.h"
#include "plataforma/GrabacionPaginas.h"

class QPainter;

// Name under which the page builders ask for the barcode font.
inline const QString FuenteCodigoBarras = QStringLiteral("abri barcode39wa");

// Width in twips of one barcode character at a font size in points, and the height of its bars.
double PasoCodigoBarras(double tamanoPuntos);
double AltoCodigoBarras(double tamanoPuntos);

// Page orientation.
enum OrientacionPagina : int { orPortrait = 0, orLandscape = 1 };

class SuperficieImpresion {
public:
    SuperficieImpresion();

    // Document. StartDoc discards any previous document and opens the first page; EndDoc closes it
    // (the pages stay recorded for preview, printing and PDF). Drawing without StartDoc opens a page.
    void StartDoc();
    void EndDoc();
    bool Documento() const { return abierto_; }
    void NewPage();
    int PageCount() const { return grabacion_.Paginas(); }
    // The page being drawn on (1-based; 0 before the first page).
    int PaginaActual() const { return actual_ + 1; }
    // Pages that are finished: every page once the document is ended, all but the last one while it
    // is open (the last one is still being drawn).
    int PaginasTerminadas() const;
    // Told each time a page is finished (the next page is started, or the document ended), with the
    // number of finished pages, so that a window can show the pages while the rest are being made.
    // The surface is whole whenever it is told. An empty function tells nobody.
    void AvisoPaginaTerminada(std::function<void(int paginasTerminadas)> aviso) { avisoPagina_ = std::move(aviso); }
    // Reopens a finished page (1..PageCount): drawing goes onto it until EndOverlay, which returns to
    // the last page. A page number outside the document is ignored.
    void StartOverlay(int pagina);
    void EndOverlay();

    // Paper size in twips (portrait; the default is Letter, 12240 x 15840) and orientation. The
    // page size applies to pages started afterwards (and to the current page when it is still empty).
    void PaperSize(double ancho, double alto);
    void Orientation(int orientacion);
    int Orientation() const { return orientacion_; }
    // Size of the current page in twips, orientation applied.
    double PageWidth() const;
    double PageHeight() const;

    // Margins in twips. They are kept for the callers that read them; printed text never starts a new
    // page by itself, so a text may reach the page foot whatever the margins.
    void MarginLeft(double v) { margenIzquierdo_ = v; }
    void MarginTop(double v) { margenSuperior_ = v; }
    void MarginRight(double v) { margenDerecho_ = v; }
    void MarginBottom(double v) { margenInferior_ = v; }
    void MarginHeader(double v) { margenEncabezado_ = v; }
    void MarginFooter(double v) { margenPie_ = v; }
    double MarginLeft() const { return margenIzquierdo_; }
    double MarginTop() const { return margenSuperior_; }
    double MarginRight() const { return margenDerecho_; }
    double MarginBottom() const { return margenInferior_; }
    double MarginHeader() const { return margenEncabezado_; }
    double MarginFooter() const { return margenPie_; }

    // Font. The name reads back as set; a name that is not installed is drawn and measured with a
    // close installed font (FuenteInstalada).
    void FontName(const QString& nombre) { fuente_.nombre = nombre; }
    QString FontName() const { return fuente_.nombre; }
    void FontSize(double puntos) { fuente_.tamano = puntos; }
    double FontSize() const { return fuente_.tamano; }
    void FontBold(bool v) { fuente_.negrita = v; }
    bool FontBold() const { return fuente_.negrita; }
    void FontItalic(bool v) { fuente_.cursiva = v; }
    bool FontItalic() const { return fuente_.cursiva; }
    void FontUnderline(bool v) { fuente_.subrayado = v; }
    bool FontUnderline() const { return fuente_.subrayado; }
    void FontStrikethru(bool v) { fuente_.tachado = v; }
    bool FontStrikethru() const { return fuente_.tachado; }
    const EstadoFuente& Fuente() const { return fuente_; }
    void Fuente(const EstadoFuente& fuente) { fuente_ = fuente; }

    // Text colour (separate from the pen colour), placement code and angle (tenths of a degree,
    // counter-clockwise, turning about the text's top-left corner). Every placement code anchors the
    // text at its top-left corner; the code is recorded with the text.
    void TextColor(int32_t color) { colorTexto_ = color; }
    int32_t TextColor() const { return colorTexto_; }
    void TextAlign(int codigo) { alineacion_ = codigo; }
    int TextAlign() const { return alineacion_; }
    void TextAngle(int decimasDeGrado) { angulo_ = decimasDeGrado; }
    int TextAngle() const { return angulo_; }

    // Position of the next text (its top-left corner), twips.
    void CurrentX(double x) { x_ = x; }
    void CurrentY(double y) { y_ = y; }
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }

    // Prints the text at the current position in the current font, text colour and angle. A carriage
    // return (CR, CR LF or a lone LF) ends a line: the next line starts one line of the current font
    // lower (along the text's angle) at the text's starting x. After the text, the position is just
    // after its last line (x advanced by that line's width) or, when the text ends with a line break,
    // at the start of the next line.
    void Print(const QString& texto);
    // Held texts: while texts are held, Print records no text; each line it would have recorded is
    // kept, with where it stands and the font, colour, angle and placement in force, so that the
    // caller may place the lines where they cover nothing and print them itself. The current position
    // moves as when the lines are printed; lines, arcs, boxes and pictures are recorded as always.
    struct TextoRetenido {
        QString texto;  // one line
        double x = 0, y = 0;  // top-left corner, twips
        EstadoFuente fuente;
        int32_t colorTexto = 0;
        int angulo = 0;
        int alineacion = 0;
    };
    void RetenerTextos(bool retener) { retener_ = retener; }
    bool RetieneTextos() const { return retener_; }
    // Hands over the lines held so far and forgets them.
    std::vector<TextoRetenido> TomarTextosRetenidos() { return std::exchange(retenidos_, {}); }
    // Commands recorded so far on the page being drawn on (its Comandos are numbered from 0).
    int ComandosDePaginaActual() const { return actual_ >= 0 ? grabacion_.Comandos(actual_) : 0; }

    // Extent of the text in the current font, twips: the widest line, and one line height per line
    // (a one-line text, or an empty one, is one line high).
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;
    // The part of the text's box that its letters' ink fills, in the current font, twips from the
    // text's top-left corner (x along the text, y down its lines): a text whose box only reaches a
    // line with the empty room below its letters does not touch that line. Empty for an empty text.
    QRectF TextInk(const QString& texto) const;

    // Pen (lines and outlines): width in twips, colour, style.
    void PenWidth(double twips) { anchoLapiz_ = twips; }
    double PenWidth() const { return anchoLapiz_; }
    void PenColor(int32_t color) { colorLapiz_ = color; }
    int32_t PenColor() const { return colorLapiz_; }
    void PenStyle(int estilo) { estiloLapiz_ = estilo; }
    int PenStyle() const { return estiloLapiz_; }
    // Brush (inside of boxes, circles and ellipses): colour and style (bsSolid, bsTransparent).
    void BrushColor(int32_t color) { colorRelleno_ = color; }
    int32_t BrushColor() const { return colorRelleno_; }
    void BrushStyle(int estilo) { estiloRelleno_ = estilo; }
    int BrushStyle() const { return estiloRelleno_; }

    void DrawLine(double x1, double y1, double x2, double y2);
    // Box between two opposite corners given in any order; with a radius, rounded corners.
    void DrawRectangle(double x1, double y1, double x2, double y2, double radioEsquina = 0);
    // Whole circle.
    void DrawCircle(double cx, double cy, double radio);
    // Arc from the start angle counter-clockwise (as seen on the page) to the end angle, radians, 0
    // pointing right. A negative angle means that angle plus a whole turn, so the span may pass
    // through 0; equal angles draw nothing, a span of a whole turn or more draws the whole circle.
    void DrawCircle(double cx, double cy, double radio, double inicio, double fin);
    // Ellipse that fills the box between two opposite corners.
    void DrawEllipse(double x1, double y1, double x2, double y2);
    // Picture stretched to the rectangle; a null picture (missing or unreadable file) draws nothing.
    void DrawPicture(const QImage& imagen, double izquierda, double arriba, double ancho, double alto);

    // Drawing rectangle, kept until changed.
    void X1(double v) { rx1_ = v; }
    void Y1(double v) { ry1_ = v; }
    void X2(double v) { rx2_ = v; }
    void Y2(double v) { ry2_ = v; }
    double X1() const { return rx1_; }
    double Y1() const { return ry1_; }
    double X2() const { return rx2_; }
    double Y2() const { return ry2_; }
    // Shape code 2 draws a box in the drawing rectangle with the current pen and brush; other codes
    // draw nothing.
    void DrawShape(int codigo);
    // Draws the picture stretched to the drawing rectangle (a null picture draws nothing).
    void Picture(const QImage& imagen);

    // A Code 39 barcode of the text (upper-cased; start and stop characters added, no check
    // character; characters outside Code 39 as full-ASCII pairs) whose bars fill the box of the given
    // length and height with its top-left corner at (x, y), turned by the angle (tenths of a degree)
    // about that corner. A surrounding "*" pair in the text is taken as the start and stop
    // characters. Answers false, drawing nothing, when the text cannot be encoded (characters
    // outside ASCII, too long) or the box is empty.
    bool DrawBarcode39(double x, double y, double largo, double alto, const QString& texto, int angulo);

    // The recording. The commands of a page are read out of the compact recording when asked for;
    // the list stays valid while the page is among the last few asked for and the document is not
    // started again, and grows with the page when asked again after more drawing.
    const std::vector<ComandoDibujo>& Comandos(int pagina) const;
    // One line per command of the page, for tests and diagnosis, e.g.
    // "Texto 1134,567 \"ABC\" Arial 10 N--- color=0 angulo=0 alineacion=0".
    QStringList Registro(int pagina) const;
    // Size in twips of a recorded page.
    double AnchoPagina(int pagina) const;
    double AltoPagina(int pagina) const;

    // Replays a page onto a painter whose device shows `escala` device pixels per twip, with the page's
    // top-left corner at the painter's current origin.
    void DibujarPagina(QPainter& pintor, int pagina, double escala) const;
    // A page as a picture at the given resolution (dots per inch), on white.
    QImage ImagenDePagina(int pagina, double puntosPorPulgada) const;
    // Writes the whole document as one PDF file (replacing an existing one only when complete). The
    // file is written beside the target as the pages are drawn, so the document is never held whole
    // in memory. Answers false with the reason in `error` when it cannot be written.
    bool EscribirPDF(const QString& ruta, QString* error = nullptr) const;

    // Bytes held by the recording: the pages' own bytes and the document's shared tables.
    size_t BytesDePaginas() const;
    size_t BytesDeTablas() const;

private:
    // What a replay makes once and uses again from command to command and from page to page: the Qt
    // fonts of the recording's fonts with their ascents, the pens and brushes of its drawing states.
    struct Reproduccion;
    void Reproducir(QPainter& pintor, int pagina, Reproduccion& r) const;
    // The drawing state in force, as a number of the recording's table.
    uint32_t EstadoActual();
    void Agregar(ComandoGrabado& comando);
    GrabacionPaginas grabacion_;
    // Pages read out for Comandos, most recent last. They belong to this surface's recording: a copy
    // of the surface starts without them.
    struct PaginaLeida {
        int pagina = 0;
        size_t posicion = 0;
        std::vector<ComandoDibujo> comandos;
    };
    struct PaginasLeidas {
        std::vector<std::unique_ptr<PaginaLeida>> paginas;
        PaginasLeidas() = default;
        PaginasLeidas(const PaginasLeidas&) {}
        PaginasLeidas& operator=(const PaginasLeidas&) {
            paginas.clear();
            return *this;
        }
    };
    mutable PaginasLeidas leidas_;
    int actual_ = -1;
    int ultimaAntesDeReabrir_ = -1;
    bool abierto_ = false;
    double papelAncho_ = 12240, papelAlto_ = 15840;
    int orientacion_ = orPortrait;
    double margenIzquierdo_ = 1440, margenSuperior_ = 1440, margenDerecho_ = 1440, margenInferior_ = 1440;
    double margenEncabezado_ = 0, margenPie_ = 0;
    EstadoFuente fuente_;
    int32_t colorTexto_ = 0;
    int alineacion_ = 0;
    int angulo_ = 0;
    double x_ = 0, y_ = 0;
    double anchoLapiz_ = 1;
    int32_t colorLapiz_ = 0;
    int estiloLapiz_ = psSolid;
    int32_t colorRelleno_ = 0;
    int estiloRelleno_ = bsTransparent;
    double rx1_ = 0, ry1_ = 0, rx2_ = 0, ry2_ = 0;
    bool retener_ = false;
    std::vector<TextoRetenido> retenidos_;
    std::function<void(int)> avisoPagina_;
};

// The installed font family that stands in for a font name: the installed family of that name (any
// letter case), else a metric-compatible or close family (Arial -> Liberation Sans, Times New Roman
// -> Liberation Serif, Courier New -> Liberation Mono), else DejaVu Sans.
QString FuenteInstalada(const QString& nombre);

// A picture read by its content, whatever the file's extension (".dat", ".logo", ".jpg"). A missing
// or unreadable file gives a null picture.
QImage CargarImagen(const QString& ruta);

// The bars of a Code 39 barcode of the text (upper-cased, start and stop characters, no check
// character, full-ASCII pairs for characters outside Code 39) as (start, width) fractions of its
// length. Empty when the text cannot be encoded.
std::vector<std::pair<double, double>> BarrasCodigo39(const QString& texto);
