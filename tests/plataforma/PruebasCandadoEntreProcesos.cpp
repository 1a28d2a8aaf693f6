// Locks on shared files held by two processes at once: a holder that stops between its steps keeps
// its lock (on a folder without links too, where its lock is empty meanwhile), a holder whose lock was
// taken over does not remove the new holder's lock when it releases its own, a lock of another
// computer is not judged by this computer's processes, a takeover judges the lock again once it
// holds the removal lock, a computer whose clock is off the shared folder's does not take a live lock,
// on a folder without links a holder that resumes at any step of a takeover of its empty lock
// never makes two holders, and a writer whose empty file (its lock, or its removal lock) was taken
// over while it stopped leaves the new holder's file in place when it goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cstring>
#include <ctime>

#include "comun/CarpetaSinEnlaces.h"
#include "comun/Entorno.h"
#include "comun/ProcesoLimitado.h"
#include "comun/RelojCorrido.h"
#include "plataforma/ArchivoSeguro.h"

namespace {

int haciaPadre[2] = {-1, -1};
int haciaHijo[2] = {-1, -1};

void Enviar(int fd, char c) {
    if (write(fd, &c, 1) != 1) _exit(7);
}
// One byte, or 0 when none came within the time given (the other process failed, ended, or waits).
char Recibir(int fd, int milisegundos = 20000) {
    pollfd espera{fd, POLLIN, 0};
    char c = 0;
    if (poll(&espera, 1, milisegundos) != 1) return 0;
    return read(fd, &c, 1) == 1 ? c : char(0);
}

// In the child: the first time it reaches the step named, tells the parent and waits there until the
// parent lets it go on.
const char* pasoDondeDetenerse = "";
void DetenerseEnElPaso(const char* paso) {
    if (std::strcmp(paso, pasoDondeDetenerse) != 0) return;
    pasoDondeDetenerse = "";
    Enviar(haciaPadre[1], 'P');
    if (Recibir(haciaHijo[0]) == 0) _exit(8);
}

// The same, and once let go the child goes on as on a full disk: no file it writes may grow any more
// (the owner it has yet to write into a file created empty cannot be written).
void DetenerseYSeguirSinEspacio(const char* paso) {
    const bool aqui = std::strcmp(paso, pasoDondeDetenerse) == 0;
    DetenerseEnElPaso(paso);
    if (aqui) {
        static LimiteDeArchivo lleno(0);
        if (!lleno.Puesto()) _exit(10);
    }
}

class CandadoEntreProcesos : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        ASSERT_EQ(pipe(haciaPadre), 0);
        ASSERT_EQ(pipe(haciaHijo), 0);
        ruta_ = CarpetaTemporal() + QStringLiteral("/Secuencia.dat");
    }
    void TearDown() override {
        for (int fd : {haciaPadre[0], haciaPadre[1], haciaHijo[0], haciaHijo[1]}) close(fd);
        EntrePasosDelCandado = nullptr;
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        PruebaKestra::TearDown();
    }
    // A child that takes the lock of ruta_ (stopping at `paso` when given), says 'H' once it holds
    // it, and releases it when the parent says so.
    pid_t Titular(const char* paso) {
        const pid_t hijo = fork();
        if (hijo != 0) return hijo;
        // A child left waiting by a failed test ends by itself.
        alarm(60);
        pasoDondeDetenerse = paso;
        EntrePasosDelCandado = DetenerseEnElPaso;
        {
            CandadoArchivo candado(ruta_, 0);
            if (!candado.Tomado()) _exit(2);
            Enviar(haciaPadre[1], 'H');
            if (Recibir(haciaHijo[0]) == 0) _exit(3);
        }
        Enviar(haciaPadre[1], 'S');
        _exit(0);
    }
    int EsperarHijo(pid_t hijo) {
        int estado = 0;
        if (waitpid(hijo, &estado, 0) != hijo) return -1;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -2;
    }
    QByteArray TextoDelCandado() { return TextoDe(".lock"); }
    // Sets the lock file's (or another file's of the lock: `sufijo` after the shared file's name)
    // times `segundos` back, as the folder's clock counts (this disk's).
    void AtrasarCandado(int segundos, const char* sufijo = ".lock") {
        timespec veces[2];
        ::syscall(SYS_clock_gettime, CLOCK_REALTIME, &veces[0]);
        veces[0].tv_sec -= segundos;
        veces[1] = veces[0];
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(ruta_ + QLatin1String(sufijo)).constData(), veces, 0), 0);
    }
    QByteArray ProcesoDelCandado() {
        const QByteArray texto = TextoDelCandado();
        return texto.left(texto.indexOf('\n'));
    }
    // The text of a file of the lock (`sufijo` after the shared file's name), or none when it cannot
    // be read.
    QByteArray TextoDe(const char* sufijo) {
        QFile f(ruta_ + QLatin1String(sufijo));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.readAll();
    }
    QString ruta_;
};

