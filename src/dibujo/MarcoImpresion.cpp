#include "dibujo/MarcoImpresion.h"

#include <cmath>

#include "cartilla/GanchosMinimos.h"
#include "cartilla/ListasFiguras.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/FigurasImpresion.h"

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
    LlamarImpresorNotasDeLinea(superficie);
    return texto + QStringLiteral("**");
}

bool Finito(double v) {
    return std::isfinite(v);
}

}  // namespace marco
