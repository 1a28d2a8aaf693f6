#pragma once
// The model on which every list page is laid out: where the body of a list's pages starts, the page
// start (background, pictures, fixed texts and page header), texts written into table cells, and
// the page state that the list builders share within one rendering of the preview.
//
// Positions are centimetres, turned into twips with CmATwips at every call on the print surface;
// what the surface measures comes back in twips and is turned into centimetres with TwipsACm.
// EscribirEnCelda alone takes its cell corners in twips.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>
#include <array>
#include <cstdint>

class SuperficieImpresion;
struct EstiloTexto;

// Distance from the page top to where the body of the list's pages starts, cm. It is the value the
// print-settings file keeps as the start of the page body.
extern float& AltoEncabezado;

// Page state of one rendering. The preview resets it before it renders a view
// (ReiniciarEstadoDePaginas) and opens a document group for every list it renders
// (IniciarDocumentoDeLista); the list builders count the pages they start.
constexpr int MaxDocumentos = 500;
extern int32_t BasePaginas;           // pages produced by the lists rendered before this one
extern int32_t TotalPaginasPrevisto;  // expected total of pages of the list being laid out
extern int32_t PaginaDocumento;       // number of the current page in the whole document
extern int16_t ContadorDocumentos;    // document groups so far, at most MaxDocumentos
extern std::array<int16_t, MaxDocumentos + 1> PaginasPorDocumento;  // pages of each group, 1..500

// Start of a rendering: the page state back to nothing and the three line-note flags cleared.
void ReiniciarEstadoDePaginas();
// A new document group for the next list (up to MaxDocumentos; beyond it the last group grows).
void IniciarDocumentoDeLista();
// One more page in the current document group.
void ContarPaginaDeDocumento();

// Location file of the list's background picture (left, top, right, bottom in cm); empty when the
// list has none.
extern QString ArchivoUbicacionFondo;

// The edition pictures that the preview keeps ready: logos (chosen by the edition's sub-code where an
// edition has several) and watermarks. Empty pictures draw nothing.
struct ImagenesEdicion {
    std::array<QImage, 10> Logos;
    QImage MarcaDeAgua;
    QImage MarcaDeAguaAlterna;  // the watermark of sub-code 4 where an edition has two
    const QImage& Logo(int16_t subcodigo) const;
};
extern ImagenesEdicion ImagenesDeEdicion;

// The layout folder: the program folder's "\scandisk\cookies\datos\files\" and a file in it.
QString ArchivoDeDiseno(const QString& nombre);
// Up to `cuantos` numbers of a layout file read in sequence (separated by blanks, commas or line
// ends). False, with nothing written, when the file is missing or holds fewer numbers.
bool LeerNumerosDeDiseno(const QString& ruta, int cuantos, float* numeros);
// A picture of the layout folder read by its content; a null picture when it is missing.
QImage CargarImagenDeDiseno(const QString& nombre);
// While one is alive, the layout folder's paths, numbers and pictures above are read once and then
// kept: every page of a rendering reads the same margins and pictures, and looking a file up
// without regard to letter case costs a walk over its folders. The preview keeps one for each
// rendering, so that a file changed between renderings is read afresh; the last one to end forgets
// what was kept.
class ConservarArchivosDeDiseno {
public:
    ConservarArchivosDeDiseno();
    ~ConservarArchivosDeDiseno();
    ConservarArchivosDeDiseno(const ConservarArchivosDeDiseno&) = delete;
    ConservarArchivosDeDiseno& operator=(const ConservarArchivosDeDiseno&) = delete;
};

// Sets AltoEncabezado, AltoUtilHoja and AnchoUtilHoja for a list whose pages carry the third header
// text `tercera`. Editions with a fixed header height start the body at the format's top margin +
// 2.5 cm (fixed flag) or at 7 cm; the others below the configurable header lines.
void CalcularAreasDePagina(SuperficieImpresion& superficie, const QString& tercera, bool altoFijo);

// Draws everything of a new page that is not list content: the background (Ulmeta), the pictures and
// fixed texts, the edition header and the page header the edition takes. `pagina` is the page's
// number within the list (1 first; 0 prints no page label).
void IniciarPagina(SuperficieImpresion& superficie, const QImage& fondo, const QString& tercera, int16_t pagina,
                   int16_t lista, bool banderaEdicion, int32_t numeroLista, const QString& codigoDocumento,
                   bool primeraLinea, bool segundaLinea);
// The configurable header: page label, header lines 1 and 2 (when asked) and the third text.
void CabeceraConfigurable(SuperficieImpresion& superficie, const QString& tercera, int16_t pagina, bool primeraLinea,
                          bool segundaLinea);
// The page pictures by edition (logo, watermark) and the extra texts 1..10.
void DibujarFondoDePagina(SuperficieImpresion& superficie);

// Writes a text into the cell with corners (x1, y1) top left and (x2, y2) bottom right, twips, in
// text style `estilo`: on one line bottom-aligned and cut to the cell (partir false), as a centred
// block of wrapped lines (partir true, ubicacion false), or as location pieces "[piece]." set in the
// format's location columns (partir and ubicacion true). A style aligned 3 prints nothing.
void EscribirEnCelda(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2, const QString& texto,
                     int16_t estilo, bool partir, int16_t formato, bool ubicacion);
// Writes a text into the cell as EscribirEnCelda does on one line (partir false) or as a wrapped
// block (partir true), in a smaller size when the style's size does not fit: the line must fit the
// cell's width, the wrapped block its width and height. Words are never cut; the style keeps its
// size afterwards.
void EscribirEnCeldaAjustada(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2,
                             const QString& texto, int16_t estilo, bool partir);
// Breaks the text into lines no wider than `anchoCm` in the current font, word by word; a word wider
// than the width stays whole on its own line. At least one line.
void PartirTextoEnRenglones(const QString& texto, SuperficieImpresion& superficie, float anchoCm, int16_t& cuenta,
                            QStringList& renglones);
// The default text style: ARIAL 10 bold, black, no offsets, left aligned.
void IniciarEstiloDeTexto(EstiloTexto& estilo);

// The optional progress display of the page builders: (value, maximum).
void MostrarAvancePaginas(int valor, int maximo);
using AvisoAvancePaginas = void (*)(int valor, int maximo);
void RegistrarAvancePaginas(AvisoAvancePaginas aviso);
