// libFuzzer target of the ABCD window's memory ultimoABCD.fig: read, written back and read again. Nothing may read
// or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::UltimoABCD)
