// The polyline under edit: its definition line, the line read back into vertices and hook controls,
// the grid snapping and area fit, the hit tests and tooltips, and the mouse gestures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "editores/PolilineaEnEdicion.h"

namespace {

PolilineaEditada Poli(std::initializer_list<std::pair<float, float>> puntos,
                      std::initializer_list<std::pair<int, float>> radios = {}) {
    PolilineaEditada p;
    for (const auto& [x, y] : puntos) {
        ++p.NumeroVertices;
        p.X[size_t(p.NumeroVertices)] = x;
        p.Y[size_t(p.NumeroVertices)] = y;
    }
    for (const auto& [i, r] : radios) p.Radios[size_t(i)] = r;
    return p;
}

const QString Estandar = QStringLiteral("Estándar");

class PolilineaEnEdicionPrueba : public PruebaInterprete {};

TEST_F(PolilineaEnEdicionPrueba, TokensDeSegmentos) {
    struct Caso {
        PolilineaEditada p;
        const char* tokens;
    };
    const Caso casos[] = {
        {Poli({{0, 0}, {0, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.2f}}), "0.5Y 0.3 -0.3 "},
        {Poli({{0, 0}, {0, 0.5f}, {0, 0.7f}}), "0.5Y 0.2Y "},
        {Poli({{0, 0}, {0.2f, 0.15f}}, {{1, 0.1f}}), "0.2/0.15R0.1 "},
        // The first axis move carries its letter; a move on the other axis is bare; the same axis again
        // carries it.
        {Poli({{0, 0}, {0.3f, 0}, {0.5f, 0}}), "0.3X 0.2X "},
        {Poli({{0, 0}, {0.3f, 0}, {0.3f, 0.5f}}), "0.3X 0.5 "},
        // After an oblique move the letter follows the last axis-aligned move before it.
        {Poli({{0, 0}, {0, 0.4f}, {0.2f, 0.6f}, {0, 0.6f}}), "0.4Y 0.2/0.2 -0.2 "},
        // A move of 0.004 is left out with its radius; the letter rule goes on from the move before it.
        {Poli({{0, 0}, {0, 0.5f}, {0.004f, 0.5f}, {0.304f, 0.5f}}, {{2, 0.7f}}), "0.5Y 0.3 "},
        {Poli({{1, 1}}), ""},
        {Poli({}), ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(TokensPolilinea(c.p), QString::fromLatin1(c.tokens)) << c.tokens;
}

TEST_F(PolilineaEnEdicionPrueba, LineaCompletaConGanchos) {
    const PolilineaEditada p = Poli({{0, 0}, {0, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.2f}});
    EXPECT_EQ(TextoDefinicionPolilinea(p, QStringLiteral("2"), QStringLiteral("1/2"), QString(), QString()),
              QStringLiteral("2 P 1/2 0.5Y 0.3 -0.3 "));
    EXPECT_EQ(
        TextoDefinicionPolilinea(PolilineaEditada{}, QStringLiteral("2"), QStringLiteral("1/2"), QString(), QString()),
        QStringLiteral("2 P 1/2 "));
    EXPECT_EQ(TextoDefinicionPolilinea(p, QStringLiteral("2"), QStringLiteral("1/2"), TokenGancho(GanchoL, Estandar),
                                       TokenGancho(GanchoU, Estandar)),
              QStringLiteral("2 P 1/2 L 0.5Y 0.3 -0.3 U "));
}

TEST_F(PolilineaEnEdicionPrueba, TokenDeGancho) {
    struct Caso {
        int opcion;
        QString combo;
        const char* token;
    };
    const Caso casos[] = {
        {GanchoL, Estandar, "L "},           {GanchoMenosL, Estandar, "-L "},
        {GanchoU, Estandar, "U "},           {GanchoMenosU, Estandar, "-U "},
        {GanchoL, "0.30", "L0.30 "},         {GanchoL, "0.05", "L0.05 "},
        {GanchoMenosU, " 0.25 ", "-U0.25 "}, {SinGancho, "0.30", ""},
        {SinGancho, Estandar, ""},           {5, "0.30", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(TokenGancho(c.opcion, c.combo), QString::fromLatin1(c.token)) << c.token;
}

TEST_F(PolilineaEnEdicionPrueba, LineaLeidaDeVueltaSinGanchosDobles) {
    struct Caso {
        const char* linea;
        int vertices;
        int ganchoI, ganchoF;
        QString textoI, textoF;
    };
    const Caso casos[] = {
        {"2 P 1/2 0.5Y 0.3 -0.3 ", 4, SinGancho, SinGancho, Estandar, Estandar},
        {"2 P 1/2 L 0.5Y 0.3 -0.3 L ", 4, GanchoL, GanchoL, Estandar, Estandar},
        {"3 P 3/8 U 0.5Y 0.3 -0.3 -L0.25 ", 4, GanchoU, GanchoMenosL, Estandar, "0.25"},
        {"2 P 1/2 L0.3 0.2/0.15R0.2 0.4X U ", 3, GanchoL, GanchoU, "0.3", Estandar},
    };
    for (const Caso& c : casos) {
        const QString linea = QString::fromLatin1(c.linea);
        PolilineaEditada p;
        ControlesDeLinea controles;
        ASSERT_TRUE(PolilineaSegunTexto(linea, p, controles)) << c.linea;
        EXPECT_EQ(p.NumeroVertices, c.vertices) << c.linea;
        EXPECT_EQ(controles.OpcionGanchoInicial, c.ganchoI) << c.linea;
        EXPECT_EQ(controles.OpcionGanchoFinal, c.ganchoF) << c.linea;
        EXPECT_EQ(controles.TextoGanchoInicial, c.textoI) << c.linea;
        EXPECT_EQ(controles.TextoGanchoFinal, c.textoF) << c.linea;
        // Written again from the controls it gives the same line back.
        const QString cantidad = QString::number(controles.Cantidad);
        const QString diametro = Barras[size_t(controles.IndiceBarra)].Nomenclatura[1];
        EXPECT_EQ(TextoDefinicionPolilinea(p, cantidad, diametro, TokenGancho(c.ganchoI, controles.TextoGanchoInicial),
                                           TokenGancho(c.ganchoF, controles.TextoGanchoFinal)),
                  linea);
    }
}

TEST_F(PolilineaEnEdicionPrueba, LineaDeMasDeCincuentaVerticesRechazada) {
    QString linea = QStringLiteral("1 P 1/2 ");
    for (int k = 0; k < 25; ++k) linea += QStringLiteral("0.1X 0.1Y ");  // 50 segments, 51 vertices
    PolilineaEditada p = Poli({{0, 0}, {1, 0}});
    ControlesDeLinea controles;
    EXPECT_FALSE(PolilineaSegunTexto(linea, p, controles));
    EXPECT_EQ(p.NumeroVertices, 2);
    // The line keeps segment fields up to field 50: a line is either read whole, vertex for vertex
    // and written back the same, or refused with the polyline untouched (never cut short).
    struct Caso {
        const char* ganchoInicial;
        int tramos;
        bool leida;
    };
    const Caso casos[] = {{"", 47, true}, {"", 48, false}, {"", 49, false}, {"L ", 46, true}, {"L ", 47, false}};
    for (const Caso& c : casos) {
        QString tramos;
        // As the editor writes a staircase: the first move with its letter, the others bare.
        for (int k = 0; k < c.tramos; ++k) tramos += k == 0 ? QStringLiteral("0.1X ") : QStringLiteral("0.1 ");
        linea = QStringLiteral("1 P 1/2 ") + QString::fromLatin1(c.ganchoInicial) + tramos;
        PolilineaEditada q = Poli({{0, 0}, {1, 0}});
        ASSERT_EQ(PolilineaSegunTexto(linea, q, controles), c.leida) << c.ganchoInicial << c.tramos;
        if (c.leida) {
            EXPECT_EQ(q.NumeroVertices, c.tramos + 1) << c.tramos;
            EXPECT_EQ(TokensPolilinea(q), tramos) << c.tramos;
        } else {
            EXPECT_EQ(q.NumeroVertices, 2) << c.tramos;
        }
    }
}

TEST_F(PolilineaEnEdicionPrueba, AjusteALaCuadricula) {
    EXPECT_FLOAT_EQ(AjustarAPaso(0.12f, 0.25f, true), 0.0f);
    EXPECT_FLOAT_EQ(AjustarAPaso(0.125f, 0.25f, true), 0.25f);
    EXPECT_FLOAT_EQ(AjustarAPaso(-0.125f, 0.25f, true), 0.0f);
    EXPECT_FLOAT_EQ(AjustarAPaso(0.123f, 0.25f, false), 0.123f);
    EXPECT_NEAR(AreaEnPasos(3.2f, 0.5f), 3.5f, 1e-5);
    EXPECT_NEAR(AreaEnPasos(3.004f, 0.5f), 3.0f, 1e-5);
    EXPECT_NEAR(AreaEnPasos(0.1f, 0.05f), 0.2f, 1e-5);
    EXPECT_NEAR(PasoCuadriculaTecleado(QStringLiteral("-0.05")), 0.05f, 1e-6);
    EXPECT_NEAR(PasoCuadriculaTecleado(QStringLiteral("0.2")), 0.1f, 1e-6);
    EXPECT_NEAR(PasoCuadriculaTecleado(QStringLiteral("abc")), 0.01f, 1e-6);
    EXPECT_NEAR(AreaTecleada(QStringLiteral("10")), 5.0f, 1e-6);
    EXPECT_NEAR(AreaTecleada(QStringLiteral("")), 0.2f, 1e-6);
}

TEST_F(PolilineaEnEdicionPrueba, AreaAjustadaCentraLaPolilinea) {
    // One vertex: a 0.4 m box, area 1.5 x 0.4 = 0.6, the vertex in its middle.
    PolilineaEditada p = Poli({{3, 3}});
    const float area = AjustarAreaAPolilinea(p, 2, 2, 0.05f, true);
    EXPECT_NEAR(area, 0.6f, 1e-5);
    EXPECT_NEAR(p.X[1], 0.3f, 1e-5);
    EXPECT_NEAR(p.Y[1], 0.3f, 1e-5);
    // A box wider than the old area: 1.25 times its width (2.4 + 0.4) = 3.5.
    PolilineaEditada q = Poli({{0, 0}, {2.4f, 0}, {2.4f, 0.5f}});
    EXPECT_NEAR(AjustarAreaAPolilinea(q, 2, 2, 0.05f, true), 3.5f, 1e-5);
    EXPECT_NEAR((q.X[1] + q.X[2]) / 2, 3.5f / 2, 1e-4);
}

TEST_F(PolilineaEnEdicionPrueba, VerticesYSegmentosCercanos) {
    const PolilineaEditada p = Poli({{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    EXPECT_EQ(VerticeCercano(p, 1.01f, 0.0f, 0.05f), 2);
    EXPECT_EQ(VerticeCercano(p, 0.5f, 0.5f, 0.05f), 0);
    // Two vertices at the same distance: the lower index.
    const PolilineaEditada d = Poli({{0, 0}, {0.04f, 0}});
    EXPECT_EQ(VerticeCercano(d, 0.02f, 0, 0.05f), 1);
    // Near the end shared by segments 2 and 3: segment 2.
    EXPECT_EQ(SegmentoCercano(p, 1.0f, 1.01f, 0.05f), 2);
    EXPECT_EQ(SegmentoCercano(p, 0.5f, 0.5f, 0.05f), 0);
}

TEST_F(PolilineaEnEdicionPrueba, RotulosDeSegmentos) {
    EXPECT_EQ(RotuloSegmento(Poli({{0, 0}, {1, 1}}), 1), QStringLiteral("L=1.41m <45º"));
    EXPECT_EQ(RotuloSegmento(Poli({{0, 0}, {0, 1.5f}}), 1), QStringLiteral("L=1.5m"));
    EXPECT_EQ(RotuloSegmento(Poli({{0, 0}, {2, 0}}, {{1, 1}}), 1),
              QStringLiteral("R=1.0m    L=3.142m   Xc=1.0   Yc=0.0"));
    // A radius too small for its chord: no tooltip.
    EXPECT_EQ(RotuloSegmento(Poli({{0, 0}, {2, 0}}, {{1, 0.5f}}), 1), QString());
}

class GestosPrueba : public PruebaInterprete {
protected:
    PolilineaEditada p;
    EdicionPolilinea e{p};
    static constexpr float Tol = 0.03f;
    void SetUp() override {
        PruebaInterprete::SetUp();
        e.Paso = 0.05f;
    }
    void Arrastrar(float x0, float y0, float x1, float y1) {
        e.Presionar(x0, y0, Tol, QStringLiteral("0.5"));
        e.Mover(x1, y1, true);
        e.Soltar();
    }
};

TEST_F(GestosPrueba, PrimerGestoYExtensionPorAmbosExtremos) {
    Arrastrar(0.11f, 0.09f, 0.61f, 0.1f);  // snapped: (0.1, 0.1) to (0.6, 0.1)
    ASSERT_EQ(p.NumeroVertices, 2);
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("0.5X "));
    EXPECT_EQ(e.Accion, AccionNinguna);
    Arrastrar(0.6f, 0.1f, 0.6f, 0.4f);  // from the last vertex
    p.Radios[2] = 0.5f;
    Arrastrar(0.1f, 0.1f, 0.1f, 0.3f);  // before the first: every radius moves with its segment
    ASSERT_EQ(p.NumeroVertices, 4);
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("-0.2Y 0.5 0.3R0.5 "));
}

TEST_F(GestosPrueba, VerticeInteriorPasaAMoverYEliminar) {
    p = Poli({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}});
    Arrastrar(0.5f, 0.0f, 0.7f, 0.0f);
    EXPECT_EQ(e.Accion, AccionMover);
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("0.7X -0.2/0.5 "));
    e.ElegirAccion(AccionEliminar);
    Arrastrar(0.7f, 0.0f, 0.7f, 0.0f);
    EXPECT_EQ(p.NumeroVertices, 2);
    Arrastrar(0.0f, 0.0f, 0.0f, 0.0f);  // two vertices left: ignored
    EXPECT_EQ(p.NumeroVertices, 2);
    EXPECT_TRUE(dialogos.Mostrados().isEmpty());
}

TEST_F(GestosPrueba, ArcosConRadioMinimo) {
    p = Poli({{0, 0}, {1, 0}});
    e.ElegirAccion(AccionLineaAArco);
    dialogos.ResponderMensaje(vbOK);
    e.Presionar(0.5f, 0.0f, Tol, QStringLiteral("0.4"));
    e.Soltar();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("El radio mínimo debe ser 0.50 m")}));
    EXPECT_EQ(p.Radios[1], 0.0f);
    e.Presionar(0.5f, 0.0f, Tol, QStringLiteral("-0.6"));
    e.Soltar();
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("1.0XR-0.6 "));
    e.ElegirAccion(AccionArcoALinea);
    e.Presionar(0.5f, 0.0f, Tol, QString());
    e.Soltar();
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("1.0X "));
    // With lengths in feet the message names that unit.
    LongitudEnPies = true;
    e.ElegirAccion(AccionLineaAArco);
    dialogos.ResponderMensaje(vbOK);
    e.Presionar(0.5f, 0.0f, Tol, QStringLiteral("0.4"));
    e.Soltar();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("El radio mínimo debe ser 0.50 pies"));
    EXPECT_EQ(TokensPolilinea(p), QStringLiteral("1.0X "));
}

TEST_F(GestosPrueba, LimiteDeCuarentaVertices) {
    for (int i = 0; i < MaxVerticesRaton; ++i) {
        ++p.NumeroVertices;
        p.X[size_t(p.NumeroVertices)] = 0.1f * float(i);
    }
    dialogos.ResponderMensaje(vbOK);
    e.ElegirAccion(AccionCrear);
    e.Presionar(p.X[40], 0, Tol, QString());
    e.Mover(5, 1, true);
    e.Mover(5, 2, true);  // the message once only
    e.Soltar();
    EXPECT_EQ(p.NumeroVertices, MaxVerticesRaton);
    dialogos.ResponderMensaje(vbOK);
    e.ElegirAccion(AccionCrear);
    Arrastrar(0, 0, -1, 0);
    EXPECT_EQ(p.NumeroVertices, MaxVerticesRaton);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("Demasiados vértices en la polilinea"),
                                                       QStringLiteral("Demasiados vertices en la polilinea")}));
}

}  // namespace