TEST_F(CandadoEntreProcesos, TitularDetenidoEntreSusPasosConservaElCandado) {
    const pid_t hijo = Titular("en su lugar");
    ASSERT_GT(hijo, 0);
    // The child's lock file is in place and the child stopped before it finished taking the lock,
    // for longer than a lock left empty is looked at before it is taken over.
    ASSERT_EQ(Recibir(haciaPadre[0]), 'P');
    QThread::msleep(400);
    EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(hijo));
    {
        CandadoArchivo otro(ruta_, 0);
        EXPECT_FALSE(otro.Tomado());
        EXPECT_TRUE(otro.EnUsoPorOtro()) << otro.Motivo().toStdString();
    }
    Enviar(haciaHijo[1], 'g');
    ASSERT_EQ(Recibir(haciaPadre[0]), 'H');
    {
        CandadoArchivo otro(ruta_, 0);
        EXPECT_FALSE(otro.Tomado());
    }
    EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(hijo));
    Enviar(haciaHijo[1], 'g');
    EXPECT_EQ(Recibir(haciaPadre[0]), 'S');
    EXPECT_EQ(EsperarHijo(hijo), 0);
    EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock")));
    CandadoArchivo despues(ruta_, 0);
    EXPECT_TRUE(despues.Tomado());
}

TEST_F(CandadoEntreProcesos, SoltarDespuesDeQueOtroLoTomoDejaElCandadoDelOtro) {
    const pid_t hijo = Titular("");
    ASSERT_GT(hijo, 0);
    ASSERT_EQ(Recibir(haciaPadre[0]), 'H');
    // The child held it for longer than any lock is held (it stopped, or its computer's clock is
    // far behind): the lock is taken over.
    const QByteArray candado = QFile::encodeName(ruta_ + QStringLiteral(".lock"));
    timespec veces[2];
    clock_gettime(CLOCK_REALTIME, &veces[0]);
    veces[0].tv_sec -= 120;
    veces[1] = veces[0];
    ASSERT_EQ(utimensat(AT_FDCWD, candado.constData(), veces, 0), 0);
    {
        CandadoArchivo nuevo(ruta_, 0);
        ASSERT_TRUE(nuevo.Tomado()) << nuevo.Motivo().toStdString();
        EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(qint64(getpid())));
        // The first holder now releases what it believes is its lock.
        Enviar(haciaHijo[1], 'g');
        EXPECT_EQ(Recibir(haciaPadre[0]), 'S');
        EXPECT_EQ(EsperarHijo(hijo), 0);
        EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(qint64(getpid())));
        CandadoArchivo tercero(ruta_, 0);
        EXPECT_FALSE(tercero.Tomado());
        EXPECT_TRUE(tercero.EnUsoPorOtro());
    }
    EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock")));
    EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock.rmlock")));
}

