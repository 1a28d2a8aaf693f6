// The complexity export: grading, merging and the CSV file, new and appended, byte for byte; an append
// that fails, and two installations appending to one file at once.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <memory>
#include <string>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/CarpetaSinEnlaces.h"
#include "comun/DialogosQueAvisan.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "erp/Complejidades.h"
#include "erp/ExportacionComplejidades.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/DialogosGuionados.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"

namespace {

// What answers the read of the export file after its first block: the file's descriptor is replaced by
// one opened on this path (null: left as it is).
const char* sustitutoDeLaLectura = nullptr;

// Whether the descriptor is the export file's (every whole-file read of the program passes the same
// hook).
bool EsLaExportacion(int descriptor) {
    char ruta[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), ruta, sizeof ruta);
    return n > 0 && std::string(ruta, size_t(n)).ends_with("/complejidades.csv");
}

void SustituirLaLectura(int descriptor) {
    if (!sustitutoDeLaLectura || !EsLaExportacion(descriptor)) return;
    const int otro = ::open(sustitutoDeLaLectura, O_RDONLY | O_CLOEXEC);
    if (otro < 0 || ::dup2(otro, descriptor) < 0) _exit(6);
    ::close(otro);
    sustitutoDeLaLectura = nullptr;
}

// Two installations in two processes: each tells the other through its own pipe when it is about to
// take the export file's lock, and waits there until the other has come as far (at most 20 s).
int avisosEntrePuestos[2][2] = {{-1, -1}, {-1, -1}};
int puestoDeLaPrueba = 0;
void EsperarAlOtroPuesto(const char* paso) {
    static bool esperado = false;
    if (esperado || std::strcmp(paso, "aparte") != 0) return;
    esperado = true;
    const char c = 'L';
    if (write(avisosEntrePuestos[puestoDeLaPrueba][1], &c, 1) != 1) _exit(7);
    pollfd espera{avisosEntrePuestos[1 - puestoDeLaPrueba][0], POLLIN, 0};
    char leido = 0;
    if (poll(&espera, 1, 20000) != 1 || read(espera.fd, &leido, 1) != 1) _exit(8);
}

class ExportacionComplejidades : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        VaciarComplejidades();
        for (int l = 0; l <= MaxListas; ++l) {
            Elementos.VaciarLista(l);
            NumeroElementos[size_t(l)] = 0;
        }
        Grupos.fill(GrupoCartilla{});
        Barras[Barra1_2].RefFigurada[0] = QStringLiteral("FIG12");
        // Bends 0, 12 to 13 mm and 6.5 to 12 m grade 2; everything else the default 1.
        ComplejidadesBarrasEstandar.Filas.push_back({0, 6.5f, 12, 12, 13, 2});
        ComplejidadesBarrasEstandar.NumeroFilas = 1;
        ComplejidadesBarrasEstandar.ComplejidadPorOmision = 1;
        Cabeceras[0] = DatosGenerales{};
        Cabeceras[0].Nit = QStringLiteral("900123");
        Cabeceras[0].NombreCliente = QStringLiteral("Aceros A, B");
        Cabeceras[0].NombreObra = QStringLiteral("Torre 1");
        Cabeceras[0].NumeroObra = QStringLiteral("OB-7");
        Cabeceras[0].DireccionObra = QStringLiteral("Calle 5, 10");
        Cabeceras[0].Cabecera1 = QStringLiteral("Piso 1");
        Cabeceras[0].Cabecera2 = QStringLiteral("Vigas");
        Elemento(1, "V1", 1, {"2 1/2 6"});
        Elemento(2, "V2", 3, {"2 1/2 6", "1 1/2 7", "1 E E10 .2x.3"});
        Elemento(3, "V3", 0, {"5 1/2 6"});
        NumeroGrupos = 2;
        ruta = CarpetaTemporal() + QStringLiteral("/complejidades.csv");
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        VaciarComplejidades();
        ComplejidadesNoLeidas.clear();
        Cabeceras[0] = DatosGenerales{};
        PruebaInterprete::TearDown();
    }
    static void Elemento(int e, const char* nombre, int cantidad, std::initializer_list<const char*> lineas) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QString::fromUtf8(nombre);
        el.Cantidad = cantidad;
        el.NumeroLineas = 0;
        for (const char* l : lineas) el.Lineas[size_t(++el.NumeroLineas)] = QString::fromUtf8(l);
        Grupos[1].Cantidad[size_t(e)] = static_cast<int16_t>(cantidad);
        Grupos[2].Cantidad[size_t(e)] = static_cast<int16_t>(cantidad);
        NumeroElementos[0] = static_cast<int16_t>(std::max<int>(NumeroElementos[0], e));
    }
    QByteArray Contenido() const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The answers of one export: keep the element without quantity, the file, and not open it.
    void Exportar(bool existe) {
        dialogos.ResponderMensaje(vbNo);
        dialogos.ResponderArchivo(ruta);
        if (existe) dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbNo);
        ExportarComplejidades([] { ADD_FAILURE() << "the groups window was not asked for"; });
    }
    QString ruta;
    // The first six fields of every line: customer, work and element header, commas replaced.
    const QByteArray comun = "900123,Aceros A\" \" B,Torre 1,OB-7,Calle 5\" \" 10,Piso 1 / Vigas,";
    const QByteArray titulos =
        "Nit,Nombre cliente,Nombre de la obra, C\xf3"
        "digo de obra, Direcci\xf3n Obra, Elemento, "
        "C\xf3"
        "digo del material, Descripci\xf3n, Cantidad, Complejidad, Tipo figura kestra\r\n";
};

