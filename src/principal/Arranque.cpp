// The start-up of the program (the main window's load), the start dialog's commands, the regional
// format check, the file association of the schedule files and the small procedures of the header
// window and of print-surface priming.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "archivos/EsquemasYMarcas.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "erp/Complejidades.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoVB.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"
#include "vista_previa/EstadoVistaPrevia.h"

namespace {

// Calls the window's show/hide hook only when one is registered, so the start-up rules also run
// without a window; the same guard holds for Habilitar and Titular.
void Mostrar(const char* item, bool visible) {
    if (Ventanas().MostrarItem) Ventanas().MostrarItem(QString::fromUtf8(item), visible);
}

void Habilitar(const char* item, bool habilitado) {
    if (Ventanas().HabilitarItem) Ventanas().HabilitarItem(QString::fromUtf8(item), habilitado);
}

void Titular(const char* item, const QString& titulo) {
    if (Ventanas().TitularItem) Ventanas().TitularItem(QString::fromUtf8(item), titulo);
}

// The names passed in start with a backslash and are joined to the program folder by UnirRuta.
QString EnPrograma(const QString& nombre) { return UnirRuta(CarpetaPrograma(), nombre); }

// The three numbers of the background-colour file, read as list-directed input; false when the file
// does not hold three numbers (the colour is then left as it is).
bool LeerColorFondo(const QString& ruta, int& r, int& g, int& b) {
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) return false;
    const QStringList campos =
        lineas.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    if (campos.size() < 3) return false;
    int valores[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double v = campos[i].toDouble(&ok);
        if (!ok) return false;
        // The value is first held inside the 16-bit range for CInt and then brought to 0..255:
        // "300" gives 255, "-4" gives 0, and "1e9" becomes 32767 and then 255.
        valores[i] = std::clamp<int>(CInt(std::clamp(v, -32768.0, 32767.0)), 0, 255);
    }
    // r, g and b are written only after all three fields parsed, so a bad third field leaves the
    // caller's colour untouched.
    r = valores[0];
    g = valores[1];
    b = valores[2];
    return true;
}

}  // namespace

// Removes at most one quote at the end and one at the start, each on its own: "\"a b\"" gives a b,
// "\"a" gives a, and inner quotes stay.
QString QuitarComillasLineaComandos(const QString& argumento) {
    QString texto = argumento;
    if (texto.endsWith(QLatin1Char('"'))) texto.chop(1);
    if (texto.startsWith(QLatin1Char('"'))) texto.remove(0, 1);
    return texto;
}

