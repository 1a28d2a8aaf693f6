#pragma once
// A file on a network folder whose connection drops part-way through a read: while one of these
// lives, reads of the files whose path ends in `nombre` get the file's bytes up to `bytes` and then
// the error `error` (an I/O error by default), as the system answers when the server goes away after
// the first part of a file has arrived. Every other read goes on as usual.
#include <QString>
#include <cerrno>
#include <optional>
#include <vector>

class LecturaCortada {
public:
    LecturaCortada(const QString& nombre, long long bytes, int error = EIO);
    ~LecturaCortada();
    LecturaCortada(const LecturaCortada&) = delete;
    LecturaCortada& operator=(const LecturaCortada&) = delete;
    // How many reads of the file were answered with the error so far.
    int Fallidas() const;
};

// Another installation cuts the file while it is read: while one of these lives, the reads of the file
// whose path ends in `nombre` get its bytes up to `bytes` (a read that would pass them is shortened),
// and as the reader asks for the bytes after them the file is cut there, as when another writer
// truncates it between two blocks of the read. The read then finds the file's end.
class ArchivoQueSeAcorta {
public:
    ArchivoQueSeAcorta(const QString& nombre, long long bytes);
    ~ArchivoQueSeAcorta();
    ArchivoQueSeAcorta(const ArchivoQueSeAcorta&) = delete;
    ArchivoQueSeAcorta& operator=(const ArchivoQueSeAcorta&) = delete;
    // Whether the file was cut.
    bool Acortado() const;
};

// A signal that arrives while a file is read: while one of these lives, the next `veces` reads of the
// file whose path ends in `nombre` that start at or past byte `desde` answer EINTR before reading
// anything, as read(2) answers when a signal comes before the first byte. The reads after them go on
// as usual.
class LecturaInterrumpida {
public:
    LecturaInterrumpida(const QString& nombre, long long desde, int veces);
    ~LecturaInterrumpida();
    LecturaInterrumpida(const LecturaInterrumpida&) = delete;
    LecturaInterrumpida& operator=(const LecturaInterrumpida&) = delete;
    // How many reads were interrupted so far.
    int Interrumpidas() const;
};

// A network folder that answers the look at a file with an error (an I/O error, a stale handle): while
// one of these lives, stat(2), lstat(2) and statx(2) of the paths that end in `nombre` answer `error`.
class MiradaQueFalla {
public:
    MiradaQueFalla(const QString& nombre, int error);
    ~MiradaQueFalla();
    MiradaQueFalla(const MiradaQueFalla&) = delete;
    MiradaQueFalla& operator=(const MiradaQueFalla&) = delete;
};

// The ways a file on a share fails its reader: the look at it answers an I/O error or a stale handle,
// or its read fails with an I/O error half-way through. `motivo` is what the program says of each.
struct FallaDeArchivo {
    const char* caso;
    int mirada;  // the error the look answers; 0: the read is cut instead
    QString motivo;
};
const std::vector<FallaDeArchivo>& FallasDeArchivo();

// While it lives, the file whose path ends in `nombre`, of `bytes` bytes, fails as `falla` says.
class ArchivoQueFalla {
public:
    ArchivoQueFalla(const FallaDeArchivo& falla, const QString& nombre, long long bytes);

private:
    std::optional<MiradaQueFalla> mirada_;
    std::optional<LecturaCortada> corte_;
};
