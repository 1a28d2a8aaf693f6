// The pile window as a user works in it: opened from the main window's menu over the shipped sample,
// its sections edited, its weights shown, its line added to the element open in the element editor,
// and refilled from a pile line typed in the editor. Real windows, offscreen, found by object names;
// dialogs scripted.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "archivos/ArchivoCartilla.h"
#include "catalogos/Barras.h"
#include "cartilla/Cartilla.h"
#include "comun/Entorno.h"
#include "elementos/Elementos.h"
#include "elementos/FormaElemento.h"
#include "EntornoVentanasEspeciales.h"
#include "elementos/FormaPilotes.h"
#include "especiales/Pilotes.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"

namespace {

class VentanaPilotes : public VentanaEspecial {
protected:
    FormaPilotes* AbrirDesdeElMenu() { return VentanaEspecial::AbrirDesdeElMenu<FormaPilotes>("Pilotes", "FormaPilotes"); }
};

// The line of a fresh window: 8 bars of 3/4 (nearest 20 mm) 5 m long from the head, one spiral of
// 3/8 (nearest 10 mm) of 10 turns of 0.15 from a depth of 1, a pile of 0.40, lap 0.1.
const char* const LineaInicial = "1 PILOTE  .4  1 3/4 8  0  5  0  0  0  0  1 E  .1 3/8  1  10  .15";

TEST_F(VentanaPilotes, DesdeElMenuLaVentanaNuevaPesaSuJaulaYLaAgregaAlElemento) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    FormaPilotes* f = AbrirDesdeElMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Refuerzo de pilotes"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDiametropilote")->text(), QStringLiteral("0.40"));
    EXPECT_EQ(Control<QComboBox>(f, "ComboDiametro")->currentText(), QStringLiteral("3/4"));
    EXPECT_EQ(Control<QComboBox>(f, "ComboDiametroEspiral")->currentText(), QStringLiteral("3/8"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoLongitudRecta")->text(), QStringLiteral("5"));
    EXPECT_EQ(Control<QLineEdit>(f, "Textozespiral")->text(), QStringLiteral("1"));
    // 8 x 5 m x 2.235 kg/m; a spiral of 10 turns of diameter 0.403 (one helix turn) x 0.56 kg/m;
    // four rings of 0.40 of the spiral's bar.
    const QString fin = QStringLiteral("\r\n");
    EXPECT_EQ(Control<QLabel>(f, "LabelInformacion")->text(),
              QStringLiteral("Longitud total del pilote=5") + fin + QStringLiteral("Peso barras longitudinales=  89.40 kg") +
                  fin + QStringLiteral("Peso de espirales=  7.09 kg") + fin +
                  QStringLiteral("Peso aros constructivos=  2.81 kg") + fin +
                  QStringLiteral("Peso total del pilote=  99.30 kg") + fin);
    auto* adicionar = Control<QPushButton>(f, "ComAdicionar");
    ASSERT_TRUE(adicionar->isVisible());
    const QStringList antes = LineasDe(3);
    Clic(adicionar);
    EXPECT_EQ(LineasDe(3), antes + QStringList{QString::fromLatin1(LineaInicial)});
    EXPECT_EQ(Control<QListWidget>(Elemento(), "ListaRefuerzo")->count(), antes.size() + 1);
    EXPECT_TRUE(f->isVisible());  // the window stays for the next pile
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// Each case works on a fresh window and adds its line to the element open in the editor.
struct CasoLinea {
    const char* nombre;
    std::function<void(FormaPilotes*)> editar;
    const char* linea;
};

TEST_F(VentanaPilotes, LasLineasCompuestasLleganAlEditor) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    const std::vector<CasoLinea> casos{
        {"sin cambios", [](FormaPilotes*) {}, LineaInicial},
        {"una profundidad en el primer tramo vuelve a cero",
         [](FormaPilotes* f) {
             Poner(f, "TextoZbarra", "2");
             EXPECT_EQ(f->TextoZbarra->text(), QStringLiteral("0"));
         },
         LineaInicial},
        {"un segundo tramo de barras traslapa un metro",
         [](FormaPilotes* f) {
             Poner(f, "TextoCantidadPilotes", "3");
             Poner(f, "TextoNtramos", "2");
         },
         "3 PILOTE  .4  2 3/4 8  0  5  0  0  0  0 3/4 8  4  5  0  0  0  0  1 E  .1 3/8  1  10  .15"},
        {"un segundo tramo de circulos empieza donde acaba el primero",
         [](FormaPilotes* f) {
             Clic(Control<QRadioButton>(f, "OpcionTipo1"));
             Poner(f, "Textontramosestribos", "2");
         },
         "1 PILOTE  .4  1 3/4 8  0  5  0  0  0  0  2 C  .1 3/8  1  10  .15 3/8  2.5  10  .2"},
        {"otro diametro, cantidad, longitud y pilote",
         [](FormaPilotes* f) {
             Elegir(f, "ComboDiametro", "1");
             Poner(f, "TextoCantidad", "10");
             Poner(f, "TextoLongitudRecta", "8");
             Poner(f, "TextoDiametropilote", "0.6");
         },
         "1 PILOTE  .6  1 1 10  0  8  0  0  0  0  1 E  .1 3/8  1  10  .15"},
        {"la primera barra de la lista es una eleccion",
         [](FormaPilotes* f) { Elegir(f, "ComboDiametroEspiral", "6MM"); },
         "1 PILOTE  .4  1 3/4 8  0  5  0  0  0  0  1 E  .1 6MM  1  10  .15"},
        {"los tramos pedidos de mas quedan en seis",
         [](FormaPilotes* f) {
             Poner(f, "TextoLongitudRecta", "2");
             Poner(f, "TextoNtramos", "9");
         },
         "1 PILOTE  .4  6 3/4 8  0  2  0  0  0  0 3/4 8  1  2  0  0  0  0 3/4 8  2  2  0  0  0  0 "
         "3/4 8  3  2  0  0  0  0 3/4 8  4  2  0  0  0  0 3/4 8  5  2  0  0  0  0  1 E  .1 3/8  1  10  .15"},
    };
    for (const CasoLinea& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto forma = std::make_unique<FormaPilotes>();
        forma->show();
        caso.editar(forma.get());
        ASSERT_TRUE(forma->ComAdicionar->isVisible()) << forma->LabelInformacion->text().toStdString();
        const QStringList antes = LineasDe(3);
        Clic(forma->ComAdicionar);
        EXPECT_EQ(LineasDe(3), antes + QStringList{QString::fromLatin1(caso.linea)});
    }
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

TEST_F(VentanaPilotes, ElComandoDeAgregarRevisaDiametroYCantidad) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    const QString rango =
        QStringLiteral("El diámetro del pilote debe ser mayor que 0.15 metros y menor que 2.00 metros");
    struct Caso {
        const char* diametro;
        const char* cantidad;
        QString mensaje;  // empty: the line is added, starting so
        const char* inicio = "";
    };
    const std::vector<Caso> casos{
        {"0.42", "1", QStringLiteral("El diámetro del pilote debe ser múltiplo de 5 cm")},
        {"2.05", "1", rango},
        {"0.10", "1", rango},
        {"0.15", "1", QString(), "1 PILOTE  .15  1 3/4 8 "},
        {"2.00", "1", QString(), "1 PILOTE  2  1 3/4 8 "},
        {"0.40", "0", QStringLiteral("La cantidad de pilotes no es válida")},
        {"0.40", "-2", QStringLiteral("La cantidad de pilotes no es válida")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.diametro) + " " + caso.cantidad);
        FormaPilotes forma;
        forma.show();
        Poner(&forma, "TextoDiametropilote", caso.diametro);
        Poner(&forma, "TextoCantidadPilotes", caso.cantidad);
        ASSERT_TRUE(forma.ComAdicionar->isVisible()) << forma.LabelInformacion->text().toStdString();
        const QStringList antes = LineasDe(3);
        dialogos.Limpiar();
        if (!caso.mensaje.isEmpty()) dialogos.ResponderMensaje(vbOK);
        Clic(forma.ComAdicionar);
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(dialogos.Mostrados().isEmpty());
            ASSERT_EQ(LineasDe(3).size(), antes.size() + 1);
            EXPECT_TRUE(LineasDe(3).last().startsWith(QString::fromLatin1(caso.inicio)))
                << LineasDe(3).last().toStdString();
        } else {
            ASSERT_EQ(dialogos.Mostrados().size(), 1);
            EXPECT_EQ(dialogos.Mostrados().first().texto, caso.mensaje);
            EXPECT_EQ(LineasDe(3), antes);
        }
    }
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

