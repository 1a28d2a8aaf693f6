// The members of the services class that work on files, folders, the machine and programs.
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "servicios_windows/Internos.h"

using namespace pexolt;

namespace {

// Both the slash and the backslash count as separators, so a path written with backslashes keeps
// its final separator and is not given a second one.
bool EsSeparador(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Blanks trimmed and one final separator added; an empty text stays empty.
QString AgregarSeparadorFinal(const QString& texto) {
    // Example: " /tmp/a " becomes "/tmp/a/", while "/tmp/a/" and "dir\" come back unchanged apart
    // from trimming.
    QString t = texto.trimmed();
    if (!t.isEmpty() && !EsSeparador(t.back())) t += QLatin1Char('/');
    return t;
}

// Blanks trimmed and every final separator removed.
QString QuitarSeparadorFinal(const QString& texto) {
    // Example: "/tmp//" becomes "/tmp", and "/" or "///" becomes the empty text, which callers use
    // to recognise the root.
    QString t = texto.trimmed();
    while (!t.isEmpty() && EsSeparador(t.back())) t.chop(1);
    return t;
}

// Rounding to the nearest whole number, halves to the even neighbour.
double RedondeoPar(double x) {
    // std::nearbyint follows the current floating-point rounding mode and raises no inexact
    // exception; in the default mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

// A whole number grouped by thousands with the user's separator; 0 gives the empty text, as the
// pattern "###,###,###" does.
QString AgrupadoMiles(qint64 n) {
    // Zero is caught first so that it prints nothing, not "0".
    if (n == 0) return {};
    const QString separador = QLocale::system().groupSeparator();
    // The sign is set aside and the digits are grouped from the right. Example: 1234567 has 7
    // digits, and a separator goes before index 1 because (7 - 1) % 3 == 0, giving "1,234,567"
    // with a comma separator.
    QString digitos = QString::number(n < 0 ? -n : n);
    QString r;
    const qsizetype largo = digitos.size();
    for (qsizetype i = 0; i < largo; ++i) {
        if (i > 0 && (largo - i) % 3 == 0) r += separador;
        r += digitos[i];
    }
    return n < 0 ? QStringLiteral("-") + r : r;
}

// The value in kB of a line of /proc/meminfo ("MemTotal:  16318480 kB"); -1 when missing.
qint64 LeerMemInfo(const QByteArray& contenido, const char* clave) {
    // Only the first line that begins with the key and has a number right after it counts; a key
    // line whose value does not parse is skipped and the search goes on.
    for (const QByteArray& linea : contenido.split('\n')) {
        if (!linea.startsWith(clave)) continue;
        // The key is cut off, runs of blanks are squeezed, and the first word is the number.
        // Example: "  16318480 kB" gives ["16318480", "kB"] and then 16318480.
        const QList<QByteArray> partes = linea.mid(qstrlen(clave)).simplified().split(' ');
        bool bien = false;
        const qint64 valor = partes.value(0).toLongLong(&bien);
        if (bien) return valor;
    }
    return -1;
}

QString CarpetaOInterrogacion(const QString& ruta) {
    // The path is answered as given, without a final separator, when it is a folder; any other
    // path, an existing file among them, gives "?".
    return QFileInfo(ruta).isDir() ? ruta : QStringLiteral("?");
}

QString PrimeraCarpetaDeDatos(const QString& subcarpeta) {
    // The subfolder text is appended as it stands, so it must begin with "/"; the first data
    // folder that holds it wins, in the order CarpetasDatosSistema() lists them.
    for (const QString& c : CarpetasDatosSistema())
        if (QFileInfo(c + subcarpeta).isDir()) return c + subcarpeta;
    return QStringLiteral("?");
}

// The message of a code of the program starter; "" for codes without one (success among them).
QString MensajeDeCodigo(int codigo) {
    const QString crlf = QStringLiteral("\r\n");
    // Only the codes listed have a message; the default case answers the empty text, which covers
    // CodigoIniciado and every other code.
    switch (codigo) {
        case 0:
            return QStringLiteral(
                "El sistema no tiene memoria, el archivo ejecutable corrupto, o relocations es invalido.");
        case 2:
            return QStringLiteral("Archivo NO encontrado.");
        case 3:
            return QStringLiteral("Directorio NO encontrado.");
        case 5:
            return QStringLiteral("Trata de crear dinamicamente un link separado para cada tarea,") + crlf +
                   QStringLiteral(" o esta compartida o tiene hay un error en la proteccion de la red.");
        case 6:
            return QStringLiteral("Library requiere segmentos de datos separados para cada tarea.");
        case 8:
            return QStringLiteral("No hay memoria para ejecutar la aplicaion.");
        case 10:
            return QStringLiteral("Version de Windows incorrecta.");
        case 11:
            return QStringLiteral("El archivo ejecutable es invalido. ") + crlf +
                   QStringLiteral(" No es una aplicaion para Windows application, ") + crlf +
                   QStringLiteral(" o hay un error en la imagen del .exe.");
        case 12:
            return QStringLiteral("La aplicacion es desarrollada para otro sistema operativo.");
        case 13:
            return QStringLiteral("La aplicacion es desarrollada para MS-DOS 4.0.");
        case 14:
            return QStringLiteral("El tipo del ejecutable es desconocido.");
        case 15:
            return QStringLiteral("Trata de crear una carga de real-mode aplicaion ") + crlf +
                   QStringLiteral(" (Desarrollado para primeras versiones de Windows).");
        case 16:
            return QStringLiteral("Trata de crear una segunda instancia de un ejecutable que contiene ") + crlf +
                   QStringLiteral(" multiples segmentos de datos que no estan marcados como read-only.");
        case 19:
            return QStringLiteral("Trata de cargar un archivo compreso ejecutable. ") + crlf +
                   QStringLiteral(" El archivo debe ser descompreso para ser cargado.");
        case 20:
            return QStringLiteral("Dynamic-link library (DLL) archivo invalido.") + crlf +
                   QStringLiteral("  Una de las DLLs requeridas para ejecutar la aplicacion esta corrupta.");
        case 21:
            return QStringLiteral("La aplicaion requiere Microsoft Windows 32-bit extenciones.");
        case 31:
            return QStringLiteral("No hay una aplicacion asociada al archivo que quiere abrir. ") + crlf +
                   QStringLiteral(
                       " Este error tambien pasa si usted esta tratando de imprimir un archivo NO imprimible.");
        default:
            return {};
    }
}

// A started program answers a code above 32, as every success of the starter does.
constexpr int CodigoIniciado = 42;

// Opens a file or folder: executables run with their arguments, anything else goes to the
// desktop's handler. Answers the starter's code.
int AbrirConElEscritorio(const QString& ruta, const QString& parametros) {
    // An empty or blank path is reported as a missing file (2), the same as a name that does not
    // exist.
    if (ruta.trimmed().isEmpty()) return 2;
    const QFileInfo info(ruta);
    // A missing target is told apart by its parent: an existing parent folder means the file is
    // missing (2), a missing parent means the folder is missing (3).
    if (!info.exists()) return QFileInfo(info.absolutePath()).isDir() ? 2 : 3;
    // Only a regular file with execute permission is started directly; an executable folder falls
    // through to the desktop handler below.
    if (info.isFile() && info.isExecutable()) {
        // The parameters are split into arguments without a shell. A failed start is reported as
        // an invalid executable (11).
        if (!QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(parametros))) return 11;
        return CodigoIniciado;
    }
    // An unreadable file or folder is reported as not allowed (5) before the desktop handler is
    // looked for.
    if (!info.isReadable()) return 5;
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty()) return 31;
    // Success here only means that xdg-open was started; whether it actually finds a program for
    // the file is not waited for.
    if (!QProcess::startDetached(abridor, {info.absoluteFilePath()})) return 31;
    return CodigoIniciado;
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------- files and folders

PexoltResultado WINAPI_TamañoDirectorio(char** Path, char** Error, int32_t* resultado) {
    Q_UNUSED(Error);
    // The result is zeroed first, so every failure below leaves 0 in it.
    if (resultado) *resultado = 0;
    const QString ruta = Leer(Path);
    const qsizetype corte = ruta.lastIndexOf(QLatin1Char('/'));
    // The text is split at its last "/". Example: "/tmp/log" gives the folder "/tmp" and the
    // prefix "log"; "/tmp/" gives the prefix "", which matches every file; "log" with no slash
    // searches "."; "/x" searches "/".
    const QString carpeta = corte < 0 ? QStringLiteral(".") : (corte == 0 ? QStringLiteral("/") : ruta.left(corte));
    const QString prefijo = ruta.mid(corte + 1);
    const QDir dir(carpeta);
    if (!dir.exists()) return FallaVB(ErrorRutaNoEncontrada, QStringLiteral("No se encontró la ruta ") + carpeta);
    qint64 suma = 0;
    // QDir::Files without QDir::Hidden lists neither subfolders nor names beginning with ".", so
    // neither is summed.
    const QFileInfoList archivos = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& a : archivos) {
        if (!a.fileName().startsWith(prefijo)) continue;
        suma += a.size();
        // Sizes are never negative, so the running sum only grows, and the loop can stop at the
        // first file that takes it past the 32-bit limit.
        if (suma > INT32_MAX)
            return FallaVB(ErrorDesbordamiento,
                           QStringLiteral("Desbordamiento: los archivos suman más de 2147483647 bytes"));
    }
    if (resultado) *resultado = static_cast<int32_t>(suma);
    return Bien();
}

PexoltResultado WINAPI_VerificarDirectorio(char** Path, int16_t* CrearSiNoExiste, int16_t* resultado) {
    // False is set first, so an error leaves False in the result.
    if (resultado) *resultado = Falso;
    const QString ruta = Leer(Path);
    // Any existing entry answers True, a plain file as well as a folder.
    if (!ruta.isEmpty() && QFileInfo::exists(ruta)) {
        if (resultado) *resultado = Verdadero;
        return Bien();
    }
    if (!Si(CrearSiNoExiste)) return Bien();
    // mkdir creates one level only, and the process umask narrows the 0777 mode. A missing parent
    // or an empty path ends in 76.
    if (ruta.isEmpty() || ::mkdir(QFile::encodeName(ruta).constData(), 0777) != 0)
        return FallaVB(ErrorRutaNoEncontrada, QStringLiteral("No se pudo crear la carpeta ") + ruta);
    if (resultado) *resultado = Verdadero;
    return Bien();
}

PexoltResultado WINAPI_CrearPath(char** Path, int16_t* resultado) {
    if (resultado) *resultado = Falso;
    const QString ruta = AgregarSeparadorFinal(Leer(Path));
    // QDir::mkpath also succeeds when the folder already exists. The final isDir check keeps True
    // to the case where a folder is really there afterwards.
    const bool creada = !ruta.isEmpty() && QDir().mkpath(ruta) && QFileInfo(ruta).isDir();
    if (resultado) *resultado = creada ? Verdadero : Falso;
    return Bien();
}

PexoltResultado WINAPI_BorrarPath(char** Path, int16_t* BorrarConTodo, int16_t* resultado) {
    if (resultado) *resultado = Falso;
    const QString conSeparador = AgregarSeparadorFinal(Leer(Path));
    // With the separator added, a path naming a plain file fails isDir, so files are never deleted
    // here.
    if (conSeparador.isEmpty() || !QFileInfo(conSeparador).isDir()) return Bien();
    // Without BorrarConTodo nothing is touched and the answer stays False even for an existing
    // folder.
    if (!Si(BorrarConTodo)) return Bien();
    const QString ruta = QuitarSeparadorFinal(conSeparador);
    // "/" and "///" trim to the empty text, and removing it is refused before any call to
    // std::filesystem.
    if (ruta.isEmpty()) return FallaVB(ErrorPermisoDenegado, QStringLiteral("La carpeta raíz no se borra"));
    namespace fs = std::filesystem;
    const fs::path carpeta(QFile::encodeName(ruta).toStdString());
    std::error_code ec;
    // Read-only folders are opened up first, so that their contents can go too.
    fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk stops at the first error of the iterator, and whatever it reached so far has been
    // opened up.
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code ec2;
        // std::filesystem::permissions follows symbolic links by default, so links are skipped to
        // keep their targets outside the tree unchanged.
        if (it->is_directory(ec2) && !it->is_symlink(ec2))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec2);
    }
    // The iterator's error is dropped so that it does not decide the outcome; success is judged
    // only by whether the folder is gone after remove_all.
    ec.clear();
    fs::remove_all(carpeta, ec);
    // remove_all's own error code is not read. A folder that still exists afterwards, even if only
    // part of it was removed, answers 70.
    if (QFileInfo(conSeparador).isDir())
        return FallaVB(ErrorPermisoDenegado, QStringLiteral("No se pudo borrar la carpeta ") + ruta);
    if (resultado) *resultado = Verdadero;
    return Bien();
}

