// Locks on shared files left behind: a lock file that names no owner (one left empty long ago by a
// program killed while taking the lock) or whose owner on this computer has ended is taken over at
// once; a lock whose owner may still be working is not, nor one still empty a moment after it was
// made (its holder may be between its two steps on a folder without links). A lock file that holds
// this holder's own owner is its own, and a holder that cannot have the removal lock still removes its
// own lock file on release. A look at a lock file that fails only this once is tried again, and a lock
// found gone is tried once more even when the wait is over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>

#include "comun/CarpetaSinEnlaces.h"
#include "comun/Entorno.h"
#include "plataforma/ArchivoSeguro.h"

namespace {

class CandadoAbandonado : public PruebaKestra {
protected:
    void TearDown() override {
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        AlMirarUnArchivo = nullptr;
        PruebaKestra::TearDown();
    }
};

// Sets a file's times `segundos` back.
void Atrasar(const QString& ruta, int segundos) {
    timespec veces[2];
    clock_gettime(CLOCK_REALTIME, &veces[0]);
    veces[0].tv_sec -= segundos;
    veces[1] = veces[0];
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), veces, 0), 0);
}

TEST_F(CandadoAbandonado, SeTomaSiNoTieneDuenoOSuDuenoTermino) {
    const QByteArray equipo = QSysInfo::machineHostName().toLocal8Bit();
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        int segundosAtras;  // how long ago the lock file was last written
        bool tomado;
    };
    const Caso casos[] = {
        {"vacio", QByteArray(), 30, true},
        {"sin numero de proceso", "basura\n", 0, true},
        {"lineas vacias", "\n\n\n", 0, true},
        {"proceso que ya no existe", "2147483646\nkestra\n" + equipo + "\n", 0, true},
        {"proceso vivo en otro equipo", QByteArray::number(qint64(getpid())) + "\nkestra\notro-equipo\n", 0, false},
        // A process number that runs on no computer here says nothing of the other computer's.
        {"proceso que aqui no existe en otro equipo", "2147483646\nkestra\notro-equipo\n", 0, false},
        // Its holder may still be between creating it and writing its owner.
        {"vacio recien hecho", QByteArray(), 0, false},
        {"vacio hace un segundo", QByteArray(), 1, false},
        {"dueno a medio escribir", "2147483646\nkes", 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
        QFile candado(ruta + ".lock");
        ASSERT_TRUE(candado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        candado.write(caso.contenido);
        candado.close();
        if (caso.segundosAtras) Atrasar(ruta + ".lock", caso.segundosAtras);
        // No wait at all: an abandoned lock is taken over at once.
        {
            CandadoArchivo nuevo(ruta, 0);
            EXPECT_EQ(nuevo.Tomado(), caso.tomado);
            EXPECT_EQ(nuevo.EnUsoPorOtro(), !caso.tomado);
            EXPECT_EQ(nuevo.Motivo(),
                      caso.tomado ? QString() : QStringLiteral("El archivo está en uso por otro usuario"));
        }
        // Taken over, it is released as any other lock; a live owner's lock is left as it was.
        EXPECT_EQ(QFile::exists(ruta + ".lock"), !caso.tomado);
        QFile::remove(ruta + ".lock");
        EXPECT_FALSE(QFile::exists(ruta + ".lock.rmlock"));
    }
}

TEST_F(CandadoAbandonado, VacioQueNadieEscribeSeTomaAlCaboDeUnosSegundos) {
    // Left empty a moment ago by a program killed between its two steps: within the whole wait, it
    // is seen to stay empty and taken over.
    const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
    QFile candado(ruta + ".lock");
    ASSERT_TRUE(candado.open(QIODevice::WriteOnly));
    candado.close();
    {
        CandadoArchivo nuevo(ruta);
        EXPECT_TRUE(nuevo.Tomado()) << nuevo.Motivo().toStdString();
    }
    EXPECT_FALSE(QFile::exists(ruta + ".lock"));
}

TEST_F(CandadoAbandonado, ElPropioCandadoSeReconoceAunqueLaRespuestaDigaQueExiste) {
    // The lock file was put in place by this very holder, but the folder answered that a file was
    // there: it is taken at once, and released as any other.
    for (const ComoEnlaza como : {ComoEnlaza::RespuestaPerdida, ComoEnlaza::CopiaConRespuestaPerdida}) {
        SCOPED_TRACE(int(como));
        const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
        ComoEnlazaLaCarpeta = como;
        {
            CandadoArchivo candado(ruta, 0);
            EXPECT_TRUE(candado.Tomado()) << candado.Motivo().toStdString();
            QFile f(ruta + ".lock");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readLine(), QByteArray::number(qint64(getpid())) + '\n');
        }
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList())
            << "quedaron archivos del candado";
        CandadoArchivo despues(ruta, 0);
        EXPECT_TRUE(despues.Tomado());
    }
}