TEST_F(VentanaPilotes, ElGanchoLapizLlevaLasBarrasAlEje) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    FormaPilotes forma;
    forma.show();
    Poner(&forma, "TextoLongitudGanchoLapiz", "0.5");
    // A drop of 0.5 reaching 0.20 (half the pile): arctan(0.2/0.5) and the hypotenuse.
    EXPECT_NEAR(forma.PiloteEnEdicion.Tramos[0].AnguloInferior, 21.80, 0.01);
    EXPECT_NEAR(forma.PiloteEnEdicion.Tramos[0].GanchoInferior, 0.539, 0.001);
    EXPECT_TRUE(forma.LabelInformacion->text().startsWith(QStringLiteral("Longitud total del pilote=5.5\r\n")))
        << forma.LabelInformacion->text().toStdString();
    // The hook leaves the line with the pile.
    Clic(forma.ComAdicionar);
    DatosPilote leido;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(leido, LineasDe(3).last(), mensaje, cantidad);
    EXPECT_EQ(mensaje, QStringLiteral("BIEN"));
    EXPECT_NEAR(leido.Tramos[0].AnguloInferior, 21.80, 0.01);
    EXPECT_NEAR(leido.Tramos[0].GanchoInferior, 0.539, 0.001);
    // A second section clears the pencil of the first: only the lowest section ends in a hook.
    Poner(&forma, "TextoNtramos", "2");
    EXPECT_EQ(forma.PiloteEnEdicion.Tramos[0].GanchoInferior, 0.0f);
    EXPECT_EQ(forma.TextoLongitudGanchoLapiz->text(), QStringLiteral("0"));
    EXPECT_TRUE(forma.TextoLongitudGanchoLapiz->isVisibleTo(&forma));
    forma.Combotramo->setCurrentIndex(0);
    EXPECT_FALSE(forma.TextoLongitudGanchoLapiz->isVisibleTo(&forma));
    EXPECT_FALSE(forma.TextoZbarra->isEnabled());
}