TEST_F(ExportacionComplejidades, ArchivoNuevoYLuegoAgregado) {
    Elemento(4, "V4", 1, {"1 3/8 0.45"});
    Exportar(false);
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    // The same 12.7 mm bar of V1 (2 x 1) and V2 (2 x 3) merge: 8 pieces of 6 m at 0.994 kg/m. The
    // 7 m bar grades 2; the stirrup has no material code; V3 (quantity 0) gives nothing. V4's bar
    // weighs under 1 kg (0.45 m at 0.56 kg/m): written with its leading zero.
    const QByteArray datos = comun + "FIG12,1/2,47.71,1,BARRAS\r\n" + comun + "FIG12,1/2,20.87,2,BARRAS\r\n" + comun +
                             ",E10,3.60,0,ESTRIBOS\r\n" + comun + ",3/8,0.25,1,BARRAS\r\n";
    EXPECT_EQ(Contenido(), titulos + datos);
    EXPECT_EQ(dialogos.TextosMostrados().first(),
              QStringLiteral("El elemento V3  tiene cantidad CERO, desea modificarlo"));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Desea ver el archivo "));

    Exportar(true);
    EXPECT_EQ(Contenido(), titulos + datos + "\r\n" + datos);
    EXPECT_TRUE(dialogos.TextosMostrados().contains(QStringLiteral("Se adicionarán datos a los existentes ")));
}

// Tables whose file could not be read at start are read again by the export: while the file still
// fails, the export is refused with the reason and asks for no file; once the folder is back, it grades
// the lines with the tables it now reads, without a restart.
TEST_F(ExportacionComplejidades, LasTablasQueNoSeLeyeronSeLeenDeNuevoAlExportar) {
    UsarCarpetaProgramaTemporal();
    ASSERT_TRUE(GuardarComplejidades());  // the 7 m bar grades 2, every other line the default 1
    const QString tablas = RutaLocal(RutaComplejidades());
    QFile archivo(tablas);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray escritas = archivo.readAll();
    archivo.close();
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        QFile::remove(ruta);
        VaciarComplejidades();
        dialogos.Limpiar();
        const QString noLeido =
            QStringLiteral("No fue posible leer el archivo ") + tablas + QLatin1Char('\r') + falla.motivo;
        {
            const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/complejidades.txt"), escritas.size());
            dialogos.ResponderMensaje(vbOK);
            LeerComplejidades();  // at start
            dialogos.ResponderMensaje(vbOK);
            ExportarComplejidades([] { ADD_FAILURE() << "the groups window was not asked for"; });
        }
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
        EXPECT_FALSE(QFile::exists(ruta));
        Exportar(false);
        // The element without quantity, the save dialog and the question to open the file.
        EXPECT_EQ(dialogos.TextosMostrados().size(), 5) << dialogos.TextosMostrados().join('|').toStdString();
        EXPECT_EQ(dialogos.TextosMostrados().value(2),
                  QStringLiteral("El elemento V3  tiene cantidad CERO, desea modificarlo"));
        EXPECT_TRUE(dialogos.Inesperados().isEmpty());
        EXPECT_EQ(Contenido(), titulos + comun + "FIG12,1/2,47.71,1,BARRAS\r\n" + comun +
                                   "FIG12,1/2,20.87,2,BARRAS\r\n" + comun + ",E10,3.60,0,ESTRIBOS\r\n");
    }
}