TEST_F(CandadoAbandonado, SinCandadoDeQuitarElTitularQuitaElSuyoAlSoltar) {
    // The removal lock cannot be had on release: held by a live holder (this very process, under
    // another lock) that does not let it go, or a folder in its place. The lock file is removed all
    // the same while it names this holder.
    const QByteArray equipo = QSysInfo::machineHostName().toLocal8Bit();
    const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
    const QString quitando = ruta + ".lock.rmlock";
    const struct {
        const char* caso;
        std::function<bool()> poner;
        bool alMomento;  // a removal lock that no wait can mend is given up at once
    } casos[] = {
        {"de un titular vivo",
         [&] {
             QFile f(quitando);
             return f.open(QIODevice::WriteOnly) &&
                    f.write(QByteArray::number(qint64(getpid())) + "\nkestra\n" + equipo + "\notra\n") > 0;
         },
         false},
        {"una carpeta", [&] { return QDir().mkdir(quitando); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QElapsedTimer soltando;
        {
            CandadoArchivo candado(ruta, 0);
            ASSERT_TRUE(candado.Tomado());
            ASSERT_TRUE(c.poner());
            soltando.start();
        }
        // The live holder's removal lock is waited for a while (2 s) before the lock is removed
        // without it; a folder is not.
        if (c.alMomento) {
            EXPECT_LT(soltando.elapsed(), 1000);
        }
        EXPECT_FALSE(QFile::exists(ruta + ".lock"));
        EXPECT_TRUE(QFile::remove(quitando) || QDir().rmdir(quitando));
        CandadoArchivo otro(ruta, 0);
        EXPECT_TRUE(otro.Tomado());
    }
}

// What a look at one path meets, for the tests below: while `veces` is not 0 (less than 0: always),
// a look at `ruta` waits `pausa` ms, removes the file when `quitar`, and answers `error` (0: the look
// goes on, and finds the file as it then is).
struct MiradaPreparada {
    QByteArray ruta;
    int veces = 0;
    int error = 0;
    bool quitar = false;
    int pausa = 0;
};
MiradaPreparada mirada;

int MirarComoSePreparo(const char* ruta) {
    if (mirada.veces == 0 || std::strcmp(ruta, mirada.ruta.constData()) != 0) return 0;
    if (mirada.veces > 0) --mirada.veces;
    if (mirada.pausa) QThread::msleep(mirada.pausa);
    if (mirada.quitar) ::unlink(ruta);
    return mirada.error;
}

// A live lock of another computer at `ruta`'s lock path.
void CandadoDeOtroEquipo(const QString& ruta) {
    QFile f(ruta + ".lock");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("4242\nkestra\notro-equipo\nsuya\n");
}

TEST_F(CandadoAbandonado, UnaMiradaQueFallaDePasoSeIntentaOtraVezDentroDeLaEspera) {
    // A network folder answers a look at a lock that another computer has just removed with a stale
    // handle, or a look fails once with an I/O error: one more try decides. Only a failure met at the
    // last try is told, with its reason, after the whole wait.
    const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
    const struct {
        const char* caso;
        MiradaPreparada mirada;
        bool tomado;
        QString motivo;
    } casos[] = {
        {"quitado por su dueno, la respuesta ESTALE", {{}, 1, ESTALE, true, 0}, true, QString()},
        {"EIO una vez, el candado de otro sigue",
         {{}, 1, EIO, false, 0},
         false,
         QStringLiteral("El archivo está en uso por otro usuario")},
        {"ESTALE en cada mirada",
         {{}, -1, ESTALE, false, 0},
         false,
         QStringLiteral("No fue posible usar el archivo de bloqueo ") + ruta +
             QStringLiteral(".lock: Se perdió la conexión con la carpeta compartida")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CandadoDeOtroEquipo(ruta);
        mirada = c.mirada;
        mirada.ruta = QFile::encodeName(ruta + ".lock");
        AlMirarUnArchivo = MirarComoSePreparo;
        QElapsedTimer reloj;
        reloj.start();
        {
            CandadoArchivo candado(ruta, 400);
            AlMirarUnArchivo = nullptr;
            EXPECT_EQ(candado.Tomado(), c.tomado);
            EXPECT_EQ(candado.Motivo(), c.motivo);
            EXPECT_EQ(candado.EnUsoPorOtro(), c.motivo == QStringLiteral("El archivo está en uso por otro usuario"));
            if (!c.tomado) {
                EXPECT_GE(reloj.elapsed(), 400) << "no esperó";
            }
        }
        AlMirarUnArchivo = nullptr;
        EXPECT_EQ(QFile::exists(ruta + ".lock"), !c.tomado);
        QFile::remove(ruta + ".lock");
        EXPECT_FALSE(QFile::exists(ruta + ".lock.rmlock"));
    }
}

TEST_F(CandadoAbandonado, ElCandadoQueSeSoltoMientrasSeMirabaSeTomaAunqueLaEsperaHayaPasado) {
    // The holder looks at another's lock and is paused there past its whole wait; meanwhile the other
    // releases it. Free when the look is done: it is taken, not told to be in use.
    const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
    CandadoDeOtroEquipo(ruta);
    mirada = {QFile::encodeName(ruta + ".lock"), 1, 0, true, 300};
    AlMirarUnArchivo = MirarComoSePreparo;
    {
        CandadoArchivo candado(ruta, 100);
        AlMirarUnArchivo = nullptr;
        EXPECT_TRUE(candado.Tomado()) << candado.Motivo().toStdString();
        QFile f(ruta + ".lock");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readLine(), QByteArray::number(qint64(getpid())) + '\n');
    }
    AlMirarUnArchivo = nullptr;
    EXPECT_FALSE(QFile::exists(ruta + ".lock"));
}

}  // namespace