PexoltResultado WINAPI_ExisteArchivo(char** Path, int16_t* resultado) {
    struct stat datos;
    const QString ruta = Leer(Path);
    // stat follows symbolic links, so a link whose target is gone answers False, and so does any
    // stat error such as a denied search permission.
    const bool existe = !ruta.isEmpty() && ::stat(QFile::encodeName(ruta).constData(), &datos) == 0;
    if (resultado) *resultado = existe ? Verdadero : Falso;
    return Bien();
}

// ---------------------------------------------------------------- disk, memory, system

PexoltResultado WINAPI_EspacioDiscoDuro(char** Unidad, int32_t* EspacioTotal, int32_t* EspacioLibre, char** Tipo) {
    const QString ruta = Leer(Unidad);
    struct statvfs datos;
    // A failure here returns before anything is written, so EspacioTotal and EspacioLibre keep
    // whatever the caller put in them.
    if (ruta.isEmpty() || ::statvfs(QFile::encodeName(ruta).constData(), &datos) != 0)
        return FallaVB(ErrorRutaNoEncontrada, QStringLiteral("No se encontró la ruta ") + ruta);
    // f_blocks and f_bavail are counted in units of f_frsize bytes, so that is the size multiplied
    // below.
    const double bytesPorGrupo = static_cast<double>(datos.f_frsize);
    // Clusters in thousands, times the bytes of one, in thousands again: megabytes.
    const auto megas = [&](double grupos) {
        // Example: 1,000,000 blocks of 4096 bytes gives 976.5625, rounded to 977; 977 * 4096 /
        // 1024 = 3908 MB. The first rounding makes the figure differ slightly from an exact
        // division.
        return RedondeoPar(RedondeoPar(grupos / 1024.0) * bytesPorGrupo / 1024.0);
    };
    double total = megas(static_cast<double>(datos.f_blocks));
    // f_bavail is the free space open to unprivileged users and leaves out the blocks reserved for
    // root.
    double libre = megas(static_cast<double>(datos.f_bavail));
    if (Leer(Tipo) == QStringLiteral("GB")) {
        // Rounding to hundredths first and then to a whole number. Example: 3908 MB / 1024 =
        // 3.8164, times 100 rounds to 382, which gives 3.82 and then 4 GB.
        total = RedondeoPar(RedondeoPar(total / 1024.0 * 100.0) / 100.0);
        libre = RedondeoPar(RedondeoPar(libre / 1024.0 * 100.0) / 100.0);
    }
    if (total > INT32_MAX || libre > INT32_MAX)
        return FallaVB(ErrorDesbordamiento,
                       QStringLiteral("Desbordamiento: el disco es mayor de lo que cabe en la respuesta"));
    if (EspacioTotal) *EspacioTotal = static_cast<int32_t>(total);
    if (EspacioLibre) *EspacioLibre = static_cast<int32_t>(libre);
    return Bien();
}

