// The page model: where the body of a list's pages starts, texts in cells in their three modes, the
// word wrap, the configurable header's page label and the yield-strength lookup.
#include <gtest/gtest.h>

#include "EntornoPaginas.h"
#include "comun/CajaDeTexto.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/ModeloPagina.h"
#include "cartilla/VistaActual.h"
#include "plataforma/TextoVB.h"

namespace {

// Fixture for the page-model tests. After the shared page environment is set up, the surface s
// opens its document so tests can measure and print on it. Tests that need a separate surface call
// StartDoc on it themselves before drawing.
class PruebasModeloPagina : public PruebaPaginas {
protected:
    void SetUp() override {
        PruebaPaginas::SetUp();
        s.StartDoc();
    }
    SuperficieImpresion s;
};

// A Letter page is 15840 twips tall. At 1440 twips per inch that is 11 in, and at 2.54 cm per inch
// it is the 27.94 cm used below.
constexpr double AltoCartaCm = 15840 / 1440.0 * 2.54;  // 27.94
// A Letter page is 12240 twips wide, which is 8.5 in.
constexpr double AnchoCartaCm = 12240 / 1440.0 * 2.54;  // 21.59

// Measures a text's height in cm under a style. The style is applied to the surface first because
// TextHeight measures with the surface's current font.
double AltoTextoCm(SuperficieImpresion& s, int16_t estilo, const QString& texto) {
    AplicarEstiloDeTexto(s, EstilosTexto[size_t(estilo)], 0);
    return TwipsACm(float(s.TextHeight(texto)));
}

}  // namespace

// With no header text, the header height is just the top margin. The usable height and width lose
// the environment's other margins: 2 cm at the foot and 2 cm on each side.
TEST_F(PruebasModeloPagina, SinLineasDeCabeceraElCuerpoEmpiezaEnElMargenSuperior) {
    MargenSuperiorPagina = 1.5f;
    CalcularAreasDePagina(s, QString(), false);
    EXPECT_FLOAT_EQ(AltoEncabezado, 1.5f);
    EXPECT_NEAR(AltoUtilHoja, AltoCartaCm - 1.5 - 2, 1e-4);
    EXPECT_NEAR(AnchoUtilHoja, AnchoCartaCm - 4, 1e-4);
}

TEST_F(PruebasModeloPagina, CadaLineaDeCabeceraVisibleSumaSuAltoYSuEspacio) {
    Cabecera1 = QStringLiteral("EDIFICIO");
    Cabecera2 = QStringLiteral("oculta");
    EstilosTexto[1].MargenInferiorTexto = 0.3f;
    EstilosTexto[2].Alineacion = 3;  // not printed: neither measured
    EstilosTexto[3].Tamano = 14;
    EstilosTexto[3].MargenInferiorTexto = 0.1f;
    const double h1 = AltoTextoCm(s, 1, Cabecera1);
    const double h3 = AltoTextoCm(s, 3, QStringLiteral("LISTA"));
    CalcularAreasDePagina(s, QStringLiteral("LISTA"), false);
    EXPECT_NEAR(AltoEncabezado, 2 + h1 + 0.3 + h3 + 0.1, 1e-4);
    EXPECT_GT(h3, h1);
}

// In the Torvalle edition the header height is fixed, and the header texts are ignored: 7 cm
// normally, 4 cm when the third argument is true.
TEST_F(PruebasModeloPagina, LasEdicionesDeCabeceraFijaEmpiezanA7cmOBajoElMargenDelFormato) {
    EdicionActiva.Torvalle = true;
    FormatosPagina[0].MargenSuperior = 1.5f;
    Cabecera1 = QStringLiteral("no cuenta");
    CalcularAreasDePagina(s, QStringLiteral("tampoco"), false);
    EXPECT_FLOAT_EQ(AltoEncabezado, 7.0f);
    CalcularAreasDePagina(s, QString(), true);
    EXPECT_FLOAT_EQ(AltoEncabezado, 4.0f);
}

