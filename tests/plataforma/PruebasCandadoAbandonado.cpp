// Locks on shared files left behind: a lock file that names no owner (an empty one, left by a
// program killed while taking the lock) or whose owner on this computer has ended is taken over at
// once; a lock whose owner may still be working is not.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QFile>
#include <QSysInfo>

#include "comun/Entorno.h"
#include "plataforma/ArchivoSeguro.h"

namespace {

class CandadoAbandonado : public PruebaKestra {};

TEST_F(CandadoAbandonado, SeTomaSiNoTieneDuenoOSuDuenoTermino) {
    const QByteArray equipo = QSysInfo::machineHostName().toLocal8Bit();
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        bool tomado;
    };
    const Caso casos[] = {
        {"vacio", QByteArray(), true},
        {"sin numero de proceso", "basura\n", true},
        {"lineas vacias", "\n\n\n", true},
        {"proceso que ya no existe", "2147483646\nkestra\n" + equipo + "\n", true},
        {"proceso vivo en otro equipo", QByteArray::number(qint64(getpid())) + "\nkestra\notro-equipo\n", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString ruta = CarpetaTemporal() + "/Secuencia.dat";
        QFile candado(ruta + ".lock");
        ASSERT_TRUE(candado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        candado.write(caso.contenido);
        candado.close();
        // No wait at all: an abandoned lock is taken over at once.
        {
            CandadoArchivo nuevo(ruta, 0);
            EXPECT_EQ(nuevo.Tomado(), caso.tomado);
            EXPECT_EQ(nuevo.EnUsoPorOtro(), !caso.tomado);
            EXPECT_EQ(nuevo.Motivo(), caso.tomado ? QString() : QStringLiteral("El archivo está en uso por otro usuario"));
        }
        // Taken over, it is released as any other lock; a live owner's lock is left as it was.
        EXPECT_EQ(QFile::exists(ruta + ".lock"), !caso.tomado);
        QFile::remove(ruta + ".lock");
        EXPECT_FALSE(QFile::exists(ruta + ".lock.rmlock"));
    }
}

}  // namespace
