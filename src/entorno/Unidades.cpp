/*
 * Keeps the weight and length unit flags and converts single values by them. The flags choose only
 * labels and factors. Bringing the catalogues and the open schedule to new units goes through the
 * one function stored by RegistrarAjusteDeUnidades.
 */
#include "entorno/Unidades.h"

#include "plataforma/TextoVB.h"

bool PesoEnLibras = false;
bool LongitudEnPies = false;

namespace {

// Null until the program registers a function; a later registration replaces the earlier one.
void (*AjusteDeUnidades)() = nullptr;

constexpr double MetrosPorPie = 0.3048;

QString EnParentesis(const QString& unidad, int16_t parentesis) {
    return parentesis != 0 ? QStringLiteral("(") + unidad + QStringLiteral(")") : unidad;
}

}  // namespace

QString UnidadPeso(int16_t parentesis) {
    return EnParentesis(PesoEnLibras ? QStringLiteral("lb") : QStringLiteral("kg"), parentesis);
}

QString UnidadLongitud(int16_t parentesis) {
    return EnParentesis(LongitudEnPies ? QStringLiteral("pies") : QStringLiteral("m"), parentesis);
}

void ConvertirLongitud(float& valor, int16_t inversa) {
    // The factor is held as a 32-bit float, as the tables hold it.
    const float factor = LongitudEnPies ? static_cast<float>(1.0 / MetrosPorPie) : static_cast<float>(MetrosPorPie);
    const float convertido = inversa == 0 ? valor * factor : valor / factor;
    // Formatting to ten decimals and parsing back cuts the float result to ten decimals. With feet
    // current and inversa non-zero, 10 per metre becomes 10 / 3.2808… = 3.048 per foot.
    valor = static_cast<float>(Val(Format(convertido, QStringLiteral("####0.0000000000"))));
}

float LongitudEnMetros(float longitud) {
    return LongitudEnPies ? static_cast<float>(longitud * MetrosPorPie) : longitud;
}

float AreaEnMetros(float area) {
    // The factor is squared: 10 square feet times 0.3048 × 0.3048 gives 0.9290304 square metres.
    return LongitudEnPies ? static_cast<float>(area * MetrosPorPie * MetrosPorPie) : area;
}

float AreaEnUnidades(float area) {
    return LongitudEnPies ? static_cast<float>(area / (MetrosPorPie * MetrosPorPie)) : area;
}

void RegistrarAjusteDeUnidades(void (*ajuste)()) { AjusteDeUnidades = ajuste; }

void AjustarAUnidadesEstablecidas() {
    if (AjusteDeUnidades) AjusteDeUnidades();
}
