#include "plataforma/Terminar.h"

#include <QCoreApplication>
#include <cstdlib>

#include <algorithm>
#include <vector>

namespace {
bool lanzaExcepcion = false;
std::vector<void (*)()>& Tareas() {
    static std::vector<void (*)()> tareas;
    return tareas;
}
}  // namespace

void AntesDeTerminar(void (*tarea)()) {
    if (tarea && std::find(Tareas().begin(), Tareas().end(), tarea) == Tareas().end()) Tareas().push_back(tarea);
}

void TerminarLanzaExcepcion(bool lanza) { lanzaExcepcion = lanza; }

void TerminarPrograma() {
    for (void (*tarea)() : std::vector<void (*)()>(Tareas())) tarea();
    if (lanzaExcepcion) throw ProgramaTerminado();
    // The program has one thread and no pending work worth keeping once a step decided to end it.
    std::exit(0);
}
