#pragma once
// What every fuzz target of a reader in LectoresFuzz.h shares: a temporary program folder and working
// folder, the build's edition and formats, scripted dialogs that record the readers' messages, a Qt
// application for fonts and pictures, and the run of one input through the target's routine. A
// routine that reports a broken promise stops the run as a failure; a reader that ends the program is
// no failure.
#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "LectoresFuzz.h"
#include "entorno/Edicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/DialogosGuionados.h"
#include "plataforma/Terminar.h"

namespace objetivo_fuzz {

inline DialogosGuionados* dialogos = nullptr;
inline QString trabajo;

inline int Iniciar() {
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    static QGuiApplication aplicacion(argc, argv);
    static QTemporaryDir programa;
    static QTemporaryDir carpeta;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    trabajo = carpeta.path();
    EstablecerEdicionYFormatos();
    TerminarLanzaExcepcion(true);
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    CarpetaPrograma();  // the shipped program folder
    return 0;
}

inline int Probar(QString (*rutina)(const QByteArray&, const QString&), const uint8_t* datos, size_t tamano) {
    dialogos->Limpiar();
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    try {
        const QString fallo = rutina(bytes, trabajo);
        if (!fallo.isEmpty()) {
            std::fprintf(stderr, "Promesa rota: %s\n", fallo.toUtf8().constData());
            std::abort();
        }
    } catch (const ProgramaTerminado&) {
        // The reader ends the program on a file it cannot take: no fault.
    }
    return 0;
}

}  // namespace objetivo_fuzz

// Defines the libFuzzer entry points of a target that reads its input with `rutina`.
#define KESTRA_OBJETIVO_FUZZ(rutina)                                             \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                         \
        return objetivo_fuzz::Iniciar();                                         \
    }                                                                            \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) { \
        return objetivo_fuzz::Probar(rutina, datos, tamano);                     \
    }
