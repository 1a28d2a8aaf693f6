// The preview window on the shipped sample schedule, driven by its controls' names: page moves,
// zoom, view choice and the PDF of the view shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "paginas/EntornoPaginas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/VistaPreviaWidget.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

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

QString TextoDePdf(const QString& ruta) {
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
    const QString texto = TextoDePdf(ruta);
    EXPECT_TRUE(texto.contains(QStringLiteral("DIAGRAMA"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("VIGA V-101 (30x45)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 1 de %1").arg(forma.Superficie().PageCount())));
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
