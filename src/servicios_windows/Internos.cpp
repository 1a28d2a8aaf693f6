/*
 * Helpers shared by the library's C entry points. Texts cross the C boundary as malloc'd UTF-8
 * strings made by pexolt_NuevoTexto and freed by pexolt_LiberarTexto. Each entry point records its
 * outcome for the calling thread through Bien or Falla, and pexolt_DescripcionError hands that
 * text back. File reads tell a missing file apart from a failed or short read, and writes go
 * through a temporary file renamed over the target. The freedesktop helpers find the XDG folders,
 * escape desktop-entry values, look up the shared MIME globs2 files and edit mimeapps.list, which
 * PonerEnMimeApps reads with LeerArchivoSiExiste and writes back with ReemplazarArchivo.
 */
#include "servicios_windows/Internos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pexolt {

namespace {
// Each thread has its own description, so a failure on one thread does not overwrite another's.
// Bien empties it and Falla sets it.
thread_local std::string descripcionError;
}

// A null handle and a null text both read as an empty string. The text is taken as UTF-8.
QString Leer(char** texto) {
    if (!texto || !*texto) return {};
    return QString::fromUtf8(*texto);
}

// The new copy is allocated before the old text is freed. If that allocation gives null, the
// parameter ends up null. A null destino is ignored.
void Escribir(char** destino, const QString& valor) {
    if (!destino) return;
    char* nuevo = pexolt_NuevoTexto(valor.toUtf8().constData());
    pexolt_LiberarTexto(*destino);
    *destino = nuevo;
}

// Success also wipes any description left by an earlier failure on this thread, so a reader of the
// description after S_OK finds it empty.
PexoltResultado Bien() {
    descripcionError.clear();
    return PEXOLT_S_OK;
}

// The code is returned unchanged. A success code may be passed too, which pairs a description with
// a successful result; Registro's entry points use this to report a false outcome.
PexoltResultado Falla(PexoltResultado codigo, const QString& descripcion) {
    descripcionError = descripcion.toStdString();
    return codigo;
}

PexoltResultado FallaVB(int numero, const QString& descripcion) {
    return Falla(PEXOLT_ERROR_VB(numero), descripcion);
}

// Example: miembro "X" and porque "sin Y" give "X no está disponible en Linux: sin Y".
PexoltResultado NoDisponible(const QString& miembro, const QString& porque) {
    return Falla(PEXOLT_E_NOTIMPL, miembro + QStringLiteral(" no está disponible en Linux: ") + porque);
}

// The raw descriptor is used so that each errno can be reported. contenido is cleared first, so it
// holds nothing unless the result is Leida.
Lectura LeerArchivoSiExiste(const QString& ruta, QByteArray& contenido, QString* error) {
    contenido.clear();
    const auto fallo = [error](const QString& motivo) {
        if (error) *error = motivo;
        return Lectura::Fallo;
    };
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat datos {};
    if (::stat(nombre.constData(), &datos) != 0) {
        // Only a missing file or a missing folder along the path counts as no file. Any other stat
        // error, such as a denied permission, is a failure, so callers do not overwrite what they
        // could not look at.
        if (errno == ENOENT || errno == ENOTDIR) return Lectura::NoExiste;
        return fallo(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const int fd = ::open(nombre.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fallo(QString::fromLocal8Bit(std::strerror(errno)));
    // A system file such as /proc's tells no size beforehand.
    const qint64 tamano = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode) ? qint64(datos.st_size) : 0;
    // The size measured after opening is the floor the read must reach. A size of 0, given for a
    // file that is not regular, turns that check off.
    QByteArray leido;
    char bloque[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        // A read interrupted by a signal is retried rather than taken as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is saved before close, which may change it.
            const int causa = errno;
            ::close(fd);
            return fallo(QString::fromLocal8Bit(std::strerror(causa)));
        }
        // Zero bytes means end of file. Only a shortfall is checked, so a file that grew while it
        // was being read is kept whole.
        if (n == 0) break;
        leido.append(bloque, n);
    }
    ::close(fd);
    // Example: fstat said 100000 bytes but the reads ended after 65536. The result is Fallo with
    // "Se leyeron 65536 bytes de los 100000 …", so part of a file is never passed off as the
    // whole.
    if (leido.size() < tamano)
        return fallo(QStringLiteral("Se leyeron ") + QString::number(leido.size()) + QStringLiteral(" bytes de los ") +
                     QString::number(tamano) + QStringLiteral(" que tiene el archivo"));
    contenido = std::move(leido);
    return Lectura::Leida;
}

// The temporary file sits in the target's own folder, so the final rename stays on one file system
// and replaces the target in one step.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& contenido, QString* error) {
    const QFileInfo info(ruta);
    const QByteArray destino = QFile::encodeName(info.absoluteFilePath());
    QByteArray temporal =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // mkstemp replaces the six X's in place with a unique suffix, which is why temporal is a
    // mutable copy. Example: .mimeapps.list.aB3xQz.
    const int fd = mkstemp(temporal.data());
    if (fd < 0) {
        if (error) *error = QStringLiteral("No se pudo crear un archivo temporal junto a ") + ruta;
        return false;
    }
    const char* p = contenido.constData();
    qsizetype resta = contenido.size();
    bool bien = true;
    while (resta > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was written until
        // nothing is left.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(resta));
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, so the loop cannot spin without progress.
        if (n <= 0) {
            bien = false;
            break;
        }
        p += n;
        resta -= n;
    }
    // The data is synced before the rename, so the contents reach the disk before they replace the
    // target.
    if (bien && ::fsync(fd) != 0) bien = false;
    if (::close(fd) != 0) bien = false;
    // The new file keeps the permissions an ordinary created file would have.
    if (bien) {
        // The umask can only be read by setting it, so it is set to 0 and put straight back.
        // mkstemp creates the file with 0600; under a umask of 022 the chmod widens this to 0644.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::chmod(temporal.constData(), 0666 & ~mascara);
    }
    if (bien && ::rename(temporal.constData(), destino.constData()) != 0) bien = false;
    // On any failure the temporary file is removed and the target stays as it was.
    if (!bien) {
        ::unlink(temporal.constData());
        if (error) *error = QStringLiteral("No se pudo escribir ") + ruta;
    }
    return bien;
}

