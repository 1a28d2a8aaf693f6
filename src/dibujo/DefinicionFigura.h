#pragma once
// Figure definitions: the standard figure kinds written as a polyline definition line (kind P), so
// that the one polyline reader and renderer draws them on a picture box, on paper and in DXF. Beside
// the definition, HacerDefinicionFigura gives the short dimension texts of the figure ("B= .20",
// "vueltas= 3"), which the DXF writer and the printed trapezoidal stirrups write next to it.
//
// Nothing here draws or keeps state; every text is built from an analysed line that the line
// interpreter accepted.
#include <QString>
#include <cstdint>
#include <span>

struct LineaAnalizada;

// The definition of every standard kind, or "" for the kinds drawn otherwise (P, M, X and every kind
// above 18). textos must hold indexes 1 to 4: the dimension texts go to 1..numeroTextos and
// numeroTextos is set to their number; entries beyond it are left alone, and for the kinds without a
// definition numeroTextos too. proporcion, the width-to-height ratio of the drawing area, sets the
// drawn length of straight bars (kinds 1 and 15).
// Two kinds write into the record: a stirrup E whose second drawing angle is 0 gets 10 there, a
// triangle T gets the width of six bar diameters as its second size.
QString HacerDefinicionFigura(LineaAnalizada& linea, std::span<QString> textos, int16_t& numeroTextos,
                              float proporcion);

// The definitions of the closed stirrup E, the open stirrup EB, the accordion A and the hook bar G
// with the geometry the element drawings use. They write nothing.
QString HacerDefinicionEstribo(const LineaAnalizada& linea);
QString HacerDefinicionEstriboB(const LineaAnalizada& linea);
QString HacerDefinicionAcordeon(const LineaAnalizada& linea);
QString HacerDefinicionGancho(const LineaAnalizada& linea);

// A P line whose hooks are written as bare codes at its ends ("L", "-U", ...) rewritten with explicit
// segment and arc tokens, the figure turned a quarter turn clockwise: quantity, kind and bar type,
// the start code, one token per segment, the end code. Leaves the polyline working arrays and the
// shared field arrays filled.
QString NormalizarCodigoFigura(const QString& linea);
