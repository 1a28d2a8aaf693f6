// The one whole-file reader: a read that fails after part of the file has arrived, or a file that
// ends before the size it had when it was opened, is a failure with its reason, never the first part
// taken for the whole; a path that could not be looked at is a failure, never a missing file.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <optional>

#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/LecturaArchivo.h"

namespace {

class LecturaArchivo : public PruebaKestra {
protected:
    void TearDown() override {
        DuranteLaLecturaDeUnArchivo = nullptr;
        PruebaKestra::TearDown();
    }
};

// A file of several blocks whose bytes tell their place, so that a part out of place shows.
QByteArray Contenido(int bytes) {
    QByteArray c(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i) c[i] = char('a' + (i / 7) % 26);
    return c;
}

const QString ErrorDeLectura = QStringLiteral("Error de lectura o escritura en el dispositivo");

std::function<void(int)> duranteLaLectura;

TEST_F(LecturaArchivo, SoloElArchivoEnteroSeDaPorLeido) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/lista.txt");
    const QByteArray todo = Contenido(300000);
    const struct {
        const char* caso;
        long long corte;  // bytes that arrive before the read fails (-1: none fails)
        int error;
        std::function<void(int)> durante;  // after each block read
        std::optional<QByteArray> leido;   // what is read, when the read succeeds
        QString motivo;
    } casos[] = {
        {"archivo entero", -1, 0, nullptr, todo, QString()},
        {"lectura que falla a medias", 100000, EIO, nullptr, std::nullopt, ErrorDeLectura},
        {"lectura que falla en el primer bloque", 10, EIO, nullptr, std::nullopt, ErrorDeLectura},
        {"carpeta compartida perdida antes de leer", 0, ESTALE, nullptr, std::nullopt,
         QStringLiteral("Se perdió la conexión con la carpeta compartida")},
        // Another installation cuts the file while it is read: what was read is not the file.
        {"archivo que termina antes de su tamaño", -1, 0,
         [&ruta](int) {
             if (QFileInfo(ruta).size() > 65536) {
                 ASSERT_EQ(::truncate(QFile::encodeName(ruta).constData(), 65536), 0);
             }
         },
         std::nullopt, QStringLiteral("Se leyeron 65536 bytes de los 300000 que tiene el archivo")},
        // Another installation appends while it is read: the file is read to its new end.
        {"archivo que crece mientras se lee", -1, 0,
         [&ruta](int) {
             static bool agregado = false;
             if (agregado) return;
             agregado = true;
             QFile f(ruta);
             ASSERT_TRUE(f.open(QIODevice::Append));
             ASSERT_EQ(f.write("fin\r\n"), 5);
         },
         todo + "fin\r\n", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(ReemplazarArchivo(ruta, todo));
        duranteLaLectura = c.durante;
        DuranteLaLecturaDeUnArchivo = nullptr;
        if (c.durante) DuranteLaLecturaDeUnArchivo = [](int fd) { duranteLaLectura(fd); };
        std::optional<LecturaCortada> corte;
        if (c.corte >= 0) corte.emplace(QStringLiteral("/lista.txt"), c.corte, c.error);
        QByteArray leido = "previo";
        QString motivo = QStringLiteral("<sin motivo>");
        const bool bien = LeerArchivoEntero(ruta, leido, &motivo);
        corte.reset();
        DuranteLaLecturaDeUnArchivo = nullptr;
        EXPECT_EQ(bien, c.leido.has_value());
        if (c.leido) {
            EXPECT_TRUE(leido == *c.leido) << leido.size() << " bytes";
        } else {
            EXPECT_TRUE(leido.isEmpty()) << leido.size() << " bytes";
            EXPECT_EQ(motivo, c.motivo);
        }
    }
}

// A signal that comes while the file is read interrupts a read before any byte of it arrived, once or
// a few times running: the read is made again, wherever in the file it stood, and the file is read whole.
TEST_F(LecturaArchivo, UnaLecturaInterrumpidaPorUnaSenalSeHaceOtraVez) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/lista.txt");
    const QByteArray todo = Contenido(300000);
    ASSERT_TRUE(ReemplazarArchivo(ruta, todo));
    const struct {
        const char* caso;
        long long desde;  // the first byte of the reads interrupted
        int veces;
    } casos[] = {
        {"la primera lectura", 0, 1},
        {"a medias, varias veces seguidas", 100000, 3},
        {"la lectura que halla el final", 300000, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray leido;
        QString motivo;
        bool bien = false;
        int interrumpidas = 0;
        {
            const LecturaInterrumpida senal(QStringLiteral("/lista.txt"), c.desde, c.veces);
            bien = LeerArchivoEntero(ruta, leido, &motivo);
            interrumpidas = senal.Interrumpidas();
        }
        EXPECT_TRUE(bien) << motivo.toStdString();
        EXPECT_EQ(interrumpidas, c.veces);
        EXPECT_TRUE(leido == todo) << leido.size() << " bytes";
    }
}

TEST_F(LecturaArchivo, LoQueNoEsUnArchivoOrdinario) {
    QByteArray leido;
    QString motivo;
    // A system file tells no size beforehand and is read to its end all the same.
    ASSERT_TRUE(LeerArchivoEntero(QStringLiteral("/proc/self/status"), leido, &motivo)) << motivo.toStdString();
    EXPECT_TRUE(leido.contains("Pid:"));
    EXPECT_FALSE(LeerArchivoEntero(CarpetaTemporal(), leido, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("Es una carpeta, no un archivo"));
    EXPECT_FALSE(LeerArchivoEntero(CarpetaTemporal() + QStringLiteral("/no_esta"), leido, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("No existe el archivo o la carpeta"));
}

TEST_F(LecturaArchivo, UnArchivoQueNoSePuedeVerNoEsNingunArchivo) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/registro.dat");
    const QString otro = CarpetaTemporal() + QStringLiteral("/otro.dat");
    ASSERT_TRUE(ReemplazarArchivo(ruta, "uno\r\n"));
    const struct {
        const char* caso;
        QString ruta;
        int mirada;  // the error the look at registro.dat answers (0: none)
        LecturaOpcional esperada;
        QByteArray leido;
        QString motivo;
    } casos[] = {
        {"archivo que está", ruta, 0, LecturaOpcional::Leido, "uno\r\n", QString()},
        {"archivo que no está", otro, 0, LecturaOpcional::NoExiste, QByteArray(), QString()},
        {"ruta bajo un archivo", ruta + QStringLiteral("/x"), 0, LecturaOpcional::NoExiste, QByteArray(), QString()},
        {"error de la unidad al mirar", ruta, EIO, LecturaOpcional::Fallo, QByteArray(), ErrorDeLectura},
        {"carpeta compartida perdida al mirar", ruta, ESTALE, LecturaOpcional::Fallo, QByteArray(),
         QStringLiteral("Se perdió la conexión con la carpeta compartida")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::optional<MiradaQueFalla> mirada;
        if (c.mirada != 0) mirada.emplace(QStringLiteral("/registro.dat"), c.mirada);
        QByteArray leido = "previo";
        QString motivo;
        EXPECT_EQ(LeerArchivoSiExiste(c.ruta, leido, &motivo), c.esperada);
        EXPECT_EQ(leido, c.leido);
        EXPECT_EQ(motivo, c.motivo);
    }
}

// A stored path is read where the file is found with other letter case. A folder at the path is no
// file, but neither is it "not there": a new file could not be written in its place, so it is a file
// that could not be read, as LeerArchivoSiExiste tells it.
TEST_F(LecturaArchivo, UnaCarpetaEnLugarDelArchivoNoSeLeeNiFalta) {
    const QString base = CarpetaTemporal();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Datos/Clientes.dat")));
    ASSERT_TRUE(ReemplazarArchivo(base + QStringLiteral("/Datos/Lista.txt"), "uno\r\n"));
    const struct {
        const char* caso;
        QString ruta;
        LecturaOpcional esperada;
        QByteArray leido;
        QString motivo;
    } casos[] = {
        {"archivo con otras mayúsculas", base + QStringLiteral("\\DATOS\\lista.TXT"), LecturaOpcional::Leido, "uno\r\n",
         QString()},
        {"carpeta", base + QStringLiteral("\\datos\\clientes.dat"), LecturaOpcional::Fallo, QByteArray(),
         QStringLiteral("Es una carpeta, no un archivo")},
        {"nada", base + QStringLiteral("\\datos\\otro.dat"), LecturaOpcional::NoExiste, QByteArray(),
         QStringLiteral("No existe el archivo o la carpeta")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray leido = "previo";
        QString motivo;
        EXPECT_EQ(LeerArchivoHallado(c.ruta, leido, &motivo), c.esperada);
        EXPECT_EQ(leido, c.leido);
        EXPECT_EQ(motivo, c.motivo);
    }
}

}  // namespace
