// libFuzzer target of the business's price list "LISTA DE PRECIOS.TXT" read into the price table. Nothing may read
// or write past a table, loop without end or crash.
#include "ObjetivoFuzz.h"

KESTRA_OBJETIVO_FUZZ(lectores_fuzz::ListaDePrecios)
