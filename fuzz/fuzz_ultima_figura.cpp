// libFuzzer target of the figure memory ultimo.fig: read, written back and read again. Nothing may read or write
// past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::UltimaFigura)