PexoltResultado WINAPI_ObtenerMemoria(char** MemoriaTotal, char** MemoriaDisponible) {
    qint64 total = -1;
    qint64 disponible = -1;
    QByteArray contenido;
    // MemTotal and MemAvailable are read from /proc/meminfo, in kB. A value missing from it, or an
    // unreadable file, leaves -1 for the sysinfo fallback below.
    if (LeerArchivoSiExiste(QStringLiteral("/proc/meminfo"), contenido, nullptr) == Lectura::Leida) {
        total = LeerMemInfo(contenido, "MemTotal:");
        disponible = LeerMemInfo(contenido, "MemAvailable:");
    }
    if (total < 0 || disponible < 0) {
        struct sysinfo si;
        if (::sysinfo(&si) != 0) return FallaVB(ErrorLlamadaInvalida, QStringLiteral("No se pudo leer la memoria"));
        // sysinfo counts in units of mem_unit bytes; the product is widened to 64 bits before
        // dividing by 1024 to get kB.
        if (total < 0) total = static_cast<qint64>(si.totalram) * si.mem_unit / 1024;
        // The fallback for available memory is sysinfo's free RAM, which is not the same figure as
        // MemAvailable.
        if (disponible < 0) disponible = static_cast<qint64>(si.freeram) * si.mem_unit / 1024;
    }
    const QString fin = QStringLiteral("Kb\r\n");
    // A value of 0 gives just "Kb\r\n", because AgrupadoMiles prints nothing for zero.
    Escribir(MemoriaTotal, AgrupadoMiles(total) + fin);
    Escribir(MemoriaDisponible, AgrupadoMiles(disponible) + fin);
    return Bien();
}

