// A polyline line from its text to the printed figure: the interpreter's chain with its hook legs,
// drawn into a cell and labelled.
#include <gtest/gtest.h>
#include <vector>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/GeometriaLinea.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/DibujoPolilinea.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class PolilineaImpresa : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        estilos_ = EstilosTexto;
        for (int k : {6, 12}) {
            EstilosTexto[static_cast<size_t>(k)] = EstiloTexto{};
            EstilosTexto[static_cast<size_t>(k)].Fuente = QStringLiteral("Arial");
            EstilosTexto[static_cast<size_t>(k)].Tamano = 8;
        }
    }
    void TearDown() override {
        EstilosTexto = estilos_;
        PruebaInterprete::TearDown();
    }

private:
    std::array<EstiloTexto, 51> estilos_;
};

TEST_F(PolilineaImpresa, GanchosDeLaLineaMarcadosYEscritos) {
    // Hook legs of 0.3 at both ends of a run of 1 along X and 0.5 along Y.
    int16_t n = 0, primero = 0, ultimo = 0;
    std::vector<float> x, y, r;
    HacerPolilineaDeLinea(QStringLiteral("1 P 3/8 L 1X .5Y L"), n, x, y, r, primero, ultimo);
    ASSERT_EQ(n, 5);
    const LineaAnalizada g = LineasAnalizadas[0];
    SuperficieImpresion s;
    s.StartDoc();
    DibujarPolilinea(-1, n, x, y, r, g.IndiceBarra, g.CodigoGancho1, g.CodigoGancho2, g.LongitudGancho1,
                     g.LongitudGancho2, 1, n, -1, 1, 0x5a5a5a, -1, 3, 0, 0.05f, -1, 0.2f, 1.5f, 0.3f, nullptr, &s, 0, 8,
                     0, 4, -1, 2, 0);
    QStringList textos;
    for (const ComandoDibujo& c : s.Comandos(1))
        if (c.tipo == TipoComando::Texto) textos << c.texto;
    // The legs carry G1 and G2, the run and the rise their lengths; the hook lengths go beside the cell.
    EXPECT_EQ(textos,
              QStringList({QStringLiteral("G1"), QStringLiteral("1.0"), QStringLiteral("0.5"), QStringLiteral("G2"),
                           QStringLiteral("G1(90º)=0.30m"), QStringLiteral("G2(90º)=0.30m")}));
    // Side texts at 0.5 cm right of the cell's right reserve, 0.2 cm above its middle.
    const ComandoDibujo* lado = nullptr;
    for (const ComandoDibujo& c : s.Comandos(1))
        if (c.tipo == TipoComando::Texto && c.texto.startsWith(QStringLiteral("G1("))) lado = &c;
    ASSERT_NE(lado, nullptr);
    EXPECT_NEAR(lado->x1, CmATwips(8 - 1.5f + 0.5f), 1);
    EXPECT_NEAR(lado->y1, CmATwips(2 - 0.2f), 1);
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.PenColor(), 0);
}

}  // namespace
