// Schedule numbers: drawn in order from the numbering file of each warehouse and centre, typed by the
// user in the editions that ask, kept when the schedule has one, never handed out twice.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <algorithm>
#include <optional>
#include <string_view>

#include "comun/DialogosQueAvisan.h"
#include "comun/EntornoDirectorio.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"

namespace {
class PruebasConsecutivos : public PruebaDirectorio {
protected:
    void SetUp() override {
        PruebaDirectorio::SetUp();
        for (int w = 0; w < 2; ++w)
            for (int c = 0; c <= 3; ++c)
                CarpetasBodega[size_t(w)][size_t(c)] = Carpeta(QStringLiteral("b%1c%2").arg(w).arg(c));
    }
    QString Secuencia(int w, int c) { return CarpetasBodega[size_t(w)][size_t(c)] + QStringLiteral("/Secuencia.dat"); }
};
}  // namespace

TEST_F(PruebasConsecutivos, DrawsTheFileNumberAndLeavesTheNextOne) {
    struct Caso {
        QStringList archivo;  // empty: no numbering file
        int32_t paso;
        int32_t recibido;
        QString queda;
    };
    const Caso casos[] = {
        {{QStringLiteral(" 41 ")}, 1, 41, QStringLiteral(" 42 ")},
        {{}, 1, 1, QStringLiteral(" 2 ")},
        {{QStringLiteral(" 42 ")}, -1, 42, QStringLiteral(" 41 ")},
        {{QStringLiteral("7")}, 1, 7, QStringLiteral(" 8 ")},
    };
    for (const Caso& caso : casos) {
        QFile::remove(Secuencia(0, 0));
        if (!caso.archivo.isEmpty()) Escribir(Secuencia(0, 0), caso.archivo);
        ConsecutivoCartilla[0][0] = 0;
        EXPECT_TRUE(PidaConsecutivo(caso.paso));
        EXPECT_EQ(ConsecutivoCartilla[0][0], caso.recibido);
        EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{caso.queda});
    }
}

TEST_F(PruebasConsecutivos, NumbersInOrderPerWarehouseAndCentre) {
    Escribir(Secuencia(0, 0), {QStringLiteral(" 10 ")});
    Escribir(Secuencia(1, 0), {QStringLiteral(" 500 ")});
    Escribir(Secuencia(0, 2), {QStringLiteral(" 70 ")});
    struct Paso {
        int16_t bodega, centro;
        int32_t esperado;
    };
    const Paso pasos[] = {{0, 0, 10}, {1, 0, 500}, {0, 2, 70}, {0, 0, 11}, {0, 2, 71}, {1, 0, 501}, {0, 0, 12}};
    for (const Paso& p : pasos) {
        BodegaActual = p.bodega;
        CentroActual = p.centro;
        ConsecutivoCartilla[size_t(p.bodega)][size_t(p.centro)] = 0;  // a new schedule
        ASSERT_TRUE(PidaConsecutivo(1));
        EXPECT_EQ(ConsecutivoCartilla[size_t(p.bodega)][size_t(p.centro)], p.esperado);
        EXPECT_EQ(NumeroDeCartilla(p.bodega, p.centro), p.esperado);
    }
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 13 ")});
    EXPECT_EQ(Lineas(Secuencia(1, 0)), QStringList{QStringLiteral(" 502 ")});
    EXPECT_EQ(Lineas(Secuencia(0, 2)), QStringList{QStringLiteral(" 72 ")});
}

TEST_F(PruebasConsecutivos, TwoInstallationsInterleavedNeverGetTheSameNumber) {
    // Two installations share the data folder: each keeps its own schedule number and draws from
    // the same numbering file, one after the other.
    Escribir(Secuencia(0, 0), {QStringLiteral(" 100 ")});
    QList<int32_t> entregados;
    int32_t instalacion[2] = {0, 0};
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        const int quien = vuelta % 2;
        ConsecutivoCartilla[0][0] = 0;
        ASSERT_TRUE(PidaConsecutivo(1));
        instalacion[quien] = ConsecutivoCartilla[0][0];
        entregados.append(instalacion[quien]);
    }
    EXPECT_EQ(entregados, (QList<int32_t>{100, 101, 102, 103, 104, 105}));
}

