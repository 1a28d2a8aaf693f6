// The figures of the DXF drawing: rounded corners and arcs, the labels of a free polyline, the
// lengths of a straight bar, the mesh sketch and the bundle.
#include <gtest/gtest.h>

#include <cmath>

#include "AyudasDXF.h"
#include "archivos/CatalogosEdicion.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Geometria.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EscritorDXF.h"
#include "vista_previa/EsquemasDXF.h"

namespace {

class PruebaEsquemasDXF : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        estilos = EstilosTexto;
        for (int s : {6, 12}) {
            EstilosTexto[size_t(s)].Tamano = 10;
            EstilosTexto[size_t(s)].MargenLateral = 0;
            EstilosTexto[size_t(s)].Alineacion = 0;
            EstilosTexto[size_t(s)].CapaDXF = s == 6 ? QStringLiteral("Bloque") : QStringLiteral("Cotas12");
        }
        TramoRadio.fill(0);
        TramoAnguloInicial.fill(0);
        TramoAnguloFinal.fill(0);
        TramoLongitud.fill(0);
    }
    void TearDown() override {
        EstilosTexto = estilos;
        PruebaKestra::TearDown();
    }
    void PonerPuntos(std::initializer_list<std::array<float, 2>> puntos) {
        PuntosXPolilinea.assign(52, 0);
        PuntosYPolilinea.assign(52, 0);
        int i = 0;
        for (const auto& p : puntos) {
            ++i;
            PuntosXPolilinea[size_t(i)] = p[0];
            PuntosYPolilinea[size_t(i)] = p[1];
        }
        NumeroPuntosPolilinea = int16_t(i);
    }
    // The shipped catalogues of the build's edition.
    void CatalogosDeFabrica() {
        const QString programa = UsarCarpetaProgramaTemporal();
        EdicionActiva = EdicionDeLaCompilacion();
        CarpetaLibrerias = programa;
        LeerBaseDeDatosBarras(0);
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        RestaurarTablasOriginales();
    }
    QList<EntidadDXF> Figura(const QString& linea, float xL, float xR, float yT, float yB) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            float mL = 0.3f, mR = 2.0f, mT = 0.2f, mB = 0.2f;
            DibujarEsquemasDXF(linea, mL, mR, mT, mB, xL, xR, yT, yB, a, nullptr);
        });
        return EntidadesDXF(l);
    }

    std::array<EstiloTexto, 51> estilos;
};

struct VerticeEsperado {
    float x, y, angulo;
};

}  // namespace

TEST_F(PruebaEsquemasDXF, EsquinasRedondeadasYArcos) {
    const struct {
        const char* caso;
        std::vector<std::array<float, 2>> puntos;
        float radioArco;  // radius of segment 2 (0 straight), a quarter turn
        std::vector<VerticeEsperado> vertices;
    } casos[] = {
        // A left turn of 90 degrees with r = 0.1: the corner is cut 0.1 back along each leg.
        {"esquina", {{0, 0}, {1, 0}, {1, 1}}, 0, {{0, 0, 0}, {0.9f, 0, 90}, {1, 0.1f, 0}, {1, 1, 0}}},
        // A right turn gives a negative angle.
        {"derecha", {{0, 0}, {1, 0}, {1, -1}}, 0, {{0, 0, 0}, {0.9f, 0, -90}, {1, -0.1f, 0}, {1, -1, 0}}},
        // A straight continuation: two vertices at the same point and no arc.
        {"recta", {{0, 0}, {1, 0}, {2, 0}}, 0, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        // An arc segment keeps one vertex with its sweep, turned against the radius' sign; the
        // straight segment after it starts at its point without rounding.
        {"arco",
         {{0, 0}, {1, 0}, {1.5f, 0.5f}, {2.5f, 0.5f}},
         0.5f,
         {{0, 0, 0}, {1, 0, -90}, {1.5f, 0.5f, 0}, {2.5f, 0.5f, 0}}},
    };
    for (const auto& c : casos) {
        PuntosXPolilinea.assign(52, 0);
        PuntosYPolilinea.assign(52, 0);
        for (size_t i = 0; i < c.puntos.size(); ++i) {
            PuntosXPolilinea[i + 1] = c.puntos[i][0];
            PuntosYPolilinea[i + 1] = c.puntos[i][1];
        }
        NumeroPuntosPolilinea = int16_t(c.puntos.size());
        TramoRadio.fill(0);
        TramoRadio[2] = c.radioArco;
        TramoAnguloInicial[2] = 0;
        TramoAnguloFinal[2] = c.radioArco != 0 ? float(M_PI / 2) : 0;
        GeometriaPolilineaDXF(0.1f);
        ASSERT_EQ(size_t(NumeroPuntosPolilinea), c.vertices.size()) << c.caso;
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_NEAR(XVertice[i + 1], c.vertices[i].x, 1e-5) << c.caso << " " << i;
            EXPECT_NEAR(YVertice[i + 1], c.vertices[i].y, 1e-5) << c.caso << " " << i;
            EXPECT_NEAR(AnguloVertice[i + 1], c.vertices[i].angulo, 1e-3) << c.caso << " " << i;
        }
    }
}

