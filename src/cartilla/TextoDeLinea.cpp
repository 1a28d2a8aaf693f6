/*
 * Rebuilds a definition line's canonical text. TextoDeLinea runs AnalizarLinea, reads the record
 * it leaves in LineasAnalizadas[0], optionally converts that record's lengths to the current unit,
 * then picks a template by the record's figure kind. Small helpers format numbers and quote the
 * bar name. Meshes are built here, and polylines, joists, dowel baskets and pile cages are handed
 * to the builders declared beside TextoDeLinea. Every builder reads the same shared record, so
 * each must run right after the analysis that filled it.
 */
#include "cartilla/TextoDeLinea.h"

#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Unidades.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

QString N(float x) {
    return TextoPlano(x);
}
QString I(int16_t n) {
    return TextoPlano(n);
}
// Lengths are shown in the current length unit, with at least one decimal and at most four.
QString M(float metros) {
    return Format(LongitudEnUnidades(metros), QStringLiteral("0.0###"));
}

QString Barra(const LineaAnalizada& r) {
    // The clamp keeps an out-of-range bar index on a catalogue entry; the name written is the
    // type's second nomenclature, in double quotes.
    const int b = std::clamp<int>(r.IndiceBarra, 0, MaxBarras);
    return QLatin1Char('"') + Barras[size_t(b)].Nomenclatura[1] + QLatin1Char('"');
}

QString Ganchos(const LineaAnalizada& r) {
    // A second hook is written only after a first one, and each hook is its code followed by its
    // length, after three spaces.
    if (r.CodigoGancho1.isEmpty()) return QString();
    QString t = QStringLiteral("   ") + r.CodigoGancho1 + N(r.LongitudGancho1);
    if (!r.CodigoGancho2.isEmpty()) t += QStringLiteral("   ") + r.CodigoGancho2 + N(r.LongitudGancho2);
    return t;
}

QString Forma2(const LineaAnalizada& r, int16_t conForma) {
    // With ConForma zero the form field is left out entirely; otherwise it is "F", the first
    // parameter, "/", the second.
    if (conForma == 0) return QString();
    return QStringLiteral("F") + N(r.ParametroForma1) + QStringLiteral("/") + N(r.ParametroForma2);
}

void ConvertirMedidas(LineaAnalizada& r) {
    // Each length field is converted in place, so the record afterwards holds the current unit's
    // values for every builder that reads it.
    for (float* v :
         {&r.Separacion1, &r.Separacion2, &r.DimensionY, &r.Altura, &r.DimensionA, &r.DimensionB, &r.DimensionX,
          &r.DiametroCirculo, &r.DimensionMayor, &r.DimensionMenor, &r.Lado1, &r.Lado2, &r.Lado3, &r.LongitudCorte,
          &r.LongitudRecta, &r.Longitud, &r.LongitudGancho2, &r.LongitudGancho1, &r.Traslapo}) {
        ConvertirLongitud(*v, 0);
    }
    // The converted lengths are kept to the precision an analysis in the new unit keeps, so a line
    // switched to feet and back reads exactly as it did (6 m -> 19.69 ft -> 6 m, not 6.001512 m).
    RedondearLongitudesDeLinea(r);
}

}  // namespace

QString TextoMallaCanonico(const QString& linea) {
    const LineaAnalizada& r = LineasAnalizadas[0];
    QString t = QStringLiteral("M  \"") + r.NombreMalla + QStringLiteral("\"  ") + M(r.AnchoLamina) +
                QStringLiteral("*") + M(r.LargoLamina) + QStringLiteral("  ");
    const float suma = r.Extremo1 + r.Extremo2 + r.Extremo3 + r.Extremo4;
    bool extremos = suma > 0;
    if (!extremos) {
        int16_t n = 0;
        // With all four edges zero, they are still written when the n that SepareCampos leaves for
        // the line is above 4, so a line that spelled out zero edges keeps them.
        SepareCampos(linea, n);
        extremos = n > 4;
    }
    if (extremos) {
        t += M(r.Extremo1) + QStringLiteral("  ") + M(r.Extremo2) + QStringLiteral("  ") + M(r.Extremo3) +
             QStringLiteral("  ") + M(r.Extremo4);
    }
    return t;
}

