// Figures on a picture box, checked on the recorded drawing calls of a box of fixed size: positions
// within a pixel, colours, and the texts exactly.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSize>
#include <cmath>
#include <functional>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Esquemas.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "dibujo/FigurasPantalla.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"

namespace {

using Tipo = TrazoPantalla::Tipo;

const int32_t Azul = RGB(0, 0, 128);
const int32_t Tinta = RGB(10, 20, 30);
const int32_t Verde = RGB(0, 130, 0);
const int32_t ColorRojo = RGB(255, 0, 0);

// Bar "3/8" of 9.5 mm: hooks L 0.3, U 0.2, G 0.15, longest bar 12 m. The shared catalogue is empty,
// so no hook is under a minimum unless a test fills it.
class FigurasPantalla : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        TipoBarra b;
        b.Nomenclatura[1] = QStringLiteral("3/8");
        b.Diametro = 9.5f;
        b.W = {0.56f, 0.56f};
        b.L = 0.3f;
        b.U = 0.2f;
        b.G = 0.15f;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        Barras[1] = b;
        NumeroBarras = 1;
        caja.Registrar(&trazos);
    }
    void TearDown() override {
        caja.Registrar(nullptr);
        VaciarCatalogosYCartilla();
        JoistSencillos.assign(1, FilaJoistSencillo{});
        PruebaKestra::TearDown();
    }

    // The shared catalogue's type of 9.5 mm with the given minimums (column 0, the drawings' column).
    void MinimosDeGancho(float l90, float u180, float estribo) {
        BarrasBase[1] = Barras[1];
        BarrasBase[1].Gmin90 = {l90, 0};
        BarrasBase[1].Gmin180 = {u180, 0};
        BarrasBase[1].GminFleje = {estribo, 0};
        NumeroBarrasBase = 1;
    }

    std::vector<const TrazoPantalla*> De(Tipo tipo) const {
        std::vector<const TrazoPantalla*> v;
        for (const TrazoPantalla& t : trazos)
            if (t.tipo == tipo && !(tipo == Tipo::Texto && t.texto.isEmpty())) v.push_back(&t);
        return v;
    }
    QStringList Textos() const {
        QStringList v;
        for (const TrazoPantalla* t : De(Tipo::Texto)) v << t->texto;
        return v;
    }
    const TrazoPantalla* Texto(const QString& texto) const {
        for (const TrazoPantalla* t : De(Tipo::Texto))
            if (t->texto == texto) return t;
        return nullptr;
    }
    // One text line's height and a text's width in pixels, from the box's last scale.
    double AltoPx(const QString& t) const {
        return std::fabs(caja.TextHeight(t) * caja.Imagen().height() / caja.ScaleHeight());
    }
    double AnchoPx(const QString& t) const {
        return std::fabs(caja.TextWidth(t) * caja.Imagen().width() / caja.ScaleWidth());
    }

    LienzoPantalla caja{300, 150};
    std::vector<TrazoPantalla> trazos;
};

void EsperarPunto(const QPointF& p, double x, double y, const char* que) {
    EXPECT_NEAR(p.x(), x, 1.0) << que;
    EXPECT_NEAR(p.y(), y, 1.0) << que;
}
void EsperarLinea(const TrazoPantalla* t, double x1, double y1, double x2, double y2, const char* que) {
    ASSERT_NE(t, nullptr) << que;
    EsperarPunto(t->a, x1, y1, que);
    EsperarPunto(t->b, x2, y2, que);
}

// --- the driver -----------------------------------------------------------------------------------

TEST_F(FigurasPantalla, UnaLineaInvalidaDejaLaCajaVaciaYMarcaElError) {
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6"), Azul, 2, Tinta, false, nullptr);
    EXPECT_EQ(HayError, 0);
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("3 NADA 6"), Azul, 2, Tinta, false, nullptr);
    EXPECT_EQ(HayError, -1);
    ASSERT_EQ(trazos.size(), 1u);
    EXPECT_EQ(trazos[0].tipo, Tipo::Borrar);
    // A V line that does not analyse leaves the box empty too.
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("2 V NADA 5.4 L L"), Azul, 2, Tinta, false, nullptr);
    EXPECT_EQ(HayError, -1);
    EXPECT_TRUE(De(Tipo::Linea).empty());
    EXPECT_TRUE(Textos().isEmpty());
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6"), Azul, 2, Tinta, false, nullptr);
    EXPECT_EQ(HayError, 0);
}

// A bar 6 long in a box of 300 x 150 pixels: 7.2 units across (41.67 pixels each), 3.6 high, the bar
// from x = 25 to x = 275 on the middle row y = 75.
TEST_F(FigurasPantalla, BarraRectaConGanchos) {
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6 L U"), Azul, 2.5f, Tinta, false, nullptr);
    ASSERT_EQ(HayError, 0);
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    EsperarLinea(lineas[0], 25, 75, 275, 75, "barra");
    EXPECT_EQ(lineas[0]->color, Azul);
    EXPECT_EQ(lineas[0]->ancho, 2);  // 2.5 rounds to the even 2
    EsperarLinea(lineas[1], 25, 75, 25, 58.33, "gancho L");
    EsperarLinea(lineas[2], 275, 75, 275, 62.5, "gancho U, pata");
    EsperarLinea(lineas[3], 275, 62.5, 258.33, 62.5, "gancho U, vuelta");
    for (const auto* l : lineas) EXPECT_EQ(l->color, Azul);

    EXPECT_EQ(Textos(), (QStringList{"5.50", "0.30", "0.20", "L=6.00 m"}));
    const TrazoPantalla* cuerpo = Texto("5.50");
    EXPECT_NEAR(cuerpo->a.x() + AnchoPx("5.50") / 2, 150, 1);  // centred on the bar
    EXPECT_NEAR(cuerpo->a.y() + AltoPx("5.50"), 75, 1);        // standing on it
    EXPECT_EQ(cuerpo->color, Tinta);
    const TrazoPantalla* inicio = Texto("0.30");
    EsperarPunto(inicio->a, 25, 75 - AltoPx("0.30"), "texto del gancho inicial");
    const TrazoPantalla* fin = Texto("0.20");
    EXPECT_NEAR(fin->a.x() + AnchoPx("0.20"), 275, 1);
    EXPECT_NEAR(fin->a.y(), 62.5 - AltoPx("0.20"), 1);
    const TrazoPantalla* largo = Texto("L=6.00 m");
    EsperarPunto(largo->a, 0, 0, "longitud total");
    EXPECT_EQ(largo->color, Verde);
    EXPECT_EQ(largo->tamano, 8);
}