TEST_F(CandadoEntreProcesos, EnCarpetaSinEnlacesElTitularDetenidoConSuCandadoVacioLoConserva) {
    // A folder that can neither link nor rename without replacing: the child's lock file is in place,
    // still empty, while the child stops before writing its owner into it, for far longer than any
    // look at a lock file. Nobody takes it over meanwhile.
    ComoEnlazaLaCarpeta = ComoEnlaza::SinEnlaces;
    const pid_t hijo = Titular("en su lugar");
    ASSERT_GT(hijo, 0);
    ASSERT_EQ(Recibir(haciaPadre[0]), 'P');
    ASSERT_TRUE(QFile::exists(ruta_ + QStringLiteral(".lock")));
    EXPECT_EQ(TextoDelCandado(), QByteArray());
    {
        CandadoArchivo otro(ruta_, 1500);
        EXPECT_FALSE(otro.Tomado());
        EXPECT_TRUE(otro.EnUsoPorOtro()) << otro.Motivo().toStdString();
    }
    Enviar(haciaHijo[1], 'g');
    ASSERT_EQ(Recibir(haciaPadre[0]), 'H');
    EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(hijo));
    {
        CandadoArchivo otro(ruta_, 0);
        EXPECT_FALSE(otro.Tomado());
    }
    Enviar(haciaHijo[1], 'g');
    EXPECT_EQ(Recibir(haciaPadre[0]), 'S');
    EXPECT_EQ(EsperarHijo(hijo), 0);
    EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock")));
    CandadoArchivo despues(ruta_, 0);
    EXPECT_TRUE(despues.Tomado());
}

TEST_F(CandadoEntreProcesos, ElCandadoDeOtroEquipoNoSeJuzgaPorLosProcesosDeEste) {
    // The child works under another computer's name and ends holding its lock: its process number
    // then runs on no computer here, which says nothing of the other computer's processes.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(60);
        const char otro[] = "otro-equipo";
        if ((unshare(CLONE_NEWUTS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWUTS) != 0) ||
            sethostname(otro, sizeof otro - 1) != 0) {
            Enviar(haciaPadre[1], 'U');
            _exit(0);
        }
        CandadoArchivo candado(ruta_, 0);
        Enviar(haciaPadre[1], candado.Tomado() ? 'H' : 'N');
        _exit(0);  // ended without releasing it
    }
    const char respuesta = Recibir(haciaPadre[0]);
    EXPECT_EQ(EsperarHijo(hijo), 0);
    if (respuesta == 'U') GTEST_SKIP() << "este sistema no deja dar otro nombre de equipo a un proceso";
    ASSERT_EQ(respuesta, 'H');
    ASSERT_TRUE(TextoDelCandado().startsWith(QByteArray::number(hijo) + "\n")) << TextoDelCandado().constData();
    ASSERT_TRUE(TextoDelCandado().contains("\notro-equipo\n")) << TextoDelCandado().constData();
    ASSERT_EQ(::kill(hijo, 0), -1);
    {
        CandadoArchivo aqui(ruta_, 300);
        EXPECT_FALSE(aqui.Tomado());
        EXPECT_TRUE(aqui.EnUsoPorOtro()) << aqui.Motivo().toStdString();
    }
    EXPECT_TRUE(TextoDelCandado().startsWith(QByteArray::number(hijo) + "\n"));
}

TEST_F(CandadoEntreProcesos, QuienTomaUnCandadoAbandonadoLoJuzgaOtraVezConElCandadoDeQuitar) {
    // A lock left by a program of this computer that ended. The child judges it abandoned and stops
    // before it takes the removal lock; meanwhile this process takes the lock over. When the child
    // goes on, it finds a live holder's lock in place and leaves it.
    const QByteArray equipo = QSysInfo::machineHostName().toUtf8();
    {
        QFile f(ruta_ + QStringLiteral(".lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2147483646\nkestra\n" + equipo + "\nvieja\n");
    }
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(60);
        pasoDondeDetenerse = "abandonado";
        EntrePasosDelCandado = DetenerseEnElPaso;
        CandadoArchivo candado(ruta_, 0);
        Enviar(haciaPadre[1], candado.Tomado() ? 'H' : 'N');
        _exit(0);
    }
    ASSERT_EQ(Recibir(haciaPadre[0]), 'P');
    CandadoArchivo aqui(ruta_, 0);
    ASSERT_TRUE(aqui.Tomado()) << aqui.Motivo().toStdString();
    Enviar(haciaHijo[1], 'g');
    EXPECT_EQ(Recibir(haciaPadre[0]), 'N') << "dos titulares a la vez";
    EXPECT_EQ(EsperarHijo(hijo), 0);
    EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(qint64(getpid())));
}