// A file chosen that is already there is asked about once, by the export ("Se adicionarán datos a los
// existentes "): the save dialog is told not to ask whether to replace it, which would contradict the
// export's question (the file is appended to, never replaced).
TEST_F(ExportacionComplejidades, UnArchivoExistenteSePreguntaUnaSolaVez) {
    const QByteArray anterior = titulos + comun + "FIG12,1/2,1.00,1,BARRAS\r\n";
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        ASSERT_EQ(archivo.write(anterior), anterior.size());
    }
    Exportar(true);
    QStringList preguntas;
    for (const DialogosGuionados::Mostrado& m : dialogos.Mostrados()) {
        if (m.tipo == DialogosGuionados::Tipo::GuardarArchivo && m.confirmaReemplazo)
            preguntas.append(QStringLiteral("the save dialog's own replace question"));
        if (m.tipo == DialogosGuionados::Tipo::Mensaje && m.texto.contains(QStringLiteral("existentes")))
            preguntas.append(m.texto);
    }
    EXPECT_EQ(preguntas, QStringList{QStringLiteral("Se adicionarán datos a los existentes ")});
}

// A chosen file that could not be looked at is neither taken for a new one (written without the question)
// nor asked about: the file and the reason are told and nothing is written.
TEST_F(ExportacionComplejidades, UnArchivoQueNoSePudoVerNoSeEscribe) {
    const QByteArray anterior = titulos + comun + "FIG12,1/2,1.00,1,BARRAS\r\n";
    ASSERT_TRUE(ReemplazarArchivo(ruta, anterior));
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbNo);
        dialogos.ResponderArchivo(ruta);
        dialogos.ResponderMensaje(vbOK);
        {
            const MiradaQueFalla mirada(QFileInfo(ruta).fileName(), falla.mirada);
            ExportarComplejidades({});
        }
        QStringList mensajes;
        for (const DialogosGuionados::Mostrado& m : dialogos.Mostrados())
            if (m.tipo == DialogosGuionados::Tipo::Mensaje) mensajes << m.texto;
        EXPECT_EQ(mensajes, (QStringList{QStringLiteral("El elemento V3  tiene cantidad CERO, desea modificarlo"),
                                         QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta +
                                             QStringLiteral("\r") + falla.motivo}));
        EXPECT_EQ(Contenido(), anterior);
    }
}

TEST_F(ExportacionComplejidades, LasSalidasSinEscribir) {
    // A cancelled dialog.
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderArchivo(QString());
    ExportarComplejidades({});
    EXPECT_FALSE(QFile::exists(ruta));
    // Cancel on the append question.
    ASSERT_TRUE(QFile(ruta).open(QIODevice::WriteOnly));
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbCancel);
    ExportarComplejidades({});
    EXPECT_EQ(Contenido(), QByteArray());
    // Yes to the element without quantity: the groups window, and the export ends.
    int grupos = 0;
    dialogos.ResponderMensaje(vbYes);
    ExportarComplejidades([&] { ++grupos; });
    EXPECT_EQ(grupos, 1);
    // A single group: the single group is offered; declined, nothing happens.
    NumeroGrupos = 1;
    dialogos.ResponderMensaje(vbCancel);
    ExportarComplejidades({});
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Desea Crear un grupo UNICO de elementos con cantidades de UNO"));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    EXPECT_EQ(Contenido(), QByteArray());
}