TEST_F(FigurasPantalla, GanchosNegativosYMarcados) {
    // -L goes down; its text stands on the bar. M is red with a filled disc of its own.
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6 -L M"), Azul, 1, Tinta, false, nullptr);
    ASSERT_EQ(HayError, 0);
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    EsperarLinea(lineas[1], 25, 75, 25, 91.67, "gancho -L");
    EsperarLinea(lineas[2], 275, 75, 275, 62.5, "gancho M, pata");
    EXPECT_EQ(lineas[2]->color, ColorRojo);
    EXPECT_EQ(lineas[3]->color, ColorRojo);
    const auto discos = De(Tipo::Circulo);
    ASSERT_EQ(discos.size(), 1u);
    EsperarPunto(discos[0]->a, 268.75, 68.75, "disco del gancho M");
    EXPECT_NEAR(discos[0]->radio, 6.25, 0.5);
    EXPECT_TRUE(discos[0]->relleno);
    EXPECT_EQ(discos[0]->colorRelleno, ColorRojo);
    EXPECT_EQ(caja.FillStyle(), vbFSTransparent);  // the fill was for the disc only
    const TrazoPantalla* menos = Texto("0.30");
    ASSERT_NE(menos, nullptr);
    EXPECT_NEAR(menos->a.y(), 75, 1);

    // A hook under the minimum of its letter is marked "**"; one above it is not.
    MinimosDeGancho(0.35f, 0.1f, 0);
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6 L U"), Azul, 1, Tinta, false, nullptr);
    EXPECT_EQ(Textos(), (QStringList{"5.50", "0.30**", "0.20", "L=6.00 m"}));
    EXPECT_TRUE(GanchoElevado);
}

TEST_F(FigurasPantalla, TextosDeCierre) {
    struct Caso {
        const char* linea;
        float maximaComercial;
        QStringList textos;
        int32_t colorCierre;
    };
    const std::vector<Caso> casos = {
        {"3 3/8 6", 12, {"6.00", "L=6.00 m"}, Verde},
        // Longer than the longest commercial bar: the red warning instead of the length.
        {"3 3/8 6", 5, {"6.00", "¡¡¡L=6.00 m !!!!"}, ColorRojo},
        // A V line is the straight bar of its developed length, with one set of closing texts.
        {"2 V 3/8 5.4 L L", 12, {"5.40", "0.30", "0.30", "L=6.00 m"}, Verde},
        {"4 E 3/8 .2x.3", 12, {"0.20x0.30", "g=0.15", "L=1.30 m"}, Verde},
        {"2 X 3/8 6 3", 12, {"L=6.00  Dob90= 3", "L=6.00 m"}, Verde},
        // Coils and bundles show their weight, whatever the longest bar.
        {"1 CH 3/8 9", 5, {"PESO= 9.0 kg", "Chipa de 9.0 Kg"}, Verde},
    };
    for (const Caso& c : casos) {
        Barras[1].LongitudMaximaComercial = c.maximaComercial;
        trazos.clear();
        DibujarFiguraEnPicture(caja, QString::fromUtf8(c.linea), Azul, 1, Tinta, false, nullptr);
        EXPECT_EQ(HayError, 0) << c.linea;
        EXPECT_EQ(Textos(), c.textos) << c.linea << ": " << Textos().join('|').toStdString();
        ASSERT_FALSE(Textos().isEmpty());
        const TrazoPantalla* cierre = Texto(c.textos.last());
        ASSERT_NE(cierre, nullptr) << c.linea;
        EXPECT_EQ(cierre->color, c.colorCierre) << c.linea;
        EsperarPunto(cierre->a, 0, 0, c.linea);
    }
}

// Each figure code reaches its drawer: the texts of the kind, then the total length. The lengths are
// the interpreter's: C pi D + 2 g, R n pi D + 2 g, ET a + b + 2 s + 2 g, T A + 2 root((A / 2)^2 + B^2)
// + 2 g, T2 a + b + c + 2 g, with the standard G hook 0.15 where the line gives none.
TEST_F(FigurasPantalla, CadaCodigoLlegaASuFigura) {
    struct Caso {
        const char* linea;
        Tipo primero;
        QStringList textos;
    };
    const std::vector<Caso> casos = {
        {"2 A 3/8 .5 5/.2", Tipo::Linea, {"  h=0.5", "  5 c/ 0.2", "  g=0.15", "L=3.60 m"}},
        {"1 C 3/8 .4/0 G0.10 F30/45", Tipo::Arco, {"ø=0.40", "g=0.10", "L=1.46 m"}},
        {"1 R 3/8 5/.4", Tipo::Arco, {"Vueltas=5", "ø=0.4", "g=0.15", "L=6.58 m"}},
        {"3 ET 3/8 .10/.20 .5 G0.05 F0", Tipo::Linea, {"b1=0.10", "b2=0.20", "h=0.50", "g=0.05", "L=1.40 m"}},
        {"12 T 3/8 .30x.30", Tipo::Linea, {"b1=0.30", "h=0.30", "g=0.15", "L=1.27 m"}},
        {"1 T2 3/8 2.5 2 1.5", Tipo::Linea, {"L1=2.50", "L2=2.00", "L3=1.50", "g=0.15", "L=6.30 m"}},
        {"1 PQ 3/8 850", Tipo::Caja, {"PESO= 850.0 kg", "Paquete de 850.0 kg"}},
    };
    for (const Caso& c : casos) {
        trazos.clear();
        DibujarFiguraEnPicture(caja, QString::fromUtf8(c.linea), Azul, 1, Tinta, false, nullptr);
        ASSERT_EQ(HayError, 0) << c.linea;
        ASSERT_GE(trazos.size(), 2u) << c.linea;
        EXPECT_EQ(trazos[0].tipo, Tipo::Borrar) << c.linea;
        EXPECT_EQ(trazos[1].tipo, c.primero) << c.linea;
        EXPECT_EQ(Textos(), c.textos) << c.linea << ": " << Textos().join('|').toStdString();
    }
}

