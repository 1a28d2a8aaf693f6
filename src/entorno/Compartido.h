#pragma once
// Flags shared by many procedures.
#include <cstdint>

// Set by an operation to tell its caller that it failed (arc fitting, mesh look-up and creation,
// the similar-mesh search, the start-up configuration check). The caller reads it right after the
// call; the next setter overwrites it. -1 true, 0 false.
extern int16_t HayError;

// The shared error and abort flag of the schedule operations: a command clears it before a step that
// may fail or be refused and tests it right after (a cancelled question, a refused sum, a schedule
// that cannot be numbered).
extern bool ErrorCompartido;

// The shared cancel flag of the price, quotation and ERP operations: the same flag as
// ErrorCompartido, under the name those operations use. A dialog the user abandons and an operation
// that stops with a message raise it; the caller clears it before the call and tests it after.
inline bool& OperacionCancelada = ErrorCompartido;