// Each case tells whether the header ends below the stored top margin. That decides whether the
// stored body start is the header height or one cm more.
TEST_F(PruebasModeloPagina, ElArchivoDeAjustesGuardaSusPropiosAltoUtilEInicioDelCuerpo) {
    // Lines 77 and 78 of the print-settings file: the usable height measured from the stored top
    // margin, and the body start, one centimetre lower when a header stands above the body.
    struct Caso {
        const char* nombre;
        bool altoFijo;
        QString cabecera;
        bool bajoElMargen;  // the header ends below the top margin
    };
    const Caso casos[] = {
        {"sin cabecera", false, QString(), false},
        {"con cabecera", false, QStringLiteral("EDIFICIO"), true},
        {"cabecera fija de 7 cm", true, QString(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdicionActiva.Torvalle = c.altoFijo;
        Cabecera1 = c.cabecera;
        CalcularAreasDePagina(s, QString(), false);
        const float alto = AltoEncabezado, util = AltoUtilHoja;
        // Checks the case's own premise before testing the stored lines.
        EXPECT_EQ(alto > MargenSuperiorPagina, c.bajoElMargen);
        const QStringList lineas = LineasVariablesImpresion();
        // At least 78 lines are needed, because indexes 76 and 77 (zero-based) are read.
        ASSERT_GE(lineas.size(), 78);
        EXPECT_NEAR(Val(lineas[76]), util, 1e-4);
        // Body start as stored. In the fixed 7 cm case, for example, the file holds 8.
        EXPECT_NEAR(Val(lineas[77]), c.bajoElMargen ? alto + 1.0 : alto, 1e-4);
        // The working values the list builders use stay as measured.
        EXPECT_EQ(AltoEncabezado, alto);
        EXPECT_EQ(AltoUtilHoja, util);
    }
}

TEST_F(PruebasModeloPagina, TextoDeUnaLineaSeAlineaAbajoYSegunLaAlineacion) {
    // Cell 1" x 1" at (1", 1"); style 5 with 0.5 cm offset and 0.2 cm above the bottom edge.
    const float x1 = 1440, y1 = 1440, x2 = 2880, y2 = 2880;
    EstiloTexto& e = EstilosTexto[5];
    e.MargenLateral = 0.5f;
    e.MargenInferiorTexto = 0.2f;
    AplicarEstiloDeTexto(s, e, 0);
    // The width and height are taken in twips after applying style 5, so they match the font
    // EscribirEnCelda uses.
    const double w = s.TextWidth(QStringLiteral("AB")), h = s.TextHeight(QStringLiteral("AB"));
    struct Caso {
        int16_t alineacion;
        double x;
    };
    // 0.5 cm is about 283 twips (0.5 / 2.54 × 1440). Left alignment starts one margin after x1.
    // Right alignment ends one margin before x2. Centred alignment puts the text's middle at 2160,
    // the cell's middle.
    const Caso casos[] = {{0, 1440 + 283}, {1, 2880 - 283 - w}, {2, 2160 - w / 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alineacion);
        SuperficieImpresion t;
        t.StartDoc();
        e.Alineacion = c.alineacion;
        EscribirEnCelda(t, x1, y1, x2, y2, QStringLiteral("AB"), 5, false, 0, true);
        ASSERT_EQ(t.Comandos(1).size(), 1u);
        EXPECT_NEAR(t.Comandos(1)[0].x1, c.x, 0.5);
        // The text sits on the bottom edge less the 0.2 cm spacing, about 113 twips. Its y is the
        // edge less its height less that spacing.
        EXPECT_NEAR(t.Comandos(1)[0].y1, 2880 - h - 113, 0.5);
    }
    SuperficieImpresion t;
    t.StartDoc();
    // Alignment 3 means the text is not printed at all.
    e.Alineacion = 3;
    EscribirEnCelda(t, x1, y1, x2, y2, QStringLiteral("AB"), 5, false, 0, true);
    EXPECT_TRUE(t.Comandos(1).empty());
}

// The cell is 800 twips wide, which is narrower than the whole phrase.
TEST_F(PruebasModeloPagina, UnTextoMasAnchoQueLaCeldaSeCortaYEmpiezaEnSuBorde) {
    const QString largo = QStringLiteral("DIAMETRO NOMINAL DE LA BARRA");
    for (int16_t alineacion : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(alineacion);
        EstilosTexto[5].Alineacion = alineacion;
        SuperficieImpresion t;
        t.StartDoc();
        EscribirEnCelda(t, 1000, 1000, 1800, 1500, largo, 5, false, 0, true);
        ASSERT_EQ(t.Comandos(1).size(), 1u);
        const ComandoDibujo& c = t.Comandos(1)[0];
        // A cut text starts at the cell's left edge whether the style asks for right or centred
        // alignment.
        EXPECT_NEAR(c.x1, 1000, 0.5);
        EXPECT_TRUE(largo.startsWith(c.texto));
        EXPECT_LT(c.texto.size(), largo.size());
        EXPECT_LE(c.ancho, 800);
        // One more character would not have fitted.
        AplicarEstiloDeTexto(t, EstilosTexto[5], 0);
        // The kept prefix is the longest one that fits: adding one more character passes 800
        // twips.
        EXPECT_GT(t.TextWidth(largo.left(c.texto.size() + 1)), 800);
    }
}

// A text that fits its cell but not the cell less the style's side margin is set smaller, so that it
// keeps the margin on its side and ends inside the cell's frame; a centred text keeps no margin and
// stays at its size.
TEST_F(PruebasModeloPagina, UnTextoQueNoCabeJuntoAlMargenSeAchicaDentroDeLaCelda) {
    const QString texto = QStringLiteral("REFERENCIA");
    EstiloTexto& e = EstilosTexto[5];
    e.MargenLateral = 0.5f;
    const float tamano = e.Tamano;
    AplicarEstiloDeTexto(s, e, 0);
    // The margin in twips, about 283.
    const double margen = CmATwips(0.5f);
    // The cell is wider than the text by half the margin.
    const float x1 = 1000, y1 = 1000, x2 = float(1000 + s.TextWidth(texto) + margen / 2), y2 = 1600;
    struct Caso {
        int16_t alineacion;
        bool achica;
    };
    // Left and right alignments keep a margin and must shrink; centred keeps none and stays at its
    // size.
    for (const Caso& c : {Caso{0, true}, Caso{1, true}, Caso{2, false}}) {
        SCOPED_TRACE(c.alineacion);
        e.Alineacion = c.alineacion;
        SuperficieImpresion t;
        t.StartDoc();
        EscribirEnCeldaAjustada(t, x1, y1, x2, y2, texto, 5, false);
        ASSERT_EQ(t.Comandos(1).size(), 1u);
        const ComandoDibujo& d = t.Comandos(1)[0];
        EXPECT_EQ(d.texto, texto);
        EXPECT_TRUE(TextoDentroDe(d, x1, y1, x2, y2)) << "at size " << d.fuente.tamano;
        if (c.alineacion == 0) {
            EXPECT_NEAR(CajaDeTexto(d).left(), x1 + margen, 1);
        }
        if (c.alineacion == 1) {
            EXPECT_NEAR(CajaDeTexto(d).right(), x2 - margen, 1);
        }
        EXPECT_EQ(d.fuente.tamano < tamano, c.achica) << "at size " << d.fuente.tamano;
        // Shrinking only affects what is drawn; the style's stored size is unchanged.
        EXPECT_EQ(e.Tamano, tamano);
    }
}

// A single word wider than its 300-twip cell is not broken. It is centred on the cell's middle, x
// 1150 and y 1500, with the height of "A" used for the vertical centring.
TEST_F(PruebasModeloPagina, UnaPalabraMasAnchaQueLaCeldaQuedaEnUnRenglonCentrado) {
    EscribirEnCelda(s, 1000, 1000, 1300, 2000, QStringLiteral("PESOBASCULA"), 4, true, 0, false);
    ASSERT_EQ(s.Comandos(1).size(), 1u);
    AplicarEstiloDeTexto(s, EstilosTexto[4], 0);
    const ComandoDibujo& c = s.Comandos(1)[0];
    EXPECT_EQ(c.texto, QStringLiteral("PESOBASCULA"));
    EXPECT_NEAR(c.x1, 1150 - s.TextWidth(c.texto) / 2, 0.5);
    EXPECT_NEAR(c.y1, 1500 - s.TextHeight(QStringLiteral("A")) / 2, 0.5);
}

TEST_F(PruebasModeloPagina, LasPalabrasPasanAlRenglonSiguienteCuandoNoCaben) {
    AplicarEstiloDeTexto(s, EstilosTexto[4], 0);
    // The width is "PESO TOTAL" plus 0.05 cm, so those two words share a line but adding "DEL"
    // would not fit.
    const float ancho = TwipsACm(float(s.TextWidth(QStringLiteral("PESO TOTAL")))) + 0.05f;
    int16_t n = 0;
    QStringList renglones;
    PartirTextoEnRenglones(QStringLiteral("PESO TOTAL DEL ELEMENTO"), s, ancho, n, renglones);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(renglones, (QStringList{QStringLiteral("PESO TOTAL"), QStringLiteral("DEL"), QStringLiteral("ELEMENTO")}));
    // An empty text still counts as one line.
    PartirTextoEnRenglones(QString(), s, ancho, n, renglones);
    EXPECT_EQ(n, 1);
}

// A 6 cm location cell set to two columns. 567 twips approximate one cm.
TEST_F(PruebasModeloPagina, PiezasDeUbicacionEnDosColumnas) {
    FormatosPagina[0].AnchoUbicacion = 6;
    FormatosPagina[0].ColumnasUbicacion = 2;
    const float x1 = 1000, x2 = 1000 + 6 * 567;
    // Only the bracketed pieces are printed, without their brackets, and they fill the columns row
    // by row.
    EscribirEnCelda(s, x1, 1000, x2, 3000, QStringLiteral("[ A].[ B].[ C]."), 5, true, 0, true);
    const auto textos = TextosDePagina(s, 1);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0].texto, QStringLiteral("A"));
    EXPECT_EQ(textos[1].texto, QStringLiteral("B"));
    EXPECT_EQ(textos[2].texto, QStringLiteral("C"));
    const double x1cm = TwipsACm(x1);
    EXPECT_NEAR(textos[0].x, x1cm + 0.3, 0.01);
    // The columns start 0.3 cm inside the cell. The second column starts half of the 5.4 cm that
    // is left (6 − 0.6) further on, that is 2.7 cm.
    EXPECT_NEAR(textos[1].x, x1cm + 0.3 + (6 - 0.6) / 2, 0.01);
    // The third piece wraps to the first column on a lower row.
    EXPECT_NEAR(textos[2].x, x1cm + 0.3, 0.01);
    EXPECT_DOUBLE_EQ(textos[0].y, textos[1].y);
    EXPECT_GT(textos[2].y, textos[1].y);

    SuperficieImpresion t;
    t.StartDoc();
    // A text with no bracketed pieces prints nothing.
    EscribirEnCelda(t, x1, 1000, x2, 3000, QStringLiteral("sin piezas"), 5, true, 0, true);
    EXPECT_TRUE(t.Comandos(1).empty());
}

