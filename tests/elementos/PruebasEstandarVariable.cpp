// Variable-length standard bars: the lines built from the parts, the count and the check of every
// line against the shipped catalogues.
#include <gtest/gtest.h>

#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "elementos/EstandarVariable.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"

namespace {

// SetUp points the program folder at a temporary one, reads the operation centres, runs the
// initial configuration check and opens a list session. The ASSERT on exito -1 stops the test when
// the session does not open, because every built line is checked against the catalogues.
class EstandarVariable : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        UsarCarpetaProgramaTemporal();
        LeaCentrosDeOperacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
};

TEST_F(EstandarVariable, LasLongitudesVanDelMinimoAlMaximoAlCentimetro) {
    struct Caso {
        const char *minima, *maxima, *cortes;
        QStringList longitudes;
    };
    // Lengths run from the minimum to the maximum in (cuts − 1) equal steps, rounded to
    // hundredths. For 2 to 3 with 4 cuts the step is 1/3, giving 2.33 and 2.67. A minimum above
    // the maximum counts downward. A count of 2.9 gives two lengths, so its fraction is dropped.
    const Caso casos[] = {
        {"2", "3", "3", {" 2", " 2.5", " 3"}}, {"2", "3", "4", {" 2", " 2.33", " 2.67", " 3"}},
        {"3", "2", "3", {" 3", " 2.5", " 2"}}, {"2.5", "2.5", "3", {" 2.5", " 2.5", " 2.5"}},
        {"2", "3", "2.9", {" 2", " 3"}},
    };
    for (const Caso& c : casos) {
        const ResultadoEstandarVariable r = ConstruirLineasEstandarVariable(
            QStringLiteral("4"), QStringLiteral("5/8"), QStringLiteral("L"), QString(), QString::fromLatin1(c.minima),
            QString::fromLatin1(c.maxima), QString::fromLatin1(c.cortes));
        ASSERT_TRUE(r.Aceptado) << c.cortes << " " << r.Comentario.toStdString();
        QStringList esperadas;
        // Each line is quantity, diameter, the length with its leading blank, and shape, with a
        // trailing blank.
        for (const QString& l : c.longitudes) esperadas << QStringLiteral("4 5/8 ") + l + QStringLiteral(" L ");
        EXPECT_EQ(r.Lineas, esperadas) << c.minima << " " << c.maxima << " " << c.cortes;
    }
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(EstandarVariable, MenosDeDosCortesSeRechazan) {
    // An empty count, a count that is not a number and 1.99 are all treated as fewer than 2.
    for (const char* cortes : {"1", "", "x", "1.99"}) {
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        const ResultadoEstandarVariable r =
            ConstruirLineasEstandarVariable(QStringLiteral("4"), QStringLiteral("5/8"), QString(), QString(),
                                            QStringLiteral("2"), QStringLiteral("3"), QString::fromLatin1(cortes));
        EXPECT_FALSE(r.Aceptado) << cortes;
        EXPECT_TRUE(r.FocoEnCortes) << cortes;
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("La cantidad de cortes debe ser mínimo 2")});
    }
}

TEST_F(EstandarVariable, LaPrimeraLineaRechazadaSeNombraConSuLongitud) {
    const ResultadoEstandarVariable r =
        ConstruirLineasEstandarVariable(QStringLiteral("4"), QStringLiteral("ZZZ"), QString(), QString(),
                                        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"));
    EXPECT_FALSE(r.Aceptado);
    // The unknown diameter stops the build at the first line, length 2, which is the only line
    // returned.
    EXPECT_EQ(r.Lineas.size(), 1);
    EXPECT_TRUE(r.Comentario.endsWith(QStringLiteral("  En la longitud  2"))) << r.Comentario.toStdString();
    EXPECT_FALSE(r.Comentario.startsWith(QStringLiteral("BIEN")));
    // Lengths without a number come to 0: refused, nothing handed over.
    const ResultadoEstandarVariable cero =
        ConstruirLineasEstandarVariable(QStringLiteral("4"), QStringLiteral("5/8"), QString(), QString(),
                                        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("3"));
    // Minimum and maximum without numbers both read as 0, and the first line fails at that length.
    EXPECT_FALSE(cero.Aceptado);
    EXPECT_TRUE(cero.Comentario.endsWith(QStringLiteral("  En la longitud  0")));
}

}  // namespace