// An append that cannot be completed leaves the file byte for byte and says why, once the file's lock
// is free again: a write that fails (a full disk), a read that fails part way (the rest of the file
// comes from a descriptor that answers an I/O error, as a device or a network folder that drops does),
// a read that ends early, the lock held by another installation. The old file is larger than one block
// of the read, so the failure comes after part of it was read.
// A look at the export file answered as a network folder that has dropped does, while its lock is
// held (before it, the file is seen as it is).
QByteArray rutaQueNoSeVe;
int NoSeVeConElCandado(const char* ruta) {
    if (rutaQueNoSeVe != ruta) return 0;
    return ::access((rutaQueNoSeVe + ".lock").constData(), F_OK) == 0 ? ESTALE : 0;
}

TEST_F(ExportacionComplejidades, UnFalloConservaElArchivoYDiceElMotivo) {
    QByteArray anterior = titulos;
    for (int i = 0; anterior.size() < 150000; ++i)
        anterior += comun + "X" + QByteArray::number(i) + ",1/2,1.00,1,BARRAS\r\n";
    const struct {
        const char* caso;
        long limite;            // the file-size limit (as on a full disk)
        const char* sustituto;  // what answers the read after its first block
        bool bloqueado;         // another installation holds the file's lock
        QString motivo;
        bool sinVerConElCandado = false;  // the file cannot be looked at once its lock is taken
    } casos[] = {
        {"escritura que falla", long(anterior.size()) + 20, nullptr, false,
         QStringLiteral("No fue posible guardar el archivo de complejidades  ") + ruta +
             QStringLiteral("\rEl archivo es demasiado grande")},
        {"lectura que falla a medias", 1L << 30, "/proc/self/mem", false,
         QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta +
             QStringLiteral("\rError de lectura o escritura en el dispositivo")},
        {"lectura que termina antes", 1L << 30, "/dev/null", false,
         QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta + QStringLiteral("\rSe leyeron ") +
             QString::number(64 * 1024) + QStringLiteral(" bytes de los ") + QString::number(anterior.size()) +
             QStringLiteral(" que tiene el archivo")},
        {"candado de otro puesto", 1L << 30, nullptr, true,
         QStringLiteral("No fue posible bloquear el archivo de complejidades  ") + ruta +
             QStringLiteral("\rEl archivo está en uso por otro usuario")},
        // The network folder drops just as the file is looked at again under its lock: a file that
        // could not be looked at is not a missing one to be written anew.
        {"archivo que no se puede ver", 1L << 30, nullptr, false,
         QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta +
             QStringLiteral("\rSe perdió la conexión con la carpeta compartida"),
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(ReemplazarArchivo(ruta, anterior));
        // In a child process: the limit, the hooks and the other installation's lock stay there.
        const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(caso.limite, [&] {
            std::unique_ptr<CandadoArchivo> otroPuesto;
            if (caso.bloqueado) otroPuesto = std::make_unique<CandadoArchivo>(ruta);
            EsperaCandadoComplejidades = 0;
            sustitutoDeLaLectura = caso.sustituto;
            DuranteLaLecturaDeUnArchivo = SustituirLaLectura;
            if (caso.sinVerConElCandado) {
                rutaQueNoSeVe = QFile::encodeName(ruta);
                AlMirarUnArchivo = NoSeVeConElCandado;
            }
            QStringList mensajes;
            DialogosQueAvisan avisan([&](const QString& texto) {
                // Another installation exports while the message is open.
                bool libre = true;
                if (!caso.bloqueado) libre = CandadoArchivo(ruta, 0).Tomado();
                mensajes << texto + (libre ? QString() : QStringLiteral("<con el candado tomado>"));
            });
            avisan.ResponderMensaje(vbNo);
            avisan.ResponderArchivo(ruta);
            avisan.ResponderMensaje(vbOK);
            avisan.ResponderMensaje(vbOK);  // the failure
            avisan.ResponderMensaje(vbNo);
            ExportarComplejidades({});
            return (mensajes.join(QLatin1Char('|')) + avisan.Inesperados().join(QLatin1Char('|'))).toUtf8();
        }));
        EXPECT_EQ(visto, QStringLiteral("El elemento V3  tiene cantidad CERO, desea modificarlo|Se adicionarán datos a "
                                        "los existentes |") +
                             caso.motivo + QStringLiteral("|Desea ver el archivo "));
        const QByteArray queda = Contenido();
        EXPECT_TRUE(queda == anterior) << "the file holds " << queda.size() << " bytes of " << anterior.size();
    }
}

