// libFuzzer target of a .precio file (the first byte chooses a schedule's price record or the last prices). Nothing
// may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::ArchivoPrecio)
