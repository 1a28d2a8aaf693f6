// Approval of the open schedule, its log and the report.
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTime>
#include <csignal>
#include <optional>

#include "EntornoPrincipal.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/DialogosQueAvisan.h"
#include "comun/EscritorioDePrueba.h"
#include "comun/LecturaCortada.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Escritorio.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "principal/Aprobaciones.h"

namespace {

class PruebasAprobaciones : public PruebaPrincipal {
protected:
    void SetUp() override {
        PruebaPrincipal::SetUp();
        comunes = Carpeta(QStringLiteral("comunes"));
        CarpetaDatosComunes[0] = comunes;
        CarpetasBodega[0][0] = Carpeta(QStringLiteral("bodega0"));
        PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("4 3/8 6 L L")});
        ConsecutivoCartilla[0][0] = 57;
        Cabeceras[0].Aprobada = -1;
        AbrirInformeAprobaciones = [this](const QString& ruta) {
            abiertos << ruta;
            return true;
        };
    }
    QStringList LineasRegistro() {
        QStringList lineas;
        if (LeerLineasDeArchivo(comunes + QStringLiteral("/ClientesOrdenados.dat"), lineas) != LecturaOpcional::Leido)
            lineas.clear();
        return lineas;
    }
    QString comunes;
    QStringList abiertos;
};

TEST_F(PruebasAprobaciones, AprobarRegistraAprobadorFechaHoraYUnaLineaDelRegistro) {
    dialogos.ResponderEntrada(QStringLiteral("Ana Maria Lopez"));
    const QTime antes = QTime::currentTime();
    AprobarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Quien aprueba la cartilla   57")});
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Ana Maria "));  // cut to 10
    const QDate hoy = Hoy();
    EXPECT_EQ(FechaAprobacion.Dia, hoy.day());
    EXPECT_EQ(FechaAprobacion.Mes, hoy.month());
    EXPECT_EQ(FechaAprobacion.Ano, hoy.year());
    ASSERT_EQ(HoraAprobacion.size(), 5);
    const QTime hora = QTime::fromString(HoraAprobacion, QStringLiteral("HH:mm"));
    ASSERT_TRUE(hora.isValid());
    EXPECT_LE(std::abs(hora.secsTo(QTime(antes.hour(), antes.minute()))), 60);
    const QStringList lineas = LineasRegistro();
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(DecodifiqueTexto(lineas[0]),
              QStringLiteral(" 57   Ana Maria    ") + TextoFecha(hoy) + QStringLiteral("   ") + HoraAprobacion);
}

TEST_F(PruebasAprobaciones, ReaprobarMuestraLaAnteriorYAgregaOtraLinea) {
    TextoAprobacion = QStringLiteral("  Pedro");
    FechaAprobacion = FechaMarca{3, 4, 2025};
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderEntrada(QStringLiteral("Luis"));
    AprobarCartilla_Click();
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderEntrada(QStringLiteral("Marta"));
    AprobarCartilla_Click();
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 4);
    EXPECT_EQ(textos[0], QStringLiteral("La cartilla fue aprobada por Pedro       el  4- 3- 2025 "));
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("La cartilla fue aprobada por Luis        el ")));
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Marta     "));
    EXPECT_EQ(LineasRegistro().size(), 2);
}

TEST_F(PruebasAprobaciones, CancelarElNombreConservaLaAprobacionAnterior) {
    TextoAprobacion = QStringLiteral("Pedro     ");
    FechaAprobacion = FechaMarca{3, 4, 2025};
    HoraAprobacion = QStringLiteral("09:15");
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderEntrada(QString());  // cancelled
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("El nombre no es válido"));
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Pedro     "));
    EXPECT_EQ(FechaAprobacion.Ano, 2025);
    EXPECT_EQ(HoraAprobacion, QStringLiteral("09:15"));
    EXPECT_FALSE(QFile::exists(comunes + QStringLiteral("/ClientesOrdenados.dat")));
}

