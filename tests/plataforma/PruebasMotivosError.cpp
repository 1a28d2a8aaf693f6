// The reasons of failed file operations are given in Spanish: real failures (a missing folder, a
// folder without rights, a file-size limit, a full device, a folder opened as a file) through the
// safe replacement, plain files and the locks of shared files.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <csignal>
#include <cstring>
#include <functional>

#include "comun/CarpetaSinEnlaces.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "comun/ProcesoLimitado.h"
#include "comun/TextosDeQtEnEspanol.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/MotivosError.h"

namespace {

class MotivosError : public PruebaKestra {};

const QString SinEspacio = QStringLiteral("No queda espacio en el dispositivo");
const QString SinPermiso = QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo");
const QString NoExiste = QStringLiteral("No existe el archivo o la carpeta");
const QString MuyGrande = QStringLiteral("El archivo es demasiado grande");
const QString EsCarpeta = QStringLiteral("Es una carpeta, no un archivo");

// Runs `trabajo` in a child process without the administrator's rights (as "nobody" when the tests
// run as root, who may write anywhere), and answers the text it returned.
QString SinPrivilegios(const std::function<QString()>& trabajo) {
    int tubo[2];
    if (pipe(tubo) != 0) return QStringLiteral("<sin tubería>");
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const QByteArray respuesta = trabajo().toUtf8();
        if (write(tubo[1], respuesta.constData(), size_t(respuesta.size())) != respuesta.size()) _exit(4);
        close(tubo[1]);
        _exit(0);
    }
    close(tubo[1]);
    QByteArray respuesta;
    char bloque[1024];
    for (ssize_t n; (n = read(tubo[0], bloque, sizeof bloque)) > 0;) respuesta.append(bloque, qsizetype(n));
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    return QString::fromUtf8(respuesta);
}