TEST_F(FigurasPantalla, CodigoDeReferenciaAbajoALaIzquierda) {
    ImprimirReferencias = -1;
    NumeroReferencias = 1;
    ReferenciasDefinicion[1] = {QStringLiteral("R07"), TextoDeLinea(QStringLiteral("3 3/8 6"), 0, 0, 0, 0)};
    SerieReferencias = QStringLiteral("R10");
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6"), Azul, 1, Tinta, false, nullptr);
    const TrazoPantalla* r = Texto(QStringLiteral("R07"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->color, Tinta);
    EsperarPunto(r->a, 0, 150 - AltoPx("R07"), "referencia");

    // A line without a reference: "N/D", or with the create flag a new code.
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 7"), Azul, 1, Tinta, false, nullptr);
    EXPECT_NE(Texto(QStringLiteral("N/D")), nullptr);
    EXPECT_EQ(NumeroReferencias, 1);
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 7"), Azul, 1, Tinta, true, nullptr);
    EXPECT_EQ(NumeroReferencias, 2);
    EXPECT_NE(Texto(QStringLiteral("R10")), nullptr) << Textos().join('|').toStdString();

    // Without references printed, no code is written.
    ImprimirReferencias = 0;
    trazos.clear();
    DibujarFiguraEnPicture(caja, QStringLiteral("3 3/8 6"), Azul, 1, Tinta, false, nullptr);
    EXPECT_EQ(Textos(), (QStringList{"6.00", "L=6.00 m"}));
}

// --- fixed schematics ------------------------------------------------------------------------------

// In a box of 300 x 150 the unit frame is 4 units across (75 pixels each) with the centre at (75, 75);
// in one of 400 x 100, 2 units high (50 pixels each) with the centre at (50, 50).
TEST_F(FigurasPantalla, RolloPaqueteYEspiral) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.Peso = 1234.5f;
    DibujarChipaEnPicture(caja, Azul, Tinta);
    const auto arcos = De(Tipo::Arco);
    ASSERT_EQ(arcos.size(), 3u);
    EsperarPunto(arcos[0]->a, 75, 75, "vuelta exterior");
    EXPECT_NEAR(arcos[0]->radio, 67.5, 1);
    EsperarPunto(arcos[1]->a, 75, 82.5, "vuelta media");
    EXPECT_NEAR(arcos[1]->radio, 60, 1);
    EsperarPunto(arcos[2]->a, 82.5, 82.5, "vuelta interior");
    EXPECT_NEAR(arcos[2]->radio, 52.5, 1);
    EXPECT_EQ(arcos[0]->color, Azul);
    EXPECT_EQ(Textos(), QStringList{"PESO= 1,234.5 kg"});
    EsperarPunto(Texto("PESO= 1,234.5 kg")->a, 150, 75 - 1.5 * AltoPx("A"), "peso");

    // The weight keeps the suffix kg also in pounds.
    PesoEnLibras = true;
    LienzoPantalla ancha(400, 100);
    ancha.Registrar(&trazos);
    trazos.clear();
    DibujarPaqueteEnPicture(ancha, Azul, Tinta);
    const auto cajas = De(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 1u);
    EsperarLinea(cajas[0], 20, 90, 80, 10, "paquete");
    EXPECT_EQ(Textos(), QStringList{"PESO= 1,234.5 kg"});

    r.NumeroVueltas = 5;
    r.DiametroCirculo = 0.4f;
    trazos.clear();
    DibujarEspiralEnPicture(caja, Azul, Tinta);
    EXPECT_TRUE(De(Tipo::Linea).empty());  // no hook: no tails
    EXPECT_EQ(Textos(), (QStringList{"Vueltas=5", "ø=0.4"}));
    r.IndiceBarra = 1;
    r.LongitudGancho1 = 0.1f;
    MinimosDeGancho(0, 0, 0.15f);
    trazos.clear();
    DibujarEspiralEnPicture(caja, Azul, Tinta);
    const auto colas = De(Tipo::Linea);
    ASSERT_EQ(colas.size(), 2u);
    EsperarLinea(colas[0], 7.5, 75, 30, 75, "cola exterior");
    EsperarLinea(colas[1], 82.5, 135, 82.5, 112.5, "cola interior");
    EXPECT_EQ(Textos(), (QStringList{"Vueltas=5", "ø=0.4", "g=0.1**"}));
}