void MDIForm_Load(const QString& argumento) {
    // The schedule writer and the import bring the schedule to metric units through the main
    // window's own procedures, so the unit checkmarks and the element editor follow.
    SeleccionarMetrosPrincipal = SeleccionarMetros;
    SeleccionarKilogramosPrincipal = SeleccionarKilogramos;
    const QString fondo = EnPrograma(QStringLiteral("\\scandisk\\cookies\\datos\\files\\izquierda.dat"));
    // The image is handed over by the file's real name, found without regard to letter case, and
    // only when a window hook takes it.
    if (ExisteArchivo(fondo) && Ventanas().PonerImagenFondo) Ventanas().PonerImagenFondo(BuscarSinMayusculas(RutaLocal(fondo)));
    RevisarGanchosMinimos = -1;
    const QString colores = EnPrograma(QStringLiteral("\\scandisk\\cookies\\datos\\files\\rgb.txt"));
    int r = 0, g = 0, b = 0;
    if (LeerColorFondo(colores, r, g, b) && Ventanas().PonerColorFondo)
        Ventanas().PonerColorFondo(r, g, b);
    // The joist calculation is enabled only when both tables are present; a missing one is enough
    // to disable it.
    Habilitar("calculojoist", ExisteArchivo(EnPrograma(QStringLiteral("\\JOISTSENCILLOS.CSV"))) &&
                                  ExisteArchivo(EnPrograma(QStringLiteral("\\JoistCompuestos.csv"))));
    // Reset before the edition is known; only a Torvalle edition turns it on again, from
    // EdicionDosBodegasA.
    ImprimirPorBodegas = false;
    InicializarVariablesEspeciales();
    // Every rule below reads the edition through `e`, so this call must come first; `e` is a
    // reference, so it follows any later change to EdicionActiva.
    EstablecerEdicionYFormatos();
    const Edicion& e = EdicionActiva;

    Mostrar("PosFormados", e.Vimbre);
    Mostrar("PedidosERP", true);
    if (e.Torvalle) {
        Mostrar("libras", false);
        Mostrar("pies", false);
    }
    for (const char* item : {"archivoguardar", "ArchivoGuardarComo", "ArchivoNuevo", "Importar", "Datoscliente"})
        Mostrar(item, true);
    if (e.Brontal) Titular("FigurasABCD", QStringLiteral("Figuras BRONTAL"));
    // Read here because the rule for "cambiarCentroDeOperacion" further down tests NumeroCentros.
    LeaCentrosDeOperacion();
    if (e.Torvalle) ImprimirPorBodegas = e.EdicionDosBodegasA;
    if (e.Vastrel || e.Brontal || e.Vimbre || e.Torvalle || e.Curvane || e.Oxtal || e.QW) Mostrar("Presentación", false);
    Habilitar("Informes", true);
    Mostrar("EjecutarPedidos", true);
    Mostrar("EjecutarCargue", true);

    // Cleared first so that only a failure reported by RevisarConfiguracionInicial ends the
    // program.
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    if (ErrorCompartido) TerminarPrograma();

    int16_t exito = 0;
    // When the list session does not start, the data-folder dialog lets the user choose the folder
    // and the session is tried once more.
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    if (exito == 0) {
        MostrarDialogoDirectorioDatos(VarianteDirectorioDatos::B);
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
    }

    // True for either two-warehouse edition; the shared-folder command and the number commands
    // depend on it.
    const bool compartido = e.EdicionDosBodegasA || e.EdicionDosBodegasB;
    Mostrar("directorio", compartido);
    // `compartido` already holds whenever EdicionDosBodegasA does, so this is shown only for
    // EdicionDosBodegasA without Torvalle.
    Mostrar("precios1", compartido && e.EdicionDosBodegasA && !e.Torvalle);
    Mostrar("ExportarFigurados", e.EdicionProtegeSubidas);
    Mostrar("ExportarTrefilados", e.EdicionProtegeSubidas);
    Mostrar("ExportarBrontal", e.Brontal);
    Mostrar("ExportarControl", false);
    Mostrar("Esquemas", true);
    if (e.Brontal) LeerCatalogoPolilineas();
    // The caption is set whatever the item's visibility, so it is right whenever a later rule
    // shows the item.
    Titular("GuardarNumeroCotizacion",
            e.EdicionProtegeSubidas ? QStringLiteral("Guardar cartilla") : QStringLiteral("Guardar cotización"));
    if (!e.EdicionDosBodegasA) {
        // Outside EdicionDosBodegasA, "precios" is not touched and keeps the state it had.
        Mostrar("GuardarNumeroCotizacion", e.EdicionDosBodegasB);
    } else {
        Mostrar("GuardarNumeroCotizacion", e.EdicionProtegeSubidas || e.QW || e.Quillon || e.Marbeta || e.Pellux ||
                                               e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
                                               e.Quenzel || e.Halvern || e.Dravon);
        // A SubCodigo of 99 rules out every edition in this list, so for Vastrel with SubCodigo 99
        // and without Krastel, "precios" is hidden.
        const bool otras = e.SubCodigo != 99 && (e.Vastrel || e.Brontal || e.Vimbre || e.Marbeta || e.Pellux ||
                                                  e.Ostrine || e.Curvane || e.QW || e.Oxtal || e.Tesmar ||
                                                  e.Halvern || e.Dravon || e.Quenzel || e.Quillon);
        Mostrar("precios", !e.Torvalle && (e.Krastel || otras));
    }
    Mostrar("Ejecutar", e.EdicionDosBodegasA);
    Mostrar("AsignarCartilla", e.EdicionProtegeSubidas && compartido);
    Mostrar("AprobarCartilla", e.EdicionProtegeSubidas && compartido);

    RutaLineaComandos = argumento;
    // Without a path, the start dialog is shown. With a path, the path is opened directly:
    // FormaInicial_Load runs the regional check and the file association, and E_Click opens the
    // path.
    if (RutaLineaComandos.isEmpty()) {
        if (Ventanas().MostrarFormaInicial) Ventanas().MostrarFormaInicial();
    } else {
        // A path handed over in quotes, such as "\"C:\\obra.kvz\"", is opened as C:\obra.kvz.
        RutaLineaComandos = QuitarComillasLineaComandos(RutaLineaComandos);
        FormaInicial_Load();
        E_Click();
    }

    // Shown only when all three hold: SubCodigo 1, Torvalle and EdicionDosBodegasA.
    Mostrar("FigurasABCDTR", e.SubCodigo == 1 && e.Torvalle && e.EdicionDosBodegasA);
    // Runs after any schedule named on the command line was opened.
    MarcarUnidades();
    Mostrar("quitarunoee", e.Vimbre || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar || e.Vastrel || e.QW);
    if (e.Vastrel) Titular("quitarunoee", QStringLiteral("Permitir volver a subir al sistema"));
    Mostrar("InformeAprobacion", !(e.Quenzel || e.Ulmeta));
    // Shown only when at least one choosable centre was read by LeaCentrosDeOperacion above.
    Mostrar("cambiarCentroDeOperacion", NumeroCentros > 0);
    Mostrar("Complejidades", true);
    LeerComplejidades();
    Mostrar("ExpoComplejidades", true);
}

