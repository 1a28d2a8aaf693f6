// Dimension texts written along the chords of printed figures.
#include <gtest/gtest.h>
#include <cmath>

#include "catalogos/EstilosTexto.h"
#include "comun/Entorno.h"
#include "dibujo/CotasArco.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class CotasArco : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        guardado_ = EstilosTexto;
        EstilosTexto[6].MargenInferiorTexto = 0.1f;  // 57 twips between a chord and its text
        s.StartDoc();
        s.FontName(QStringLiteral("Arial"));
        s.FontSize(10);
    }
    void TearDown() override {
        EstilosTexto = guardado_;
        PruebaKestra::TearDown();
    }
    // The only text recorded on the page.
    ComandoDibujo Texto() const {
        ComandoDibujo hallado;
        int textos = 0;
        for (const ComandoDibujo& c : s.Comandos(1))
            if (c.tipo == TipoComando::Texto) {
                hallado = c;
                ++textos;
            }
        EXPECT_EQ(textos, 1);
        return hallado;
    }
    SuperficieImpresion s;
    std::array<EstiloTexto, 51> guardado_;
};

struct CasoTexto {
    float valor;
    int16_t arco;
    const char* extra;
    float angulo, cuerda, flecha;
    const char* esperado;
};

TEST_F(CotasArco, TextoDeLaCota) {
    const CasoTexto casos[] = {
        {1.2f, 0, "", 0, 0, 0, "1.2"},
        {1.25f, 0, "", 0, 0, 0, "1.25"},
        {2, 0, "", 0, 0, 0, "2.0"},
        {0.12345f, 0, "", 0, 0, 0, "0.123"},
        {1.118f, 0, "", 26.6f, 0, 0, "1.118(27º)"},
        {2, 0, "x", 45, 0, 0, "2.0(45º)x"},
        {0.5f, -1, "", 0, 0.8f, 0.2f, "Sec.=0.8  Flecha=0.2"},
        {0.5f, -1, "", 0, 0.8f, 0, "R=0.5"},
        {0.5f, -1, "", 0, 0, 0.2f, "R=0.5"},
        {0.5f, 0, "", 0, 0.8f, 0.2f, "0.5"},  // without the arc flag the value stands alone
        {-1, 0, "G1", 0, 0, 0, "G1"},
        {-0.5f, -1, "", 0, 0.8f, 0.2f, ""},
        {-0.5f, -1, "", 30, 0.8f, 0.2f, "(30º)"},
    };
    for (const CasoTexto& c : casos)
        EXPECT_EQ(TextoCotaArco(c.valor, c.arco, QString::fromUtf8(c.extra), c.angulo, c.cuerda, c.flecha),
                  QString::fromUtf8(c.esperado))
            << c.esperado;
}

struct CasoLugar {
    float x1, y1, x2, y2;
    int angulo;  // tenths of a degree
};

TEST_F(CotasArco, TextoCentradoSobreLaCuerdaYGiradoConElla) {
    const CasoLugar casos[] = {
        {1000, 2000, 3000, 2000, 0},     // horizontal: upright, above the chord
        {3000, 2000, 1000, 2000, 0},     // the same chord given right to left
        {1000, 3000, 3000, 1000, 450},   // rising to the right on the page
        {3000, 1000, 1000, 3000, 450},   // the same, right to left
        {1000, 1000, 3000, 3000, 3150},  // falling to the right on the page
    };
    const QString texto = QStringLiteral("1.5");
    for (const CasoLugar& c : casos) {
        s.StartDoc();
        s.TextAngle(120);
        EscribirCotasArco(s, 1.5f, c.x1, c.y1, c.x2, c.y2, 0, QString(), 0, 0, 0);
        const ComandoDibujo t = Texto();
        EXPECT_EQ(t.texto, texto);
        EXPECT_EQ(t.angulo, c.angulo);
        EXPECT_EQ(s.TextAngle(), 0);
        const double theta = c.angulo / 10.0 * 3.14159265358979 / 180.0;
        const double h = s.TextHeight(texto), w = s.TextWidth(texto), sep = 57;
        const double xm = (c.x1 + c.x2) / 2.0, ym = (c.y1 + c.y2) / 2.0;
        EXPECT_NEAR(t.x1, xm - (h + sep) * std::sin(theta) - w / 2 * std::cos(theta), 1.0) << c.angulo;
        EXPECT_NEAR(t.y1, ym - (h + sep) * std::cos(theta) + w / 2 * std::sin(theta), 1.0) << c.angulo;
    }
}

TEST_F(CotasArco, HorizontalQuedaUnaSeparacionSobreLaCuerda) {
    EscribirCotasArco(s, 0.8f, 1000, 2000, 3000, 2000, 0, QString(), 0, 0, 0);
    const ComandoDibujo t = Texto();
    // The text's lower edge lies one gap (57 twips) above the chord, its middle over the midpoint.
    EXPECT_NEAR(t.y1 + s.TextHeight(t.texto), 2000 - 57, 1.0);
    EXPECT_NEAR(t.x1 + s.TextWidth(t.texto) / 2, 2000, 1.0);
}

TEST_F(CotasArco, ValorNegativoSoloEscribeElSufijo) {
    EscribirCotasArco(s, -1, 1000, 2000, 3000, 2000, 0, QStringLiteral("G2"), 0, 0, 0);
    EXPECT_EQ(Texto().texto, QStringLiteral("G2"));
    s.StartDoc();
    EscribirCotasArco(s, -1, 1000, 2000, 3000, 2000, -1, QString(), 0, 0.8f, 0.2f);
    EXPECT_TRUE(s.Comandos(1).empty());
    EXPECT_EQ(s.TextAngle(), 0);
}

}  // namespace
