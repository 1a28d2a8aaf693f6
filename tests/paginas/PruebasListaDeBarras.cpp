// The bar-list pages: the column titles, the texts of a row by kind of line, the length marks, the
// mesh sizes, the total note, row numbers, and how elements and rows flow over pages.
#include <gtest/gtest.h>

#include "DibujanteDePrueba.h"
#include "EntornoPaginas.h"
#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/PaginasListas.h"

namespace {

class PruebasListaDeBarras : public PruebaPaginas {
protected:
    void SetUp() override {
        PruebaPaginas::SetUp();
        RegistrarDibujanteDePrueba();
        PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 0.994f);
        PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
        FormatoPagina& f = FormatosPagina[0];
        f.AnchoDiagrama = 5;
        f.AnchoCantidad = 2;
        f.AnchoDiametro = 2;
        f.AnchoLongitud = 3;
        f.AnchoPesoTotal = 2;
        f.AnchoPesoBascula = 2;
        f.AnchoUbicacion = 2.5f;
        f.AlturaFilaTitulos = 0.8f;
        f.AlturaFilaFigurasBasicas = 1.0f;
        f.AlturaFilaPolilineas = 3.0f;
        f.AlturaFilaOtros = 2.0f;
        s.StartDoc();
        IniciarDocumentoDeLista();
    }
    void TearDown() override {
        RegistrarDibujanteFiguraDeLinea(nullptr);
        PruebaPaginas::TearDown();
    }
    // The texts of one row drawn from its line as the builder draws it.
    QStringList Renglon(const QString& linea, int32_t cantidadElementos, int16_t numero = 0) {
        SuperficieImpresion t;
        t.StartDoc();
        QString salida;
        int16_t columna = -1;
        AnalizarLinea(linea, 0, 0, salida, columna, 0);
        int16_t columnaPeso = -1;
        ImprimirRenglonDeBarra(0, t, linea, 10, 11, cantidadElementos, numero, columnaPeso);
        EXPECT_EQ(columnaPeso, BaseDePesos);
        ultima = t;
        return SoloTextos(t, 1);
    }
    SuperficieImpresion s;
    SuperficieImpresion ultima;
};

}  // namespace

