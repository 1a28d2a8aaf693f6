#pragma once
// The list views of the print preview: which page builders make which printed document, in which
// order, for the view code in force (VistaActual) and the active edition, and the rendering that runs
// those steps on the preview's print surface.
//
// View codes: 0 element summary, 1 weight summary, 2 dispatch list, 3 verification drawings, 4 bar
// list, 5 labels, 6 bending machine, 7 cutting order, 8 stirrup machine, 9 quotation, 10 standard
// lengths, 11 welded meshes, 12 to 14 mesh production and delivery, 15 mesh production labels, 16
// verification of polyline lines, 17 necessary labels only, 18 production labels, 1000 partial
// dispatch list, 1002 dispatch list to DXF, 1016 / 2016 / 3016 verification of joists / dowels /
// piles. Any other code renders an empty document.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "cartilla/VistaActual.h"

struct Edicion;
class SuperficieImpresion;

// One step of a rendering.
enum class PasoVista : int16_t {
    EmpezarDocumento,         // start a document on the surface
    AbrirDocumentoLista,      // count a new document of the slot (pages counted from 0) and its headers
    ResumenPorDiametros,      // element-by-diameter summary
    ResumenDePesos,           // weight summary of every production line
    ResumenPesosPrevio,       // weight-summary page ahead of a list; the document counts it as its page 1
    FigurasPorElemento,       // verification drawings (the view says which lines)
    ListaDeBarras,            // bar list per element
    Etiquetas,                // bar labels of the view
    EtiquetasVerticales,      // continuous vertical labels (Vimbre)
    EtiquetasPedido,          // continuous order labels (Ulmeta)
    EtiquetasMallas,          // continuous mesh labels (Torvalle)
    Cotizacion,               // prices the list, then prints the quotation (stops when pricing fails)
    RecalcularFilas,          // recalculated rows of the slot, list of the view's kind prepared
    OrdenGrafica,             // the prepared list as a graphic bending order
    OrdenGraficaSiHayFilas,   // the same, only when the prepared list kept a row
    ArchivoDespacho,          // the prepared rows appended to the dispatch file
    ExportarDXF,              // the prepared rows exported as a DXF drawing
    OrdenDeCorteEspecial,     // cutting-order hooks; the previous document stays
    ListadosMallasEspecial,   // mesh-list hook; the previous document stays
    TerminarDocumento,        // end the document
    NumerarPaginas,           // page numbers
};

// A view choice of the preview: code and caption.
struct OpcionDeVista {
    int16_t Codigo;
    const char* Rotulo;
};
// The view buttons of the preview in the order they stand in the window.
const std::vector<OpcionDeVista>& OpcionesDeVista();

// The steps of a rendering of a view. `despacho`: the dispatch lists write the dispatch file;
// `verticales`: continuous vertical labels instead of label sheets.
std::vector<PasoVista> PasosDeVista(int16_t vista, const Edicion& edicion, bool despacho, bool verticales);

// The list-kind code that prepares the rows of a list view (0 every line, 1 figured bars, 2 stirrups,
// 4 standard lengths, 5 meshes, 10000 + 1000 / 200 / 40 / 5 for the chosen lines of the partial
// dispatch list); -1 for a view that is no list.
int16_t TipoDeListadoDeVista(int16_t vista, const std::array<bool, 4>& parciales);
// The list title a view puts in the third header line of the page format in the editions that take
// it (Ulmeta, Krastel, Quillon; Fendra for the dispatch lists); empty when the view or edition keeps
// the format's own title.
QString TituloDeVista(int16_t vista, const Edicion& edicion);
// Whether the weight-summary page goes ahead of the list of a view in an edition.
bool ResumenAntesDeLista(int16_t vista, const Edicion& edicion);

// The production lines of the partial dispatch list: figured bars, stirrups, standard bars, meshes
// (the check boxes "Dobladora", "Estribadora", "LongitudesEstándar", "Mallas electrosoldadas").
extern std::array<int16_t, 4> ListadosParciales;
// "guardeenarchivo" while the quotation view must also save the quotation file.
extern QString MarcaGuardarCotizacion;
// The file the dispatch rows are appended to.
extern QString ArchivoDespacho;
// Progress of a rendering, 0..100, for the preview's progress bar; set back to 0 after the pages.
extern int16_t ProgresoVistaPrevia;

// Renders the view in force on the surface. With `EscribirDespacho` the dispatch lists append their
// rows to ArchivoDespacho instead of printing or exporting them. Answers false when the rendering
// stopped early (pricing failed, the dispatch file could not be written); the surface then keeps what
// was drawn so far.
bool actualizar_listas_22(SuperficieImpresion& vs1, bool EscribirDespacho);

// Appends the dispatch block of list slot `lista` (its header line, then one line per prepared row)
// to ArchivoDespacho. False, with the reason in `error`, when the file cannot be written; the file is
// then left as it was.
bool EscribirEnArchivoDeDespacho(int16_t lista, QString* error = nullptr);
// The weight of a prepared row as the dispatch file writes it.
float PesoFilaDespacho(int fila);

// Production labels switched on for the edition (the labels views follow it).
extern int16_t EtiquetasProduccionActivas;
// Cutting orders switched on: off from start-up, and nothing switches them on in this build; the
// print options show the cutting orders' settings only with it or in production editions.
extern int16_t OrdenesDeCorteActivas;
// Whether the view button of a code is shown after the window is laid out, for the edition, the
// production-labels switch and the warehouse in use.
bool VistaVisible(int16_t vista, const Edicion& edicion, bool etiquetasProduccion, int16_t bodega);
// The view in force after the window is laid out: one-shot codes (1000 and up) fall back to 0, and
// production editions other than Ulmeta, which hide the element summary, show the weight summary.
int16_t VistaTrasDisposicion(int16_t vista, const Edicion& edicion);
