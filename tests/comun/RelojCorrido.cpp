/*
 * Replaces the C library's clock_gettime, gettimeofday and time for the whole test program, so the
 * wall clock can be moved by RelojCorridoMilisegundos while the other clocks run as they are.
 * gettimeofday and time both go through clock_gettime, so all three see the same shift. A shift of
 * 0 leaves every reading as the system gives it.
 */
#include "comun/RelojCorrido.h"

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>
#include <ctime>

int64_t RelojCorridoMilisegundos = 0;

namespace {

int64_t Nanosegundos(const timespec& t) {
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Keeps tv_nsec in 0..999999999: -500000000 ns gives tv_sec 0 and tv_nsec -500000000 from the
// division, which becomes tv_sec -1 and tv_nsec 500000000.
timespec DeNanosegundos(int64_t n) {
    timespec t{};
    t.tv_sec = time_t(n / 1000000000);
    t.tv_nsec = long(n % 1000000000);
    if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000;
        --t.tv_sec;
    }
    return t;
}

bool DePared(clockid_t reloj) {
    return reloj == CLOCK_REALTIME || reloj == CLOCK_REALTIME_COARSE;
}

}  // namespace

extern "C" int clock_gettime(clockid_t reloj, timespec* hora) noexcept {
    // Calls the kernel directly, since calling clock_gettime here would reach this same function
    // again.
    const int resultado = int(::syscall(SYS_clock_gettime, reloj, hora));
    if (resultado == 0 && RelojCorridoMilisegundos != 0 && DePared(reloj))
        *hora = DeNanosegundos(Nanosegundos(*hora) + RelojCorridoMilisegundos * 1000000);
    return resultado;
}

extern "C" int gettimeofday(timeval* hora, void*) noexcept {
    timespec t{};
    if (clock_gettime(CLOCK_REALTIME, &t) != 0) return -1;
    hora->tv_sec = t.tv_sec;
    hora->tv_usec = t.tv_nsec / 1000;
    return 0;
}

extern "C" time_t time(time_t* hora) noexcept {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    if (hora) *hora = t.tv_sec;
    return t.tv_sec;
}
