// A predefined scheme in the line panel: its distinct variables, the variables text and the
// dimensions its polyline takes, including the substitutions that reach inside longer names.
#include <gtest/gtest.h>

#include "cartilla/Esquemas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "elementos/EsquemasEditor.h"

namespace {

class EsquemasEditor : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    static void Esquema(int16_t k, const QString& nombre, const QString& polilinea,
                        std::initializer_list<std::pair<const char*, float>> variables) {
        DatosEsquema& e = Esquemas[size_t(k)];
        e = DatosEsquema();
        e.Nombre = nombre;
        e.Polilinea = polilinea;
        for (const auto& [n, v] : variables) {
            ++e.NumeroVariables;
            e.Variables[size_t(e.NumeroVariables)].Nombre = QString::fromLatin1(n);
            e.Variables[size_t(e.NumeroVariables)].ValorOmision = v;
        }
        NumeroEsquemas = std::max<int16_t>(NumeroEsquemas, k);
    }
};

TEST_F(EsquemasEditor, UnNombreRepetidoSeRecogeUnaVezConSuPrimerValor) {
    Esquema(1, QStringLiteral("ESTRIBO1"), QStringLiteral("AX BY"), {{"A", 0.3f}, {"B", 12}, {"A", 0.5f}});
    const VariablesEsquemaEditor v = OrdenedatosEsquema(1);
    ASSERT_EQ(v.Numero, 2);
    EXPECT_EQ(v.Nombres[1], QStringLiteral("A"));
    EXPECT_FLOAT_EQ(v.Valores[1], 0.3f);
    EXPECT_EQ(v.Nombres[2], QStringLiteral("B"));
    EXPECT_EQ(valorVariables(v), QStringLiteral("A    .3  B    12  "));
    EXPECT_EQ(DimensionesDeEsquema(1, v), QStringLiteral(".3X 12Y"));
}

TEST_F(EsquemasEditor, ElValorNegativoLlevaSuSignoYLosGuionesDoblesSeQuitan) {
    Esquema(1, QStringLiteral("S"), QStringLiteral("AX --BY"), {{"A", -1.25f}, {"B", 0.5f}});
    VariablesEsquemaEditor v = OrdenedatosEsquema(1);
    EXPECT_EQ(valorVariables(v), QStringLiteral("A   -1.25  B    .5  "));
    EXPECT_EQ(DimensionesDeEsquema(1, v), QStringLiteral("-1.25X .5Y"));
    // An edited value replaces the default.
    v.Valores[1] = 0.25f;
    EXPECT_EQ(DimensionesDeEsquema(1, v), QStringLiteral(".25X .5Y"));
}

TEST_F(EsquemasEditor, LaPrimeraVariableSeSustituyeTambienDentroDeNombresMasLargos) {
    // L comes first, so the L of L1 is replaced before L1 is looked for: "L1" becomes "21".
    Esquema(1, QStringLiteral("S"), QStringLiteral("LX L1Y"), {{"L", 2}, {"L1", 3}});
    EXPECT_EQ(DimensionesDeEsquema(1, OrdenedatosEsquema(1)), QStringLiteral("2X 21Y"));
    // In the other order each name finds its own place.
    Esquema(2, QStringLiteral("T"), QStringLiteral("LX L1Y"), {{"L1", 3}, {"L", 2}});
    EXPECT_EQ(DimensionesDeEsquema(2, OrdenedatosEsquema(2)), QStringLiteral("2X 3Y"));
}

TEST_F(EsquemasEditor, ElEsquemaSeBuscaPorNombreSinMayusculasNiExtension) {
    Esquema(1, QStringLiteral("ESTRIBO1"), QStringLiteral("AX"), {{"A", 1}});
    EXPECT_EQ(BuscarEsquema(QStringLiteral("estribo1")), 1);
    EXPECT_EQ(BuscarEsquema(QStringLiteral("ESTRIBO1.ESQ")), 1);
    EXPECT_EQ(BuscarEsquema(QStringLiteral(" ESTRIBO1")), 0);
    EXPECT_EQ(OrdenedatosEsquema(0).Numero, 0);
}

}  // namespace
