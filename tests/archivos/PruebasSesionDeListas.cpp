// The start-up check and the working state set up from the shipped program folder, and the
// start-up failure paths.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/EntornoDirectorio.h"
#include "comun/LecturaCortada.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"

namespace {
class PruebasSesionDeListas : public PruebaDirectorio {
protected:
    // The start-up: centres, configuration check, working state.
    int16_t Arrancar() {
        LeaCentrosDeOperacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        EXPECT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        return exito;
    }
    // A two-warehouse installation whose shared folder holds the bar and mesh libraries, started once
    // so that its local libraries are copies of them; the shared ones then change, so that a copy over
    // a local library shows in its bytes. Answers the shared folder.
    QString LibreriasLocalesYCompartidas() {
        EdicionDosBodegas();
        const QString comun = Carpeta(QStringLiteral("comun"));
        QFile::copy(programa + QStringLiteral("/torv.BRR2"), comun + QStringLiteral("/torv.BRR2"));
        QFile::copy(programa + QStringLiteral("/torv.MLL2"), comun + QStringLiteral("/torv.MLL2"));
        QStringList bloque = {Carpeta(QStringLiteral("b0")), Carpeta(QStringLiteral("b1")), QStringLiteral(" 0 ")};
        for (int i = 0; i < 11; ++i) bloque << comun;
        Escribir(CarpetaConfiguracionLectura() + QStringLiteral("/adato.txt"),
                 QStringList{QStringLiteral("VERSION 11")} + bloque);
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        RevisarConfiguracionInicial();
        dialogos.Limpiar();
        Escribir(comun + QStringLiteral("/torv.BRR2"), {QStringLiteral("OTRA LIBRERIA DE BARRAS")});
        Escribir(comun + QStringLiteral("/torv.MLL2"), {QStringLiteral("OTRA LIBRERIA DE MALLAS")});
        return comun;
    }
    static QByteArray Bytes(const QString& ruta) {
        QByteArray b;
        EXPECT_TRUE(LeerArchivoEntero(ruta, b)) << ruta.toStdString();
        return b;
    }
    // The start check: what it showed, then "<terminado>" when it ended the program and how many times
    // it offered the data-folder dialog.
    QStringList RevisarYContar() {
        int directorio = 0;
        RegistrarDialogoDirectorioDatos([&](VarianteDirectorioDatos) {
            ++directorio;
            return false;
        });
        for (int i = 0; i < 4; ++i) dialogos.ResponderMensaje(vbOK);
        QStringList visto;
        try {
            RevisarConfiguracionInicial();
        } catch (const ProgramaTerminado&) {
            visto << QStringLiteral("<terminado>");
        }
        RegistrarDialogoDirectorioDatos(nullptr);
        if (directorio > 0) visto << QStringLiteral("<directorio ") + QString::number(directorio) + QLatin1Char('>');
        return dialogos.TextosMostrados() + visto;
    }
};

float PesoDe(const QString& nombre) {
    const int16_t k = IndiceBarraPorNomenclatura(nombre);
    return k > 0 ? Barras[size_t(k)].W[size_t(BaseDePesos)] : -1;
}
}  // namespace