TEST_F(CandadoEntreProcesos, UnEquipoConLaHoraCorridaJuzgaLaEdadDelCandadoPorLaHoraDeLaCarpeta) {
    // Another computer's lock, live (written a moment ago) or one the shared folder dates two minutes
    // back; a child whose clock runs ahead of or behind the folder's, by two minutes or by a day, tries
    // to take it.
    const struct {
        const char* caso;
        int64_t corrido;
    } relojes[] = {
        {"dos minutos adelante", 120000},
        {"dos minutos atras", -120000},
        {"un dia adelante", 86400000},
        {"un dia atras", -86400000},
    };
    const struct {
        const char* caso;
        int segundosAtras;
        bool tomado;
    } candados[] = {
        {"vivo, escrito hace un momento", 0, false},
        {"fechado por la carpeta hace dos minutos", 120, true},
    };
    for (const auto& reloj : relojes) {
        for (const auto& candado : candados) {
            SCOPED_TRACE(std::string(reloj.caso) + ", " + candado.caso);
            {
                QFile f(ruta_ + QStringLiteral(".lock"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write("4242\nkestra\notro-equipo\nsuya\n");
            }
            if (candado.segundosAtras) AtrasarCandado(candado.segundosAtras);
            const pid_t hijo = fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                alarm(60);
                const qint64 antes = QDateTime::currentMSecsSinceEpoch();
                RelojCorridoMilisegundos = reloj.corrido;
                // The clock must really be moved for the program's code, else the case proves nothing.
                if (qAbs(QDateTime::currentMSecsSinceEpoch() - antes - reloj.corrido) > 10000) _exit(9);
                int resultado = 0;
                {
                    CandadoArchivo otro(ruta_, 300);
                    resultado = otro.Tomado() ? 10 : otro.EnUsoPorOtro() ? 11 : 12;
                }
                _exit(resultado);
            }
            const int resultado = EsperarHijo(hijo);
            ASSERT_NE(resultado, 9) << "la hora del hijo no se corrió";
            EXPECT_EQ(resultado, candado.tomado ? 10 : 11);
            EXPECT_EQ(QFile::exists(ruta_ + QStringLiteral(".lock")), !candado.tomado);
            QFile::remove(ruta_ + QStringLiteral(".lock"));
        }
    }
}

TEST_F(CandadoEntreProcesos, EnCarpetaSinEnlacesQuienReanudaDuranteLaTomaDeSuCandadoVacioNoHaceDosTitulares) {
    // The writer creates its lock file empty and stops before writing its owner, so long that the
    // folder dates the empty lock half a minute back. The taker judges it abandoned and stops at one
    // step of its takeover; the writer goes on (writes its owner and makes sure of its lock), then the
    // taker. Whatever the step, one of them holds the lock, never both.
    const struct {
        const char* paso;
        bool escritorLoTiene;  // else the taker has it
    } casos[] = {
        {"otra mirada", true},   // the taker will see the writer's owner and leave the lock
        {"quitar", false},       // the taker removes the lock it saw empty
        {"reemplazado", false},  // the taker's lock is in place already
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        ComoEnlazaLaCarpeta = ComoEnlaza::SinEnlaces;
        int delTomador[2] = {-1, -1};
        int alTomador[2] = {-1, -1};
        ASSERT_EQ(pipe(delTomador), 0);
        ASSERT_EQ(pipe(alTomador), 0);
        // Each child says 'P' when it stops at its step, then 'H' or 'N' (whether it holds the lock),
        // holds it until told, and says 'S' when it is done.
        const auto puesto = [&](const char* paso, int espera) {
            alarm(60);
            pasoDondeDetenerse = paso;
            EntrePasosDelCandado = DetenerseEnElPaso;
            {
                CandadoArchivo candado(ruta_, espera);
                Enviar(haciaPadre[1], candado.Tomado() ? 'H' : 'N');
                if (candado.Tomado() && Recibir(haciaHijo[0]) == 0) _exit(3);
            }
            Enviar(haciaPadre[1], 'S');
            _exit(0);
        };
        const pid_t escritor = fork();
        ASSERT_GE(escritor, 0);
        // The writer's wait is long enough for it to wait on the removal lock until the taker goes on,
        // however slow the machine.
        if (escritor == 0) puesto("en su lugar", 3000);
        ASSERT_EQ(Recibir(haciaPadre[0]), 'P');
        ASSERT_EQ(TextoDelCandado(), QByteArray());
        AtrasarCandado(30);
        const pid_t tomador = fork();
        ASSERT_GE(tomador, 0);
        if (tomador == 0) {
            haciaPadre[1] = delTomador[1];
            haciaHijo[0] = alTomador[0];
            puesto(caso.paso, 0);
        }
        const char detenido = Recibir(delTomador[0]);
        // The writer goes on; its answer comes now, unless it waits for the taker.
        Enviar(haciaHijo[1], 'g');
        char delEscritor = Recibir(haciaPadre[0], 500);
        if (detenido == 'P') Enviar(alTomador[1], 'g');
        const char delTomadorDice = detenido == 'P' ? Recibir(delTomador[0]) : detenido;
        if (delEscritor == 0) delEscritor = Recibir(haciaPadre[0]);
        EXPECT_EQ(detenido, 'P') << "quien toma no se detuvo en ese paso";
        EXPECT_FALSE(delEscritor == 'H' && delTomadorDice == 'H') << "dos titulares a la vez";
        EXPECT_EQ(delEscritor, caso.escritorLoTiene ? 'H' : 'N');
        EXPECT_EQ(delTomadorDice, caso.escritorLoTiene ? 'N' : 'H');
        EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(caso.escritorLoTiene ? escritor : tomador));
        if (delEscritor == 'H') Enviar(haciaHijo[1], 'g');
        if (delTomadorDice == 'H') Enviar(alTomador[1], 'g');
        EXPECT_EQ(Recibir(haciaPadre[0]), 'S');
        EXPECT_EQ(Recibir(delTomador[0]), 'S');
        EXPECT_EQ(EsperarHijo(escritor), 0);
        EXPECT_EQ(EsperarHijo(tomador), 0);
        for (int fd : {delTomador[0], delTomador[1], alTomador[0], alTomador[1]}) close(fd);
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock")));
        EXPECT_FALSE(QFile::exists(ruta_ + QStringLiteral(".lock.rmlock")));
        QFile::remove(ruta_ + QStringLiteral(".lock"));
        QFile::remove(ruta_ + QStringLiteral(".lock.rmlock"));
    }
}

