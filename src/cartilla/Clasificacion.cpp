/*
 * Sorts a definition line into its production line. Each test splits the line into the shared
 * field arrays, so a test's fields are only valid until the next split. Coil ("CH") and bundle
 * ("PQ") codes are settled first. Standard stock is found by comparing the line's length with the
 * bar type's tables. The stirrup-machine test analyses the line into record 2, asks the edition's
 * rule set about the bar type, and then checks that figure kind's measures against the rule set's
 * limits. The sold-by-weight and bent tests apply the earlier tests in turn and take what is left.
 */
#include "cartilla/Clasificacion.h"

#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Geometria.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"

int16_t ConjuntoReglasEstribadora = 5;

namespace {

// The bar type and the length of a straight line as the standard-stock tests read them: a "V"
// line of exactly four fields, else a line of exactly three. Index 0 when the line is neither.
int16_t BarraYLongitudRecta(int16_t campos, const QString& codigo, float& longitud) {
    // A "V" line holds the bar name in field 3 and the length in field 4. Other straight lines
    // hold them in fields 2 and 3, so field 2 is both the code and the bar name.
    if (codigo == QLatin1String("V")) {
        if (campos != 4) {
            return 0;
        }
        longitud = CamposValor[4];
        return IndiceBarraPorNomenclatura(CamposTexto[3]);
    }
    if (campos != 3) {
        return 0;
    }
    longitud = CamposValor[3];
    return IndiceBarraPorNomenclatura(CamposTexto[2]);
}

// This is an absolute tolerance in length units. A standard length of 6 accepts 6.0005 but not
// 6.002.
bool DentroDeTolerancia(float estandar, float longitud) {
    const float diferencia = estandar - longitud;
    return std::fabs(diferencia) <= 0.001f;
}

// Field 2 of the last split, upper-cased.
QString CodigoDeCampos() {
    return CamposTexto[2].toUpper();
}

bool Entre(float v, float desde, float hasta) {
    return v >= desde && v <= hasta;
}

// The limits come in minimum and maximum pairs, and Entre accepts both ends inclusively. A zero
// pair such as Reglas2's circle limits admits only 0.
struct ReglasEstribadora {
    float DiametroMinimo, DiametroMaximo, MedidaMinima, MedidaMaxima, GanchoMinimo, GanchoMaximo, GanchoUMinimo,
        GanchoUMaximo, TramoMinimo, TramoMaximo, DesarrolloMinimo, DesarrolloMaximo, CirculoMinimo, CirculoMaximo;
};

constexpr ReglasEstribadora Reglas2{6.3f, 9.6f, 0.05f, 1.65f, 0.01f, 1.65f, 0.01f, 1.65f, 0, 1.65f, 0, 1.65f, 0, 0};
constexpr ReglasEstribadora Reglas3{0,    9999,  0.08f, 1.2f, 0.06f, 0.5f,  0.07f,
                                    0.5f, 0.07f, 1.2f,  0.1f, 3.0f,  0.15f, 1.2f};
constexpr ReglasEstribadora Reglas5ConDosBodegas{6.0f, 9.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9999, 0, 0};
// Reglas5's diameter window is the single value 999, so a bar passes the diameter test under it
// only with that diameter.
constexpr ReglasEstribadora Reglas5{999, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9999, 0, 0};

int16_t ConjuntoDeLaEdicion() {
    // EdicionDosBodegasB overrides the global, so rule set 1 applies there whatever
    // ConjuntoReglasEstribadora holds.
    return EdicionActiva.EdicionDosBodegasB ? int16_t(1) : ConjuntoReglasEstribadora;
}

// What the edition's rule set says of a bar type alone: 1 the machine takes the line, 0 it does not,
// -1 the line's measures decide, against the limits then written into p.
int VeredictoPorBarra(const TipoBarra& barra, ReglasEstribadora& p) {
    // Rule set 1 decides by the bar's Estribadora flag alone. Set 3 rejects unflagged bars and
    // leaves the rest to the measures. Set 4 rejects every bar. Sets 2, 5 and any other value
    // always leave the decision to the measures.
    switch (ConjuntoDeLaEdicion()) {
        case 1:
            return barra.Estribadora != 0 ? 1 : 0;
        case 2:
            p = Reglas2;
            return -1;
        case 3:
            if (barra.Estribadora == 0) return 0;
            p = Reglas3;
            return -1;
        case 4:
            return 0;
        default:
            p = EdicionActiva.EdicionDosBodegasA ? Reglas5ConDosBodegas : Reglas5;
            return -1;
    }
}

// Joist, connector, coil, bundle and free-bend kinds never go to the machine.
bool TipoSinEstribadora(int16_t tipoFigura) {
    switch (tipoFigura) {
        case 10:
        case 12:
        case 14:
        case 17:
        case 18:
            return true;
        default:
            return false;
    }
}

// The turn from one segment direction to the next: 0 straight on, +1 one way, -1 the other.
int GiroEntre(float dx1, float dy1, float dx2, float dy2) {
    // The first angle is lifted by 2π when it is below the second, so the difference lies in [0,
    // 2π). For example, a = 0.1 and b = 0.3 give 2π − 0.2, which is above π, so the result is −1.
    // A difference of exactly π also gives −1.
    float a = AnguloRecta(0, 0, dx1, dy1);
    const float b = AnguloRecta(0, 0, dx2, dy2);
    if (a - b < 0) a = static_cast<float>(a + geometria::DosPi);
    const float giro = a - b;
    if (giro == 0) return 0;
    return giro < geometria::Pi ? 1 : -1;
}

// A polyline goes to the stirrup machine when its cut length, every segment and both hooks are
// within the rule set's limits; in the Ulmeta edition every bend must also turn the same way.
bool PolilineaParaEstribadora(const QString& linea, const LineaAnalizada& r, const ReglasEstribadora& p) {
    // The record's hooks are read before the interpreter and the splitter overwrite what they share.
    const QString codigos[] = {r.CodigoGancho1, r.CodigoGancho2};
    const float largos[] = {r.LongitudGancho1, r.LongitudGancho2};
    float xMaximo, xMinimo, yMaximo, yMinimo, longitud, longitudCorte;
    int16_t primero, ultimo, sinUso1, sinUso2, arcos;
    // Mode 2 is used and only the cut length is kept; the other outputs are discarded.
    InterpretarPolilinea(2, linea, xMaximo, xMinimo, yMaximo, yMinimo, primero, ultimo, longitud, longitudCorte,
                         sinUso1, sinUso2, arcos);
    if (!Entre(longitudCorte, p.DesarrolloMinimo, p.DesarrolloMaximo)) return false;
    int16_t campos = 0;
    // The split is made on the upper-cased line so that UbicarCampoGancho locates the first and
    // last segment fields of this polyline.
    SepareCampos(linea.toUpper(), campos, 0);
    int16_t campoInicial = 0;
    int16_t campoFinal = 0;
    UbicarCampoGancho(campoInicial, campoFinal, campos);
    // The last field is clamped so that the segment arrays are never read past MaxTramosPolilinea.
    // An empty range, where the first field comes after the last, rejects the line.
    campoFinal = std::min<int16_t>(campoFinal, MaxTramosPolilinea);
    if (campoInicial > campoFinal) return false;
    for (int f = campoInicial; f <= campoFinal; ++f)
        if (!Entre(TramoLongitud[size_t(f)], p.TramoMinimo, p.TramoMaximo)) return false;
    // Besides each segment's own window, both end segments must be at least GanchoUMinimo.
    if (TramoLongitud[size_t(campoInicial)] < p.GanchoUMinimo || TramoLongitud[size_t(campoFinal)] < p.GanchoUMinimo)
        return false;
    for (int i = 0; i < 2; ++i) {
        // "X" (or "-X", at an end whose segment runs backwards) is a segment field, not a hook.
        const bool sinGancho =
            codigos[i].isEmpty() || codigos[i] == QLatin1String("X") || codigos[i] == QLatin1String("-X");
        // A "U" hook counts as a hook too, so it must lie in both the U window and the general
        // hook window.
        if (codigos[i] == QLatin1String("U") && !Entre(largos[i], p.GanchoUMinimo, p.GanchoUMaximo)) return false;
        if (!sinGancho && !Entre(largos[i], p.GanchoMinimo, p.GanchoMaximo)) return false;
    }
    // Straight continuations (turn 0) are skipped. Turns of +1, +1, 0, +1 pass, while +1 followed
    // by −1 fails.
    if (!EdicionActiva.Ulmeta) return true;
    int sentido = 0;
    for (int f = campoInicial; f < campoFinal; ++f) {
        const size_t a = size_t(f);
        const int giro = GiroEntre(TramoDX[a], TramoDY[a], TramoDX[a + 1], TramoDY[a + 1]);
        if (giro == 0) continue;
        if (sentido != 0 && giro != sentido) return false;
        sentido = giro;
    }
    return true;
}

}  // namespace