TEST_F(PruebasSesionDeListas, FreshMachineSetsUpWithoutAQuestion) {
    Elementos(0, 1).Nombre = QStringLiteral("V-1");
    NumeroElementos[0] = 1;
    NumeroGrupos = 4;
    ConsecutivoCartilla[1][0] = 33;
    CentroActual = 0;
    ASSERT_EQ(Arrancar(), -1);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_EQ(NumeroCentros, 0);
    EXPECT_EQ(CentrosOperacion[0].Codigo, QStringLiteral("01"));
    EXPECT_EQ(CarpetasBodega[0][0], programa);
    // The catalogues shipped: eleven bar sizes from 6 mm to 1-3/8", nine welded meshes.
    EXPECT_EQ(NumeroBarras, 11);
    EXPECT_EQ(NumeroBarrasBase, 11);
    EXPECT_EQ(NumeroMallas, 9);
    EXPECT_EQ(NumeroMallasBase, 9);
    EXPECT_EQ(BaseDePesos, 1);
    // Weights per metre: tabled 6 mm, and the bar standard's nominal masses for the inch bars.
    EXPECT_NEAR(PesoDe(QStringLiteral("6MM")), 0.222f, 0.0005f);
    EXPECT_FLOAT_EQ(PesoDe(QStringLiteral("1/2")), 0.994f);
    EXPECT_FLOAT_EQ(PesoDe(QStringLiteral("#4")), 0.994f);
    EXPECT_FLOAT_EQ(PesoDe(QStringLiteral("#3")), 0.560f);
    EXPECT_FLOAT_EQ(PesoDe(QStringLiteral("#10")), 6.404f);
    EXPECT_FLOAT_EQ(PesoDe(QStringLiteral("13/8")), 7.907f);
    EXPECT_GT(IndiceBarraPorNomenclatura(QStringLiteral("13/8")), 0);
    EXPECT_GT(IndiceMallaPorNomenclatura(QStringLiteral("M-131")), 0);
    // A clean working state.
    EXPECT_EQ(NumeroElementos[0], 0);
    EXPECT_TRUE(Elementos(0, 1).Nombre.isEmpty());
    EXPECT_EQ(NumeroGrupos, 1);
    EXPECT_EQ(Grupos[1].Nombre, QStringLiteral("Total"));
    EXPECT_NE(Grupos[1].Seleccionado, 0);
    EXPECT_EQ(ConsecutivoCartilla[1][0], 0);
    const QDate hoy = Hoy();
    EXPECT_EQ(FechaCartilla.Dia, hoy.day());
    EXPECT_EQ(FechaCartilla.Mes, hoy.month());
    EXPECT_EQ(FechaCartilla.Ano, hoy.year());
    EXPECT_EQ(FechaSubida.Dia, 0);
    EXPECT_EQ(TextoSubida, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(EstilosTexto[1].Fuente, QStringLiteral("Arial"));
    EXPECT_TRUE(ArchivoVariablesImpresion.isEmpty());
}

TEST_F(PruebasSesionDeListas, NewScheduleKeepsOnlySomeGeneralData) {
    ASSERT_EQ(Arrancar(), -1);
    Cabeceras[0].NombreCliente = QStringLiteral("ACME");
    Cabeceras[0].NumeroObra = QStringLiteral("77");
    Cabeceras[0].TelefonoObra = QStringLiteral("555");
    Cabeceras[0].VendidoPor = QStringLiteral("ANA");
    Cabeceras[0].Cabecera1 = QStringLiteral("EDIFICIO");
    Cabeceras[0].Aprobada = -1;
    NombreArchivoCartilla = QStringLiteral("/tmp/x.kvz");
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, -1, 0);
    EXPECT_EQ(exito, -1);
    EXPECT_TRUE(Cabeceras[0].NombreCliente.isEmpty());
    EXPECT_TRUE(Cabeceras[0].Cabecera1.isEmpty());
    EXPECT_EQ(Cabeceras[0].Aprobada, 0);
    EXPECT_EQ(Cabeceras[0].NumeroObra, QStringLiteral("77"));
    EXPECT_EQ(Cabeceras[0].TelefonoObra, QStringLiteral("555"));
    EXPECT_EQ(Cabeceras[0].VendidoPor, QStringLiteral("ANA"));
    EXPECT_TRUE(NombreArchivoCartilla.isEmpty());
}

TEST_F(PruebasSesionDeListas, MissingPrintSettingsEndTheProgram) {
    ASSERT_EQ(Arrancar(), -1);
    QFile::remove(programa + QStringLiteral("/Torv.KstImp"));
    QFile::remove(programa + QStringLiteral("/ultimo.KstImp"));
    dialogos.ResponderMensaje(vbOK);
    int16_t exito = 0;
    EXPECT_THROW(IniciarSesionDeListas(exito, -1, -1, 0, 0), ProgramaTerminado);
    EXPECT_EQ(exito, 0);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Falta el archivo ") + programa + QStringLiteral("/ultimo.KstImp")});
}