TEST_F(CandadoEntreProcesos, EnCarpetaSinEnlacesQuienPerdioSuArchivoVacioDejaElDelNuevoTitular) {
    // The writer creates a file of the lock empty and stops before writing its owner into it, so long
    // that the folder dates the empty file half a minute back. The taker judges it abandoned, puts its
    // own in its place and stops there, holding the removal lock. When the writer goes on, the name is
    // no longer on its file: it takes nothing for its own, and the taker's file stays.
    const QByteArray equipo = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* caso;
        // A lock whose owner ended is there first: the writer takes it over, and its file left empty
        // is its removal lock. Else it is the writer's lock.
        bool candadoAbandonado;
        const char* vacio;  // the writer's empty file, and the taker's once it is taken over
        const char* pasoDelTomador;
        bool sinEspacio;  // the writer's owner cannot be written when it goes on
        char escritor;    // what the writer says then: 'N' the lock is in use, 'F' it failed
    } casos[] = {
        // Had the writer taken the removal lock for its own, it would take the lock over beside the
        // taker, which then removes the writer's lock and puts its own: two holders.
        {"su candado de quitar", true, ".lock.rmlock", "quitar", false, 'N'},
        // The writing failed: the writer removes the file it made, never the lock now at its name.
        {"su candado, sin espacio para escribir su dueno", false, ".lock", "reemplazado", true, 'F'},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ComoEnlazaLaCarpeta = ComoEnlaza::SinEnlaces;
        if (caso.candadoAbandonado) {
            QFile f(ruta_ + QStringLiteral(".lock"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("2147483646\nkestra\n" + equipo + "\nvieja\n");
        }
        int delTomador[2] = {-1, -1};
        int alTomador[2] = {-1, -1};
        ASSERT_EQ(pipe(delTomador), 0);
        ASSERT_EQ(pipe(alTomador), 0);
        // Each child says 'P' when it stops at its step, then 'H' when it holds the lock, 'N' when it
        // is in use by another, 'F' when it failed otherwise; holds it until told, and says 'S' when
        // it is done.
        const auto puesto = [&](const char* paso, void (*alPaso)(const char*)) {
            alarm(60);
            pasoDondeDetenerse = paso;
            EntrePasosDelCandado = alPaso;
            {
                CandadoArchivo candado(ruta_, 0);
                Enviar(haciaPadre[1], candado.Tomado() ? 'H' : candado.EnUsoPorOtro() ? 'N' : 'F');
                if (candado.Tomado() && Recibir(haciaHijo[0]) == 0) _exit(3);
            }
            Enviar(haciaPadre[1], 'S');
            _exit(0);
        };
        const pid_t escritor = fork();
        ASSERT_GE(escritor, 0);
        if (escritor == 0) puesto("en su lugar", caso.sinEspacio ? DetenerseYSeguirSinEspacio : DetenerseEnElPaso);
        ASSERT_EQ(Recibir(haciaPadre[0]), 'P');
        ASSERT_TRUE(QFile::exists(ruta_ + QLatin1String(caso.vacio)));
        ASSERT_EQ(TextoDe(caso.vacio), QByteArray());
        AtrasarCandado(30, caso.vacio);
        const pid_t tomador = fork();
        ASSERT_GE(tomador, 0);
        if (tomador == 0) {
            haciaPadre[1] = delTomador[1];
            haciaHijo[0] = alTomador[0];
            puesto(caso.pasoDelTomador, DetenerseEnElPaso);
        }
        const char detenido = Recibir(delTomador[0]);
        EXPECT_EQ(detenido, 'P') << "quien toma no se detuvo en ese paso";
        const QByteArray delTomadorEnSuPaso = TextoDe(caso.vacio);
        // The writer goes on while the taker holds the removal lock; it does not wait for it.
        Enviar(haciaHijo[1], 'g');
        const char delEscritor = Recibir(haciaPadre[0]);
        EXPECT_EQ(TextoDe(caso.vacio), delTomadorEnSuPaso) << "el escritor tocó el archivo del que lo tomó";
        EXPECT_TRUE(delTomadorEnSuPaso.startsWith(QByteArray::number(tomador) + '\n'))
            << delTomadorEnSuPaso.constData();
        if (detenido == 'P') Enviar(alTomador[1], 'g');
        const char delTomadorDice = detenido == 'P' ? Recibir(delTomador[0]) : detenido;
        EXPECT_FALSE(delEscritor == 'H' && delTomadorDice == 'H') << "dos titulares a la vez";
        EXPECT_EQ(delEscritor, caso.escritor);
        EXPECT_EQ(delTomadorDice, 'H');
        EXPECT_EQ(ProcesoDelCandado(), QByteArray::number(tomador));
        if (delEscritor == 'H') Enviar(haciaHijo[1], 'g');
        if (delTomadorDice == 'H') Enviar(alTomador[1], 'g');
        EXPECT_EQ(Recibir(haciaPadre[0]), 'S');
        EXPECT_EQ(Recibir(delTomador[0]), 'S');
        EXPECT_EQ(EsperarHijo(escritor), 0);
        EXPECT_EQ(EsperarHijo(tomador), 0);
        for (int fd : {delTomador[0], delTomador[1], alTomador[0], alTomador[1]}) close(fd);
        ComoEnlazaLaCarpeta = ComoEnlaza::Normal;
        EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList())
            << "quedaron archivos del candado";
        QFile::remove(ruta_ + QStringLiteral(".lock"));
        QFile::remove(ruta_ + QStringLiteral(".lock.rmlock"));
    }
}

}  // namespace
