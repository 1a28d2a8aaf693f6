#pragma once
// A polyline figure on paper: the points mapped into a cell, a thin outline of the chain, the bar
// itself with its corners rounded and its arcs, a label along every segment (length and slope, or
// chord and rise of an arc), the hook legs marked "G1" and "G2" with the hook lengths written beside
// the figure, and the letter legend of the standard figure kinds drawn as polylines.
#include <QString>
#include <cstdint>
#include <span>

class SuperficieImpresion;

// Most points of a figure on paper (the chain and its wrap-around copy fill 0..100).
constexpr int MaximoPuntosAcotados = 99;

// Figure kinds that get a letter legend (numbered as the line interpreter's figure kinds).
enum TipoLeyenda : int16_t {
    LeyendaPolilinea = 2,
    LeyendaEstribo = 5,
    LeyendaGancho = 6,
    LeyendaAcordeon = 8,
    LeyendaEstriboTrapecio = 9,
    LeyendaTriangulo = 11,
    LeyendaTrianguloEscaleno = 13,
    LeyendaEstriboAbierto = 16,
};

// Printer of the line notes at the page foot, called when a hook text is marked "**". The page
// composition registers it; until then nothing is printed for the notes.
using ImpresorNotasDeLinea = void (*)(SuperficieImpresion&);
void RegistrarImpresorNotasDeLinea(ImpresorNotasDeLinea impresor);
// Calls the registered printer of the line notes (nothing while none is registered).
void LlamarImpresorNotasDeLinea(SuperficieImpresion& superficie);

// Draws and labels the figure. x and y hold points 1..n in the length unit in use; the point numbered
// puntoAncla (0: the origin) lands at (anclaX, anclaY) cm on the page and a length L is drawn
// L x 100 / escala cm long, y downwards. radios(i) is the signed radius of segment i (0 straight) and
// cuerdas(i) its chord length. The bend radius is in the length unit. cerrar is accepted for the
// callers' sake; the chain is always drawn open. The hook texts go to (textoX, textoY) twips.
// A figure of more than MaximoPuntosAcotados points, or without points, is refused: nothing is drawn.
// The surface ends with text style 12, pen colour RGB(100, 100, 100) and pen width 1.
void AcotarPolilinea(SuperficieImpresion& superficie, int16_t indiceBarra, int16_t n, std::span<const float> x,
                     std::span<const float> y, int16_t puntoAncla, float anclaX, float anclaY, float escala,
                     int32_t colorBarra, int16_t anchoBarra, float radioDoblez, int16_t cerrar, int16_t contorno,
                     int32_t colorContorno, int16_t anchoContorno, int16_t acotar, const QString& gancho1,
                     const QString& gancho2, float textoX, float textoY, float longitudGancho1, float longitudGancho2,
                     int16_t tipoFigura, std::span<const float> cuerdas, std::span<const float> radios);

// The label of a straight segment from (x1, y1) to (x2, y2) in the length unit: its slope in degrees
// to one decimal when it is not parallel to an axis (the acute angle with the horizontal), else 0.
float PendienteDeSegmento(float x1, float y1, float x2, float y2);
