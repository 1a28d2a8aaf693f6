// Label sheet geometry and the drawing services of label areas: labels per row and per sheet, label
// positions, the Code 39 barcodes of the label bands and of production labels, texts fitted to a
// width or placed in an area, and the coloured header with the label logo.
#include <gtest/gtest.h>

#include <QImage>

#include "EntornoEtiquetas.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "paginas/HojaEtiquetas.h"

namespace {

class PruebasHojaEtiquetas : public PruebaEtiquetas {};

// Letter page: 21.59 x 27.94 cm. Side margins of 1.295 cm leave a usable width of 19 cm.
struct CasoHoja {
    const char* nombre;
    Edicion edicion;
    float ancho, alto, sh, sv;
    int16_t codigos;
    float franja, logo;
    int16_t porFila, filas;
};

Edicion Con(void (*poner)(Edicion&)) {
    Edicion e;
    poner(e);
    return e;
}

}  // namespace

TEST_F(PruebasHojaEtiquetas, EtiquetasPorFilaYPorHojaSegunLaEdicion) {
    const Edicion general;
    const Edicion torvalle = EdicionDeLaCompilacion();
    const Edicion quillon = Con([](Edicion& e) { e.Quillon = true; });
    const Edicion ulmeta = Con([](Edicion& e) { e.Ulmeta = true; });
    const CasoHoja casos[] = {
        // 4 labels and 3 gaps fill the 19 cm exactly; (25.94 + 0.5) / 6.5 gives 4 rows.
        {"cuatro de 4 cm con huecos de 1 cm", general, 4, 6, 1, 0.5f, 0, 1.5f, 0, 4, 4},
        {"etiqueta mas ancha que la hoja", general, 25, 30, 1, 0.5f, 0, 1.5f, 0, 1, 1},
        // The band counts once: 20 / 6.5; twice in the Torvalle group and in Quillon: 20 / 8.
        {"franja de codigo una vez", general, 4, 6, 1, 0.5f, -1, 1.5f, 0, 3, 4},
        {"franja de codigo dos veces (Torvalle)", torvalle, 4, 6, 1, 0.5f, -1, 1.5f, 0, 2, 4},
        {"franja de codigo dos veces (Quillon)", quillon, 4, 6, 1, 0.5f, -1, 1.5f, 1, 2, 4},
        // The side logo widens the pitch in Ulmeta: 20 / 6.
        {"logo lateral", ulmeta, 4, 6, 1, 0.5f, 0, 1.5f, 1, 3, 4},
        // Without gaps 19 cm hold exactly four labels of 4.75 cm.
        {"sin huecos", general, 4.75f, 6, 0, 0, 0, 1.5f, 0, 4, 4},
        // Sizes and gaps that add up to nothing leave one label, not a division by zero.
        {"sin medidas", general, 0, 0, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const CasoHoja& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdicionActiva = c.edicion;
        MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = 1.295f;
        MargenSuperiorEtiquetas = MargenInferiorEtiquetas = 1;
        AnchoEtiqueta = c.ancho;
        AlturaEtiqueta = c.alto;
        SeparacionHorizontalEtiquetas = c.sh;
        SeparacionVerticalEtiquetas = c.sv;
        ImprimirCodigosDeBarras = c.codigos;
        AlturaCodigoDeBarras = c.franja;
        AlturaLogoEtiquetasAlterna = c.logo;
        SuperficieImpresion s;
        CalcularEtiquetasPorHoja(s);
        EXPECT_EQ(EtiquetasPorFila, c.porFila);
        EXPECT_EQ(FilasPorHoja, c.filas);
        EXPECT_EQ(EtiquetasPorHoja, c.porFila * c.filas);
        EXPECT_NEAR(AnchoUtilHoja, 19.0, 1e-3);
        EXPECT_NEAR(AltoUtilHoja, 25.94, 1e-3);
    }
}

TEST_F(PruebasHojaEtiquetas, PosicionDeLasEtiquetasEnLaHoja) {
    EdicionActiva = Edicion{};
    MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = 1.295f;
    MargenSuperiorEtiquetas = 1;
    AnchoEtiqueta = 4;
    AlturaEtiqueta = 6;
    SeparacionHorizontalEtiquetas = 1;
    SeparacionVerticalEtiquetas = 0.5f;
    SuperficieImpresion s;
    CalcularEtiquetasPorHoja(s);
    ASSERT_EQ(EtiquetasPorFila, 4);
    // The last place of a row and the first of the next.
    EXPECT_NEAR(CalcularPosicionXEtiqueta(4), 3 * 5 + 1.295, 1e-4);
    EXPECT_NEAR(CalcularPosicionYEtiqueta(4), 1, 1e-4);
    EXPECT_NEAR(CalcularPosicionXEtiqueta(5), 1.295, 1e-4);
    EXPECT_NEAR(CalcularPosicionYEtiqueta(5), 7.5, 1e-4);
    // Past the sheet the positions run on below the last row.
    EXPECT_NEAR(CalcularPosicionYEtiqueta(17), 1 + 4 * 6.5, 1e-4);

    // Quillon with barcodes: two labels per row (band counted twice), but the positions add the
    // band once and the side logo: pitch 4 + 1 + 1.5 + 1.
    EdicionActiva = Con([](Edicion& e) { e.Quillon = true; });
    ImprimirCodigosDeBarras = -1;
    AlturaCodigoDeBarras = 1.5f;
    AlturaLogoEtiquetasAlterna = 1;
    CalcularEtiquetasPorHoja(s);
    ASSERT_EQ(EtiquetasPorFila, 2);
    EXPECT_NEAR(CalcularPosicionXEtiqueta(1), 1 + 1.295, 1e-4);
    EXPECT_NEAR(CalcularPosicionXEtiqueta(2), 7.5 + 1 + 1.295, 1e-4);
    EXPECT_NEAR(CalcularPosicionXEtiqueta(3), 1 + 1.295, 1e-4);
    EXPECT_NEAR(CalcularPosicionYEtiqueta(3), 7.5, 1e-4);
}

TEST_F(PruebasHojaEtiquetas, EtiquetasDeProduccionConMargenesComoHuecos) {
    DisenoEtiquetaProduccion.AnchoEtiqueta = 5;
    DisenoEtiquetaProduccion.AlturaEtiqueta = 3;
    DisenoEtiquetaProduccion.MargenIzquierdo = 0.5f;
    DisenoEtiquetaProduccion.MargenSuperior = 0;
    SuperficieImpresion s;
    CalcularEtiquetasProduccionPorHoja(s);
    // (21.09 + 0.5) / 5.5 and 27.94 / 3.
    EXPECT_EQ(EtiquetasPorFila, 3);
    EXPECT_EQ(FilasPorHoja, 9);
    EXPECT_EQ(EtiquetasPorHoja, 27);
    EXPECT_NEAR(AnchoUtilHoja, 21.09, 1e-3);
    EXPECT_NEAR(CalcularPosicionXEtiquetaProduccion(1), 0.5, 1e-5);
    EXPECT_NEAR(CalcularPosicionYEtiquetaProduccion(1), 0, 1e-5);
    EXPECT_NEAR(CalcularPosicionXEtiquetaProduccion(3), 11.5, 1e-5);
    // A top margin of 0 packs the rows.
    EXPECT_NEAR(CalcularPosicionXEtiquetaProduccion(4), 0.5, 1e-5);
    EXPECT_NEAR(CalcularPosicionYEtiquetaProduccion(4), 3, 1e-5);
}

namespace {
std::vector<ComandoDibujo> BarrasDibujadas(const SuperficieImpresion& s) {
    return ComandosDeTipo(s, 1, TipoComando::Barras);
}
double Tw(float cm) {
    return double(CmATwips(cm));
}
}  // namespace

TEST_F(PruebasHojaEtiquetas, CodigoDeBarrasVerticalCentradoEnLaFranja) {
    // Size 22: one character is 16 x 22 twips wide and the bars 20 x 22 high.
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirCodigoDeBarras(s, 10, 5, 11.5f, 14, QStringLiteral("1234.12-2"));
    auto b = BarrasDibujadas(s);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].texto, QStringLiteral("1234.12-2"));
    EXPECT_EQ(b[0].angulo, 900);
    EXPECT_NEAR(b[0].ancho, 11 * 352, 1e-6);
    EXPECT_NEAR(b[0].alto, 440, 1e-6);
    EXPECT_NEAR(b[0].x1, Tw(21.5f) / 2 - 220, 1e-6);
    EXPECT_NEAR(b[0].y1, Tw(19) / 2 + 11 * 352 / 2.0, 1e-6);
    // The surface is left with Arial 11, upright, placement code 1.
    EXPECT_EQ(s.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(s.FontSize(), 11);
    EXPECT_EQ(s.TextAngle(), 0);
    EXPECT_EQ(s.TextAlign(), 1);

    // A band narrower than 0.01 cm gets nothing.
    SuperficieImpresion vacia;
    vacia.StartDoc();
    ImprimirCodigoDeBarras(vacia, 10, 5, 10.005f, 14, QStringLiteral("1234.12-2"));
    EXPECT_TRUE(BarrasDibujadas(vacia).empty());
}