// ---------------------------------------------------------------- start dialog

void ReviseLaConfiguracionRegional() {
    // The message lines are separated by carriage returns.
    const QString cr = QStringLiteral("\r");
    const QString m = QStringLiteral("DEBE CAMBIAR LA CONFIGURACION REGIONAL DE SU COMPUTADOR") + cr +
                      QStringLiteral("HAGA QUE LA SEPARACION DE DECIMALES SEA EL PUNTO (.)") + cr +
                      QStringLiteral("Y LA SEPARACION DE MILES SEA LA COMA (,)") + cr +
                      QStringLiteral("*****TANTO EN NUMERO COMO EN MONEDA*****");
    // The program writes and reads every number with its own conventions (point for decimals, comma
    // for thousands), whatever the desktop's locale says, so these checks hold on every desktop;
    // they stay to guard the number formatting itself.
    if (Format(12344.3, QStringLiteral("#,###.0")).trimmed() != QStringLiteral("12,344.3")) {
        MsgBox(m);
        TerminarPrograma();
    }
    if (Format(4.3, QStringLiteral("####.0")).trimmed() != QStringLiteral("4.3")) {
        MsgBox(m);
        TerminarPrograma();
    }
    // The third check formats 4 with two decimals and reads it back; the text must give the number
    // 4.0 again, and its message adds a line about currency.
    if (Val(Format(4.0, QStringLiteral("0.00"))) != 4.0) {
        MsgBox(m + QStringLiteral("*****VER ESPECIALMENTE MONEDA*****"));
        TerminarPrograma();
    }
}

void FormaInicial_Load() {
    // Set before the regional check, which may end the program.
    MostrarSeleccionEnVistaPrevia = true;
    ReviseLaConfiguracionRegional();
    // The folder is passed with a trailing backslash.
    const QString carpeta = CarpetaPrograma() + QStringLiteral("\\");
    const QString icono = EnPrograma(QStringLiteral("\\archivokestra.ico"));
    QString motivo;
    // A failed association is said, so that nobody takes double-clicking a schedule for working.
    if (!Asociar(carpeta, icono, QStringLiteral("Listas de Figuración KESTRA"), QStringLiteral(".KVZ"), &motivo))
        MsgBox(QStringLiteral("No fue posible asociar los archivos .kvz con el programa") + QStringLiteral("\r") + motivo,
               vbExclamation);
}

void E_Click() {
    // The flag is cleared before and after opening, so a cancelled or failed open does not leave
    // it set for whoever runs next.
    ErrorCompartido = false;
    ArchivoAbrir_Click();
    ErrorCompartido = false;
}