TEST_F(PruebaEsquemasDXF, EtiquetasDeUnaPolilineaLibre) {
    struct Etiqueta {
        const char* texto;
        float x, y, rotacion;
    };
    const struct {
        const char* caso;
        const char* gancho1;
        float largo1;
        const char* gancho2;
        float largo2;
        std::vector<Etiqueta> etiquetas;
    } casos[] = {
        // Right, up, left: above a segment going right, left of one going up.
        {"sin ganchos", "", 0, "", 0, {{"1.50", 0.75f, 0.05f, 0}, {"1.00", 1.45f, 0.5f, 90}, {".30", 1.35f, 1.05f, 0}}},
        // A "U" end hook: the first segment its length, the second nothing, the third U= the hook.
        {"gancho U", "", 0, "U", 0.3f, {{"1.50", 0.75f, 0.05f, 0}, {"U=.30", 1.35f, 1.05f, 0}}},
        // Plain hooks label their segments with their own lengths.
        {"ganchos L",
         "L",
         1.5f,
         "-L",
         0.3f,
         {{"1.50", 0.75f, 0.05f, 0}, {"1.00", 1.45f, 0.5f, 90}, {".30", 1.35f, 1.05f, 0}}},
    };
    for (const auto& c : casos) {
        PonerPuntos({{0, 0}, {1.5f, 0}, {1.5f, 1}, {1.2f, 1}});
        TramoLongitud[1] = 1.5f;
        TramoLongitud[2] = 1;
        TramoLongitud[3] = 0.3f;
        LineaAnalizada r;
        r.CodigoGancho1 = QString::fromLatin1(c.gancho1);
        r.LongitudGancho1 = c.largo1;
        r.CodigoGancho2 = QString::fromLatin1(c.gancho2);
        r.LongitudGancho2 = c.largo2;
        const std::vector<float> radios(5, 0.0f);
        const auto e =
            EntidadesDXF(LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) { TextosPolilineaDXF(4, r, radios, a); }));
        const auto textos = EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("TextosPolilineas"));
        ASSERT_EQ(size_t(textos.size()), c.etiquetas.size()) << c.caso;
        for (size_t i = 0; i < c.etiquetas.size(); ++i) {
            const EntidadDXF& t = textos[qsizetype(i)];
            EXPECT_EQ(t.Valor("  1"), QString::fromUtf8(c.etiquetas[i].texto)) << c.caso;
            EXPECT_NEAR(t.Numero(" 10"), c.etiquetas[i].x, 1e-5) << c.caso << " " << i;
            EXPECT_NEAR(t.Numero(" 20"), c.etiquetas[i].y, 1e-5) << c.caso << " " << i;
            EXPECT_NEAR(std::fabs(t.Numero(" 50")), c.etiquetas[i].rotacion, 1e-4) << c.caso << " " << i;
            EXPECT_EQ(t.Valor("  7"), QStringLiteral("aa"));
            EXPECT_NEAR(t.Numero(" 40"), 0.1, 1e-7);
            EXPECT_EQ(t.Valor(" 72"), QStringLiteral("  1"));
        }
    }
}

TEST_F(PruebaEsquemasDXF, EtiquetasInclinadasYDeArco) {
    PonerPuntos({{0, 0}, {1, 1}, {1.5f, 1.5f}});
    TramoLongitud[1] = 1.41421f;
    TramoAnguloInicial[2] = 0;
    TramoAnguloFinal[2] = float(M_PI / 2);
    const std::vector<float> radios = {0, 0, 0.5f, 0};
    const auto e = EntidadesDXF(
        LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) { TextosPolilineaDXF(3, LineaAnalizada{}, radios, a); }));
    const auto textos = EntidadesDeTipo(e, QStringLiteral("TEXT"));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0].Valor("  1"), QStringLiteral("1.414(45.º)"));
    EXPECT_NEAR(textos[0].Numero(" 50"), 45, 1e-4);
    EXPECT_EQ(textos[1].Valor("  1"), QStringLiteral("R=.5(90.º)"));
    // The arc's chord is drawn on layer 0.
    const auto cuerdas = EntidadesDeTipo(e, QStringLiteral("LINE"), QStringLiteral("0"));
    ASSERT_EQ(cuerdas.size(), 1);
    EXPECT_NEAR(cuerdas[0].Numero(" 10"), 1, 1e-6);
    EXPECT_NEAR(cuerdas[0].Numero(" 21"), 1.5, 1e-6);
}

