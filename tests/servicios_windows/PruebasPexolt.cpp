// The services library as a client sees it: loaded with dlopen, every member called through its
// exported entry point. Each test runs under a throw-away home, XDG folders and a PATH that starts
// with a folder of stand-in programs.
#include <dlfcn.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comun/LecturaCortada.h"
#include "servicios_windows/pexolt.h"

namespace {

// Opens the library once per process: the function-local static is set on the first call only, and
// every later call returns the same handle. If the load fails, the handle stays null for all
// tests. RTLD_NOW resolves every symbol at load time, so an unresolved symbol makes the load
// itself fail, and SetUp then reports it through dlerror. The handle is never closed.
void* Biblioteca() {
    static void* biblioteca = dlopen(PEXOLT_RUTA, RTLD_NOW | RTLD_LOCAL);
    return biblioteca;
}

template <typename F>
F Entrada(const char* nombre) {
    // Looks up the symbol afresh on every call. When the library is not loaded or the name is not
    // exported, it records a non-fatal failure, the test goes on, and the returned pointer is
    // null.
    void* simbolo = Biblioteca() ? dlsym(Biblioteca(), nombre) : nullptr;
    if (!simbolo) ADD_FAILURE() << "no exporta " << nombre;
    return reinterpret_cast<F>(simbolo);
}

// A text of the library's allocator, freed at the end of the scope.
struct Texto {
    // Owned string from the library's allocator. It may be null, and the library may replace it
    // through operator&.
    char* p = nullptr;
    // Sends the UTF-8 bytes of t to pexolt_NuevoTexto, so the text is allocated on the library's
    // side, as the entry points expect.
    explicit Texto(const QString& t = {}) {
        auto nuevo = Entrada<char* (*)(const char*)>("pexolt_NuevoTexto");
        p = nuevo(t.toUtf8().constData());
    }
    // Frees whatever p holds at destruction through pexolt_LiberarTexto. That is the string the
    // library left there, which need not be the one made in the constructor.
    ~Texto() { Entrada<void (*)(char*)>("pexolt_LiberarTexto")(p); }
    // Copying is deleted so that two objects never free the same pointer.
    Texto(const Texto&) = delete;
    Texto& operator=(const Texto&) = delete;
    // Overloaded so that a test can write &t where an entry point takes char**: the library gets
    // the address of p and can read and replace the text in place.
    char** operator&() { return &p; }
    // A null p reads as an empty string, so an output the library cleared or never set compares
    // equal to QString().
    QString q() const { return QString::fromUtf8(p ? p : ""); }
};

QString DescripcionError() {
    // Copies the library's description of the last failure into a QString.
    return QString::fromUtf8(Entrada<const char* (*)()>("pexolt_DescripcionError")());
}

using TextoAEntero = PexoltResultado (*)(char**, int16_t*);
using SoloTexto = PexoltResultado (*)(char**);

// The int16_t results use -1 for true and 0 for false. The tests compare with these exact values,
// so 1 would not count as true.
constexpr int16_t Verdadero = -1;
constexpr int16_t Falso = 0;

bool EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    // True only when the file opened for writing (created or truncated) and every byte was
    // written.
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

QString LeerArchivo(const QString& ruta) {
    QFile f(ruta);
    // Returns a null QString when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Waits for a file that a started program writes: the test programs write one line per argument
// and then "fin", so the file is whole only once that last line is there.
QString EsperarArchivo(const QString& ruta) {
    QElapsedTimer reloj;
    reloj.start();
    // Polls every 20 ms for up to 10 seconds. On timeout it returns an empty string, which the
    // caller's comparison then rejects.
    while (reloj.elapsed() < 10000) {
        const QString s = LeerArchivo(ruta);
        // The bare "fin\n" case covers a program run with no arguments. Requiring the newline
        // before "fin" means only a whole last line counts, not a line that merely ends in those
        // letters.
        if (s == QStringLiteral("fin\n") || s.endsWith(QStringLiteral("\nfin\n"))) return s;
        QThread::msleep(20);
    }
    return {};
}

class Pexolt : public ::testing::Test {
protected:
    // Each ASSERT here aborts the test before its body runs, so no test touches the real home or
    // PATH.
    void SetUp() override {
        ASSERT_NE(Biblioteca(), nullptr) << dlerror();
        ASSERT_TRUE(raiz_.isValid());
        // Saves each variable's value, and whether it was set at all, before anything changes.
        // TearDown can then tell an unset variable from one set to an empty value and restore each
        // exactly.
        for (const char* v : {"HOME", "PATH", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"})
            guardadas_.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
        // Every folder lives under the temporary root and is removed with it when raiz_ is
        // destroyed.
        home = raiz_.path() + QStringLiteral("/casa");
        datos = raiz_.path() + QStringLiteral("/datos");
        config = raiz_.path() + QStringLiteral("/config");
        sistema = raiz_.path() + QStringLiteral("/sistema");
        bin = raiz_.path() + QStringLiteral("/bin");
        trabajo = raiz_.path() + QStringLiteral("/trabajo");
        for (const QString& c : {home, datos, config, sistema, bin, trabajo}) ASSERT_TRUE(QDir().mkpath(c));
        // Points HOME and the XDG folders into the root, so whatever the library reads or writes
        // there starts empty for each test.
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", datos.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        qputenv("XDG_DATA_DIRS", sistema.toUtf8());
        // bin comes first, so programs written by Programa win by name over system ones. /usr/bin
        // and /bin follow so that sh and other tools are still found.
        qputenv("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toUtf8());
    }
    void TearDown() override {
        // Also undoes the PATH and XDG_DATA_DIRS changes that individual tests make, since those
        // names are among the saved ones.
        for (const auto& g : guardadas_) {
            if (g.puesta)
                qputenv(g.nombre, g.valor);
            else
                qunsetenv(g.nombre);
        }
    }
    // A stand-in program in the PATH folder: writes its arguments, one a line, to `salida` and
    // ends with `codigo`.
    void Programa(const QString& nombre, const QString& salida, int codigo = 0) {
        // printf '%s\n' writes each argument verbatim, one per line, with no expansion. The >>
        // appends, so several runs of different programs pile up in one file, and the closing
        // "fin" marks the end of each run for EsperarArchivo.
        const QString guion = QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '") + salida +
                              QStringLiteral("'; done\nprintf 'fin\\n' >> '") + salida + QStringLiteral("'\nexit ") +
                              QString::number(codigo) + QStringLiteral("\n");
        // Calling again with the same name overwrites the script, which is how a test changes its
        // exit code.
        const QString ruta = bin + QLatin1Char('/') + nombre;
        ASSERT_TRUE(EscribirArchivo(ruta, guion.toUtf8()));
        // Owner-only read, write and execute. Without the execute bit the library could not start
        // the script.
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Absolute paths of the folders made in SetUp: home, XDG data, XDG config, the single XDG data
    // dir, the program folder and a scratch folder.
    QString home, datos, config, sistema, bin, trabajo;

private:
    struct Guardada {
        const char* nombre;
        QByteArray valor;
        // False when the variable was unset before the test, so TearDown removes it instead of
        // setting it empty.
        bool puesta;
    };
    // Removed recursively, with everything the test wrote, when the fixture is destroyed after
    // TearDown.
    QTemporaryDir raiz_;
    std::vector<Guardada> guardadas_;
};

// ---------------------------------------------------------------- entry points

TEST_F(Pexolt, ExportaCadaMiembroYNadaDeSusInternos) {
    // The names containing ñ are UTF-8 bytes in this source and must match the exported symbol
    // bytes exactly.
    const char* nombres[] = {"WINAPI_TamañoDirectorio",
                             "WINAPI_ConfiguracionRegional",
                             "WINAPI_EjecutarComando",
                             "WINAPI_VerificarDirectorio",
                             "WINAPI_EspacioDiscoDuro",
                             "WINAPI_CrearPath",
                             "WINAPI_BorrarPath",
                             "WINAPI_AbrirAgregarQuitarApps",
                             "WINAPI_ExisteArchivo",
                             "WINAPI_CapturarVentanaActiva",
                             "WINAPI_CapturarPantalla",
                             "WINAPI_TamañoDeLetras",
                             "WINAPI_ObtenerProcesador",
                             "WINAPI_ObtenerMemoria",
                             "WINAPI_ObtenerWindows",
                             "WINAPI_Pausa",
                             "WINAPI_ObtenerDirectorioDeWindows",
                             "WINAPI_ObtenerDirectorioDeSistema",
                             "WINAPI_SleepMili",
                             "WINAPI_MostrarAccesibilidad",
                             "WINAPI_EjecutarAplicaion",
                             "WINAPI_IniciarBusquedaEnDirectorio",
                             "WINAPI_MoverCursor",
                             "WINAPI_ObtenerHora",
                             "WINAPI_ObtenerProgramFiles",
                             "WINAPI_ObtenerCommonPrograms",
                             "WINAPI_ObtenerDirectorioFONTS",
                             "WINAPI_ObtenerStartMenu",
                             "WINAPI_RegistrarDLL_OCX",
                             "WINAPI_RegistrarPrograma",
                             "WINAPI_NombrePC",
                             "WINAPI_NombreUsuario",
                             "WINAPI_Asociar",
                             "DllRegisterServer",
                             "DllUnregisterServer",
                             "DllGetClassObject",
                             "DllCanUnloadNow"};
    // Counting the list keeps an accidental addition or removal from passing unnoticed.
    EXPECT_EQ(std::size(nombres), 37u);
    for (const char* n : nombres) EXPECT_NE(dlsym(Biblioteca(), n), nullptr) << n;
    // The library's own helpers stay inside it.
    EXPECT_EQ(dlsym(Biblioteca(), "_ZN6pexolt4LeerEPPc"), nullptr);

    // Preset to a non-null value so that the check below proves the call wrote null, rather than
    // leaving the output alone.
    void* objeto = reinterpret_cast<void*>(1);
    EXPECT_EQ(
        Entrada<PexoltResultado (*)(const void*, const void*, void**)>("DllGetClassObject")(nullptr, nullptr, &objeto),
        PEXOLT_CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(objeto, nullptr);
    // The library reports that it can be unloaded.
    EXPECT_EQ(Entrada<PexoltResultado (*)()>("DllCanUnloadNow")(), PEXOLT_S_OK);
}

TEST_F(Pexolt, LosMiembrosSinSentidoEnLinuxLoDicen) {
    // Pairs a name, shown when an expectation fails, with the call to make.
    struct Caso {
        const char* nombre;
        std::function<PexoltResultado()> llamar;
    };
    // t holds an existing folder for the search call; m and r start empty.
    Texto t(QStringLiteral("/tmp")), m, r;
    int32_t x = 10, y = 20, n = 0;
    // Preset to true so that the final check proves the regional call wrote false.
    int16_t b = Verdadero;
    const std::vector<Caso> casos = {
        {"WINAPI_AbrirAgregarQuitarApps",
         [] { return Entrada<PexoltResultado (*)()>("WINAPI_AbrirAgregarQuitarApps")(); }},
        {"WINAPI_MostrarAccesibilidad", [] { return Entrada<PexoltResultado (*)()>("WINAPI_MostrarAccesibilidad")(); }},
        {"WINAPI_CapturarVentanaActiva",
         [] { return Entrada<PexoltResultado (*)()>("WINAPI_CapturarVentanaActiva")(); }},
        {"WINAPI_CapturarPantalla", [] { return Entrada<PexoltResultado (*)()>("WINAPI_CapturarPantalla")(); }},
        {"WINAPI_MoverCursor",
         [&] { return Entrada<PexoltResultado (*)(int32_t*, int32_t*)>("WINAPI_MoverCursor")(&x, &y); }},
        {"WINAPI_ObtenerDirectorioDeWindows",
         [&] { return Entrada<SoloTexto>("WINAPI_ObtenerDirectorioDeWindows")(&r); }},
        {"WINAPI_ObtenerDirectorioDeSistema",
         [&] { return Entrada<SoloTexto>("WINAPI_ObtenerDirectorioDeSistema")(&r); }},
        {"WINAPI_IniciarBusquedaEnDirectorio",
         [&] {
             // The search call gets the folder "/tmp", an empty second text and a count of zero.
             return Entrada<PexoltResultado (*)(char**, char**, int32_t*)>("WINAPI_IniciarBusquedaEnDirectorio")(&t, &m,
                                                                                                                 &n);
         }},
        {"WINAPI_ConfiguracionRegional",
         [&] {
             // These two texts live only for this call and are freed when the lambda returns.
             Texto d(QStringLiteral(",")), mil(QStringLiteral("."));
             // Passes null for the third text, so this entry point is called without that argument
             // at all.
             return Entrada<PexoltResultado (*)(char**, char**, char**, int16_t*)>("WINAPI_ConfiguracionRegional")(
                 &d, &mil, nullptr, &b);
         }},
    };
    for (const Caso& c : casos) {
        // The description is checked right after each call, before the next one runs.
        EXPECT_EQ(c.llamar(), PEXOLT_E_NOTIMPL) << c.nombre;
        EXPECT_TRUE(DescripcionError().contains(QStringLiteral("no está disponible en Linux"))) << c.nombre;
    }
    EXPECT_EQ(b, Falso) << "the regional settings were not changed, so the answer is False";
    // r went into both folder getters and is still empty, so neither wrote a path.
    EXPECT_EQ(r.q(), QString());
}

// ---------------------------------------------------------------- files and folders

TEST_F(Pexolt, TamanoDirectorioSumaLosArchivosDeLaCarpetaOLosQueEmpiezanPorElNombre) {
    // Sums the sizes of the files matched by a path given as a text, into a 32-bit result.
    auto tamano = Entrada<PexoltResultado (*)(char**, char**, int32_t*)>("WINAPI_TamañoDirectorio");
    // Layout: caja has a.txt (10 bytes), b.dat (20), .oculto (7) and sub/c.txt (100); trabajo also
    // holds cajas.txt (5) and otro.txt (3).
    const QString caja = trabajo + QStringLiteral("/caja");
    ASSERT_TRUE(QDir().mkpath(caja + QStringLiteral("/sub")));
    ASSERT_TRUE(EscribirArchivo(caja + QStringLiteral("/a.txt"), QByteArray(10, 'a')));
    ASSERT_TRUE(EscribirArchivo(caja + QStringLiteral("/b.dat"), QByteArray(20, 'b')));
    ASSERT_TRUE(EscribirArchivo(caja + QStringLiteral("/.oculto"), QByteArray(7, 'o')));
    ASSERT_TRUE(EscribirArchivo(caja + QStringLiteral("/sub/c.txt"), QByteArray(100, 'c')));
    ASSERT_TRUE(EscribirArchivo(trabajo + QStringLiteral("/cajas.txt"), QByteArray(5, 'x')));
    ASSERT_TRUE(EscribirArchivo(trabajo + QStringLiteral("/otro.txt"), QByteArray(3, 'x')));

    // Worked cases. "caja/" gives 10+20 = 30. "caja" looks in trabajo for names starting with
    // "caja": the folder caja is not counted and cajas.txt gives 5. "o" matches otro.txt for 3.
    // "z" matches nothing and gives 0.
    const struct {
        QString ruta;
        int32_t suma;
    } casos[] = {
        {caja + QStringLiteral("/"), 30},     // the folder's own files; subfolder and hidden file left out
        {caja, 5},                            // names beginning with "caja" in the parent: only cajas.txt
        {trabajo + QStringLiteral("/o"), 3},  // a prefix of a name
        {trabajo + QStringLiteral("/z"), 0},  // nothing matches
    };
    for (const auto& c : casos) {
        Texto ruta(c.ruta);
        // Preset to -1 so that a call which never writes the sum is caught.
        int32_t suma = -1;
        // The second argument is passed as null, and the call still succeeds.
        EXPECT_EQ(tamano(&ruta, nullptr, &suma), PEXOLT_S_OK) << c.ruta.toStdString();
        EXPECT_EQ(suma, c.suma) << c.ruta.toStdString();
    }
    // A sum beyond the largest Long is an overflow, never a wrapped number (a sparse file of 3 GB
    // takes no disk space).
    const QString grande = trabajo + QStringLiteral("/grande/");
    ASSERT_TRUE(QDir().mkpath(grande));
    {
        QFile f(grande + QStringLiteral("disco.img"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize sets the length to 3 × 1024³ = 3,221,225,472 bytes, above 2,147,483,647, the
        // largest int32_t, so the sum cannot fit the result.
        ASSERT_TRUE(f.resize(3LL * 1024 * 1024 * 1024));
    }
    Texto tGrande(grande);
    int32_t sumaGrande = 5;
    // Overflow ends in error 6, and the result is reset to 0 rather than keeping its preset 5.
    EXPECT_EQ(tamano(&tGrande, nullptr, &sumaGrande), PEXOLT_ERROR_VB(6));
    EXPECT_EQ(sumaGrande, 0);

    Texto falta(trabajo + QStringLiteral("/no/hay/"));
    int32_t suma = 99;
    // A folder that does not exist gives error 76, the sum is reset to 0 from 99, and a
    // description is set.
    EXPECT_EQ(tamano(&falta, nullptr, &suma), PEXOLT_ERROR_VB(76));
    EXPECT_EQ(suma, 0);
    EXPECT_FALSE(DescripcionError().isEmpty());
}

TEST_F(Pexolt, VerificarCrearYBorrarCarpetas) {
    auto verificar = Entrada<PexoltResultado (*)(char**, int16_t*, int16_t*)>("WINAPI_VerificarDirectorio");
    auto crear = Entrada<TextoAEntero>("WINAPI_CrearPath");
    auto borrar = Entrada<PexoltResultado (*)(char**, int16_t*, int16_t*)>("WINAPI_BorrarPath");
    auto existe = Entrada<TextoAEntero>("WINAPI_ExisteArchivo");
    // Preset to 7, neither true nor false, so the first call must really write a value.
    int16_t r = 7;
    int16_t si = Verdadero, no = Falso;

    // Checking a missing folder creates nothing unless asked; asked, it creates one level.
    const QString nueva = trabajo + QStringLiteral("/nueva");
    Texto tNueva(nueva);
    // With the flag false or null, checking a missing folder answers false and creates nothing, as
    // the exists check after the null case shows.
    EXPECT_EQ(verificar(&tNueva, &no, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);
    EXPECT_EQ(verificar(&tNueva, nullptr, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);
    EXPECT_FALSE(QFileInfo::exists(nueva));
    // With the flag true, the missing folder is created and the answer is true.
    EXPECT_EQ(verificar(&tNueva, &si, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Verdadero);
    EXPECT_TRUE(QFileInfo(nueva).isDir());
    Texto dosNiveles(trabajo + QStringLiteral("/x/y"));
    // Two missing levels are too many: the check only creates the last one, so it fails with error
    // 76 and answers false.
    EXPECT_EQ(verificar(&dosNiveles, &si, &r), PEXOLT_ERROR_VB(76));
    EXPECT_EQ(r, Falso);

    // Creating a path makes every missing level, with or without the final separator.
    for (const QString& ruta : {trabajo + QStringLiteral("/uno/dos/tres"), trabajo + QStringLiteral("/a/b/c/")}) {
        Texto t(ruta);
        // Reset before each call so that a leftover true cannot pass the check.
        r = 0;
        EXPECT_EQ(crear(&t, &r), PEXOLT_S_OK);
        EXPECT_EQ(r, Verdadero) << ruta.toStdString();
        EXPECT_TRUE(QFileInfo(ruta).isDir()) << ruta.toStdString();
    }
    ASSERT_TRUE(EscribirArchivo(trabajo + QStringLiteral("/archivo"), "x"));
    Texto aTraves(trabajo + QStringLiteral("/archivo/sub"));
    // A regular file stands in the way, so the path cannot be made. The failure shows in r only;
    // the return code is still S_OK.
    EXPECT_EQ(crear(&aTraves, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);

    // Deleting: only when asked for everything, read-only contents included.
    const QString llena = trabajo + QStringLiteral("/llena");
    // The read-only file sits in a folder without write permission, so removing it needs more than
    // a plain unlink. The test expects the whole tree gone anyway.
    ASSERT_TRUE(QDir().mkpath(llena + QStringLiteral("/solo_lectura")));
    ASSERT_TRUE(EscribirArchivo(llena + QStringLiteral("/solo_lectura/f.txt"), "x"));
    QFile::setPermissions(llena + QStringLiteral("/solo_lectura/f.txt"), QFile::ReadOwner);
    QFile::setPermissions(llena + QStringLiteral("/solo_lectura"), QFile::ReadOwner | QFile::ExeOwner);
    Texto tLlena(llena);
    // A null flag means "do not delete everything": nothing is removed and the answer is false,
    // though the call itself succeeds.
    EXPECT_EQ(borrar(&tLlena, nullptr, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);
    EXPECT_TRUE(QFileInfo(llena).isDir());
    EXPECT_EQ(borrar(&tLlena, &si, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Verdadero);
    EXPECT_FALSE(QFileInfo::exists(llena));
    // Deleting a folder that is already gone answers false without an error code.
    EXPECT_EQ(borrar(&tLlena, &si, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);

    // Existence of files and folders.
    const struct {
        QString ruta;
        int16_t esperado;
    } casos[] = {{trabajo + QStringLiteral("/archivo"), Verdadero},
                 {nueva, Verdadero},
                 {trabajo + QStringLiteral("/no_hay"), Falso},
                 {QString(), Falso}};
    for (const auto& c : casos) {
        Texto t(c.ruta);
        EXPECT_EQ(existe(&t, &r), PEXOLT_S_OK);
        EXPECT_EQ(r, c.esperado) << c.ruta.toStdString();
    }
}

// ---------------------------------------------------------------- disk, memory, system

TEST_F(Pexolt, EspacioDiscoDuroEnMegasYGigas) {
    auto espacio = Entrada<PexoltResultado (*)(char**, int32_t*, int32_t*, char**)>("WINAPI_EspacioDiscoDuro");
    struct statvfs s;
    // Reads the same file-system numbers the library is expected to convert, for the same path.
    ASSERT_EQ(statvfs(trabajo.toUtf8().constData(), &s), 0);
    // Clusters in thousands (rounded), times the bytes of one, in thousands (rounded): megabytes.
    const auto megas = [&](double grupos) {
        // Worked example: 2,000,000 blocks / 1024 = 1953.125, which rounds to 1953. 1953 ×
        // 4096-byte fragments = 7,999,488, and / 1024 = 7812 MB.
        return std::nearbyint(std::nearbyint(grupos / 1024.0) * static_cast<double>(s.f_frsize) / 1024.0);
    };
    // Worked example: 7812 / 1024 = 7.6289. Rounding to hundredths gives 7.63, and then to a whole
    // number gives 8 GB.
    const auto gigas = [](double mb) { return std::nearbyint(std::nearbyint(mb / 1024.0 * 100.0) / 100.0); };
    const double totalMb = megas(static_cast<double>(s.f_blocks));
    // f_bavail is the space an unprivileged user may use, not every free block.
    const double libreMb = megas(static_cast<double>(s.f_bavail));

    const struct {
        QString tipo;
        double total;
        // Only "GB" in capitals gives gigabytes. An empty type and lowercase "gb" both give
        // megabytes, so the match is case-sensitive.
        double libre;
    } casos[] = {{QString(), totalMb, libreMb},
                 {QStringLiteral("gb"), totalMb, libreMb},
                 {QStringLiteral("GB"), gigas(totalMb), gigas(libreMb)}};
    for (const auto& c : casos) {
        // The unit is a folder path, not a drive letter.
        Texto unidad(trabajo), tipo(c.tipo);
        int32_t total = -1, libre = -1;
        ASSERT_EQ(espacio(&unidad, &total, &libre, &tipo), PEXOLT_S_OK) << c.tipo.toStdString();
        EXPECT_EQ(total, c.total) << c.tipo.toStdString();
        // Free space moves while other programs write; a few megabytes either way are the same disk.
        EXPECT_NEAR(libre, c.libre, c.tipo == QStringLiteral("GB") ? 1 : 64) << c.tipo.toStdString();
        EXPECT_GT(total, 0);
    }
    // A missing path is an error, never an empty disk.
    Texto falta(trabajo + QStringLiteral("/no/hay")), gb(QStringLiteral("GB"));
    // Preset to 7 to show that on error both outputs are left untouched, unlike the folder size,
    // which resets to 0.
    int32_t total = 7, libre = 7;
    EXPECT_EQ(espacio(&falta, &total, &libre, &gb), PEXOLT_ERROR_VB(76));
    EXPECT_EQ(total, 7);
    EXPECT_EQ(libre, 7);
    // The description names the path that failed.
    EXPECT_TRUE(DescripcionError().contains(trabajo + QStringLiteral("/no/hay")));
}

TEST_F(Pexolt, MemoriaEnKilobytesAgrupados) {
    Texto total, disponible;
    ASSERT_EQ(Entrada<PexoltResultado (*)(char**, char**)>("WINAPI_ObtenerMemoria")(&total, &disponible), PEXOLT_S_OK);
    // The group separator comes from the system locale and is escaped so it matches literally in
    // the pattern.
    const QString sep = QRegularExpression::escape(QLocale::system().groupSeparator());
    // Accepts, for example, "16,318,464Kb\r\n" with a comma separator: a leading non-zero digit,
    // groups of three, then "Kb" and CRLF.
    const QRegularExpression forma(QStringLiteral("^[1-9]\\d{0,2}(") + sep + QStringLiteral("\\d{3})*Kb\r\n$"));
    EXPECT_TRUE(forma.match(total.q()).hasMatch()) << total.q().toStdString();
    EXPECT_TRUE(forma.match(disponible.q()).hasMatch()) << disponible.q().toStdString();
    // The total is the machine's physical memory in kilobytes.
    const QString meminfo = LeerArchivo(QStringLiteral("/proc/meminfo"));
    const QString kb = QRegularExpression(QStringLiteral("MemTotal:\\s+(\\d+) kB")).match(meminfo).captured(1);
    ASSERT_FALSE(kb.isEmpty());
    // With the separators removed, the total must equal MemTotal digit for digit, so the figure is
    // neither rounded nor converted.
    QString soloDigitos = total.q();
    soloDigitos.remove(QLocale::system().groupSeparator());
    EXPECT_EQ(soloDigitos, kb + QStringLiteral("Kb\r\n"));
}

TEST_F(Pexolt, ProcesadorSistemaEquipoUsuarioYHora) {
    struct utsname u;
    ASSERT_EQ(uname(&u), 0);
    const QString maquina = QString::fromUtf8(u.machine);
    // Only i686 and i586 get the named processor; every other machine, x86_64 included, reads as
    // unknown.
    QString procesadorEsperado = QStringLiteral("Procesador (desconocido).");
    if (maquina == QStringLiteral("i686") || maquina == QStringLiteral("i586"))
        procesadorEsperado = QStringLiteral("Procesador Intel Pentium o compatible.");
    Texto procesador, sistema, equipo, usuario;
    ASSERT_EQ(Entrada<SoloTexto>("WINAPI_ObtenerProcesador")(&procesador), PEXOLT_S_OK);
    EXPECT_EQ(procesador.q(), procesadorEsperado);

    ASSERT_EQ(Entrada<SoloTexto>("WINAPI_ObtenerWindows")(&sistema), PEXOLT_S_OK);
    // Expects, for example, "Linux 6.8 (Construido 123)"; only the major and minor version are
    // checked against the kernel.
    const QRegularExpression version(QStringLiteral("^Linux (\\d+)\\.(\\d+) \\(Construido (\\d+)\\)$"));
    const auto m = version.match(sistema.q());
    ASSERT_TRUE(m.hasMatch()) << sistema.q().toStdString();
    // For a release such as "6.8.0-45-generic", the captures 6 and 8 must form the prefix "6.8.".
    EXPECT_TRUE(
        QString::fromUtf8(u.release).startsWith(m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.')));

    char nombre[256] = {};
    // The zeroed buffer and the size minus one keep the name NUL-terminated even if it is cut
    // short.
    gethostname(nombre, sizeof nombre - 1);
    ASSERT_EQ(Entrada<SoloTexto>("WINAPI_NombrePC")(&equipo), PEXOLT_S_OK);
    EXPECT_EQ(equipo.q(), QString::fromUtf8(nombre));
    ASSERT_EQ(Entrada<SoloTexto>("WINAPI_NombreUsuario")(&usuario), PEXOLT_S_OK);
    // The expected name is that of the effective user id's password entry.
    EXPECT_EQ(usuario.q(), QString::fromUtf8(getpwuid(geteuid())->pw_name));
    // The returned name carries no embedded NUL characters.
    EXPECT_FALSE(usuario.q().contains(QChar(0)));

    PexoltSYSTEMTIME hora{};
    // Eight 16-bit fields in 16 bytes, so the layout passed across the boundary has no padding.
    static_assert(sizeof(PexoltSYSTEMTIME) == 16);
    // The library's reading is bracketed by two local-time readings, with one millisecond of slack
    // below the first.
    const QDateTime antes = QDateTime::currentDateTime();
    ASSERT_EQ(Entrada<PexoltResultado (*)(PexoltSYSTEMTIME*)>("WINAPI_ObtenerHora")(&hora), PEXOLT_S_OK);
    const QDateTime despues = QDateTime::currentDateTime();
    const QDateTime leida(QDate(hora.wYear, hora.wMonth, hora.wDay),
                          QTime(hora.wHour, hora.wMinute, hora.wSecond, hora.wMilliseconds));
    EXPECT_GE(leida, antes.addMSecs(-1));
    EXPECT_LE(leida, despues);
    // Qt numbers Monday as 1 and Sunday as 7; % 7 turns Sunday into 0 and keeps Monday to Saturday
    // as 1 to 6.
    EXPECT_EQ(hora.wDayOfWeek, leida.date().dayOfWeek() % 7) << "Sunday is 0";
}

TEST_F(Pexolt, TamanoDeLetrasEsLaResolucionLogicaDeLaPantalla) {
    // The test program is an offscreen Qt GUI application, whose screen has 96 logical dots per inch.
    int32_t ppp = 0;
    ASSERT_EQ(Entrada<PexoltResultado (*)(int32_t*)>("WINAPI_TamañoDeLetras")(&ppp), PEXOLT_S_OK);
    // The value is the logical dots per inch, not a font size in points.
    EXPECT_EQ(ppp, 96);
}

TEST_F(Pexolt, CarpetasEspecialesSinCrearlas) {
    auto startMenu = Entrada<SoloTexto>("WINAPI_ObtenerStartMenu");
    auto programas = Entrada<SoloTexto>("WINAPI_ObtenerCommonPrograms");
    auto fuentes = Entrada<SoloTexto>("WINAPI_ObtenerDirectorioFONTS");
    auto programFiles = Entrada<SoloTexto>("WINAPI_ObtenerProgramFiles");
    Texto a, b, c, d;
    ASSERT_EQ(startMenu(&a), PEXOLT_S_OK);
    ASSERT_EQ(programas(&b), PEXOLT_S_OK);
    ASSERT_EQ(fuentes(&c), PEXOLT_S_OK);
    // Before the folders exist, each getter answers "?".
    EXPECT_EQ(a.q(), QStringLiteral("?"));
    EXPECT_EQ(b.q(), QStringLiteral("?"));
    EXPECT_EQ(c.q(), QStringLiteral("?"));
    // Asking for the start menu did not create the applications folder.
    EXPECT_FALSE(QFileInfo::exists(datos + QStringLiteral("/applications")));

    const QString otroSistema = trabajo + QStringLiteral("/otro");
    ASSERT_TRUE(QDir().mkpath(datos + QStringLiteral("/applications")));
    ASSERT_TRUE(QDir().mkpath(sistema + QStringLiteral("/fonts")));
    ASSERT_TRUE(QDir().mkpath(otroSistema + QStringLiteral("/applications")));
    // Two system data folders: fonts exists only in the first and applications only in the second,
    // so each getter must search the list in order for a folder that exists.
    qputenv("XDG_DATA_DIRS", (sistema + QLatin1Char(':') + otroSistema).toUtf8());
    ASSERT_EQ(startMenu(&a), PEXOLT_S_OK);
    ASSERT_EQ(programas(&b), PEXOLT_S_OK);
    ASSERT_EQ(fuentes(&c), PEXOLT_S_OK);
    // The start menu comes from XDG_DATA_HOME, not from the system list.
    EXPECT_EQ(a.q(), datos + QStringLiteral("/applications"));
    EXPECT_EQ(b.q(), otroSistema + QStringLiteral("/applications"));
    EXPECT_EQ(c.q(), sistema + QStringLiteral("/fonts"));

    ASSERT_EQ(programFiles(&d), PEXOLT_S_OK);
    // Program files maps to /opt when it is a folder, otherwise "?".
    EXPECT_EQ(d.q(), QFileInfo(QStringLiteral("/opt")).isDir() ? QStringLiteral("/opt") : QStringLiteral("?"));
}

// ---------------------------------------------------------------- programs and time

TEST_F(Pexolt, EjecutarComandoPasaLasPalabrasSinShell) {
    auto ejecutar = Entrada<PexoltResultado (*)(char**, double*)>("WINAPI_EjecutarComando");
    const QString salida = trabajo + QStringLiteral("/argumentos");
    Programa(QStringLiteral("marcar"), salida);
    // Expected split: the double quotes group "dos palabras" and are removed, while $HOME, ; and *
    // reach the program as literal text. Nothing is expanded and no second command runs.
    Texto comando(QStringLiteral("marcar \"dos palabras\" $HOME;rm *"));
    // Must come back positive on success.
    double tarea = 0;
    ASSERT_EQ(ejecutar(&comando, &tarea), PEXOLT_S_OK) << DescripcionError().toStdString();
    EXPECT_GT(tarea, 0);
    EXPECT_EQ(EsperarArchivo(salida), QStringLiteral("dos palabras\n$HOME;rm\n*\nfin\n"));

    // An unknown program and an empty command both fail, reset the output to 0 from 5 and set a
    // description.
    for (const QString& malo : {QStringLiteral("no_existe_este_programa uno"), QString()}) {
        Texto t(malo);
        tarea = 5;
        EXPECT_NE(ejecutar(&t, &tarea), PEXOLT_S_OK) << malo.toStdString();
        EXPECT_EQ(tarea, 0);
        EXPECT_FALSE(DescripcionError().isEmpty());
    }
    Texto falta(QStringLiteral("no_existe_este_programa"));
    // A missing program named on its own gives error 53.
    EXPECT_EQ(ejecutar(&falta, &tarea), PEXOLT_ERROR_VB(53));
}

TEST_F(Pexolt, EjecutarAplicaionAbreProgramasYDocumentos) {
    auto abrir = Entrada<PexoltResultado (*)(char**, char**, int32_t*, char**)>("WINAPI_EjecutarAplicaion");
    const QString programa = trabajo + QStringLiteral("/prog");
    const QString salidaPrograma = trabajo + QStringLiteral("/del_programa");
    Programa(QStringLiteral("prog"), salidaPrograma);
    // Moved out of the PATH folder, so the program can only be found by its full path.
    ASSERT_TRUE(QFile::rename(bin + QStringLiteral("/prog"), programa));
    const QString documento = trabajo + QStringLiteral("/informe.pdf");
    ASSERT_TRUE(EscribirArchivo(documento, "%PDF"));

    const struct {
        QString ruta;
        int32_t codigo;
        QString mensaje;
    } fallos[] = {
        {trabajo + QStringLiteral("/no_hay.pdf"), 2, QStringLiteral("Archivo NO encontrado.")},
        {trabajo + QStringLiteral("/no_hay/x.pdf"), 3, QStringLiteral("Directorio NO encontrado.")},
        {QString(), 2, QStringLiteral("Archivo NO encontrado.")},
        // No desktop handler in PATH: nothing can open the document.
        {documento, 31,
         QStringLiteral(
             "No hay una aplicacion asociada al archivo que quiere abrir. \r\n Este error tambien pasa si usted "
             "esta tratando de imprimir un archivo NO imprimible.")},
    };
    // PATH holds only bin, which at this point has no xdg-open, so no program on the path can open
    // the document.
    qputenv("PATH", bin.toUtf8());
    for (const auto& c : fallos) {
        // mensaje starts as "viejo" so its replacement is visible; the parameters are empty.
        Texto ruta(c.ruta), mensaje(QStringLiteral("viejo")), parametros;
        int32_t codigo = -1;
        // Failures still return S_OK; the outcome is in codigo and the message.
        EXPECT_EQ(abrir(&ruta, &mensaje, &codigo, &parametros), PEXOLT_S_OK);
        EXPECT_EQ(codigo, c.codigo) << c.ruta.toStdString();
        EXPECT_EQ(mensaje.q(), c.mensaje) << c.ruta.toStdString();
    }
    // Restores the PATH set in SetUp for the cases that follow.
    qputenv("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toUtf8());

    // A program runs with its parameters as separate arguments, no shell in between.
    {
        // Parameters are split at spaces only. Single quotes stay in the words and backticks run
        // nothing, giving -a, 'b, c' and `id`, unlike the double-quote grouping of the command
        // runner.
        Texto ruta(programa), mensaje(QStringLiteral("viejo")), parametros(QStringLiteral("-a 'b c' `id`"));
        int32_t codigo = 0;
        EXPECT_EQ(abrir(&ruta, &mensaje, &codigo, &parametros), PEXOLT_S_OK);
        // A code above 32 means the start worked, and the old message is cleared to empty.
        EXPECT_GT(codigo, 32);
        EXPECT_EQ(mensaje.q(), QString());
        EXPECT_EQ(EsperarArchivo(salidaPrograma), QStringLiteral("-a\n'b\nc'\n`id`\nfin\n"));
    }
    // A document goes to the desktop's handler, by its full path.
    {
        const QString salidaAbridor = trabajo + QStringLiteral("/del_abridor");
        // An xdg-open in bin, found first on the path, records what it was given.
        Programa(QStringLiteral("xdg-open"), salidaAbridor);
        Texto ruta(documento), mensaje, parametros;
        int32_t codigo = 0;
        EXPECT_EQ(abrir(&ruta, &mensaje, &codigo, &parametros), PEXOLT_S_OK);
        EXPECT_GT(codigo, 32);
        EXPECT_EQ(mensaje.q(), QString());
        // The document is passed as one argument, its full path, and nothing else.
        EXPECT_EQ(EsperarArchivo(salidaAbridor), documento + QStringLiteral("\nfin\n"));
    }
}

TEST_F(Pexolt, PausasDuranLoPedido) {
    QElapsedTimer reloj;
    int16_t segundos = 1;
    reloj.start();
    ASSERT_EQ(Entrada<PexoltResultado (*)(int16_t*)>("WINAPI_Pausa")(&segundos), PEXOLT_S_OK);
    // One second must take at least 990 ms; 120 ms must take at least 115 ms.
    EXPECT_GE(reloj.elapsed(), 990);
    int32_t ms = 120;
    reloj.restart();
    ASSERT_EQ(Entrada<PexoltResultado (*)(int32_t*)>("WINAPI_SleepMili")(&ms), PEXOLT_S_OK);
    EXPECT_GE(reloj.elapsed(), 115);
    // A negative wait returns at once.
    int32_t negativo = -1;
    int16_t negativoS = -5;
    reloj.restart();
    EXPECT_EQ(Entrada<PexoltResultado (*)(int32_t*)>("WINAPI_SleepMili")(&negativo), PEXOLT_S_OK);
    EXPECT_EQ(Entrada<PexoltResultado (*)(int16_t*)>("WINAPI_Pausa")(&negativoS), PEXOLT_S_OK);
    // Both negative waits together must take well under the one-second pause.
    EXPECT_LT(reloj.elapsed(), 900);
}

// ---------------------------------------------------------------- registration and association

TEST_F(Pexolt, RegistrarDLL_OCXLlamaAlRegistroDeLaBiblioteca) {
    auto registrar = Entrada<TextoAEntero>("WINAPI_RegistrarDLL_OCX");
    // The library keeps its registry in this file under XDG_CONFIG_HOME.
    const QString registro = config + QStringLiteral("/pexolt/registro");
    ASSERT_TRUE(EscribirArchivo(trabajo + QStringLiteral("/no_es_biblioteca.so"), "texto"));
    // The library registers itself in its own registry file.
    {
        Texto ruta(QStringLiteral(PEXOLT_RUTA));
        int16_t r = 0;
        ASSERT_EQ(registrar(&ruta, &r), PEXOLT_S_OK);
        // Registering the library itself must succeed; on failure the description is printed.
        EXPECT_EQ(r, Verdadero) << DescripcionError().toStdString();
        const QString contenido = LeerArchivo(registro);
        // The stored server path is absolute, even if PEXOLT_RUTA is relative.
        const QString biblioteca = QFileInfo(QStringLiteral(PEXOLT_RUTA)).absoluteFilePath();
        EXPECT_TRUE(contenido.contains(
            QStringLiteral("HKEY_CLASSES_ROOT\\pexolt.WINAPI\\CLSID={2BFFE94F-1BF4-4D10-BBA4-D227D501E16F}\n")));
        EXPECT_TRUE(contenido.contains(
            QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\{2BFFE94F-1BF4-4D10-BBA4-D227D501E16F}\\InprocServer32=") +
            biblioteca + QLatin1Char('\n')));
        EXPECT_TRUE(contenido.contains(QStringLiteral("ThreadingModel=Apartment")));
        EXPECT_TRUE(contenido.contains(QStringLiteral("TypeLib\\{AC7DF51B-E255-4327-8304-1A4DE90ACCF9}\\13.0")));
        // Registering twice keeps one set of entries; an entry of someone else stays.
        ASSERT_TRUE(
            EscribirArchivo(registro, (contenido + QStringLiteral("HKEY_CLASSES_ROOT\\.abc=AppFile\n")).toUtf8()));
        // A second registration over a file holding the entries and a line of someone else's.
        ASSERT_EQ(registrar(&ruta, &r), PEXOLT_S_OK);
        // The entries are replaced, not added again.
        EXPECT_EQ(LeerArchivo(registro).count(QStringLiteral("pexolt.WINAPI\\CLSID=")), 1);
        ASSERT_EQ(Entrada<PexoltResultado (*)()>("DllUnregisterServer")(), PEXOLT_S_OK);
        // Unregistering removes every line of the library's own and leaves the other line exactly
        // as it was.
        EXPECT_EQ(LeerArchivo(registro), QStringLiteral("HKEY_CLASSES_ROOT\\.abc=AppFile\n"));
    }
    // Each of these paths must leave r false with a description, yet the call itself returns S_OK.
    const struct {
        QString ruta;
        const char* porque;
    } fallos[] = {
        {QStringLiteral(COMPONENTE_FALLA_RUTA), "its registration answers a failure"},
        {QStringLiteral("libm.so.6"), "it has no registration entry point"},
        {trabajo + QStringLiteral("/no_es_biblioteca.so"), "it cannot be loaded"},
        {trabajo + QStringLiteral("/no_hay.so"), "it does not exist"},
        {QString(), "no library named"},
    };
    for (const auto& c : fallos) {
        Texto ruta(c.ruta);
        // Preset to true so that every case must write false.
        int16_t r = Verdadero;
        EXPECT_EQ(registrar(&ruta, &r), PEXOLT_S_OK) << c.porque;
        EXPECT_EQ(r, Falso) << c.porque;
        EXPECT_FALSE(DescripcionError().isEmpty()) << c.porque;
    }
}

// The library's registry and the desktop's list of associations are rewritten from what was read:
// a read that fails after part of the file arrived, or a file the system could not look at, stops the
// change with its reason and leaves the file as it was, never rewritten with the first part or anew.
TEST_F(Pexolt, RegistroYAsociacionesLeidosAMediasNoSeReescriben) {
    const QString registro = config + QStringLiteral("/pexolt/registro");
    const QString asociaciones = config + QStringLiteral("/mimeapps.list");
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/pexolt")));
    QByteArray claves;
    // 400 lines each make files large enough for a cut at half their size to fall inside the
    // content.
    for (int i = 0; i < 400; ++i) claves += "HKEY_CLASSES_ROOT\\.x" + QByteArray::number(i) + "=Otro\n";
    QByteArray lista = "[Default Applications]\n";
    for (int i = 0; i < 400; ++i) lista += "application/x-otro" + QByteArray::number(i) + "=otro.desktop;\n";
    const QString llamadas = trabajo + QStringLiteral("/llamadas");
    // The database updaters exist so that a change which reads its file whole could run to its
    // end; this test does not check their calls.
    Programa(QStringLiteral("update-mime-database"), llamadas);
    Programa(QStringLiteral("update-desktop-database"), llamadas);
    // Counts as a change only when the call returns S_OK and answers true.
    const auto asociar = [] {
        Texto ruta(QStringLiteral("/opt/prog")), app(QStringLiteral("app")), icono(QStringLiteral("/opt/prog/app.png")),
            nombre(QStringLiteral("AppFile")), ex(QStringLiteral(".abc"));
        int16_t r = 0;
        const PexoltResultado codigo = Entrada<PexoltResultado (*)(char**, char**, char**, char**, char**, int16_t*)>(
            "WINAPI_Asociar")(&ruta, &app, &icono, &nombre, &ex, &r);
        return codigo == PEXOLT_S_OK && r == Verdadero;
    };
    const auto registrar = [] { return Entrada<PexoltResultado (*)()>("DllRegisterServer")() == PEXOLT_S_OK; };
    // What the file's read meets: a read that fails half-way, a look at the file that fails, or another
    // writer that cuts the file to half between two blocks of the read (the file is then what it left).
    enum class Falla { LecturaAMedias, MiradaFallida, AcortadoAlLeerlo };
    // Example: for a 12,000-byte file the expected text is "Se leyeron 6000 bytes de los 12000 que
    // tiene el archivo".
    const auto acortado = [](const QByteArray& c) {
        return QStringLiteral("Se leyeron %1 bytes de los %2 que tiene el archivo").arg(c.size() / 2).arg(c.size());
    };
    const struct {
        const char* caso;
        QString archivo;
        QByteArray contenido;
        Falla falla;
        std::function<bool()> cambiar;
        // EIO and ESTALE end with their system messages, "Input/output error" and "Stale file
        // handle".
        QString motivo;  // what the error's description ends with
    } casos[] = {
        {"registrar, registro leído a medias", registro, claves, Falla::LecturaAMedias, registrar,
         QStringLiteral("Input/output error")},
        {"quitar el registro, registro leído a medias", registro, claves, Falla::LecturaAMedias,
         [] { return Entrada<PexoltResultado (*)()>("DllUnregisterServer")() == PEXOLT_S_OK; },
         QStringLiteral("Input/output error")},
        {"quitar el registro, registro que no se puede ver", registro, claves, Falla::MiradaFallida,
         [] { return Entrada<PexoltResultado (*)()>("DllUnregisterServer")() == PEXOLT_S_OK; },
         QStringLiteral("Stale file handle")},
        {"registrar, registro que otro acorta mientras se lee", registro, claves, Falla::AcortadoAlLeerlo, registrar,
         acortado(claves)},
        {"asociar, lista leída a medias", asociaciones, lista, Falla::LecturaAMedias, asociar,
         QStringLiteral("Input/output error")},
        {"asociar, lista que no se puede ver", asociaciones, lista, Falla::MiradaFallida, asociar,
         QStringLiteral("Stale file handle")},
        {"asociar, lista que otro acorta mientras se lee", asociaciones, lista, Falla::AcortadoAlLeerlo, asociar,
         acortado(lista)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts again from the full content, whatever the previous case left.
        ASSERT_TRUE(EscribirArchivo(c.archivo, c.contenido));
        bool cambiado = true;
        // The file expected afterwards: the original, or for the cut case the first half another
        // writer left.
        QByteArray queda = c.contenido;
        {
            // The helpers are given "/" plus the file name, for example "/mimeapps.list".
            const QString nombre = QLatin1Char('/') + QFileInfo(c.archivo).fileName();
            // Only the helper for this case is constructed, and all three are destroyed at the end
            // of the block, before the file is read back below.
            std::optional<LecturaCortada> corte;
            std::optional<MiradaQueFalla> mirada;
            std::optional<ArchivoQueSeAcorta> acorte;
            switch (c.falla) {
                case Falla::LecturaAMedias:
                    // The read fails with EIO after half the bytes.
                    corte.emplace(nombre, c.contenido.size() / 2, EIO);
                    break;
                case Falla::MiradaFallida:
                    // The look at the file fails with ESTALE.
                    mirada.emplace(nombre, ESTALE);
                    break;
                case Falla::AcortadoAlLeerlo:
                    // The file is cut to half its size between two blocks of the read.
                    acorte.emplace(nombre, c.contenido.size() / 2);
                    queda = c.contenido.left(c.contenido.size() / 2);
                    break;
            }
            cambiado = c.cambiar();
            if (acorte) {
                // Confirms the cut really happened during the change.
                EXPECT_TRUE(acorte->Acortado());
            }
        }
        EXPECT_FALSE(cambiado);
        EXPECT_TRUE(DescripcionError().endsWith(c.motivo)) << DescripcionError().toStdString();
        // The file holds exactly what it held before the change, byte for byte, never a partial
        // rewrite.
        EXPECT_EQ(LeerArchivo(c.archivo).toUtf8(), queda);
    }
}

// A signal that comes while the registry or the list of default applications is read interrupts a
// read before any byte of it arrived, a few times running, half-way through a file of several blocks:
// the read is made again, and the file is read whole and written back with everything it held.
TEST_F(Pexolt, RegistroYAsociacionesLeidosConInterrupcionesSeLeenEnteros) {
    const QString registro = config + QStringLiteral("/pexolt/registro");
    const QString asociaciones = config + QStringLiteral("/mimeapps.list");
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/pexolt")));
    QByteArray claves;
    // 5000 lines put each file above 128 KiB, as the assertions below require, so the read spans
    // several blocks.
    for (int i = 0; i < 5000; ++i) claves += "HKEY_CLASSES_ROOT\\.x" + QByteArray::number(i) + "=Otro\n";
    QByteArray lista = "[Default Applications]\n";
    for (int i = 0; i < 5000; ++i) lista += "application/x-otro" + QByteArray::number(i) + "=otro.desktop;\n";
    ASSERT_GT(claves.size(), 128 * 1024);  // read in several blocks
    ASSERT_GT(lista.size(), 128 * 1024);
    const QString llamadas = trabajo + QStringLiteral("/llamadas");
    Programa(QStringLiteral("update-mime-database"), llamadas);
    Programa(QStringLiteral("update-desktop-database"), llamadas);
    const struct {
        const char* caso;
        QString archivo;
        QByteArray contenido;
        std::function<bool()> cambiar;
        QString agregado;  // a line the change adds
    } casos[] = {
        {"registrar", registro, claves,
         [] { return Entrada<PexoltResultado (*)()>("DllRegisterServer")() == PEXOLT_S_OK; },
         QStringLiteral("\nHKEY_CLASSES_ROOT\\")},
        {"asociar", asociaciones, lista,
         [] {
             Texto ruta(QStringLiteral("/opt/prog")), app(QStringLiteral("app")),
                 icono(QStringLiteral("/opt/prog/app.png")), nombre(QStringLiteral("AppFile")),
                 ex(QStringLiteral(".abc"));
             int16_t r = 0;
             const PexoltResultado codigo =
                 Entrada<PexoltResultado (*)(char**, char**, char**, char**, char**, int16_t*)>("WINAPI_Asociar")(
                     &ruta, &app, &icono, &nombre, &ex, &r);
             return codigo == PEXOLT_S_OK && r == Verdadero;
         },
         QStringLiteral("\napplication/x-pexolt-appfile=pexolt-appfile.desktop;\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(EscribirArchivo(c.archivo, c.contenido));
        bool cambiado = false;
        int interrumpidas = 0;
        {
            // Three reads are interrupted at half the content before any byte of them arrives.
            const LecturaInterrumpida senal(QLatin1Char('/') + QFileInfo(c.archivo).fileName(), c.contenido.size() / 2,
                                            3);
            cambiado = c.cambiar();
            // The count is taken while senal still exists.
            interrumpidas = senal.Interrumpidas();
        }
        EXPECT_TRUE(cambiado) << DescripcionError().toStdString();
        // All three interruptions happened, so each retry was exercised.
        EXPECT_EQ(interrumpidas, 3);
        const QString despues = LeerArchivo(c.archivo);
        // The whole original content comes first, so nothing read before or after the
        // interruptions was lost.
        EXPECT_TRUE(despues.startsWith(QString::fromUtf8(c.contenido))) << despues.size() << " caracteres";
        EXPECT_TRUE(despues.contains(c.agregado)) << despues.right(300).toStdString();
    }
}

TEST_F(Pexolt, RegistrarProgramaParaElUsuario) {
    auto registrar = Entrada<PexoltResultado (*)(char**, char**, char**, char**, int16_t*)>("WINAPI_RegistrarPrograma");
    // A system glob file maps *.abc to text/x-prueba and *.def to application/x-otra; the comment
    // line is skipped.
    ASSERT_TRUE(QDir().mkpath(sistema + QStringLiteral("/mime")));
    ASSERT_TRUE(EscribirArchivo(sistema + QStringLiteral("/mime/globs2"),
                                "# comentario\n50:text/x-prueba:*.abc\n50:application/x-otra:*.def\n"));
    Texto ruta(QStringLiteral("/opt/Prog")), app(QStringLiteral("app.bin")), ex1(QStringLiteral(".abc")),
        ex2(QStringLiteral(".DEF"));
    int16_t r = 0;
    ASSERT_EQ(registrar(&ruta, &app, &ex1, &ex2, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Verdadero) << DescripcionError().toStdString();
    // ruta is in/out: it comes back as the folder joined with the program name.
    EXPECT_EQ(ruta.q(), QStringLiteral("/opt/Prog/app.bin"));
    const QString entrada = LeerArchivo(datos + QStringLiteral("/applications/pexolt-app.bin.desktop"));
    EXPECT_TRUE(entrada.contains(QStringLiteral("\nExec=\"/opt/Prog/app.bin\" %f\n"))) << entrada.toStdString();
    // The program is also linked into ~/.local/bin by its name.
    EXPECT_EQ(QFileInfo(home + QStringLiteral("/.local/bin/app.bin")).symLinkTarget(),
              QStringLiteral("/opt/Prog/app.bin"));
    const QString lista = LeerArchivo(config + QStringLiteral("/mimeapps.list"));
    // Both types go under Added Associations, in the order the extensions were given.
    EXPECT_EQ(lista, QStringLiteral("[Added Associations]\ntext/x-prueba=pexolt-app.bin.desktop;\n"
                                    "application/x-otra=pexolt-app.bin.desktop;\n"));

    // A second program joins the open-with list of the same type; an unknown extension and a
    // program name taken by someone's own file make the answer False.
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.local/bin")));
    ASSERT_TRUE(EscribirArchivo(home + QStringLiteral("/.local/bin/otro"), "mio"));
    // The trailing slash yields no doubled separator in the joined path.
    Texto ruta2(QStringLiteral("/opt/Otro/")), app2(QStringLiteral("otro")), ex3(QStringLiteral(".zzz"));
    ASSERT_EQ(registrar(&ruta2, &app2, &ex1, &ex3, &r), PEXOLT_S_OK);
    // The unknown extension and the name taken by an existing file make the answer false, yet the
    // known type is still updated.
    EXPECT_EQ(r, Falso);
    EXPECT_EQ(ruta2.q(), QStringLiteral("/opt/Otro/otro"));
    EXPECT_EQ(LeerArchivo(home + QStringLiteral("/.local/bin/otro")), QStringLiteral("mio"));
    EXPECT_TRUE(LeerArchivo(config + QStringLiteral("/mimeapps.list"))
                    .contains(QStringLiteral("text/x-prueba=pexolt-otro.desktop;pexolt-app.bin.desktop;\n")));

    // A name that is not a plain file name is refused.
    Texto ruta3(QStringLiteral("/opt")), malo(QStringLiteral("../../x"));
    // The name "../../x" is refused with error 5 before anything is written.
    EXPECT_EQ(registrar(&ruta3, &malo, &ex1, &ex1, &r), PEXOLT_ERROR_VB(5));
    EXPECT_EQ(r, Falso);
}

TEST_F(Pexolt, AsociarEscribeTipoEntradaYAplicacionPorDefecto) {
    auto asociar = Entrada<PexoltResultado (*)(char**, char**, char**, char**, char**, int16_t*)>("WINAPI_Asociar");
    const QString llamadas = trabajo + QStringLiteral("/llamadas");
    Programa(QStringLiteral("update-mime-database"), llamadas);
    Programa(QStringLiteral("update-desktop-database"), llamadas);

    // The path holds a space, a dollar sign and double quotes, and the extension is in capitals.
    Texto ruta(QStringLiteral("/opt/Mi Prog $\"x\"")), app(QStringLiteral("app")),
        icono(QStringLiteral("/opt/Mi Prog/app.png")), nombre(QStringLiteral("AppFile")), ex(QStringLiteral(".ABC"));
    int16_t r = 0;
    ASSERT_EQ(asociar(&ruta, &app, &icono, &nombre, &ex, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Verdadero) << DescripcionError().toStdString();

    // The package and type names come from nombre in lowercase: AppFile becomes appfile.
    const QString paquete = LeerArchivo(datos + QStringLiteral("/mime/packages/pexolt-appfile.xml"));
    EXPECT_TRUE(paquete.contains(QStringLiteral("<mime-type type=\"application/x-pexolt-appfile\">")));
    EXPECT_TRUE(paquete.contains(QStringLiteral("<comment>Archivos de tipo AppFile</comment>")));
    // The glob is written in lowercase and marked case-insensitive.
    EXPECT_TRUE(paquete.contains(QStringLiteral("<glob pattern=\"*.abc\" case-sensitive=\"false\"/>")));
    const QString entrada = LeerArchivo(datos + QStringLiteral("/applications/pexolt-appfile.desktop"));
    // The program path is one quoted argument: ", $ and the backslash escaping them take a
    // backslash, and the entry's string escaping doubles every backslash.
    EXPECT_TRUE(entrada.contains(QStringLiteral("\nExec=\"/opt/Mi Prog \\\\$\\\\\"x\\\\\"/app\" %f\n")))
        << entrada.toStdString();
    EXPECT_TRUE(entrada.contains(QStringLiteral("\nIcon=/opt/Mi Prog/app.png\n")));
    EXPECT_TRUE(entrada.contains(QStringLiteral("\nMimeType=application/x-pexolt-appfile;\n")));
    EXPECT_TRUE(LeerArchivo(config + QStringLiteral("/mimeapps.list"))
                    .contains(QStringLiteral(
                        "[Default Applications]\napplication/x-pexolt-appfile=pexolt-appfile.desktop;\n")));
    // The mime database update runs first with datos/mime, then the desktop one with
    // datos/applications, each with that folder as its only argument.
    EXPECT_EQ(LeerArchivo(llamadas),
              datos + QStringLiteral("/mime\nfin\n") + datos + QStringLiteral("/applications\nfin\n"));

    // A failing database update makes the association fail.
    Programa(QStringLiteral("update-desktop-database"), llamadas, 1);
    ASSERT_EQ(asociar(&ruta, &app, &icono, &nombre, &ex, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);
    EXPECT_TRUE(DescripcionError().contains(QStringLiteral("update-desktop-database")));
    // So does a file that cannot be written: here a file stands where the applications folder goes.
    Programa(QStringLiteral("update-desktop-database"), llamadas, 0);
    ASSERT_TRUE(QDir(datos + QStringLiteral("/applications")).removeRecursively());
    ASSERT_TRUE(EscribirArchivo(datos + QStringLiteral("/applications"), "estorbo"));
    ASSERT_EQ(asociar(&ruta, &app, &icono, &nombre, &ex, &r), PEXOLT_S_OK);
    EXPECT_EQ(r, Falso);
    EXPECT_FALSE(DescripcionError().isEmpty());
}

}  // namespace
