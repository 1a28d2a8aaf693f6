// Answers of the question boxes that are stored in a file (the schedule's name, its approver, the
// series of the references, the ERP order) refuse a character the files cannot hold: the message
// names it and the question is asked again, so nothing typed is written as "?". Paths and fonts
// chosen in the file, folder and font dialogs are refused the same way, and what held the previous
// choice keeps it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "EntornoPrincipal.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Referencias.h"
#include "cartilla/TituloListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/VariablesImpresion.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "editores/ReferenciasRefuerzo.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "archivos/ImportarCartilla.h"
#include "paginas/NumeracionYPDF.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SuperficieImpresion.h"
#include "principal/Aprobaciones.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Exportaciones.h"
#include "vista_previa/EscritorDXF.h"
#include "vista_previa/ReglasOpcionesImpresion.h"
#include "vista_previa/SalidasVistaPrevia.h"

namespace {

// Plain fixture; the tests set up their own state.
class RespuestasGuardables : public PruebaPrincipal {};

// Each case answers its question with "PEÑA Ω", which is refused, then with "PEÑA", which is
// accepted. This shows that Ñ is storable while Ω is not, and that the refusal message names only
// the refused character.
TEST_F(RespuestasGuardables, UnaRespuestaQueLosArchivosNoGuardanSeRehusaYSePreguntaOtraVez) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("4 3/8 6 L L")});
    const QString control = CarpetaTemporal() + QStringLiteral("/salida.kvzcontrol");
    const QString comunes = Carpeta(QStringLiteral("comunes"));
    const QString registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
    // The approval registry ClientesOrdenados.dat is read from this common data folder.
    CarpetaDatosComunes[0] = comunes;
    CarpetasBodega[0][0] = Carpeta(QStringLiteral("bodega0"));
    // Schedule number 57 appears in the approver question, "Quien aprueba la cartilla   57".
    ConsecutivoCartilla[0][0] = 57;
    // Returns an empty string when the file cannot be read, so a missing file fails the comparison
    // instead of indexing an empty list.
    const auto primeraLinea = [](const QString& ruta) {
        QStringList lineas;
        if (LeerLineasDeArchivo(ruta, lineas) != LecturaOpcional::Leido) return QString();
        return lineas.value(0);
    };
    struct Caso {
        const char* pregunta;
        std::function<void()> preparar;  // state that makes the command ask, and its other answers
        std::function<void()> ejecutar;
        std::function<QString()> guardado;  // the answer as the command keeps or writes it
    };
    // The stored approver is the 10-character field starting at index 6 of the decoded first
    // registry line, trimmed.
    const Caso casos[] = {
        {"Nombre de la cartilla", [&] { dialogos.ResponderArchivo(control); }, [] { ExportarControl_Click(); },
         [&] { return DescifrarLineaControl(primeraLinea(control), 0); }},
        {"Quien aprueba la cartilla   57",
         [] {
             // A schedule marked -1 with no approval text makes the approve command ask who
             // approves.
             Cabeceras[0].Aprobada = -1;
             TextoAprobacion.clear();
         },
         [] { AprobarCartilla_Click(); },
         [&] { return DecodifiqueTexto(primeraLinea(registro)).mid(6, 10).trimmed(); }},
        {"Serie para referencias",
         [] {
             // With no references and no series, creating references asks for the series; the
             // answer ends up in reference 1.
             NumeroReferencias = 0;
             SerieReferencias.clear();
         },
         [] { CrearReferencias(QStringLiteral("\"3/8\"  6")); }, [] { return ReferenciasDefinicion[1].Referencia; }},
        {"Orden UNOEE", [] { Cabeceras[0].NombreCartilla.clear(); }, [] { EXPECT_TRUE(RevisarOrdenERPParaEtiquetas()); },
         [] { return Cabeceras[0].NombreCartilla; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pregunta);
        // Clears the previous case's answers and shown texts, so each case's list starts empty.
        dialogos.Limpiar();
        c.preparar();
        // Order of answers: the refused input, OK for the refusal message, then the accepted
        // input.
        dialogos.ResponderEntrada(QStringLiteral("PEÑA Ω"));
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderEntrada(QStringLiteral("PEÑA"));
        c.ejecutar();
        const QString pregunta = QString::fromUtf8(c.pregunta);
        QStringList preguntasYMensajes;
        // Only input boxes and messages are kept, leaving out other dialogs such as the control
        // case's file dialog.
        for (const DialogosGuionados::Mostrado& m : dialogos.Mostrados())
            if (m.tipo == DialogosGuionados::Tipo::Entrada || m.tipo == DialogosGuionados::Tipo::Mensaje)
                preguntasYMensajes << m.texto;
        EXPECT_EQ(preguntasYMensajes,
                  (QStringList{pregunta, MensajeCaracterNoGuardable(QStringLiteral("Ω")), pregunta}));
        const QString guardado = c.guardado();
        EXPECT_EQ(guardado, QStringLiteral("PEÑA"));
        EXPECT_FALSE(guardado.contains(QLatin1Char('?')));
    }
}