TEST_F(FigurasPantalla, Acordeon) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.Altura = 0.5f;
    r.RamasSeparacion1 = 5;
    r.Separacion1 = 0.2f;
    caja.ForeColor(Azul);
    DibujarAcordeonEnPicture(caja);
    // Scale 20 x 1 from (1, 1): 15 pixels a unit across, 150 down.
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 11u);
    EsperarLinea(lineas[0], 30, 135, 45, 135, "primer tramo bajo");
    EsperarLinea(lineas[5], 15, 135, 15, 15, "primera rama");
    EXPECT_EQ(lineas[0]->color, Azul);
    EXPECT_EQ(Textos(), (QStringList{"  h=0.5", "  5 c/ 0.2"}));
    EsperarPunto(Texto("  h=0.5")->a, 127.5, 30, "altura");

    r.RamasSeparacion2 = 3;
    r.Separacion2 = 0.15f;
    r.LongitudGancho1 = 0.1f;
    trazos.clear();
    DibujarAcordeonEnPicture(caja);
    EXPECT_EQ(De(Tipo::Linea).size(), 13u);
    EXPECT_EQ(Textos(), (QStringList{"  h=0.5", "  5 c/ 0.2", "  3 c/ 0.15", "  g=0.10"}));
    EsperarPunto(Texto("  g=0.10")->a, 127.5, 97.5, "gancho");
}

// A hook bar 0.6 between hooks with hooks at 90 degrees: 0.72 high in the box (208.3 pixels a unit),
// standing at x = 100 from y = 137.5 up to 12.5.
TEST_F(FigurasPantalla, BarraConGanchosAjustada) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.Altura = 0.6f;
    r.LongitudGancho1 = r.LongitudGancho2 = 0.15f;
    r.ParametroForma1 = r.ParametroForma2 = 90;
    DibujarGanchoEnPicture(caja, Azul, Tinta, true);
    auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 3u);
    EsperarLinea(lineas[0], 100, 137.5, 100, 12.5, "barra");
    EsperarLinea(lineas[1], 100, 12.5, 131.25, 12.5, "gancho superior");
    EsperarLinea(lineas[2], 100, 137.5, 131.25, 137.5, "gancho inferior");
    EXPECT_EQ(Textos(), (QStringList{"h=0.6", "g=0.15"}));
    EsperarPunto(Texto("h=0.6")->a, 145, 62.5, "textos");

    // Below 90 degrees the hook folds back after a stub of 0.03; the lengths differ.
    r.ParametroForma1 = 30;
    r.LongitudGancho2 = 0.1f;
    trazos.clear();
    DibujarGanchoEnPicture(caja, Azul, Tinta, true);
    lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    EsperarLinea(lineas[1], 100, 12.5, 106.25, 12.5, "tope");
    EsperarLinea(lineas[2], 106.25, 12.5, 106.25 + 0.15 * 0.5 * 208.33, 12.5 + 0.15 * std::cos(0.5236) * 208.33,
                 "doblado");
    EXPECT_EQ(Textos(), (QStringList{"h=0.6", "g(sup)=0.15", "g(inf)=0.1"}));

    // The shape-settings sample draws no text; a bar without height draws nothing.
    trazos.clear();
    DibujarGanchoEnPicture(caja, Azul, Tinta, false);
    EXPECT_TRUE(Textos().isEmpty());
    r.Altura = 0;
    r.ParametroForma1 = r.ParametroForma2 = 0;
    trazos.clear();
    DibujarGanchoEnPicture(caja, Azul, Tinta, true);
    EXPECT_TRUE(trazos.empty());
}

// --- circles, trapezoids, triangles, free figures --------------------------------------------------

TEST_F(FigurasPantalla, CirculoYAro) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.DiametroCirculo = 0.4f;
    r.LongitudGancho1 = 0.1f;
    r.ParametroForma1 = 30;
    r.ParametroForma2 = 60;
    DibujarCirculoEnPicture(caja, Azul, Tinta, true);
    const auto arcos = De(Tipo::Arco);
    ASSERT_EQ(arcos.size(), 1u);
    EsperarPunto(arcos[0]->a, 75, 75, "circulo");
    EXPECT_NEAR(arcos[0]->radio, 67.5, 1);
    EXPECT_NEAR(arcos[0]->inicio, 95 * 3.14159265 / 180, 1e-6);
    EXPECT_NEAR(arcos[0]->fin, 85 * 3.14159265 / 180, 1e-6);
    // Hooks of 0.1 on a diameter of 0.4 are 0.45 on the drawing: down 0.09, then 0.36 at 30 degrees.
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    const double ax = 0.9 * std::cos(85 * 3.14159265 / 180), ay = 0.9 * std::sin(85 * 3.14159265 / 180);
    EsperarLinea(lineas[0], (ax + 1) * 75, (1 - ay) * 75, (ax + 1) * 75, (1 - ay + 0.09) * 75, "gancho A");
    EsperarLinea(lineas[1], (ax + 1) * 75, (1 - ay + 0.09) * 75, (ax + 0.36 * std::cos(0.5236) + 1) * 75,
                 (1 - ay + 0.09 + 0.18) * 75, "gancho A, brazo");
    EXPECT_EQ(Textos(), (QStringList{"ø=0.40", "g=0.10"}));
    EsperarPunto(Texto("ø=0.40")->a, 150, 75 - 1.5 * AltoPx("A"), "textos");

    // With an overlap: two arcs meeting at the bottom, and the overlap line. A box more than twice as
    // wide as high keeps 2 units of height.
    r.Traslapo = 0.3f;
    r.LongitudGancho1 = 0;
    LienzoPantalla ancha(400, 100);
    ancha.Registrar(&trazos);
    trazos.clear();
    DibujarCirculoEnPicture(ancha, Azul, Tinta, true);
    const auto dos = De(Tipo::Arco);
    ASSERT_EQ(dos.size(), 2u);
    EsperarPunto(dos[0]->a, 50, 50, "exterior");
    EXPECT_NEAR(dos[0]->radio, 45, 1);
    EsperarPunto(dos[1]->a, 50, 55, "interior");
    EXPECT_NEAR(dos[1]->radio, 40, 1);
    EXPECT_TRUE(De(Tipo::Linea).empty());
    EXPECT_EQ(Textos(), (QStringList{"ø=0.40", "Traslapo=0.30"}));
}