PexoltResultado WINAPI_ObtenerProcesador(char** resultado) {
    struct utsname u;
    QString maquina;
    // If uname fails, the machine name stays empty and the unknown-processor text is written.
    if (::uname(&u) == 0) maquina = QString::fromUtf8(u.machine);
    QString texto = QStringLiteral("Procesador (desconocido).");
    // Names are compared exactly for the x86 ones and by prefix for MIPS and Alpha, so "mips64"
    // and "alphaev6" also match.
    if (maquina == QStringLiteral("i386"))
        texto = QStringLiteral("Procesador Intel 386 o compatible.");
    else if (maquina == QStringLiteral("i486"))
        texto = QStringLiteral("Procesador Intel 486 o compatible.");
    else if (maquina == QStringLiteral("i586") || maquina == QStringLiteral("i686"))
        texto = QStringLiteral("Procesador Intel Pentium o compatible.");
    else if (maquina.startsWith(QStringLiteral("mips")))
        texto = QStringLiteral("Procesador MIPS R4000.\r\n");
    else if (maquina.startsWith(QStringLiteral("alpha")))
        texto = QStringLiteral("Procesador DEC Alpha 21064.");
    Escribir(resultado, texto);
    return Bien();
}

PexoltResultado WINAPI_ObtenerWindows(char** resultado) {
    struct utsname u;
    if (::uname(&u) != 0) {
        // A failed uname still answers success, and the text carries the error message instead of
        // a version.
        Escribir(resultado, QStringLiteral("Error Obteniendo Information de la Version"));
        return Bien();
    }
    // "6.1.0-18-amd64": major, minor and the leading digits of the third part.
    const QStringList partes = QString::fromUtf8(u.release).split(QLatin1Char('.'));
    // Each part keeps only its leading digits; a missing or non-numeric part gives "0". Example:
    // "6.1.0-18-amd64" yields "6", "1" and "0", which becomes "Linux 6.1 (Construido 0)".
    const auto numero = [&](int i) {
        const QString p = partes.value(i);
        qsizetype n = 0;
        while (n < p.size() && p[n].isDigit()) ++n;
        return n == 0 ? QStringLiteral("0") : p.left(n);
    };
    Escribir(resultado, QString::fromUtf8(u.sysname) + QLatin1Char(' ') + numero(0) + QLatin1Char('.') + numero(1) +
                            QStringLiteral(" (Construido ") + numero(2) + QLatin1Char(')'));
    return Bien();
}

