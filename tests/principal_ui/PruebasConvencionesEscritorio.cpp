// The program as a new user meets it on a desktop: where the file dialogs start and what they are
// called, the caption of a new schedule, the start dialog from the keyboard, and the .kvz association
// with the desktop's databases (a failure said, never taken for success).
#include "editores/FormaDatosGeneralesTorv.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <optional>

#include "archivos/ArchivoCartilla.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"

namespace {

// Fixture that points XDG_DATA_HOME and XDG_CONFIG_HOME at an "escritorio" folder under the
// temporary folder, so the desktop association the start writes lands there and can be inspected.
// Vaciar runs at both ends so no file name, caption or header carries over.
class ConvencionesEscritorio : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        escritorio = QDir(CarpetaTemporal()).filePath(QStringLiteral("escritorio"));
        // Both variables must be set before any start, since the association test reads the files
        // under exactly these two paths.
        qputenv("XDG_DATA_HOME", (escritorio + QStringLiteral("/datos")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (escritorio + QStringLiteral("/configuracion")).toUtf8());
        Vaciar();
        // The general-data window that a new schedule shows is closed as soon as it appears.
        cierreDatosGenerales.emplace([](FormaDatosGeneralesTorv& datos) { datos.reject(); });
    }
    void TearDown() override {
        // The closer of the general-data window is dropped first so it no longer reacts while
        // Vaciar unloads the program.
        cierreDatosGenerales.reset();
        Vaciar();
        PruebaKestra::TearDown();
    }
    // Held in an optional so it can be created in SetUp and destroyed in TearDown before the rest
    // of the cleanup.
    std::optional<AlAparecer<FormaDatosGeneralesTorv>> cierreDatosGenerales;
    // Static so it can also run between the keyboard cases. It puts the caption back to
    // TituloPrograma and clears the open file names, header, command-line path, shared answer and
    // unsaved-changes flag.
    static void Vaciar() {
        DescargarBasicakestra();
        VaciarCatalogosYCartilla();
        RespuestaCompartida.clear();
        RutaLineaComandos.clear();
        TituloVentanaPrincipal = TituloPrograma;
        ArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        Cabeceras[0] = DatosGenerales{};
        CambiosSinGuardar = false;
    }
    // Starts the program without a file; `accion` answers the start dialog.
    FormaBasicakestra* Arrancar(const std::function<void(FormaInicial&)>& accion) {
        // The AlAparecer answering the start dialog is created before MDIForm_Load, so the dialog
        // shown during the load is caught. It lives only until Arrancar returns, and
        // dialogosIniciales counts how many times it fired.
        FormaBasicakestra* forma = Basicakestra();
        AlAparecer<FormaInicial> inicio([&](FormaInicial& inicial) {
            ++dialogosIniciales;
            accion(inicial);
            // Keys that did not close the dialog leave it to the close box.
            if (inicial.isVisible()) inicial.reject();
        });
        // An empty path means no file was given on the command line, which is what makes the start
        // dialog appear.
        forma->MDIForm_Load(QString());
        forma->show();
        return forma;
    }
    // Sends a press and its release as a pair. The ASSERT only ends this helper early when there
    // is no target widget; the calling test continues.
    static void Tecla(QWidget* destino, int tecla, const QString& texto = QString(),
                      Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        ASSERT_NE(destino, nullptr);
        QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
        QApplication::sendEvent(destino, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
        QApplication::sendEvent(destino, &soltada);
    }
    // Path of the sample schedule in the temporary program folder.
    QString Muestra() const { return QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")); }
    // The last file dialog shown.
    DialogosGuionados::Mostrado UltimoDialogoDeArchivo() const {
        // Scans the recorded dialogs from the newest back and returns the first open or save
        // dialog. If there is none, it records a failure and returns a default value whose empty
        // title and folder make the caller's comparisons fail as well.
        for (qsizetype i = dialogos.Mostrados().size() - 1; i >= 0; --i) {
            const auto& m = dialogos.Mostrados()[i];
            if (m.tipo == DialogosGuionados::Tipo::AbrirArchivo || m.tipo == DialogosGuionados::Tipo::GuardarArchivo)
                return m;
        }
        ADD_FAILURE() << "no file dialog";
        return {};
    }

    QString programa;
    QString escritorio;
    int dialogosIniciales = 0;
};

TEST_F(ConvencionesEscritorio, CadaDialogoDeArchivosEmpiezaDondeEstanLasCartillasYLlevaSuTitulo) {
    // The first open dialog starts in the data folder of the warehouse (the program folder for the
    // build's edition), where the shipped sample is.
    dialogos.ResponderArchivo(Muestra());
    // Clicking "E" opens an existing schedule. The scripted file answer is the sample, so five
    // elements are loaded.
    FormaBasicakestra* forma = Arrancar([](FormaInicial& f) { Q_EMIT f.E->clicked(); });
    ASSERT_EQ(NumeroElementos[0], 5);
    {
        const auto abrir = UltimoDialogoDeArchivo();
        EXPECT_EQ(abrir.titulo, QStringLiteral("Abrir Archivo KVZ"));
        EXPECT_EQ(abrir.carpeta, programa);
        EXPECT_TRUE(QFile::exists(QDir(abrir.carpeta).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"))));
    }
    // A schedule kept elsewhere: every later dialog starts in its folder.
    const QString obra = QDir(CarpetaTemporal()).filePath(QStringLiteral("obra norte"));
    // The sample is saved as a copy in "obra norte", making that folder the open schedule's folder
    // for every later dialog.
    QDir().mkpath(obra);
    const QString copia = QDir(obra).filePath(QStringLiteral("torre.kvz"));
    dialogos.ResponderArchivo(copia);
    forma->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
    ASSERT_EQ(ArchivoCartilla, copia);
    struct Caso {
        const char* item;
        QString titulo;
        QString respuesta;
    };
    // Save as answers with the same copy. Every other item is answered with an empty path, that is
    // cancelled, so the open file and the expected folder stay the same from case to case.
    const Caso casos[] = {
        {"ArchivoGuardarComo", QStringLiteral("Guardar como"), copia},
        {"ExportarFigurados", QStringLiteral("Exportar Figurados"), QString()},
        {"ExportarTrefilados", QStringLiteral("Exportar Trefilados"), QString()},
        {"Importar", QStringLiteral("Importar Archivo KVZ"), QString()},
        {"ArchivoAbrir", QStringLiteral("Abrir Archivo KVZ"), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        dialogos.ResponderArchivo(c.respuesta);
        forma->Item(QString::fromLatin1(c.item))->trigger();
        const auto d = UltimoDialogoDeArchivo();
        EXPECT_EQ(d.titulo, c.titulo);
        EXPECT_EQ(d.carpeta, obra);
    }
}

// Clicking "n" starts a new schedule, so no file is open. The Cartillas_KESTRA folder is created
// only after the start, and the dialog still starts in it, so the folder is looked for when the
// dialog opens.
TEST_F(ConvencionesEscritorio, SinCartillaElDialogoEmpiezaEnLaCarpetaDeCartillasDeLaBodega) {
    FormaBasicakestra* forma = Arrancar([](FormaInicial& f) { Q_EMIT f.n->clicked(); });
    // A schedules folder in the data folder is where the dialogs start while no file is open.
    const QString cartillas = QDir(programa).filePath(QStringLiteral("Cartillas_KESTRA"));
    QDir().mkpath(cartillas);
    dialogos.ResponderArchivo(QString());
    forma->Item(QStringLiteral("ArchivoGuardarComo"))->trigger();
    EXPECT_EQ(UltimoDialogoDeArchivo().titulo, QStringLiteral("Guardar como"));
    EXPECT_EQ(UltimoDialogoDeArchivo().carpeta, cartillas);
}

// After ArchivoNuevo there is one element and the caption drops the sample's path for the
// program's title. TitularCartillaNueva then appends " - " and the work's name, for example
// "Listas de Figuración - TORRE NORTE".
TEST_F(ConvencionesEscritorio, DespuesDeNuevoElTituloEsElDeLaCartillaNueva) {
    dialogos.ResponderArchivo(Muestra());
    FormaBasicakestra* forma = Arrancar([](FormaInicial& f) { Q_EMIT f.E->clicked(); });
    ASSERT_EQ(forma->windowTitle(), Muestra());
    forma->Item(QStringLiteral("ArchivoNuevo"))->trigger();
    EXPECT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Listas de Figuración"));
    // With the work's name given, the caption names it.
    Cabeceras[0].NombreObra = QStringLiteral("TORRE NORTE");
    TitularCartillaNueva();
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Listas de Figuración - TORRE NORTE"));
}

TEST_F(ConvencionesEscritorio, ElDialogoInicialSeUsaConElTeclado) {
    // The name of the word-button that has the focus.
    const auto foco = [](FormaInicial& f) { return f.focusWidget() ? f.focusWidget()->objectName() : QString(); };
    struct Caso {
        const char* nombre;
        std::function<void(FormaInicial&)> teclas;
        bool salirConNo;  // "SALIR" is asked about and answered No on the way
        int elementos;    // 1: a new schedule, 5: the sample opened
    };
    // Each case drives the start dialog only by keys. salirConNo marks the cases that press SALIR
    // and answer the exit question with No. elementos is 1 for a new schedule or 5 for the opened
    // sample.
    const std::vector<Caso> casos = {
        {"Enter on NUEVO", [](FormaInicial& f) { Tecla(f.focusWidget(), Qt::Key_Return); }, false, 1},
        {"Tab, Enter on EXISTENTE",
         [&](FormaInicial& f) {
             Tecla(f.focusWidget(), Qt::Key_Tab);
             EXPECT_EQ(foco(f), QStringLiteral("E"));
             Tecla(f.focusWidget(), Qt::Key_Enter);
         },
         false, 5},
        {"Tab, Tab, Enter on SALIR answered No, Shift+Tab, space on EXISTENTE",
         [&](FormaInicial& f) {
             Tecla(f.focusWidget(), Qt::Key_Tab);
             Tecla(f.focusWidget(), Qt::Key_Tab);
             EXPECT_EQ(foco(f), QStringLiteral("S"));
             Tecla(f.focusWidget(), Qt::Key_Return);
             EXPECT_TRUE(f.isVisible());
             Tecla(f.focusWidget(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
             EXPECT_EQ(foco(f), QStringLiteral("E"));
             Tecla(f.focusWidget(), Qt::Key_Space, QStringLiteral(" "));
         },
         true, 5},
        {"letter E", [](FormaInicial& f) { Tecla(f.focusWidget(), Qt::Key_E, QStringLiteral("e")); }, false, 5},
        {"letter S answered No, then letter N",
         [](FormaInicial& f) {
             Tecla(f.focusWidget(), Qt::Key_S, QStringLiteral("s"));
             EXPECT_TRUE(f.isVisible());
             Tecla(f.focusWidget(), Qt::Key_N, QStringLiteral("n"));
         },
         true, 1},
    };
    // Each case starts from a clean program and an empty dialog script. A No is queued only when
    // SALIR will be pressed, and the sample path only when EXISTENTE will be chosen.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Vaciar();
        dialogos.Limpiar();
        dialogosIniciales = 0;
        if (c.salirConNo) dialogos.ResponderMensaje(vbNo);
        if (c.elementos == 5) dialogos.ResponderArchivo(Muestra());
        QString primerFoco;
        Arrancar([&](FormaInicial& f) {
            primerFoco = foco(f);
            c.teclas(f);
        });
        // The start dialog must appear exactly once. Pressing SALIR and answering No keeps that
        // same dialog open rather than showing it again.
        EXPECT_EQ(dialogosIniciales, 1);
        // Every case starts with the focus on "n", the NUEVO word-button.
        EXPECT_EQ(primerFoco, QStringLiteral("n"));
        EXPECT_EQ(NumeroElementos[0], c.elementos);
        if (c.elementos == 1) {
            EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("Nuevo Elemento"));
        }
        if (c.salirConNo) {
            EXPECT_EQ(dialogos.TextosMostrados().value(0), QStringLiteral("Desea salir del programa?"));
        }
    }
    // The word-button with the focus is shown as under the mouse: white, the others grey.
    FormaInicial f;
    f.E->setFocus();
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.E, &entrada);
    // The mask drops the alpha byte before comparing the text colour: 0xffffff for the focused
    // button, 0x969696 for an unfocused one.
    EXPECT_EQ(f.E->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0xffffffu);
    EXPECT_EQ(f.n->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0x969696u);
}

TEST_F(ConvencionesEscritorio, LaAsociacionQuedaEnLasBasesDelEscritorioYUnFalloSeDice) {
    // A start whose association succeeds shows no message at all. The join puts any unexpected
    // texts into the failure output.
    Arrancar([](FormaInicial& f) { f.reject(); });
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    const QString datos = escritorio + QStringLiteral("/datos");
    const QString entrada = datos + QStringLiteral("/applications/kestra-kvz.desktop");
    ASSERT_TRUE(QFile::exists(entrada));
    // The program's icon, for the program and for its files.
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/icons/hicolor/64x64/apps/kestra-kvz.png")));
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/icons/hicolor/64x64/mimetypes/application-x-kestra-kvz.png")));
    QFile e(entrada);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    // The newlines on both sides make the match a whole "Icon=" line of the desktop entry.
    EXPECT_TRUE(QString::fromUtf8(e.readAll()).contains(QStringLiteral("\nIcon=kestra-kvz\n")));
    // The desktop's own tools answer for the association where they are installed.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/mime/application/x-kestra-kvz.xml")));
    }
    // Where xdg-mime exists it is asked for the default handler. Otherwise the mimeapps.list under
    // the redirected configuration folder is read directly.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess consulta;
        consulta.start(
            xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-kestra-kvz")});
        // Waits up to 20000 ms for the external tool.
        ASSERT_TRUE(consulta.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(consulta.readAllStandardOutput()).trimmed(), QStringLiteral("kestra-kvz.desktop"));
    } else {
        QFile lista(escritorio + QStringLiteral("/configuracion/mimeapps.list"));
        ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            QString::fromUtf8(lista.readAll()).contains(QStringLiteral("application/x-kestra-kvz=kestra-kvz.desktop")));
    }
    // With gio available, a copy named with an upper-case ".KVZ" must still be classified as the
    // program's type.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        const QString archivo = QDir(CarpetaTemporal()).filePath(QStringLiteral("Torre.KVZ"));
        ASSERT_TRUE(QFile::copy(Muestra(), archivo));
        QProcess tipo;
        tipo.start(gio,
                   {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"), archivo});
        ASSERT_TRUE(tipo.waitForFinished(20000));
        EXPECT_TRUE(
            QString::fromUtf8(tipo.readAllStandardOutput()).contains(QStringLiteral("application/x-kestra-kvz")));
    }

    // A desktop whose application folder cannot be written: the start dialog says so.
    Vaciar();
    // Second part: the same start, on a desktop where the application entry cannot be written.
    dialogos.Limpiar();
    // The applications folder is replaced by a plain file of the same name, so the desktop entry
    // cannot be created inside it.
    QDir(datos + QStringLiteral("/applications")).removeRecursively();
    QFile bloqueo(datos + QStringLiteral("/applications"));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    // OK is queued for the warning the start is expected to show.
    dialogos.ResponderMensaje(vbOK);
    Arrancar([](FormaInicial& f) { f.reject(); });
    // Exactly one message, the association warning, which names the desktop entry's file.
    ASSERT_EQ(dialogos.Mostrados().size(), 1);
    EXPECT_TRUE(dialogos.Mostrados()[0].texto.startsWith(
        QStringLiteral("No fue posible asociar los archivos .kvz con el programa\r")));
    EXPECT_TRUE(dialogos.Mostrados()[0].texto.contains(QStringLiteral("kestra-kvz.desktop")));
    // The mask keeps only the flag bits compared with vbExclamation, so the buttons requested do
    // not affect the check.
    EXPECT_EQ(dialogos.Mostrados()[0].botones & 0x70, int(vbExclamation));
}

}  // namespace
