// The element schedule and the bar list of the largest schedule the program allows (510 elements of
// 200 lines of every kind) laid out as pages on the print surface, numbered and written to one PDF
// file, as the preview does for the two views. A slice of the schedule that gives about a hundred
// pages of each list is measured too. Reports pages a second and seconds per hundred pages.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/PaginasListas.h"
#include "plataforma/SuperficieImpresion.h"
#include "cartilla/VistaActual.h"
#include "CartillaGrande.h"

namespace {

// The element schedule and the bar list of the open schedule in one document, numbered, to PDF.
void BM_PaginasAPdf(benchmark::State& state) {
    PrepararCatalogo();
    InstalarNotasDeLinea();
    LlenarCartilla(int(state.range(0)));
    QTemporaryDir carpeta;
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("lista.pdf"));
    int paginas = 0;
    for (auto _ : state) {
        SuperficieImpresion s;
        ReiniciarEstadoDePaginas();
        s.StartDoc();
        VistaActual = 3;
        IniciarDocumentoDeLista();
        CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
        s.NewPage();
        VistaActual = 4;
        IniciarDocumentoDeLista();
        CrearPaginasListaDeBarras(s, QImage(), 0);
        NumerarPaginas(s);
        if (!s.EscribirPDF(ruta)) state.SkipWithError("the PDF file was not written");
        paginas = s.PageCount();
    }
    state.counters["paginas"] = paginas;
    state.counters["paginas_por_segundo"] =
        benchmark::Counter(double(paginas) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["segundos_por_100_paginas"] =
        benchmark::Counter(double(paginas) * double(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_PaginasAPdf)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PaginasAPdf)->Arg(MaxElementos)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
