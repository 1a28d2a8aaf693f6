// libFuzzer target of the mesh-label layout Etiquetasmallas.txt, used to print the labels of a small schedule.
// Nothing may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::DisenoEtiquetasMallas)
