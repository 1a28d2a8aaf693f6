#pragma once
// Colours and line styles as the stored settings and the drawers pass them. Colours: 24-bit RGB in
// one 32-bit integer, red in the low byte, green in the middle byte and blue in the high byte.
#include <QColor>
#include <cstdint>

inline int32_t RGB(int rojo, int verde, int azul) {
    return (rojo & 0xff) | ((verde & 0xff) << 8) | ((azul & 0xff) << 16);
}

// The colour a painter uses for such a value (the high byte is ignored).
inline QColor ColorDeRGB(int32_t color) {
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

// Line styles as drawing surfaces number them: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 no line. Other numbers draw solid.
inline Qt::PenStyle EstiloLineaQt(int estilo) {
    switch (estilo) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}