// Coils are tested before bundles. Bundles are standard stock in every edition, but coils are not
// standard stock in the Vastrel edition.
bool EsBarraRectaEstandar(const QString& linea, float& k) {
    k = 0;
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const QString codigo = CodigoDeCampos();
    if (codigo == QLatin1String("CH")) {
        if (EdicionActiva.Vastrel) {
            return false;
        }
        k = -4;
        return true;
    }
    if (codigo == QLatin1String("PQ")) {
        k = -4.2f;
        return true;
    }
    float longitud = 0;
    const int16_t indice = BarraYLongitudRecta(campos, codigo, longitud);
    if (indice < 1) {
        return false;
    }
    const TipoBarra& barra = Barras[indice];
    // Only the filled lengths are searched, capped at MaxLongitudesBarra. The first match wins, so
    // a length listed twice gives its lower position.
    const int n = barra.NumeroLongitudes < MaxLongitudesBarra ? barra.NumeroLongitudes : MaxLongitudesBarra;
    for (int j = 1; j <= n; ++j) {
        if (DentroDeTolerancia(barra.LongitudEstandar[j], longitud)) {
            k = static_cast<float>(j);
            return true;
        }
    }
    return false;
}

bool IndiceLongitudEstandar(const QString& linea, int16_t& k) {
    k = 0;
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const QString codigo = CodigoDeCampos();
    if (codigo == QLatin1String("CH") || codigo == QLatin1String("PQ")) {
        return false;
    }
    float longitud = 0;
    const int16_t indice = BarraYLongitudRecta(campos, codigo, longitud);
    if (indice < 1) {
        return false;
    }
    // All four positions are checked whether or not they are filled.
    for (int16_t j = 1; j <= 4; ++j) {
        if (DentroDeTolerancia(Barras[indice].LongitudFiguracion[j], longitud)) {
            k = j;
            return true;
        }
    }
    return false;
}