TEST_F(PruebasHojaEtiquetas, CodigoLargoSeReduceEnPuntosEnterosYLuegoSinRedondear) {
    struct Caso {
        const char* nombre;
        float largo;
        double tamano;
    };
    // 10 characters and 3 blanks at 22 points measure 4576 twips.
    const Caso casos[] = {
        // Longer than 4 cm: Int(22 x T(3.0) / 4576) = 8 points.
        {"entero", 4, 8},
        // Within 8.3 cm but beyond 8.3 - 0.6 (Torvalle group): 22 x T(7.7) / 4576, not rounded.
        {"sin redondear", 8.3f, 22 * Tw(7.7f) / 4576},
        // A short code keeps 22 points.
        {"corto", 12, 22},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirCodigoDeBarras(s, 10, 5, 11.5f, 5 + c.largo, QStringLiteral("ABCDEFGHIJ"));
        auto b = BarrasDibujadas(s);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NEAR(b[0].alto, 20 * c.tamano, 1e-6);
    }
}

TEST_F(PruebasHojaEtiquetas, CodigoDeBarrasHorizontalDeProduccion) {
    SuperficieImpresion s;
    s.StartDoc();
    // At 40 points "1234.5" and three blanks (9 x 640 twips) pass 10 cm: Int(40 x T(9) / 5760) = 35.
    ImprimirCodigoDeBarrasProduccion(s, 2, 1, 12, 4, QStringLiteral("1234.5"));
    auto b = BarrasDibujadas(s);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].angulo, 0);
    EXPECT_NEAR(b[0].alto, 20 * 35, 1e-6);
    EXPECT_NEAR(b[0].x1, Tw(14) / 2 - 6 * 560 / 2.0, 1e-6);
    EXPECT_NEAR(b[0].y1, Tw(5) / 2, 1e-6);
    EXPECT_EQ(s.FontSize(), 11);
}

