#pragma once
// Small helpers that the figure drawers on picture boxes share.
#include <QString>
#include <cmath>
#include <cstdint>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GanchosMinimos.h"
#include "plataforma/LienzoPantalla.h"
#include "plataforma/TextoVB.h"

namespace pantalla {

inline constexpr double Pi = 3.14159265358979;

inline double Radianes(double grados) {
    return grados * Pi / 180;
}

// The record every screen drawer reads.
inline LineaAnalizada& Registro() {
    return LineasAnalizadas[0];
}

// A value joined to a text as the screens write it: seven significant digits, a zero before the
// point ("0.5", "12", "-0.25").
inline QString Cadena(float v) {
    QString t = TextoPlano(v);
    if (t.startsWith(QLatin1Char('.'))) return QLatin1Char('0') + t;
    if (t.startsWith(QLatin1String("-."))) return QLatin1String("-0") + t.mid(1);
    return t;
}

// A value with a display pattern, trimmed.
inline QString Formato(float v, const char* patron) {
    return Format(v, QString::fromLatin1(patron)).trimmed();
}

// "**" after a hook length that is under the minimum of its hook letter for the bar type (or whose
// diameter the shared catalogue does not hold).
inline QString MarcaGancho(float longitud, int16_t indiceBarra, const QString& letra) {
    float minimo = 0;
    return ReviseGanchoMinimo(longitud, indiceBarra, letra, minimo) ? QStringLiteral("**") : QString();
}

// Height of one text line in the box's scale, always positive.
inline double AltoLinea(const LienzoPantalla& caja) {
    return std::fabs(caja.TextHeight(QStringLiteral("A")));
}

// The printed line's top-left corner at (x, y).
inline void Escribir(LienzoPantalla& caja, double x, double y, const QString& texto) {
    caja.CurrentX(x);
    caja.CurrentY(y);
    caja.Print(texto);
}

}  // namespace pantalla
