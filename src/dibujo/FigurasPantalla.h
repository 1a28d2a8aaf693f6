#pragma once
// Figures of schedule lines on a picture box: the driver that the element editor and the scheme editor
// call for the selected or typed line, and the drawer of every figure kind, with their dimension
// texts, hooks and colours. The drawers read analysed-line record 0, which the driver fills by
// checking the line; the box keeps the scale, colours and pen that the last drawing left.
#include <QString>
#include <cstdint>

class LienzoPantalla;

// Clears the box and draws the line's figure: the figure of its kind, or a straight bar for a line
// whose second field names a bar type; then the total length top-left (the weight of a coil or
// bundle; a red warning when the length passes the bar type's longest commercial bar) and, when
// references are printed, the line's reference code bottom-left, looked up with crearReferencia.
// An invalid line leaves the box empty and HayError set; a valid one clears it. anchoTrazo is the
// pen width, rounded. The message, when given, receives the mesh warnings.
void DibujarFiguraEnPicture(LienzoPantalla& caja, const QString& linea, int32_t colorLinea, float anchoTrazo,
                            int32_t colorTexto, bool crearReferencia, QString* mensaje);

// The names of a predefined scheme's variables at the places set in the scheme editor, as fractions
// of the box's visible width and height measured from the origin of the scale the figure left.
// indice 0 is the scheme under edit.
void EscribirNotasEsquema(int16_t indice, LienzoPantalla& caja, int16_t tamanoLetra, double color);

// Accordion A, spring R, coil CH and bundle PQ: fixed schematics with the line's values as texts. The
// accordion draws in the fore colour it finds.
void DibujarAcordeonEnPicture(LienzoPantalla& caja);
void DibujarEspiralEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto);
void DibujarChipaEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto);
void DibujarPaqueteEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto);
// Hook bar G fitted to the box, standing upright; also the hook sample of the shape settings (no texts).
void DibujarGanchoEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos);

// Circle or hoop C, trapezoidal stirrup ET, triangle T, scalene triangle T2, free figure X (its length
// only) and the closed-stirrup sample of the shape settings.
void DibujarCirculoEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos);
void DibujarEstriboMuestra(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos);
void DibujarTrapecioEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos);
void DibujarTrianguloEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto);
void DibujarTriangulo2EnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto);
void DibujarFiguraLibreEnPicture(LienzoPantalla& caja, int32_t colorTexto);

// A figure definition (a P line) drawn through the polyline renderer with its dimension labels, the
// scale fitted to it: the extent enlarged by 1 + ampliacion, a share libreAncho of the width at the
// right and libreAlto of the height at the top left free. A definition without points leaves the box
// as it was. Record 0 then holds the definition's analysis.
void DibujarDefinicionEnPicture(const QString& definicion, LienzoPantalla& caja, float ampliacion, float libreAncho,
                                float libreAlto);
// Stirrups E and EB through their definitions, in the left half of the box, with their size and hook
// texts at the right when asked. The line colour is not used: the renderer has its own colours.
void DibujarEstriboEnPicture(const QString& linea, LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto,
                             bool escribirTextos);
void DibujarEstriboBEnPicture(const QString& linea, LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto,
                              bool escribirTextos);

// A welded-mesh sheet as a fixed schematic with its type, size or "ESPECIAL", the overhangs a to d
// marked in red, and the recalculation and transport warnings; the message, when given, is emptied
// first and then receives the warnings.
void DibujarMallaEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, QString* mensaje);

// Joists, connectors, dowel baskets and pile cages: the kind's scheme picture from the program folder
// in a square at the left of the box, with its texts at the right, in the box's natural scale. A
// missing or unreadable picture is left out; the texts are written all the same.
void DibujarJoistEnPicture(LienzoPantalla& caja, int32_t colorTexto);
void DibujarConectorEnPicture(LienzoPantalla& caja, int32_t colorTexto);
void DibujarPasajuntaEnPicture(LienzoPantalla& caja, int32_t colorTexto);
void DibujarPiloteEnPicture(LienzoPantalla& caja, int32_t colorTexto);
