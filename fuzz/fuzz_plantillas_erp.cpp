// libFuzzer target of an ERP template (the first byte gives the lines its record reads): read into a record and
// checked. Nothing may read or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::PlantillaERP)
