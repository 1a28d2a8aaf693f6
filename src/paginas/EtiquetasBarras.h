#pragma once
// Bar label sheets and mesh labels of the list slots, and the rendering of a label view that the
// preview calls.
//
// A bar label stands for some pieces of one printed row: the figure of the line with its dimension
// texts and the label's quantity, the edition's header and logo, the row number (with the label's
// index when the row needs several labels), the location and work-name cells, the list identifier
// and, where the edition prints them, Code 39 barcodes in the bands beside the label.
#include <QString>
#include <cstdint>
#include <vector>

class SuperficieImpresion;

// Which labels a label view prints.
enum class VistaEtiquetas : int16_t {
    Etiquetas,         // "Etiquetas"
    ProduccionMallas,  // "Etiquetas Producción mallas": mesh rows only, once per wire direction
    SoloNecesarias,    // "Etiquetas (Solo necesarias)": lines that are not machine shapes
    Produccion,        // "Etiquetas Producción": the production labels
};

// The bar labels of one list slot on label sheets, after the labels already on the current sheet.
//  numerar: print the row numbers (the preview always asks for them).
//  produccionMallas, soloNecesarias, produccion: the view (see VistaEtiquetas).
//  ultima: the slot is the last of the view. recalcular: rebuild the rows of the slot first.
// Settings that the run overrides for itself (the barcode band, the barcode and logo switches of
// some editions) are put back when it ends; the saved print settings never change.
void ImprimirEtiquetas(SuperficieImpresion& superficie, int16_t lista, bool numerar, bool produccionMallas,
                       bool soloNecesarias, bool produccion, bool ultima, bool recalcular);

// The mesh labels of one list slot: one column of labels down the page laid out by the layout file
// "Etiquetasmallas.txt" of the layout folder, over the picture "etiquetamallas.dat" when there is
// one. Without the layout file nothing is printed.
void ImprimirEtiquetasMallas(SuperficieImpresion& superficie, int16_t lista, bool recalcular);

// The production labels of a slot: ImprimirEtiquetasProduccion unless another printer is
// registered; registering none leaves the view without labels.
using ImpresorEtiquetasProduccion = void (*)(SuperficieImpresion& superficie, int16_t lista, bool ultima);
void RegistrarEtiquetasProduccion(ImpresorEtiquetasProduccion impresor);

// Renders a label view as the preview does: a document on the surface (started when none is open),
// the label pictures and the sheet counters set up, then the labels of every selected slot one
// after the other on the same sheets (the mesh labels of the vertical-labels setting in the Torvalle
// edition). With a path, the document is then written as one PDF file; a file that cannot be
// written is reported, naming it, and the answer is false.
bool CrearPaginasDeEtiquetas(SuperficieImpresion& superficie, const std::vector<int16_t>& listas, VistaEtiquetas vista,
                             const QString& rutaPdf);

// The text of a label's barcode: the list code, "." and the label's number text ("1234.12-2").
QString TextoCodigoEtiqueta(const QString& codigoLista, const QString& numeroEtiqueta);
// The number text of a label of row n, the k-th of c labels, in the edition's form before trimming
// (" 12", " 12-2"; "  ITEM 12", "  LINEA 12" in the Vastrel and Curvane editions).
QString TextoNumeroEtiqueta(int16_t n, int16_t k, int16_t c);
