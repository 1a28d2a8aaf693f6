// Lines per second through the line interpreter, over a mix of straight bars (with and without
// hooks, "V" lines) and bent figures, against a small catalogue built in memory.
#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"

namespace {

// Gives each of the seven types a second name, "#2" to "#8", so "#3" in the straight lines
// resolves to the second type (9.53). Also sets the minimum body and hook values and
// RevisarGanchosMinimos, then resets the drawing preferences to their defaults, so a run does not
// depend on earlier state.
void PrepararCatalogo() {
    EstablecerEdicionYFormatos();
    const char* nombres[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    const float diametros[] = {6.35f, 9.53f, 12.7f, 15.88f, 19.05f, 22.23f, 25.4f};
    for (int i = 0; i < 7; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Nomenclatura[2] = QStringLiteral("#") + QString::number(i + 2);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.Cuerpominimo = 0.05f;
        b.Gmin90 = {0.1f, 0.1f};
        b.Gmin180 = {0.15f, 0.15f};
        b.GminFleje = {0.05f, 0.05f};
        Barras[i + 1] = b;
        BarrasBase[i + 1] = b;
    }
    NumeroBarras = 7;
    NumeroBarrasBase = 7;
    BaseDePesos = 0;
    RevisarGanchosMinimos = -1;
    PreferenciasDibujo = TipoPreferenciasDibujo{};
}

// Both lists are static and built on the first call, so the returned reference stays valid for the
// whole run.
const std::vector<QString>& Lineas(bool figuras) {
    static const std::vector<QString> rectas = {
        QStringLiteral("12 3/8 6"),
        QStringLiteral("12 1/2 6.00 L L"),
        QStringLiteral("4 5/8 9.35 L0.25 -L"),
        QStringLiteral("30 #3 3.2 U"),
        QStringLiteral("8 V 3/4 5.4 L L"),
        QStringLiteral("2 1 11.5 L"),
        QStringLiteral("100 1/4 2.45 & obra"),
        QStringLiteral("6 7/8 7.8 G U"),
    };
    static const std::vector<QString> dobladas = {
        QStringLiteral("4 E 3/8 .2x.3 G"),    QStringLiteral("40 E 1/4 .15x.25"),
        QStringLiteral("2 A 3/8 .5 5/.2"),    QStringLiteral("3 G 1/2 .4 G0.2/0.25 F90/270"),
        QStringLiteral("2 ET 1/2 .3/.2 .25"), QStringLiteral("1 C 5/8 1.2/.3"),
        QStringLiteral("1 R 3/8 5/.4"),       QStringLiteral("6 T 1/2 .6x.4"),
        QStringLiteral("6 T2 1/2 .5 .4 .3"),  QStringLiteral("2 X 1/2 6 3"),
        QStringLiteral("20 EB 3/8 .2x.3"),    QStringLiteral("1 PQ 1/2 850"),
    };
    return figuras ? dobladas : rectas;
}

void Analizar(benchmark::State& state, bool figuras) {
    PrepararCatalogo();
    const std::vector<QString>& lineas = Lineas(figuras);
    QString textoSalida;
    int64_t n = 0;
    // Each iteration parses every line of the chosen list once; n adds up the lines so that the
    // counters report lines rather than iterations.
    for (auto _ : state) {
        for (const QString& linea : lineas) {
            // Reset before every call so each line starts from the same column value.
            int16_t columna = -1;
            benchmark::DoNotOptimize(AnalizarLinea(linea, 0, 0, textoSalida, columna, 0));
        }
        n += static_cast<int64_t>(lineas.size());
    }
    state.SetItemsProcessed(n);
    // kIsRate divides n by the measured time, giving lines per second.
    state.counters["lineas_por_segundo"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

void BM_LineasRectas(benchmark::State& state) {
    Analizar(state, false);
}
void BM_LineasDobladas(benchmark::State& state) {
    Analizar(state, true);
}

}  // namespace

// Straight lines and bent figures are registered as separate benchmarks so their rates can be
// compared.
BENCHMARK(BM_LineasRectas);
BENCHMARK(BM_LineasDobladas);
BENCHMARK_MAIN();
