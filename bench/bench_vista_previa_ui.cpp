// The preview window on the largest schedule (510 elements of 200 lines), as the user sees it:
// seconds from the rendering's start until the window shows page 1 (painted) and until it counts a
// hundred pages, with the whole rendering's seconds as a counter. Views 3 (verification drawings)
// and 4 (bar list). The window takes every element's quantity from the print group, so the
// schedule's quantities are put in a group and the group chosen as a user's selection does; the
// pages the rendering must make are counted beforehand, outside the window and untimed, and the
// window's rendering is checked to make them all.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <string>

#include "CartillaGrande.h"
#include "DialogosSilenciosos.h"
#include "cartilla/Grupos.h"
#include "elementos/SeleccionElementos.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/VistaPreviaWidget.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// One group holding the schedule's quantities, its total chosen in the element selection: the
// print group then gives every element its quantity. False when the selection refuses it.
bool ElegirTodaLaCartilla() {
    const int elementos = NumeroElementos[0];
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("PISO 1");
    for (int e = 1; e <= elementos; ++e) Grupos[2].Cantidad[size_t(e)] = int16_t(Elementos(0, e).Cantidad);
    if (!SumarGrupos()) return false;
    SeleccioneElementosPorGrupos({true});
    QStringList elegidos;
    if (!LlenarElementosYHacerGrupoImpresion(elegidos) || elegidos.size() != elementos) return false;
    for (int e = 1; e <= elementos; ++e) {
        if (Grupos[GrupoImpresion].Cantidad[size_t(e)] != Elementos(0, e).Cantidad) return false;
    }
    return true;
}

// Pages of the view for the print group, rendered outside the window as the window renders them.
int PaginasEsperadas(int vista) {
    AsignarCantidadesImpresion();
    SuperficieImpresion s;
    VistaActual = int16_t(vista);
    return actualizar_listas_22(s, false) ? s.PageCount() : 0;
}

// Arguments: the view code and the number of elements.
void BM_VentanaPrimeraPagina(benchmark::State& state) {
    PrepararCatalogo();
    InstalarNotasDeLinea();
    LlenarCartilla(int(state.range(1)));
    if (!ElegirTodaLaCartilla()) {
        state.SkipWithError("the element selection did not fill the print group");
        return;
    }
    const int esperadas = PaginasEsperadas(int(state.range(0)));
    // The largest schedule makes thousands of pages in either view; one page means no quantities.
    if (esperadas < 10 * int(state.range(1))) {
        state.SkipWithError(("the view makes only " + std::to_string(esperadas) + " pages").c_str());
        return;
    }
    double cien = -1, documento = 0, primera = -1;
    int paginas = 0;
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
        paginas = forma.Superficie().PageCount();
        state.SetIterationTime(primera);
    }
    if (paginas != esperadas) {
        state.SkipWithError(
            ("the window made " + std::to_string(paginas) + " pages of " + std::to_string(esperadas)).c_str());
    }
    state.counters["paginas"] = paginas;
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
