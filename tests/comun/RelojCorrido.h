#pragma once
// A computer whose clock is off: while RelojCorridoMilisegundos is not 0, the wall clock that this
// test program reads (clock_gettime's real-time clocks, gettimeofday and time, for the program's code
// and Qt alike) runs that many milliseconds ahead (behind when negative) of the system's. File times
// that the system sets, and the steady clocks, are not moved. Defined in the test program itself, so
// that the children a test forks inherit it.
#include <cstdint>

extern int64_t RelojCorridoMilisegundos;
