// The main window as a user first sees it.
#include <QMdiArea>
#include <gtest/gtest.h>

#include "comun/Entorno.h"
#include "principal/FormaBasicakestra.h"

namespace {

class VentanaPrincipal : public PruebaKestra {};

TEST_F(VentanaPrincipal, MuestraSuTituloYElAreaDeDocumentos) {
    FormaBasicakestra* forma = Basicakestra();
    forma->show();
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Listas de Figuración"));
    EXPECT_EQ(forma->objectName(), QStringLiteral("FormaBasicakestra"));
    EXPECT_NE(forma->findChild<QMdiArea*>(QStringLiteral("AreaMDI")), nullptr);
    EXPECT_EQ(Basicakestra(), forma);  // one window, reached through one accessor
}

}  // namespace
