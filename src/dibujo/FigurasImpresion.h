#pragma once
// The figures of schedule lines on the print surface: the two drivers that the page builders call
// (a cell of a printed list, an area of a label) and the drawer of every figure kind.
//
// A cell or area is four values in centimetres: x1 left, x2 right, y1 top, y2 bottom, y growing
// downwards from the top of the page. Every position and length handed to the surface is converted
// to twips with CmATwips right before the call. A kind drawer reads analysed-line record 0, which
// the driver has just filled for the line, and the line's fields in CamposTexto.
//
// Texts beside a figure use text style 6, dimension texts on a figure text style 12. Label areas are
// read with the sheet turned a quarter turn: their texts are printed at the text angle -900.
#include <QString>
#include <array>
#include <cstdint>

class SuperficieImpresion;

// Points of the figure a label drawer builds (stirrups, hooked bars, meshes), twips, 0..20.
extern std::array<float, 21> PuntosEtiquetaX;
extern std::array<float, 21> PuntosEtiquetaY;

// One line in one cell of a printed list: its figure (by the kind drawer of its figure code, a
// straight bar with hook symbols when field 2 is no figure code) and its caption.
//  colorLapiz, anchoLapiz, colorTexto: pen and text colour of the figure.
//  margenHorizontal, margenVertical: cm kept free inside the cell's edges.
//  escribirTextos: 0 draws only the figure. numeroElementos: above 1 adds the total quantity.
//  textoAdicional: the caption's second line. mostrarNorma: adds the bar or mesh type's standard.
//  mostrarPesos: adds the weights (without it, bar and mesh captions are not printed).
//  detalleJoist, detallePasajuntas, detallePilote: the detail drawing instead of the scheme picture.
//  numeroDe: above 0, the Curvane edition adds a quantity line ending with this count.
//  dibujarFigura: 0 writes only the texts.
// A line that does not analyse draws nothing. Record 0 is the same afterwards, except for a V line,
// whose inner call leaves the analysis of its straight-bar equivalent. The surface is left with text
// style 6 applied and fill style 1.
void DibujarFiguraDeLinea(SuperficieImpresion& superficie, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, int16_t escribirTextos, int32_t numeroElementos,
                          const QString& textoAdicional, int16_t mostrarNorma, int16_t mostrarPesos,
                          int16_t detalleJoist, int16_t detallePasajuntas, int16_t detallePilote, int32_t numeroDe,
                          int16_t dibujarFigura);

// One line in an area of a label, turned a quarter turn: the caption (escribirTextos non-zero) down
// the area's right edge, the extra text beside it, and the figure; a straight bar stands along the
// area's vertical axis. multiplicador above 1 adds the total quantity.
void DibujarFiguraEnArea(SuperficieImpresion& superficie, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                         int32_t colorTexto, float x1, float x2, float y1, float y2, int16_t escribirTextos,
                         int32_t multiplicador, const QString& textoAdicional);

// Figure definitions (P lines) on the print surface.
// The definition fitted into the cell less `margen` all round, `anchoTextos` at the right and
// `margenInferior` at the bottom, drawn and labelled by the polyline renderer; acotar, tipoFigura and
// contorno go on to its labeller. Leaves record 0 holding the analysis of the definition.
void DibujarDefinicionEnImpresora(const QString& definicion, SuperficieImpresion& superficie, float margen,
                                  float anchoTextos, float margenInferior, float x1, float x2, float y1, float y2,
                                  int16_t acotar, int16_t tipoFigura, int16_t contorno);
// The definition fitted into x1..x2 and y1 + 0.3 .. y2 and drawn piece by piece with the current
// pen, with one dimension text per piece when escribirCotas is non-zero (none on the bends of U and
// B hooks). The hook codes, hook lengths and bar type of the texts are those of record 0.
void DibujarFiguraConArcos(const QString& definicion, SuperficieImpresion& superficie, float x1, float x2, float y1,
                           float y2, int16_t escribirCotas);
// A P line in a label area: its figure made explicit and fitted into x1..x2 - 0.3 and y1..y2.
void DibujarFiguraCodificada(const QString& linea, SuperficieImpresion& superficie, float x1, float x2, float y1,
                             float y2, int16_t escribirCotas);

// Kind drawers. Each takes the surface and the cell or area, reads record 0 and draws.
void DibujarEstriboEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarEstriboBEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarGanchoEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
// Given the inner rectangle of the cell.
void DibujarRectaEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarEstriboEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarGanchoEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarRectaEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);

void DibujarTrapecioEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarTrianguloEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarAcordeonEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarTrapecioEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarTrianguloEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarAcordeonEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);

void DibujarTriangulo2EnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarTriangulo2EnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);

// Welded mesh: the sheet piece in a cell and in a label; one wire family (familia 0: the second, else
// the first) with its counts and weights; and the driver of mesh lines on the mesh label sheets,
// which writes the caption (escribirLeyenda) with weights (mostrarPesos) and draws the family. The
// driver leaves record 0 as it found it; the margins are not applied.
void DibujarMallaEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarMallaEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarMallaConTotales(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2, int16_t familia);
void DibujarMallaDeLinea(SuperficieImpresion& superficie, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                         int32_t colorTexto, float x1, float x2, float y1, float y2, float margenX, float margenY,
                         int16_t escribirLeyenda, int16_t familia, int16_t mostrarPesos);

// Joists, connectors, dowel baskets and piles in a cell: the scheme picture of the program folder
// and the line's values. A missing or unreadable picture is left out; the texts still print.
void DibujarConectorEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarPasajuntaEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarPiloteEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarJoistEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);

// Workshop details to scale for the production sheets: a joist (from record 0), a dowel basket and a
// pile cage (from their line, checked again); a line its checker refuses draws nothing.
void DibujarDetalleJoist(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarDetallePasajuntas(const QString& linea, SuperficieImpresion& superficie, float x1, float x2, float y1,
                              float y2);
void DibujarDetallePilote(const QString& linea, SuperficieImpresion& superficie, float x1, float x2, float y1,
                          float y2);

void DibujarCirculoEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarEspiralEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarChipaEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarPaqueteEnLista(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarCirculoEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarEspiralEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarChipaEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
void DibujarPaqueteEnEtiqueta(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);

// The figure definition of a three-sided figure (T2) of an analysed line: for a list cell (U hooks,
// the last side stopping short of the start) or for a label area (G hooks, closed).
struct LineaAnalizada;
QString DefinicionTriangulo2(const LineaAnalizada& linea, bool enLista);
// The figure definition of a trapezoidal stirrup (ET) as a label draws it: quantity 3, no bend
// allowance, the symmetric form when the first drawing angle is 0, else one side vertical.
QString DefinicionTrapecioEtiqueta(const LineaAnalizada& linea);
// The figure definition of a triangular stirrup (T): a trapezoid whose top is 0.03 wide; the 0.03 is
// written into the record's second size first.
QString DefinicionTriangulo(LineaAnalizada& linea);