PexoltResultado WINAPI_TamañoDeLetras(int32_t* resultado) {
    if (resultado) *resultado = 0;
    // qobject_cast fails for a client that runs only a QCoreApplication or no Qt application at
    // all, and both cases end in PEXOLT_E_FAIL.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* pantalla = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!pantalla) return Falla(PEXOLT_E_FAIL, QStringLiteral("No hay una pantalla a la que preguntar"));
    // The logical DPI is a fraction and is rounded to the nearest whole number.
    if (resultado) *resultado = static_cast<int32_t>(std::lround(pantalla->logicalDotsPerInchX()));
    return Bien();
}

PexoltResultado WINAPI_NombrePC(char** resultado) {
    char nombre[256] = {};
    // The buffer is zeroed and one byte is held back, so the name stays terminated even if
    // gethostname truncates it without a final NUL.
    if (::gethostname(nombre, sizeof nombre - 1) != 0)
        return FallaVB(ErrorLlamadaInvalida, QStringLiteral("No se pudo leer el nombre del equipo"));
    Escribir(resultado, QString::fromUtf8(nombre));
    return Bien();
}

PexoltResultado WINAPI_NombreUsuario(char** resultado) {
    struct passwd pw;
    struct passwd* encontrado = nullptr;
    char memoria[4096];
    // The effective user is looked up. getpwuid_r answers 0 with a null result when the user has
    // no entry, and that is treated as a failure too; a record larger than the 4096-byte buffer
    // also fails.
    if (::getpwuid_r(::geteuid(), &pw, memoria, sizeof memoria, &encontrado) != 0 || !encontrado)
        return FallaVB(ErrorLlamadaInvalida, QStringLiteral("No se pudo leer el nombre del usuario"));
    Escribir(resultado, QString::fromUtf8(encontrado->pw_name));
    return Bien();
}