// The extra text is printed with the page number appended, as "Página 2", at its own x and y in
// cm. Page 0 or view 7 suppress it.
TEST_F(PruebasModeloPagina, LaEtiquetaDePaginaSoloConNumeroYFueraDeLaOrdenDeCorte) {
    TextosAdicionales[0] = {2.0f, 1.0f, QStringLiteral("Página")};
    struct Caso {
        int16_t pagina;
        int16_t vista;
        bool impresa;
    };
    for (const Caso& c : {Caso{2, 3, true}, Caso{0, 3, false}, Caso{2, 7, false}}) {
        SCOPED_TRACE(c.pagina * 100 + c.vista);
        VistaActual = c.vista;
        SuperficieImpresion t;
        t.StartDoc();
        CabeceraConfigurable(t, QString(), c.pagina, true, true);
        const auto textos = TextosDePagina(t, 1);
        const TextoImpreso* etiqueta = BuscarTexto(textos, QStringLiteral("Página 2"));
        EXPECT_EQ(etiqueta != nullptr, c.impresa);
        if (etiqueta) {
            EXPECT_NEAR(etiqueta->x, 2.0, 0.01);
            EXPECT_NEAR(etiqueta->y, 1.0, 0.01);
        }
    }
}

TEST_F(PruebasModeloPagina, LasLineasDeCabeceraSeColocanSegunSuAlineacion) {
    Cabecera1 = QStringLiteral("UNO");
    Cabecera2 = QStringLiteral("DOS");
    EstilosTexto[1].Alineacion = 1;
    EstilosTexto[1].MargenLateral = 1;
    EstilosTexto[1].MargenInferiorTexto = 0.5f;
    EstilosTexto[2].Alineacion = 2;
    EstilosTexto[3].MargenLateral = 0.5f;
    CabeceraConfigurable(s, QStringLiteral("TRES"), 1, true, true);
    const auto textos = TextosDePagina(s, 1);
    const TextoImpreso* uno = BuscarTexto(textos, QStringLiteral("UNO"));
    const TextoImpreso* dos = BuscarTexto(textos, QStringLiteral("DOS"));
    const TextoImpreso* tres = BuscarTexto(textos, QStringLiteral("TRES"));
    ASSERT_TRUE(uno && dos && tres);
    AplicarEstiloDeTexto(s, EstilosTexto[1], 0);
    const double w1 = TwipsACm(float(s.TextWidth(QStringLiteral("UNO"))));
    const double h = TwipsACm(float(s.TextHeight(QStringLiteral("UNO"))));
    const double w2 = TwipsACm(float(s.TextWidth(QStringLiteral("DOS"))));
    EXPECT_NEAR(uno->x, AnchoCartaCm - 2 - 1 - w1, 0.01);
    EXPECT_NEAR(uno->y, 2, 0.01);
    EXPECT_NEAR(dos->x, AnchoCartaCm / 2 - w2 / 2, 0.01);
    EXPECT_NEAR(dos->y, 2 + h + 0.5, 0.01);
    // The third text starts at the 2 cm page margin plus its style's 0.5 cm side margin.
    EXPECT_NEAR(tres->x, 2.5, 0.01);
    EXPECT_NEAR(tres->y, 2 + 2 * h + 0.5, 0.01);

    // Without the line flags only the third text is printed.
    SuperficieImpresion t;
    t.StartDoc();
    CabeceraConfigurable(t, QStringLiteral("TRES"), 0, false, false);
    EXPECT_EQ(SoloTextos(t, 1), QStringList{QStringLiteral("TRES")});
}

