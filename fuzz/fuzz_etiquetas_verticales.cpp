// libFuzzer target of the vertical-label layout Etiquetasverticales.txt, read and used to print the labels of a
// small schedule. Nothing may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::DisenoEtiquetasVerticales)
