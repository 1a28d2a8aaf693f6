// libFuzzer target of the ABCD scheme catalogue: read against a folder of icons, written back, and its first
// schemes used to convert short ABCD lines. Nothing may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::CatalogoABCD)