void N_Click() {
    // The drawing preferences are loaded and the warehouse choice is cleared before the
    // general-data window and the first element, and the element editor is shown last.
    LeerPreferenciasDibujos();
    SeleccionarBodega(QString());
    if (Ventanas().MostrarDatosGenerales) Ventanas().MostrarDatosGenerales();
    AdicionarElementoNuevo();
    TitularCartillaNueva();
    MostrarVentana(QStringLiteral("FormaElemento"));
}

void S_Click() {
    // The second button (No) is the default, so only an explicit Yes ends the program.
    if (MsgBox(QStringLiteral("Desea salir del programa?"), vbYesNo + vbDefaultButton2) == vbYes) TerminarPrograma();
}

// ---------------------------------------------------------------- file association

QString CarpetaDatosUsuario() {
    // As the XDG base-directory rules require, a relative or empty XDG_DATA_HOME is ignored and
    // ~/.local/share is used.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

namespace {

// A desktop-entry string value: backslash, line breaks and tabs escaped.
QString ValorEntrada(const QString& texto) {
    QString v = texto;
    // Backslashes are escaped first, so the backslashes added for the other characters are not
    // doubled again.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    v.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    v.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return v;
}

// One argument of an Exec line, quoted: inside double quotes the characters " ` $ and \ are
// escaped with a backslash, and every backslash is doubled again by the string escaping of the
// entry; a percent sign is written as %%.
QString ArgumentoExec(const QString& texto) {
    QString a;
    for (const QChar c : texto) {
        // Worked example: /opt/k$1/p%d becomes /opt/k\$1/p%%d inside quotes, and the entry
        // escaping then gives "/opt/k\\$1/p%%d".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            a += QLatin1Char('\\');
        if (c == QLatin1Char('%')) a += QLatin1Char('%');
        a += c;
    }
    return ValorEntrada(QStringLiteral("\"") + a + QStringLiteral("\""));
}

// Escapes &, <, > and the double quote for the text and attributes of the MIME package file.
QString Xml(const QString& texto) { return texto.toHtmlEscaped(); }

bool EscribirUtf8(const QString& ruta, const QString& contenido) {
    return ReemplazarArchivo(ruta, contenido.toUtf8());
}

// Runs one of the desktop's tools with its arguments. True when it is not installed (there is no
// database of its kind to update) or when it ran and answered success; otherwise false with the
// reason.
bool Herramienta(const QString& programa, const QStringList& argumentos, QString& motivo) {
    const QString ejecutable = QStandardPaths::findExecutable(programa);
    // A tool that cannot be found counts as success, so the association goes on without it.
    if (ejecutable.isEmpty()) return true;
    QProcess proceso;
    // Standard output and standard error are merged, so the reason shows whatever the tool printed
    // on either channel.
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(ejecutable, argumentos);
    // Waiting longer than 20 seconds, a crash and a non-zero exit code all count as failure.
    if (!proceso.waitForFinished(20000) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        if (proceso.state() != QProcess::NotRunning) {
            // A tool still running after the wait is killed and given 2 seconds to stop before its
            // output is read.
            proceso.kill();
            proceso.waitForFinished(2000);
        }
        motivo = programa + QStringLiteral(": ") + QString::fromLocal8Bit(proceso.readAllStandardOutput()).trimmed();
        if (motivo.endsWith(QLatin1Char(':'))) motivo += QStringLiteral(" ") + proceso.errorString();
        return false;
    }
    return true;
}

// The user's desktop settings folder: $XDG_CONFIG_HOME, else ~/.config.
QString CarpetaConfiguracionUsuario() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Makes the desktop entry the default application of the type in the user's "mimeapps.list",
// keeping every other line of that file.
bool EscribirAplicacionPredeterminada(const QString& mime, const QString& entrada, QString& motivo) {
    const QString carpeta = CarpetaConfiguracionUsuario();
    const QString ruta = carpeta + QStringLiteral("/mimeapps.list");
    QStringList lineas;
    QByteArray bytes;
    QString error;
    // A list that could not be looked at or read whole is not written anew without its other lines.
    switch (LeerArchivoSiExiste(ruta, bytes, &error)) {
        case LecturaOpcional::Fallo:
            motivo = ruta + QStringLiteral(": ") + error;
            return false;
        case LecturaOpcional::Leido:
            // Trailing blank lines are dropped, so rewriting the file does not add blank lines at
            // its end each time.
            lineas = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
            while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty()) lineas.removeLast();
            break;
        case LecturaOpcional::NoExiste:
            break;
    }
    const QString seccion = QStringLiteral("[Default Applications]");
    const QString valor = mime + QLatin1Char('=') + entrada;
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].trimmed() == seccion) inicio = i;
    if (inicio < 0) {
        // A list without the section gets the section and the entry appended at its end.
        lineas << seccion << valor;
    } else {
        qsizetype fin = inicio + 1;
        bool puesto = false;
        // The scan stops at the next "[" header; every line whose key, the text before its first
        // "=", equals the type is replaced, duplicates included.
        for (; fin < lineas.size() && !lineas[fin].trimmed().startsWith(QLatin1Char('[')); ++fin) {
            if (lineas[fin].section(QLatin1Char('='), 0, 0).trimmed() == mime) {
                lineas[fin] = valor;
                puesto = true;
            }
        }
        // A new entry goes at the end of the section: with "[Default Applications]", one entry and
        // then "[Added Associations]", it is inserted just before "[Added Associations]".
        if (!puesto) lineas.insert(fin, valor);
    }
    // The folder is created if missing, and the file is rewritten whole with a final newline.
    if (!QDir().mkpath(carpeta) || !ReemplazarArchivo(ruta, (lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        motivo = QStringLiteral("No fue posible escribir ") + ruta;
        return false;
    }
    return true;
}

}  // namespace

