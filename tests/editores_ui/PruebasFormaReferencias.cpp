// The reinforcement references window by its controls' names.
#include <QAction>
#include <QCheckBox>

#include "Ayudas.h"
#include "cartilla/Referencias.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "editores/FormaReferencias.h"
#include "plataforma/GrillaWidget.h"

namespace {

class FormaReferenciasPrueba : public PruebaKestra {
protected:
    // The test sets these globals, and resetting them here keeps two references and the print flag
    // from reaching later tests.
    void TearDown() override {
        NumeroReferencias = 0;
        ImprimirReferencias = 0;
        PruebaKestra::TearDown();
    }
};

TEST_F(FormaReferenciasPrueba, GrillaCodigosYBorrado) {
    NumeroReferencias = 2;
    ReferenciasDefinicion[1] = {QStringLiteral("R00"), QStringLiteral("3/8 6")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("1/2 6")};
    // -1 is the value read as checked: the box starts ticked, and one click stores 0.
    ImprimirReferencias = -1;
    FormaReferencias f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Referencias de refuerzo"));
    auto* g = Control<GrillaWidget>(f, "VsReferencias");
    // One header row plus one row per reference: 1 + 2 = 3.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Definición"));
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Referencia"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("1/2 6"));
    EXPECT_TRUE(Control<QCheckBox>(f, "ChImprimirReferencias")->isChecked());
    Control<QCheckBox>(f, "ChImprimirReferencias")->click();
    EXPECT_EQ(ImprimirReferencias, 0);
    // Two equal codes keep the window open on SALIR.
    g->TextMatrix(2, 1, QStringLiteral("R00"));
    // An OK answer is queued for the repeated-code message, so SALIR is refused, the window stays
    // open and row 2 keeps its stored code R01.
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComSalir");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("R01"));
    // Spaces around a code are trimmed on ACEPTAR: " T2 " is stored as "T2".
    g->TextMatrix(2, 1, QStringLiteral(" T2 "));
    Pulsar(f, "COMACEPTAR");
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("T2"));
    // BORRAR then SALIR leaves the table empty.
    Pulsar(f, "CmBorrar");
    // BORRAR leaves only the header row, so SALIR closes the window with a count of zero
    // references.
    EXPECT_EQ(g->Rows(), 1);
    Pulsar(f, "ComSalir");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(NumeroReferencias, 0);
}

}  // namespace
