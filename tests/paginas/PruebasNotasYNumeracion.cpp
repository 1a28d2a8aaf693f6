// The line notes at the page foot, the special-order note, the page numbers over the whole document
// or per document group, and the PDF export with its questions.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "comun/EscritorioDePrueba.h"
#include "EntornoPaginas.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/Recalculo.h"
#include "cartilla/VistaActual.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/NumeracionYPDF.h"
#include "plataforma/Dialogos.h"

namespace {

class PruebasNotasYNumeracion : public PruebaPaginas {};

// The leading spaces are part of each note, because the notes are concatenated into one text.
const QString NotaPelos = QStringLiteral("   -***- Los pelos fueron recalculados para producción");
const QString NotaTransporte = QStringLiteral("   ¡El transporte genera sobrecostos o no se puede hacer!");

// Extracts the PDF's text with pdftotext in layout mode to stdout, waiting up to 30 s. If the
// program does not run, the result is empty.
QString TextoDePdfNotas(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST_F(PruebasNotasYNumeracion, TextoDeLasNotasPorBanderaYEdicion) {
    struct Caso {
        const char* nombre;
        // Each case adjusts a freshly reset edition through this function.
        void (*edicion)(Edicion&);
        bool gancho, pelos, transporte;
        QString esperado;
    };
    const Caso casos[] = {
        {"solo transporte", [](Edicion&) {}, false, false, true, NotaTransporte},
        {"Tesmar, las tres", [](Edicion& e) { e.Tesmar = true; }, true, true, true,
         QStringLiteral("** Gancho fuera de norma - comunicarse con Tesmar") + NotaPelos + NotaTransporte},
        {"Torvalle, gancho", [](Edicion& e) { e.Torvalle = true; }, true, false, false,
         QStringLiteral("** Gancho fuera de norma - comunicarse con TORVALLE")},
        {"general, gancho y pelos", [](Edicion&) {}, true, true, false,
         QStringLiteral("** Gancho por fuera de norma aplicado bajo responsabilidad del usuario") + NotaPelos},
        {"ninguna", [](Edicion&) {}, false, false, false, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Reset so a previous case's edition flag does not carry over.
        EdicionActiva = Edicion{};
        c.edicion(EdicionActiva);
        GanchoElevado = c.gancho;
        // The warning flags use -1 for true and 0 for false.
        AvisoPelosMalla = c.pelos ? -1 : 0;
        AvisoTransporteMalla = c.transporte ? -1 : 0;
        // The notes follow a fixed order: hook, then hairs, then transport. The hook wording
        // depends on the edition.
        EXPECT_EQ(TextoNotasDeLinea(), c.esperado);
    }
}

TEST_F(PruebasNotasYNumeracion, LaNotaVaEnRojoAlPieSegunElMargenDelFormato) {
    FormatosPagina[0].MargenInferior = 1.5f;
    AvisoTransporteMalla = -1;
    SuperficieImpresion s;
    s.StartDoc();
    s.CurrentY(5000);
    ImprimirNotasDeLinea(s);
    // Printing the foot note leaves the surface's current y where it was.
    EXPECT_EQ(s.CurrentY(), 5000);
    const auto textos = TextosDePagina(s, 1);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].texto, NotaTransporte);
    EXPECT_NEAR(textos[0].y, 27.94 - 0.8, 0.01);
    EXPECT_NEAR(textos[0].x, 2.0, 0.01);
    // Colours are stored as 0x00BBGGRR, so 0x0000FF is red.
    EXPECT_EQ(textos[0].color, 0x0000FF) << "red";
    EXPECT_TRUE(textos[0].negrita);
    EXPECT_TRUE(textos[0].subrayado);

    // View 5 is the label view; no line notes are printed there even with the hook flag set.
    VistaActual = 5;
    SuperficieImpresion etiquetas;
    etiquetas.StartDoc();
    GanchoElevado = true;
    ImprimirNotasDeLinea(etiquetas);
    EXPECT_TRUE(etiquetas.Comandos(1).empty()) << "the label view prints no line notes";
}

TEST_F(PruebasNotasYNumeracion, NotaDeDiametroBajoPedidoSoloEnSusVistasYConBarras) {
    PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 0.994f);
    Barras[1].FabricacionEspecial = -1;
    Filas.NumeroFilas = 2;
    Filas.TipoFila[1] = 7;  // a mesh row whose index happens to name the special bar type
    Filas.IndiceFila[1] = 1;
    Filas.TipoFila[2] = 17;  // a joist row
    Filas.IndiceFila[2] = 1;
    // Mesh and joist rows do not count, even when their index matches a special-order bar.
    EXPECT_FALSE(HayDiametroBajoPedido());
    // A row of type 1 pointing at that bar does count.
    Filas.TipoFila[2] = 1;
    EXPECT_TRUE(HayDiametroBajoPedido());

    const QString nota = QStringLiteral("***  Este diámetro se fabrica solamente bajo pedido especial");
    // The note is printed only in views 0, 1, 2 and 9. The y checked is 27.94 − 1.4 cm.
    for (int16_t vista : {int16_t(0), int16_t(1), int16_t(2), int16_t(9), int16_t(6), int16_t(8), int16_t(1000)}) {
        SCOPED_TRACE(vista);
        VistaActual = vista;
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirNotaBajoPedido(s);
        const bool esperada = vista == 0 || vista == 1 || vista == 2 || vista == 9;
        const auto textos = TextosDePagina(s, 1);
        ASSERT_EQ(textos.size(), esperada ? 1u : 0u);
        if (esperada) {
            EXPECT_EQ(textos[0].texto, nota);
            EXPECT_NEAR(textos[0].y, 27.94 - (2 - 0.6), 0.01);
        }
    }
}