bool Asociar(const QString& carpetaPrograma, const QString& archivoIcono, const QString& tipo,
             const QString& extension, QString* motivo) {
    Q_UNUSED(carpetaPrograma);
    QString razon;
    // The reason is written only when the caller passed somewhere to keep it; fallar always
    // returns false.
    const auto fallar = [&](const QString& texto) {
        if (motivo) *motivo = texto;
        return false;
    };
    const QString datos = CarpetaDatosUsuario();
    const QString mime = QStringLiteral("application/x-kestra-kvz");
    const QString nombreEntrada = QStringLiteral("kestra-kvz.desktop");
    const QString nombreIcono = QStringLiteral("kestra-kvz");
    const QString iconoTipo = QStringLiteral("application-x-kestra-kvz");
    // ".KVZ" gives the glob "*.kvz", and the package also marks it as not case-sensitive.
    const QString glob = QStringLiteral("*") + extension.toLower();

    // The program's icon, in the user's icon theme folder: for the program and for its files.
    bool conIcono = false;
    // Read without looking first: an icon that cannot be read is left out as a missing one.
    const QString origenIcono = RutaLocal(archivoIcono);
    if (!origenIcono.isEmpty()) {
        QImageReader lector(origenIcono);
        // The image format is taken from the file's content, not from its suffix.
        lector.setDecideFormatFromContent(true);
        const QImage imagen = lector.read();
        // An icon that cannot be read still lets the association go on: the entry and the type are
        // then written without icon lines.
        if (!imagen.isNull()) {
            // The image is fitted into 64×64 with its proportions kept, so a 128×64 image becomes
            // 64×32.
            const QImage cuadro = imagen.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QString tema = datos + QStringLiteral("/icons/hicolor/64x64");
            // The same PNG is written twice: once as the program's icon and once as the file
            // type's icon.
            for (const auto& [carpeta, nombre] : {std::pair{QStringLiteral("/apps/"), nombreIcono},
                                                   std::pair{QStringLiteral("/mimetypes/"), iconoTipo}}) {
                QByteArray png;
                QBuffer memoria(&png);
                memoria.open(QIODevice::WriteOnly);
                cuadro.save(&memoria, "PNG");
                const QString ruta = tema + carpeta + nombre + QStringLiteral(".png");
                if (!QDir().mkpath(tema + carpeta) || !ReemplazarArchivo(ruta, png))
                    return fallar(QStringLiteral("No fue posible escribir ") + ruta);
            }
            conIcono = true;
        }
    }

    // The four placeholders are filled in order: the type name, the escaped comment, the escaped
    // glob, and an icon line that is empty when there is no icon.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "%4"
                       "    <glob pattern=\"%3\" case-sensitive=\"false\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(mime, Xml(QStringLiteral("Archivos de tipo ") + tipo), Xml(glob),
                 conIcono ? QStringLiteral("    <icon name=\"%1\"/>\n").arg(iconoTipo) : QString());
    QString entrada = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entrada += QStringLiteral("Name=") + ValorEntrada(tipo) + QStringLiteral("\n");
    // The program as it runs now and the file handed over as one argument: a desktop launcher
    // passes %f as a single argument whatever blanks or quotes the path holds.
    entrada += QStringLiteral("Exec=") + ArgumentoExec(QCoreApplication::applicationFilePath()) + QStringLiteral(" %f\n");
    if (conIcono) entrada += QStringLiteral("Icon=") + nombreIcono + QStringLiteral("\n");
    // The MimeType list ends with ";" as the entry format requires, and NoDisplay keeps the entry
    // out of application menus while it still opens files.
    entrada += QStringLiteral("MimeType=") + mime + QStringLiteral(";\nTerminal=false\nNoDisplay=true\n");

    const QString carpetaMime = datos + QStringLiteral("/mime");
    const QString carpetaAplicaciones = datos + QStringLiteral("/applications");
    const QString rutaMime = carpetaMime + QStringLiteral("/packages/kestra-kvz.xml");
    const QString rutaEntrada = carpetaAplicaciones + QLatin1Char('/') + nombreEntrada;
    // Both files are written before any database tool runs, so the tools find them.
    if (!QDir().mkpath(carpetaMime + QStringLiteral("/packages")) || !EscribirUtf8(rutaMime, xml))
        return fallar(QStringLiteral("No fue posible escribir ") + rutaMime);
    if (!QDir().mkpath(carpetaAplicaciones) || !EscribirUtf8(rutaEntrada, entrada))
        return fallar(QStringLiteral("No fue posible escribir ") + rutaEntrada);

    // The desktop's databases learn the type and the program, and the program becomes the type's
    // default application (through the desktop's own tool when it has one).
    if (!Herramienta(QStringLiteral("update-mime-database"), {carpetaMime}, razon)) return fallar(razon);
    if (!Herramienta(QStringLiteral("update-desktop-database"), {carpetaAplicaciones}, razon)) return fallar(razon);
    // xdg-mime sets the default when it is installed; otherwise the user's mimeapps.list is edited
    // directly.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
        if (!Herramienta(QStringLiteral("xdg-mime"), {QStringLiteral("default"), nombreEntrada, mime}, razon))
            return fallar(razon);
    } else if (!EscribirAplicacionPredeterminada(mime, nombreEntrada, razon)) {
        return fallar(razon);
    }
    return true;
}

