// Two installations working on the same data folder at once, each in its own process: every round
// draws a schedule number (and gives half of them back, as a cancelled order does) and saves a
// customer, while both stall at random between the steps of their locks and are killed there now and
// then (a killed one starts again). A journal that both append to records what each did, in order;
// at the end no number was held by two at once, the numbering file never went below 1 (nor below a
// number still held), and every customer's last change is in the file or was named in a message
// (unless its installation was killed before it could be written).
//
// The test runs a few rounds; KESTRA_VUELTAS_DOS_PUESTOS=300 runs the long trial by hand.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSet>

#include <csignal>
#include <iostream>
#include <random>

#include "catalogos/Clientes.h"
#include "comun/Entorno.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"

namespace {

constexpr int ClavesPropias = 5;  // customers only one installation changes; one more is shared

int diarioDePuestos = -1;
std::mt19937 azarDelPuesto;

void AnotarEnDiario(const QByteArray& linea) {
    const QByteArray l = linea + '\n';
    if (::write(diarioDePuestos, l.constData(), size_t(l.size())) != l.size()) _exit(9);
}

// Messages are recorded and answered with their default button.
class DialogosAnotados : public Dialogos {
public:
    QStringList textos;
    int Mensaje(const QString& texto, int, const QString&) override {
        textos << texto;
        return vbOK;
    }
    QString Entrada(const QString&, const QString&, const QString&) override { return QString(); }
    QString AbrirArchivo(const OpcionesArchivo&) override { return QString(); }
    QString GuardarArchivo(const OpcionesArchivo&) override { return QString(); }
    QString ElegirCarpeta(const QString&, const QString&) override { return QString(); }
    bool ElegirFuente(FuenteElegida&) override { return false; }
    bool ElegirImpresora(ImpresoraElegida&) override { return false; }
};

void AnotarMensajesDelPuesto(DialogosAnotados& dialogos, int w, char tipo) {
    for (QString texto : dialogos.textos)
        AnotarEnDiario(QByteArray(1, tipo) + ' ' + QByteArray::number(w) + ' ' +
               texto.replace(QLatin1Char('\r'), QLatin1Char('|')).toUtf8());
    dialogos.textos.clear();
}

void PausaOFin(const char*) {
    const int r = int(azarDelPuesto() % 1000);
    if (r < 4) ::raise(SIGKILL);                             // ended by the user or the system
    if (r < 40) ::usleep(useconds_t(50000 + azarDelPuesto() % 350000));  // a slow network folder
}

QByteArray Clave(int w, int k) {
    return k < ClavesPropias ? "P" + QByteArray::number(w) + "-" + QByteArray::number(k) : QByteArray("COMUN");
}

// One installation: its rounds continue where the journal says it stopped.
[[noreturn]] void Trabajar(int w, int vueltas, const QString& carpeta, const QString& rutaDiario, unsigned semilla) {
    azarDelPuesto = std::mt19937(semilla);
    DialogosAnotados dialogos;
    EstablecerDialogos(&dialogos);
    CarpetasBodega[0][0] = carpeta;
    CarpetaDatosComunes[0] = carpeta;
    BodegaActual = 0;
    CentroActual = 0;
    int hechas = 0;
    {
        QFile f(rutaDiario);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (l.startsWith("R " + QByteArray::number(w) + ' ')) ++hechas;
    }
    EntrePasosDelCandado = PausaOFin;
    LeerClientes();
    const QByteArray yo = QByteArray::number(w);
    for (int i = hechas; i < vueltas; ++i) {
        AnotarEnDiario("R " + yo + ' ' + QByteArray::number(i));
        EsperaCandadoConsecutivos = int(azarDelPuesto() % 400);
        ConsecutivoCartilla[0][0] = 0;
        if (PidaConsecutivo(1)) {
            const NumeroSacado sacado = UltimoNumeroSacado;
            AnotarEnDiario("D " + yo + ' ' + QByteArray::number(sacado.numero));
            if (azarDelPuesto() % 2) {
                AnotarEnDiario("b " + yo + ' ' + QByteArray::number(sacado.numero));
                const bool devuelto = DevolverConsecutivo(sacado);
                AnotarEnDiario((devuelto ? "B " : "N ") + yo + ' ' + QByteArray::number(sacado.numero));
            }
        }
        AnotarMensajesDelPuesto(dialogos, w, 'F');
        const QByteArray clave = Clave(w, int(azarDelPuesto() % (ClavesPropias + 1)));
        const QByteArray valor = yo + "-" + QByteArray::number(i);
        DatosGenerales cliente;
        cliente.Nit = QString::fromLatin1(clave);
        cliente.NumeroObra = QStringLiteral("1");
        cliente.NombreCliente = QString::fromLatin1(valor);
        EsperaCandadoClientes = int(azarDelPuesto() % 200);
        AnotarEnDiario("g " + yo + ' ' + clave + ' ' + valor);
        const bool guardado = GuardarCliente(cliente);
        AnotarEnDiario((guardado ? "G " : "K ") + yo + ' ' + clave + ' ' + valor);
        AnotarMensajesDelPuesto(dialogos, w, 'M');
    }
    EntrePasosDelCandado = nullptr;
    EsperaCandadoClientes = 10000;
    GuardarClientesPendientes();
    AnotarMensajesDelPuesto(dialogos, w, 'M');
    AnotarEnDiario("FIN " + yo);
    _exit(0);
}

class DosPuestosALaVez : public PruebaKestra {};

TEST_F(DosPuestosALaVez, NingunNumeroDosVecesNiCambioPerdidoSinAviso) {
    const int vueltas = qEnvironmentVariableIsSet("KESTRA_VUELTAS_DOS_PUESTOS")
                            ? qEnvironmentVariableIntValue("KESTRA_VUELTAS_DOS_PUESTOS")
                            : 15;
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/datos");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString rutaDiario = CarpetaTemporal() + QStringLiteral("/diarioDePuestos.txt");
    diarioDePuestos = ::open(QFile::encodeName(rutaDiario).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(diarioDePuestos, 0);
    const unsigned semillaBase = unsigned(QDateTime::currentMSecsSinceEpoch());
    std::cout << "semilla " << semillaBase << " vueltas " << vueltas << std::endl;

    pid_t puestos[2] = {0, 0};
    unsigned arranques = 0;
    int muertes = 0;
    const auto Arrancar = [&](int w) {
        const unsigned semilla = semillaBase + 7919 * ++arranques;
        const pid_t hijo = fork();
        if (hijo == 0) Trabajar(w, vueltas, carpeta, rutaDiario, semilla);
        puestos[w] = hijo;
    };
    Arrancar(0);
    Arrancar(1);
    QElapsedTimer reloj;
    reloj.start();
    const qint64 limite = 60000 + qint64(vueltas) * 2000;
    while (puestos[0] > 0 || puestos[1] > 0) {
        int estado = 0;
        const pid_t hijo = ::waitpid(-1, &estado, WNOHANG);
        if (hijo <= 0) {
            if (reloj.elapsed() > limite) {
                for (pid_t p : puestos)
                    if (p > 0) ::kill(p, SIGKILL);
                ADD_FAILURE() << "los puestos no terminaron a tiempo";
                for (pid_t& p : puestos)
                    if (p > 0) ::waitpid(p, nullptr, 0), p = 0;
                break;
            }
            ::usleep(20000);
            continue;
        }
        const int w = hijo == puestos[0] ? 0 : hijo == puestos[1] ? 1 : -1;
        if (w < 0) continue;
        puestos[w] = 0;
        if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) {
            ++muertes;
            AnotarEnDiario("X " + QByteArray::number(w));
            Arrancar(w);
        } else {
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "puesto " << w << " estado " << estado;
        }
    }
    ::close(diarioDePuestos);
    std::cout << "puestos terminados por la fuerza: " << muertes << std::endl;

    // The journal, in the order things happened.
    QFile f(rutaDiario);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    QSet<int> enUso;      // numbers held by a schedule
    int sacados = 0, devueltos = 0, maximo = 0;
    struct Cambio {
        QByteArray valor;
        char resultado = 0;  // 'G' saved, 'K' kept, 0 none (killed while saving)
        bool perdonado = false;  // its installation was killed or named it in a message afterwards
    };
    QMap<QByteArray, QList<Cambio>> cambios[2];
    QSet<QByteArray> valores;  // every value any installation saved
    for (const QByteArray& l : lineas) {
        const QList<QByteArray> c = l.split(' ');
        if (c.size() < 2) continue;
        const int w = c[1].toInt();
        if (c[0] == "D") {
            const int n = c[2].toInt();
            ++sacados;
            maximo = std::max(maximo, n);
            EXPECT_GE(n, 1) << l.constData();
            EXPECT_FALSE(enUso.contains(n)) << "número entregado dos veces: " << l.constData();
            enUso.insert(n);
        } else if (c[0] == "b") {
            enUso.remove(c[2].toInt());
        } else if (c[0] == "B") {
            ++devueltos;
        } else if (c[0] == "F") {
            EXPECT_FALSE(l.contains("válido") || l.contains("incrementar")) << l.constData();
        } else if (c[0] == "g") {
            cambios[w][c[2]].append({c[3]});
            valores.insert(c[3]);
        } else if (c[0] == "G" || c[0] == "K") {
            cambios[w][c[2]].last().resultado = c[0][0];
        } else if (c[0] == "X" || c[0] == "M") {
            for (auto it = cambios[w].begin(); it != cambios[w].end(); ++it)
                if (c[0] == "X" || l.contains("|" + it.key() + "  "))
                    for (Cambio& cambio : it.value()) cambio.perdonado = true;
        }
    }
    std::cout << "números sacados " << sacados << ", devueltos " << devueltos << std::endl;
    // The numbering file holds a number above every number still held, and never less than 1.
    int32_t siguiente = 0;
    {
        QFile s(carpeta + QStringLiteral("/Secuencia.dat"));
        ASSERT_TRUE(s.open(QIODevice::ReadOnly));
        siguiente = QString::fromLatin1(s.readAll()).trimmed().toInt();
    }
    EXPECT_GE(siguiente, 1);
    for (int n : enUso) EXPECT_GT(siguiente, n);

    // The customers file: one record per customer, each the last change of its installation, unless
    // that change was named in a message or its installation was killed before writing it.
    QStringList registros;
    ASSERT_EQ(LeerLineasDeArchivo(carpeta + QStringLiteral("/CLIENTESTorv.TXT"), registros), LecturaOpcional::Leido);
    QMap<QByteArray, QByteArray> enArchivo;
    for (const QString& r : registros) {
        const QStringList campos = r.split(QLatin1Char('"'));
        ASSERT_GE(campos.size(), 4) << r.toStdString();
        const QByteArray clave = campos[1].toLatin1();
        EXPECT_FALSE(enArchivo.contains(clave)) << "cliente repetido " << clave.constData();
        enArchivo[clave] = campos[3].toLatin1();
    }
    for (int w = 0; w < 2; ++w) {
        for (auto it = cambios[w].cbegin(); it != cambios[w].cend(); ++it) {
            if (it.key() == "COMUN") continue;
            const Cambio& ultimo = it.value().last();
            if (enArchivo.value(it.key()) == ultimo.valor) continue;
            EXPECT_TRUE(ultimo.resultado != 'G' && ultimo.perdonado)
                << "cambio perdido sin aviso: " << it.key().constData() << " " << ultimo.valor.constData()
                << " en el archivo " << enArchivo.value(it.key()).constData();
        }
    }
    if (enArchivo.contains("COMUN")) {
        EXPECT_TRUE(valores.contains(enArchivo["COMUN"]));
    }
}

}  // namespace
