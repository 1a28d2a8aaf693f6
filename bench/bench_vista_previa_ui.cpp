// The preview window on the largest schedule (510 elements of 200 lines), as the user sees it:
// seconds from the rendering's start until the window shows page 1 (painted) and until it counts a
// hundred pages, with the whole rendering's seconds as a counter. Views 3 (verification drawings)
// and 4 (bar list).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "CartillaGrande.h"
#include "DialogosSilenciosos.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/VistaPreviaWidget.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// Arguments: the view code and the number of elements.
void BM_VentanaPrimeraPagina(benchmark::State& state) {
    PrepararCatalogo();
    InstalarNotasDeLinea();
    LlenarCartilla(int(state.range(1)));
    double cien = -1, documento = 0, primera = -1;
    for (auto _ : state) {
        FormaVistaPrevia forma;
        forma.show();
        auto* pagina = forma.findChild<VistaPreviaWidget*>(QStringLiteral("vs1"));
        auto* etiqueta = forma.findChild<QLabel*>(QStringLiteral("EtiquetaPagina"));
        VistaActual = int16_t(state.range(0));
        QElapsedTimer reloj;
        primera = cien = -1;
        // Looks at the window every time the rendering lets it answer.
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (primera < 0 && etiqueta->text().startsWith(QStringLiteral("Página 1 de"))) {
                const QPixmap vista = pagina->grab();  // painted as the screen would paint it
                benchmark::DoNotOptimize(vista);
                primera = double(reloj.nsecsElapsed()) / 1e9;
            }
            if (cien < 0 && forma.Superficie().PaginasTerminadas() >= 100) cien = double(reloj.nsecsElapsed()) / 1e9;
        });
        vigia.start();
        reloj.start();
        if (!forma.actualizar_listas_22(false)) state.SkipWithError("the rendering stopped");
        documento = double(reloj.nsecsElapsed()) / 1e9;
        vigia.stop();
        state.SetIterationTime(primera);
    }
    state.counters["segundos_hasta_100_paginas"] = cien;
    state.counters["segundos_documento"] = documento;
}

}  // namespace

BENCHMARK(BM_VentanaPrimeraPagina)
    ->Args({3, MaxElementos})
    ->Args({4, MaxElementos})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    InstalarDialogosSilenciosos();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
