#pragma once
// Label sheets: how many labels fit on a sheet and where the n-th label of a sheet begins (the
// ordinary labels from the label settings, the production labels from their design), the drawing
// services of label areas (Code 39 barcodes, texts shrunk to a width, texts in an area, the coloured
// header with the customer logo), and the pictures and state that the label runs share.
//
// Everything is in centimetres; positions go to the print surface through CmATwips and what the
// surface measures comes back in twips.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class SuperficieImpresion;
struct AreaEtiqueta;

// Sheet grid left by the last sheet computation: labels per row and rows per sheet (each at least 1)
// and their product.
extern int16_t EtiquetasPorFila;
extern int16_t FilasPorHoja;
extern int16_t EtiquetasPorHoja;
// Place of the next label on the current sheet (1 first) and the sheet counter. The preview sets
// both to 1 before a label view; the label runs only advance them.
extern int16_t NumeroEtiquetaEnHoja;
extern int16_t NumeroHojaEtiquetas;
// The preview's "DIVIDIR ETIQUETAS" option: one label text per element that holds a line.
extern bool DividirEtiquetas;

// Ordinary labels: sets AnchoUtilHoja, AltoUtilHoja, FilasPorHoja, EtiquetasPorFila and
// EtiquetasPorHoja from the page of the surface and the label settings.
void CalcularEtiquetasPorHoja(SuperficieImpresion& superficie);
// Production labels: the same from the production-label design, whose left margin is also the
// horizontal gap and whose top margin the vertical gap. A label lies one more margin inside its
// place, so only places whose label ends on the page are counted.
void CalcularEtiquetasProduccionPorHoja(SuperficieImpresion& superficie);
// Left edge of the content and top edge of label n (1 first) of the current sheet, cm.
float CalcularPosicionXEtiqueta(int16_t n);
float CalcularPosicionYEtiqueta(int16_t n);
float CalcularPosicionXEtiquetaProduccion(int16_t n);
float CalcularPosicionYEtiquetaProduccion(int16_t n);

// The label rules of the editions grouped with Torvalle (EdicionGrupoC, Yelmar): the barcode band
// counted twice across a sheet and 0.6 cm kept free at the ends of a barcode.
bool EtiquetasDeGrupoC();

// A Code 39 barcode of the code (printed between "*" start and stop characters) turned upwards and
// centred in the rectangle x1..x2, y1..y2: the band beside an ordinary label. Nothing when the
// rectangle is narrower than 0.01 cm. When the barcode font cannot be had it says so and clears
// ImprimirCodigosDeBarras. Leaves Arial 11, black, angle 0, placement code 1, no flags.
void ImprimirCodigoDeBarras(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2,
                            const QString& codigo);
// The same horizontally, for an area of a production label.
void ImprimirCodigoDeBarrasProduccion(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2,
                                      const QString& codigo);
// Sets the font size to `tamano` (0 becomes 12, also in the caller's variable) and shrinks it in one
// proportional step when the text is wider than `ancho` cm. The size given to the surface is never
// below 1 point, however narrow the width.
void AjustarFuenteAlAncho(SuperficieImpresion& superficie, const QString& texto, float& tamano, float ancho);
// The text in a label text area (x, y of its bottom line, widest width in cm, font size) moved by
// (dx, dy) cm, shrunk to the width when wider; nothing for a blank text or an empty area.
void ImprimirTextoEnAreaEtiqueta(SuperficieImpresion& superficie, const QString& texto, const AreaEtiqueta& area,
                                 float dx, float dy);
// The coloured header of the Quenzel labels: a box in the colour with two white panels and the label
// logo centred in the left part of the upper panel. Without a logo picture the panels are drawn
// without it.
void ImprimirLogoEnArea(SuperficieImpresion& superficie, int32_t color, float x1, float y1, float x2, float y2);
// The place of a list's colour mark on a label; it draws nothing.
void PintarColorCartillaEnEtiqueta(SuperficieImpresion& superficie, int32_t color, float x1, float y1, float x2,
                                   float y2);

// A label picture as the preview keeps it: the picture and the size of its holder as laid out on the
// preview window (twips); a holder without a laid-out size takes the picture's own size.
struct ImagenEtiqueta {
    QImage Imagen;
    double Ancho = 0;
    double Alto = 0;
    // Width over height of the holder; 0 when it has no picture or no size.
    double Proporcion() const;
    bool Vacia() const { return Imagen.isNull(); }
};

// The label pictures of the editions. ImagenEtiquetasX is read from "tag.dat" of the layout folder
// (CargarImagenEtiquetasX); the others are the customers' own pictures, empty unless an installation
// provides them.
struct ImagenesDeEtiquetas {
    std::array<ImagenEtiqueta, 2> LogoUlmetaRotado;
    ImagenEtiqueta LogoKrastelRotado{QImage(), 1500, 6000};
    ImagenEtiqueta ImageNeTIQUETASMaBe;
    ImagenEtiqueta ImageNeTIQUETASpellux;
    ImagenEtiqueta ImagenEtiquetasX;
    ImagenEtiqueta ImagenQuillonEtiquetas{QImage(), 2895, 1140};
    ImagenEtiqueta ImagenEtiquetasQuenzel;
    // The logo of the load-label frame of the Vastrel labels.
    ImagenEtiqueta ImagenVastrelEtiquetas;
};
extern ImagenesDeEtiquetas ImagenesEtiquetas;
// ImagenEtiquetasX from "tag.dat" of the layout folder, sized as the picture; without the file it
// holds no picture and a size of 0 by 0.
void CargarImagenEtiquetasX();