// ---------------------------------------------------------------- small windows

void GuardarCabecerasLeidas(const QString& texto1, const QString& texto2) {
    // Each header is trimmed, passed through ReemplaceCaracter and kept both in the global and in
    // entry 0 of Cabeceras, so the two always match.
    Cabecera1 = ReemplaceCaracter(34, texto1.trimmed());
    Cabeceras[0].Cabecera1 = Cabecera1;
    Cabecera2 = ReemplaceCaracter(34, texto2.trimmed());
    Cabeceras[0].Cabecera2 = Cabecera2;
}

void PrepararImpresora(SuperficieImpresion& s) {
    const QString blancos = QStringLiteral("  ");
    s.TextAlign(1);
    // Twice over, each text attribute (angle, bold, italic, size) is set and reset, with blanks
    // printed between the changes.
    for (int vez = 0; vez < 2; ++vez) {
        s.Print(blancos);
        s.TextAngle(0);
        s.TextAngle(900);
        s.Print(blancos);
        s.FontBold(true);
        s.FontBold(false);
        s.Print(blancos);
        s.FontItalic(true);
        s.FontItalic(false);
        s.Print(blancos);
        s.FontSize(8);
        s.FontSize(10);
    }
    // The surface is left in a fixed state: upright text, not bold, not italic, size 10, alignment
    // 0.
    s.Print(blancos);
    s.TextAngle(0);
    s.FontBold(false);
    s.FontSize(10);
    s.FontItalic(false);
    s.TextAlign(0);
}
