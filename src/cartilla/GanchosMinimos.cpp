/*
 * Checks a hook length against the shortest hook that the shared bar catalogue gives for the hook
 * kind and the bar's diameter. All three public checks go through one helper that takes the
 * catalogue column and the slack. ReviseGanchoMinimo uses column 0 and raises the global
 * GanchoElevado when a hook is short; the two alternate checks use column 1 and leave the flag
 * alone. The overload with `fila` lets a caller carry the looked-up catalogue row from one end of
 * a bar to the next.
 */
#include "cartilla/GanchosMinimos.h"

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"

// Only ReviseGanchoMinimo raises this flag, and nothing in this file clears it.
bool GanchoElevado = false;

namespace {

// Pasa answers false to the callers, while SinReferencia and BajoMinimo both answer true; only
// BajoMinimo writes `minimo`.
enum class Resultado { Pasa, SinReferencia, BajoMinimo };

// Steps shared by both checks: `columna` picks the minimum, `holgura` is the slack.
// `fila` is the reference row of the bar's diameter when the caller has it already (-1: not yet,
// looked up here and given back).
Resultado GanchoBajoMinimo(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo, int columna,
                           float holgura, int16_t& fila) {
    // These exits come before any lookup, so a length of 0 or less leaves `fila` at -1 for the
    // next call.
    if (longitud <= 0 || NumeroBarrasBase < 1) {
        return Resultado::Pasa;
    }
    if (indiceBarra < 0 || indiceBarra > MaxBarras) {
        return Resultado::Pasa;
    }
    // A row handed back by an earlier call skips BuscarDiametro; row 0 is then taken as a diameter
    // with no reference type.
    if (fila < 0) {
        fila = BuscarDiametro(Barras[indiceBarra].Diametro);
    }
    const int16_t j = fila;
    if (j == 0) {
        return Resultado::SinReferencia;
    }
    if (codigo.isEmpty()) {
        return Resultado::Pasa;
    }
    // The hook kind is the last character, upper-cased (ASCII lower case by subtracting 32,
    // anything else through toUpper), so "2l" selects the 90-degree minimum.
    const QChar ultima = codigo.back();
    const QChar letra =
        ultima.unicode() < 0x80
            ? QChar(ultima.unicode() >= u'a' && ultima.unicode() <= u'z' ? ultima.unicode() - 32 : ultima.unicode())
            : ultima.toUpper();
    float m = 0;
    if (letra == QLatin1Char('L')) {
        m = BarrasBase[j].Gmin90[columna];
    } else if (letra == QLatin1Char('U') || letra == QLatin1Char('B')) {
        m = BarrasBase[j].Gmin180[columna];
    } else if (letra == QLatin1Char('G')) {
        m = BarrasBase[j].GminFleje[columna];
    } else {
        return Resultado::Pasa;
    }
    // The slack absorbs float rounding: with a minimum of 0.15 and a slack of 0.0001, a length of
    // 0.14995 becomes 0.15005 and passes.
    const float conHolgura = longitud + holgura;
    if (conHolgura < m) {
        minimo = m;
        return Resultado::BajoMinimo;
    }
    return Resultado::Pasa;
}

}  // namespace

bool ReviseGanchoMinimo(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo) {
    // The row is local here, so each call looks up the diameter again.
    int16_t fila = -1;
    const Resultado r = GanchoBajoMinimo(longitud, indiceBarra, codigo, minimo, 0, 0.0001f, fila);
    if (r == Resultado::BajoMinimo) {
        GanchoElevado = true;
    }
    return r != Resultado::Pasa;
}

bool ReviseGanchoMinimoAlterno(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo) {
    int16_t fila = -1;
    return GanchoBajoMinimo(longitud, indiceBarra, codigo, minimo, 1, 0.00001f, fila) != Resultado::Pasa;
}

bool ReviseGanchoMinimoAlterno(float longitud, int16_t indiceBarra, const QString& codigo, float& minimo,
                               int16_t& fila) {
    return GanchoBajoMinimo(longitud, indiceBarra, codigo, minimo, 1, 0.00001f, fila) != Resultado::Pasa;
}
