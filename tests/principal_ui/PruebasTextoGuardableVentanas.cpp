// Every box and grid cell whose text is stored in a file refuses, as it is typed, the characters the
// files' code page cannot hold, and names the character: group names, the catalogues' comments, the
// print options' texts and column titles, the lines the figure windows compose, the data folders.
// The program runs on the shipped sample; real windows, offscreen, controls found by object names.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <functional>

#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "editores/FormaBarras.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaEsquemaPredefinido.h"
#include "editores/FormaFiguras.h"
#include "editores/FormaMallas.h"
#include "elementos/FormaElemento.h"
#include "elementos/FormaEstandarVariable.h"
#include "elementos/FormaGrupos.h"
#include "elementos/FormaJoist.h"
#include "entorno/Compartido.h"
#include "principal/ComandosVentanas.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaDirectorioDatos.h"
#include "principal/FormaInicial.h"
#include "vista_previa/FormaCarpetaListas.h"

namespace {

class TextoGuardableVentanas : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        const QString programa = UsarCarpetaProgramaTemporal();
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        // A general-data window that the schedule's reading asks for is closed as soon as it appears.
        AlAparecer<FormaDatosGeneralesTorv> datosLeidos([](FormaDatosGeneralesTorv& datos) { datos.reject(); });
        dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
        principal = Basicakestra();
        AlAparecer<FormaInicial> inicio([](FormaInicial& inicial) {
            if (auto* b = inicial.findChild<EtiquetaBoton*>(QStringLiteral("E"))) Q_EMIT b->clicked();
        });
        principal->MDIForm_Load(QString());
        principal->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (FormaFiguras* f = FormaFigurasAbierta()) f->close();
        delete VentanaEdicionPolilineas();
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }

    FormaBasicakestra* principal = nullptr;
};

// The line box the user types into: the box itself, or the one a grid opens on the cell.
QLineEdit* CajaDeEscritura(QWidget& ventana, const QString& nombre, int fila, int columna) {
    QWidget* control = ventana.findChild<QWidget*>(nombre);
    if (control == nullptr) return nullptr;
    if (fila < 0) return qobject_cast<QLineEdit*>(control);
    auto* vista = qobject_cast<QAbstractItemView*>(control);
    if (vista == nullptr) return nullptr;
    const QModelIndex celda = vista->model()->index(fila, columna);
    if (!celda.isValid()) return nullptr;
    vista->setCurrentIndex(celda);
    vista->edit(celda);
    return qobject_cast<QLineEdit*>(vista->indexWidget(celda));
}

}  // namespace

TEST_F(TextoGuardableVentanas, CadaCajaYCeldaQueSeGuardaRehusaLoQueLosArchivosNoGuardan) {
    ASSERT_TRUE(ElementoCargado());
    using Ventana = std::function<QWidget*()>;
    // Windows made for the case are deleted after it; the figure windows are the program's own.
    const Ventana grupos = [this] { return new FormaGrupos(principal); };
    const Ventana barras = [this] { return new FormaBarras(principal); };
    const Ventana mallas = [this] { return new FormaMallas(principal); };
    const Ventana impresion = [this] { return new FormaCarpetaListas(principal); };
    const Ventana variable = [this] { return new FormaEstandarVariable(principal); };
    const Ventana joist = [this] { return new FormaJoist(principal); };
    const Ventana esquema = [this] { return new EsquemaPredefinido(principal); };
    const Ventana carpetas = [this] { return new FormaDirectorioDatos(VarianteDirectorioDatos::A, principal); };
    const Ventana figuras = [] {
        FigurasComunes_Click();
        return static_cast<QWidget*>(FormaFigurasAbierta());
    };
    const Ventana polilineas = [] {
        Polilineas_Click();
        return static_cast<QWidget*>(VentanaEdicionPolilineas());
    };
    struct Caso {
        const char* control;
        const Ventana* ventana;
        int fila = -1;  // a grid's cell; -1 for a box
        int columna = -1;
        bool propia = true;
    };
    const Caso casos[] = {
        {"VsGrupos", &grupos, 0, 1},  // a group's name
        {"VsGrupos", &grupos, 1, 1},
        {"TextoComentario1", &barras},
        {"TextoComentario2", &barras},
        {"TextoComentario1", &mallas},
        {"TextoComentario2", &mallas},
        {"TextoAdicional", &impresion},
        {"TextoAdicional_cortes", &impresion},
        {"TextCabecera1", &impresion},
        {"vsColumnasGenerales", &impresion, 1, 3},  // a column's title
        {"vstitulos", &impresion, 1, 2},            // a title's description
        {"vsTextosEtiquetasProduccion", &impresion, 1, 1},
        {"TextoDiametro", &variable},
        {"TextoReferencia", &joist},
        {"TextoReferencia", &esquema},
        {"TextoBodega0", &carpetas},
        {"TextoDefinicion", &figuras, -1, -1, false},
        {"TextoDefinicion", &polilineas, -1, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        QWidget* ventana = (*c.ventana)();
        ASSERT_NE(ventana, nullptr);
        ventana->show();
        QApplication::processEvents();
        QLineEdit* caja = CajaDeEscritura(*ventana, QString::fromLatin1(c.control), c.fila, c.columna);
        ASSERT_NE(caja, nullptr) << ventana->objectName().toStdString();
        caja->setFocus();
        caja->clear();
        caja->insert(QStringLiteral("VIGA "));
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        caja->insert(QStringLiteral("Ω"));
        EXPECT_EQ(caja->text(), QStringLiteral("VIGA "));
        QApplication::processEvents();
        EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
        const QString mensaje = dialogos.TextosMostrados().value(0);
        EXPECT_TRUE(mensaje.contains(QStringLiteral("\"Ω\" (U+03A9)"))) << mensaje.toStdString();
        // The code page's own letters go in as typed, without a word.
        caja->clear();
        caja->insert(QStringLiteral("VIGA Ñ €"));
        QApplication::processEvents();
        EXPECT_EQ(caja->text(), QStringLiteral("VIGA Ñ €"));
        EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
        dialogos.Limpiar();
        // A cell's box is closed as Escape closes it, before its window goes.
        if (auto* vista = qobject_cast<QAbstractItemView*>(caja->parentWidget()->parentWidget()))
            Q_EMIT vista->itemDelegate()->closeEditor(caja);
        QApplication::processEvents();
        if (c.propia) delete ventana;
    }
}
