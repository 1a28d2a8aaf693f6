/*
 * Converts the catalogue tables and the lines of the open schedule when the weight unit (kilograms
 * or pounds) or the length unit (metres or feet) changes. EstablecerPesoEnLibras and
 * EstablecerLongitudEnPies set the global flag first, and every helper reads that flag as the unit
 * to convert into. The working tables and the base tables are converted together so they stay in
 * the same unit. Converted catalogue values are rounded by writing them with a text pattern and
 * reading them back. Schedule lines are rebuilt through FormatearLinea and kept as typed when the
 * rebuild gives nothing useful.
 */
#include "cartilla/CambioUnidades.h"

#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Unidades.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// The unit of the bar and mesh weight tables: 0 for kilograms, 1 for pounds, set after each weight
// conversion.
int16_t UnidadTablasBarras = 0;
int16_t UnidadTablaMallas = 0;

namespace {

// A converted value is written with a fixed pattern and read back, so the tables hold it rounded.
float Redondear(double valor, const QString& patron) {
    // With PatronPeso, 1.23456 is written as "1.235" and read back as 1.235.
    return float(Val(Format(valor, patron)));
}

const QString PatronPeso = QStringLiteral("####0.000");
const QString PatronMalla = QStringLiteral("####0.00000");

// The length factor: 1 / 0.3048 towards feet, 0.3048 towards metres (a 32-bit value).
float FactorLongitud() {
    return LongitudEnPies ? float(1.0 / FactorPie) : float(FactorPie);
}

float PesoConvertido(float valor) {
    // PesoEnLibras already holds the target unit: towards pounds the value is divided by
    // FactorLibra, and towards kilograms it is multiplied.
    return Redondear(PesoEnLibras ? double(valor) / FactorLibra : double(valor) * FactorLibra, PatronPeso);
}

void PesosBarras(TablaBarras& tabla, int16_t numero) {
    const int n = std::clamp<int>(numero, 0, MaxBarras);
    for (int b = 1; b <= n; ++b) {
        TipoBarra& t = tabla[size_t(b)];
        // Only the two W entries and the package weight are weights; the other bar fields are
        // handled as lengths in LongitudesBarras.
        t.W[0] = PesoConvertido(t.W[0]);
        t.W[1] = PesoConvertido(t.W[1]);
        t.PesoPaquete = PesoConvertido(t.PesoPaquete);
    }
}

void PesosMallas(TablaMallas& tabla, int16_t numero) {
    const int n = std::clamp<int>(numero, 0, MaxMallas);
    for (int m = 1; m <= n; ++m)
        tabla[size_t(m)].PesoPorMetroCuadrado = PesoConvertido(tabla[size_t(m)].PesoPorMetroCuadrado);
}

void LongitudesBarras(TablaBarras& tabla, int16_t numero) {
    const int n = std::clamp<int>(numero, 0, MaxBarras);
    for (int b = 1; b <= n; ++b) {
        TipoBarra& t = tabla[size_t(b)];
        // The W entries are converted here too, with mode 1, while the plain lengths below use
        // mode 0.
        ConvertirLongitud(t.W[0], 1);
        ConvertirLongitud(t.W[1], 1);
        for (float* v : {&t.L, &t.U, &t.G, &t.Gananciadoblez, &t.Chatarra, &t.Reutilizable, &t.Cuerpominimo,
                         &t.LongitudMaximaFabricacion, &t.LongitudMaximaComercial}) {
            ConvertirLongitud(*v, 0);
        }
        for (int i = 0; i <= 1; ++i) {
            ConvertirLongitud(t.Gmin90[size_t(i)], 0);
            ConvertirLongitud(t.Gmin180[size_t(i)], 0);
            ConvertirLongitud(t.GminFleje[size_t(i)], 0);
        }
        const int longitudes = std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra);
        for (int k = 1; k <= longitudes; ++k) ConvertirLongitud(t.LongitudEstandar[size_t(k)], 0);
        // All four bending lengths are converted, whatever NumeroLongitudes is.
        for (int k = 1; k <= 4; ++k) ConvertirLongitud(t.LongitudFiguracion[size_t(k)], 0);
    }
}

float LongitudMalla(float valor) {
    return Redondear(double(valor) * double(FactorLongitud()), PatronMalla);
}

void LongitudesMallas(TablaMallas& tabla, int16_t numero) {
    const int n = std::clamp<int>(numero, 0, MaxMallas);
    const float f = FactorLongitud();
    for (int m = 1; m <= n; ++m) {
        TipoMalla& t = tabla[size_t(m)];
        for (float* v : {&t.SeparacionLongitudinal, &t.SeparacionTransversal, &t.Longitud50DiametrosLongitudinal,
                         &t.Longitud50DiametrosTransversal, &t.AnchoEstandar, &t.LongitudEstandar,
                         &t.AnchoMaximoFabricacion, &t.LongitudMaximaFabricacion, &t.AnchoMaximoTransporte,
                         &t.LongitudMaximaTransporte, &t.AnchoMinimoFabricacion, &t.LongitudMinimaFabricacion}) {
            *v = LongitudMalla(*v);
        }
        // Weight per area scales with the square of the length factor. Towards feet f is about
        // 3.2808 and f² about 10.764, so 10 per square metre becomes about 0.92903 per square
        // foot, kept to five decimals.
        t.PesoPorMetroCuadrado = Redondear(double(t.PesoPorMetroCuadrado) / double(f * f), PatronMalla);
    }
}