PexoltResultado WINAPI_ObtenerHora(PexoltSYSTEMTIME* resultado) {
    struct timespec ahora;
    struct tm local;
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    ::localtime_r(&ahora.tv_sec, &local);
    if (resultado) {
        // struct tm counts years from 1900 and months from 0, and tm_wday is already 0 for Sunday.
        resultado->wYear = static_cast<int16_t>(local.tm_year + 1900);
        resultado->wMonth = static_cast<int16_t>(local.tm_mon + 1);
        resultado->wDayOfWeek = static_cast<int16_t>(local.tm_wday);
        resultado->wDay = static_cast<int16_t>(local.tm_mday);
        resultado->wHour = static_cast<int16_t>(local.tm_hour);
        resultado->wMinute = static_cast<int16_t>(local.tm_min);
        // A leap second (tm_sec of 60) is clamped to 59.
        resultado->wSecond = static_cast<int16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
        // Nanoseconds divided by a million give milliseconds from 0 to 999.
        resultado->wMilliseconds = static_cast<int16_t>(ahora.tv_nsec / 1000000);
    }
    return Bien();
}

PexoltResultado WINAPI_ObtenerProgramFiles(char** resultado) {
    Escribir(resultado, CarpetaOInterrogacion(QStringLiteral("/opt")));
    return Bien();
}

PexoltResultado WINAPI_ObtenerCommonPrograms(char** resultado) {
    Escribir(resultado, PrimeraCarpetaDeDatos(QStringLiteral("/applications")));
    return Bien();
}

PexoltResultado WINAPI_ObtenerDirectorioFONTS(char** resultado) {
    Escribir(resultado, PrimeraCarpetaDeDatos(QStringLiteral("/fonts")));
    return Bien();
}

PexoltResultado WINAPI_ObtenerStartMenu(char** resultado) {
    Escribir(resultado, CarpetaOInterrogacion(CarpetaDatosUsuario() + QStringLiteral("/applications")));
    return Bien();
}

PexoltResultado WINAPI_ObtenerDirectorioDeWindows(char** resultado) {
    // The empty text is written before failing, so the result holds its default.
    Escribir(resultado, QString());
    return NoDisponible(QStringLiteral("ObtenerDirectorioDeWindows"), QStringLiteral("no hay carpeta de Windows"));
}

PexoltResultado WINAPI_ObtenerDirectorioDeSistema(char** resultado) {
    Escribir(resultado, QString());
    return NoDisponible(QStringLiteral("ObtenerDirectorioDeSistema"),
                        QStringLiteral("no hay carpeta de sistema de Windows"));
}

PexoltResultado WINAPI_ConfiguracionRegional(char** SeparadorDecimal, char** SeparacionMiles, char** SimboloMoneda,
                                             int16_t* resultado) {
    Q_UNUSED(SeparadorDecimal);
    Q_UNUSED(SeparacionMiles);
    Q_UNUSED(SimboloMoneda);
    // None of the three texts is read or changed; only the result is set, to False.
    if (resultado) *resultado = Falso;
    return NoDisponible(QStringLiteral("ConfiguracionRegional"),
                        QStringLiteral("la configuración regional pertenece a la sesión del usuario y no se cambió"));
}

// ---------------------------------------------------------------- programs, input, time

