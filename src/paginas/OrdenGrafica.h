#pragma once
// The graphic bending order: one list slot printed as a production table, one row per printed row of
// the list (Filas, TablaListado as LlenarFilasListado left them), the row's figure in the DIAGRAMA
// column and its texts in the others. Consecutive rows of one item (bar type, mesh type, joist,
// connectors, dowels, piles) form a block with a subtitle at its start and weight totals at its end;
// the list ends with its total weights. Columns that do not fit across the page go to further bands,
// each on its own run of pages. Document code "FIG-FOR-008".
#include <QImage>
#include <array>
#include <cstdint>

class SuperficieImpresion;

struct OpcionesOrdenGrafica {
    bool OrdenEspecial = false;          // the special-order hook at the start
    bool NumerarFilas = false;           // each row's number left of the table
    bool ConCortes = false;              // location cells raised for the cut marks
    bool PaginaPorDiametro = false;      // each block on new pages, with the order title
    bool FilasEstribadora = false;       // figures of stirrup-machine rows
    bool ConRegistroProduccion = false;  // the production record grid at the page foot
    bool MarcarEstribadora = false;      // stirrup-machine rows marked " E "
    bool TotalesFinales = false;         // the list's total weights at the end
    bool FilasRectasEstandar = false;    // straight standard-length rows, marked " S "
    bool FilasMallas = false;            // mesh rows
    bool FilasFiguradas = false;         // bent bars
    int32_t NumeroCartilla = 0;          // list number printed in the totals when above 0
    bool FiguraEspecial = false;         // the special-figure hook in the location cells
};

// The options of the order for a view of the preview: 2 dispatch table, 6 bending machine, 8 stirrup
// machine, 10 standard lengths, 11 welded meshes, 1000 partial list with the classes ticked in the
// boxes "Dobladora", "Estribadora", "LongitudesEstándar" and "Mallas electrosoldadas".
OpcionesOrdenGrafica OpcionesOrdenDeVista(int16_t vista, const std::array<bool, 4>& parciales = {});

// The preview's image holder for list backgrounds: the picture "FondoGenerales<n>.jpg" of page
// format n, loaded by the order when the format has one.
extern QImage ImagenFondoListas;

void CrearOrdenGraficaDeFiguracion(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista,
                                   const OpcionesOrdenGrafica& opciones);

// Rules horizontal lines across a cell (twips), one step apart, the first one step below its top, none
// on its edges. A step that is not above 0 rules nothing.
void RayarCelda(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2, float paso, int32_t color);
// The production record grid at the page foot: DIA, MES, AÑO, OPERARIO, TURNO, COLADAS / PROVEEDOR
// over two empty rows; nothing in the editions that keep their record elsewhere.
void ImprimirEncabezadoProduccion(SuperficieImpresion& superficie);