TEST_F(FigurasPantalla, TrapecioTrianguloYTrianguloEscaleno) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.IndiceBarra = 1;
    r.DimensionA = 0.1f;
    r.DimensionB = 0.3f;
    r.Altura = 0.2f;
    r.LongitudGancho1 = 0.05f;
    // h between b1 and b2 fits the height: 0.4 high, 375 pixels a unit, origin at (75, 75).
    DibujarTrapecioEnPicture(caja, Azul, Tinta, true);
    auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 6u);
    EsperarLinea(lineas[0], 56.25, 112.5, 93.75, 112.5, "base");
    EsperarLinea(lineas[1], 93.75, 112.5, 131.25, 37.5, "lado derecho");
    EsperarLinea(lineas[4], 120, 37.5, 93.75, 63.75, "punta de gancho");
    EXPECT_EQ(Textos(), (QStringList{"b1=0.10", "b2=0.30", "h=0.20", "g=0.05"}));
    EsperarPunto(Texto("b1=0.10")->a, 150, 75 - 2 * AltoPx("A"), "textos");
    // Form 1: right-angled at the left.
    r.ParametroForma1 = 1;
    trazos.clear();
    DibujarTrapecioEnPicture(caja, Azul, Tinta, false);
    lineas = De(Tipo::Linea);
    EsperarLinea(lineas[0], 18.75, 112.5, 56.25, 112.5, "base de forma 1");
    EXPECT_TRUE(Textos().isEmpty());

    // A triangle T: b2 is 0, so one stroke below the apex; the wide figure fits the width.
    r = LineaAnalizada{};
    r.IndiceBarra = 1;
    r.DimensionA = 0.3f;
    r.Altura = 0.3f;
    r.LongitudGancho1 = 0.15f;
    trazos.clear();
    DibujarTrianguloEnPicture(caja, Azul, Tinta);
    lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 6u);
    EsperarLinea(lineas[0], 30, 120, 120, 120, "base");
    EsperarLinea(lineas[1], 120, 120, 75, 30, "lado");
    EsperarLinea(lineas[4], 75, 30, 75, 51, "trazo bajo el vertice");
    EXPECT_EQ(Textos(), (QStringList{"b1=0.30", "h=0.30", "g=0.15"}));

    // Sides 2.5, 2 and 1.5 over a height of 1.2: the apex 1.6 from the right end.
    r = LineaAnalizada{};
    r.IndiceBarra = 1;
    r.Lado1 = 2.5f;
    r.Lado2 = 2;
    r.Lado3 = 1.5f;
    r.DimensionY = 1.2f;
    r.LongitudGancho1 = 0.1f;
    MinimosDeGancho(0, 0, 0.15f);
    trazos.clear();
    DibujarTriangulo2EnPicture(caja, Azul, Tinta);
    lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 5u);
    EsperarLinea(lineas[0], 5.56, 108.33, 144.44, 108.33, "base");
    EsperarLinea(lineas[1], 144.44, 108.33, 55.56, 41.67, "lado 2");
    EXPECT_EQ(Textos(), (QStringList{"L1=2.50", "L2=2.00", "L3=1.50", "g=0.10**"}));
}

TEST_F(FigurasPantalla, FiguraLibreSoloTexto) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.Longitud = 2.4f;
    r.NumeroSegmentos = 2;
    DibujarFiguraLibreEnPicture(caja, Tinta);
    EXPECT_TRUE(De(Tipo::Linea).empty());
    EXPECT_EQ(Textos(), QStringList{"L=2.40  Dob90= 2"});
    const TrazoPantalla* t = Texto("L=2.40  Dob90= 2");
    EXPECT_NEAR(t->a.x() + AnchoPx(t->texto) / 2, 150, 1);
    EXPECT_NEAR(t->a.y() + 2 * AltoPx(t->texto), 150, 1);
    r.NumeroSegmentos = 0;
    trazos.clear();
    DibujarFiguraLibreEnPicture(caja, Tinta);
    EXPECT_EQ(Textos(), QStringList{"L=2.40"});
}

TEST_F(FigurasPantalla, MuestraDeEstriboCerrado) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r = LineaAnalizada{};
    r.DimensionA = 0.3f;
    r.Altura = 0.6f;
    r.LongitudGancho1 = 0.2f;
    // Closing angle 0: the closing side lies on the top edge. Hf 0.8 > Wf 0.5 fits the height.
    DibujarEstriboMuestra(caja, Azul, Tinta, true);
    auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 8u);
    // 187.5 pixels a unit, the origin a quarter of the 1.6 units from the left (x = 75), the top at
    // 0.3 + 0.1 = 0.4.
    EsperarLinea(lineas[1], 97.5, 18.75, 103.125, 18.75, "arranque del doblez");
    EsperarLinea(lineas[2], 103.125, 18.75, 103.125, 131.25, "lado derecho");
    EsperarLinea(lineas[5], 46.875, 18.75, 103.125, 18.75, "lado de cierre");
    EXPECT_EQ(Textos(), (QStringList{"0.30x0.60", "g=0.20"}));
    // Closing angle 90: the closing side stands up from the top-left corner and the frame grows by b.
    r.ParametroForma1 = 90;
    trazos.clear();
    DibujarEstriboMuestra(caja, Azul, Tinta, false);
    lineas = De(Tipo::Linea);
    // Hf 1.1: 136.4 pixels a unit, top 0.3 + 0.3 + 0.1 = 0.7.
    const double k = 150 / 1.1;
    EsperarLinea(lineas[5], 300 / 4.0 - 0.15 * k, (0.7 - 0.3) * k, 300 / 4.0 - 0.15 * k, (0.7 - 0.6) * k,
                 "cierre vertical");
}

// --- definitions, stirrups E and EB -----------------------------------------------------------------