PexoltResultado WINAPI_EjecutarComando(char** Comando, double* resultado) {
    if (resultado) *resultado = 0;
    // Double quotes group words and no shell is involved, so pipes and redirections reach the
    // program as plain arguments.
    QStringList palabras = QProcess::splitCommand(Leer(Comando));
    if (palabras.isEmpty()) return FallaVB(ErrorLlamadaInvalida, QStringLiteral("No hay programa que ejecutar"));
    const QString nombre = palabras.takeFirst();
    // A name containing "/" is used as it is, relative to the current folder if it is not
    // absolute; any other name is looked up in PATH, and the empty text means not found.
    const QString programa = nombre.contains(QLatin1Char('/')) ? nombre : QStandardPaths::findExecutable(nombre);
    qint64 proceso = 0;
    // The program starts in the caller's current folder, and its process id is stored in proceso.
    if (programa.isEmpty() || !QFileInfo(programa).isExecutable() ||
        !QProcess::startDetached(programa, palabras, QString(), &proceso))
        return FallaVB(ErrorArchivoNoEncontrado, QStringLiteral("No se pudo iniciar el programa ") + nombre);
    if (resultado) *resultado = static_cast<double>(proceso);
    return Bien();
}

PexoltResultado WINAPI_EjecutarAplicaion(char** Path, char** MensajeError, int32_t* NumeroError, char** Parametros) {
    // Every outcome is carried only in NumeroError and MensajeError; the member itself always
    // answers success.
    const int codigo = AbrirConElEscritorio(Leer(Path), Leer(Parametros));
    if (NumeroError) *NumeroError = codigo;
    Escribir(MensajeError, MensajeDeCodigo(codigo));
    return Bien();
}

PexoltResultado WINAPI_IniciarBusquedaEnDirectorio(char** Path, char** MensajeError, int32_t* NumeroError) {
    Q_UNUSED(Path);
    Q_UNUSED(MensajeError);
    Q_UNUSED(NumeroError);
    return NoDisponible(QStringLiteral("IniciarBusquedaEnDirectorio"),
                        QStringLiteral("los escritorios no ofrecen una búsqueda común sobre una carpeta"));
}

PexoltResultado WINAPI_AbrirAgregarQuitarApps(void) {
    return NoDisponible(QStringLiteral("AbrirAgregarQuitarApps"), QStringLiteral("no hay panel de control"));
}

PexoltResultado WINAPI_MostrarAccesibilidad(void) {
    return NoDisponible(QStringLiteral("MostrarAccesibilidad"), QStringLiteral("no hay panel de control"));
}

PexoltResultado WINAPI_CapturarVentanaActiva(void) {
    return NoDisponible(QStringLiteral("CapturarVentanaActiva"), QStringLiteral("no se pueden simular teclas"));
}

PexoltResultado WINAPI_CapturarPantalla(void) {
    return NoDisponible(QStringLiteral("CapturarPantalla"), QStringLiteral("no se pueden simular teclas"));
}

PexoltResultado WINAPI_MoverCursor(int32_t* x, int32_t* y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    return NoDisponible(QStringLiteral("MoverCursor"), QStringLiteral("no se puede mover el puntero"));
}

PexoltResultado WINAPI_Pausa(int16_t* Segundos) {
    const int segundos = Segundos ? *Segundos : 0;
    // A null pointer, zero or a negative count returns at once.
    if (segundos <= 0) return Bien();
    QCoreApplication* app = QCoreApplication::instance();
    // On the application's main thread an event loop runs until the timer fires, so the client's
    // event handlers can run during the call and may re-enter the library.
    if (app && QThread::currentThread() == app->thread()) {
        // The client's events are handled while it waits.
        QEventLoop espera;
        // The count is a 16-bit value, so the product of at most 32,767,000 ms fits in an int.
        QTimer::singleShot(segundos * 1000, Qt::PreciseTimer, &espera, &QEventLoop::quit);
        espera.exec();
    } else {
        // On any other thread, or with no Qt application, the thread just sleeps and handles no
        // events.
        QThread::sleep(static_cast<unsigned long>(segundos));
    }
    return Bien();
}

PexoltResultado WINAPI_SleepMili(int32_t* Milisegundos) {
    const int32_t ms = Milisegundos ? *Milisegundos : 0;
    // Unlike Pausa, no events are handled here, so calling this on a GUI thread freezes it for the
    // whole wait.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    return Bien();
}
}
