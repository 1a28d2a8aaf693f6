#pragma once
// What the list being built keeps: the page format in use, the weight totals that the listing
// leaves for the page foot, and the column of a bar type's yield strength. The listings here and
// page composition above read and write them.
#include <cstdint>

// Page format (0..5) of the list being built; the preview sets it before a listing is built.
extern int16_t FormatoActual;
extern float TotalPesoListado;
extern float TotalPesoBasculaListado;
extern float TotalPesoConectores;
extern float TotalPesoPasajuntas;
extern float TotalPesoPilotes;

// Position 1..NumeroValoresFy of the bar type's yield strength among the distinct strengths (exact
// equality); NumeroValoresFy + 1 when it is not there; 1 when the list is empty.
int16_t BuscarIndiceFy(int16_t indiceBarra);
// The same lookup under the name the summary grid uses.
int16_t BuscarIndiceDiametro(int16_t indiceBarra);
