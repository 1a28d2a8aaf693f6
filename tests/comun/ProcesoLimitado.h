#pragma once
// A full disk reproduced without privileges: work done in a child process whose files cannot grow
// past a size limit.
#include <QByteArray>
#include <functional>

// Runs `trabajo` in a child process where no file may grow past `limite` bytes. SIGXFSZ is ignored
// there, so a write beyond the limit fails with EFBIG the way a write fails on a full disk. Answers
// the bytes `trabajo` returned; the child's files are left on disk for the caller to inspect. A child
// that does not finish normally fails the test and answers "<el proceso hijo falló>".
QByteArray EnProcesoConLimiteDeArchivo(long limite, const std::function<QByteArray()>& trabajo);

// In this process, while it lives (or until Quitar): no file may grow past `limite` bytes and
// SIGXFSZ is ignored, so a write beyond the limit fails with EFBIG as on a full disk. Puesto()
// says whether the limit took; Quitar() puts the previous limit and signal handling back.
class LimiteDeArchivo {
public:
    explicit LimiteDeArchivo(long limite);
    ~LimiteDeArchivo();
    LimiteDeArchivo(const LimiteDeArchivo&) = delete;
    LimiteDeArchivo& operator=(const LimiteDeArchivo&) = delete;
    bool Puesto() const { return puesto_; }
    void Quitar();

private:
    bool puesto_ = false;
    bool activo_ = false;
    unsigned long long anterior_ = 0;  // the soft limit before
    void (*senalAnterior_)(int) = nullptr;
};

// Runs `trabajo` in a child process that is ended after `segundos`: true when it finished in time.
// A reader that would loop without end then fails its test at once instead of hanging the program.
bool TerminaAntesDe(unsigned segundos, const std::function<void()>& trabajo);
