// Paths found without regard to letter case, safe replacement, locks, the program folder and the
// scripted dialogs.

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>

#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"

namespace {

class Plataforma : public PruebaKestra {};

void Escribir(const QString& ruta, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

TEST_F(Plataforma, RutasAlmacenadasSeEncuentranSinMayusculas) {
    const QString base = CarpetaTemporal();
    Escribir(base + "/Datos/BODEGA1/Lista.KVZ", "x");
    struct Caso {
        QString almacenada;
        QString esperada;
    } casos[] = {
        {base + "\\datos\\bodega1\\lista.kvz", base + "/Datos/BODEGA1/Lista.KVZ"},
        {"C:" + base + "\\DATOS\\Bodega1\\LISTA.kvz", base + "/Datos/BODEGA1/Lista.KVZ"},
        {base + "\\datos\\nueva\\Otra.kvz", base + "/Datos/nueva/Otra.kvz"},
        {base + "//datos//BODEGA1", base + "/Datos/BODEGA1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(RutaLocal(c.almacenada), c.esperada) << c.almacenada.toStdString();
    EXPECT_EQ(UnirRuta(base, "\\DATOS\\bodega1\\lista.kvz"), base + "/Datos/BODEGA1/Lista.KVZ");
    EXPECT_TRUE(ExisteArchivo(base + "\\DATOS\\BODEGA1\\LISTA.KVZ"));
    EXPECT_FALSE(ExisteCarpeta(base + "\\DATOS\\BODEGA1\\LISTA.KVZ"));
    EXPECT_TRUE(ExisteCarpeta(base + "\\datos"));
    EXPECT_TRUE(BuscarSinMayusculas(base + "/no/existe").isEmpty());
}

// The two three-answer looks: the file look finds only a file and the folder look only a folder,
// each found without regard to letter case. A folder where a file is wanted is a file that cannot be
// read, told with its reason; a file where a folder is wanted answers "not there"; neither gives
// `local`. A path the system could not look at (an I/O error, a folder this user may not enter or list)
// is told with its reason by either look, whatever stands there.
TEST_F(Plataforma, LasMiradasDistinguenArchivoDeCarpeta) {
    const QString base = CarpetaTemporal();
    Escribir(base + "/Datos/Lista.KVZ", "x");
    Escribir(base + "/cerrada/lista.kvz", "x");
    Escribir(base + "/sin_listar/lista.kvz", "x");
    const QString sinPermiso = "No tiene permiso para hacerlo en esa carpeta o archivo";
    const struct {
        const char* caso;
        QString ruta;
        QString archivo;  // what the file look answers: "Existe <local>", "NoExiste" or "NoSePudoVer <motivo>"
        QString carpeta;  // the same for the folder look
        int mirada = 0;   // the error a look at the paths ending in "/Lista.KVZ" answers (0: none)
        bool comoOtroUsuario = false;
    } casos[] = {
        {"archivo", base + "\\DATOS\\lista.kvz", "Existe " + base + "/Datos/Lista.KVZ", "NoExiste"},
        {"carpeta", base + "\\datos", "NoSePudoVer Es una carpeta, no un archivo", "Existe " + base + "/Datos"},
        {"nada", base + "\\datos\\otra.kvz", "NoExiste", "NoExiste"},
        {"ruta bajo un archivo", base + "\\datos\\lista.kvz\\x", "NoExiste", "NoExiste"},
        {"error de la unidad al mirar", base + "/Datos/Lista.KVZ",
         "NoSePudoVer Error de lectura o escritura en el dispositivo",
         "NoSePudoVer Error de lectura o escritura en el dispositivo", EIO},
        {"carpeta en la que no se puede entrar", base + "/cerrada/lista.kvz", "NoSePudoVer " + sinPermiso,
         "NoSePudoVer " + sinPermiso, 0, true},
        // Only a listing finds the file written with other letter case.
        {"carpeta que no se puede listar", base + "/sin_listar/LISTA.KVZ", "NoSePudoVer " + sinPermiso,
         "NoSePudoVer " + sinPermiso, 0, true},
    };
    // Both looks at a path, as "<file look>|<folder look>".
    const auto mirar = [](const QString& ruta) {
        QString texto;
        for (const auto buscar : {HallarSinMayusculas, HallarCarpetaSinMayusculas}) {
            QString local = "<sin tocar>";
            QString motivo = "<sin motivo>";
            const Hallazgo h = buscar(ruta, &local, &motivo);
            if (!texto.isEmpty()) texto += '|';
            if (h == Hallazgo::Existe) texto += "Existe " + local;
            if (h == Hallazgo::NoExiste) texto += local == "<sin tocar>" ? "NoExiste" : "NoExiste " + local;
            if (h == Hallazgo::NoSePudoVer)
                texto += "NoSePudoVer " + motivo + (local == "<sin tocar>" ? "" : " " + local);
        }
        return texto;
    };
    const QFileDevice::Permissions entrar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(base, entrar));
    ASSERT_TRUE(QFile::setPermissions(base + "/cerrada", QFileDevice::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(base + "/sin_listar",
                                      QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString visto;
        if (c.comoOtroUsuario) {
            // The administrator may enter and list any folder: the look is made as "nobody".
            visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    return QByteArray("<sin cambiar de usuario>");
                return mirar(c.ruta).toUtf8();
            }));
        } else {
            std::optional<MiradaQueFalla> falla;
            if (c.mirada != 0) falla.emplace("/Lista.KVZ", c.mirada);
            visto = mirar(c.ruta);
        }
        EXPECT_EQ(visto, c.archivo + '|' + c.carpeta);
    }
    ASSERT_TRUE(QFile::setPermissions(base + "/cerrada", entrar));
    ASSERT_TRUE(QFile::setPermissions(base + "/sin_listar", entrar));
}

TEST_F(Plataforma, CrearCarpetaUnNivelOTodos) {
    const QString base = CarpetaTemporal();
    EXPECT_FALSE(CrearCarpeta(base + "\\a\\b\\c", false));
    EXPECT_TRUE(CrearCarpeta(base + "\\a\\b\\c", true));
    EXPECT_TRUE(QFileInfo(base + "/a/b/c").isDir());
    EXPECT_TRUE(CrearCarpeta(base + "\\A\\B\\d", false));  // found as a/b, one level created
    EXPECT_TRUE(QFileInfo(base + "/a/b/d").isDir());
}

TEST_F(Plataforma, ReemplazoSeguroConservaElArchivoAnteriorSiFalla) {
    const QString ruta = CarpetaTemporal() + "/lista.txt";
    ASSERT_TRUE(ReemplazarArchivo(ruta, "primero"));
    QString error;
    // A target whose folder does not exist cannot be written; a read-only folder cannot take the
    // temporary file: either way the old content stays.
    EXPECT_FALSE(ReemplazarArchivo(CarpetaTemporal() + "/falta/lista.txt", "x", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(CarpetaTemporal(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool escribio = ReemplazarArchivo(ruta, "segundo");
    QFile::setPermissions(CarpetaTemporal(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenido = f.readAll();
    if (!escribio)
        EXPECT_EQ(contenido, "primero");  // root may write anyway; then it must be whole
    else
        EXPECT_EQ(contenido, "segundo");
}

TEST_F(Plataforma, ReemplazoSeguroQueNoCabeDejaElArchivoAnterior) {
    const QString ruta = CarpetaTemporal() + "/tablas.txt";
    ASSERT_TRUE(ReemplazarArchivo(ruta, "anterior"));
    // A file-size limit below the new content: the write is cut part way and must not replace the
    // previous file, nor be answered as written.
    LimiteDeArchivo limite(1024);
    ASSERT_TRUE(limite.Puesto());
    QString error;
    const bool escribio = ReemplazarArchivo(ruta, QByteArray(8000, 'x'), &error);
    limite.Quitar();
    EXPECT_FALSE(escribio);
    EXPECT_FALSE(error.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
    EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden), QStringList{"tablas.txt"});
}

TEST_F(Plataforma, ReemplazoPorPartesSePoneSoloAlCompletar) {
    const QString ruta = CarpetaTemporal() + "/grande.pdf";
    ASSERT_TRUE(ReemplazarArchivo(ruta, "anterior"));
    auto contenido = [&] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se pudo leer)");
    };
    {
        // Parts handed over one by one are the file's content once completed, and not before.
        ReemplazoArchivo r;
        ASSERT_TRUE(r.Abrir(ruta));
        for (const char* parte : {"uno ", "dos ", "", "tres"}) {
            ASSERT_TRUE(r.Agregar(parte, qint64(strlen(parte))));
            EXPECT_EQ(contenido(), "anterior");
        }
        QString error;
        ASSERT_TRUE(r.Completar(&error)) << error.toStdString();
        EXPECT_EQ(contenido(), "uno dos tres");
        EXPECT_FALSE(r.Abierto());
    }
    {
        // Given up part way: the previous file stays.
        ReemplazoArchivo r;
        ASSERT_TRUE(r.Abrir(ruta));
        ASSERT_TRUE(r.Agregar("medio", 5));
        r.Descartar();
        EXPECT_EQ(contenido(), "uno dos tres");
    }
    {
        // A part that does not fit under the file-size limit fails, takes the temporary file away,
        // and nothing can be completed after it.
        LimiteDeArchivo limite(1024);
        ASSERT_TRUE(limite.Puesto());
        ReemplazoArchivo r;
        const bool abierto = r.Abrir(ruta);
        const QByteArray mucho(8000, 'x');
        QString error;
        const bool agregado = abierto && r.Agregar("cabe", 4) && r.Agregar(mucho.constData(), mucho.size(), &error);
        QString alCompletar;
        const bool completado = r.Completar(&alCompletar);
        limite.Quitar();
        ASSERT_TRUE(abierto);
        EXPECT_FALSE(agregado);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(completado);
        EXPECT_FALSE(alCompletar.isEmpty());
    }
    EXPECT_EQ(contenido(), "uno dos tres");
    EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden), QStringList{"grande.pdf"});
}

TEST_F(Plataforma, CandadoExcluyeAUnSegundo) {
    const QString ruta = CarpetaTemporal() + "/numeros.txt";
    CandadoArchivo primero(ruta);
    ASSERT_TRUE(primero.Tomado());
    CandadoArchivo segundo(ruta, 50);
    EXPECT_FALSE(segundo.Tomado());
}

TEST_F(Plataforma, CarpetaProgramaSeCreaDesdeLaDeFabrica) {
    const QString destino = CarpetaTemporal() + "/nuevo";
    qputenv("KESTRA_HOME", destino.toLocal8Bit());
    ASSERT_TRUE(PrepararCarpetaPrograma());
    EXPECT_EQ(CarpetaPrograma(), destino);
    EXPECT_TRUE(QFileInfo(destino + "/README.md").isFile());
    qunsetenv("KESTRA_HOME");
    OlvidarCarpetaPrograma();
}

// A program folder the system could not look at, or could not list, is not taken for a new one: the
// shipped folder is not copied over the office's files, and the preparation fails.
TEST_F(Plataforma, CarpetaProgramaQueNoSePudoVerNoSeReemplaza) {
    const QString destino = CarpetaTemporal() + "/kestra_casa";
    ASSERT_TRUE(QDir().mkpath(destino));
    QFile propio(destino + "/README.md");
    ASSERT_TRUE(propio.open(QIODevice::WriteOnly));
    ASSERT_EQ(propio.write("de la oficina"), 13);
    propio.close();
    qputenv("KESTRA_HOME", destino.toLocal8Bit());
    for (int error : {EIO, ESTALE}) {
        SCOPED_TRACE(error);
        bool preparada = true;
        {
            const MiradaQueFalla mirada("/kestra_casa", error);
            preparada = PrepararCarpetaPrograma();
        }
        EXPECT_FALSE(preparada);
        QFile f(destino + "/README.md");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("de la oficina"));
        EXPECT_EQ(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"README.md"});
    }
    // Seen, it is kept as it is.
    EXPECT_TRUE(PrepararCarpetaPrograma());
    EXPECT_EQ(CarpetaPrograma(), destino);
    EXPECT_EQ(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"README.md"});
    qunsetenv("KESTRA_HOME");
    OlvidarCarpetaPrograma();
}

