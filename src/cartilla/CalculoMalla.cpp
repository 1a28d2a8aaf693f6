/*
 * Classifies mesh lines by splitting them into the shared field arrays and comparing the sheet
 * size and overhang fields with the mesh catalogue. Analysed sheets are then checked against the
 * transport limits and for whole spacings. The classifiers call one another and each one splits
 * the line again, so CamposTexto and CamposValor always hold the last line split. The two warning
 * flags are only ever set to -1 in this file. The counting functions add up special-sheet
 * quantities over list 0.
 */
#include "cartilla/CalculoMalla.h"

#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/MedidasFigura.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

int16_t AvisoPelosMalla = 0;
int16_t AvisoTransporteMalla = 0;

namespace {

// Any index is clamped into the table, so 0 or an unknown type reads slot 0.
const TipoMalla& MallaDeIndice(int16_t m) {
    return Mallas[static_cast<size_t>(std::clamp<int>(m, 0, MaxMallas))];
}

// The whole-spacings test of one direction: the room between the requested overhangs, in the
// current unit, is a whole number of spacings within 0.001. A spacing that is not above 0 cannot
// be tested and passes.
bool PelosEnteros(float lamina, float pelo1, float pelo2, float separacion) {
    // When no overhang is requested in this direction, there is nothing to test.
    if (!(pelo1 + pelo2 > 0)) return true;
    if (!(separacion > 0)) return true;
    const float k = LongitudEnUnidades(lamina - pelo1 - pelo2) / separacion;
    // For k = 14.9995, Int(15.0005) = 15 and the gap is 0.0005, so the test passes. For k =
    // 15.3333 the gap is 0.3333, so it fails.
    return !(std::fabs(k - static_cast<float>(Int(k + 0.001f))) > 0.001f);
}

}  // namespace

bool MallaTieneMedidaEstandar(const QString& linea) {
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    float ancho = 0, largo = 0;
    // Field 3 names the mesh type and field 4 holds the sheet size.
    LeerMedidasMalla(CamposTexto[4], ancho, largo);
    return MedidaEstandarDeMalla(IndiceMallaPorNomenclatura(CamposTexto[3]), ancho, largo);
}

bool MedidaEstandarDeMalla(int16_t indiceMalla, float ancho, float largo) {
    const TipoMalla& m = MallaDeIndice(indiceMalla);
    if (std::fabs(static_cast<float>(ancho - m.AnchoEstandar)) > 0.001f ||
        std::fabs(static_cast<float>(largo - m.LongitudEstandar)) > 0.001f)
        return false;
    // Fields 5 to 8 come from the last split, so this must follow a split of the same line, as in
    // MallaTieneMedidaEstandar.
    for (int i = 5; i <= 8; ++i)
        if (CamposValor[static_cast<size_t>(i)] > 0) return false;
    return true;
}

bool EsMallaEstandar(const QString& linea) {
    if (!MallaTieneMedidaEstandar(linea)) return false;
    // This relies on field 3 still holding this line's type from the split just made.
    return MallaDeIndice(IndiceMallaPorNomenclatura(CamposTexto[3])).FabricacionEspecial == 0;
}

bool EsMallaSuperEspecial(const QString& linea) {
    // Outside the editions that protect uploads, every sheet that is not standard is special.
    if (!EdicionActiva.EdicionProtegeSubidas) return false;
    if (EsMallaEstandar(linea)) return false;
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    // n is the number of fields; five or more means there is a field after the size.
    return n >= 5;
}

bool EsMallaEspecial(const QString& linea) {
    return !EsMallaEstandar(linea) && !EsMallaSuperEspecial(linea);
}

bool MallaDentroDeLimites(const LineaAnalizada& registro) {
    const TipoMalla& m = MallaDeIndice(registro.IndiceMalla);
    // Both sheet dimensions are converted to the current unit before they are compared with the
    // type's limits.
    if (m.AnchoMaximoTransporte < LongitudEnUnidades(registro.AnchoLamina) ||
        m.LongitudMaximaTransporte < LongitudEnUnidades(registro.LargoLamina)) {
        AvisoTransporteMalla = -1;
        return false;
    }
    return true;
}

bool ExtremosMallaCorrectos(const LineaAnalizada& registro) {
    const TipoMalla& m = MallaDeIndice(registro.IndiceMalla);
    // The width overhangs 1 and 2 use the longitudinal spacing, and the length overhangs 3 and 4
    // use the transverse one.
    if (!PelosEnteros(registro.AnchoLamina, registro.Extremo1, registro.Extremo2, m.SeparacionLongitudinal) ||
        !PelosEnteros(registro.LargoLamina, registro.Extremo3, registro.Extremo4, m.SeparacionTransversal)) {
        AvisoPelosMalla = -1;
        return false;
    }
    return true;
}

int16_t CantidadDeMallaEnRenglon(const QString& linea, int16_t malla) {
    // A quick text test rejects lines without " M " before any classifier splits them.
    if (!linea.toUpper().contains(QStringLiteral(" M "))) {
        return 0;
    }
    if (!EsMallaEspecial(linea)) {
        return 0;
    }
    int16_t n = 0;
    // The line is split again so the arrays belong to it, whichever classifier split last.
    SepareCampos(linea, n, 0);
    if (IndiceMallaPorNomenclatura(CamposTexto[3]) == malla) {
        return CInt(CamposValor[1]);
    }
    return 0;
}

int16_t CantidadDeMallaEnElemento(int16_t elemento, int16_t malla) {
    if (elemento < 0 || elemento > MaxElementos) {
        return 0;
    }
    const ElementoCartilla& e = Elementos(0, elemento);
    int32_t suma = 0;
    const int n = std::min<int>(e.NumeroLineas, MaxLineas);
    for (int i = 1; i <= n; ++i) {
        // Two matching lines of 3 sheets in an element of quantity 4 give 24.
        suma += static_cast<int32_t>(CantidadDeMallaEnRenglon(e.Lineas[i], malla)) * e.Cantidad;
    }
    return CInt(static_cast<double>(suma));
}

int16_t CantidadDeMallaEnLista(int16_t malla) {
    int32_t suma = 0;
    // Only list 0, the open schedule, is counted.
    const int n = std::min<int>(NumeroElementos[0], MaxElementos);
    for (int e = 1; e <= n; ++e) {
        suma += CantidadDeMallaEnElemento(static_cast<int16_t>(e), malla);
    }
    return CInt(static_cast<double>(suma));
}
