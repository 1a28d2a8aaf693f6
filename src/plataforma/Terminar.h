#pragma once
// Ending the program. In the program it quits at once; under test it throws ProgramaTerminado so a
// test can expect the end without losing its process.
#include <exception>

class ProgramaTerminado : public std::exception {
public:
    const char* what() const noexcept override { return "el programa terminó"; }
};

[[noreturn]] void TerminarPrograma();
// Tests switch this on: TerminarPrograma then throws instead of quitting.
void TerminarLanzaExcepcion(bool lanza);
