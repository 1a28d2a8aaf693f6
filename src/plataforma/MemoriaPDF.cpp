/*
 * Applies, once per process and only with glibc, the malloc thresholds the header explains.
 */
#include "plataforma/MemoriaPDF.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PrepararMemoriaParaPDF() {
#if defined(__GLIBC__)
    static const bool hecho = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 96 * 1024 * 1024);
        return true;
    }();
    (void)hecho;
#endif
}
