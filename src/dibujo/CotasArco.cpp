// Dimension texts along the chords of printed figures.
#include "dibujo/CotasArco.h"

#include <cmath>
#include <utility>

#include "catalogos/EstilosTexto.h"
#include "catalogos/Geometria.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

QString TextoCotaArco(float valor, int16_t arco, const QString& extra, float angulo, float cuerda, float flecha) {
    QString texto;
    if (valor >= 0.0f) {
        texto = Format(valor, QStringLiteral("0.0##")).trimmed();
        if (arco != 0) {
            if (cuerda > 0.0f && flecha > 0.0f)
                texto = QStringLiteral("Sec.=") + Format(cuerda, QStringLiteral("0.0##")).trimmed() +
                        QStringLiteral("  Flecha=") + Format(flecha, QStringLiteral("0.0##")).trimmed();
            else
                texto = QStringLiteral("R=") + texto;
        }
    }
    if (angulo != 0.0f) texto += QStringLiteral("(") + Format(angulo, QStringLiteral("##º")) + QStringLiteral(")");
    return texto + extra;
}

void EscribirCotasArco(SuperficieImpresion& superficie, float valor, float x1, float y1, float x2, float y2,
                       int16_t arco, const QString& extra, float angulo, float cuerda, float flecha,
                       const double* verticeX, const double* verticeY) {
    const QString texto = TextoCotaArco(valor, arco, extra, angulo, cuerda, flecha);
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Direction of the chord from its left end with the page's y turned upwards.
    const float theta = AnguloRecta(x1, y2, x2, y1);
    superficie.TextAngle(static_cast<int>(CLng(static_cast<double>(theta) * 1800.0 / geometria::Pi)));
    const double separacion = CmATwips(EstilosTexto[6].MargenInferiorTexto);
    const double xm = (static_cast<double>(x1) + x2) / 2.0, ym = (static_cast<double>(y1) + y2) / 2.0;
    const double seno = std::sin(static_cast<double>(theta)), coseno = std::cos(static_cast<double>(theta));
    // A text whose top-left corner stands `arriba` off the chord on the side that is up for the turned
    // text (negative: on the other side), centred on the chord's midpoint.
    auto escribir = [&](const QString& t, double arriba) {
        const double ancho = superficie.TextWidth(t);
        superficie.CurrentX(xm - arriba * seno - (ancho / 2.0) * coseno);
        superficie.CurrentY(ym - arriba * coseno + (ancho / 2.0) * seno);
        superficie.Print(t);
    };
    const bool conVertice = verticeX != nullptr && verticeY != nullptr;
    if (!conVertice || arco == 0 || !(cuerda > 0.0f && flecha > 0.0f)) {
        escribir(texto, superficie.TextHeight(texto) + separacion);
        superficie.TextAngle(0);
        return;
    }
    // How far the arc's middle stands off the chord towards the text's up side (negative: away).
    const double salida = (*verticeX - xm) * -seno + (*verticeY - ym) * -coseno;
    const QString primera = QStringLiteral("Sec.=") + Format(cuerda, QStringLiteral("0.0##")).trimmed();
    const QString segunda = texto.mid(texto.indexOf(QStringLiteral("Flecha=")));
    const double alto = superficie.TextHeight(primera);
    if (salida >= 0) {
        escribir(primera, salida + separacion + 2 * alto);
        escribir(segunda, salida + separacion + alto);
    } else {
        escribir(primera, salida - separacion);
        escribir(segunda, salida - separacion - alto);
    }
    superficie.TextAngle(0);
}
