// Export records of definition lines for the Brontal edition.
#include "cartilla/ExportacionFiguras.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

namespace {

// True only when the two hook codes equal a and b exactly and in that order; letter case counts,
// so "l" never matches "L".
bool Par(const QString& h1, const QString& h2, const char* a, const char* b) {
    return h1 == QLatin1String(a) && h2 == QLatin1String(b);
}

// The code and values of a straight bar by its hooks.
void ClasificarGanchos(FiguraExportada& r, const LineaAnalizada& g) {
    const QString& h1 = g.CodigoGancho1;
    const QString& h2 = g.CodigoGancho2;
    const float g1 = g.LongitudGancho1, g2 = g.LongitudGancho2, recta = g.LongitudRecta;
    // Hook lengths closer than 0.001 count as equal. That picks the symmetric code (2, 4 or 11,
    // with C left at 0) over its unequal partner (3, 13 or 18, with C set). For example, "L" hooks
    // of 15 and 15 give code 2, while 15 and 20 give code 3 with A 15 and C 20.
    const double d = std::fabs(static_cast<double>(g2) - g1);
    const bool iguales = d < 0.001;
    auto poner = [&](int16_t codigo, float a, float b, float c) {
        r.Codigo = codigo;
        r.ValorA = a;
        r.ValorB = b;
        r.ValorC = c;
    };
    // Only a line with a single hook has an empty second code. The one-hook branches test this so
    // that a pair such as "L" then "U" falls through to its own pair branch.
    const bool sinFin = h2.isEmpty();
    // Order matters here. Both lengths at or below 0.0001 give code 0 with the total length in B,
    // whatever letters are written. For mixed pairs, the two branches sharing a code swap A and C,
    // so the same hook kind lands in A from either end: for 18 and 24 the U hook, for 31 the L
    // hook, for 33 and 38 the G hook. An unmatched pair only sets Codigo and leaves the values as
    // the caller had them.
    if (g1 <= 0.0001f && g2 <= 0.0001f)
        poner(0, 0, g.Longitud, 0);
    else if ((h1 == QLatin1String("L") || h1 == QLatin1String("-L")) && sinFin)
        poner(1, g1, recta, 0);
    else if (Par(h1, h2, "L", "L") || Par(h1, h2, "-L", "-L"))
        iguales ? poner(2, g1, recta, 0) : poner(3, g1, recta, g2);
    else if (Par(h1, h2, "L", "-L") || Par(h1, h2, "-L", "L"))
        iguales ? poner(4, g1, recta, 0) : poner(13, g1, recta, g2);
    else if (Par(h1, h2, "U", "U") || Par(h1, h2, "-U", "-U"))
        poner(8, g1, recta, 0);
    else if (Par(h1, h2, "U", "-U") || Par(h1, h2, "-U", "U"))
        poner(9, g1, recta, 0);
    else if ((h1 == QLatin1String("U") || h1 == QLatin1String("-U")) && sinFin)
        poner(10, g1, recta, 0);
    else if (Par(h1, h2, "U", "L") || Par(h1, h2, "-U", "-L"))
        iguales ? poner(11, g1, recta, 0) : poner(18, g1, recta, g2);
    else if (Par(h1, h2, "L", "U") || Par(h1, h2, "-L", "-U"))
        iguales ? poner(11, g1, recta, 0) : poner(18, g2, recta, g1);
    else if (Par(h1, h2, "-U", "L") || Par(h1, h2, "U", "-L"))
        poner(24, g1, recta, g2);
    else if (Par(h1, h2, "L", "-U") || Par(h1, h2, "-L", "U"))
        poner(24, g2, recta, g1);
    else if ((h1 == QLatin1String("G") || h1 == QLatin1String("-G")) && sinFin)
        poner(30, g1, recta, 0);
    else if (Par(h1, h2, "L", "G") || Par(h1, h2, "-L", "-G"))
        poner(31, g1, recta, g2);
    else if (Par(h1, h2, "G", "L") || Par(h1, h2, "-G", "-L"))
        poner(31, g2, recta, g1);
    else if (Par(h1, h2, "G", "G") || Par(h1, h2, "-G", "-G"))
        poner(32, g1, recta, 0);
    else if (Par(h1, h2, "G", "-L") || Par(h1, h2, "-G", "L"))
        poner(33, g1, recta, g2);
    else if (Par(h1, h2, "L", "-G") || Par(h1, h2, "-L", "G"))
        poner(33, g2, recta, g1);
    else if (Par(h1, h2, "G", "U") || Par(h1, h2, "-G", "-U"))
        poner(38, g1, recta, g2);
    else if (Par(h1, h2, "U", "G") || Par(h1, h2, "-U", "-G"))
        poner(38, g2, recta, g1);
    else if ((Par(h1, h2, "G", "-G") || Par(h1, h2, "-G", "G")) && iguales)
        poner(42, 0, recta, g1);
    else
        r.Codigo = CodigoSinFigura;
}

// The hook letter of a hook-figure angle (degrees), or the empty text.
QString LetraDeAngulo(float angulo) {
    // An angle within 1 degree of a mark takes its letter. So 44.5 gives "G", while 135 or 180
    // give the empty text. Both 0 and 360 are marks, with 0 giving "U" and 360 giving "-U".
    struct Marca {
        double grados;
        const char* letra;
    };
    static const Marca marcas[] = {{0, "U"}, {45, "G"}, {90, "L"}, {270, "-L"}, {315, "-G"}, {360, "-U"}};
    for (const Marca& m : marcas)
        if (std::fabs(static_cast<double>(angulo) - m.grados) < 1.0) return QString::fromLatin1(m.letra);
    return QString();
}

// A hook field for the rewritten straight line: the letter (with its "-") followed by the length as
// a signed number without blanks, as the hook fields of definition lines are written (‹L.15›).
QString CampoGancho(float angulo, float longitud) {
    // An angle without a letter makes the whole field empty, and the caller treats that as a
    // failed rewrite.
    const QString letra = LetraDeAngulo(angulo);
    if (letra.isEmpty()) return QString();
    // The blanks that Str puts in are removed, so the letter and the number form one field, as
    // definition lines need.
    return letra + Str(longitud).remove(QLatin1Char(' '));
}

}  // namespace