TEST_F(PruebasSesionDeListas, PrintSettingsWithATrailingBlankAreRefused) {
    ASSERT_EQ(Arrancar(), -1);
    const QString ruta = programa + QStringLiteral("/Torv.KstImp");
    QStringList lineas = Lineas(ruta);
    lineas[0] += QLatin1Char(' ');
    Escribir(ruta, lineas);
    dialogos.ResponderMensaje(vbOK);
    int16_t exito = 0;
    EXPECT_THROW(IniciarSesionDeListas(exito, -1, -1, 0, 0), ProgramaTerminado);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("El archivo   ") + ruta + QStringLiteral("   NO ES VALIDO")});
}

TEST_F(PruebasSesionDeListas, MissingMeshCatalogueEndsTheStartUp) {
    QFile::remove(programa + QStringLiteral("/torv.MLL2"));
    LeaCentrosDeOperacion();
    for (int i = 0; i < 3; ++i) dialogos.ResponderMensaje(vbOK);
    EXPECT_THROW(RevisarConfiguracionInicial(), ProgramaTerminado);
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{QStringLiteral("Revise la existencia del siguiente archivo:    ") + programa + QStringLiteral("/torv.mll2"),
                           QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de mallas")}));
}

TEST_F(PruebasSesionDeListas, MeshCatalogueNotReadLeavesTheSetUpUnfinished) {
    ASSERT_EQ(Arrancar(), -1);
    QFile::remove(programa + QStringLiteral("/torv.MLL2"));
    dialogos.ResponderMensaje(vbOK);
    int16_t exito = -1;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    EXPECT_EQ(exito, 0);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Debe configurar el kestra")});
}

TEST_F(PruebasSesionDeListas, UnreachableDataDirectoryEndsTheStartUp) {
    // A two-warehouse installation whose configured data directory is out of reach: the folder
    // check reports it, the dialog is not accepted, the shared catalogues cannot be copied and the
    // program ends with the shared error flag still set.
    EdicionDosBodegas();
    const QString servidor = CarpetaTemporal() + QStringLiteral("/servidor");
    QStringList bloque = {servidor + QStringLiteral("/bodega0"), servidor + QStringLiteral("/bodega1"), QStringLiteral(" 0 ")};
    for (int i = 0; i < 11; ++i) bloque << servidor + QStringLiteral("/comun");
    Escribir(CarpetaConfiguracionLectura() + QStringLiteral("/adato.txt"), QStringList{QStringLiteral("VERSION 11")} + bloque);
    int mostrado = 0;
    RegistrarDialogoDirectorioDatos([&](VarianteDirectorioDatos) {
        ++mostrado;
        return false;
    });
    for (int i = 0; i < 5; ++i) dialogos.ResponderMensaje(vbOK);
    ErrorCompartido = false;
    EXPECT_THROW(RevisarConfiguracionInicial(), ProgramaTerminado);
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(mostrado, 1);
    const QStringList textos = dialogos.TextosMostrados();
    // The folder check, the dialog, then the writing refuses the same folder (nothing is written),
    // then the bar catalogue cannot be copied.
    const QString noExiste = QStringLiteral("La carpeta ") + servidor + QStringLiteral("/bodega0  no existe o no es accesible");
    EXPECT_EQ(textos, (QStringList{noExiste,
                                   QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de la bodega 0\n") +
                                       servidor + QStringLiteral("/bodega0"),
                                   noExiste,
                                   QStringLiteral("Revise la existencia del siguiente archivo:    ") + servidor +
                                       QStringLiteral("/comun/torv.BRR2"),
                                   QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de barras")}));
    EXPECT_FALSE(QFile::exists(CarpetaConfiguracionEscritura() + QStringLiteral("/adato.kst")));
}

TEST_F(PruebasSesionDeListas, SharedCatalogueCopiedWhenMissingLocally) {
    EdicionDosBodegas();
    const QString comun = Carpeta(QStringLiteral("comun"));
    QFile::copy(programa + QStringLiteral("/torv.BRR2"), comun + QStringLiteral("/torv.BRR2"));
    QFile::copy(programa + QStringLiteral("/torv.MLL2"), comun + QStringLiteral("/torv.MLL2"));
    QStringList bloque = {Carpeta(QStringLiteral("b0")), Carpeta(QStringLiteral("b1")), QStringLiteral(" 0 ")};
    for (int i = 0; i < 11; ++i) bloque << comun;
    Escribir(CarpetaConfiguracionLectura() + QStringLiteral("/adato.txt"), QStringList{QStringLiteral("VERSION 11")} + bloque);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{QStringLiteral("Se hizo una copia de la libreria de barras"),
                                                       QStringLiteral("Se hizo una copia de la libreria de mallas")}));
    EXPECT_EQ(CarpetaLibrerias, CarpetaConfiguracionLectura() + QStringLiteral("/Librerias"));
    EXPECT_TRUE(QFile::exists(CarpetaLibrerias + QStringLiteral("/torv.BRR2")));
    EXPECT_TRUE(QFile::exists(CarpetaLibrerias + QStringLiteral("/torv.mll2")));
    // Present locally now: the next start copies nothing and says nothing.
    dialogos.Limpiar();
    RevisarConfiguracionInicial();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

// The local bar or mesh library that could not be looked at is never replaced by the shared one: the
// start says the file and the reason, and goes on or ends as it does for a missing library (saying
// that the program closes). A read
// cut short does not touch the look: the start goes on without a word and the reader tells it later.
TEST_F(PruebasSesionDeListas, LocalLibraryThatCouldNotBeLookedAtIsNeverCopiedOver) {
    LibreriasLocalesYCompartidas();
    const QString barras = CarpetaLibrerias + QStringLiteral("/torv.BRR2");
    const QString mallas = CarpetaLibrerias + QStringLiteral("/torv.mll2");
    const QByteArray barrasAntes = Bytes(barras);
    const QByteArray mallasAntes = Bytes(mallas);
    ASSERT_FALSE(barrasAntes.isEmpty());
    ASSERT_FALSE(mallasAntes.isEmpty());
    struct Caso {
        const char* libreria;
        QString ruta;
        const char* final;  // what follows the message: the data-folder dialog, or the end
        QStringList cierre;  // what the program says before it ends for a look that failed
    };
    const Caso casos[] = {
        {"barras", barras, "<directorio 1>", {}},
        {"mallas", mallas, "<terminado>", {QStringLiteral("El programa debe cerrarse")}},
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(falla.caso) + " / " + c.libreria);
            const QStringList esperado = falla.mirada == 0 ? QStringList()
                                                           : QStringList{MensajeNoSePudoLeer(c.ruta, falla.motivo)} +
                                                                 c.cierre + QStringList{QString::fromLatin1(c.final)};
            dialogos.Limpiar();
            QStringList visto;
            {
                const ArchivoQueFalla archivo(falla, QStringLiteral("Librerias/") + QFileInfo(c.ruta).fileName(),
                                              QFileInfo(c.ruta).size());
                visto = RevisarYContar();
            }
            EXPECT_EQ(visto, esperado);
            EXPECT_EQ(Bytes(barras), barrasAntes);
            EXPECT_EQ(Bytes(mallas), mallasAntes);
        }
    }
    // A folder in the local library's place is a library that cannot be read: it is told the same way,
    // with the shared one not copied over it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("carpeta / ") + c.libreria);
        const QByteArray antes = Bytes(c.ruta);
        ASSERT_TRUE(QFile::remove(c.ruta));
        ASSERT_TRUE(QDir().mkpath(c.ruta));
        dialogos.Limpiar();
        EXPECT_EQ(RevisarYContar(),
                  QStringList{MensajeNoSePudoLeer(c.ruta, QStringLiteral("Es una carpeta, no un archivo"))} + c.cierre +
                      QStringList{QString::fromLatin1(c.final)});
        EXPECT_TRUE(QFileInfo(c.ruta).isDir());
        ASSERT_TRUE(QDir(c.ruta).removeRecursively());
        ASSERT_TRUE(ReemplazarArchivo(c.ruta, antes));
    }
}