TEST_F(PruebasAprobaciones, NombreEnBlancoSinAprobacionAnteriorDejaSinAprobador) {
    dialogos.ResponderEntrada(QStringLiteral("    "));
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("El nombre no es válido"));
    EXPECT_TRUE(TextoAprobacion.trimmed().isEmpty());
}

TEST_F(PruebasAprobaciones, RechazosAntesDePreguntarElNombre) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
    };
    const std::vector<Caso> casos = {
        {"sin elementos", [] { NumeroElementos[0] = 0; }, "No hay datos"},
        {"sin número", [] { ConsecutivoCartilla[0][0] = 0; }, "Debe asignar un número de cartilla antes de aprobarla"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.Limpiar();
        ConsecutivoCartilla[0][0] = 57;
        NumeroElementos[0] = 1;
        c.preparar();
        dialogos.ResponderMensaje(vbOK);
        AprobarCartilla_Click();
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_TRUE(TextoAprobacion.trimmed().isEmpty());
        EXPECT_TRUE(LineasRegistro().isEmpty());
    }
}

TEST_F(PruebasAprobaciones, DigitadaTotalmentePreguntaConNoPorDefecto) {
    Cabeceras[0].Aprobada = 0;
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    ASSERT_EQ(dialogos.Mostrados().size(), 2);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("La cartilla  57 está digitada totalmente?"));
    EXPECT_EQ(dialogos.Mostrados()[0].botones, vbYesNo + vbDefaultButton2);
    EXPECT_EQ(dialogos.Mostrados()[1].texto, QStringLiteral("la cartilla debe estar totalmente digitada para su aprobación"));
    EXPECT_EQ(Cabeceras[0].Aprobada, 0);

    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderEntrada(QStringLiteral("Ana"));
    AprobarCartilla_Click();
    EXPECT_NE(Cabeceras[0].Aprobada, 0);
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Ana       "));
}

TEST_F(PruebasAprobaciones, GuardadoFallidoNoApruebaNiRegistra) {
    TextoAprobacion = QStringLiteral("Pedro     ");
    FechaAprobacion = FechaMarca{3, 4, 2025};
    int16_t proteccion = 0;
    GuardarCartillaNumerada = [&](int16_t proteger) {
        proteccion = proteger;
        return false;
    };
    dialogos.ResponderMensaje(vbOK);  // earlier approval
    dialogos.ResponderEntrada(QStringLiteral("Luis"));
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La cartilla  57 no fue guardada; la aprobación no se registró"));
    EXPECT_NE(proteccion, 0);  // the upload protection applies
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Pedro     "));
    EXPECT_EQ(FechaAprobacion.Ano, 2025);
    EXPECT_TRUE(LineasRegistro().isEmpty());
}

TEST_F(PruebasAprobaciones, ConElGuardadoNumeradoLaCartillaQuedaEnSuCarpeta) {
    GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;
    DefinirBarraPrincipal();
    dialogos.ResponderEntrada(QStringLiteral("Ana"));
    AprobarCartilla_Click();
    EXPECT_TRUE(QFile::exists(CarpetasBodega[0][0] + QStringLiteral("/Cartillas_KESTRA/57.kvz")));
    EXPECT_EQ(LineasRegistro().size(), 1);
    EXPECT_EQ(TextoAprobacion, QStringLiteral("Ana       "));
}

TEST_F(PruebasAprobaciones, ConElGuardadoNumeradoFallidoNoSeAprueba) {
    GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;
    CarpetasBodega[0][0] = CarpetaTemporal() + QStringLiteral("/no-existe");
    dialogos.ResponderEntrada(QStringLiteral("Ana"));
    dialogos.ResponderMensaje(vbOK);  // the save flow's own message
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La cartilla  57 no fue guardada; la aprobación no se registró"));
    EXPECT_TRUE(TextoAprobacion.trimmed().isEmpty());
    EXPECT_TRUE(LineasRegistro().isEmpty());
}

TEST_F(PruebasAprobaciones, RegistroQueNoSePuedeEscribirSeInforma) {
    CarpetaDatosComunes[0] = CarpetaTemporal() + QStringLiteral("/sin-carpeta");
    dialogos.ResponderEntrada(QStringLiteral("Ana"));
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().last().startsWith(QStringLiteral("No fue posible escribir el registro de aprobaciones ")));
}

