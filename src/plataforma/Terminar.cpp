#include "plataforma/Terminar.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
bool lanzaExcepcion = false;
}

void TerminarLanzaExcepcion(bool lanza) { lanzaExcepcion = lanza; }

void TerminarPrograma() {
    if (lanzaExcepcion) throw ProgramaTerminado();
    // The program has one thread and no pending work worth keeping once a step decided to end it.
    std::exit(0);
}
