// The dowel-basket window as a user works in it: opened from the main window's menu over the shipped
// sample, its bar lists, its report of counts and weights, and the PASAJUNTA line it adds to the
// element open in the element editor. Real windows, offscreen, found by object names; dialogs
// scripted.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "EntornoVentanasEspeciales.h"
#include "catalogos/Barras.h"
#include "elementos/FormaPasajuntas.h"

namespace {

QStringList Entradas(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
}

class VentanaPasajuntas : public VentanaEspecial {
protected:
    void SetUp() override {
        VentanaEspecial::SetUp();
        guardadas_ = Barras;
        numeroGuardado_ = NumeroBarras;
    }
    void TearDown() override {
        Barras = guardadas_;
        NumeroBarras = numeroGuardado_;
        VentanaEspecial::TearDown();
    }
    // The shipped catalogue has no dowel steel: a smooth bar of 25.4 mm and Fy 240 is added after
    // the sample opened, and one of 16 mm (too thin for dowels).
    void AgregarBarrasDePasadores() {
        auto agregar = [](const char* nombre, float diametro, float peso) {
            const int k = ++NumeroBarras;
            Barras[size_t(k)] = Barras[1];
            Barras[size_t(k)].Nomenclatura = {};
            Barras[size_t(k)].Nomenclatura[1] = QString::fromLatin1(nombre);
            Barras[size_t(k)].Diametro = diametro;
            Barras[size_t(k)].Fy = 240;
            Barras[size_t(k)].W = {peso, peso};
        };
        agregar("PAS25", 25.4f, 3.973f);
        agregar("PAS16", 16, 1.552f);
    }
    // Chooses dowels PAS25, laterals 1/4, legs 3/8 and stiffeners 6MM.
    static void ElegirBarras(FormaPasajuntas* f) {
        Elegir(f, "Combopasadores", "PAS25");
        Elegir(f, "Combolaterales", "1/4");
        Elegir(f, "Combobastones", "3/8");
        Elegir(f, "Comborigidizadores", "6MM");
    }

private:
    TablaBarras guardadas_;
    int16_t numeroGuardado_ = 0;
};

TEST_F(VentanaPasajuntas, DesdeElMenuLosValoresDeDisenoDanUnaCanastaYSuLinea) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    AgregarBarrasDePasadores();
    auto* f = AbrirDesdeElMenu<FormaPasajuntas>("Pasajuntas", "FormaPasajuntas");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Pasajuntas"));
    // Dowels: Fy exactly 240 and at least 18 mm; the others: Fy 420 from 3.9 to 10.1 mm. Nothing is
    // chosen for the user.
    EXPECT_EQ(Entradas(Control<QComboBox>(f, "Combopasadores")), QStringList{QStringLiteral("PAS25")});
    const QStringList finas{QStringLiteral("6MM"), QStringLiteral("1/4"), QStringLiteral("3/8")};
    for (const char* lista : {"Combolaterales", "Combobastones", "Comborigidizadores"}) {
        EXPECT_EQ(Entradas(Control<QComboBox>(f, lista)), finas) << lista;
        EXPECT_EQ(Control<QComboBox>(f, lista)->currentIndex(), -1) << lista;
    }
    auto* informe = Control<QLabel>(f, "LabelInformacion");
    auto* adicionar = Control<QPushButton>(f, "ComAdicionar");
    EXPECT_EQ(informe->text(), QStringLiteral("......."));
    EXPECT_FALSE(adicionar->isVisible());
    ElegirBarras(f);
    // 9 dowels of 0.45 (4.05 m x 3.973, no waste); 5 stiffeners 0.75 apart, 2 whole metres x 0.222;
    // 18 legs of 2.2 x 0.11 = 0.242, 4 whole metres x 0.56; 4 laterals of 3 m x 0.2492367; 2.5 % waste.
    const QString fin = QStringLiteral("\r\n");
    EXPECT_EQ(informe->text(), QStringLiteral("Cantidad de pasadores=9") + fin +
                                   QStringLiteral("Peso de los pasadores=16.09") + fin + fin +
                                   QStringLiteral("Distancia entre rigidizadores=0.75") + fin +
                                   QStringLiteral("Cantidad de rigidizadores=5") + fin +
                                   QStringLiteral("Peso de los rigidizadores=0.46") + fin + fin +
                                   QStringLiteral("Longitud de un bastón=0.242") + fin +
                                   QStringLiteral("Peso de los bastones=2.3") + fin + fin +
                                   QStringLiteral("Peso de los 4 laterales=3.07") + fin +
                                   QStringLiteral("Peso total de un pasajuntas=21.92") + fin);
    ASSERT_TRUE(adicionar->isVisible());
    const QStringList antes = LineasDe(3);
    Clic(adicionar);
    EXPECT_EQ(LineasDe(3), antes + QStringList{QStringLiteral("1 PASAJUNTA PAS25 3/8 1/4 6MM  3  .11  .45  .35 0.75  .07  2.5")});
    // The window stays for further lines; another quantity adds another line.
    EXPECT_TRUE(f->isVisible());
    Poner(f, "TextoCantidad", "3");
    Clic(adicionar);
    EXPECT_EQ(LineasDe(3).last(), QStringLiteral("3 PASAJUNTA PAS25 3/8 1/4 6MM  3  .11  .45  .35 0.75  .07  2.5"));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

TEST_F(VentanaPasajuntas, ElInformeSigueALasMedidas) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    AgregarBarrasDePasadores();
    struct Caso {
        const char* longitud;
        const char* separacion;
        const char* ancho;
        const char* inicio;  // of the report
        bool boton;
    };
    const std::vector<Caso> casos{
        // Shorter than the stiffener spacing: the stiffeners close up to the length.
        {"0.5", "0.35", "0.45", "Cantidad de pasadores=2\r\n", true},
        {"0.5", "0.35", "0.45", "Distancia entre rigidizadores=0.50\r\nCantidad de rigidizadores=2\r\n", true},
        {"0.5", "0.8", "0.45", "El número de pasadores no es válido  1", false},
        // A spacing of a fraction of a millimetre would count more dowels than the line can hold.
        {"3", "0.00001", "0.45", "El número de pasadores no es válido  300001", false},
        {"3", "0.35", "", ".......", false},
        {"3", "abc", "0.45", ".......", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.longitud) + " " + caso.separacion + " " + caso.ancho);
        FormaPasajuntas forma;
        forma.show();
        ElegirBarras(&forma);
        Poner(&forma, "TextoLongitud", caso.longitud);
        Poner(&forma, "TextoSeparacion", caso.separacion);
        Poner(&forma, "TextoAncho", caso.ancho);
        if (caso.boton)
            EXPECT_TRUE(forma.LabelInformacion->text().contains(QString::fromUtf8(caso.inicio)))
                << forma.LabelInformacion->text().toStdString();
        else
            EXPECT_EQ(forma.LabelInformacion->text(), QString::fromUtf8(caso.inicio));
        EXPECT_EQ(forma.ComAdicionar->isVisible(), caso.boton);
    }
}