bool EsLineaDePeso(const QString& codigo) {
    // Field 2 codes CH and PQ mark weight lines. ConvertirPesosLineas converts only these, and
    // ConvertirLongitudesLineas skips them.
    return codigo == QStringLiteral("CH") || codigo == QStringLiteral("PQ");
}

}  // namespace

void ConvertirBarrasKilogramosLibras() {
    // Working and base tables are converted together so both are in the unit that PesoEnLibras
    // names.
    PesosBarras(Barras, NumeroBarras);
    PesosBarras(BarrasBase, NumeroBarrasBase);
    UnidadTablasBarras = PesoEnLibras ? 1 : 0;
}

void ConvertirMallasKilogramosLibras() {
    PesosMallas(Mallas, NumeroMallas);
    PesosMallas(MallasBase, NumeroMallasBase);
    UnidadTablaMallas = PesoEnLibras ? 1 : 0;
}

void ConvertirBarrasMetrosPies() {
    LongitudesBarras(Barras, NumeroBarras);
    LongitudesBarras(BarrasBase, NumeroBarrasBase);
}

void ConvertirMallasMetrosPies() {
    // The global mesh size limits are converted along with the per-type values.
    for (float* v : {&AnchoEstandarMallas, &LongitudEstandarMallas, &AnchoMaximoMallas, &LongitudMaximaMallas}) {
        *v = LongitudMalla(*v);
    }
    LongitudesMallas(Mallas, NumeroMallas);
    LongitudesMallas(MallasBase, NumeroMallasBase);
}

void ConvertirPesosLineas(int16_t lista) {
    if (lista < 0 || lista > MaxListas) return;
    const int elementos = std::clamp<int>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        ElementoCartilla& el = Elementos(lista, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            int16_t n = 0;
            // The line is upper-cased before splitting so the weight codes match whatever case was
            // typed.
            SepareCampos(el.Lineas[size_t(j)].toUpper(), n);
            if (!EsLineaDePeso(CamposTexto[2])) continue;
            const double peso = CamposValor[4];
            // The converted weight, with up to three decimals, replaces field 4. The line is
            // rebuilt from fields 1 to 4 only, so any later fields are dropped.
            const QString campo4 =
                Format(PesoEnLibras ? peso / FactorLibra : peso * FactorLibra, QStringLiteral("####0.###"));
            const QString rehecha = CamposTexto[1] + QLatin1Char(' ') + CamposTexto[2] + QLatin1Char(' ') +
                                    CamposTexto[3] + QLatin1Char(' ') + campo4;
            const QString cantidad = CamposTexto[1];
            const QString canonica = FormatearLinea(rehecha, 0, 0);
            // A line the interpreter no longer accepts keeps its converted fields rather than losing
            // its definition.
            el.Lineas[size_t(j)] = canonica.trimmed() == cantidad.trimmed() ? rehecha : canonica;
        }
    }
}

void ConvertirLongitudesLineas(int16_t lista) {
    if (lista < 0 || lista > MaxListas) return;
    const int elementos = std::clamp<int>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        ElementoCartilla& el = Elementos(lista, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            int16_t n = 0;
            SepareCampos(el.Lineas[size_t(j)].toUpper(), n);
            if (EsLineaDePeso(CamposTexto[2])) continue;
            // The line is read in the other unit, so limits may refuse it; it is rebuilt all the same.
            // But a line whose bar or mesh type is unknown would be rebuilt with an empty name and
            // no lengths: such a line, or one of no known kind, is kept as typed, so the user still
            // sees and can correct what was written.
            const QString cantidad = CamposTexto[1];
            // Record 0 is read straight after this call, so nothing may run between the two.
            const QString canonica = FormatearLinea(el.Lineas[size_t(j)], 0, -1);
            const LineaAnalizada& r = LineasAnalizadas[0];
            const bool conTipo = r.IndiceBarra > 0 || r.IndiceMalla > 0 || r.IndiceJoist > 0 || r.ConConectores > 0 ||
                                 r.MarcaPasajunta > 0 || r.MarcaPilote > 0;
            // A line with a known type whose canonical text is more than its quantity is replaced.
            // A line whose canonical text is just its quantity, such as "3", stays as typed.
            if (conTipo && canonica.trimmed() != cantidad.trimmed()) el.Lineas[size_t(j)] = canonica;
        }
    }
}

void EstablecerPesoEnLibras(bool libras) {
    // Setting the unit it already has does nothing, so values are never converted twice.
    if (PesoEnLibras == libras) return;
    // The flag changes before the conversions because they read it as the target unit.
    PesoEnLibras = libras;
    ConvertirBarrasKilogramosLibras();
    ConvertirMallasKilogramosLibras();
    // Only the lines of the open schedule (list 0) are converted.
    ConvertirPesosLineas(0);
}

void EstablecerLongitudEnPies(bool pies) {
    if (LongitudEnPies == pies) return;
    LongitudEnPies = pies;
    ConvertirBarrasMetrosPies();
    ConvertirMallasMetrosPies();
    // Tables are converted first, then the lines of list 0, in the same order as for weights.
    ConvertirLongitudesLineas(0);
}
