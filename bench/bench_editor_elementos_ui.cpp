// The element editor's speed as a user feels it, against the shipped catalogues:
// - a keystroke in the line box of a 40-segment polyline line: the check, the canonical text of the
//   line and the redraw of its figure;
// - opening the editor on the largest schedule the program allows: 510 elements of 200 lines of
//   every kind (filling the element list, choosing the first element, listing and drawing its
//   last line, showing and painting the window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "archivos/RevisionInicial.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "elementos/FormaElemento.h"
#include "elementos/RevisionLinea.h"
#include "entorno/CentrosOperacion.h"

namespace {

// A staircase of 20 steps: 40 straight segments, with hooks at both ends.
QString Polilinea40() {
    QString linea = QStringLiteral("2 P 3/8 L.12");
    for (int i = 0; i < 20; ++i) linea += QStringLiteral(" .2X .1Y");
    return linea + QStringLiteral(" U.06");
}

// Lines of every kind the shipped catalogues allow.
const QStringList LineasDeTodaClase{
    QStringLiteral("4  \"5/8\"  9.5   L.2   L.2"),
    QStringLiteral("3  \"1/2\"  6.2   L.16"),
    QStringLiteral("2  V \"5/8\"  5.4   L.2   L.2"),
    QStringLiteral("38  E  \"3/8\"  .22*.37   G.06   F0/45"),
    QStringLiteral("4  G  \"1/2\"  .6   G.08/.08   F0/360"),
    QStringLiteral("2  X  \"1/2\"  6   3"),
    QStringLiteral("1  PQ \"3/8\"  850"),
    QStringLiteral("12  T  \"3/8\"  .3*.3   G.06"),
    QStringLiteral("1  C  \"1/2\"  1.2/.3   G.08   F0/0"),
    QStringLiteral("1  R  \"3/8\"  5/.4   G.06"),
    QStringLiteral("2  A  \"3/8\"  .5  5/.2  G.06"),
    QStringLiteral("1  P 3/8 L.12 1X 1Y U.06"),
    QStringLiteral("1  CH \"3/8\"  9"),
    QStringLiteral("6  M  \"M-131\"  2.35*6.0"),
    QStringLiteral("2  M  \"M-188\"  2.35*6.0  0.1  0.1  0.1  0.1"),
    QStringLiteral("40  \"3/8\"  6"),
};

void LlenarCartillaMaxima() {
    NumeroElementos[0] = MaxElementos;
    for (int e = 1; e <= MaxElementos; ++e) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QStringLiteral("ELEMENTO %1").arg(e);
        el.Cantidad = 1;
        el.NumeroLineas = MaxLineas;
        for (int i = 1; i <= MaxLineas; ++i)
            el.Lineas[size_t(i)] = LineasDeTodaClase[(e + i) % LineasDeTodaClase.size()];
    }
}

void Tecla(benchmark::State& state) {
    FormaElemento* forma = Elemento();
    const QString completa = Polilinea40();
    const RevisionLinea revision = RevisarLineaDefinicion(completa);
    if (!revision.Valida || LineasAnalizadas[0].NumeroSegmentos < 40) {
        state.SkipWithError(("the 40-segment polyline line is refused: " + revision.Mensaje.toStdString()).c_str());
        return;
    }
    // Typing the last character and taking it back again: every keystroke changes the text.
    const QString incompleta = completa.left(completa.size() - 1);
    forma->TextoDefinicion->setText(incompleta);
    bool ultima = false;
    for (auto _ : state) {
        ultima = !ultima;
        forma->TextoDefinicion->setText(ultima ? completa : incompleta);
        benchmark::DoNotOptimize(FormatearLinea(forma->TextoDefinicion->text(), 0, 0));
    }
    state.SetItemsProcessed(state.iterations());
}

void AbrirEditor(benchmark::State& state) {
    LlenarCartillaMaxima();
    for (auto _ : state) {
        state.PauseTiming();
        DescargarElemento();
        state.ResumeTiming();
        // Created, laid out, filled, shown and painted once.
        FormaElemento* forma = Elemento();
        forma->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(forma->grab());
    }
    DescargarElemento();
}

BENCHMARK(Tecla)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirEditor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    // A program folder of its own, copied from the shipped one.
    QTemporaryDir carpeta;
    const QDir fuente(QStringLiteral(KESTRA_DATOS_FUENTE));
    for (const QString& nombre : fuente.entryList(QDir::Files))
        QFile::copy(fuente.filePath(nombre), carpeta.filePath(nombre));
    QDir().mkpath(carpeta.filePath(QStringLiteral("Configuracion_KESTRA")));
    for (const QString& nombre : QDir(fuente.filePath(QStringLiteral("Configuracion_KESTRA"))).entryList(QDir::Files))
        QFile::copy(fuente.filePath(QStringLiteral("Configuracion_KESTRA/") + nombre),
                    carpeta.filePath(QStringLiteral("Configuracion_KESTRA/") + nombre));
    qputenv("KESTRA_HOME", carpeta.path().toUtf8());
    EstablecerEdicionYFormatos();
    LeaCentrosDeOperacion();
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    if (exito != -1) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