TEST_F(PruebasHojaEtiquetas, AjustarFuenteAlAnchoYTextoEnArea) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName(QStringLiteral("Arial"));
    float tamano = 0;
    AjustarFuenteAlAncho(s, QStringLiteral("corto"), tamano, 10);
    EXPECT_EQ(tamano, 12);
    EXPECT_EQ(s.FontSize(), 12);
    // A text twice as wide as the width is shrunk once to half its size.
    tamano = 10;
    s.FontSize(10);
    const QString largo = QStringLiteral("UN TEXTO BASTANTE LARGO");
    const double ancho = s.TextWidth(largo);
    AjustarFuenteAlAncho(s, largo, tamano, TwipsACm(float(ancho / 2)));
    EXPECT_EQ(tamano, 10);
    EXPECT_NEAR(s.FontSize(), 10 * double(CmATwips(TwipsACm(float(ancho / 2)))) / ancho, 1e-9);

    AreaEtiqueta area{2, 3, 5, 9};
    ImprimirTextoEnAreaEtiqueta(s, QStringLiteral("   "), area, 1, 1);
    EXPECT_TRUE(TextosDePagina(s, 1).isEmpty());
    ImprimirTextoEnAreaEtiqueta(s, QStringLiteral("  R-12"), area, 1, 1);
    const auto t = TextosEnPagina(s, 1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].texto, QStringLiteral("  R-12"));
    EXPECT_EQ(t[0].tamano, 9);
    EXPECT_NEAR(t[0].x, 3, 1e-3);
    s.FontSize(9);
    EXPECT_NEAR(t[0].y, (Tw(4) - s.TextHeight(QStringLiteral("  R-12"))) / 1440.0 * 2.54, 1e-6);
    AreaEtiqueta vacia{2, 3, 0, 9};
    ImprimirTextoEnAreaEtiqueta(s, QStringLiteral("X"), vacia, 0, 0);
    EXPECT_EQ(TextosEnPagina(s, 1).size(), 1u);
}

TEST_F(PruebasHojaEtiquetas, LogoEnAreaCentradoEnElPanelSuperior) {
    struct Caso {
        const char* nombre;
        QSize tamano;
        double izquierda, arriba, ancho, alto;  // cm
    };
    // The area 1..10 x 1..7 leaves a box of 7 x 1 cm at (1.25, 1.25).
    const Caso casos[] = {
        {"ancho", QSize(1000, 100), 1.25, 1.4, 7, 0.7},
        {"alto", QSize(100, 200), 4.5, 1.25, 0.5, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QImage logo(c.tamano, QImage::Format_RGB32);
        logo.fill(Qt::red);
        ImagenesEtiquetas.ImagenEtiquetasQuenzel = {logo, 0, 0};
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirLogoEnArea(s, 255, 1, 1, 10, 7);
        EXPECT_EQ(ComandosDeTipo(s, 1, TipoComando::Caja).size(), 3u);
        auto im = ComandosDeTipo(s, 1, TipoComando::Imagen);
        ASSERT_EQ(im.size(), 1u);
        EXPECT_NEAR(im[0].x1, Tw(float(c.izquierda)), 1);
        EXPECT_NEAR(im[0].y1, Tw(float(c.arriba)), 1);
        EXPECT_NEAR(im[0].x2 - im[0].x1, Tw(float(c.ancho)), 2);
        EXPECT_NEAR(im[0].y2 - im[0].y1, Tw(float(c.alto)), 2);
    }
    // Without a logo the panels are drawn and nothing is divided by a missing size.
    ImagenesEtiquetas.ImagenEtiquetasQuenzel = {};
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirLogoEnArea(s, 255, 1, 1, 10, 7);
    EXPECT_EQ(ComandosDeTipo(s, 1, TipoComando::Caja).size(), 3u);
    EXPECT_TRUE(ComandosDeTipo(s, 1, TipoComando::Imagen).empty());
}