// The shared library that could not be looked at, when the local one is missing: the start ends with
// the file and the reason in place of "check that it exists", and copies nothing.
TEST_F(PruebasSesionDeListas, SharedLibraryThatCouldNotBeLookedAtIsToldWithItsReason) {
    const QString comun = LibreriasLocalesYCompartidas();
    const QString local = CarpetaLibrerias + QStringLiteral("/torv.BRR2");
    ASSERT_TRUE(QFile::remove(local));
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        QStringList visto;
        {
            const MiradaQueFalla mirada(QStringLiteral("comun/torv.BRR2"), falla.mirada);
            visto = RevisarYContar();
        }
        EXPECT_EQ(visto, (QStringList{MensajeNoSePudoLeer(comun + QStringLiteral("/torv.BRR2"), falla.motivo),
                                      QStringLiteral("No hay comunicación con el directorio de datos comunes, o no "
                                                     "existe la base de datos de barras"),
                                      QStringLiteral("<terminado>")}));
        EXPECT_FALSE(QFile::exists(local));
    }
}

// A folder where the shared library should be is a library that cannot be read, not a missing one:
// with the local one missing, the start says the file and that it is a folder, and ends as for a shared
// library it could not look at, copying nothing.
TEST_F(PruebasSesionDeListas, SharedLibraryThatIsAFolderIsToldAsUnreadable) {
    const QString comun = LibreriasLocalesYCompartidas();
    const struct {
        const char* libreria;
        QString local;
        QString compartida;
        QString sinComunicacion;
    } casos[] = {
        {"barras", CarpetaLibrerias + QStringLiteral("/torv.BRR2"), comun + QStringLiteral("/torv.BRR2"),
         QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de "
                        "barras")},
        {"mallas", CarpetaLibrerias + QStringLiteral("/torv.mll2"), comun + QStringLiteral("/torv.MLL2"),
         QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de "
                        "mallas")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.libreria);
        const QByteArray contenido = Bytes(c.compartida);
        ASSERT_TRUE(QFile::remove(c.local));
        ASSERT_TRUE(QFile::remove(c.compartida));
        ASSERT_TRUE(QDir().mkpath(c.compartida));
        dialogos.Limpiar();
        EXPECT_EQ(RevisarYContar(), (QStringList{MensajeNoSePudoLeer(c.compartida, QStringLiteral("Es una carpeta, no "
                                                                                                  "un archivo")),
                                                 c.sinComunicacion, QStringLiteral("<terminado>")}));
        EXPECT_FALSE(QFileInfo::exists(c.local));
        ASSERT_TRUE(QDir(c.compartida).removeRecursively());
        ASSERT_TRUE(ReemplazarArchivo(c.compartida, contenido));
        ASSERT_TRUE(ReemplazarArchivo(c.local, contenido));
    }
}