TEST_F(PruebasListaDeBarras, TextosDeUnRenglonPorClaseDeLinea) {
    struct Caso {
        QString linea;
        int32_t elementos;
        float maxima;
        QStringList textos;
    };
    const Caso casos[] = {
        {QStringLiteral("4 1/2 13.5"), 3, 12,
         {QStringLiteral(" 4"), QStringLiteral("1/2"), QStringLiteral("¡¡¡ 13.50 !!!"), QStringLiteral("53.7"),
          QStringLiteral("53.7"), QStringLiteral("(Total =12)")}},
        {QStringLiteral("4 1/2 13.5"), 1, 0,
         {QStringLiteral(" 4"), QStringLiteral("1/2"), QStringLiteral("13.50"), QStringLiteral("53.7"),
          QStringLiteral("53.7")}},
        {QStringLiteral("2 M M-131 2.35X6"), 1, 12,
         {QStringLiteral(" 2"), QStringLiteral("M-131"), QStringLiteral("2.35m x 6.00m"), QStringLiteral("56.4"),
          QStringLiteral("56.4")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString() + " x" + std::to_string(c.elementos));
        Barras[1].LongitudMaximaComercial = c.maxima;
        EXPECT_EQ(Renglon(c.linea, c.elementos), c.textos);
    }
    // Overhangs make the sheet special, whatever its size.
    EXPECT_EQ(Renglon(QStringLiteral("2 M M-131 2.35X6 0.1 0.1 0.1 0.1"), 1).mid(0, 3),
              (QStringList{" 2", "M-131", "ESPECIAL"}));
}

TEST_F(PruebasListaDeBarras, UnaFiguraConGanchosTieneLongitudDeCorteMenorEnElPesoBascula) {
    // Two 90-degree hooks of 0.30 m: developed 6.60 m; the cut length gives up the bend gains.
    // The length written is the developed length of the piece, hooks included; two bends of
    // 0.02 m each leave a cut length of 5.96 m: 0.994 x 6 = 5.96 kg, 0.994 x 5.96 = 5.92 kg.
    const QStringList textos = Renglon(QStringLiteral("1 1/2 6 L L"), 1);
    ASSERT_EQ(textos.size(), 5);
    EXPECT_EQ(textos[2], QStringLiteral("6.00"));
    EXPECT_EQ(textos[3], QStringLiteral("6.0"));
    EXPECT_EQ(textos[4], QStringLiteral("5.9"));
}

TEST_F(PruebasListaDeBarras, SinAnchoDePesoTotalLaTablaTieneSeisColumnas) {
    FormatosPagina[0].AnchoPesoTotal = 0;
    FormatosPagina[0].AnchoPesoBascula = 3;
    ImprimirTitulosDeColumnas(0, s, 5);
    EXPECT_EQ(SoloTextos(s, 1), (QStringList{"DIAGRAMA", "CANTIDAD", "DIAMETRO", "LONGITUD", "PESO BASCULA", "NOTAS"}));
    const auto cajas = CajasDePagina(s, 1);
    ASSERT_EQ(cajas.size(), 6u);
    // DIAGRAMA 5, CANTIDAD 2, DIAMETRO 2, LONGITUD 3: PESO BASCULA starts at 2 + 12 = 14 cm.
    EXPECT_NEAR(cajas[4].x1, 14, 0.01);
    EXPECT_NEAR(cajas[5].x1, 17, 0.01);
    EXPECT_NEAR(cajas[5].x2, 19.5, 0.01);
    for (const CajaImpresa& c : cajas) {
        EXPECT_NEAR(c.y1, 5, 0.01);
        EXPECT_NEAR(c.y2, 5.8, 0.01);
    }
    FormatosPagina[0].AnchoPesoBascula = -1;
    const QStringList textos = Renglon(QStringLiteral("4 1/2 13.5"), 1);
    EXPECT_EQ(textos.size(), 3) << "quantity, diameter and length; NOTAS stays empty";
    EXPECT_EQ(CajasDePagina(ultima, 1).size(), 5u);
    EXPECT_NEAR(CajasDePagina(ultima, 1)[4].x1, 14, 0.01) << "NOTAS follows LONGITUD";
}

TEST_F(PruebasListaDeBarras, ElNumeroDeRenglonSoloSiCabeEnElMargen) {
    QStringList textos = Renglon(QStringLiteral("4 1/2 13.5"), 1, 12);
    EXPECT_EQ(textos.first(), QStringLiteral("[12]"));
    const auto impresos = TextosDePagina(ultima, 1);
    const TextoImpreso* numero = BuscarTexto(impresos, QStringLiteral("[12]"));
    ASSERT_TRUE(numero);
    ultima.FontSize(8);
    EXPECT_NEAR(numero->x + TwipsACm(float(ultima.TextWidth(QStringLiteral("[12]")))), 2.0, 0.01);
    MargenIzquierdoPagina = 0.1f;
    textos = Renglon(QStringLiteral("4 1/2 13.5"), 1, 12);
    EXPECT_FALSE(textos.contains(QStringLiteral("[12]")));
}

TEST_F(PruebasListaDeBarras, LaCeldaDeFiguraSinTextosConSusMargenes) {
    Renglon(QStringLiteral("4 1/2 13.5"), 3);
    ASSERT_EQ(CeldasDibujadas.size(), 1u);
    const CeldaDibujada& c = CeldasDibujadas[0];
    EXPECT_FLOAT_EQ(c.x1, 2);
    EXPECT_FLOAT_EQ(c.x2, 7);
    EXPECT_FLOAT_EQ(c.y1, 10);
    EXPECT_FLOAT_EQ(c.y2, 11);
    EXPECT_FLOAT_EQ(c.margenH, 0.2f);
    EXPECT_FLOAT_EQ(c.margenV, 0.5f);
    EXPECT_FALSE(c.opciones.Textos);
    EXPECT_EQ(c.opciones.CantidadElementos, 0);
    EXPECT_TRUE(c.opciones.Figura);
}

TEST_F(PruebasListaDeBarras, ElementosYRenglonesPorLasPaginas) {
    EdicionActiva.Torvalle = true;  // numbers rows; fixed header height: the body starts at 7 cm
    QStringList lineas;
    for (int i = 0; i < 18; ++i) lineas << QStringLiteral("4 1/2 3");
    lineas << QStringLiteral("2 JOIST J10 3 C");
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 2, lineas);
    CrearPaginasListaDeBarras(s, QImage(), 0);
    // Body 7 to 25.94 cm. First element: 0.5 cm gap, title line, 0.8 cm titles, 18 rows of 1 cm, then
    // the joist row and the connector row of 2 cm; they do not all fit on one page.
    ASSERT_EQ(s.PageCount(), 2);
    ASSERT_EQ(CeldasDibujadas.size(), 20u);
    // 2 joists of 3 m, connectors every 0.3 m, in each of the 2 elements: 40 connectors.
    EXPECT_EQ(CeldasDibujadas.back().linea, QStringLiteral(" 40 CONECTOR"));
    EXPECT_NEAR(CeldasDibujadas.back().y2 - CeldasDibujadas.back().y1, 2, 1e-4);
    EXPECT_NEAR(CeldasDibujadas[0].y2 - CeldasDibujadas[0].y1, 1, 1e-4);
    // Rows follow each other without gaps; the first row of page 2 starts at the body top.
    for (size_t i = 1; i < CeldasDibujadas.size(); ++i) {
        const CeldaDibujada& a = CeldasDibujadas[i - 1];
        const CeldaDibujada& b = CeldasDibujadas[i];
        if (b.pagina == a.pagina) EXPECT_NEAR(b.y1, a.y2, 1e-4) << i;
        else EXPECT_NEAR(b.y1, 7.0, 1e-4) << i;
        EXPECT_LE(b.y2, 27.94f - 2 + 1e-4) << i;
    }
    const QStringList pagina2 = SoloTextos(s, 2);
    EXPECT_FALSE(pagina2.contains(QStringLiteral("DIAGRAMA"))) << "column titles are not repeated";
    EXPECT_TRUE(pagina2.contains(QStringLiteral("[20]"))) << "the connector row is counted and numbered";
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("[1]")));
    // The connector row carries the connectors' own count and no total note.
    EXPECT_TRUE(pagina2.contains(QStringLiteral("Estándar")));
    EXPECT_FALSE(pagina2.contains(QStringLiteral("(Total =80)")));
    EXPECT_EQ(PaginasPorDocumento[1], 2);
    EXPECT_EQ(BasePaginas, 2);
}