TEST_F(Plataforma, DialogosGuionadosRegistranYResponden) {
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderEntrada("R09");
    EXPECT_EQ(MsgBox("¿Guardar?", vbYesNoCancel + vbQuestion, "Kestra"), vbNo);
    EXPECT_EQ(InputBox("Referencia"), "R09");
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({"¿Guardar?", "Referencia"}));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    // Nothing queued: recorded as unexpected.
    EXPECT_EQ(MsgBox("otro", vbYesNo), vbNo);
    EXPECT_EQ(dialogos.Inesperados().size(), 1);
    dialogos.Limpiar();
}

TEST_F(Plataforma, TerminarLanzaEnPruebas) {
    EXPECT_THROW(TerminarPrograma(), ProgramaTerminado);
}

TEST_F(Plataforma, EdicionDeLaCompilacion) {
    EXPECT_TRUE(EdicionActiva.Torvalle);
    EXPECT_TRUE(EdicionActiva.EdicionGrupoERP);
    EXPECT_TRUE(EdicionActiva.EdicionLibreriaEnArchivo);
    EXPECT_TRUE(EdicionActiva.EdicionProtegeSubidas);
    EXPECT_TRUE(EdicionActiva.EdicionNumeracionLocal);
    EXPECT_FALSE(EdicionActiva.EdicionDosBodegas);
    EXPECT_FALSE(EdicionActiva.General());
    EXPECT_TRUE(Edicion().General());
    EXPECT_EQ(FormatoDosDecimales, "#####.00");
    EXPECT_EQ(FormatoUnDecimal, "#####.0");
    EXPECT_EQ(FormatoNueveDecimales, "#####.000000000");
    EXPECT_EQ(FormatoOchoDecimales, "#####.00000000");
}

}  // namespace
