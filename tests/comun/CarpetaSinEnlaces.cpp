/*
 * Defines the switches declared in the header and puts link, renameat2, lstat, stat, statx and
 * read of this program in front of the C library's, each consulting them first and then making the
 * system call through syscall directly, so that none of them calls itself. link fails with EPERM,
 * or makes the real link or a copy and still answers EEXIST, according to ComoEnlazaLaCarpeta. The
 * look and read hooks can answer with an error number, and the read hook can also shorten a read.
 */
#include "comun/CarpetaSinEnlaces.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

// Starts as Normal, so link behaves as usual until a test sets it.
ComoEnlaza ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
int (*AlMirarUnArchivo)(const char* ruta) = nullptr;
int (*AlLeerUnArchivo)(int fd, unsigned long& bytes) = nullptr;

namespace {

// linkat on two paths relative to the working folder with no flags does what link(2) does, without
// going through the link defined below.
int EnlazarDeVerdad(const char* origen, const char* destino) {
    return int(::syscall(SYS_linkat, AT_FDCWD, origen, AT_FDCWD, destino, 0));
}

// A copy of `origen` created at `destino` only when none is there.
int Copiar(const char* origen, const char* destino) {
    const int de = ::open(origen, O_RDONLY | O_CLOEXEC);
    if (de < 0) return -1;
    // O_EXCL makes the open fail when destino already exists, so nothing is overwritten.
    const int a = ::open(destino, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (a < 0) {
        ::close(de);
        return -1;
    }
    char bloque[4096];
    ssize_t n = 0;
    int resultado = 0;
    // This read is the one defined below, so AlLeerUnArchivo also acts on the copy.
    while ((n = ::read(de, bloque, sizeof bloque)) > 0)
        if (::write(a, bloque, size_t(n)) != n) resultado = -1;
    ::close(de);
    ::close(a);
    return resultado;
}

}  // namespace

extern "C" int link(const char* origen, const char* destino) noexcept {
    switch (ComoEnlazaLaCarpeta) {
        case ComoEnlaza::Normal:
            break;
        case ComoEnlaza::SinEnlaces:
            errno = EPERM;
            return -1;
        case ComoEnlaza::RespuestaPerdida:
            // The link really takes place and the answer is still a failure; only a failing real
            // link keeps its own errno.
            if (EnlazarDeVerdad(origen, destino) != 0) return -1;
            errno = EEXIST;
            return -1;
        case ComoEnlaza::CopiaConRespuestaPerdida:
            // destino becomes a separate file with the same bytes, not a second name of origen.
            if (Copiar(origen, destino) != 0) return -1;
            errno = EEXIST;
            return -1;
    }
    return EnlazarDeVerdad(origen, destino);
}

extern "C" int renameat2(int carpetaOrigen, const char* origen, int carpetaDestino, const char* destino,
                         unsigned int opciones) noexcept {
    // Only calls with flags are refused; a plain rename goes on as usual.
    if (ComoEnlazaLaCarpeta == ComoEnlaza::SinEnlaces && opciones != 0) {
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, carpetaOrigen, origen, carpetaDestino, destino, opciones));
}

extern "C" int lstat(const char* ruta, struct stat* datos) noexcept {
    if (AlMirarUnArchivo) {
        // Any nonzero number from the hook becomes errno and the look fails before the system is
        // asked.
        if (const int error = AlMirarUnArchivo(ruta)) {
            errno = error;
            return -1;
        }
    }
    // AT_SYMLINK_NOFOLLOW looks at a link itself; stat below passes 0 and follows it.
    return int(::syscall(SYS_newfstatat, AT_FDCWD, ruta, datos, AT_SYMLINK_NOFOLLOW));
}

extern "C" int stat(const char* ruta, struct stat* datos) noexcept {
    if (AlMirarUnArchivo) {
        if (const int error = AlMirarUnArchivo(ruta)) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_newfstatat, AT_FDCWD, ruta, datos, 0));
}

extern "C" int statx(int carpeta, const char* ruta, int opciones, unsigned int campos, struct statx* datos) noexcept {
    // An empty path is not passed to the hook; only looks by name are.
    if (AlMirarUnArchivo && *ruta) {
        if (const int error = AlMirarUnArchivo(ruta)) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_statx, carpeta, ruta, opciones, campos, datos));
}

extern "C" ssize_t read(int fd, void* datos, size_t bytes) {
    if (AlLeerUnArchivo) {
        // The hook may lower the size: for a read of 4096 bytes where it sets 10, at most 10 are
        // read. A larger number is ignored.
        unsigned long permitidos = bytes;
        if (const int error = AlLeerUnArchivo(fd, permitidos)) {
            errno = error;
            return -1;
        }
        if (permitidos < bytes) bytes = permitidos;
    }
    return ::syscall(SYS_read, fd, datos, bytes);
}
