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
                       int16_t arco, const QString& extra, float angulo, float cuerda, float flecha) {
    const QString texto = TextoCotaArco(valor, arco, extra, angulo, cuerda, flecha);
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Direction of the chord from its left end with the page's y turned upwards.
    const float theta = AnguloRecta(x1, y2, x2, y1);
    superficie.TextAngle(static_cast<int>(CLng(static_cast<double>(theta) * 1800.0 / geometria::Pi)));
    const double separacion = CmATwips(EstilosTexto[6].MargenInferiorTexto);
    const double alto = superficie.TextHeight(texto);
    const double ancho = superficie.TextWidth(texto);
    const double xm = (static_cast<double>(x1) + x2) / 2.0, ym = (static_cast<double>(y1) + y2) / 2.0;
    const double seno = std::sin(static_cast<double>(theta)), coseno = std::cos(static_cast<double>(theta));
    superficie.CurrentX(xm - (alto + separacion) * seno - (ancho / 2.0) * coseno);
    superficie.CurrentY(ym - (alto + separacion) * coseno + (ancho / 2.0) * seno);
    superficie.Print(texto);
    superficie.TextAngle(0);
}
