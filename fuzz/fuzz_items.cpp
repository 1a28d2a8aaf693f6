// libFuzzer target of the edition's items file read into the price table, and the item-code look-up. Nothing may
// read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::ArchivoItems)
