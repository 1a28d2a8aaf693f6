// The price sheet window, found by its controls' names, and the main window's price command.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "comun/Entorno.h"
#include "erp/FormaPreciosDeLaCartilla.h"
#include "erp/Precios.h"
#include "plataforma/GrillaWidget.h"
#include "principal/ArbolMenus.h"
#include "principal/FormaBasicakestra.h"
#include "principal/Soportes.h"

namespace {

// Looks up a child of type T by object name. When the child is missing it records a non-fatal
// failure that names the control and still returns null, so a caller must check the pointer before
// using it if the test should stop there.
template <typename T>
T* Control(QWidget* w, const char* nombre) {
    T* hijo = w->findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(hijo, nullptr) << nombre;
    return hijo;
}

class VentanaPrecios : public PruebaKestra {
protected:
    void TearDown() override {
        // PreciosDeLaCartilla is global and outlives the fixture, so the first sheet is reset here
        // and the items filled in by one test never reach another.
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        PruebaKestra::TearDown();
    }
};

TEST_F(VentanaPrecios, MuestraLaHojaYSusTotales) {
    // Items are indexed from 1 and NumeroItems counts them. Each line total is Cantidad × Precio:
    // 100.5 × 4 = 402.00 and 4 × 12.5 = 50.00. The subtotal is 452.00, IVA at 19 % is 85.88, and
    // the total is 537.88, as the labels below expect.
    DatosCotizacion& r = PreciosDeLaCartilla[0];
    r.NumeroItems = 2;
    r.Codigo[1] = QStringLiteral("1001");
    r.Descripcion[1] = QStringLiteral("Barra figurada 1/2");
    // The trailing space in the unit is expected to be trimmed in the grid ("KGS").
    r.Unidad[1] = QStringLiteral("KGS ");
    r.Cantidad[1] = 100.5;
    r.Precio[1] = 4;
    r.Codigo[2] = QStringLiteral("7");
    r.Descripcion[2] = QStringLiteral("Estribo");
    r.Unidad[2] = QStringLiteral("UND ");
    r.Cantidad[2] = 4;
    r.Precio[2] = 12.5f;
    r.Dia = 7;
    r.Mes = 3;
    r.Anio = 2026;
    r.PorcentajeIVA = 19;
    r.FormaDePago = 230;
    r.Moneda = QStringLiteral("$");

    FormaPreciosDeLaCartilla forma;
    forma.show();
    auto* grilla = Control<GrillaWidget>(&forma, "VsPrecios");
    ASSERT_NE(grilla, nullptr);
    // The grid has one header row plus one row per item, so two items give 3 rows.
    ASSERT_EQ(grilla->Rows(), 3);
    const QStringList fila1{QStringLiteral("1001"), QStringLiteral("Barra figurada 1/2"), QStringLiteral("KGS"),
                            QStringLiteral("100.50"), QStringLiteral("4.00"), QStringLiteral("402.00")};
    const QStringList fila2{QStringLiteral("7"),    QStringLiteral("Estribo"), QStringLiteral("UND"),
                            QStringLiteral("4.00"), QStringLiteral("12.50"),   QStringLiteral("50.00")};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grilla->TextMatrix(1, c), fila1[c - 1]);
        EXPECT_EQ(grilla->TextMatrix(2, c), fila2[c - 1]);
    }
    EXPECT_EQ(Control<QLabel>(&forma, "LabelSubtotal")->text(), QStringLiteral("Subtotal: 452.00"));
    EXPECT_EQ(Control<QLabel>(&forma, "LabelIVA")->text(), QStringLiteral("IVA 19 %: 85.88"));
    EXPECT_EQ(Control<QLabel>(&forma, "LabelTotal")->text(), QStringLiteral("Total: 537.88"));
    EXPECT_EQ(Control<QLabel>(&forma, "LabelFecha")->text(), QStringLiteral("Fecha: 7/3/2026"));
    EXPECT_EQ(Control<QLabel>(&forma, "LabelFormaDePago")->text(), QStringLiteral("Forma de pago: 30 días"));
    // ComSalir only has to hide the form; the test checks visibility, not destruction.
    Control<QPushButton>(&forma, "ComSalir")->click();
    EXPECT_FALSE(forma.isVisible());
}

class ComandoPrecios : public PruebaKestra {
protected:
    // The same two helpers run in SetUp and TearDown so that this test starts and ends with the
    // same main-window helpers called, against a temporary program folder.
    void SetUp() override {
        PruebaKestra::SetUp();
        UsarCarpetaProgramaTemporal();
        DescargarBasicakestra();
        OlvidarVentanas();
    }
    void TearDown() override {
        DescargarBasicakestra();
        OlvidarVentanas();
        PruebaKestra::TearDown();
    }
};

TEST_F(ComandoPrecios, ElComandoDePreciosQuedaHabilitado) {
    FormaBasicakestra* forma = Basicakestra();
    QAction* a = forma->findChild<QAction*>(QStringLiteral("precios"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    // The command must be enabled, and a window named FormaPreciosDeLaCartilla must be registered
    // for it.
    EXPECT_TRUE(HayVentana(QStringLiteral("FormaPreciosDeLaCartilla")));
}

}  // namespace