TEST_F(MotivosError, FallosRealesDanSuMotivoEnEspanol) {
    const QString carpeta = CarpetaTemporal();
    const QString soloLectura = carpeta + QStringLiteral("/solo_lectura");
    ASSERT_TRUE(QDir().mkpath(soloLectura));
    // The folder can be entered by anyone but written by no one (the test folder above it too).
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup);
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // A file no one may write, in a folder anyone may write: saving over it is refused for the file.
    const QString abierta = carpeta + QStringLiteral("/abierta");
    ASSERT_TRUE(QDir().mkpath(abierta));
    QFile::setPermissions(abierta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                       QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    const QString archivoSoloLectura = abierta + QStringLiteral("/lista.txt");
    {
        QFile f(archivoSoloLectura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    QFile::setPermissions(archivoSoloLectura, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    const auto reemplazar = [](const QString& ruta, long limite, const QByteArray& contenido) {
        return QString::fromUtf8(EnProcesoConLimiteDeArchivo(limite, [&] {
            QString error;
            return ReemplazarArchivo(ruta, contenido, &error) ? QByteArray("<escrito>") : error.toUtf8();
        }));
    };
    const auto escritor = [](const QString& ruta) {
        EscritorTexto e;
        if (e.Abrir(ruta)) {
            e.EscribirLinea(QStringLiteral("x"));
            if (e.Cerrar()) return QStringLiteral("<escrito>");
        }
        return e.Error();
    };
    const auto leer = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("<abierto>") : MotivoDeArchivo(f);
    };
    const auto dispositivoLleno = [] {
        // /dev/full takes no byte: every write fails as on a full disk.
        QFile f(QStringLiteral("/dev/full"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return MotivoDeArchivo(f);
        return f.write("datos", 5) == 5 ? QStringLiteral("<escrito>") : MotivoDeArchivo(f);
    };
    const struct {
        const char* caso;
        std::function<QString()> hacer;
        QString motivo;
    } casos[] = {
        {"carpeta que no existe", [&] { return escritor(carpeta + QStringLiteral("/falta/lista.txt")); }, NoExiste},
        {"carpeta de solo lectura",
         [&] { return SinPrivilegios([&] { return escritor(soloLectura + QStringLiteral("/lista.txt")); }); },
         SinPermiso},
        {"archivo de solo lectura",
         [&] {
             return SinPrivilegios([&] {
                 QString error;
                 return ReemplazarArchivo(archivoSoloLectura, "nuevo", &error) ? QStringLiteral("<escrito>") : error;
             });
         },
         SinPermiso},
        {"límite de tamaño de archivo",
         [&] { return reemplazar(carpeta + QStringLiteral("/grande.txt"), 1024, QByteArray(8000, 'x')); }, MuyGrande},
        {"dispositivo lleno", dispositivoLleno, SinEspacio},
        {"archivo que no existe", [&] { return leer(carpeta + QStringLiteral("/no_esta.txt")); }, NoExiste},
        {"una carpeta leída como archivo",
         [&] {
             QFile f(soloLectura);
             if (!f.open(QIODevice::ReadOnly)) return MotivoDeArchivo(f);
             return f.read(10).isEmpty() && f.error() != QFileDevice::NoError ? MotivoDeArchivo(f)
                                                                              : QStringLiteral("<leído>");
         },
         EsCarpeta},
    };
    for (const auto& c : casos) EXPECT_EQ(c.hacer(), c.motivo) << c.caso;
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(MotivosError, ConLosTextosDeQtEnEspanolLosMotivosSonLosMismos) {
    // The program loads Qt's Spanish texts: the reasons Qt words itself come in Spanish and still give
    // the program's reason.
    TextosDeQtEnEspanol espanol;
    ASSERT_TRUE(espanol.Cargados());
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/carpeta.kvz");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString soloLectura = CarpetaTemporal() + QStringLiteral("/solo_lectura.txt");
    {
        QFile f(soloLectura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    QFile::setPermissions(CarpetaTemporal(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
    const auto leer = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("<abierto>") : MotivoDeArchivo(f);
    };
    const auto reemplazar = [](const QString& ruta) {
        QString error;
        return ReemplazarArchivo(ruta, "nuevo", &error) ? QStringLiteral("<escrito>") : error;
    };
    const struct {
        const char* caso;
        std::function<QString()> hacer;
        QString motivo;
    } casos[] = {
        {"una carpeta abierta como archivo", [&] { return leer(carpeta); }, EsCarpeta},
        {"una carpeta reemplazada por un archivo", [&] { return reemplazar(carpeta); }, EsCarpeta},
        {"un archivo de solo lectura reemplazado",
         [&] { return SinPrivilegios([&] { return reemplazar(soloLectura); }); }, SinPermiso},
        {"un archivo que no existe", [&] { return leer(CarpetaTemporal() + QStringLiteral("/no_esta.kvz")); },
         NoExiste},
    };
    for (const auto& c : casos) EXPECT_EQ(c.hacer(), c.motivo) << c.caso;
    QFile::setPermissions(CarpetaTemporal(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(MotivosError, CandadoQueNoSePuedeEscribirNoEsDeOtroUsuario) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/Secuencia.dat");
    // Held by someone else: that is what it says.
    {
        CandadoArchivo primero(ruta);
        ASSERT_TRUE(primero.Tomado());
        CandadoArchivo segundo(ruta, 50);
        EXPECT_FALSE(segundo.Tomado());
        EXPECT_TRUE(segundo.EnUsoPorOtro());
        EXPECT_EQ(segundo.Motivo(), QStringLiteral("El archivo está en uso por otro usuario"));
    }
    // No file may grow at all: the lock file cannot be written, as on a full disk.
    const QByteArray lleno = EnProcesoConLimiteDeArchivo(0, [&] {
        CandadoArchivo candado(ruta, 50);
        return (candado.Tomado()
                    ? QStringLiteral("<tomado>")
                    : (candado.EnUsoPorOtro() ? QStringLiteral("<en uso> ") : QString()) + candado.Motivo())
            .toUtf8();
    });
    EXPECT_EQ(QString::fromUtf8(lleno), MuyGrande);
    EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".lock")));
    // A folder that does not exist.
    CandadoArchivo sinCarpeta(CarpetaTemporal() + QStringLiteral("/falta/Secuencia.dat"), 50);
    EXPECT_FALSE(sinCarpeta.Tomado());
    EXPECT_FALSE(sinCarpeta.EnUsoPorOtro());
    EXPECT_EQ(sinCarpeta.Motivo(), NoExiste);
}

TEST_F(MotivosError, CandadoQueNoEsUnArchivoDiceAlMomentoQueHayEnSuLugar) {
    // A lock path (or the removal lock path beside it) that holds no lock file that can be read holds
    // no other user either: what is there and with which file is said at once, without waiting.
    const QString carpeta = CarpetaTemporal();
    const QString ruta = carpeta + QStringLiteral("/Secuencia.dat");
    const QString candado = ruta + QStringLiteral(".lock");
    const QString quitando = candado + QStringLiteral(".rmlock");
    const QByteArray equipo = QSysInfo::machineHostName().toUtf8();
    // Anyone may write in the folder.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                       QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    const auto tomar = [&] {
        CandadoArchivo c(ruta);
        return c.Tomado() ? QStringLiteral("<tomado>")
                          : (c.EnUsoPorOtro() ? QStringLiteral("<en uso> ") : QString()) + c.Motivo();
    };
    const auto escribir = [](const QString& archivo, const QByteArray& texto) {
        QFile f(archivo);
        return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
    };
    const struct {
        const char* caso;
        std::function<bool()> poner;
        bool sinPrivilegios;
        QString motivo;
        // A folder without links: the lock, free, is created in place and must be made sure of under
        // the removal lock, which cannot be used; no lock file is left behind.
        bool sinEnlaces = false;
    } casos[] = {
        {"una carpeta", [&] { return QDir().mkdir(candado); }, false,
         QStringLiteral("No fue posible usar el archivo de bloqueo ") + candado + QStringLiteral(": ") + EsCarpeta},
        {"un enlace simbólico", [&] { return QFile::link(carpeta + QStringLiteral("/otro.lock"), candado); }, false,
         QStringLiteral("No fue posible usar el archivo de bloqueo ") + candado +
             QStringLiteral(": Es un enlace simbólico, no un archivo")},
        {"un archivo que este usuario no puede leer",
         [&] {
             return escribir(candado, "2147483646\nkestra\n" + equipo + "\nx\n") &&
                    QFile::setPermissions(candado, QFileDevice::WriteOwner);
         },
         true,
         QStringLiteral("No fue posible usar el archivo de bloqueo ") + candado + QStringLiteral(": ") + SinPermiso},
        {"una carpeta en lugar del candado de quitar",
         [&] { return escribir(candado, "2147483646\nkestra\n" + equipo + "\nx\n") && QDir().mkdir(quitando); }, false,
         QStringLiteral("No fue posible usar el archivo de bloqueo ") + quitando + QStringLiteral(": ") + EsCarpeta},
        {"una carpeta en lugar del candado de quitar, en una carpeta sin enlaces", [&] { return QDir().mkdir(quitando); },
         false, QStringLiteral("No fue posible usar el archivo de bloqueo ") + quitando + QStringLiteral(": ") + EsCarpeta,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(c.poner());
        ComoEnlazaLaCarpeta = c.sinEnlaces ? ComoEnlaza::SinEnlaces : ComoEnlaza::Normal;
        EXPECT_EQ(c.sinPrivilegios ? SinPrivilegios(tomar) : tomar(), c.motivo);
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        if (c.sinEnlaces) {
            EXPECT_FALSE(QFile::exists(candado)) << "quedó el candado";
        }
        QFile::remove(candado);
        QDir().rmdir(candado);
        QDir().rmdir(quitando);
        EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList());
    }
}

TEST_F(MotivosError, CadaMotivoDelSistemaTieneSuTextoEnEspanol) {
    const struct {
        int numero;
        QString motivo;
    } casos[] = {
        {ENOSPC, SinEspacio},
        {EROFS, QStringLiteral("La unidad es de solo lectura")},
        {EACCES, SinPermiso},
        {ENOENT, NoExiste},
        {EFBIG, MuyGrande},
        {EBUSY, QStringLiteral("El archivo está en uso")},
        {ETXTBSY, QStringLiteral("El archivo está en uso")},
        {EDQUOT, QStringLiteral("Se agotó el espacio en disco asignado al usuario")},
        {EMFILE, QStringLiteral("Hay demasiados archivos abiertos")},
        {ENFILE, QStringLiteral("Hay demasiados archivos abiertos en el sistema")},
        {EISDIR, EsCarpeta},
        {EPERM, QStringLiteral("La operación no está permitida")},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MotivoDelSistema(c.numero), c.motivo) << c.numero;
        // The system's own text, alone or after Qt's description, gives the same reason.
        const QString delSistema = QString::fromLocal8Bit(std::strerror(c.numero));
        EXPECT_EQ(MotivoEnEspanol(delSistema), c.motivo) << c.numero;
        EXPECT_EQ(MotivoEnEspanol(QStringLiteral("Cannot create /x/y for output: ") + delSistema), c.motivo)
            << c.numero;
    }
    // A text that is no system reason is not guessed at; an unknown number still says which it is.
    EXPECT_EQ(MotivoEnEspanol(QStringLiteral("algo distinto")), QString());
    EXPECT_EQ(MotivoDelSistema(9999), QStringLiteral("Error del sistema número 9999"));
}

}  // namespace
