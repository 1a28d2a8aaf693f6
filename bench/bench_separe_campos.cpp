// Field splitter speed on typical definition lines: lines per second.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "plataforma/SepareCampos.h"

// Splits one of six definition lines per iteration, so consecutive calls see differently shaped
// lines: runs of blanks, "x" sizes, a quoted text with a comma, "=" values.
static void SepararLineasDeDefinicion(benchmark::State& estado) {
    const QStringList lineas = {
        QStringLiteral("4 E 3/8 .2x.3 G"),
        QStringLiteral("12  3/8  6.00"),
        QStringLiteral("25 L 1/2 1.20 .35 L U"),
        QStringLiteral("8 M M-6 2.35x6.00 .05 .05 .1 .1"),
        QStringLiteral("10 P 5/8 .30 1.20 .30 .45 .60 .15"),
        QStringLiteral("\"TEXTO, CON BLANCOS\" ,5 =2.5 7 8 9"),
    };
    // Passed to each split and then used to index CamposValor, so the kept read follows each
    // call's result.
    int16_t n = 0;
    qsizetype i = 0;
    for (auto _ : estado) {
        SepareCampos(lineas[i], n, 0);
        benchmark::DoNotOptimize(CamposValor[n]);
        if (++i == lineas.size()) i = 0;
    }
    // kIsRate divides the iteration count by elapsed seconds, giving lines split per second.
    estado.counters["lineas/s"] = benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SepararLineasDeDefinicion);

BENCHMARK_MAIN();