TEST_F(PruebasConsecutivos, FileLockedByAnotherInstallationGivesNoNumber) {
    Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
    EsperaCandadoConsecutivos = 50;
    CandadoArchivo otro(RutaLocal(Secuencia(0, 0)));
    ASSERT_TRUE(otro.Tomado());
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(PidaConsecutivo(1));
    EsperaCandadoConsecutivos = 10000;
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 41 ")});
    EXPECT_TRUE(dialogos.TextosMostrados().value(0).contains(QStringLiteral("en uso por otro usuario")));
}

TEST_F(PruebasConsecutivos, UnreadableOrEmptyFileIsReportedNotRestarted) {
    // A number of 0 or less is no schedule number, however it is written.
    const QList<QStringList> contenidos = {{},
                                           {QString()},
                                           {QStringLiteral("abc")},
                                           {QStringLiteral("   ")},
                                           {QStringLiteral("0")},
                                           {QStringLiteral(" 0.4 ")},
                                           {QStringLiteral("-5")},
                                           {QStringLiteral("-2147483648 ")},
                                           {QStringLiteral("-1e400")}};
    for (const QStringList& contenido : contenidos) {
        Escribir(Secuencia(0, 0), contenido);
        const QStringList antes = Lineas(Secuencia(0, 0));
        ErrorCompartido = false;
        ConsecutivoCartilla[0][0] = 0;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(PidaConsecutivo(1));
        EXPECT_TRUE(ErrorCompartido);
        EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
        EXPECT_EQ(Lineas(Secuencia(0, 0)), antes);
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("no tiene un número válido")));
    }
}

// A number at the end of the 32-bit range (or read past it, which is held there) has no next
// number: the file is refused with a message naming it, and neither the schedule nor the file change.
TEST_F(PruebasConsecutivos, NumberThatCannotBeIncrementedIsRefused) {
    struct Caso {
        QString archivo;
        int32_t paso;
    };
    const Caso casos[] = {
        {QStringLiteral(" 2147483647 "), 1},
        {QStringLiteral(" 5735757357 "), 1},
        {QStringLiteral(" 2147483600 "), 100},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString());
        Escribir(Secuencia(0, 0), {caso.archivo});
        ErrorCompartido = false;
        ConsecutivoCartilla[0][0] = 0;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(PidaConsecutivo(caso.paso));
        EXPECT_TRUE(ErrorCompartido);
        EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
        EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{caso.archivo});
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("Secuencia.dat")));
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("no se puede incrementar")));
    }
    // The last number that can be incremented is still handed out.
    Escribir(Secuencia(0, 0), {QStringLiteral(" 2147483646 ")});
    ConsecutivoCartilla[0][0] = 0;
    EXPECT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 2147483646);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 2147483647 ")});
}

// A lock file left empty by a program killed while it drew a number (half a minute ago: an empty lock
// is a live holder's for a few seconds) is nobody's: the next number is drawn at once, without waiting
// and without saying the file is in use.
TEST_F(PruebasConsecutivos, LockLeftEmptyByAKilledProgramIsTakenOver) {
    Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
    Escribir(Secuencia(0, 0) + QStringLiteral(".lock"), {});
    {
        QFile candado(RutaLocal(Secuencia(0, 0) + QStringLiteral(".lock")));
        ASSERT_TRUE(candado.open(QIODevice::ReadWrite));
        ASSERT_TRUE(candado.setFileTime(QDateTime::currentDateTime().addSecs(-30), QFileDevice::FileModificationTime));
    }
    EsperaCandadoConsecutivos = 0;
    const bool numerado = PidaConsecutivo(1);
    EsperaCandadoConsecutivos = 10000;
    EXPECT_TRUE(numerado) << dialogos.TextosMostrados().join(u'|').toStdString();
    EXPECT_EQ(ConsecutivoCartilla[0][0], 41);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 42 ")});
    EXPECT_FALSE(QFile::exists(Secuencia(0, 0) + QStringLiteral(".lock")));
}

