// libFuzzer target of the figure catalogue FP\f.dat of the figure window: read against a folder of icons, two icons
// swapped and the catalogue written back; no line may be lost. Nothing may read or write past a table, loop without
// end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::CatalogoFiguras)