// BuscarIndiceFy gives the bar's Fy position (1-based) in ValoresFy, among the first
// NumeroValoresFy entries.
TEST_F(PruebasModeloPagina, IndiceDeFyEnLaListaDeResistencias) {
    Barras[3].Fy = 420;
    Barras[4].Fy = 280;
    EXPECT_EQ(BuscarIndiceFy(3), 1) << "an empty list answers 1";
    ValoresFy[1] = 280;
    ValoresFy[2] = 420;
    NumeroValoresFy = 2;
    EXPECT_EQ(BuscarIndiceFy(3), 2);
    EXPECT_EQ(BuscarIndiceFy(4), 1);
    Barras[5].Fy = 520;
    // A value not in the list gets the count plus one, here 3.
    EXPECT_EQ(BuscarIndiceFy(5), 3) << "not listed: count + 1";
}

// IniciarEstiloDeTexto overwrites every field shown, including ones set beforehand: Arial 10,
// colour 0, bold on, no italic, no margin, alignment 0.
TEST_F(PruebasModeloPagina, EstiloPorOmision) {
    EstiloTexto e;
    e.Alineacion = 2;
    e.Cursiva = -1;
    e.MargenLateral = 3;
    IniciarEstiloDeTexto(e);
    EXPECT_EQ(e.Fuente, QStringLiteral("ARIAL"));
    EXPECT_EQ(e.Tamano, 10);
    EXPECT_EQ(e.Color, 0);
    EXPECT_NE(e.Negrita, 0);
    EXPECT_EQ(e.Cursiva, 0);
    EXPECT_EQ(e.MargenLateral, 0);
    EXPECT_EQ(e.Alineacion, 0);
}