TEST_F(PruebasConsecutivos, MissingDataFolderGivesNoNumber) {
    CarpetasBodega[0][0] = CarpetaTemporal() + QStringLiteral("/no-existe");
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(PidaConsecutivo(1));
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    EXPECT_FALSE(QFile::exists(CarpetaTemporal() + QStringLiteral("/no-existe")));
}

TEST_F(PruebasConsecutivos, ScheduleWithANumberKeepsIt) {
    Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
    ConsecutivoCartilla[0][0] = 15;
    EXPECT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 15);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 41 ")});
}

TEST_F(PruebasConsecutivos, CommonNumberingUsesCentreZero) {
    NumeracionComun = true;
    CentroActual = 3;
    Escribir(Secuencia(0, 0), {QStringLiteral(" 20 ")});
    Escribir(Secuencia(0, 3), {QStringLiteral(" 900 ")});
    ASSERT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 20);
    EXPECT_EQ(ConsecutivoCartilla[0][3], 0);
    EXPECT_EQ(NumeroDeCartilla(0, 3), 20);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 21 ")});
    EXPECT_EQ(Lineas(Secuencia(0, 3)), QStringList{QStringLiteral(" 900 ")});
    // Centre 0's entry holds the number now: a second request keeps it.
    ASSERT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 20);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 21 ")});
}

TEST_F(PruebasConsecutivos, NumberOfACentreWithoutCommonNumbering) {
    ConsecutivoCartilla[1][0] = 5;
    ConsecutivoCartilla[1][2] = 9;
    EXPECT_EQ(NumeroDeCartilla(1, 2), 9);
    EXPECT_EQ(ObtenerNumeroDeCartilla(1, 0), 5);
    NumeracionComun = true;
    EXPECT_EQ(NumeroDeCartilla(1, 2), 5);
}

TEST_F(PruebasConsecutivos, EditionsThatAskTakeATypedNumber) {
    EdicionActiva.Torvalle = false;
    EdicionActiva.Oxtal = true;
    Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderEntrada(QStringLiteral("0"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderEntrada(QString());
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderEntrada(QStringLiteral("57"));
    EXPECT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 41 ")});
    const QStringList esperados = {
        QStringLiteral("Desea generar automáticamente el consecutivo?"), QStringLiteral("Consecutivo"),
        QStringLiteral("Este valor no es válido"),
        QStringLiteral("Desea generar automáticamente el consecutivo?"), QStringLiteral("Consecutivo"),
        QStringLiteral("Este valor no es válido"),
        QStringLiteral("Desea generar automáticamente el consecutivo?"), QStringLiteral("Consecutivo")};
    EXPECT_EQ(dialogos.TextosMostrados(), esperados);
}

TEST_F(PruebasConsecutivos, EditionsThatAskStillAskWhenTheScheduleHasANumber) {
    EdicionActiva.Torvalle = false;
    EdicionActiva.Oxtal = true;
    Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
    ConsecutivoCartilla[0][0] = 15;
    dialogos.ResponderMensaje(vbYes);
    EXPECT_TRUE(PidaConsecutivo(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 15);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 41 ")});
}

TEST_F(PruebasConsecutivos, NumberAndDateTogether) {
    FechaCartilla = FechaDeCartilla();
    ASSERT_TRUE(AsignarConsecutivoYFecha(1));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 1);
    const QDate hoy = Hoy();
    EXPECT_EQ(FechaCartilla.Dia, hoy.day());
    EXPECT_EQ(FechaCartilla.Mes, hoy.month());
    EXPECT_EQ(FechaCartilla.Ano, hoy.year());
}

TEST_F(PruebasConsecutivos, NumberTexts) {
    NumerosDeCartillas[0] = 57;
    NumerosDeCartillas[200] = -3;
    EXPECT_EQ(NumeroConsecutivo(0), QStringLiteral("57"));
    EXPECT_EQ(NumeroConsecutivo(200), QStringLiteral("-3"));
}

TEST_F(PruebasConsecutivos, LoadFolderOfADate) {
    const QString datos = CarpetasBodega[0][0];
    EXPECT_EQ(CarpetaDeCargue(7, 3, 2016, false), datos + QStringLiteral("/03-07-16"));
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("/03-07-16")));
    EXPECT_EQ(CarpetaDeCargue(1, 1, 99, false), datos + QStringLiteral("/carguessinfecha"));
    EXPECT_EQ(CarpetaDeCargue(25, 12, 2024, true), datos + QStringLiteral("/12-25-24"));
    EXPECT_TRUE(QFileInfo(datos + QStringLiteral("/12-25-24")).isDir());
    // The current centre is used also under common numbering.
    NumeracionComun = true;
    CentroActual = 2;
    EXPECT_EQ(CarpetaDeCargue(7, 3, 2016, false), CarpetasBodega[0][2] + QStringLiteral("/03-07-16"));
}

