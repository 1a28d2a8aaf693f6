/*
 * Brings a size limit for written files into either a child process or this one. The child variant
 * forks, sets the soft RLIMIT_FSIZE, runs the work and sends its answer back through a pipe; the
 * parent reads until the pipe closes and then checks the exit status. LimiteDeArchivo changes this
 * process in place and undoes it in Quitar. TerminaAntesDe uses fork and alarm to put a time bound
 * on work.
 */
#include "comun/ProcesoLimitado.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

LimiteDeArchivo::LimiteDeArchivo(long limite) {
    rlimit r{};
    // If the current limit cannot be read, nothing changes, and Puesto() and Quitar() find nothing
    // to do.
    if (getrlimit(RLIMIT_FSIZE, &r) != 0) return;
    anterior_ = r.rlim_cur;
    senalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
    // activo_ is set even when setrlimit fails, so Quitar still puts the signal handling back.
    activo_ = true;
    r.rlim_cur = rlim_t(limite);
    puesto_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
}

LimiteDeArchivo::~LimiteDeArchivo() {
    Quitar();
}

void LimiteDeArchivo::Quitar() {
    if (!activo_) return;
    activo_ = false;
    rlimit r{};
    // Only the soft limit is restored; the hard limit is read again so it is not changed.
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(anterior_);
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, senalAnterior_);
}

QByteArray EnProcesoConLimiteDeArchivo(long limite, const std::function<QByteArray()>& trabajo) {
    int tubo[2];
    if (pipe(tubo) != 0) {
        ADD_FAILURE() << "no se pudo crear la tubería";
        return QByteArray("<el proceso hijo falló>");
    }
    const pid_t hijo = fork();
    if (hijo < 0) {
        ADD_FAILURE() << "no se pudo crear el proceso hijo";
        close(tubo[0]);
        close(tubo[1]);
        return QByteArray("<el proceso hijo falló>");
    }
    if (hijo == 0) {
        close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = rlim_t(limite);
        // Distinct exit codes (3: limit not set, 4: the work threw, 5: pipe write failed) show up
        // in the failure's reported status.
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(3);
        QByteArray respuesta;
        try {
            respuesta = trabajo();
        } catch (...) {
            // _exit skips the exit handlers and static destructors of the forked copy of the test
            // program.
            _exit(4);
        }
        // The limit applies to files only: the pipe takes the whole answer.
        const char* p = respuesta.constData();
        qsizetype faltan = respuesta.size();
        while (faltan > 0) {
            const ssize_t n = write(tubo[1], p, size_t(faltan));
            if (n <= 0) _exit(5);
            p += n;
            faltan -= n;
        }
        close(tubo[1]);
        _exit(0);
    }
    // The parent closes its write end, so read answers 0 once the child closes its own.
    close(tubo[1]);
    QByteArray respuesta;
    char bloque[4096];
    for (;;) {
        // The pipe is drained before waitpid; a child whose answer exceeds the pipe's buffer would
        // otherwise block in write and never exit.
        const ssize_t n = read(tubo[0], bloque, sizeof bloque);
        if (n <= 0) break;
        respuesta.append(bloque, qsizetype(n));
    }
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        ADD_FAILURE() << "el proceso hijo terminó con estado " << estado;
        return QByteArray("<el proceso hijo falló>");
    }
    return respuesta;
}

bool TerminaAntesDe(unsigned segundos, const std::function<void()>& trabajo) {
    const pid_t hijo = fork();
    if (hijo < 0) {
        ADD_FAILURE() << "no se pudo crear el proceso hijo";
        return false;
    }
    if (hijo == 0) {
        // The default action of SIGALRM ends the child, so WIFEXITED is false and the call answers
        // false.
        std::signal(SIGALRM, SIG_DFL);
        alarm(segundos);
        try {
            trabajo();
        } catch (...) {
        }
        _exit(0);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}