TEST_F(VentanaPilotes, LasListasDeBarrasFiltradasNombranSuTipo) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    // Two types of another strength leave the lists; the entries after them are not at the
    // catalogue's positions any more.
    const TablaBarras guardadas = Barras;
    Barras[1].Fy = 280;  // 6MM
    Barras[4].Fy = 280;  // 1/2
    {
        FormaPilotes forma;
        forma.show();
        EXPECT_EQ(forma.ComboDiametro->findText(QStringLiteral("6MM")), -1);
        EXPECT_EQ(forma.ComboDiametro->findText(QStringLiteral("1/2")), -1);
        EXPECT_EQ(forma.ComboDiametro->currentText(), QStringLiteral("3/4"));
        EXPECT_EQ(forma.ComboDiametroEspiral->currentText(), QStringLiteral("3/8"));
        // Spirals go up to 16 mm.
        EXPECT_EQ(forma.ComboDiametroEspiral->findText(QStringLiteral("3/4")), -1);
        EXPECT_GE(forma.ComboDiametroEspiral->findText(QStringLiteral("5/8")), 0);
        Elegir(&forma, "ComboDiametro", "7/8");
        Elegir(&forma, "ComboDiametroEspiral", "1/4");
        Clic(forma.ComAdicionar);
        EXPECT_EQ(LineasDe(3).last(), QStringLiteral("1 PILOTE  .4  1 7/8 8  0  5  0  0  0  0  1 E  .1 1/4  1  10  .15"));
    }
    Barras = guardadas;
}

TEST_F(VentanaPilotes, UnaLineaDelEditorLlenaLaVentanaAbierta) {
    FormaElemento* editor = AbrirEjemplo();
    ASSERT_NE(editor, nullptr);
    FormaPilotes* f = AbrirDesdeElMenu();
    ASSERT_NE(f, nullptr);
    // Two sections, the lower one ending in a pencil of drop 0.4 on a pile of 0.60 (hook 0.5 at
    // arctan(0.3/0.4)), circles.
    editor->TextoDefinicion->setText(
        QStringLiteral("2 PILOTE 0.6 2 3/4 8 0 6 0 0 0 0 5/8 6 5 6 0 36.8699 0 0.5 1 C 0.1 3/8 1 10 0.15"));
    EXPECT_EQ(f->TextoNtramos->text(), QStringLiteral("2"));
    EXPECT_EQ(f->Textontramosestribos->text(), QStringLiteral("1"));
    EXPECT_EQ(f->TextoDiametropilote->text(), QStringLiteral(".6"));
    EXPECT_EQ(f->TextoCantidadPilotes->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->OpcionCirculos->isChecked());
    EXPECT_EQ(f->TextoLongitudGanchoLapiz->text(), QStringLiteral("0.40"));
    EXPECT_EQ(f->ComboDiametro->currentText(), QStringLiteral("5/8"));
    EXPECT_EQ(f->TextoZbarra->text(), QStringLiteral("5"));
    ASSERT_TRUE(f->ComAdicionar->isVisible()) << f->LabelInformacion->text().toStdString();
    Clic(f->ComAdicionar);
    EXPECT_EQ(LineasDe(3).last(),
              QStringLiteral("2 PILOTE  .6  2 3/4 8  0  6  0  0  0  0 5/8 6  5  6  0  36.8699  0  .5  1 C  .1 3/8  1  10  .15"));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}
}  // namespace