// Run by the next test in two separate processes: draws numbers from the numbering file of the
// folder in $KESTRA_CONSECUTIVOS_CARPETA and writes each one to $KESTRA_CONSECUTIVOS_SALIDA.
TEST(TrabajadorConsecutivos, DISABLED_Dibujar) {
    const QString carpeta = qEnvironmentVariable("KESTRA_CONSECUTIVOS_CARPETA");
    const QString salida = qEnvironmentVariable("KESTRA_CONSECUTIVOS_SALIDA");
    ASSERT_FALSE(carpeta.isEmpty());
    CarpetasBodega[0][0] = carpeta;
    QFile archivo(salida);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    for (int i = 0; i < 40; ++i) {
        ConsecutivoCartilla[0][0] = 0;
        ASSERT_TRUE(PidaConsecutivo(1));
        archivo.write(QByteArray::number(ConsecutivoCartilla[0][0]) + '\n');
    }
}

TEST_F(PruebasConsecutivos, TwoProcessesDrawingAtOnceNeverShareANumber) {
    const QString carpeta = CarpetasBodega[0][0];
    QList<QProcess*> procesos;
    QStringList salidas;
    for (int p = 0; p < 2; ++p) {
        auto* proceso = new QProcess;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        salidas << CarpetaTemporal() + QStringLiteral("/salida%1.txt").arg(p);
        entorno.insert(QStringLiteral("KESTRA_CONSECUTIVOS_CARPETA"), carpeta);
        entorno.insert(QStringLiteral("KESTRA_CONSECUTIVOS_SALIDA"), salidas.last());
        proceso->setProcessEnvironment(entorno);
        proceso->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=TrabajadorConsecutivos.DISABLED_Dibujar")});
        procesos << proceso;
    }
    for (QProcess* proceso : procesos) {
        ASSERT_TRUE(proceso->waitForFinished(240000));
        EXPECT_EQ(proceso->exitCode(), 0) << proceso->readAllStandardOutput().toStdString();
        delete proceso;
    }
    QList<int> numeros;
    for (const QString& s : salidas) {
        QFile archivo(s);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        for (const QByteArray& l : archivo.readAll().split('\n'))
            if (!l.isEmpty()) numeros << l.toInt();
    }
    std::sort(numeros.begin(), numeros.end());
    QList<int> esperados;
    for (int i = 1; i <= 80; ++i) esperados << i;
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 81 ")});
}

