/*
 * Injects failures into file reads and file looks by installing hook functions that take the
 * descriptor, or path, and the requested byte count. Each class stores its settings in file-level
 * variables and installs its hook in its constructor. The destructor clears the hook, so only one
 * object per hook is active at a time, and building a second one replaces the first one's hook.
 * The file is matched by the end of its path.
 */
#include "comun/LecturaCortada.h"

#include <unistd.h>
#include <QFile>
#include <atomic>
#include <cstdio>
#include <string>

#include "comun/CarpetaSinEnlaces.h"

namespace {

// Settings of LecturaCortada, read by AlLeer; LecturasFallidas is atomic because the hook may run
// from any thread that reads.
std::string NombreCortado;
long long BytesHastaElCorte = 0;
int ErrorDelCorte = EIO;
std::atomic<int> LecturasFallidas{0};

// A plain suffix test: "/tmp/a/otrodatos.txt" matches "datos.txt" as well, since no folder
// separator is required.
bool TerminaEn(const std::string& camino, const std::string& nombre) {
    return camino.size() >= nombre.size() && camino.compare(camino.size() - nombre.size(), nombre.size(), nombre) == 0;
}

// The path of the file a descriptor reads ("" when it cannot be told).
std::string RutaDelDescriptor(int fd) {
    // readlink does not add a terminator, so the string is built from the n bytes it reports.
    char enlace[64];
    char ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    return n > 0 ? std::string(ruta, size_t(n)) : std::string();
}

bool EsElArchivo(int fd, const std::string& nombre) {
    const std::string ruta = RutaDelDescriptor(fd);
    return !ruta.empty() && TerminaEn(ruta, nombre);
}

// Works from the descriptor's current offset. With a cut at 100 bytes, a read of 4096 at offset 60
// is shortened to 40, and the next read, at 100, answers ErrorDelCorte. Descriptors that cannot
// seek keep their read as it is.
int AlLeer(int fd, unsigned long& bytes) {
    if (!EsElArchivo(fd, NombreCortado)) return 0;
    const off_t posicion = ::lseek(fd, 0, SEEK_CUR);
    if (posicion < 0) return 0;
    if (posicion >= BytesHastaElCorte) {
        ++LecturasFallidas;
        return ErrorDelCorte;
    }
    const unsigned long quedan = static_cast<unsigned long>(BytesHastaElCorte - posicion);
    if (bytes > quedan) bytes = quedan;
    return 0;
}

// The file that another writer cuts while it is read.
std::string NombreAcortado;
long long BytesQueQuedan = 0;
std::atomic<bool> YaAcortado{false};

int AlLeerElQueSeAcorta(int fd, unsigned long& bytes) {
    // Once the file has been truncated, every later read passes through untouched.
    if (YaAcortado) return 0;
    const std::string ruta = RutaDelDescriptor(fd);
    if (ruta.empty() || !TerminaEn(ruta, NombreAcortado)) return 0;
    const off_t posicion = ::lseek(fd, 0, SEEK_CUR);
    if (posicion < 0) return 0;
    // Before the cut point, reads are trimmed so that none crosses it, and the reader therefore
    // asks again exactly at BytesQueQuedan.
    if (posicion < BytesQueQuedan) {
        const unsigned long quedan = static_cast<unsigned long>(BytesQueQuedan - posicion);
        if (bytes > quedan) bytes = quedan;
        return 0;
    }
    // The reader asks for what follows: the other writer has cut the file meanwhile.
    if (::truncate(ruta.c_str(), off_t(BytesQueQuedan)) == 0) YaAcortado = true;
    // The read itself goes on and finds the end of the file; if truncate failed, the flag stays
    // false and the next read tries again.
    return 0;
}

// The file whose reads a signal interrupts.
std::string NombreInterrumpido;
long long DesdeLaInterrupcion = 0;
std::atomic<int> InterrupcionesQueFaltan{0};
std::atomic<int> LecturasInterrumpidas{0};

// Answers EINTR without reading while interruptions remain. With desde 500 and veces 2, the first
// two reads at offset 500 or past it are interrupted, and the third reads normally.
int AlLeerInterrumpido(int fd, unsigned long&) {
    if (InterrupcionesQueFaltan <= 0 || !EsElArchivo(fd, NombreInterrumpido)) return 0;
    const off_t posicion = ::lseek(fd, 0, SEEK_CUR);
    if (posicion < 0 || posicion < DesdeLaInterrupcion) return 0;
    --InterrupcionesQueFaltan;
    ++LecturasInterrumpidas;
    return EINTR;
}

std::string NombreSinVer;
int ErrorDeLaMirada = EIO;

// Matches the path given to the look, not a descriptor, so it works for files that are not open.
int AlMirar(const char* ruta) {
    return TerminaEn(ruta, NombreSinVer) ? ErrorDeLaMirada : 0;
}

}  // namespace