TEST_F(PruebasNotasYNumeracion, NumeracionDeTodoElDocumento) {
    SuperficieImpresion s;
    s.StartDoc();
    NumerarPaginas(s);
    EXPECT_EQ(SoloTextos(s, 1), QStringList{QStringLiteral("PÁGINA:  1  de  1")});
    // Pages added after numbering get no number. The second surface has all 3 pages before
    // NumerarPaginas runs.
    s.NewPage();
    s.NewPage();
    SuperficieImpresion t;
    t.StartDoc();
    t.NewPage();
    t.NewPage();
    NumerarPaginas(t);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(SoloTextos(t, p), QStringList{QStringLiteral("PÁGINA:  %1  de  3").arg(p)});
}

// In the group edition, each IniciarDocumentoDeLista starts a group, and ContarPaginaDeDocumento
// adds a page to it. The counts, 2 then 3, cover the 5 pages, and numbering restarts in each
// group.
TEST_F(PruebasNotasYNumeracion, NumeracionPorGrupoDeDocumentos) {
    EdicionActiva.EdicionGrupoA = true;
    SuperficieImpresion s;
    s.StartDoc();
    for (int p = 2; p <= 5; ++p) s.NewPage();
    IniciarDocumentoDeLista();
    ContarPaginaDeDocumento();
    ContarPaginaDeDocumento();
    IniciarDocumentoDeLista();
    for (int p = 0; p < 3; ++p) ContarPaginaDeDocumento();
    NumerarPaginas(s);
    const QStringList esperado = {QStringLiteral("PÁGINA:  1  de  2"), QStringLiteral("PÁGINA:  2  de  2"),
                                  QStringLiteral("PÁGINA:  1  de  3"), QStringLiteral("PÁGINA:  2  de  3"),
                                  QStringLiteral("PÁGINA:  3  de  3")};
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(SoloTextos(s, p), QStringList{esperado[p - 1]}) << p;
}

TEST_F(PruebasNotasYNumeracion, ExportarPdfEscribeElArchivoYPreguntaSiVerlo) {
    SuperficieImpresion s;
    s.StartDoc();
    s.CurrentX(1440);
    s.CurrentY(1440);
    s.Print(QStringLiteral("LISTA DE PRUEBA"));
    // No extension is given, and ExportarPDF adds ".pdf".
    const QString sinExtension = CarpetaTemporal() + QStringLiteral("/lista");
    dialogos.ResponderArchivo(sinExtension);
    // The answer to "view the file?" is no.
    dialogos.ResponderMensaje(vbNo);
    ExportarPDF(s);
    const QString ruta = sinExtension + QStringLiteral(".pdf");
    EXPECT_EQ(ArchivoPDF, ruta);
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_TRUE(TextoDePdfNotas(ruta).contains(QStringLiteral("LISTA DE PRUEBA")));
    const QStringList mostrados = dialogos.TextosMostrados();
    // Two texts are shown: the file dialog and the question.
    ASSERT_EQ(mostrados.size(), 2);
    EXPECT_EQ(mostrados[1], QStringLiteral("Desea ver el archivo"));
}

TEST_F(PruebasNotasYNumeracion, VerElPdfSinProgramaParaPdfLoDice) {
    EscritorioDePrueba escritorio;  // a desktop without programs
    SuperficieImpresion s;
    s.StartDoc();
    s.Print(QStringLiteral("LISTA DE PRUEBA"));
    const QString ruta = CarpetaTemporal() + QStringLiteral("/lista.pdf");
    dialogos.ResponderArchivo(ruta);
    // Yes to viewing, then OK to acknowledge that no PDF program exists.
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    ExportarPDF(s);
    ASSERT_TRUE(QFile::exists(ruta));
    const QStringList mostrados = dialogos.TextosMostrados();
    ASSERT_EQ(mostrados.size(), 3);
    EXPECT_EQ(mostrados[2], QStringLiteral("No se pudo abrir el documento ") + ruta +
                                QStringLiteral(": no hay un programa para mostrar archivos PDF."));
}

TEST_F(PruebasNotasYNumeracion, CancelarElArchivoNoEscribeNiPregunta) {
    SuperficieImpresion s;
    s.StartDoc();
    ArchivoPDF = QStringLiteral("anterior.pdf");
    // An empty file answer cancels the export. ArchivoPDF keeps its old value, and only the file
    // dialog is shown.
    dialogos.ResponderArchivo(QString());
    ExportarPDF(s);
    EXPECT_EQ(ArchivoPDF, QStringLiteral("anterior.pdf"));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
}

TEST_F(PruebasNotasYNumeracion, UnPdfQueNoSePuedeEscribirSeAvisaConSuNombreYNoSeOfreceVer) {
    SuperficieImpresion s;
    s.StartDoc();
    s.Print(QStringLiteral("X"));
    // The folder does not exist, so writing fails. The message shown names the path, and no
    // viewing question follows.
    const QString ruta = CarpetaTemporal() + QStringLiteral("/no existe/lista.pdf");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    ExportarPDF(s);
    EXPECT_FALSE(QFile::exists(ruta));
    const QStringList mostrados = dialogos.TextosMostrados();
    ASSERT_EQ(mostrados.size(), 2);
    EXPECT_TRUE(mostrados[1].contains(ruta)) << mostrados[1].toStdString();
    EXPECT_FALSE(mostrados.contains(QStringLiteral("Desea ver el archivo")));
}