// A shared library that cannot be copied over the missing local one ends the start with both files and
// the system's reason: the local libraries' folder is a file.
TEST_F(PruebasSesionDeListas, SharedLibraryThatCannotBeCopiedIsToldWithTheReason) {
    const QString comun = LibreriasLocalesYCompartidas();
    const QString librerias = CarpetaLibrerias;
    const QString local = librerias + QStringLiteral("/torv.BRR2");
    const QByteArray contenido = Bytes(local);
    const QByteArray mallas = Bytes(librerias + QStringLiteral("/torv.mll2"));
    const struct {
        const char* caso;
        std::function<void()> preparar;
        QString motivo;
    } casos[] = {
        {"carpeta de librerías que es un archivo",
         [&] {
             ASSERT_TRUE(QDir(librerias).removeRecursively());
             ASSERT_TRUE(ReemplazarArchivo(librerias, "no es una carpeta\r\n"));
         },
         QStringLiteral("Una parte de la ruta no es una carpeta")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar();
        dialogos.Limpiar();
        EXPECT_EQ(RevisarYContar(),
                  (QStringList{QStringLiteral("No fue posible copiar el archivo  ") + comun +
                                   QStringLiteral("/torv.BRR2  en  ") + local + QStringLiteral("\r") + c.motivo,
                               QStringLiteral("<terminado>")}));
        EXPECT_FALSE(QFileInfo(local).isFile());
        // The local libraries as they were, for the next case.
        QFile::remove(librerias);
        QDir(librerias).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(librerias));
        ASSERT_TRUE(ReemplazarArchivo(local, contenido));
        ASSERT_TRUE(ReemplazarArchivo(librerias + QStringLiteral("/torv.mll2"), mallas));
    }
}

