// libFuzzer target of a predefined scheme file (.esq): loaded with its folder and read into the scheme under edit.
// Nothing may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::EsquemaPredefinido)