TEST_F(PruebasConsecutivos, LockThatCannotBeWrittenReportsTheRealCause) {
    // No file may grow (as on a full disk): the lock file itself cannot be written. Nobody else holds
    // the numbering, so the message must not say so; it gives the system's reason at once instead.
    // The same holds when a lock is there that nobody holds (left empty, or by a program that ended):
    // it cannot be taken over when nothing can be written.
    const QByteArray equipo = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* caso;
        std::optional<QByteArray> candado;
    } casos[] = {
        {"sin candado", std::nullopt},
        {"candado vacío", QByteArray()},
        {"candado de un programa que terminó", "2147483646\nkestra\n" + equipo + "\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Escribir(Secuencia(0, 0), {QStringLiteral(" 41 ")});
        const QString candado = Secuencia(0, 0) + QStringLiteral(".lock");
        QFile::remove(candado);
        if (caso.candado) {
            QFile f(candado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*caso.candado);
        }
        const QString mostrado = QString::fromUtf8(EnProcesoConLimiteDeArchivo(0, [&] {
            dialogos.ResponderMensaje(vbOK);
            const bool numerado = PidaConsecutivo(1);
            return ((numerado ? QStringLiteral("<numerado>") : QString()) + dialogos.TextosMostrados().join(u'|'))
                .toUtf8();
        }));
        EXPECT_FALSE(mostrado.contains(QStringLiteral("en uso por otro usuario"))) << mostrado.toStdString();
        EXPECT_TRUE(mostrado.startsWith(QStringLiteral("No fue posible bloquear el archivo de consecutivos  ")))
            << mostrado.toStdString();
        EXPECT_TRUE(mostrado.endsWith(QStringLiteral("Secuencia.dat\rEl archivo es demasiado grande")))
            << mostrado.toStdString();
        EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QStringLiteral(" 41 ")});
    }
}

namespace {

// The file-size limit of this process: 0 while a numbering file is written (as on a full disk), the
// usual one again when the lock is released. Set after the lock is in place, so that only the
// numbering file, which is smaller than any lock file, meets it.
void SinEspacioHastaSoltar(const char* paso);
void EspacioAlSoltar(const char* paso) {
    if (std::string_view(paso) != "antes de soltar") return;
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_FSIZE, &r);
    EntrePasosDelCandado = nullptr;
}
void SinEspacioHastaSoltar(const char* paso) {
    if (std::string_view(paso) != "en su lugar") return;
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &r);
    EntrePasosDelCandado = EspacioAlSoltar;
}

}  // namespace

// Every failure of a draw that has taken the numbering file's lock is told with the lock already
// released: while the message stays open another installation can draw at once. A numbering file
// that cannot be written (a full disk) says why.
TEST_F(PruebasConsecutivos, FailuresAreShownWithTheNumberingFileFree) {
    const QString ruta = ArchivoSecuencia(0, 0);
    const struct {
        const char* caso;
        const char* archivo;
        bool sinEspacio;  // no file may grow once the lock is in place
        QString mensaje;
    } casos[] = {
        {"sin número válido", "abc", false,
         QStringLiteral("El archivo de consecutivos  ") + ruta +
             QStringLiteral("  no se puede leer o no tiene un número válido, revíselo antes de numerar la cartilla")},
        {"número que no se puede incrementar", " 2147483647 ", false,
         QStringLiteral("El archivo de consecutivos  ") + ruta +
             QStringLiteral("  tiene un número que no se puede incrementar, revíselo antes de numerar la cartilla")},
        {"disco lleno", " 41 ", true,
         QStringLiteral("No fue posible guardar el archivo de consecutivos  ") + ruta +
             QStringLiteral("\rEl archivo es demasiado grande")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Escribir(Secuencia(0, 0), {QString::fromLatin1(caso.archivo)});
        // In a child process: the file-size limit and the lock of the look stay there.
        const QString mostrado = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
            QString visto;
            DialogosQueAvisan avisan([&](const QString& texto) {
                // Another installation draws while the message is open.
                CandadoArchivo otro(RutaLocal(ruta), 0);
                visto = texto + (otro.Tomado() ? QStringLiteral("<libre>") : QStringLiteral("<sin tomar>"));
            });
            avisan.ResponderMensaje(vbOK);
            ConsecutivoCartilla[0][0] = 0;
            EntrePasosDelCandado = caso.sinEspacio ? SinEspacioHastaSoltar : nullptr;
            const bool numerado = PidaConsecutivo(1);
            EntrePasosDelCandado = nullptr;
            return ((numerado ? QStringLiteral("<numerado>") : QString()) + visto).toUtf8();
        }));
        EXPECT_EQ(mostrado.toStdString(), (caso.mensaje + QStringLiteral("<libre>")).toStdString());
        EXPECT_EQ(Lineas(Secuencia(0, 0)), QStringList{QString::fromLatin1(caso.archivo)});
    }
}