LecturaCortada::LecturaCortada(const QString& nombre, long long bytes, int error) {
    NombreCortado = QFile::encodeName(nombre).toStdString();
    BytesHastaElCorte = bytes;
    ErrorDelCorte = error;
    LecturasFallidas = 0;
    // The settings are stored before the hook is installed, so the hook never sees those of an
    // earlier object.
    AlLeerUnArchivo = AlLeer;
}

LecturaCortada::~LecturaCortada() {
    AlLeerUnArchivo = nullptr;
}

int LecturaCortada::Fallidas() const {
    return LecturasFallidas;
}

ArchivoQueSeAcorta::ArchivoQueSeAcorta(const QString& nombre, long long bytes) {
    NombreAcortado = QFile::encodeName(nombre).toStdString();
    BytesQueQuedan = bytes;
    YaAcortado = false;
    AlLeerUnArchivo = AlLeerElQueSeAcorta;
}

ArchivoQueSeAcorta::~ArchivoQueSeAcorta() {
    AlLeerUnArchivo = nullptr;
}

bool ArchivoQueSeAcorta::Acortado() const {
    return YaAcortado;
}

LecturaInterrumpida::LecturaInterrumpida(const QString& nombre, long long desde, int veces) {
    NombreInterrumpido = QFile::encodeName(nombre).toStdString();
    DesdeLaInterrupcion = desde;
    InterrupcionesQueFaltan = veces;
    LecturasInterrumpidas = 0;
    AlLeerUnArchivo = AlLeerInterrumpido;
}

LecturaInterrumpida::~LecturaInterrumpida() {
    AlLeerUnArchivo = nullptr;
}

int LecturaInterrumpida::Interrumpidas() const {
    return LecturasInterrumpidas;
}

MiradaQueFalla::MiradaQueFalla(const QString& nombre, int error) {
    NombreSinVer = QFile::encodeName(nombre).toStdString();
    ErrorDeLaMirada = error;
    AlMirarUnArchivo = AlMirar;
}

MiradaQueFalla::~MiradaQueFalla() {
    AlMirarUnArchivo = nullptr;
}

const std::vector<FallaDeArchivo>& FallasDeArchivo() {
    // Built once on first call; a mirada of 0 marks the entry whose read is cut instead of its
    // look failing.
    static const std::vector<FallaDeArchivo> fallas = {
        {"error de la unidad al mirar", EIO, QStringLiteral("Error de lectura o escritura en el dispositivo")},
        {"carpeta compartida perdida", ESTALE, QStringLiteral("Se perdió la conexión con la carpeta compartida")},
        {"lectura cortada", 0, QStringLiteral("Error de lectura o escritura en el dispositivo")},
    };
    return fallas;
}

ArchivoQueFalla::ArchivoQueFalla(const FallaDeArchivo& falla, const QString& nombre, long long bytes) {
    // A cut read fails at half the size: a 1000-byte file gives its first 500 bytes and then the
    // default EIO.
    if (falla.mirada != 0)
        mirada_.emplace(nombre, falla.mirada);
    else
        corte_.emplace(nombre, bytes / 2);
}
