#pragma once
// Tall labels of a list slot written downwards beside the figure: the fixed-size order labels (two
// to a row), the vertical labels whose layout comes from "Etiquetasverticales.txt" beside the
// program, and the load-label frame that some editions draw around every bar label.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class SuperficieImpresion;

// Top-left corner (cm) of the last order or vertical label; the preview puts them back with
// IniciarEtiquetasPedido before its first slot, so that the labels of several slots continue on the
// same rows and sheets.
extern float XEtiquetaPedido;
extern float YEtiquetaPedido;
// Sets the corner before the first label of a document: the next order label starts a new row.
void IniciarEtiquetasPedido();

// The logos the order labels print at their top, by edition (the preview hands over its picture
// holders of those names): Doravel, the Ulmeta logos by sub-code, Krastel, Vastrel, Marbeta, Pellux,
// the common logo and Quenzel. The Quillon labels take the bar labels' Quillon logo. An empty
// picture prints nothing.
struct LogosDeEtiquetasPedido {
    QImage doravel;
    std::array<QImage, 10> ImagenUlmeta1;
    QImage ImagenKrastel;
    QImage ImagenVastrel;
    QImage ImagenMaBe;
    QImage ImagenPellux;
    QImage ImagenX;
    QImage ImagenQuenzel;
};
extern LogosDeEtiquetasPedido LogosEtiquetasPedido;

// The order labels of a slot: 5 x 9.31 cm, two to a row (12.1 cm, one to a page in the Vimbre
// edition), one per row or, with DividirEtiquetas, one per element part of a row.
void ImprimirEtiquetasPedido(SuperficieImpresion& superficie, int16_t lista, bool numerar);

// The nine records of "Etiquetasverticales.txt" (x, y, width, height in cm each; record 1 holds the
// left edge, the top of a sheet's first label and, fourth, the pitch). Entry 0 is not used.
struct FormatoVertical {
    float Valores[10][4] = {};
};
// Reads the layout file (a stored or local path); false, leaving the records at 0, when it is missing
// or holds fewer than nine records. A file that is there but could not be read also answers false,
// with the reason in `motivo` (which is otherwise left empty).
bool LeerFormatoEtiquetaVertical(const QString& ruta, FormatoVertical& formato, QString* motivo = nullptr);

// The vertical labels of a slot, one column down the page, laid out by the layout file of the data
// folder with its logo "tagvertical.dat" and the graphic "GraficaAuxiliar.dat". A missing or short
// layout file is reported naming the file and prints no labels; a missing picture only leaves its
// place on the labels empty. A later slot of the same document continues below the labels already printed, on a new
// sheet when the next label does not fit.
void ImprimirEtiquetasVerticales(SuperficieImpresion& superficie, int16_t lista, bool numerar, bool soloNecesarias,
                                 bool produccionMallas);

// The load-label frame of a bar label in the rectangle left..right, top..bottom (cm): boxes and
// rules in the colour, the captions "OBRA:", "COLADA" (for a mesh line "CARGUE" and "LOTE") and
// "PEDIDO:", and the label logo in the top-left cell.
void ImprimirEtiquetaCargue(SuperficieImpresion& superficie, int32_t color, float izquierda, float arriba,
                            float derecha, float abajo, bool malla);