TEST_F(FigurasPantalla, EstribosPorDefinicion) {
    DibujarEstriboEnPicture(QStringLiteral("3 E 3/8 .2X.3"), caja, Azul, Tinta, true);
    EXPECT_EQ(Textos(), (QStringList{"0.20x0.30", "g=0.15"}));
    const TrazoPantalla* medidas = Texto("0.20x0.30");
    EsperarPunto(medidas->a, 165, 75 - AltoPx("A"), "medidas");
    EXPECT_EQ(medidas->color, Tinta);
    EsperarPunto(Texto("g=0.15")->a, 165, 75, "gancho");
    EXPECT_EQ(LineasAnalizadas[0].TipoFigura, 5);
    // The renderer keeps its own colours whatever the line colour; the stirrup stays in the left half.
    ASSERT_FALSE(De(Tipo::Linea).empty());
    for (const TrazoPantalla& t : trazos) {
        if (t.tipo == Tipo::Linea || t.tipo == Tipo::Arco) {
            EXPECT_TRUE(t.color == RGB(90, 90, 90) || t.color == ColorRojo) << t.color;
            EXPECT_LT(std::max(t.a.x(), t.b.x()), 150.0);
        }
    }

    // Without texts: none written, and the record holds the definition's analysis.
    trazos.clear();
    DibujarEstriboBEnPicture(QStringLiteral("3 EB 3/8 .3X.2"), caja, Azul, Tinta, false);
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_FALSE(De(Tipo::Linea).empty());
    EXPECT_EQ(LineasAnalizadas[0].TipoFigura, 2);

    // A hook below the stirrup-hook minimum is marked.
    MinimosDeGancho(0, 0, 0.2f);
    trazos.clear();
    DibujarEstriboEnPicture(QStringLiteral("3 E 3/8 .2X.3"), caja, Azul, Tinta, true);
    EXPECT_EQ(Textos(), (QStringList{"0.20x0.30", "g=0.15**"}));

    // A line that fails the check draws nothing; a definition without points leaves the box alone.
    trazos.clear();
    DibujarEstriboEnPicture(QStringLiteral("3 E NADA .2X.3"), caja, Azul, Tinta, true);
    EXPECT_TRUE(trazos.empty());
    DibujarDefinicionEnPicture(QString(), caja, 0.1f, 0, 0.15f);
    DibujarDefinicionEnPicture(QStringLiteral("3 P 3/8"), caja, 0.1f, 0, 0.15f);
    EXPECT_TRUE(trazos.empty());
}

// A record of zeros (no sizes, no spacings, no bar or mesh type) is drawn without dividing by zero:
// every position is a number, and the figures that would have no size draw no line (the fixed
// schematics A, R and M keep theirs).
TEST_F(FigurasPantalla, FigurasDegeneradas) {
    struct Caso {
        const char* nombre;
        std::function<void(LienzoPantalla&)> dibujar;
        bool sinLineas;
    };
    const std::vector<Caso> casos = {
        {"A", [](LienzoPantalla& c) { DibujarAcordeonEnPicture(c); }, false},
        {"G", [](LienzoPantalla& c) { DibujarGanchoEnPicture(c, Azul, Tinta, true); }, true},
        {"R", [](LienzoPantalla& c) { DibujarEspiralEnPicture(c, Azul, Tinta); }, false},
        {"CH", [](LienzoPantalla& c) { DibujarChipaEnPicture(c, Azul, Tinta); }, true},
        {"PQ", [](LienzoPantalla& c) { DibujarPaqueteEnPicture(c, Azul, Tinta); }, true},
        {"C", [](LienzoPantalla& c) { DibujarCirculoEnPicture(c, Azul, Tinta, true); }, true},
        {"muestra", [](LienzoPantalla& c) { DibujarEstriboMuestra(c, Azul, Tinta, true); }, true},
        {"ET", [](LienzoPantalla& c) { DibujarTrapecioEnPicture(c, Azul, Tinta, true); }, true},
        {"T", [](LienzoPantalla& c) { DibujarTrianguloEnPicture(c, Azul, Tinta); }, true},
        {"T2", [](LienzoPantalla& c) { DibujarTriangulo2EnPicture(c, Azul, Tinta); }, true},
        {"X", [](LienzoPantalla& c) { DibujarFiguraLibreEnPicture(c, Tinta); }, true},
        {"M", [](LienzoPantalla& c) { DibujarMallaEnPicture(c, Azul, Tinta, nullptr); }, false},
        {"JOIST", [](LienzoPantalla& c) { DibujarJoistEnPicture(c, Tinta); }, true},
    };
    for (const Caso& c : casos) {
        LineasAnalizadas[0] = LineaAnalizada{};
        LineasAnalizadas[0].LongitudGancho1 = 0.1f;
        LineasAnalizadas[0].ParametroForma1 = 45;
        for (const QSize& tamano : {QSize(300, 150), QSize(1, 1)}) {
            LienzoPantalla caja2(tamano.width(), tamano.height());
            caja2.Registrar(&trazos);
            trazos.clear();
            c.dibujar(caja2);
            for (const TrazoPantalla& t : trazos) {
                for (double v : {t.a.x(), t.a.y(), t.b.x(), t.b.y(), t.radio})
                    EXPECT_TRUE(std::isfinite(v)) << c.nombre << " " << t.texto.toStdString();
            }
            if (c.sinLineas) {
                EXPECT_TRUE(De(Tipo::Linea).empty()) << c.nombre;
            }
        }
    }
}

