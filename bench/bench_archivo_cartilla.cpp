// Opening the largest schedule the program allows (510 elements of 200 lines of every kind, 30
// groups) from its binary file and saving it again, as a user does. Each iteration opens the file
// and then saves the schedule just opened: the reported time is the save's, and the counters give
// the open's time and the ratio of the two measured side by side. Also in the Pellux edition, where
// every mesh line met looks its type's name up again, as analysing it would. The same times are also
// given in the thread's own processor time, which a machine busy with other work hardly changes.
#include <benchmark/benchmark.h>

#include "CartillaGuardado.h"
#include "DialogosSilenciosos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"

namespace {

QTemporaryDir* carpeta = nullptr;
using Reloj = std::chrono::steady_clock;

// Processor time of this thread, in seconds.
double TiempoDeProcesador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Builds the schedule in memory and writes it whole (some megabytes), so the file opened below is
// the one the timing means.
bool PrepararArchivo(benchmark::State& state, bool todasDistintas, bool pellux) {
    LlenarCartillaMayorParaGuardar(todasDistintas);
    if (pellux) {
        // Every open of that edition reads its shared bar catalogue from the data folder; the file's
        // own types stand in for it, so an empty one serves.
        EdicionActiva.Pellux = true;
        CarpetaBodegaActual() = carpeta->path();
        QFile catalogo(carpeta->filePath(QStringLiteral("Pellux.brr2")));
        if (!catalogo.open(QIODevice::WriteOnly) || catalogo.write("BARRAS\r\n\r\n") != 10) {
            state.SkipWithError("the bar catalogue was not written");
            return false;
        }
    }
    ArchivoCartilla = carpeta->filePath(QStringLiteral("grande.kvz"));
    QFile::remove(ArchivoCartilla);
    GuardarCartilla(0, -1, 0, 0);
    if (ErrorCompartido || QFileInfo(ArchivoCartilla).size() < 1000000) {
        state.SkipWithError("the schedule was not written whole");
        return false;
    }
    return true;
}

// Opens the file and checks that the whole schedule came back: 510 elements, 102,000 lines, 30 groups.
bool AbrirCompleta(benchmark::State& state, const QString& ruta) {
    ColumnaPesoBarras = -1;
    if (!AbrirCartillaBinaria(ruta)) {
        state.SkipWithError("the schedule could not be read");
        return false;
    }
    long lineas = 0;
    for (int e = 1; e <= NumeroElementos[0]; ++e) lineas += Elementos(0, e).NumeroLineas;
    if (NumeroElementos[0] != MaxElementos || lineas != long(MaxElementos) * MaxLineas || NumeroGrupos != 30) {
        state.SkipWithError("the schedule read back is not the one saved");
        return false;
    }
    return true;
}

// range(0): 0 when the lines repeat some 5600 definitions, 1 when every line is distinct; range(1): 1
// in the Pellux edition.
void BM_AbrirYGuardarCartillaMayor(benchmark::State& state) {
    const long mensajesAntes = InstalarDialogosSilenciosos().mensajes;
    if (!PrepararArchivo(state, state.range(0) != 0, state.range(1) != 0)) return;
    const QString ruta = ArchivoCartilla;
    if (!AbrirCompleta(state, ruta)) return;
    double abrir = 0;
    double guardar = 0;
    double abrirCpu = 0;
    double guardarCpu = 0;
    for (auto _ : state) {
        const double c0 = TiempoDeProcesador();
        const auto t0 = Reloj::now();
        if (!AbrirCompleta(state, ruta)) break;
        const auto t1 = Reloj::now();
        const double c1 = TiempoDeProcesador();
        GuardarCartilla(0, -1, 0, 0);
        const auto t2 = Reloj::now();
        const double c2 = TiempoDeProcesador();
        abrirCpu += c1 - c0;
        guardarCpu += c2 - c1;
        if (ErrorCompartido) {
            state.SkipWithError("the schedule could not be saved");
            break;
        }
        const double a = std::chrono::duration<double>(t1 - t0).count();
        const double g = std::chrono::duration<double>(t2 - t1).count();
        abrir += a;
        guardar += g;
        state.SetIterationTime(g);
    }
    const double n = double(state.iterations());
    state.counters["abrir_ms"] = n > 0 ? 1000 * abrir / n : 0;
    state.counters["guardar_ms"] = n > 0 ? 1000 * guardar / n : 0;
    state.counters["guardar_sobre_abrir"] = abrir > 0 ? guardar / abrir : 0;
    state.counters["abrir_cpu_ms"] = n > 0 ? 1000 * abrirCpu / n : 0;
    state.counters["guardar_cpu_ms"] = n > 0 ? 1000 * guardarCpu / n : 0;
    state.counters["guardar_sobre_abrir_cpu"] = abrirCpu > 0 ? guardarCpu / abrirCpu : 0;
    state.counters["lineas_guardadas_por_segundo"] =
        benchmark::Counter(double(MaxElementos) * MaxLineas * n / (guardar > 0 ? guardar : 1));
    // Messages the program showed: the schedule should give none.
    state.counters["mensajes"] = double(InstalarDialogosSilenciosos().mensajes - mensajesAntes);
}

}  // namespace

BENCHMARK(BM_AbrirYGuardarCartillaMayor)
    ->ArgNames({"todas_distintas", "pellux"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