// An edition that keeps its libraries in the data folder copies nothing: a library that could not be
// looked at is told with its reason where a missing one is told "Falta el archivo", and the start goes
// on or ends as it does for a missing one.
TEST_F(PruebasSesionDeListas, LibraryOfTheDataFolderThatCouldNotBeLookedAtIsToldWithItsReason) {
    EdicionActiva.Torvalle = false;
    EdicionActiva.Krastel = true;
    LeaCentrosDeOperacion();
    LeerDirectorioDeDatos();  // the folders the start check looks in
    const QString barras = RutaCatalogoBarrasRevision();
    const QString mallas = RutaCatalogoMallasRevision();
    ASSERT_TRUE(barras.endsWith(QStringLiteral("/krastel.brr2"))) << barras.toStdString();
    ASSERT_TRUE(QFile::copy(programa + QStringLiteral("/torv.BRR2"), barras));
    ASSERT_TRUE(QFile::copy(programa + QStringLiteral("/torv.MLL2"), mallas));
    dialogos.Limpiar();
    ASSERT_EQ(RevisarYContar(), QStringList());
    struct Caso {
        const char* libreria;
        QString ruta;
        const char* final;
        QStringList cierre;  // said before the end when the look failed
    };
    const Caso casos[] = {
        {"barras", barras, "<directorio 1>", {}},
        {"mallas", mallas, "<terminado>", {QStringLiteral("El programa debe cerrarse")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.libreria);
        const QByteArray antes = Bytes(c.ruta);
        for (const FallaDeArchivo& falla : FallasDeArchivo()) {
            if (falla.mirada == 0) continue;
            SCOPED_TRACE(falla.caso);
            dialogos.Limpiar();
            QStringList visto;
            {
                const MiradaQueFalla mirada(QFileInfo(c.ruta).fileName(), falla.mirada);
                visto = RevisarYContar();
            }
            EXPECT_EQ(visto, QStringList{MensajeNoSePudoLeer(c.ruta, falla.motivo)} + c.cierre +
                                 QStringList{QString::fromLatin1(c.final)});
            EXPECT_EQ(Bytes(c.ruta), antes);
        }
        // Missing, it is told as before.
        const QString aparte = c.ruta + QStringLiteral(".aparte");
        ASSERT_TRUE(QFile::rename(c.ruta, aparte));
        dialogos.Limpiar();
        EXPECT_EQ(RevisarYContar(),
                  (QStringList{QStringLiteral("Falta el archivo  ") + c.ruta, QString::fromLatin1(c.final)}));
        // A folder in its place is not a missing library: it is told as one that cannot be read.
        ASSERT_TRUE(QDir().mkpath(c.ruta));
        dialogos.Limpiar();
        EXPECT_EQ(RevisarYContar(),
                  QStringList{MensajeNoSePudoLeer(c.ruta, QStringLiteral("Es una carpeta, no un archivo"))} + c.cierre +
                      QStringList{QString::fromLatin1(c.final)});
        ASSERT_TRUE(QDir(c.ruta).removeRecursively());
        ASSERT_TRUE(QFile::rename(aparte, c.ruta));
    }
}

TEST_F(PruebasSesionDeListas, WarehouseSubfolderOnlyWithTwoWarehouses) {
    for (int16_t b : {int16_t(0), int16_t(1)}) {
        BodegaActual = b;
        EXPECT_TRUE(CarpetaBodega().isEmpty());
    }
    EdicionActiva.EdicionDosBodegas = true;
    BodegaActual = 0;
    EXPECT_EQ(CarpetaBodega(), QStringLiteral("\\Bodega0"));
    BodegaActual = 1;
    EXPECT_EQ(CarpetaBodega(), QStringLiteral("\\Bodega1"));
}

TEST_F(PruebasSesionDeListas, LinesCheckedAgainstTheMainCatalogues) {
    ASSERT_EQ(Arrancar(), -1);
    // The bar types stored with the opened schedule: N4 is a 1/2" bar under another name.
    BarrasCartilla[1] = TipoBarra();
    BarrasCartilla[1].Nomenclatura[1] = QStringLiteral("N4");
    BarrasCartilla[1].Diametro = 12.7f;
    BarrasCartilla[1].Fy = 420;
    BarrasCartilla[1].L = 0.15f;
    NumeroBarrasCartilla = 1;
    NumeroMallasCartilla = 0;
    ElementoCartilla& e1 = Elementos(0, 1);
    e1.Nombre = QStringLiteral("VIGA");
    e1.Cantidad = 2;
    e1.NumeroLineas = 5;
    e1.Lineas[1] = QStringLiteral("2 3/8 6");
    e1.Lineas[2] = QStringLiteral("3 n4 5");
    e1.Lineas[3] = QStringLiteral("3 n4 5 L");
    e1.Lineas[4] = QStringLiteral("3 ZZ 5");
    e1.Lineas[5] = QStringLiteral("1 M XX 2 3");
    ElementoCartilla& e2 = Elementos(0, 2);
    e2.Nombre = QStringLiteral("SIN CANTIDAD");
    e2.Cantidad = 0;
    e2.NumeroLineas = 1;
    e2.Lineas[1] = QStringLiteral("3 ZZ 5");
    NumeroElementos[0] = 2;
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    VerificarDiametrosEnLibreria();
    EXPECT_EQ(e1.Lineas[1], QStringLiteral("2 3/8 6"));
    EXPECT_EQ(e1.Lineas[2], QStringLiteral("3  1/2  5  "));
    EXPECT_EQ(e1.Lineas[3], QStringLiteral("3  1/2  5  L.15  "));
    EXPECT_EQ(e1.Lineas[4], QStringLiteral("3 ZZ 5"));
    EXPECT_EQ(e1.Lineas[5], QStringLiteral("1 M XX 2 3"));
    EXPECT_EQ(e2.Lineas[1], QStringLiteral("3 ZZ 5"));
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("Error en la linea 3 ZZ 5"));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Se encontró que : ")));
    EXPECT_TRUE(textos[1].endsWith(QStringLiteral("   En la libreria principal\r(Ver elemento VIGA)\rDebe adicionar este "
                                                  "diámetro (Malla) a la libreria principal (Adicionar y guardar para "
                                                  "todos los usuarios)")));
    EXPECT_EQ(HayError, 0);
}