// A P line through the driver: the polyline renderer's thin grey chain, one unit equally long on both
// axes, the figure kept out of the top 15 % of the box.
TEST_F(FigurasPantalla, LineaDePolilinea) {
    DibujarFiguraEnPicture(caja, QStringLiteral("1 p 3/8 1x 1y"), Azul, 2, Tinta, false, nullptr);
    ASSERT_EQ(HayError, 0);
    std::vector<const TrazoPantalla*> cadena;
    for (const TrazoPantalla* t : De(Tipo::Linea))
        if (t->color == RGB(90, 90, 90) && t->ancho == 1) cadena.push_back(t);
    ASSERT_GE(cadena.size(), 2u);
    EXPECT_NEAR(cadena[0]->a.y(), cadena[0]->b.y(), 0.5);  // 1x: across
    EXPECT_NEAR(cadena[1]->a.x(), cadena[1]->b.x(), 0.5);  // 1y: upwards on the screen
    EXPECT_GT(cadena[1]->a.y(), cadena[1]->b.y());
    EXPECT_NEAR(std::fabs(cadena[0]->b.x() - cadena[0]->a.x()), std::fabs(cadena[1]->b.y() - cadena[1]->a.y()), 1);
    for (const TrazoPantalla& t : trazos) {
        if (t.tipo != Tipo::Linea) continue;
        for (const QPointF& p : {t.a, t.b}) {
            EXPECT_GE(p.x(), 0);
            EXPECT_LE(p.x(), 300);
            EXPECT_GE(p.y(), 0.15 * 150 - 1);
            EXPECT_LE(p.y(), 150);
        }
    }
    EXPECT_EQ(Textos().last(), QStringLiteral("L=2.00 m"));
}

// --- mesh -------------------------------------------------------------------------------------------

class MallaPantalla : public FigurasPantalla {
protected:
    void SetUp() override {
        FigurasPantalla::SetUp();
        TipoMalla m;
        m.Nomenclatura[1] = QStringLiteral("M-131");
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 6.5f;
        Mallas[1] = m;
        NumeroMallas = 1;
        LineaAnalizada& r = LineasAnalizadas[0];
        r = LineaAnalizada{};
        r.IndiceMalla = 1;
        r.AnchoLamina = 2.35f;
        r.LargoLamina = 6;
    }
};

// Scale 4 x 1.6 from (-1.2, 0.6): 75 pixels a unit across, 93.75 down.
TEST_F(MallaPantalla, LaminaEstandar) {
    QString mensaje = QStringLiteral("anterior");
    DibujarMallaEnPicture(caja, Azul, Tinta, &mensaje);
    EXPECT_EQ(mensaje, QString());
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 6u);
    EsperarLinea(lineas[0], 67.5, 103.125, 67.5, 9.375, "alambre longitudinal");
    EXPECT_EQ(lineas[0]->ancho, 1);
    EsperarLinea(lineas[3], 37.5, 75, 142.5, 75, "alambre transversal");
    EXPECT_EQ(lineas[3]->ancho, 2);
    for (const auto* l : lineas) EXPECT_EQ(l->color, Azul);
    EXPECT_EQ(Textos(), (QStringList{"M-131", "2.35 x 6.00"}));
    EsperarPunto(Texto("M-131")->a, 165, 56.25 - 2 * AltoPx("A"), "nombre");
}

TEST_F(MallaPantalla, ExtremosMarcadosYAvisos) {
    LineaAnalizada& r = LineasAnalizadas[0];
    r.Extremo3 = 0.1f;
    r.Extremo4 = 0.1f;
    r.AnchoLamina = 3;  // over the transport width
    QString mensaje;
    DibujarMallaEnPicture(caja, Azul, Tinta, &mensaje);
    // 6 - 0.2 is not a whole number of spacings of 0.15: recalculated, and too wide to transport.
    EXPECT_EQ(mensaje, QStringLiteral("Los pelos se recalcularán   Esta malla posiblemente no se pueda transportar y "
                                      "genere sobrecostos"));
    EXPECT_EQ(Textos(), (QStringList{"M-131", "ESPECIAL", "c=0.1", "d=0.1", "Los pelos se recalcularán", "c", "d"}));
    EXPECT_NEAR(Texto("Los pelos se recalcularán")->a.x(), 15, 1);
    const auto lineas = De(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 10u);  // six wires and the ticks of c and d only
    EsperarLinea(lineas[6], 30, 103.125, 22.5, 103.125, "marca c");
    EXPECT_EQ(lineas[6]->color, ColorRojo);
    EXPECT_EQ(lineas[6]->ancho, 1);
    const TrazoPantalla* c = Texto("c");
    EXPECT_NEAR(c->a.x() + AnchoPx("c") / 2, 26.25, 1);
    EXPECT_NEAR(c->a.y() + AltoPx("c") / 2, 89.06, 1);
    EXPECT_EQ(c->color, ColorRojo);

    // Without a message the warnings are only drawn.
    trazos.clear();
    DibujarMallaEnPicture(caja, Azul, Tinta, nullptr);
    EXPECT_NE(Texto("Los pelos se recalcularán"), nullptr);
}

TEST_F(MallaPantalla, EnPies) {
    LongitudEnPies = true;
    LineaAnalizada& r = LineasAnalizadas[0];
    DibujarMallaEnPicture(caja, Azul, Tinta, nullptr);
    // 2.35 m and 6 m in feet.
    EXPECT_EQ(Textos(), (QStringList{"M-131", "7.71 x 19.685"}));
    r.Extremo1 = 0.3048f;
    trazos.clear();
    DibujarMallaEnPicture(caja, Azul, Tinta, nullptr);
    EXPECT_TRUE(Textos().contains(QStringLiteral("a=1.0")));
}

// --- scheme pictures --------------------------------------------------------------------------------

class EsquemasPantalla : public FigurasPantalla {
protected:
    void SetUp() override {
        FigurasPantalla::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        JoistSencillos.assign(2, FilaJoistSencillo{});
        JoistSencillos[1].Referencia = QStringLiteral("J25A1");
        LineaAnalizada& r = LineasAnalizadas[0];
        r = LineaAnalizada{};
        r.IndiceJoist = 1;
        r.LongitudCorte = 0.5f;
    }
    QString programa;
};