QString TextoDeLinea(const QString& Linea, int16_t ConForma, int16_t NormalizarPolilinea, int16_t SoloSegmentos,
                     int16_t Convertir) {
    QString salida;
    int16_t columna = -1;
    const QString respuesta = AnalizarLinea(Linea, 0, Convertir, salida, columna, Convertir);
    // Only a plain analysis that did not answer "BIEN" yields the empty text; with Convertir the
    // record the analysis left is formatted anyway.
    if (respuesta != QStringLiteral("BIEN") && Convertir == 0) return QString();
    LineaAnalizada& r = LineasAnalizadas[0];
    if (Convertir != 0) ConvertirMedidas(r);

    const QString bar = Barra(r);
    // The first-hook field is built for every kind, but only the kinds that have a hook append it.
    const QString g1 = QStringLiteral("G") + N(r.LongitudGancho1);
    const QString tres = QStringLiteral("   ");
    switch (r.TipoFigura) {
        // Kind 1 is written as bar, length and hooks; kind 15 the same with a "V" prefix and the
        // straight length.
        case 1:
            return bar + QStringLiteral("  ") + N(r.Longitud) + Ganchos(r);
        case 15:
            return QStringLiteral("V ") + bar + QStringLiteral("  ") + N(r.LongitudRecta) + Ganchos(r);
        case 5:
            return QStringLiteral("E  ") + bar + QStringLiteral("  ") + N(r.DimensionA) + QStringLiteral("*") +
                   N(r.Altura) + tres + g1 + tres + Forma2(r, ConForma);
        case 16:
            // Kind 16 writes the same fields as kind 5 but never the form field, whatever ConForma
            // says.
            return QStringLiteral("EB  ") + bar + QStringLiteral("  ") + N(r.DimensionA) + QStringLiteral("*") +
                   N(r.Altura) + tres + g1 + tres;
        case 9:
            // Kind 9 writes only the first form parameter, not the pair that Forma2 writes.
            return QStringLiteral("ET  ") + bar + QStringLiteral("  ") + N(r.DimensionA) + QStringLiteral("/") +
                   N(r.DimensionB) + tres + N(r.Altura) + tres + g1 + tres +
                   (ConForma != 0 ? QStringLiteral("F") + N(r.ParametroForma1) + tres : QString());
        case 6:
            return QStringLiteral("G  ") + bar + QStringLiteral("  ") + N(r.Altura) + tres + g1 + QStringLiteral("/") +
                   N(r.LongitudGancho2) + tres + Forma2(r, ConForma);
        case 3:
            return QStringLiteral("R  ") + bar + QStringLiteral("  ") + N(r.NumeroVueltas) + QStringLiteral("/") +
                   N(r.DiametroCirculo) + tres + g1;
        case 4:
            return QStringLiteral("C  ") + bar + QStringLiteral("  ") + N(r.DiametroCirculo) + QStringLiteral("/") +
                   N(r.Traslapo) + tres + g1 + tres + Forma2(r, ConForma);
        case 8: {
            QString t = QStringLiteral("A  ") + bar + QStringLiteral("  ") + N(r.Altura) + QStringLiteral("  ") +
                        I(r.RamasSeparacion1) + QStringLiteral("/") + N(r.Separacion1) + QStringLiteral("  ");
            // The second spacing group appears only when it has branches, so a single-spacing line
            // ends with its first group and the hook.
            if (r.RamasSeparacion2 > 0) {
                t += I(r.RamasSeparacion2) + QStringLiteral("/") + N(r.Separacion2) + QStringLiteral("  ");
            }
            return t + g1;
        }
        case 10:
            return QStringLiteral("X  ") + bar + QStringLiteral("  ") + N(r.Longitud) + tres + I(r.NumeroSegmentos);
        case 11:
            return QStringLiteral("T  ") + bar + QStringLiteral("  ") + N(r.DimensionA) + QStringLiteral("*") +
                   N(r.Altura) + tres + g1 + tres;
        case 13:
            return QStringLiteral("T2  ") + bar + QStringLiteral("  ") + N(r.Lado1) + QStringLiteral(" ") + N(r.Lado2) +
                   tres + N(r.Lado3) + tres + g1 + tres;
        case 12:
            // Kinds 12 and 14 are written by weight alone, with no length field.
            return QStringLiteral("CH ") + bar + QStringLiteral("  ") + N(r.Peso) + QStringLiteral(" ");
        case 14:
            return QStringLiteral("PQ ") + bar + QStringLiteral("  ") + N(r.Peso) + QStringLiteral(" ");
        case 17:
            return TextoJoistCanonico();
        case 18:
            // Kind 18 has no fields, and kinds 17, 7, 2, 19 and 20 are built by their own
            // functions from the same record.
            return QStringLiteral("CONECTOR ");
        case 7:
            return TextoMallaCanonico(Linea);
        case 2:
            return TextoPolilineaCanonico(Linea, NormalizarPolilinea, SoloSegmentos);
        case 19:
            return TextoPasajuntaCanonico(Linea);
        case 20:
            return TextoPiloteCanonico(Linea);
        // An unknown kind gives the empty text, the same as a line that does not analyse.
        default:
            return QString();
    }
}
