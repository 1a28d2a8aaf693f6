/*
 * Builds the string lists offered beside the line editor's part boxes. Numeric ranges come from
 * ValoresRango and are shown with two decimals through Numero. OpcionesDimensiones and
 * OpcionesFinales choose one pattern per figure code and combine the ranges into "a x b", "a/b" or
 * blank-separated items. For bundles and meshes, the bar or mesh named in the diameter box is
 * looked up in the catalogues. An unrecognised figure code gets only the blank choice.
 */
#include "elementos/ListasPartes.h"

#include <cmath>

#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "plataforma/TextoVB.h"

namespace {

// Two blanks: the first item of the lists, standing for no choice.
const QString Vacio = QStringLiteral("  ");

// For example, 0.5 becomes "0.50"; trimmed drops any padding the pattern leaves.
QString Numero(float v) {
    return Format(v, QStringLiteral("###0.00")).trimmed();
}

void AgregarNumeros(QStringList& lista, const std::vector<float>& valores) {
    for (float v : valores) lista << Numero(v);
}

}  // namespace

// For example, (0.10, 0.30, 0.10) gives 0.10 and 0.20, then stops at 0.30 and adds the end: {0.10,
// 0.20, 0.30}. (0.10, 0.25, 0.10) stops at 0.30 and gives {0.10, 0.20, 0.25}. A step that is not
// positive, NaN, or a start past the end gives an empty list, and start equal to end gives {end}.
std::vector<float> ValoresRango(float inicio, float fin, float paso) {
    std::vector<float> valores;
    if (!(paso > 0) || !(inicio <= fin)) return valores;
    for (int k = 0;; ++k) {
        const float v = inicio + float(k) * paso;
        if (v >= fin - paso / 1000) break;
        valores.push_back(v);
    }
    valores.push_back(fin);
    return valores;
}

RangosDimension CalcularRangosDimension() {
    RangosDimension r;
    r.Rectas = ValoresRango(0.50f, 12.00f, 0.25f);
    r.Lados = ValoresRango(0.10f, 0.60f, 0.05f);
    r.GanchosCortos = ValoresRango(0.05f, 0.25f, 0.05f);
    r.Diametros = ValoresRango(0.25f, 0.80f, 0.05f);
    r.Espiras = ValoresRango(5, 100, 1);
    r.Pasos = ValoresRango(0.10f, 0.30f, 0.10f);
    r.Ramas = ValoresRango(5, 7, 1);
    r.AnchosMalla = ValoresRango(LongitudEnUnidades(1.50f), LongitudEnUnidades(2.35f), LongitudEnUnidades(0.25f));
    r.LargosMalla = ValoresRango(LongitudEnUnidades(1.50f), LongitudEnUnidades(6.00f), LongitudEnUnidades(0.25f));
    return r;
}

QStringList OpcionesCantidad() {
    QStringList lista;
    for (int i = 1; i <= 100; ++i) lista << QString::number(i);
    return lista;
}