TEST_F(PruebaEsquemasDXF, BarraRectaEnCeldaDeDiez) {
    CatalogosDeFabrica();
    const auto e = Figura(QStringLiteral("2  3/8 3.00 L -L"), 0, 10, 2, 0);
    // The figure keeps 2 at each side: it fits the middle 6.
    const auto vertices = EntidadesDeTipo(e, QStringLiteral("VERTEX"), QStringLiteral("Esquemas"));
    ASSERT_GE(vertices.size(), 2);
    double xmin = 1e9, xmax = -1e9;
    for (const auto& v : vertices) {
        xmin = std::min(xmin, v.Numero(" 10"));
        xmax = std::max(xmax, v.Numero(" 10"));
    }
    EXPECT_GE(xmin, 2 - 1e-4);
    EXPECT_LE(xmax, 8 + 1e-4);
    const auto polilineas = EntidadesDeTipo(e, QStringLiteral("POLYLINE"), QStringLiteral("Esquemas"));
    ASSERT_EQ(polilineas.size(), 1);
    ASSERT_GE(LineasAnalizadas[0].IndiceBarra, 1);
    EXPECT_NEAR(polilineas[0].Numero(" 40"), Barras[size_t(LineasAnalizadas[0].IndiceBarra)].Diametro / 1000, 1e-6);

    const auto textos = EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Textosestandar"));
    ASSERT_EQ(textos.size(), 3);
    const float p = 0.285f;  // line step of style 12 at 10 points
    // The body: the first horizontal rightward segment of the polyline.
    double yb = 0;
    for (int i = 0; i + 1 < vertices.size(); ++i) {
        if (vertices[i + 1].Numero(" 10") > vertices[i].Numero(" 10") + 0.001 &&
            std::fabs(vertices[i + 1].Numero(" 20") - vertices[i].Numero(" 20")) < 0.001) {
            yb = vertices[i].Numero(" 20");
            break;
        }
    }
    const LineaAnalizada& r = LineasAnalizadas[0];
    EXPECT_EQ(textos[0].Valor("  1"), Format(r.LongitudRecta, QStringLiteral("##0.00#")));
    EXPECT_NEAR(textos[0].Numero(" 10"), 5, 1e-5);
    EXPECT_NEAR(textos[0].Numero(" 20"), yb - p, 1e-5);
    // The "L" start hook on the body line 0.1 left of the middle part; the "-L" end hook 0.75 steps
    // below it, 0.1 right of the middle part.
    EXPECT_EQ(textos[1].Valor("  1"), Format(r.LongitudGancho1, QStringLiteral("##0.00#")));
    EXPECT_NEAR(textos[1].Numero(" 10"), 1.9, 1e-5);
    EXPECT_NEAR(textos[1].Numero(" 20"), yb, 1e-5);
    EXPECT_EQ(textos[1].Valor(" 72"), QStringLiteral("  2"));
    EXPECT_NEAR(textos[2].Numero(" 10"), 8.1, 1e-5);
    EXPECT_NEAR(textos[2].Numero(" 20"), yb - 0.75 * p, 1e-5);
    EXPECT_FALSE(textos[2].Tiene(" 72"));
    for (const auto& t : textos) EXPECT_EQ(t.Valor("  7"), QStringLiteral("arial"));
}

