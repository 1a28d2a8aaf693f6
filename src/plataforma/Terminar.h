#pragma once
// Ending the program. In the program it quits at once; under test it throws ProgramaTerminado so a
// test can expect the end without losing its process.
#include <exception>

class ProgramaTerminado : public std::exception {
public:
    const char* what() const noexcept override { return "el programa terminó"; }
};

[[noreturn]] void TerminarPrograma();
// Work to do before the program ends (changes kept in memory that have not reached their files yet):
// TerminarPrograma runs each registered task first, in the order registered. A task registered
// twice runs once.
void AntesDeTerminar(void (*tarea)());
// Tests switch this on: TerminarPrograma then throws instead of quitting.
void TerminarLanzaExcepcion(bool lanza);
