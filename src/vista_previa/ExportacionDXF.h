#pragma once
// The DXF drawing of a printed table: the grid of the title row and of every printed row, the text
// of each cell estimated in width from the style's size (no font is measured), and in the DIAGRAMA
// cell of each row the bending figure of that row. Units are the centimetres of the print settings;
// the table's top-left corner lies at (0, 20) and the rows follow downward.
#include <QString>
#include <cstdint>
#include <span>

#include "vista_previa/EscritorDXF.h"

class SuperficieImpresion;
struct EstiloTexto;

// Character factor of a text size in points: 1.35, 1.5, 2.0, 2.3, 3.15, 3.6 at 6, 8, ..., 16 points,
// straight between them and the end segments extended beyond.
float FactorAnchoLetraDXF(float tamano);
// Estimated width of a text: F / 10 x (length - 0.45 x narrow characters) x 0.8571, the narrow ones
// being blanks, ".", ",", "(", ")", "[" and "]".
float AnchoTextoDXF(const QString& texto, float tamano);

// Opens ArchivoDXF (appending with agregar set), marks the place of the table of text styles and
// writes the head of the ENTITIES section. When it
// cannot be opened: "No se pudo crear el archivo DXF " with the path and the system's reason,
// HuboError set, false.
bool EncabezadoDXF(SalidaDXF& archivo, int16_t agregar);
// Writes the tail and closes the file; false when the file could not be completed.
bool FinalDXF(SalidaDXF& archivo);

// One cell's text. Location mode on: the location parts ("[...]." each) side by side in partes
// columns, or with partes 0 or less as running text broken at the cell's width.
void EscribirFilaDXF(SuperficieImpresion* superficie, SalidaDXF& archivo, float x, float y, float alto, float ancho,
                     const QString& texto, EstiloTexto& estilo, float escala, int16_t modoUbicacion, int16_t partes);
// A block of lines (lineas[1..numero]) centred in height in a cell.
void TextoEnCeldaDXF(int16_t numero, std::span<const QString> lineas, SuperficieImpresion* superficie,
                     SalidaDXF& archivo, float x, float y, float alto, float ancho, EstiloTexto& estilo, float escala);
// One row of the table: its border, its cell texts and its column separators. anchos and textos
// hold the visible columns 1..n.
void DibujarTablaDXF(SuperficieImpresion* superficie, SalidaDXF& archivo, float x0, float y, int16_t n, float alto,
                     std::span<const float> anchos, std::span<const QString> textos, EstiloTexto& estiloCeldas,
                     EstiloTexto& estiloUbicacion, const QString& capa, const QString& texto2, float escala,
                     int16_t cerrada, int16_t modoUbicacion, int16_t columnaUbicacion, int16_t partes);

// The whole export of the printed table (TablaListado and the rows of Filas, as the dispatch list
// leaves them): the file dialog, the drawing, and the offer to open it. The print surface, when
// given, takes the cell styles as they are applied; it may be null.
void ExportarListaDXF(SuperficieImpresion* superficie = nullptr);
