// The preview's rendering of the largest schedule (510 elements of 200 lines): the verification
// drawings and the bar list views as the window renders them before showing their first page, and a
// slice of the schedule that gives about a hundred pages. Reports seconds to the first page shown
// and seconds per hundred pages.
// BM_PrimeraPagina: the same renderings as the window follows them page by page: seconds until the
// first page is finished and drawn (the window shows it then), and, as counters, until the hundredth
// page is finished and until the whole document is; view 2 (dispatch list) besides views 3 and 4.
// The shipped print settings are read (the dispatch list's columns come from their page formats),
// and before the timing a slice of the schedule is rendered to check that the view's pages hold a
// plausible number of texts, so that no view is timed drawing empty pages.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <string>

#include "CartillaGrande.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/SuperficieImpresion.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// The catalogue, the shipped print settings and the schedule of `elementos` elements.
bool Preparar(benchmark::State& state, int elementos) {
    PrepararCatalogo();
    if (!LeerImpresionDeFabrica()) {
        state.SkipWithError("the shipped print settings could not be read");
        return false;
    }
    InstalarNotasDeLinea();
    LlenarCartilla(elementos);
    return true;
}

// Texts a page of the view holds on average, over a rendering of a slice of the schedule (eight
// elements); the schedule is left with `elementos` elements.
double TextosPorPagina(int vista, int elementos) {
    LlenarCartilla(8);
    SuperficieImpresion s;
    VistaActual = int16_t(vista);
    double textos = 0;
    if (actualizar_listas_22(s, false) && s.PageCount() > 0) {
        for (int p = 1; p <= s.PageCount(); ++p) {
            for (const QString& l : s.Registro(p)) textos += l.startsWith(QStringLiteral("Texto ")) ? 1 : 0;
        }
        textos /= s.PageCount();
    }
    LlenarCartilla(elementos);
    return textos;
}

// A page of any of these views holds its headings and rows: fewer texts than this is an empty page.
constexpr double MinimoTextosPorPagina = 40;

bool ContenidoPlausible(benchmark::State& state, int vista, int elementos, double& textos) {
    textos = TextosPorPagina(vista, elementos);
    if (textos < MinimoTextosPorPagina) {
        state.SkipWithError(
            ("view " + std::to_string(vista) + " draws pages of " + std::to_string(textos) + " texts: nearly empty")
                .c_str());
        return false;
    }
    return true;
}

// Arguments: the view code and the number of elements.
void BM_VistaPrevia(benchmark::State& state) {
    if (!Preparar(state, int(state.range(1)))) return;
    double textos = 0;
    if (!ContenidoPlausible(state, int(state.range(0)), int(state.range(1)), textos)) return;
    int paginas = 0;
    for (auto _ : state) {
        SuperficieImpresion s;
        VistaActual = int16_t(state.range(0));
        if (!actualizar_listas_22(s, false)) state.SkipWithError("the rendering stopped");
        // The window shows the first page once the rendering is done.
        const QImage primera = s.ImagenDePagina(1, 96);
        benchmark::DoNotOptimize(primera);
        paginas = s.PageCount();
    }
    state.counters["paginas"] = paginas;
    state.counters["textos_por_pagina"] = textos;
    state.counters["segundos_por_100_paginas"] =
        benchmark::Counter(double(paginas) * double(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Arguments: the view code and the number of elements.
void BM_PrimeraPagina(benchmark::State& state) {
    if (!Preparar(state, int(state.range(1)))) return;
    double textos = 0;
    if (!ContenidoPlausible(state, int(state.range(0)), int(state.range(1)), textos)) return;
    double cien = 0, documento = 0;
    int paginas = 0;
    for (auto _ : state) {
        SuperficieImpresion s;
        VistaActual = int16_t(state.range(0));
        QElapsedTimer reloj;
        double primera = -1;
        cien = -1;
        s.AvisoPaginaTerminada([&](int terminadas) {
            if (primera < 0) {
                const QImage imagen = s.ImagenDePagina(1, 96);
                benchmark::DoNotOptimize(imagen);
                primera = double(reloj.nsecsElapsed()) / 1e9;
            }
            if (cien < 0 && terminadas >= 100) cien = double(reloj.nsecsElapsed()) / 1e9;
        });
        reloj.start();
        if (!actualizar_listas_22(s, false)) state.SkipWithError("the rendering stopped");
        documento = double(reloj.nsecsElapsed()) / 1e9;
        paginas = s.PageCount();
        state.SetIterationTime(primera);
    }
    state.counters["paginas"] = paginas;
    state.counters["textos_por_pagina"] = textos;
    state.counters["segundos_hasta_100_paginas"] = cien;
    state.counters["segundos_documento"] = documento;
}

}  // namespace

BENCHMARK(BM_PrimeraPagina)
    ->Args({2, MaxElementos})
    ->Args({3, MaxElementos})
    ->Args({4, MaxElementos})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_VistaPrevia)->Args({3, 25})->Args({4, 40})->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VistaPrevia)->Args({3, MaxElementos})->Args({4, MaxElementos})->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