bool LineaExportacionBrontal(FiguraExportada& r, const QString& linea, int16_t multiplicador) {
    // Clears the record first, so no value from an earlier call survives any of the early returns.
    r = FiguraExportada{};
    // An empty text here means the line is invalid. The answer is then true, with the cleared
    // record.
    const QString texto = TextoDeLinea(linea, -1, -1, 0, 0);
    if (texto.isEmpty()) return true;
    LineaAnalizada& g = LineasAnalizadas[0];
    // The product is computed in double so the 16-bit range can be checked before the cast. For
    // example, multiplier 100 and quantity 400 give 40000, which is above 32767, so the answer is
    // false.
    const double piezas = static_cast<double>(multiplicador) * g.Cantidad;
    if (piezas > std::numeric_limits<int16_t>::max() || piezas < std::numeric_limits<int16_t>::min()) return false;
    r.Cantidad = static_cast<int16_t>(piezas);

    // Kind 7 is reported by weight under the fixed code and name, with no shape values.
    if (g.TipoFigura == 7) {
        r.Codigo = CodigoMalla;
        r.TextoDiametro = QStringLiteral("MALLA");
        r.LongitudOPeso = g.Peso;
        return true;
    }
    // An empty inch name means a bar outside the inch table. It is reported as "GRAFIL" by weight
    // and keeps CodigoSinFigura.
    r.TextoDiametro = DiametroEnPulgadas(g.IndiceBarra);
    r.Codigo = CodigoSinFigura;
    if (r.TextoDiametro.isEmpty()) {
        r.TextoDiametro = QStringLiteral("GRAFIL");
        r.LongitudOPeso = g.Peso;
        return true;
    }
    r.LongitudOPeso = g.Longitud;

    switch (g.TipoFigura) {
        case 1:
        case 15:
            ClasificarGanchos(r, g);
            break;
        case 2: {
            // Arcs ("R" and "|" fields) have no catalogue shape.
            const QString mayusculas = linea.toUpper();
            if (mayusculas.contains(QLatin1Char('|')) || mayusculas.contains(QLatin1Char('R'))) break;
            const QString segmentos = TextoDeLinea(linea, -1, -1, -1, 0);
            FiguraExportada hallada;
            BuscarFormaEnCatalogo(hallada, segmentos);
            // A negative code means the catalogue has no match; the record then keeps
            // CodigoSinFigura.
            if (hallada.Codigo >= 0) {
                r.Codigo = hallada.Codigo;
                r.ValorA = hallada.ValorA;
                r.ValorB = hallada.ValorB;
                r.ValorC = hallada.ValorC;
                r.ValorD = hallada.ValorD;
                r.ValorE = hallada.ValorE;
                r.ValorF = hallada.ValorF;
            }
            break;
        }
        case 3:
            r.Codigo = 84;
            r.ValorA = g.NumeroVueltas;
            r.ValorB = g.DiametroCirculo;
            break;
        case 4:
            // Both form parameters below 10 and no overlap give code 82. Failing that, no hooks at
            // all give code 83. Any other combination keeps CodigoSinFigura.
            if (g.ParametroForma1 < 10 && g.ParametroForma2 < 10 && g.Traslapo < 0.01f) {
                r.Codigo = 82;
                r.ValorA = g.LongitudGancho1;
                r.ValorB = g.DiametroCirculo;
            } else if (g.LongitudGancho1 <= 0.01f && g.LongitudGancho2 <= 0.01f) {
                r.Codigo = 83;
                r.ValorA = g.Traslapo;
                r.ValorB = g.DiametroCirculo;
            }
            break;
        case 5:
            r.Codigo = 16;
            r.ValorA = g.LongitudGancho1;
            r.ValorB = g.Altura;
            r.ValorD = g.DimensionA;
            break;
        case 6: {
            float& a1 = g.ParametroForma1;
            float& a2 = g.ParametroForma2;
            // Angles strictly between 170 and 190 become 135.
            for (float* a : {&a1, &a2})
                if (std::fabs(static_cast<double>(*a) - 180.0) < 10.0) *a = 135.0f;
            // When the first angle is above 180, both angles are mirrored. For example, 300 and 30
            // become 60 and 330.
            if (a1 > 180.0f) {
                a1 = 360.0f - a1;
                a2 = 360.0f - a2;
            }
            // An angle that is not already a multiple of 45 moves to the nearest multiple. Tracing
            // 60: 60/45 + 0.5 = 1.83, Int gives 1, so the angle becomes 45. Likewise 330 becomes
            // 315.
            auto aMultiplo = [](float& a) {
                if (CLng(a) % 45 == 0) return false;
                a = static_cast<float>(45.0 * Int(static_cast<double>(a) / 45.0 + 0.5));
                return true;
            };
            aMultiplo(a1);
            if (aMultiplo(a2) && a2 > 360.0f) a2 = 360.0f;
            const QString gancho1 = CampoGancho(a1, g.LongitudGancho1);
            const QString gancho2 = CampoGancho(a2, g.LongitudGancho2);
            // If either angle has no hook letter, a message is shown. The answer is true, with the
            // record as filled so far, which is CodigoSinFigura.
            if (gancho1.isEmpty() || gancho2.isEmpty()) {
                MsgBox(QStringLiteral("Error inerno 89t56_u"), vbOKOnly);
                return true;
            }
            // Clamps the bar index before it is used to index the catalogue.
            const int16_t indice = static_cast<int16_t>(std::clamp<int>(g.IndiceBarra, 0, MaxBarras));
            // Builds a straight-bar definition line: the quantity, "V", the quoted bar name, the
            // height as the straight length, then the two hook fields.
            const QString recta = TextoPlano(g.Cantidad) + QStringLiteral("  V  \"") +
                                  Barras[static_cast<size_t>(indice)].Nomenclatura[1] + QStringLiteral("\"  ") +
                                  TextoPlano(g.Altura) + QStringLiteral("  ") + gancho1 + QStringLiteral("   ") +
                                  gancho2;
            FiguraExportada otra;
            // Exports the rewritten line with the same multiplier. That call analyses it again
            // into record 0, so g is not read after it.
            const bool bien = LineaExportacionBrontal(otra, recta, multiplicador);
            r = otra;
            return bien;
        }
        case 12:
        case 14:
            // Kinds 12 and 14 carry their weight in A under the weight code.
            r.Codigo = CodigoPorPeso;
            r.ValorA = g.Peso;
            break;
        default:
            break;
    }
    return true;
}
