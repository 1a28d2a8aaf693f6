// Locks on shared files left behind: a lock file that names no owner (one left empty long ago by a
// program killed while taking the lock) or whose owner on this computer has ended is taken over at
// once; a lock whose owner may still be working is not, nor one still empty a moment after it was
// made (its holder may be between its two steps on a folder without links). A lock file that holds
// this holder's own owner is its own, and a holder that cannot have the removal lock still removes its
// own lock file on release.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSysInfo>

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
    } casos[] = {
        {"de un titular vivo",
         [&] {
             QFile f(quitando);
             return f.open(QIODevice::WriteOnly) &&
                    f.write(QByteArray::number(qint64(getpid())) + "\nkestra\n" + equipo + "\notra\n") > 0;
         }},
        {"una carpeta", [&] { return QDir().mkdir(quitando); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        {
            CandadoArchivo candado(ruta, 0);
            ASSERT_TRUE(candado.Tomado());
            ASSERT_TRUE(c.poner());
        }
        EXPECT_FALSE(QFile::exists(ruta + ".lock"));
        EXPECT_TRUE(QFile::remove(quitando) || QDir().rmdir(quitando));
        CandadoArchivo otro(ruta, 0);
        EXPECT_TRUE(otro.Tomado());
    }
}

}  // namespace
