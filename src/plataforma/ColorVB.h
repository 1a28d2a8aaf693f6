#pragma once
// Colours as the stored settings and the drawers pass them: 24-bit RGB in one 32-bit integer, red in
// the low byte, green in the middle byte and blue in the high byte.
#include <QColor>
#include <cstdint>

inline int32_t RGB(int rojo, int verde, int azul) {
    return (rojo & 0xff) | ((verde & 0xff) << 8) | ((azul & 0xff) << 16);
}

// The colour a painter uses for such a value (the high byte is ignored).
inline QColor ColorDeRGB(int32_t color) {
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}