// Bar indices outside 1..MaxBarras are never reported as exceeding.
bool LongitudExcedeMaxima(float longitud, int16_t indiceBarra, int16_t comercial) {
    if (indiceBarra < 1 || indiceBarra > MaxBarras) {
        return false;
    }
    const TipoBarra& barra = Barras[indiceBarra];
    const float limite = comercial != 0 ? barra.LongitudMaximaComercial : barra.LongitudMaximaFabricacion;
    // A limit of 0 or below means no limit. With a limit of 12, a length of 12 passes and 12.01
    // exceeds.
    return limite > 0 && longitud > limite;
}

// The order of checks matters. Mesh and bundle lines never go to the machine, and coils go only in
// the Vastrel edition. Standard stock never goes. Only then is the line analysed and a mesh result
// rejected.
bool EsBarraComercial(const QString& linea) {
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const QString codigo = CodigoDeCampos();
    if (codigo == QLatin1String("M") || codigo == QLatin1String("PQ")) {
        return false;
    }
    if (codigo == QLatin1String("CH")) {
        return EdicionActiva.Vastrel;
    }
    float k = 0;
    if (EsBarraRectaEstandar(linea, k)) {
        return false;
    }
    QString textoSalida;
    int16_t columna = -1;
    // The line is analysed into record 2; textoSalida and columna are not read afterwards.
    AnalizarLinea(linea, 2, 0, textoSalida, columna, 0);
    const LineaAnalizada& r = LineasAnalizadas[2];
    if (r.IndiceMalla > 0) {
        return false;
    }
    const TipoBarra& barra = Barras[r.IndiceBarra];
    ReglasEstribadora p{};
    // A verdict of 0 or 1 ends the test. Only −1 loads the limits into p and continues.
    const int veredicto = VeredictoPorBarra(barra, p);
    if (veredicto >= 0) {
        return veredicto == 1;
    }
    if (TipoSinEstribadora(r.TipoFigura)) {
        return false;
    }
    const float d = barra.Diametro;
    // In the Ulmeta edition, diameters up to 6.4 pass without any diameter or measure check, once
    // the verdict and the figure kind allow the machine.
    if (EdicionActiva.Ulmeta && d <= 6.4f) {
        return true;
    }
    if (d < p.DiametroMinimo || d > p.DiametroMaximo) {
        return false;
    }
    // gancho1 is the first hook's length within the hook window, which most figure kinds require.
    const bool gancho1 = Entre(r.LongitudGancho1, p.GanchoMinimo, p.GanchoMaximo);
    switch (r.TipoFigura) {
        case 5:
        case 9:
        case 11:
            return Entre(r.DimensionA, p.MedidaMinima, p.MedidaMaxima) &&
                   Entre(r.Altura, p.MedidaMinima, p.MedidaMaxima) && gancho1;
        case 6:
            // In the Ulmeta edition, kind 6 is rejected when ParametroForma2 exceeds 180, before
            // its height is checked.
            if (EdicionActiva.Ulmeta && r.ParametroForma2 > 180) {
                return false;
            }
            return Entre(r.Altura, p.MedidaMinima, p.MedidaMaxima) && gancho1;
        case 4:
            return Entre(r.DiametroCirculo, p.CirculoMinimo, p.CirculoMaximo) && gancho1;
        case 13:
            return Entre(r.Lado1, p.MedidaMinima, p.MedidaMaxima) && Entre(r.Lado2, p.MedidaMinima, p.MedidaMaxima) &&
                   Entre(r.Lado3, p.MedidaMinima, p.MedidaMaxima) &&
                   Entre(r.LongitudGancho1, p.MedidaMinima, p.MedidaMaxima);
        case 8:
            return Entre(r.Altura, p.MedidaMinima, p.MedidaMaxima) &&
                   Entre(r.Separacion1, p.MedidaMinima, p.MedidaMaxima) &&
                   Entre(r.Separacion2, p.MedidaMinima, p.MedidaMaxima) && gancho1 &&
                   Entre(r.LongitudGancho2, p.GanchoMinimo, p.GanchoMaximo);
        case 3:
            // Kind 3 ignores the rule set and uses fixed limits. For example, a circle diameter of
            // 0.5 passes, but not with 16 turns. In the Pellux edition the bar diameter must also
            // lie between 9 and 10.
            if (EdicionActiva.Pellux && !Entre(d, 9, 10)) {
                return false;
            }
            return Entre(r.DiametroCirculo, 0.12f, 0.8f) && r.NumeroVueltas <= 15;
        case 1:
        case 15: {
            if (!Entre(r.Longitud, p.TramoMinimo, p.TramoMaximo)) {
                return false;
            }
            const QString* codigos[] = {&r.CodigoGancho1, &r.CodigoGancho2};
            const float largos[] = {r.LongitudGancho1, r.LongitudGancho2};
            // Here every non-empty hook code is checked as a hook, including "X", unlike the
            // polyline test.
            for (int i = 0; i < 2; ++i) {
                if (*codigos[i] == QLatin1String("U") && !Entre(largos[i], p.GanchoUMinimo, p.GanchoUMaximo)) {
                    return false;
                }
                if (!codigos[i]->isEmpty() && !Entre(largos[i], p.GanchoMinimo, p.GanchoMaximo)) {
                    return false;
                }
            }
            return true;
        }
        case 2:
            return PolilineaParaEstribadora(linea, r, p);
        default:
            return false;
    }
}

