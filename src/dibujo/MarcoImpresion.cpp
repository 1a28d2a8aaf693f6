#include "dibujo/MarcoImpresion.h"

#include <cmath>

#include "cartilla/GanchosMinimos.h"
#include "cartilla/ListasFiguras.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/FigurasImpresion.h"
#include "plataforma/SuperficieImpresion.h"

std::array<float, 21> PuntosEtiquetaX{};
std::array<float, 21> PuntosEtiquetaY{};

namespace marco {

double T(float cm) {
    return static_cast<double>(CmATwips(cm));
}

double Radianes(double grados) {
    return grados * Pi / 180.0;
}

float ZonaDeTextos(SuperficieImpresion& superficie, const QString& muestra) {
    return AnchoTextoConFuente(superficie, 1.5f, muestra);
}

QString MarcarGancho(SuperficieImpresion& superficie, const QString& texto, float longitud, int16_t indiceBarra,
                     const QString& codigo) {
    float minimo = 0;
    if (!ReviseGanchoMinimo(longitud, indiceBarra, codigo, minimo)) return texto;
    // The notes leave text style 6 upright and a black pen. A label area is read turned: its pen and
    // its turned style 6 are put back, so the hook text reads like the rest of the label.
    const int angulo = superficie.TextAngle();
    const int32_t lapiz = superficie.PenColor();
    LlamarImpresorNotasDeLinea(superficie);
    if (angulo != 0) {
        superficie.PenColor(lapiz);
        AplicarEstiloDeTexto(superficie, EstilosTexto[6], float(angulo));
    }
    return texto + QStringLiteral("**");
}

bool Finito(double v) {
    return std::isfinite(v);
}

}  // namespace marco