TEST_F(EsquemasPantalla, JoistEnCajaAnchaYEstrecha) {
    LineasAnalizadas[0].CodigoGancho1 = QStringLiteral("C");
    LienzoPantalla ancha(600, 150);
    ancha.Registrar(&trazos);
    ancha.ScaleWidth(4);  // a scale left by an earlier figure does not apply
    DibujarJoistEnPicture(ancha, Tinta);
    const auto imagenes = De(Tipo::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    EsperarLinea(imagenes[0], 0, 0, 150, 150, "cuadro a toda la altura");
    EXPECT_EQ(Textos(), (QStringList{"J25A1", "L=.50 m", "Conector"}));
    const double w = std::max({ancha.TextWidth("__J25A1"), ancha.TextWidth("__L=.50 m"), ancha.TextWidth("Conector")});
    for (const QString& t : Textos()) EXPECT_NEAR(Texto(t)->a.x(), (9000 - w) / 15, 1) << t.toStdString();
    EXPECT_NEAR(Texto("L=.50 m")->a.y(), 75, 1);
    EXPECT_NEAR(Texto("J25A1")->a.y() + ancha.TextHeight("J25A1") / 15, 75, 1);
    EXPECT_EQ(ancha.ScaleWidth(), 9000);

    // A narrow box: the square is what the texts leave of the width, centred on the height.
    LineasAnalizadas[0].CodigoGancho1.clear();
    LienzoPantalla estrecha(120, 150);
    estrecha.Registrar(&trazos);
    trazos.clear();
    DibujarJoistEnPicture(estrecha, Tinta);
    EXPECT_EQ(Textos(), (QStringList{"J25A1", "L=.50 m"}));
    const auto cuadro = De(Tipo::Imagen);
    ASSERT_EQ(cuadro.size(), 1u);
    const double lado = cuadro[0]->b.x() - cuadro[0]->a.x();
    EXPECT_NEAR(cuadro[0]->b.y() - cuadro[0]->a.y(), lado, 1);
    EXPECT_NEAR(cuadro[0]->a.y() + lado / 2, 75, 1);
    EXPECT_NEAR(Texto("J25A1")->a.x(), lado, 1);
}

TEST_F(EsquemasPantalla, ImagenesFaltantesIlegiblesOPorContenido) {
    // Every shipped picture is drawn.
    for (auto dibujar : {DibujarConectorEnPicture, DibujarPasajuntaEnPicture, DibujarPiloteEnPicture}) {
        trazos.clear();
        dibujar(caja, Tinta);
        EXPECT_EQ(De(Tipo::Imagen).size(), 1u);
    }
    EXPECT_EQ(Textos(), QStringList{});  // the pile writes nothing
    // A missing picture is left out, the texts stay.
    ASSERT_TRUE(QFile::remove(programa + QStringLiteral("/EsquemaConector.jpg")));
    trazos.clear();
    DibujarConectorEnPicture(caja, Tinta);
    EXPECT_TRUE(De(Tipo::Imagen).empty());
    EXPECT_EQ(Textos(), (QStringList{"Conector", "Estándar"}));
    // An unreadable picture too.
    {
        QFile f(programa + QStringLiteral("/EsquemaJoist.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("no es una imagen");
    }
    trazos.clear();
    DibujarJoistEnPicture(caja, Tinta);
    EXPECT_TRUE(De(Tipo::Imagen).empty());
    EXPECT_EQ(Textos(), (QStringList{"J25A1", "L=.50 m"}));
    // The pile of spirals and the one of hoops take different pictures: without the spiral picture
    // only the hoops are drawn. A picture is found whatever the letter case of its name and read by
    // its content, whatever its name says.
    ASSERT_TRUE(QFile::remove(programa + QStringLiteral("/EsquemaPiloteE.jpg")));
    LineasAnalizadas[0].CodigoGancho1 = QStringLiteral("E");
    trazos.clear();
    DibujarPiloteEnPicture(caja, Tinta);
    EXPECT_TRUE(De(Tipo::Imagen).empty());
    LineasAnalizadas[0].CodigoGancho1 = QStringLiteral("X");
    trazos.clear();
    DibujarPiloteEnPicture(caja, Tinta);
    EXPECT_EQ(De(Tipo::Imagen).size(), 1u);
    QImage png(10, 10, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(programa + QStringLiteral("/esquemapilotee.jpg"), "PNG"));
    LineasAnalizadas[0].CodigoGancho1 = QStringLiteral("E");
    trazos.clear();
    DibujarPiloteEnPicture(caja, Tinta);
    EXPECT_EQ(De(Tipo::Imagen).size(), 1u);
}

// --- scheme notes -----------------------------------------------------------------------------------

TEST_F(FigurasPantalla, NotasDeEsquema) {
    Esquemas[3].NumeroVariables = 2;
    Esquemas[3].Variables[1] = {QStringLiteral("A"), 1, 0.5f, 0.5f};
    Esquemas[3].Variables[2] = {QStringLiteral("B"), 1, 0, 1};
    caja.ScaleLeft(-1);
    caja.ScaleTop(1);
    caja.ScaleWidth(4);
    caja.ScaleHeight(-2);
    EscribirNotasEsquema(3, caja, 9, Tinta);
    EXPECT_EQ(Textos(), (QStringList{"A", "B"}));
    EsperarPunto(Texto("A")->a, 75, 75, "en el origen");
    // Half the visible width towards smaller x, half the visible height towards greater y.
    EsperarPunto(Texto("B")->a, -75, 0, "en (0, 1)");
    EXPECT_EQ(Texto("A")->tamano, 9);
    EXPECT_EQ(Texto("A")->color, Tinta);
    // A scheme without variables writes nothing.
    trazos.clear();
    EscribirNotasEsquema(4, caja, 8, 0);
    EXPECT_TRUE(trazos.empty());
}

}  // namespace
