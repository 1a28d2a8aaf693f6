#pragma once
// The box a recorded upright text covers on the page, measured in its own font, for tests that check
// that a text stays inside the cell it was written into.
#include <QRectF>

#include "plataforma/ComandoDibujo.h"
#include "plataforma/SuperficieImpresion.h"

inline QRectF CajaDeTexto(const ComandoDibujo& c) {
    SuperficieImpresion medida;
    medida.FontName(c.fuente.nombre);
    medida.FontSize(c.fuente.tamano);
    medida.FontBold(c.fuente.negrita);
    medida.FontItalic(c.fuente.cursiva);
    return {c.x1, c.y1, medida.TextWidth(c.texto), medida.TextHeight(c.texto)};
}

// Whether the text's box lies inside the cell (twips), allowing one twip for rounding.
inline bool TextoDentroDe(const ComandoDibujo& c, double x1, double y1, double x2, double y2) {
    const QRectF r = CajaDeTexto(c);
    return r.left() >= x1 - 1 && r.top() >= y1 - 1 && r.right() <= x2 + 1 && r.bottom() <= y2 + 1;
}