TEST(EliminarElementoCartilla, LaterElementsMoveDown) {
    struct Caso {
        int16_t eliminado;
        QStringList quedan;
        QList<int16_t> cantidadesGrupo2;
    };
    const Caso casos[] = {
        {1, {QStringLiteral("B"), QStringLiteral("C")}, {20, 30}},
        {3, {QStringLiteral("A"), QStringLiteral("B")}, {10, 20}},
        {2, {QStringLiteral("A"), QStringLiteral("C")}, {10, 30}},
        {4, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {10, 20, 30}},  // not an element
    };
    for (const Caso& caso : casos) {
        NumeroGrupos = 2;
        const QStringList nombres = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        for (int e = 1; e <= 3; ++e) {
            Elementos(0, e).Nombre = nombres[e - 1];
            Elementos(0, e).Cantidad = int32_t(e);
            Elementos(0, e).NumeroLineas = 1;
            Grupos[2].Cantidad[size_t(e)] = int16_t(10 * e);
        }
        NumeroElementos[0] = 3;
        EliminarElemento(caso.eliminado);
        ASSERT_EQ(NumeroElementos[0], caso.quedan.size());
        for (int e = 1; e <= NumeroElementos[0]; ++e) {
            EXPECT_EQ(Elementos(0, e).Nombre, caso.quedan[e - 1]);
            EXPECT_EQ(Grupos[2].Cantidad[size_t(e)], caso.cantidadesGrupo2[e - 1]);
        }
        if (NumeroElementos[0] == 2) {
            EXPECT_TRUE(Elementos(0, 3).Nombre.isEmpty());
            EXPECT_EQ(Elementos(0, 3).NumeroLineas, 0);
            EXPECT_EQ(Grupos[2].Cantidad[3], 0);
        }
    }
    NumeroElementos[0] = 0;
    NumeroGrupos = 1;
}
