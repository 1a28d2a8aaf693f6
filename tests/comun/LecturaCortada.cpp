#include "comun/LecturaCortada.h"

#include <unistd.h>
#include <QFile>
#include <atomic>
#include <cstdio>
#include <string>

#include "comun/CarpetaSinEnlaces.h"

namespace {

std::string NombreCortado;
long long BytesHastaElCorte = 0;
int ErrorDelCorte = EIO;
std::atomic<int> LecturasFallidas{0};

bool TerminaEn(const std::string& camino, const std::string& nombre) {
    return camino.size() >= nombre.size() && camino.compare(camino.size() - nombre.size(), nombre.size(), nombre) == 0;
}

bool EsElArchivo(int fd) {
    char enlace[64];
    char ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    if (n <= 0) return false;
    return TerminaEn(std::string(ruta, size_t(n)), NombreCortado);
}

int AlLeer(int fd, unsigned long& bytes) {
    if (!EsElArchivo(fd)) return 0;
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

std::string NombreSinVer;
int ErrorDeLaMirada = EIO;

int AlMirar(const char* ruta) {
    return TerminaEn(ruta, NombreSinVer) ? ErrorDeLaMirada : 0;
}

}  // namespace

LecturaCortada::LecturaCortada(const QString& nombre, long long bytes, int error) {
    NombreCortado = QFile::encodeName(nombre).toStdString();
    BytesHastaElCorte = bytes;
    ErrorDelCorte = error;
    LecturasFallidas = 0;
    AlLeerUnArchivo = AlLeer;
}

LecturaCortada::~LecturaCortada() {
    AlLeerUnArchivo = nullptr;
}

int LecturaCortada::Fallidas() const {
    return LecturasFallidas;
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
    static const std::vector<FallaDeArchivo> fallas = {
        {"error de la unidad al mirar", EIO, QStringLiteral("Error de lectura o escritura en el dispositivo")},
        {"carpeta compartida perdida", ESTALE, QStringLiteral("Se perdió la conexión con la carpeta compartida")},
        {"lectura cortada", 0, QStringLiteral("Error de lectura o escritura en el dispositivo")},
    };
    return fallas;
}

ArchivoQueFalla::ArchivoQueFalla(const FallaDeArchivo& falla, const QString& nombre, long long bytes) {
    if (falla.mirada != 0)
        mirada_.emplace(nombre, falla.mirada);
    else
        corte_.emplace(nombre, bytes / 2);
}