// Two installations export to one file at the same time: both have looked at the file before either
// takes its lock, and each stalls in the middle of its read for longer than the other needs to read
// it. Every line of both exports ends in the file, whether it was there before or both create it.
TEST_F(ExportacionComplejidades, DosPuestosAgreganALaVez) {
    const QByteArray anterior = titulos + comun + "X,1/2,1.00,1,BARRAS\r\n";
    QByteArray datos[2];
    for (int w = 0; w < 2; ++w) {
        const QByteArray obra = w == 0 ? "Torre A" : "Torre B";
        QByteArray propio = comun;
        propio.replace("Torre 1", obra);
        datos[w] = propio + "FIG12,1/2,47.71,1,BARRAS\r\n" + propio + "FIG12,1/2,20.87,2,BARRAS\r\n" + propio +
                   ",E10,3.60,0,ESTRIBOS\r\n";
    }
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "archivo que ya existe" : "archivo nuevo");
        QFile::remove(ruta);
        if (existe) {
            ASSERT_TRUE(ReemplazarArchivo(ruta, anterior));
        }
        for (auto& tubo : avisosEntrePuestos) ASSERT_EQ(pipe(tubo), 0);
        pid_t puestos[2] = {0, 0};
        for (int w = 0; w < 2; ++w) {
            puestos[w] = fork();
            ASSERT_GE(puestos[w], 0);
            if (puestos[w] != 0) continue;
            alarm(60);  // a child left waiting by a failed test ends by itself
            puestoDeLaPrueba = w;
            Cabeceras[0].NombreObra = w == 0 ? QStringLiteral("Torre A") : QStringLiteral("Torre B");
            EntrePasosDelCandado = EsperarAlOtroPuesto;
            DuranteLaLecturaDeUnArchivo = [](int descriptor) {
                if (EsLaExportacion(descriptor)) ::usleep(400000);
            };
            QStringList mensajes;
            DialogosQueAvisan avisan([&](const QString& texto) { mensajes << texto; });
            avisan.ResponderMensaje(vbNo);
            avisan.ResponderArchivo(ruta);
            if (existe) avisan.ResponderMensaje(vbOK);
            avisan.ResponderMensaje(vbNo);
            ExportarComplejidades({});
            const bool bien = avisan.Inesperados().isEmpty() && mensajes.size() == (existe ? 3 : 2) &&
                              mensajes.last() == QStringLiteral("Desea ver el archivo ");
            _exit(bien ? 0 : 2);
        }
        for (const pid_t puesto : puestos) {
            int estado = 0;
            ASSERT_EQ(waitpid(puesto, &estado, 0), puesto);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "estado " << estado;
        }
        for (auto& tubo : avisosEntrePuestos)
            for (int& extremo : tubo) close(extremo);
        const QByteArray inicio = existe ? anterior + "\r\n" : titulos;
        const QByteArray queda = Contenido();
        EXPECT_TRUE(queda == inicio + datos[0] + "\r\n" + datos[1] || queda == inicio + datos[1] + "\r\n" + datos[0])
            << queda.toStdString();
    }
}

TEST_F(ExportacionComplejidades, TextosDeLasFamilias) {
    const struct {
        int16_t tipo;
        const char* texto;
    } casos[] = {{1, "BARRAS"},
                 {6, "BARRAS"},
                 {15, "BARRAS"},
                 {2, "Polilineas"},
                 {3, "Resortes - espirales"},
                 {4, "CIRCULARES"},
                 {5, "ESTRIBOS"},
                 {9, "ESTRIBOS"},
                 {11, "ESTRIBOS"},
                 {13, "ESTRIBOS"},
                 {7, "MALLAS"},
                 {8, "Acordeones"},
                 {10, "Figura sin definir"},
                 {12, "Chipa"},
                 {14, "Paquetes"},
                 {16, "Burrito tridimensional"},
                 {17, "Joist"},
                 {18, "Figura sin definir"},
                 {19, "Pasajunta"},
                 {20, "Pilote"},
                 {0, "Figura sin definir"}};
    for (const auto& c : casos) EXPECT_EQ(MensajesegunNfigura(c.tipo), QString::fromUtf8(c.texto)) << c.tipo;
}

}  // namespace