TEST_F(PruebasAprobaciones, InformeSinRegistro) {
    dialogos.ResponderMensaje(vbOK);
    InformeAprobacion_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No se han aprobado cartillas desde este computador")});
    EXPECT_TRUE(abiertos.isEmpty());
}

TEST_F(PruebasAprobaciones, InformeDescifraCadaLineaYLoAbre) {
    const QStringList planas{QStringLiteral(" 57   Ana          01/02/2026   10:00"),
                             QStringLiteral(" 58   Luis         02/02/2026   11:30")};
    QStringList cifradas;
    for (const QString& p : planas) cifradas << CodifiqueTexto(p);
    ASSERT_TRUE(ReemplazarArchivo(comunes + QStringLiteral("/ClientesOrdenados.dat"),
                                  HaciaWindows1252(cifradas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
    InformeAprobacion_Click();
    const QString informe = comunes + QStringLiteral("/Informe Aprobaciones.txt");
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(informe, lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, planas);
    EXPECT_EQ(abiertos, QStringList{informe});
}

// A desktop with no program for text files: the report is written all the same, and the user is told
// where it is.
TEST_F(PruebasAprobaciones, UnInformeQueNingunProgramaAbreSeDiceDondeQuedo) {
    EscritorioDePrueba escritorio;
    AbrirInformeAprobaciones = AbrirDocumento;
    const QStringList planas{QStringLiteral(" 57   Ana          01/02/2026   10:00")};
    ASSERT_TRUE(ReemplazarArchivo(comunes + QStringLiteral("/ClientesOrdenados.dat"),
                                  HaciaWindows1252(CodifiqueTexto(planas[0]) + QStringLiteral("\r\n"))));
    const QString informe = comunes + QStringLiteral("/Informe Aprobaciones.txt");
    dialogos.ResponderMensaje(vbOK);
    InformeAprobacion_Click();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("No se pudo abrir el documento ") + informe +
                          QStringLiteral(": no hay un programa para mostrar archivos TXT.")});
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(informe, lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, planas);
}

TEST_F(PruebasAprobaciones, ElInformeLeeElRegistroDelCentroActual) {
    ASSERT_TRUE(ReemplazarArchivo(comunes + QStringLiteral("/ClientesOrdenados.dat"), "1\r\n"));
    CentroActual = 2;
    CarpetaDatosComunes[2] = Carpeta(QStringLiteral("centro2"));
    dialogos.ResponderMensaje(vbOK);
    InformeAprobacion_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No se han aprobado cartillas desde este computador")});
}

TEST_F(PruebasAprobaciones, ElRegistroSeAcortaSoloPasadasDiezMilLineas) {
    struct Caso {
        int lineas;
        int quedan;
    };
    for (const Caso c : {Caso{10000, 10000}, Caso{10001, 5001}}) {
        SCOPED_TRACE(c.lineas);
        QByteArray contenido;
        for (int i = 1; i <= c.lineas; ++i) contenido += CodifiqueTexto(QString::number(i)).toLatin1() + "\r\n";
        const QString registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
        ASSERT_TRUE(ReemplazarArchivo(registro, contenido));
        InformeAprobacion_Click();
        QStringList lineas;
        ASSERT_EQ(LeerLineasDeArchivo(registro, lineas), LecturaOpcional::Leido);
        ASSERT_EQ(lineas.size(), c.quedan);
        // The oldest lines go; the newest stay in order.
        EXPECT_EQ(DecodifiqueTexto(lineas.first()), QString::number(c.lineas - c.quedan + 1));
        EXPECT_EQ(DecodifiqueTexto(lineas.last()), QString::number(c.lineas));
        QStringList informe;
        ASSERT_EQ(LeerLineasDeArchivo(comunes + QStringLiteral("/Informe Aprobaciones.txt"), informe), LecturaOpcional::Leido);
        EXPECT_EQ(informe.size(), c.lineas);
        EXPECT_FALSE(QFile::exists(comunes + QStringLiteral("/ClientesOrdenados2.dat")));
    }
}

// What goes wrong while the report is made is said, with its reason, once the log's lock is released:
// while the message stays open, another installation can approve a schedule (and write the log) at
// once. A log held by another installation is left to it. Whatever goes wrong, the log stays byte for
// byte as it was: it loses its oldest lines only once a report holds them.
TEST_F(PruebasAprobaciones, LosFallosDelInformeSeDicenConElRegistroLibre) {
    const QString registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
    const QString informe = comunes + QStringLiteral("/Informe Aprobaciones.txt");
    const QString candadoRegistro = registro + QStringLiteral(".lock");
    // A fresh lock of an installation on another computer: held for as long as a lock lives.
    const QByteArray otroPuesto = "4242\nkestra\nOTRO-EQUIPO-DE-LA-RED\nmarca\n";
    EsperaCandadoAprobaciones = 0;
    const struct {
        const char* caso;
        int lineas;       // the log's lines (0: no log file)
        QString carpeta;  // a folder that stands where a file should be ("": none)
        bool enUso;       // another installation holds the log's lock
        QString mensaje;
        int errorDeLectura = 0;  // the error a read of the log answers from its first byte (0: none)
    } casos[] = {
        {"registro en uso por otro puesto", 1, QString(), true,
         QStringLiteral("No fue posible abrir el registro de aprobaciones ") + registro +
             QStringLiteral("\rEl archivo está en uso por otro usuario")},
        {"registro ilegible", 1, QString(), false,
         QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro +
             QStringLiteral("\rError de lectura o escritura en el dispositivo"),
         EIO},
        // A folder in the log's place is a log that cannot be read, not one never written.
        {"registro que es una carpeta", 0, registro, false,
         QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro +
             QStringLiteral("\rEs una carpeta, no un archivo")},
        {"informe que no se puede escribir", 1, informe, false,
         QStringLiteral("No fue posible escribir el informe ") + informe +
             QStringLiteral("\rEs una carpeta, no un archivo")},
        {"informe que no se puede escribir con el registro por acortar", MaxLineasRegistroAprobaciones + 1, informe,
         false,
         QStringLiteral("No fue posible escribir el informe ") + informe +
             QStringLiteral("\rEs una carpeta, no un archivo")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QFile::remove(registro);
        QFile::remove(candadoRegistro);
        QDir(registro).removeRecursively();
        QDir(informe).removeRecursively();
        QByteArray antes;
        for (int i = 1; i <= caso.lineas; ++i) antes += CodifiqueTexto(QString::number(i)).toLatin1() + "\r\n";
        if (caso.lineas > 0) {
            ASSERT_TRUE(ReemplazarArchivo(registro, antes));
        }
        if (!caso.carpeta.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(caso.carpeta));
        }
        if (caso.enUso) {
            ASSERT_TRUE(ReemplazarArchivo(candadoRegistro, otroPuesto));
        }
        QString visto;
        {
            std::optional<LecturaCortada> corte;
            if (caso.errorDeLectura != 0)
                corte.emplace(QStringLiteral("/ClientesOrdenados.dat"), 0, caso.errorDeLectura);
            DialogosQueAvisan avisan([&](const QString& texto) {
                CandadoArchivo otro(registro, 0);
                visto = texto + (otro.Tomado() ? QStringLiteral("<libre>") : QStringLiteral("<sin tomar>"));
            });
            avisan.ResponderMensaje(vbOK);
            InformeAprobacion_Click();
            EXPECT_TRUE(avisan.Inesperados().isEmpty()) << avisan.Inesperados().join(u'|').toStdString();
        }
        EXPECT_EQ(visto, caso.mensaje + (caso.enUso ? QStringLiteral("<sin tomar>") : QStringLiteral("<libre>")));
        EXPECT_TRUE(abiertos.isEmpty());
        if (caso.lineas > 0) {
            QFile despues(registro);
            ASSERT_TRUE(despues.open(QIODevice::ReadOnly));
            const QByteArray leido = despues.readAll();
            EXPECT_EQ(leido.size(), antes.size());
            EXPECT_TRUE(leido == antes);
        }
        if (caso.enUso) {
            // The other installation's lock is still its own.
            QFile candado(candadoRegistro);
            ASSERT_TRUE(candado.open(QIODevice::ReadOnly));
            EXPECT_EQ(candado.readAll(), otroPuesto);
        }
    }
    QFile::remove(candadoRegistro);
    EsperaCandadoAprobaciones = 10000;
}

// The two ends of the pipes between the test and the installation it starts in a child process.
int alPadre[2] = {-1, -1};
int alHijo[2] = {-1, -1};

// One line from the other process, without its end; empty when none came in time (it failed or ended).
QByteArray RecibirLinea(int fd) {
    QByteArray linea;
    for (;;) {
        pollfd espera{fd, POLLIN, 0};
        char c = 0;
        if (::poll(&espera, 1, 20000) != 1 || ::read(fd, &c, 1) != 1) return QByteArray();
        if (c == '\n') return linea;
        linea += c;
    }
}

void EnviarLinea(int fd, const QByteArray& linea) {
    const QByteArray l = linea + '\n';
    if (::write(fd, l.constData(), size_t(l.size())) != l.size()) _exit(7);
}

// In the child: at each step of its approval it tells the test which one and waits there until the
// test lets it go on.
void DetenerseEnElPaso(const char* paso) {
    EnviarLinea(alPadre[1], paso);
    if (RecibirLinea(alHijo[0]) != "sigue") _exit(8);
}

// An installation on another computer approves schedule 57 as Luis and stops at every step of its
// append to the log: each step of its lock and each block of the log it reads, with the lock held.
// While it stops there, well past the wait, an approval here is refused with the lock's reason and
// leaves the log byte for byte as it was; once the holder goes on, the log keeps the holder's line.
TEST_F(PruebasAprobaciones, ConElRegistroTomadoPorOtroPuestoLaAprobacionSeNiegaYNoLoToca) {
    const QString registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
    const QByteArray antes =
        HaciaWindows1252(CodifiqueTexto(QStringLiteral(" 56   Pedro        01/02/2026   09:00"))) + "\r\n";
    ASSERT_TRUE(ReemplazarArchivo(registro, antes));
    ASSERT_EQ(::pipe(alPadre), 0);
    ASSERT_EQ(::pipe(alHijo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(60);  // a child left waiting by a failed test ends by itself
        // Another computer's name, where the system lets a process have one of its own.
        const char otro[] = "OTRO-EQUIPO";
        const bool otroEquipo = (::unshare(CLONE_NEWUTS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWUTS) == 0) &&
                                ::sethostname(otro, sizeof otro - 1) == 0;
        EnviarLinea(alPadre[1], otroEquipo ? "equipo otro" : "equipo este");
        dialogos.Limpiar();
        dialogos.ResponderEntrada(QStringLiteral("Luis"));
        EntrePasosDelCandado = DetenerseEnElPaso;
        DuranteLaLecturaDeUnArchivo = [](int) { DetenerseEnElPaso("lectura"); };
        AprobarCartilla_Click();
        EntrePasosDelCandado = nullptr;
        DuranteLaLecturaDeUnArchivo = nullptr;
        const QStringList vistos = dialogos.TextosMostrados();
        EnviarLinea(alPadre[1], "fin " + vistos.join(u'|').toUtf8());
        _exit(0);
    }
    // Past the fork nothing returns early: the child is always let go on, or ended, and waited for.
    const QByteArray equipo = RecibirLinea(alPadre[0]);
    EXPECT_TRUE(equipo == "equipo otro" || equipo == "equipo este") << equipo.constData();
    const auto TextoDelCandado = [&registro] {
        QFile f(registro + QStringLiteral(".lock"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QList<QByteArray> pasos;
    QByteArray fin;
    bool aprobadaAqui = false;
    while (!equipo.isEmpty()) {
        const QByteArray paso = RecibirLinea(alPadre[0]);
        if (paso.isEmpty() || paso.startsWith("fin")) {
            fin = paso;
            break;
        }
        pasos << paso;
        if (paso == "lectura" && !aprobadaAqui) {
            aprobadaAqui = true;
            // The holder reads the log with its lock in place, naming it.
            const QByteArray candado = TextoDelCandado();
            EXPECT_TRUE(candado.startsWith(QByteArray::number(hijo) + '\n')) << candado.constData();
            if (equipo == "equipo otro") {
                EXPECT_TRUE(candado.contains("\nOTRO-EQUIPO\n")) << candado.constData();
            }
            EsperaCandadoAprobaciones = 300;
            dialogos.ResponderEntrada(QStringLiteral("Ana"));
            dialogos.ResponderMensaje(vbOK);
            AprobarCartilla_Click();
            EsperaCandadoAprobaciones = 10000;
            EXPECT_EQ(dialogos.TextosMostrados(),
                      (QStringList{QStringLiteral("Quien aprueba la cartilla   57"),
                                   QStringLiteral("No fue posible escribir el registro de aprobaciones ") + registro +
                                       QStringLiteral("\rEl archivo está en uso por otro usuario")}));
            QFile despues(registro);
            EXPECT_TRUE(despues.open(QIODevice::ReadOnly));
            EXPECT_TRUE(despues.readAll() == antes);
            EXPECT_TRUE(TextoDelCandado().startsWith(QByteArray::number(hijo) + '\n'));
        }
        EnviarLinea(alHijo[1], "sigue");
    }
    int estado = 0;
    if (fin.isEmpty()) ::kill(hijo, SIGKILL);
    const pid_t esperado = ::waitpid(hijo, &estado, 0);
    for (int fd : {alPadre[0], alPadre[1], alHijo[0], alHijo[1]}) ::close(fd);
    ASSERT_EQ(esperado, hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(fin, QByteArray("fin Quien aprueba la cartilla   57"));
    EXPECT_TRUE(aprobadaAqui) << QByteArrayList(pasos).join(' ').constData();
    // It stopped at each step of its lock, taking and releasing it, and read the log holding it.
    EXPECT_TRUE(pasos.contains("en su lugar")) << QByteArrayList(pasos).join(' ').constData();
    EXPECT_TRUE(pasos.contains("antes de soltar")) << QByteArrayList(pasos).join(' ').constData();
    EXPECT_LT(pasos.indexOf("en su lugar"), pasos.indexOf("lectura"));
    EXPECT_LT(pasos.indexOf("lectura"), pasos.indexOf("antes de soltar"));
    // The log holds the line it had and the holder's; the refused approval wrote nothing.
    const QStringList lineas = LineasRegistro();
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(HaciaWindows1252(lineas[0]) + "\r\n", antes);
    EXPECT_TRUE(DecodifiqueTexto(lineas[1]).startsWith(QStringLiteral(" 57   Luis         ")))
        << lineas[1].toStdString();
    EXPECT_FALSE(QFile::exists(registro + QStringLiteral(".lock")));
}

}  // namespace

namespace {

// Vimbre checks the ERP items before approving; when the items file cannot be had at all, the
// approval stops there (the program goes on), nothing is saved and nothing is logged.
TEST_F(PruebasAprobaciones, VimbreSinArchivoDeItemsNiSuFuenteNoApruebaYElProgramaSigue) {
    EdicionActiva = Edicion{};
    EdicionActiva.Vimbre = true;
    EdicionActiva.EdicionProtegeSubidas = true;
    CarpetaDatosComunesRed[0] = Carpeta(QStringLiteral("sin-fuente"));
    int guardados = 0;
    GuardarCartillaNumerada = [&](int16_t) {
        ++guardados;
        return true;
    };
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    AprobarCartilla_Click();
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Revise la existencia del siguiente archivo:    ")));
    EXPECT_EQ(textos[1],
              QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de items"));
    EXPECT_EQ(guardados, 0);
    EXPECT_TRUE(TextoAprobacion.trimmed().isEmpty());
    EXPECT_TRUE(LineasRegistro().isEmpty());
    CarpetaDatosComunesRed[0].clear();
}

}  // namespace