bool PuedeSerComercial(int16_t indiceBarra, int16_t indiceMalla, int16_t tipoFigura) {
    if (indiceMalla > 0) return false;
    if (indiceBarra < 0 || indiceBarra > MaxBarras) return true;
    const TipoBarra& barra = Barras[indiceBarra];
    ReglasEstribadora p{};
    const int veredicto = VeredictoPorBarra(barra, p);
    if (veredicto >= 0) return veredicto == 1;
    if (TipoSinEstribadora(tipoFigura)) return false;
    const float d = barra.Diametro;
    if (EdicionActiva.Ulmeta && d <= 6.4f) return true;
    return !(d < p.DiametroMinimo || d > p.DiametroMaximo);
}

bool EsBarraPorPeso(const QString& linea) {
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const QString codigo = CodigoDeCampos();
    if (codigo == QLatin1String("M") || codigo == QLatin1String("CH") || codigo == QLatin1String("PQ")) {
        return false;
    }
    if (EsBarraComercial(linea)) {
        return false;
    }
    float k = 0;
    if (EsBarraRectaEstandar(linea, k)) {
        return false;
    }
    // The line is split again so that the fields read below come from this line, whatever the
    // earlier tests left in the shared arrays.
    SepareCampos(linea, campos, 0);
    const QString despues = CodigoDeCampos();
    if (despues == QLatin1String("V")) {
        return campos == 4;
    }
    // The line counts as straight when its code is neither a figure code nor JOIST nor CONECTOR. A
    // straight line needs exactly 3 fields and a "V" line exactly 4, so a five-field "V" line
    // answers false.
    const bool recta =
        !EsCodigoFigura(despues) && despues != QLatin1String("JOIST") && despues != QLatin1String("CONECTOR");
    return recta && campos == 3;
}

bool EsBarraFigurada(const QString& linea, bool excluirPorPeso) {
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const QString codigo = CodigoDeCampos();
    if (codigo == QLatin1String("M") || codigo == QLatin1String("CH") || codigo == QLatin1String("PQ")) {
        return false;
    }
    if (EsBarraComercial(linea)) {
        return false;
    }
    float k = 0;
    if (EsBarraRectaEstandar(linea, k)) {
        return false;
    }
    // With excluirPorPeso set, the straight-bar fields are split and tested once more by
    // EsBarraPorPeso, which repeats the tests above.
    if (excluirPorPeso && EsBarraPorPeso(linea)) {
        return false;
    }
    return true;
}

void InicializarMarcasBarras() {
    // The loop stops at whichever is lower, NumeroBarras or MaxBarras.
    for (int i = 1; i <= NumeroBarras && i <= MaxBarras; ++i) {
        Barras[i].MarcaSesion = -1;
        if (!EdicionActiva.EdicionDosBodegasA) {
            // After this clears every flag, rule sets 1 and 3 reject every bar until Estribadora
            // is set again.
            Barras[i].Estribadora = 0;
        }
    }
}
