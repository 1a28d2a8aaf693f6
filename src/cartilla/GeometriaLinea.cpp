#include "cartilla/GeometriaLinea.h"

#include <cmath>

#include "catalogos/Geometria.h"
#include "plataforma/TextoVB.h"

namespace {

// Numeric prefix of the text after position p (0-based); the whole text when p is -1, as a search
// that found nothing leaves it.
double ValorDespues(const QString& t, qsizetype p) {
    return Val(t.mid(p + 1));
}

}  // namespace

void InterpretarAngulos(const QString& campo, float& yMaximo, float& yMinimo, float& xMaximo, float& xMinimo,
                        int16_t desdeOrigen) {
    const qsizetype p1 = campo.indexOf(QLatin1Char('|'));
    const qsizetype p2 = p1 < 0 ? -1 : campo.indexOf(QLatin1Char('|'), p1 + 1);
    float a = GradosARadianes(static_cast<float>(Val(campo)));
    float b = GradosARadianes(static_cast<float>(ValorDespues(campo, p1)));
    float r = static_cast<float>(ValorDespues(campo, p2));
    const float dosPi = static_cast<float>(geometria::DosPi);
    if (r < 0) {
        b = b + dosPi;
        r = -r;
    }
    if (b < a) b = b + dosPi;
    if (desdeOrigen != 0) {
        xMaximo = yMaximo = xMinimo = yMinimo = 0;
    } else {
        xMaximo = yMaximo = -9999;
        xMinimo = yMinimo = 9999;
    }
    // Past two full turns the box no longer grows: the sweep is bounded there, so that a huge angle
    // cannot keep the loop going.
    if (std::isfinite(a) && b - a > 2 * dosPi) b = a + 2 * dosPi;
    const float paso = static_cast<float>(geometria::Pi / 512.0);
    for (float t = a; t <= b;) {
        const float x = static_cast<float>(r * std::cos(static_cast<double>(t)));
        const float y = static_cast<float>(r * std::sin(static_cast<double>(t)));
        xMaximo = std::max(xMaximo, x);
        xMinimo = std::min(xMinimo, x);
        yMaximo = std::max(yMaximo, y);
        yMinimo = std::min(yMinimo, y);
        const float siguiente = t + paso;
        if (!(siguiente > t)) break;
        t = siguiente;
    }
}

QString ConvertirFlechaARadio(QString& campo) {
    campo = campo.toUpper();
    const QString& t = campo;
    float x = 0, y = 0;
    qsizetype p = -1;
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    const qsizetype ye = t.indexOf(QLatin1Char('Y'));
    if (barra >= 0) {
        x = static_cast<float>(Val(t));
        y = static_cast<float>(ValorDespues(t, barra));
        p = barra;
    } else if (ye >= 0) {
        y = static_cast<float>(Val(t));
        p = ye;
    } else {
        x = static_cast<float>(Val(t));
    }
    qsizetype pf = t.indexOf(QLatin1Char('F'), p + 1);
    // An "F" only before the separator is still the rise mark.
    if (pf < 0) pf = t.indexOf(QLatin1Char('F'));
    if (pf < 0) return t;
    const float f = static_cast<float>(ValorDespues(t, pf));
    const QString antes = t.left(pf) + QLatin1Char('R');
    if (f == 0) return antes;
    const float c = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    float r = c * c / 8 / f + f / 2;
    if (c / 2 < f) r = 0;
    return antes + Str(r).remove(QLatin1Char(' '));
}

float AbscisaVerticeTriangulo(float a, float b, float c) {
    return (a * a + b * b - c * c) / 2 / a;
}

float AlturaTriangulo(float a, float b, float c) {
    const float x = AbscisaVerticeTriangulo(a, b, c);
    return std::sqrt(b * b - x * x);
}