QString CarpetaDatosUsuario() {
    // An empty or relative value is ignored and the home fallback is used instead.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString CarpetaConfiguracionUsuario() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

QStringList CarpetasDatosSistema() {
    QStringList carpetas;
    // Example: XDG_DATA_DIRS=":/opt/share:rel" yields only /opt/share. An unset variable, or one
    // holding only relative entries, gives the two standard folders.
    for (const QString& c : qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(c)) carpetas << c;
    if (carpetas.isEmpty()) carpetas << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return carpetas;
}

// An embedded NUL is rejected as well, since it would cut the name short when passed to a system
// call.
bool NombreSimple(const QString& nombre) {
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && nombre != QStringLiteral(".") &&
           nombre != QStringLiteral("..") && !nombre.contains(QChar(0));
}

QString ValorEntrada(const QString& texto) {
    QString v = texto;
    // The backslash is doubled first; doing it last would double the backslashes that the other
    // replacements add.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    v.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    v.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return v;
}

// Inside double quotes the characters " ` $ and \ take a backslash; every backslash is then doubled
// again by the string escaping of the entry; a percent sign is written %%.
QString ArgumentoExec(const QString& texto) {
    QString a;
    // Example: /x/$y%z becomes "/x/\$y%%z" in this pass. ValorEntrada then doubles the backslash,
    // so the file holds "/x/\\$y%%z".
    for (const QChar c : texto) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            a += QLatin1Char('\\');
        if (c == QLatin1Char('%')) a += QLatin1Char('%');
        a += c;
    }
    return ValorEntrada(QStringLiteral("\"") + a + QStringLiteral("\""));
}

int EjecutarYEsperar(const QString& programa, const QStringList& argumentos, QString* error) {
    const QString ejecutable = QStandardPaths::findExecutable(programa);
    // A program missing from PATH returns -1 before any error text is set, so callers can skip it
    // silently.
    if (ejecutable.isEmpty()) return -1;
    QProcess proceso;
    // The child's error output goes to this process's stderr. Its standard output is captured and
    // never read.
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso.start(ejecutable, argumentos);
    // Waits up to 10 s for the start and 60 s for the finish. The finish is not awaited when the
    // start failed.
    const bool termino = proceso.waitForStarted(10000) && proceso.waitForFinished(60000);
    if (!termino || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        // Only a process that did not finish in time is killed, with one more second allowed for
        // it to end.
        if (!termino) {
            proceso.kill();
            proceso.waitForFinished(1000);
        }
        if (error) *error = programa + QStringLiteral(" falló");
        return 1;
    }
    return 0;
}

