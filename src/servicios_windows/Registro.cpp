// Registration of the library itself, of components and programs, and the association of a file
// type with a program, written as the freedesktop desktop entries, MIME packages and mimeapps.list
// that Linux desktops read. The library's own registration goes to a registry file of its own.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "servicios_windows/Internos.h"

using namespace pexolt;

namespace {

// Fixed identifiers under which the library writes its registry keys. EsClaveDeLaBiblioteca claims
// every key under any of these four roots.
const QString ProgId = QStringLiteral("pexolt.WINAPI");
const QString ClaseId = QStringLiteral("{2BFFE94F-1BF4-4D10-BBA4-D227D501E16F}");
const QString InterfazId = QStringLiteral("{C8470FEF-5319-4C33-A921-0C133635ED87}");
const QString BibliotecaId = QStringLiteral("{AC7DF51B-E255-4327-8304-1A4DE90ACCF9}");

QString ArchivoRegistro() {
    // Example: ~/.config/pexolt/registro when XDG_CONFIG_HOME is unset.
    return CarpetaConfiguracionUsuario() + QStringLiteral("/pexolt/registro");
}

// The library's registry file: one "key=value" a line, keys as registry paths. A file that could not
// be looked at or read whole is no empty registry: writing it back would drop every other key.
QStringList LeerRegistro(bool* bien, bool* existe, QString* motivo) {
    QByteArray contenido;
    const Lectura lectura = LeerArchivoSiExiste(ArchivoRegistro(), contenido, motivo);
    *bien = lectura != Lectura::Fallo;
    if (existe) *existe = lectura == Lectura::Leida;
    // Empty lines are dropped, so a missing file and an empty one both give no lines.
    return QString::fromUtf8(contenido).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

PexoltResultado EscribirRegistro(const QStringList& lineas) {
    QString error;
    // The folder is created first, because ReemplazarArchivo puts its temporary file beside the
    // target. The failure text names only the registry file.
    if (!QDir().mkpath(QFileInfo(ArchivoRegistro()).path()) ||
        !ReemplazarArchivo(ArchivoRegistro(), (lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error))
        return Falla(PEXOLT_E_FAIL, QStringLiteral("No se pudo escribir el registro ") + ArchivoRegistro());
    return Bien();
}

// The keys the library's registration owns.
bool EsClaveDeLaBiblioteca(const QString& linea) {
    // A line's key is the text before the first "=". It belongs to the library when it equals a
    // root or continues it after a backslash. Example: "HKEY_CLASSES_ROOT\pexolt.WINAPIx" shares a
    // prefix with a root but is not claimed.
    const QString clave = linea.section(QLatin1Char('='), 0, 0);
    for (const QString& raiz :
         {QStringLiteral("HKEY_CLASSES_ROOT\\") + ProgId, QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + ClaseId,
          QStringLiteral("HKEY_CLASSES_ROOT\\Interface\\") + InterfazId,
          QStringLiteral("HKEY_CLASSES_ROOT\\TypeLib\\") + BibliotecaId})
        if (clave == raiz || clave.startsWith(raiz + QLatin1Char('\\'))) return true;
    return false;
}

QString RutaDeLaBiblioteca() {
    Dl_info info;
    // dladdr on one of the library's own exported functions gives the file of the shared object
    // that holds it.
    if (::dladdr(reinterpret_cast<const void*>(&DllRegisterServer), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
    return {};
}

QString SinSeparadorFinal(QString t) {
    while (t.size() > 1 && (t.back() == QLatin1Char('/') || t.back() == QLatin1Char('\\'))) t.chop(1);
    return t;
}

// A name fit for a file and a MIME type: small letters, digits and hyphens.
QString NombreLimpio(const QString& texto) {
    QString r;
    // Example: "Hoja de Cálculo" becomes "hoja-de-c-lculo". Spaces and non-ASCII letters both turn
    // into hyphens.
    for (const QChar c : texto.toLower()) r += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('-');
    return r;
}

QString EntradaDePrograma(const QString& appExe) {
    // Example: "editor" gives pexolt-editor.desktop. WINAPI_RegistrarPrograma writes this file
    // name, and AgregarAOpenWithList lists it.
    return QStringLiteral("pexolt-") + appExe + QStringLiteral(".desktop");
}

// The program's place among the programs found by name: a link ~/.local/bin/<name> to it. An
// existing file there that is not a link is someone else's and is left alone.
bool RegistrarAppPath(const QString& rutaCompleta, const QString& nombre, QString* error) {
    const QString carpeta = QDir::homePath() + QStringLiteral("/.local/bin");
    const QString enlace = carpeta + QLatin1Char('/') + nombre;
    // A place that could not be looked at may hold someone else's file: it is not replaced.
    struct stat datos {};
    // lstat looks at the link itself rather than its target, so an existing link is replaced even
    // when the file it points to is gone.
    if (::lstat(QFile::encodeName(enlace).constData(), &datos) == 0) {
        if (!S_ISLNK(datos.st_mode)) {
            *error = enlace + QStringLiteral(" ya existe y no es un enlace");
            return false;
        }
    } else if (errno != ENOENT) {
        *error = QStringLiteral("No se pudo ver si existe ") + enlace + QStringLiteral(": ") +
                 QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!QDir().mkpath(carpeta)) {
        *error = QStringLiteral("No se pudo crear ") + carpeta;
        return false;
    }
    // A new link under a passing name, renamed over the old one in one step.
    const QByteArray temporal = QFile::encodeName(carpeta + QStringLiteral("/.") + nombre + QStringLiteral(".nuevo"));
    ::unlink(temporal.constData());
    // Renaming over the old link replaces it in one step, so the name stays in place throughout.
    if (::symlink(QFile::encodeName(rutaCompleta).constData(), temporal.constData()) != 0 ||
        ::rename(temporal.constData(), QFile::encodeName(enlace).constData()) != 0) {
        ::unlink(temporal.constData());
        *error = QStringLiteral("No se pudo crear el enlace ") + enlace;
        return false;
    }
    return true;
}

// The program among those offered to open files of the extension's MIME type.
bool AgregarAOpenWithList(const QString& nombre, const QString& extension, QString* error) {
    // An empty extension gives an empty type, so it fails here just like an extension that no
    // globs2 file knows.
    const QString tipo = TipoMimeDeExtension(extension);
    if (tipo.isEmpty()) {
        *error = QStringLiteral("No se conoce el tipo de los archivos ") + extension;
        return false;
    }
    // With agregar the program goes first among the entries already offered for that type, and
    // those entries are kept.
    return PonerEnMimeApps(QStringLiteral("Added Associations"), tipo, EntradaDePrograma(nombre), true, error);
}

}  // namespace

extern "C" {

PexoltResultado DllRegisterServer(void) {
    bool leido = false;
    QString motivoLectura;
    QStringList lineas = LeerRegistro(&leido, nullptr, &motivoLectura);
    // The read must succeed before anything is written. Otherwise a failed read would leave a file
    // holding only the library's keys.
    if (!leido)
        return Falla(PEXOLT_E_FAIL, QStringLiteral("No se pudo leer el registro ") + ArchivoRegistro() +
                                        QStringLiteral(": ") + motivoLectura);
    const QString biblioteca = RutaDeLaBiblioteca();
    if (biblioteca.isEmpty()) return Falla(PEXOLT_E_FAIL, QStringLiteral("No se sabe dónde está la biblioteca"));
    // The library's old keys are removed first, so registering twice leaves a single set of keys
    // pointing at the current path.
    lineas.erase(std::remove_if(lineas.begin(), lineas.end(), EsClaveDeLaBiblioteca), lineas.end());
    const QString raiz = QStringLiteral("HKEY_CLASSES_ROOT\\");
    lineas << raiz + ProgId + QStringLiteral("\\CLSID=") + ClaseId
           << raiz + QStringLiteral("CLSID\\") + ClaseId + QStringLiteral("=WINAPI")
           << raiz + QStringLiteral("CLSID\\") + ClaseId + QStringLiteral("\\InprocServer32=") + biblioteca
           << raiz + QStringLiteral("CLSID\\") + ClaseId + QStringLiteral("\\InprocServer32\\ThreadingModel=Apartment")
           << raiz + QStringLiteral("CLSID\\") + ClaseId + QStringLiteral("\\ProgID=") + ProgId
           << raiz + QStringLiteral("CLSID\\") + ClaseId + QStringLiteral("\\TypeLib=") + BibliotecaId
           << raiz + QStringLiteral("Interface\\") + InterfazId + QStringLiteral("=_WINAPI")
           << raiz + QStringLiteral("Interface\\") + InterfazId + QStringLiteral("\\TypeLib=") + BibliotecaId
           << raiz + QStringLiteral("TypeLib\\") + BibliotecaId + QStringLiteral("\\13.0=pexolt")
           << raiz + QStringLiteral("TypeLib\\") + BibliotecaId + QStringLiteral("\\13.0\\0\\linux=") + biblioteca;
    return EscribirRegistro(lineas);
}

PexoltResultado DllUnregisterServer(void) {
    bool leido = false;
    bool existe = false;
    QString motivoLectura;
    QStringList lineas = LeerRegistro(&leido, &existe, &motivoLectura);
    if (!leido)
        return Falla(PEXOLT_E_FAIL, QStringLiteral("No se pudo leer el registro ") + ArchivoRegistro() +
                                        QStringLiteral(": ") + motivoLectura);
    // A missing registry file means nothing is registered, so success is returned without creating
    // the file.
    if (!existe) return Bien();
    // Only the library's keys are removed; every other line is written back as it was read.
    lineas.erase(std::remove_if(lineas.begin(), lineas.end(), EsClaveDeLaBiblioteca), lineas.end());
    return EscribirRegistro(lineas);
}

PexoltResultado DllGetClassObject(const void* clsid, const void* iid, void** objeto) {
    Q_UNUSED(clsid);
    Q_UNUSED(iid);
    // The out pointer is cleared before the failure, so a caller never reads a leftover object
    // through it.
    if (objeto) *objeto = nullptr;
    return Falla(PEXOLT_CLASS_E_CLASSNOTAVAILABLE,
                 QStringLiteral("No hay fábrica de clases en Linux: se llaman los puntos de entrada WINAPI_"));
}

// No state is held, so unloading is always allowed.
PexoltResultado DllCanUnloadNow(void) {
    return PEXOLT_S_OK;
}

PexoltResultado WINAPI_RegistrarDLL_OCX(char** Path, int16_t* resultado) {
    if (resultado) *resultado = Falso;
    const QString ruta = Leer(Path);
    // Failures below return S_OK with resultado left Falso and a description set. Bien clears any
    // earlier description first.
    Bien();
    if (ruta.isEmpty()) {
        Falla(PEXOLT_S_OK, QStringLiteral("No se dio la biblioteca"));
        return PEXOLT_S_OK;
    }
    // RTLD_NOW makes unresolved symbols fail at load time. RTLD_LOCAL keeps the loaded library's
    // symbols out of later lookups by other libraries.
    void* biblioteca = ::dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char* porque = ::dlerror();
        Falla(PEXOLT_S_OK, QStringLiteral("No se pudo cargar ") + ruta + QStringLiteral(": ") +
                               QString::fromUtf8(porque ? porque : ""));
        return PEXOLT_S_OK;
    }
    using Registrar = int32_t (*)();
    auto registrar = reinterpret_cast<Registrar>(::dlsym(biblioteca, "DllRegisterServer"));
    if (!registrar) {
        ::dlclose(biblioteca);
        Falla(PEXOLT_S_OK, ruta + QStringLiteral(" no tiene el punto de entrada DllRegisterServer"));
        return PEXOLT_S_OK;
    }
    const int32_t respuesta = registrar();
    ::dlclose(biblioteca);
    // Only zero counts as success. Any other answer is shown in hexadecimal; for example, -1 shows
    // as ffffffff.
    if (respuesta == 0) {
        if (resultado) *resultado = Verdadero;
        return Bien();
    }
    Falla(PEXOLT_S_OK,
          ruta + QStringLiteral(": el registro respondió ") + QString::number(static_cast<uint32_t>(respuesta), 16));
    return PEXOLT_S_OK;
}

PexoltResultado WINAPI_RegistrarPrograma(char** Path, char** AppExe, char** Ex1, char** Ex2, int16_t* resultado) {
    if (resultado) *resultado = Falso;
    const QString nombre = Leer(AppExe);
    // An invalid program name is the only case here that returns a run-time error code instead of
    // S_OK.
    if (!NombreSimple(nombre))
        return FallaVB(ErrorLlamadaInvalida, QStringLiteral("Nombre de programa no válido: ") + nombre);
    // Path is rewritten to the full program path even when later steps fail. Example: "/opt/app/"
    // and "editor" give "/opt/app/editor".
    const QString completo = SinSeparadorFinal(Leer(Path)) + QLatin1Char('/') + nombre;
    Escribir(Path, completo);

    QString error;
    const QString carpeta = CarpetaDatosUsuario() + QStringLiteral("/applications");
    // %f passes one file path to the program. NoDisplay keeps the entry out of menus while still
    // letting it be offered for MIME types.
    const QString entrada = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + ValorEntrada(nombre) +
                            QStringLiteral("\nExec=") + ArgumentoExec(completo) +
                            QStringLiteral(" %f\nTerminal=false\nNoDisplay=true\n");
    // The later steps refer to this desktop entry, so a failure here stops before them.
    if (!QDir().mkpath(carpeta) ||
        !ReemplazarArchivo(carpeta + QLatin1Char('/') + EntradaDePrograma(nombre), entrada.toUtf8(), &error)) {
        Falla(PEXOLT_S_OK, error.isEmpty() ? QStringLiteral("No se pudo crear ") + carpeta : error);
        return PEXOLT_S_OK;
    }
    // Every step is taken; the first that fails says why.
    bool bien = true;
    QString primero;
    // Only the first failing step's error is kept in primero. Later steps still run and may
    // overwrite error.
    const auto paso = [&](bool hecho) {
        if (!hecho && bien) primero = error;
        bien = bien && hecho;
    };
    paso(RegistrarAppPath(completo, nombre, &error));
    // Both extensions are needed: an empty or unknown one fails its step.
    paso(AgregarAOpenWithList(nombre, Leer(Ex1), &error));
    paso(AgregarAOpenWithList(nombre, Leer(Ex2), &error));
    if (resultado) *resultado = bien ? Verdadero : Falso;
    if (bien) return Bien();
    Falla(PEXOLT_S_OK, primero);
    return PEXOLT_S_OK;
}

PexoltResultado WINAPI_Asociar(char** Path, char** AppExe, char** Icon, char** NombreArchivo, char** Ex,
                               int16_t* resultado) {
    if (resultado) *resultado = Falso;
    const QString programa = Leer(AppExe);
    const QString tipoArchivo = Leer(NombreArchivo);
    const QString extension = Leer(Ex);
    const QString limpio = NombreLimpio(tipoArchivo);
    // The cleaned type name must not be empty. The extension must be non-empty and free of "/",
    // and it is expected with its dot, since the glob is "*" + extension.
    if (!NombreSimple(programa) || limpio.isEmpty() || extension.isEmpty() || extension.contains(QLatin1Char('/')))
        return FallaVB(ErrorLlamadaInvalida, QStringLiteral("Asociación no válida"));
    const QString ruta = SinSeparadorFinal(Leer(Path)) + QLatin1Char('/') + programa;
    // Example: "Hoja de Cálculo" gives application/x-pexolt-hoja-de-c-lculo and
    // pexolt-hoja-de-c-lculo.desktop. Two file-type names that clean to the same text share one
    // type and one entry.
    const QString mime = QStringLiteral("application/x-pexolt-") + limpio;
    const QString archivoEntrada = QStringLiteral("pexolt-") + limpio + QStringLiteral(".desktop");

    // The comment and the glob are XML-escaped. The type needs no escaping because NombreLimpio
    // leaves only ASCII letters, digits and hyphens. The glob is lowercased and marked
    // case-insensitive.
    const QString xml = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"%1\">\n"
                            "    <comment>%2</comment>\n"
                            "    <glob pattern=\"%3\" case-sensitive=\"false\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n")
                            .arg(mime, (QStringLiteral("Archivos de tipo ") + tipoArchivo).toHtmlEscaped(),
                                 (QStringLiteral("*") + extension.toLower()).toHtmlEscaped());
    QString entrada = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + ValorEntrada(tipoArchivo) +
                      QStringLiteral("\nExec=") + ArgumentoExec(ruta) + QStringLiteral(" %f\n");
    const QString icono = Leer(Icon);
    // An Icon line is written only when an icon is given.
    if (!icono.isEmpty()) entrada += QStringLiteral("Icon=") + ValorEntrada(icono) + QLatin1Char('\n');
    entrada += QStringLiteral("MimeType=") + mime + QStringLiteral(";\nTerminal=false\nNoDisplay=true\n");

    const QString datos = CarpetaDatosUsuario();
    const QString carpetaMime = datos + QStringLiteral("/mime");
    const QString carpetaAplicaciones = datos + QStringLiteral("/applications");
    bool bien = true;
    QString primero;
    QString error;
    const auto paso = [&](bool hecho, const QString& que) {
        // The fallback text que is used only when the step left error empty. error is cleared
        // after each step so that a stale text is not carried into the next step.
        if (!hecho && bien) primero = error.isEmpty() ? que : error;
        bien = bien && hecho;
        error.clear();
    };
    const bool mimeEscrito =
        QDir().mkpath(carpetaMime + QStringLiteral("/packages")) &&
        ReemplazarArchivo(carpetaMime + QStringLiteral("/packages/pexolt-") + limpio + QStringLiteral(".xml"),
                          xml.toUtf8(), &error);
    paso(mimeEscrito, QStringLiteral("No se pudo escribir el tipo en ") + carpetaMime);
    const bool entradaEscrita =
        QDir().mkpath(carpetaAplicaciones) &&
        ReemplazarArchivo(carpetaAplicaciones + QLatin1Char('/') + archivoEntrada, entrada.toUtf8(), &error);
    paso(entradaEscrita, QStringLiteral("No se pudo escribir la entrada en ") + carpetaAplicaciones);
    // This sets the default for the type, replacing any earlier one. When the entry was not
    // written, this step counts as failed without trying.
    paso(entradaEscrita && PonerEnMimeApps(QStringLiteral("Default Applications"), mime, archivoEntrada, false, &error),
         QStringLiteral("No se pudo escribir la aplicación del tipo"));
    // A database tool that is not installed is skipped; one that runs and fails is a failure.
    if (mimeEscrito) paso(EjecutarYEsperar(QStringLiteral("update-mime-database"), {carpetaMime}, &error) <= 0, {});
    // Each database is refreshed only when its files were written. The <= 0 test lets a -1 for a
    // missing tool pass.
    if (entradaEscrita)
        paso(EjecutarYEsperar(QStringLiteral("update-desktop-database"), {carpetaAplicaciones}, &error) <= 0, {});
    if (resultado) *resultado = bien ? Verdadero : Falso;
    if (bien) return Bien();
    Falla(PEXOLT_S_OK, primero);
    return PEXOLT_S_OK;
}
}