// Each case starts with a known previous value and picks a path or font holding one character that
// cannot be stored. After the refusal message, the setting must still hold the previous value, and
// no file may be created under the refused name.
TEST_F(RespuestasGuardables, UnaRutaOFuenteElegidaQueLosArchivosNoGuardanSeRehusaYQuedaLaAnterior) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("4 3/8 6 L L")});
    // A picture that loads, for the settings that load the picture they name.
    const QString logo = CarpetaTemporal() + QStringLiteral("/logo.bmp");
    // A real 8×8 white bitmap, so the settings whose previous value is the logo point at a picture
    // that loads.
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    ASSERT_TRUE(imagen.save(logo, "BMP"));
    // The surface that the PDF export case needs.
    SuperficieImpresion superficie;
    enum class Dialogo { Archivo, Fuente };
    // The despues answers cover messages the command shows after the refusal, such as the two
    // shown by the control export.
    struct Caso {
        const char* eleccion;
        QString* guardado;       // the setting the chosen path or font goes to
        QString anterior;        // what it holds before
        std::function<void()> ejecutar;
        Dialogo dialogo;
        QList<int> despues;      // answers of the command's own messages after the refusal
    };
    const QString previo = CarpetaTemporal() + QStringLiteral("/previo.dat");
    const Caso casos[] = {
        {"logotipo de las listas", &ArchivoLogo, logo, [] { CambiarLogotipoListas(); }, Dialogo::Archivo, {}},
        {"logotipo de las etiquetas", &ArchivoLogoEtiquetas, logo, [] { CambiarLogoEtiquetas(false); },
         Dialogo::Archivo, {vbOK}},
        {"imagen de la etiqueta de producción", &DisenoEtiquetaProduccion.ArchivoImagen, logo,
         [] { CambiarLogoEtiquetas(true); }, Dialogo::Archivo, {vbOK}},
        {"abrir las variables de impresión", &ArchivoVariablesImpresion, previo, [] { AbrirVariablesImpresion(); },
         Dialogo::Archivo, {}},
        {"abrir la librería de barras", &ArchivoLibreriaBarras, previo, [] { AbrirLibreriaDeBarras(); },
         Dialogo::Archivo, {}},
        {"guardar la librería de barras", &ArchivoLibreriaBarras, previo, [] { GuardarLibreriaDeBarras(); },
         Dialogo::Archivo, {}},
        {"importar una librería de barras", &ArchivoLibreriaBarras, previo, [] { ImportarLibreriaDeBarras(); },
         Dialogo::Archivo, {}},
        {"abrir la librería de mallas", &ArchivoLibreriaMallas, previo, [] { AbrirLibreriaDeMallas(); },
         Dialogo::Archivo, {}},
        {"guardar la librería de mallas", &ArchivoLibreriaMallas, previo, [] { GuardarLibreriaDeMallas(); },
         Dialogo::Archivo, {}},
        {"importar una librería de mallas", &ArchivoLibreriaMallas, previo, [] { ImportarLibreriaDeMallas(); },
         Dialogo::Archivo, {}},
        {"guardar las referencias", &ArchivoReferencias, previo,
         [] {
             NumeroReferencias = 1;
             GuardarArchivoReferencias();
         },
         Dialogo::Archivo, {}},
        {"adicionar referencias de un archivo", &ArchivoReferencias, previo, [] { NombreArchivoReferenciaRefuerzo(); },
         Dialogo::Archivo, {}},
        {"exportar a PDF", &ArchivoPDF, previo, [&superficie] { ExportarPDF(superficie); }, Dialogo::Archivo, {}},
        {"exportar a DXF", &ArchivoDXF, previo, [] { NombreArchivoDXF(); }, Dialogo::Archivo, {}},
        {"guardar la cartilla como", &ArchivoCartilla, previo, [] { GuardarComo(2); }, Dialogo::Archivo, {}},
        {"importar una cartilla", &ArchivoImportacion, previo, [] { Importar_Click(); }, Dialogo::Archivo, {}},
        {"exportar el archivo control", &ArchivoControl, previo, [] { ExportarControl_Click(); }, Dialogo::Archivo,
         {vbOK, vbOK}},
        {"fuente de las listas", &EstilosTexto[1].Fuente, QStringLiteral("Arial"), [] { ElegirFuenteListas(1); },
         Dialogo::Fuente, {}},
    };
    // The character alternates by index: even cases use Ω and odd cases use ✓, so case 0 gets Ω
    // and case 1 gets ✓, and both a letter and a sign are refused.
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.eleccion);
        // Each case its own character outside the code page: a Greek letter or a sign.
        const QString caracter = k++ % 2 == 0 ? QStringLiteral("Ω") : QStringLiteral("✓");
        *c.guardado = c.anterior;
        dialogos.Limpiar();
        if (c.dialogo == Dialogo::Fuente) {
            FuenteElegida fuente;
            fuente.nombre = QStringLiteral("Letra ") + caracter;
            fuente.tamano = 14;
            dialogos.ResponderFuente(fuente);
        } else {
            dialogos.ResponderArchivo(CarpetaTemporal() + QStringLiteral("/elegido ") + caracter +
                                      QStringLiteral(".dat"));
        }
        // This OK answers the refusal message; the case's own answers follow it.
        dialogos.ResponderMensaje(vbOK);
        for (const int r : c.despues) dialogos.ResponderMensaje(r);
        c.ejecutar();
        // Index 0 is the chooser's text and index 1 the refusal, so at least two texts must be
        // shown.
        ASSERT_GE(dialogos.TextosMostrados().size(), 2);
        EXPECT_EQ(dialogos.TextosMostrados().value(1), MensajeCaracterNoGuardable(caracter));
        EXPECT_EQ(*c.guardado, c.anterior);
        // The total must be exactly 2 plus the command's own later messages. For example, the
        // control export shows 2 + 2 = 4, so no extra dialog appears after the refusal.
        EXPECT_EQ(dialogos.TextosMostrados().size(), 2 + c.despues.size())
            << dialogos.TextosMostrados().join(QStringLiteral(" | ")).toStdString();
    }
    // Nothing was written under the refused names.
    for (const QString& nombre : QDir(CarpetaTemporal()).entryList(QDir::Files))
        EXPECT_FALSE(nombre.startsWith(QStringLiteral("elegido"))) << nombre.toStdString();
}

// After the refusal, a cancelled second answer ends the ERP order question: it returns false, says
// "Debe ingresar un dato válido" and leaves the schedule name empty.
TEST_F(RespuestasGuardables, CancelarTrasElRechazoNoGuardaNada) {
    Cabeceras[0].NombreCartilla.clear();
    dialogos.ResponderEntrada(QStringLiteral("Ω"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderEntrada(QString());  // cancelled
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(RevisarOrdenERPParaEtiquetas());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Debe ingresar un dato válido"));
    EXPECT_TRUE(Cabeceras[0].NombreCartilla.isEmpty());
}

}  // namespace