QStringList OpcionesDimensiones(const QString& figura, const QString& diametro, const RangosDimension& r) {
    QStringList l{Vacio};
    const QString f = figura.trimmed().toUpper();
    // These codes share the straight lengths: 47 values from 0.50 to 12.00.
    if (f.isEmpty() || f == QLatin1String("X") || f == QLatin1String("T2") || f == QLatin1String("V")) {
        AgregarNumeros(l, r.Rectas);
    } else if (f == QLatin1String("P")) {
        l << QStringLiteral("L") << QStringLiteral("U");
        AgregarNumeros(l, r.Rectas);
    } else if (f == QLatin1String("E") || f == QLatin1String("T") || f == QLatin1String("EB")) {
        // Every ordered pair of sides is offered, equal sides included: 11 by 11 makes 121 items.
        for (float a : r.Lados)
            for (float b : r.Lados) l << Numero(a) + QLatin1Char('x') + Numero(b);
    } else if (f == QLatin1String("ET")) {
        // i != j leaves out equal first and second sides, while the third side ranges freely: 11 ×
        // 10 × 11 makes 1210 items.
        for (size_t i = 0; i < r.Lados.size(); ++i)
            for (size_t j = 0; j < r.Lados.size(); ++j)
                for (float c : r.Lados)
                    if (i != j)
                        l << Numero(r.Lados[i]) + QLatin1Char('/') + Numero(r.Lados[j]) + QStringLiteral("  ") +
                                 Numero(c);
    } else if (f == QLatin1String("G")) {
        AgregarNumeros(l, r.Lados);
    } else if (f == QLatin1String("C")) {
        // Only hooks shorter than the diameter are offered; with diameter 0.25, the hooks run 0.05
        // to 0.20.
        for (float a : r.Diametros)
            for (float b : r.GanchosCortos)
                if (b < a) l << Numero(a) + QLatin1Char('/') + Numero(b);
    } else if (f == QLatin1String("R")) {
        for (float n : r.Espiras)
            for (float b : r.Diametros) l << Format(n, QStringLiteral("###")) + QLatin1Char('/') + Numero(b);
    } else if (f == QLatin1String("A")) {
        for (float a : r.Lados)
            for (float n : r.Ramas)
                for (float c : r.Pasos)
                    l << Numero(a) + QStringLiteral("  ") + QString::number(std::lround(n)) + QLatin1Char('/') +
                             Numero(c);
    } else if (f == QLatin1String("CH")) {
        AgregarNumeros(l, ValoresRango(5, 200, 5));
    } else if (f == QLatin1String("PQ")) {
        // A bar name not found in the catalogue (index below 1) leaves only the blank choice.
        const int16_t k = IndiceBarraPorNomenclatura(diametro);
        if (k < 1) return l;
        const TipoBarra& b = Barras[size_t(k)];
        // A bar sold only by weight, with a bundle weight, replaces the whole list by that weight,
        // without the blank.
        if (b.SoloPeso != 0 && b.PesoPaquete > 0) return QStringList{TextoPlano(b.PesoPaquete)};
        AgregarNumeros(l, ValoresRango(5, 200, 5));
    } else if (f == QLatin1String("PASAJUNTA")) {
        // 17 lengths from 2.00 to 10.00, each with every pair of 0.20, 0.30 and 0.40, make 153
        // items.
        const std::vector<float> bc = ValoresRango(0.20f, 0.40f, 0.10f);
        for (float a : ValoresRango(2.00f, 10.00f, 0.50f))
            for (float b : bc)
                for (float c : bc) l << Numero(a) + QStringLiteral("  ") + Numero(b) + QStringLiteral("  ") + Numero(c);
    } else if (f == QLatin1String("JOIST")) {
        AgregarNumeros(l, ValoresRango(3.00f, 12.00f, 0.50f));
    } else if (f == QLatin1String("M")) {
        const int16_t k = IndiceMallaPorNomenclatura(diametro);
        if (k < 1) return l;
        const TipoMalla& m = Mallas[size_t(k)];
        // The standard sheet is shown as length x width, while the general list below puts the
        // width first.
        if (m.SoloEnDimensionesEstandar != 0)
            return QStringList{Numero(m.LongitudEstandar) + QLatin1Char('x') + Numero(m.AnchoEstandar)};
        for (float w : r.AnchosMalla)
            for (float largo : r.LargosMalla) l << Numero(w) + QLatin1Char('x') + Numero(largo);
    }
    return l;
}

QStringList OpcionesFinales(const QString& figura) {
    QStringList l{Vacio};
    const QString f = figura.trimmed().toUpper();
    const std::vector<float> cortos = ValoresRango(0.05f, 0.25f, 0.05f);
    auto conLetra = [&](const QString& letra) {
        for (float v : cortos) l << letra + Numero(v);
    };
    // Straight bars get the fixed end patterns, then "L" followed by each short length.
    if (f.isEmpty() || f == QLatin1String("V")) {
        for (const char* t :
             {"L", "U", "G", "B", "L L", "U U", "B  B", "L U", "L -L", "U -U", "L -U", "G G", "G -G", "B  -B"})
            l << QString::fromLatin1(t);
        conLetra(QStringLiteral("L"));
    } else if (f == QLatin1String("E") || f == QLatin1String("G") || f == QLatin1String("ET") ||
               f == QLatin1String("T") || f == QLatin1String("T2") || f == QLatin1String("EB")) {
        // For example "G0.05" through "G0.25".
        conLetra(QStringLiteral("G"));
    } else if (f == QLatin1String("C") || f == QLatin1String("A") || f == QLatin1String("R")) {
        // Circles, accordions and springs also offer "G0.0" before the "G" lengths.
        l << QStringLiteral("G0.0");
        conLetra(QStringLiteral("G"));
    } else if (f == QLatin1String("P")) {
        l << QStringLiteral("L") << QStringLiteral("U");
    } else if (f == QLatin1String("X")) {
        // The X figure offers the numbers "1" to "10".
        for (int i = 1; i <= 10; ++i) l << Format(int32_t(i), QStringLiteral("##"));
    }
    return l;
}

QString Mensajesegunfigura(const QString& codigo) {
    static const std::pair<const char*, const char*> familias[] = {
        {" ", "Barras estándar"},
        {"V", "Varilla estándar - Longitud recta + ganchos"},
        {"P", "Polilineas"},
        {"E", "Estribos cerrados"},
        {"G", "Ganchos - estribos abiertos"},
        {"C", "Circulos"},
        {"R", "Resortes - espirales"},
        {"A", "Acordeones"},
        {"M", "Mallas electrosoldadas"},
        {"ET", "Estribos trapezoidales"},
        {"T", "Triangulos base - altura"},
        {"T2", "Triangulos 3 lados"},
        {"EB", "Burrito tridimensional"},
        {"CH", "Chipa"},
        {"PQ", "Paquetes"},
        {"JOIST", "Joist"},
        {"PASAJUNTA", "Pasajunta"},
        {"PILOTE", "Pilote"},
    };
    // The comparison is exact, so "v" falls to "Figura sin definir", and an empty code does not
    // match the one-blank entry.
    for (const auto& [c, t] : familias)
        if (codigo == QLatin1String(c)) return QString::fromUtf8(t);
    return QStringLiteral("Figura sin definir");
}