QString TipoMimeDeExtension(const QString& extension) {
    if (extension.isEmpty()) return {};
    const QString buscado = QStringLiteral("*") + extension;
    QStringList carpetas;
    carpetas << CarpetaDatosUsuario() << CarpetasDatosSistema();
    // The user's data folder is tried first, and the first folder with any match answers. Within
    // one folder the highest weight wins; on equal weights the earlier line wins.
    for (const QString& carpeta : carpetas) {
        QFile f(carpeta + QStringLiteral("/mime/globs2"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString mejor;
        int pesoMejor = -1;
        while (!f.atEnd()) {
            const QString linea = QString::fromUtf8(f.readLine()).trimmed();
            if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
            // A globs2 line is weight:type:pattern, with flags as an optional fourth field.
            // Example: "50:text/plain:*.txt" matches ".TXT" with weight 50 unless "cs" is among
            // the flags.
            const QStringList partes = linea.split(QLatin1Char(':'));
            if (partes.size() < 3) continue;
            const bool mayusculas =
                partes.size() > 3 && partes[3].split(QLatin1Char(',')).contains(QStringLiteral("cs"));
            const bool igual = mayusculas ? partes[2] == buscado : partes[2].compare(buscado, Qt::CaseInsensitive) == 0;
            if (!igual) continue;
            // A weight that is not a number reads as 0.
            const int peso = partes[0].toInt();
            if (peso > pesoMejor) {
                pesoMejor = peso;
                mejor = partes[1];
            }
        }
        if (!mejor.isEmpty()) return mejor;
    }
    return {};
}

bool PonerEnMimeApps(const QString& seccion, const QString& clave, const QString& entrada, bool agregar,
                     QString* error) {
    const QString carpeta = CarpetaConfiguracionUsuario();
    if (!QDir().mkpath(carpeta)) {
        if (error) *error = QStringLiteral("No se pudo crear ") + carpeta;
        return false;
    }
    const QString ruta = carpeta + QStringLiteral("/mimeapps.list");
    QStringList lineas;
    QByteArray contenido;
    QString motivo;
    // A read failure stops here, because writing back an empty list would wipe the user's other
    // associations.
    switch (LeerArchivoSiExiste(ruta, contenido, &motivo)) {
        case Lectura::Fallo:
            if (error) *error = QStringLiteral("No se pudo leer ") + ruta + QStringLiteral(": ") + motivo;
            return false;
        case Lectura::Leida:
            lineas = QString::fromUtf8(contenido).split(QLatin1Char('\n'));
            while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty()) lineas.removeLast();
            break;
        case Lectura::NoExiste:
            break;
    }
    const QString cabecera = QStringLiteral("[") + seccion + QStringLiteral("]");
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].trimmed() == cabecera) inicio = i;
    if (inicio < 0) {
        // A new section goes at the end, after a blank line when the file already has content.
        if (!lineas.isEmpty()) lineas << QString();
        lineas << cabecera;
        inicio = lineas.size() - 1;
    }
    qsizetype fin = inicio + 1;
    while (fin < lineas.size() && !lineas[fin].trimmed().startsWith(QLatin1Char('['))) ++fin;
    qsizetype linea = -1;
    for (qsizetype i = inicio + 1; i < fin; ++i)
        if (lineas[i].section(QLatin1Char('='), 0, 0).trimmed() == clave) linea = i;
    QStringList valores;
    // Without agregar the old values are dropped, so the key names only the new entry.
    if (linea >= 0 && agregar)
        valores = lineas[linea].section(QLatin1Char('='), 1).trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Removing and then prepending puts the entry first without a duplicate. Example: with
    // agregar, "x=a.desktop;b.desktop;" and entrada b.desktop give "x=b.desktop;a.desktop;".
    valores.removeAll(entrada);
    valores.prepend(entrada);
    const QString nueva = clave + QLatin1Char('=') + valores.join(QLatin1Char(';')) + QLatin1Char(';');
    if (linea >= 0)
        lineas[linea] = nueva;
    else
        lineas.insert(fin, nueva);
    return ReemplazarArchivo(ruta, (lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), error);
}

}  // namespace pexolt

extern "C" {

char* pexolt_NuevoTexto(const char* utf8) {
    // A null input gives an empty string. The copy is malloc'd and must be released with
    // pexolt_LiberarTexto. It is null if the allocation fails.
    const char* origen = utf8 ? utf8 : "";
    const size_t n = std::strlen(origen);
    char* copia = static_cast<char*>(std::malloc(n + 1));
    if (copia) std::memcpy(copia, origen, n + 1);
    return copia;
}

void pexolt_LiberarTexto(char* texto) {
    std::free(texto);
}

const char* pexolt_DescripcionError(void) {
    // Points into this thread's description string, so it stays valid only until this thread's
    // next Bien or Falla changes that string.
    return pexolt::descripcionError.c_str();
}
}
