// The preview window as the user sees it: the output commands keep their whole captions whichever
// view is shown, a view or page put on show is seen from its top, and the PDF and DXF dialogs start
// in the schedule's folder with a name made of the schedule's and the view's. Real window,
// offscreen, controls found by object names, dialogs answered by the scripted platform dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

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
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

class DisposicionVistaPrevia : public PruebaPaginas {
protected:
    void TearDown() override {
        ArchivoCartilla.clear();
        PruebaPaginas::TearDown();
    }
    // The shipped sample, read from `ruta` (the program folder's copy when empty) as the open
    // schedule of that file.
    void AbrirEjemplo(const QString& ruta = QString()) {
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        const QString ejemplo = CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz");
        const QString archivo = ruta.isEmpty() ? ejemplo : ruta;
        if (archivo != ejemplo) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(archivo).absolutePath()));
            ASSERT_TRUE(QFile::copy(ejemplo, archivo));
        }
        ASSERT_TRUE(AbrirCartillaBinaria(archivo));
        ArchivoCartilla = archivo;
        ASSERT_TRUE(HacerGrupoImpresion());
        dialogos.Limpiar();
    }
    template <typename T>
    static T* Control(QWidget& forma, const QString& nombre) {
        T* c = forma.findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    static void ElegirVista(FormaVistaPrevia& forma, int vista) {
        Control<QRadioButton>(forma, QStringLiteral("OpcionVista_%1").arg(vista))->click();
        QApplication::processEvents();
        ASSERT_EQ(VistaActual, vista);
    }
    // The last file dialog shown.
    DialogosGuionados::Mostrado UltimoDialogoDeArchivo() const {
        for (auto i = dialogos.Mostrados().crbegin(); i != dialogos.Mostrados().crend(); ++i)
            if (i->tipo == DialogosGuionados::Tipo::GuardarArchivo) return *i;
        ADD_FAILURE() << "no file dialog was shown";
        return {};
    }
};

}  // namespace

TEST_F(DisposicionVistaPrevia, LosBotonesDeSalidaMuestranSuRotuloEnteroEnCadaVista) {
    AbrirEjemplo();
    VistaActual = 0;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    forma.show();
    auto* comandos = Control<QFrame>(forma, QStringLiteral("Fr2"));
    // The weight summary, the element summary and the bar table, which adds the DXF command.
    for (const int vista : {1, 0, 2}) {
        ElegirVista(forma, vista);
        EXPECT_EQ(Control<QPushButton>(forma, QStringLiteral("ComDXF"))->isVisible(), vista == 2);
        int vistos = 0;
        for (QPushButton* b : comandos->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            ++vistos;
            // No narrower than the style needs to draw the caption whole, and inside the pane.
            EXPECT_GE(b->width(), b->sizeHint().width()) << "view " << vista << ": " << b->text().toStdString();
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
            const QRect enPanel(b->mapTo(comandos, QPoint(0, 0)), b->size());
            EXPECT_TRUE(comandos->rect().contains(enPanel)) << "view " << vista << ": " << b->text().toStdString();
        }
        EXPECT_GE(vistos, vista == 2 ? 4 : 3);
    }
}

TEST_F(DisposicionVistaPrevia, OtraVistaYOtraPaginaSeVenDesdeArriba) {
    AbrirEjemplo();
    VistaActual = 3;
    FormaVistaPrevia forma;
    forma.show();
    forma.AnteriorResize();
    ASSERT_TRUE(forma.actualizar_listas_22(false));
    // At 200 % the page is larger than the view both ways.
    Control<QComboBox>(forma, QStringLiteral("ComboZoom"))->setCurrentIndex(5);
    QApplication::processEvents();
    auto* area = forma.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    ASSERT_GT(horizontal->maximum(), 0);

    // Read down to the foot of page 1, then another view: its first page from the top.
    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    ElegirVista(forma, 4);
    EXPECT_EQ(forma.PaginaMostrada(), 1);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);

    // At the foot of a page, the next page starts at its top; so does the previous one.
    ASSERT_GE(forma.Superficie().PageCount(), 2);
    vertical->setValue(vertical->maximum());
    Control<QPushButton>(forma, QStringLiteral("ComPaginaSiguiente"))->click();
    EXPECT_EQ(forma.PaginaMostrada(), 2);
    EXPECT_EQ(vertical->value(), 0);
    vertical->setValue(vertical->maximum());
    Control<QPushButton>(forma, QStringLiteral("ComPaginaAnterior"))->click();
    EXPECT_EQ(forma.PaginaMostrada(), 1);
    EXPECT_EQ(vertical->value(), 0);
}

