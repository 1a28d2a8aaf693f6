// libFuzzer target of the header box layout margenes.txt, used to draw a page header. Nothing may read or write
// past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::Margenes)