TEST_F(PruebaEsquemasDXF, BocetoDeMalla) {
    CatalogosDeFabrica();
    TipoMalla& m = Mallas[1];
    m.DiametroLongitudinal = 6;
    m.DiametroTransversal = 5.5f;
    m.SeparacionLongitudinal = 0.15f;
    m.SeparacionTransversal = 0.15f;
    const struct {
        float extremo1;
        int alambres;
        int lineasCota;
        QStringList cotas;
    } casos[] = {{0, 16, 6, {"2.35", "6.00"}},
                 // A first edge value drops the two left wires and adds a dimension above them.
                 {0.1f, 14, 9, {"2.35", "6.00", "0.10"}}};
    for (const auto& c : casos) {
        LineaAnalizada r;
        r.TipoFigura = 7;
        r.IndiceMalla = 1;
        r.AnchoLamina = 2.35f;
        r.LargoLamina = 6;
        r.Extremo1 = c.extremo1;
        const auto e = EntidadesDXF(LineasEscritas(
            CarpetaTemporal(), [&](SalidaDXF& a) { AcotarEsquemaDXF(r, 0.3f, 2.0f, 0.2f, 0, 10, 4, 0, a, nullptr); }));
        const auto alambres = EntidadesDeTipo(e, QStringLiteral("LINE"), QStringLiteral("1"));
        EXPECT_EQ(alambres.size(), c.alambres);
        EXPECT_EQ(EntidadesDeTipo(e, QStringLiteral("LINE"), QStringLiteral("cotas")).size(), c.lineasCota);
        const auto cotas = EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("cotas"));
        QStringList t;
        for (const auto& x : cotas) t << x.Valor("  1");
        EXPECT_EQ(t, c.cotas);
        // The width dimension is centred in the area: 0.3 + 0.3 + (10 - 2 - 0.3 - 0.6) / 2.
        EXPECT_NEAR(cotas[0].Numero(" 10"), 4.15, 1e-5);
        EXPECT_NEAR(cotas[1].Numero(" 20"), (3.5 + 0.6) / 2, 1e-5);
        EXPECT_NEAR(cotas[1].Numero(" 50"), 90, 1e-6);
        for (const auto& x : cotas) EXPECT_EQ(x.Valor("  7"), QStringLiteral("f"));
        // Equal spacings make a square grid.
        const auto horizontal = alambres.last();
        const double lado = horizontal.Numero(" 21") - horizontal.Numero(" 20");
        const auto vertical = alambres.first();
        EXPECT_NEAR(std::fabs(vertical.Numero(" 11") - vertical.Numero(" 10")), std::fabs(lado), 1e-5);
        if (c.extremo1 > 0) {
            EXPECT_LT(cotas[2].Numero(" 10"), cotas[0].Numero(" 10"));
        }

        const auto bloque = EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Bloque"));
        QStringList b;
        for (const auto& x : bloque) b << x.Valor("  1");
        // The blank line between the two directions is a gap, not a text.
        EXPECT_EQ(b, QStringList({"Long.", "6mm/.15", "Trans.", "5.5mm/.15"}));
        EXPECT_NEAR(bloque[0].Numero(" 10"), 8, 1e-5);
    }
}

TEST_F(PruebaEsquemasDXF, PaqueteCerradoSinBultos) {
    CatalogosDeFabrica();
    const auto e = Figura(QStringLiteral("1  PQ 3/8 850"), 0, 10, 2, 0);
    const auto polilineas = EntidadesDeTipo(e, QStringLiteral("POLYLINE"), QStringLiteral("Esquemas"));
    ASSERT_EQ(polilineas.size(), 1);
    EXPECT_EQ(polilineas[0].Valor(" 70"), QStringLiteral("1"));
    for (const auto& v : EntidadesDeTipo(e, QStringLiteral("VERTEX"))) EXPECT_FALSE(v.Tiene("42"));
}

TEST_F(PruebaEsquemasDXF, FiguraSinDefinicionSoloEscribeSuBloque) {
    CatalogosDeFabrica();
    // A stirrup's corners are rounded arcs; a kind without a definition (X) draws no polyline.
    auto e = Figura(QStringLiteral("1  E 3/8 .22x.37"), 0, 10, 2, 0);
    EXPECT_EQ(EntidadesDeTipo(e, QStringLiteral("POLYLINE"), QStringLiteral("Esquemas")).size(), 1);
    bool conArco = false;
    for (const auto& v : EntidadesDeTipo(e, QStringLiteral("VERTEX")))
        if (v.Tiene("42")) conArco = true;
    EXPECT_TRUE(conArco);
    e = Figura(QStringLiteral("1  X 3/8 6 3"), 0, 10, 2, 0);
    ASSERT_EQ(LineasAnalizadas[0].TipoFigura, 10);
    EXPECT_TRUE(EntidadesDeTipo(e, QStringLiteral("POLYLINE")).isEmpty());
    EXPECT_TRUE(EntidadesDeTipo(e, QStringLiteral("LINE")).isEmpty());
}
