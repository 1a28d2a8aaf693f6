// Three installations taking the lock of one shared file at once, each in its own process, on a
// folder that can neither link files nor rename without replacing (so a lock file is created empty and
// its owner written afterwards). Each round takes the lock, reads a count kept in the shared file and
// writes it back one higher; the installations stall at random between the steps of their locks (up
// to 600 ms, as on a slow network folder) and are killed there now and then (a killed one starts
// again). A journal that all of them append to records, in order, each holder's arrival, the count it
// read, its writing and its leaving. At the end no two held the lock at once and no count written
// was lost.
//
// The test runs a few rounds; KESTRA_VUELTAS_TRES_PUESTOS=300 runs the long trial by hand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstring>
#include <iostream>
#include <random>
#include <set>

#include "comun/CarpetaSinEnlaces.h"
#include "comun/Entorno.h"
#include "plataforma/ArchivoSeguro.h"

namespace {

constexpr int Puestos = 3;

int diario = -1;
std::mt19937 azar;
QByteArray yo;
bool juzgoAbandonado = false;  // in this round, a lock was judged abandoned

void Anotar(const QByteArray& linea) {
    const QByteArray l = linea + '\n';
    if (::write(diario, l.constData(), size_t(l.size())) != l.size()) _exit(9);
}

void PausaOFin(const char* paso) {
    if (std::strcmp(paso, "abandonado") == 0) juzgoAbandonado = true;
    const int r = int(azar() % 1000);
    if (r < 6) ::raise(SIGKILL);                                // ended by the user or the system
    if (r < 90) ::usleep(useconds_t(50000 + azar() % 550000));  // a slow network folder
}

int LeerCuenta(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toInt();
}

// One installation: its rounds continue where the journal says it stopped.
[[noreturn]] void Trabajar(int w, int vueltas, const QString& cuenta, const QString& rutaDiario, unsigned semilla) {
    azar = std::mt19937(semilla);
    yo = QByteArray::number(w);
    ComoEnlazaLaCarpeta = ComoEnlaza::SinEnlaces;
    int hechas = 0;
    {
        QFile f(rutaDiario);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (l.startsWith("R " + yo + ' ')) ++hechas;
    }
    EntrePasosDelCandado = PausaOFin;
    for (int i = hechas; i < vueltas; ++i) {
        Anotar("R " + yo + ' ' + QByteArray::number(i));
        juzgoAbandonado = false;
        CandadoArchivo candado(cuenta);
        if (!candado.Tomado()) {
            Anotar("N " + yo + ' ' + candado.Motivo().toUtf8());
            continue;
        }
        const int n = LeerCuenta(cuenta);
        Anotar("T " + yo + ' ' + QByteArray::number(n));
        if (juzgoAbandonado) Anotar("A " + yo);
        PausaOFin("dentro");
        Anotar("E " + yo + ' ' + QByteArray::number(n));
        QString error;
        if (!ReemplazarArchivo(cuenta, QByteArray::number(n + 1) + "\r\n", &error)) {
            Anotar("F " + yo + ' ' + error.toUtf8());
        } else {
            Anotar("I " + yo + ' ' + QByteArray::number(n));
        }
        Anotar("S " + yo);
    }
    EntrePasosDelCandado = nullptr;
    Anotar("FIN " + yo);
    _exit(0);
}

class TresPuestosSinEnlaces : public PruebaKestra {};

TEST_F(TresPuestosSinEnlaces, NuncaDosTitularesALaVezNiCuentaPerdida) {
    const int vueltas = qEnvironmentVariableIsSet("KESTRA_VUELTAS_TRES_PUESTOS")
                            ? qEnvironmentVariableIntValue("KESTRA_VUELTAS_TRES_PUESTOS")
                            : 8;
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/datos");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString cuenta = carpeta + QStringLiteral("/Cuenta.dat");
    const QString rutaDiario = CarpetaTemporal() + QStringLiteral("/diario.txt");
    diario = ::open(QFile::encodeName(rutaDiario).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(diario, 0);
    const unsigned semillaBase = qEnvironmentVariableIsSet("KESTRA_SEMILLA_TRES_PUESTOS")
                                     ? unsigned(qEnvironmentVariableIntValue("KESTRA_SEMILLA_TRES_PUESTOS"))
                                     : unsigned(QDateTime::currentMSecsSinceEpoch());
    std::cout << "semilla " << semillaBase << " vueltas " << vueltas << std::endl;

    pid_t puestos[Puestos] = {};
    unsigned arranques = 0;
    int muertes = 0;
    const auto Arrancar = [&](int w) {
        const unsigned semilla = semillaBase + 7919 * ++arranques;
        const pid_t hijo = fork();
        if (hijo == 0) Trabajar(w, vueltas, cuenta, rutaDiario, semilla);
        puestos[w] = hijo;
    };
    for (int w = 0; w < Puestos; ++w) Arrancar(w);
    QElapsedTimer reloj;
    reloj.start();
    const qint64 limite = 60000 + qint64(vueltas) * 3000;
    const auto Quedan = [&] {
        for (pid_t p : puestos)
            if (p > 0) return true;
        return false;
    };
    while (Quedan()) {
        // A killed installation is put in the journal before it is reaped: until then its process
        // number still counts as running, so nobody takes its lock over before the journal says so.
        siginfo_t fin{};
        if (::waitid(P_ALL, 0, &fin, WEXITED | WNOHANG | WNOWAIT) != 0 || fin.si_pid == 0) {
            if (reloj.elapsed() > limite) {
                for (pid_t& p : puestos)
                    if (p > 0) ::kill(p, SIGKILL), ::waitpid(p, nullptr, 0), p = 0;
                ADD_FAILURE() << "los puestos no terminaron a tiempo";
                break;
            }
            ::usleep(5000);
            continue;
        }
        int w = -1;
        for (int i = 0; i < Puestos; ++i)
            if (puestos[i] == fin.si_pid) w = i;
        const bool muerto = fin.si_code == CLD_KILLED && fin.si_status == SIGKILL;
        if (w >= 0 && muerto) Anotar("X " + QByteArray::number(w));
        int estado = 0;
        ::waitpid(fin.si_pid, &estado, 0);
        if (w < 0) continue;
        puestos[w] = 0;
        if (muerto) {
            ++muertes;
            Arrancar(w);
        } else {
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "puesto " << w << " estado " << estado;
        }
    }
    ::close(diario);

    // The journal, in the order things happened.
    QFile f(rutaDiario);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int titular = -1;   // who holds the lock, as far as the journal says
    int dosALaVez = 0;  // a holder arrived while another held the lock
    int perdidas = 0;   // a count written twice, or read other than the last one written
    int tomas = 0, sinTomar = 0, escritas = 0, inciertas = 0;
    std::set<int> escritos;     // the counts read by the holders that wrote them back one higher
    std::set<int> posibles{0};  // what the count may hold now (two values after a holder killed while writing)
    int escribiendo = -1;       // who is writing, until it says it wrote
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> c = l.split(' ');
        if (c.size() < 2) continue;
        const int w = c[1].toInt();
        if (c[0] == "T") {
            const int n = c[2].toInt();
            if (titular >= 0) {
                ++dosALaVez;
                ADD_FAILURE() << "el puesto " << w << " tomó el candado que tenía el puesto " << titular;
            }
            if (!posibles.count(n)) {
                ++perdidas;
                ADD_FAILURE() << "el puesto " << w << " leyó la cuenta " << n << ", que no puede ser";
            }
            titular = w;
            posibles = {n};
        } else if (c[0] == "E") {
            escribiendo = w;
            posibles = {c[2].toInt(), c[2].toInt() + 1};
        } else if (c[0] == "I") {
            ++escritas;
            escribiendo = -1;
            posibles = {c[2].toInt() + 1};
            if (!escritos.insert(c[2].toInt()).second) {
                ++perdidas;
                ADD_FAILURE() << "el puesto " << w << " escribió otra vez la cuenta " << c[2].toInt() + 1;
            }
        } else if (c[0] == "F") {
            ADD_FAILURE() << l.constData();
        } else if (c[0] == "S") {
            if (titular == w) titular = -1;
        } else if (c[0] == "X") {
            if (titular == w) titular = -1;
            if (escribiendo == w) ++inciertas, escribiendo = -1;
        } else if (c[0] == "A") {
            ++tomas;
        } else if (c[0] == "N") {
            ++sinTomar;
        }
    }
    // Every count written is in the file, and at most those of the holders killed while writing more.
    const int final = LeerCuenta(cuenta);
    EXPECT_TRUE(posibles.count(final)) << "la cuenta quedó en " << final;
    EXPECT_GE(final, escritas);
    EXPECT_LE(final, escritas + inciertas);
    std::cout << "vueltas " << vueltas << " por puesto, puestos terminados por la fuerza " << muertes
              << ", candados abandonados tomados " << tomas << ", vueltas sin candado " << sinTomar
              << ", cuentas escritas " << escritas << ", cuenta final " << final << ", dos titulares a la vez "
              << dosALaVez << ", cuentas perdidas " << perdidas << std::endl;
    EXPECT_EQ(dosALaVez, 0);
    EXPECT_EQ(perdidas, 0);
}

}  // namespace