TEST_F(VentanaPasajuntas, LaCantidadSeRedondeaYSeRevisa) {
    ASSERT_NE(AbrirEjemplo(), nullptr);
    AgregarBarrasDePasadores();
    const QString resto = QStringLiteral(" PASAJUNTA PAS25 3/8 1/4 6MM  3  .11  .45  .35 0.75  .07  2.5");
    struct Caso {
        const char* cantidad;
        const char* mensaje;  // nullptr: added
        const char* linea;
    };
    const std::vector<Caso> casos{
        {"2.5", nullptr, "2"},
        {"3.5", nullptr, "4"},
        // Below one half the line has no quantity and the editor refuses it.
        {"0.4", "No está bien definida la figura", nullptr},
        {"0", "La cantidad de pasajuntas no es válida", nullptr},
        {"-1", "La cantidad de pasajuntas no es válida", nullptr},
        {"x", "La cantidad de pasajuntas no es válida", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cantidad);
        FormaPasajuntas forma;
        forma.show();
        ElegirBarras(&forma);
        Poner(&forma, "TextoCantidad", caso.cantidad);
        const QStringList antes = LineasDe(3);
        dialogos.Limpiar();
        if (caso.mensaje != nullptr) dialogos.ResponderMensaje(vbOK);
        Clic(forma.ComAdicionar);
        if (caso.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.Mostrados().isEmpty());
            EXPECT_EQ(LineasDe(3), antes + QStringList{QString::fromLatin1(caso.linea) + resto});
        } else {
            ASSERT_EQ(dialogos.Mostrados().size(), 1);
            EXPECT_EQ(dialogos.Mostrados().first().texto, QString::fromUtf8(caso.mensaje));
            EXPECT_EQ(LineasDe(3), antes);
        }
    }
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

}  // namespace
