// Saving and opening the largest schedule the program allows: 510 elements of 200 lines of every
// kind, 30 groups, in the binary schedule file. Reports the time of one save and of one open.
#include <benchmark/benchmark.h>

#include "CartillaGuardado.h"
#include "DialogosSilenciosos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"

namespace {

QTemporaryDir* carpeta = nullptr;

void PrepararCartilla(bool todasDistintas = false) {
    LlenarCartillaMayorParaGuardar(todasDistintas);
    ArchivoCartilla = carpeta->filePath(QStringLiteral("grande.kvz"));
}

// One untimed save first: the whole schedule must be written (some megabytes), or the timing would
// measure a save that stopped early.
bool GuardadoCompleto(benchmark::State& state) {
    QFile::remove(ArchivoCartilla);
    GuardarCartilla(0, -1, 0, 0);
    if (ErrorCompartido || QFileInfo(ArchivoCartilla).size() < 1000000) {
        state.SkipWithError("the schedule was not written whole");
        return false;
    }
    return true;
}

void BM_GuardarCartillaMayor(benchmark::State& state) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    PrepararCartilla();
    if (!GuardadoCompleto(state)) return;
    for (auto _ : state) GuardarCartilla(0, -1, 0, 0);
    state.counters["lineas_por_segundo"] =
        benchmark::Counter(double(MaxElementos) * MaxLineas * double(state.iterations()), benchmark::Counter::kIsRate);
    // Messages the program showed: the schedule should give none.
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

void BM_AbrirCartillaMayor(benchmark::State& state) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    PrepararCartilla();
    GuardarCartilla(0, -1, 0, 0);
    const QString ruta = ArchivoCartilla;
    for (auto _ : state) {
        ColumnaPesoBarras = -1;
        if (!AbrirCartillaBinaria(ruta)) state.SkipWithError("the schedule could not be read");
    }
    state.counters["lineas_por_segundo"] =
        benchmark::Counter(double(MaxElementos) * MaxLineas * double(state.iterations()), benchmark::Counter::kIsRate);
    // Messages the program showed: the schedule should give none.
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

// Every line distinct: nothing is met twice.
void BM_GuardarCartillaMayorSinRepetir(benchmark::State& state) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    PrepararCartilla(true);
    if (!GuardadoCompleto(state)) return;
    for (auto _ : state) GuardarCartilla(0, -1, 0, 0);
    // Messages the program showed: the schedule should give none.
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

void BM_AbrirCartillaMayorSinRepetir(benchmark::State& state) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    PrepararCartilla(true);
    GuardarCartilla(0, -1, 0, 0);
    const QString ruta = ArchivoCartilla;
    for (auto _ : state) {
        ColumnaPesoBarras = -1;
        if (!AbrirCartillaBinaria(ruta)) state.SkipWithError("the schedule could not be read");
    }
    // Messages the program showed: the schedule should give none.
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

}  // namespace

BENCHMARK(BM_GuardarCartillaMayorSinRepetir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirCartillaMayorSinRepetir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarCartillaMayor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirCartillaMayor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir programa;
    QTemporaryDir datos;
    carpeta = &datos;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    QCoreApplication app(argc, argv);
    InstalarDialogosSilenciosos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
