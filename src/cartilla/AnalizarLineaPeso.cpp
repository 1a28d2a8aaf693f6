// Stock sold by weight: coils ("CH") and bundles ("PQ"). The line gives a weight; the length is
// derived from the bar type's weight per unit length.
#include "cartilla/RamasAnalisis.h"
#include "catalogos/Barras.h"
#include "plataforma/SepareCampos.h"

namespace {

FinRama RamaPorPeso(EstadoAnalisis& a, int16_t tipo, const QString& textoCampos, const QString& textoPeso) {
    LineaAnalizada& r = a.R;
    if (a.NumeroCampos != 4 && a.Rechazar(textoCampos)) {
        return FinRama::Terminar;
    }
    r.TipoFigura = tipo;
    const float peso = CamposValor[4];
    if (!(peso > 0 && peso <= 5000) && a.Rechazar(textoPeso)) {
        return FinRama::Terminar;
    }
    r.Peso = peso;
    const float porUnidad = PesoUnitarioBarra(a);
    if (porUnidad == 0) {
        // Without a weight per unit length the length cannot be derived: the line is refused
        // rather than given an infinite length.
        if (a.Rechazar(QStringLiteral("La barra ") + CamposTexto[3] +
                       QStringLiteral("  no tiene definido el peso por unidad de longitud"))) {
            return FinRama::Terminar;
        }
        r.LongitudCorte = 0;
    } else {
        r.LongitudCorte = peso / porUnidad;
    }
    r.LongitudRecta = r.LongitudCorte;
    r.Longitud = r.LongitudCorte;
    r.DimensionMayor = 1.5f;
    r.DimensionMenor = 1.5f;
    return FinRama::Cola;
}

}  // namespace

FinRama RamaChipa(EstadoAnalisis& a) {
    return RamaPorPeso(a, 12, QStringLiteral("No existe el número de datos para definir una chipa"),
                       QStringLiteral("El peso de la chipa debe ser menor que 5 toneladas"));
}

FinRama RamaPaquete(EstadoAnalisis& a) {
    return RamaPorPeso(a, 14, QStringLiteral("No existe el número de datos para definir un paquete"),
                       QStringLiteral("El peso del paquete debe ser menor que 5000"));
}
