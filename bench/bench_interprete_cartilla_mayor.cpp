// The line interpreter over every line of the largest schedule the page benchmarks use (510
// elements of 200 lines of every kind, a twelfth of them mesh lines), beside the field splitter on
// the same lines in the same run: the splitter is the bare floor of reading a line. The lines are
// checked to be accepted before the timing. Reports lines a second of each; mesh lines alone too.
#include <benchmark/benchmark.h>

#include "CartillaGrande.h"
#include "DialogosSilenciosos.h"

#include <QString>
#include <string>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "plataforma/SepareCampos.h"

namespace {

// The lines of the largest schedule, element by element; only the mesh lines when asked.
std::vector<QString> LineasDeLaCartilla(bool soloMallas) {
    PrepararCatalogo();
    LlenarCartilla(MaxElementos);
    std::vector<QString> lineas;
    for (int e = 1; e <= MaxElementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        for (int j = 1; j <= el.NumeroLineas; ++j) {
            const QString& l = el.Lineas[size_t(j)];
            if (!soloMallas || l.contains(QStringLiteral(" M M"))) lineas.push_back(l);
        }
    }
    return lineas;
}

void Interprete(benchmark::State& state, bool soloMallas) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    const std::vector<QString> lineas = LineasDeLaCartilla(soloMallas);
    QString salida;
    int16_t columna = -1;
    // The lines are read whole: an interpreter that refused most of them would be timed on less
    // work. The schedule holds a few kinds the small catalogue refuses (some arcs); they are counted.
    long rechazadas = 0;
    for (const QString& l : lineas) {
        columna = -1;
        if (AnalizarLinea(l, 0, 0, salida, columna, 0) != QStringLiteral("BIEN")) ++rechazadas;
    }
    if (lineas.size() < (soloMallas ? size_t(8000) : size_t(MaxElementos) * MaxLineas) ||
        rechazadas * 10 > long(lineas.size())) {
        state.SkipWithError(
            ("of " + std::to_string(lineas.size()) + " lines " + std::to_string(rechazadas) + " were refused").c_str());
        return;
    }
    for (auto _ : state) {
        for (const QString& l : lineas) {
            columna = -1;
            benchmark::DoNotOptimize(AnalizarLinea(l, 0, 0, salida, columna, 0));
        }
    }
    state.counters["lineas"] = double(lineas.size());
    state.counters["rechazadas"] = double(rechazadas);
    state.counters["lineas_por_segundo"] =
        benchmark::Counter(double(lineas.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

void Separador(benchmark::State& state, bool soloMallas) {
    const std::vector<QString> lineas = LineasDeLaCartilla(soloMallas);
    int16_t n = 0;
    long campos = 0;
    for (const QString& l : lineas) {
        SepareCampos(l, n, 0);
        campos += n;
    }
    if (campos < long(lineas.size()) * 3) {
        state.SkipWithError("the lines were not split into their fields");
        return;
    }
    for (auto _ : state) {
        for (const QString& l : lineas) {
            SepareCampos(l, n, 0);
            benchmark::DoNotOptimize(CamposValor[size_t(n)]);
        }
    }
    state.counters["lineas"] = double(lineas.size());
    state.counters["lineas_por_segundo"] =
        benchmark::Counter(double(lineas.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_InterpreteCartillaMayor(benchmark::State& state) {
    Interprete(state, false);
}
void BM_SeparadorCartillaMayor(benchmark::State& state) {
    Separador(state, false);
}
void BM_InterpreteMallas(benchmark::State& state) {
    Interprete(state, true);
}
void BM_SeparadorMallas(benchmark::State& state) {
    Separador(state, true);
}

}  // namespace

BENCHMARK(BM_InterpreteCartillaMayor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeparadorCartillaMayor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterpreteMallas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeparadorMallas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    InstalarDialogosSilenciosos();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