TEST_F(DisposicionVistaPrevia, PdfYDxfProponenLaCarpetaYElNombreDeLaCartillaConLaVista) {
    const QString carpeta = QDir(CarpetaTemporal()).filePath(QStringLiteral("obras/edificio norte"));
    AbrirEjemplo(QDir(carpeta).filePath(QStringLiteral("torre A.kvz")));
    VistaActual = 4;
    FormaVistaPrevia forma;
    forma.show();
    forma.AnteriorResize();
    ASSERT_TRUE(forma.actualizar_listas_22(false));

    dialogos.ResponderArchivo(QString());  // cancelled: nothing is written
    Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
    DialogosGuionados::Mostrado pdf = UltimoDialogoDeArchivo();
    EXPECT_EQ(pdf.titulo, QStringLiteral("Archivo PDF"));
    EXPECT_EQ(pdf.carpeta, carpeta);
    EXPECT_EQ(pdf.nombre, QStringLiteral("torre A - Verificacion (General).pdf"));

    ElegirVista(forma, 2);
    dialogos.ResponderArchivo(QString());
    Control<QPushButton>(forma, QStringLiteral("ComDXF"))->click();
    const DialogosGuionados::Mostrado dxf = UltimoDialogoDeArchivo();
    EXPECT_EQ(dxf.titulo, QStringLiteral("CREACION DE ARCHIVO DXF"));
    EXPECT_EQ(dxf.carpeta, carpeta);
    EXPECT_EQ(dxf.nombre, QStringLiteral("torre A - Tabla de despieces.DXF"));

    // The name chosen from that proposal writes the PDF there.
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("torre A - Tabla de despieces.pdf"));
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbNo);
    Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
    EXPECT_EQ(UltimoDialogoDeArchivo().nombre, QFileInfo(ruta).fileName());
    EXPECT_TRUE(QFile::exists(ruta));

    // A schedule not saved yet: its work name, with what a file name cannot hold replaced, and a
    // folder of the installation, never the program's working folder.
    ArchivoCartilla.clear();
    Cabeceras[0].NombreObra = QStringLiteral("TORRE 3/B");
    dialogos.ResponderArchivo(QString());
    Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
    pdf = UltimoDialogoDeArchivo();
    EXPECT_EQ(pdf.nombre, QStringLiteral("TORRE 3_B - Tabla de despieces.pdf"));
    EXPECT_TRUE(QFileInfo(pdf.carpeta).isDir()) << pdf.carpeta.toStdString();
    EXPECT_NE(QDir(pdf.carpeta).absolutePath(), QDir::currentPath());

    // Without a work name either: the view's name alone.
    Cabeceras[0].NombreObra.clear();
    dialogos.ResponderArchivo(QString());
    Control<QPushButton>(forma, QStringLiteral("ComPDF"))->click();
    EXPECT_EQ(UltimoDialogoDeArchivo().nombre, QStringLiteral("Tabla de despieces.pdf"));
    dialogos.ResponderArchivo(QString());
    Control<QPushButton>(forma, QStringLiteral("ComDXF"))->click();
    EXPECT_EQ(UltimoDialogoDeArchivo().nombre, QStringLiteral("Tabla de despieces.DXF"));
}
