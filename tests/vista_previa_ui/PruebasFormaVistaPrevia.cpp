// The preview window on the shipped sample schedule, driven by its controls' names: page moves,
// zoom, view choice and the PDF of the view shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "paginas/EntornoPaginas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/VistaPreviaWidget.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"

namespace {

class VentanaVistaPrevia : public PruebaPaginas {
protected:
    void AbrirEjemplo() {
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
        ASSERT_TRUE(HacerGrupoImpresion());
        dialogos.Limpiar();
    }
    template <typename T>
    static T* Control(QWidget& forma, const QString& nombre) {
        T* c = forma.findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
};

QString TextoDePdfVista(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace

TEST_F(VentanaVistaPrevia, PaginasZoomVistaYPdfDeLaCartillaDeEjemplo) {
    AbrirEjemplo();
    VistaActual = 3;
    FormaVistaPrevia forma;
    forma.show();
    forma.AnteriorResize();
    ASSERT_TRUE(forma.actualizar_listas_22(false));
    EXPECT_EQ(VistaPreviaAbierta(), &forma);

    auto* etiqueta = Control<QLabel>(forma, QStringLiteral("EtiquetaPagina"));
    auto* siguiente = Control<QPushButton>(forma, QStringLiteral("ComPaginaSiguiente"));
    auto* anterior = Control<QPushButton>(forma, QStringLiteral("ComPaginaAnterior"));
    const int paginas = forma.Superficie().PageCount();
    ASSERT_GE(paginas, 2) << "the sample's verification drawings fill more than one page";
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Página 1 de %1").arg(paginas));
    EXPECT_FALSE(anterior->isEnabled());

    // Page moves stop at the ends of the document.
    for (int i = 1; i < paginas + 2; ++i) siguiente->click();
    EXPECT_EQ(forma.PaginaMostrada(), paginas);
    EXPECT_FALSE(siguiente->isEnabled());
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Página %1 de %1").arg(paginas));
    anterior->click();
    EXPECT_EQ(forma.PaginaMostrada(), paginas - 1);

    // Zoom at 200 % makes the page wider than at 50 %.
    auto* zoom = Control<QComboBox>(forma, QStringLiteral("ComboZoom"));
    auto* pagina = Control<VistaPreviaWidget>(forma, QStringLiteral("vs1"));
    zoom->setCurrentIndex(1);
    const int ancho50 = pagina->width();
    zoom->setCurrentIndex(5);
    const int ancho200 = pagina->width();
    EXPECT_GT(ancho200, ancho50);

    // Another view: the bar list, shown from its first page.
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_4"))->click();
    EXPECT_EQ(VistaActual, 4);
    EXPECT_TRUE(Control<QRadioButton>(forma, QStringLiteral("OpcionVista_4"))->isChecked());
    EXPECT_EQ(forma.PaginaMostrada(), 1);
    EXPECT_TRUE(SoloTextos(forma.Superficie(), 1).join(QLatin1Char(' ')).contains(QStringLiteral("DIAGRAMA")));

    // The PDF of the view shown, read back.
    const QString ruta = CarpetaTemporal() + QStringLiteral("/vista.pdf");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbNo);
    Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
    ASSERT_TRUE(QFile::exists(ruta));
    const QString texto = TextoDePdfVista(ruta);
    EXPECT_TRUE(texto.contains(QStringLiteral("DIAGRAMA"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("VIGA V-101 (30x45)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 1 de %1").arg(forma.Superficie().PageCount())));

    // Imprimir offers the printer chosen in the print options (declined here: nothing is printed).
    ImpresoraConfigurada.nombre = QStringLiteral("OFICINA");
    dialogos.ResponderImpresora(ImpresoraElegida{}, false);
    Control<QPushButton>(forma, QStringLiteral("ComImprimir"))->click();
    ImpresoraConfigurada = ImpresoraElegida{};
    ASSERT_FALSE(dialogos.Mostrados().isEmpty());
    EXPECT_EQ(dialogos.Mostrados().last().tipo, DialogosGuionados::Tipo::ElegirImpresora);
    EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("OFICINA"));
}

TEST_F(VentanaVistaPrevia, LaTablaDeDespiecesMuestraDXFYArchivoDeFacturacionSinCarpetaSeRehusa) {
    AbrirEjemplo();
    VistaActual = 0;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    forma.show();
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_2"))->click();
    EXPECT_EQ(VistaActual, 2);
    EXPECT_TRUE(Control<QPushButton>(forma, QStringLiteral("ComDXF"))->isVisible());
    EXPECT_GE(forma.Superficie().PageCount(), 1);
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_1"))->click();
    EXPECT_FALSE(Control<QPushButton>(forma, QStringLiteral("ComDXF"))->isVisible());
    auto* archivo = Control<QPushButton>(forma, QStringLiteral("ComArchivo"));
    ASSERT_TRUE(archivo->isEnabled()) << "the billing files go with the weight summary";
    // No load folder: the command says so and writes nothing.
    dialogos.ResponderMensaje(vbOK);
    archivo->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().first().contains(QStringLiteral("carpeta de cargue")));
}

TEST_F(VentanaVistaPrevia, LaPrimeraPaginaSeVeYSeRecorreMientrasSeHacenLasDemasYOtraOrdenSeRehusa) {
    AbrirEjemplo();
    // The document the window must end with: the verification drawings rendered straight.
    VistaActual = 3;
    SuperficieImpresion referencia;
    ASSERT_TRUE(actualizar_listas_22(referencia, false));
    ASSERT_GE(referencia.PageCount(), 3) << "the sample's verification drawings fill several pages";

    FormaVistaPrevia forma;
    forma.show();
    forma.AnteriorResize();
    auto* etiqueta = Control<QLabel>(forma, QStringLiteral("EtiquetaPagina"));
    auto* siguiente = Control<QPushButton>(forma, QStringLiteral("ComPaginaSiguiente"));
    auto* anterior = Control<QPushButton>(forma, QStringLiteral("ComPaginaAnterior"));
    auto* pagina = Control<VistaPreviaWidget>(forma, QStringLiteral("vs1"));
    const int16_t ubicar = FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo;

    // Looks at the window each time the rendering lets it answer.
    int vistas = 0;
    bool vistaPrimera = false, recorrida = false;
    int elegida = 0;  // the page the user is on when the rendering ends
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!forma.Renderizando()) return;
        ++vistas;
        const int terminadas = forma.Superficie().PaginasTerminadas();
        if (!vistaPrimera) {
            vistaPrimera = true;
            // Page 1 is on show as soon as it is finished, with the pages counted so far.
            EXPECT_GE(terminadas, 1);
            EXPECT_LT(terminadas, referencia.PageCount()) << "the window answered only at the end";
            EXPECT_EQ(forma.PaginaMostrada(), 1);
            EXPECT_EQ(pagina->Pagina(), 1);
            EXPECT_TRUE(etiqueta->text().startsWith(QStringLiteral("Página 1 de %1").arg(terminadas)))
                << etiqueta->text().toStdString();
            const QStringList hecha = forma.Superficie().Registro(1);
            EXPECT_FALSE(hecha.isEmpty());
            EXPECT_EQ(hecha, referencia.Registro(1).mid(0, hecha.size())) << "page 1 before its page number";
            // Every other command waits: a view, an option box, the exit, the PDF (an unexpected
            // file dialog would fail the test) and a second rendering.
            Control<QRadioButton>(forma, QStringLiteral("OpcionVista_4"))->click();
            Control<QCheckBox>(forma, QStringLiteral("ChUbicacion"))->click();
            Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
            Control<QPushButton>(forma, QStringLiteral("ComSalir"))->click();
            forma.findChild<QAction*>(QStringLiteral("PDF"))->trigger();
            forma.findChild<QAction*>(QStringLiteral("Opciones"))->trigger();
            EXPECT_FALSE(forma.actualizar_listas_22(false));
            EXPECT_EQ(VistaActual, 3);
            EXPECT_EQ(FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo, ubicar);
            EXPECT_TRUE(forma.isVisible());
            EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
        } else if (!recorrida && terminadas >= 2) {
            // The finished pages can be looked through; the pages not yet finished cannot.
            recorrida = true;
            siguiente->click();
            EXPECT_EQ(forma.PaginaMostrada(), 2);
            for (int i = 0; i < referencia.PageCount(); ++i) siguiente->click();
            EXPECT_EQ(forma.PaginaMostrada(), forma.Superficie().PaginasTerminadas());
            EXPECT_TRUE(etiqueta->text().startsWith(
                QStringLiteral("Página %1 de %1").arg(forma.Superficie().PaginasTerminadas())))
                << etiqueta->text().toStdString();
            const int ultima = forma.PaginaMostrada();
            anterior->click();
            EXPECT_EQ(forma.PaginaMostrada(), ultima - 1);
            siguiente->click();
            elegida = forma.PaginaMostrada();
            EXPECT_EQ(elegida, ultima);
        }
    });
    vigia.start();
    ASSERT_TRUE(forma.actualizar_listas_22(false));
    vigia.stop();
    EXPECT_TRUE(vistaPrimera);
    EXPECT_TRUE(recorrida);
    EXPECT_GE(vistas, 2);

    // The page count settles at the end; the page the user moved to stays on show and the
    // document is the one rendered straight, page by page.
    const int paginas = forma.Superficie().PageCount();
    ASSERT_EQ(paginas, referencia.PageCount());
    for (int p = 1; p <= paginas; ++p) EXPECT_EQ(forma.Superficie().Registro(p), referencia.Registro(p)) << p;
    ASSERT_LT(elegida, paginas);
    EXPECT_EQ(forma.PaginaMostrada(), elegida);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Página %1 de %2").arg(elegida).arg(paginas));
    siguiente->click();
    EXPECT_EQ(forma.PaginaMostrada(), elegida + 1);

    // The commands are back: another view renders.
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_4"))->click();
    EXPECT_EQ(VistaActual, 4);
    EXPECT_EQ(forma.PaginaMostrada(), 1);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Página 1 de %1").arg(forma.Superficie().PageCount()));
}
