/*
 * Puts a stored text style onto a print surface and converts lengths between centimetres and
 * twips. The angle and the twip values both go through one rounding helper that sends exact halves
 * to the even whole number. The shared style table may get a default size written back into it
 * when a style is applied.
 */
#include "catalogos/EstilosTexto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plataforma/SuperficieImpresion.h"

std::array<EstiloTexto, 51> EstilosTexto{};

namespace {

// Nearest whole number, halves to the even one (the rounding of the original runtime), whatever
// rounding mode the program runs in.
double RedondearAlPar(double v) {
    const double abajo = std::floor(v);
    const double resto = v - abajo;
    if (resto > 0.5) return abajo + 1;
    if (resto < 0.5) return abajo;
    // Example: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 because its floor, -3, is odd.
    return std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
}

}  // namespace

void AplicarEstiloDeTexto(SuperficieImpresion& superficie, EstiloTexto& estilo, float angulo) {
    superficie.TextAlign(0);
    double a = RedondearAlPar(double(angulo));
    // The value is clamped before narrowing so the conversion to int16 stays in range: 40000
    // becomes 32767.
    a = std::clamp(a, double(std::numeric_limits<int16_t>::min()), double(std::numeric_limits<int16_t>::max()));
    superficie.TextAngle(int(int16_t(a)));
    superficie.TextColor(estilo.Color);
    superficie.FontBold(estilo.Negrita != 0);
    superficie.FontItalic(estilo.Cursiva != 0);
    superficie.FontName(estilo.Fuente);
    // The default is written into the style passed in, so later reads of that style see 10.
    if (estilo.Tamano == 0) estilo.Tamano = 10;
    superficie.FontSize(estilo.Tamano);
    superficie.FontStrikethru(estilo.Tachado != 0);
    superficie.FontUnderline(estilo.Subrayado != 0);
}

int32_t CmATwips(float cm) {
    // Example: 1 cm is 566.93 twips, which rounds to 567, and 2.54 cm gives exactly 1440.
    const double twips = RedondearAlPar(double(cm) / 2.54 * 1440.0);
    // NaN is tested first because it fails both range comparisons below.
    if (std::isnan(twips)) return 0;
    if (twips < double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (twips > double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(twips);
}

float TwipsACm(float twips) {
    return float(double(twips) / 1440.0 * 2.54);
}
