// The summary page by diameter: rows over pages, columns over column groups, the order of the
// pages, the first column on every page, empty and zero cells, and the number format of the cells.
#include <gtest/gtest.h>

#include "EntornoPaginas.h"
#include "comun/CajaDeTexto.h"
#include "cartilla/TablaListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "paginas/PaginasListas.h"

namespace {

class PruebasResumenPorDiametros : public PruebaPaginas {
protected:
    void SetUp() override {
        PruebaPaginas::SetUp();
        s.StartDoc();
        IniciarDocumentoDeLista();
    }
    // A grid of `elementos` element rows and the sums row, and `columnas` amount columns; the cell of
    // element r and column c holds r*100+c, the first element's cells are zero or empty.
    void Grilla(int elementos, int columnas) {
        const int R = elementos + 1;
        TablaListado.Dimensionar(R, columnas);
        TablaListado.NumeroFilasTabla = int16_t(R);
        TablaListado.NumeroColumnasTabla = int16_t(columnas);
        TablaListado.PonerTexto(0, 0, QStringLiteral("Elemento/Diámetro"));
        for (int c = 1; c <= columnas; ++c) TablaListado.PonerTexto(0, c, QStringLiteral("D%1").arg(c));
        for (int r = 1; r < R; ++r) {
            TablaListado.PonerTexto(r, 0, r == 2 ? QStringLiteral("1200") : QStringLiteral("V-%1").arg(r));
            for (int c = 1; c <= columnas; ++c)
                TablaListado.PonerTexto(r, c, r == 1 ? (c % 2 ? QStringLiteral("0") : QString())
                                                     : QString::number(r * 100 + c));
        }
        TablaListado.PonerTexto(R, 0, QStringLiteral("SUMAS"));
        for (int c = 1; c <= columnas; ++c) TablaListado.PonerTexto(R, c, QStringLiteral("12.5"));
    }
    SuperficieImpresion s;
};

}  // namespace

TEST_F(PruebasResumenPorDiametros, FormatoDeLasCeldas) {
    struct Caso {
        QString texto, impreso;
    };
    const Caso casos[] = {{"1200", "1,200.00"}, {"V-12", "V-12"},         {"12.5", "12.50"},
                          {"", ""},             {"SUMAS", "SUMAS"},       {"1234567.891", "1,234,567.89"},
                          {" 0.5 ", "0.50"},    {"3/8", "3/8"}};
    for (const Caso& c : casos) EXPECT_EQ(TextoCeldaResumen(c.texto), c.impreso) << c.texto.toStdString();
}

TEST_F(PruebasResumenPorDiametros, FilasYGruposDeColumnasPorPaginas) {
    // Letter paper, margins 2 cm, no header lines: the body starts at 2 cm and ends at 25.94 cm.
    // Rows of 1 cm below the title row: 22 rows on a page. First column 4 cm, the others 2 cm from
    // x = 6: six fit before 19.59 cm. 29 elements and the sums (30 rows) and 8 columns give
    // P = 2 pages down and G = 1 (two column groups): four pages.
    Grilla(29, 8);
    CrearPaginaResumenPorDiametros(s, QImage(), 0);
    ASSERT_EQ(s.PageCount(), 4);
    EXPECT_EQ(TotalPaginasPrevisto, 4);
    EXPECT_EQ(BasePaginas, 4);
    EXPECT_EQ(PaginasPorDocumento[1], 4);

    ASSERT_EQ(FilasDePagina.size(), 31u);
    EXPECT_EQ(FilasDePagina[22].Pagina, 1);
    EXPECT_NEAR(FilasDePagina[22].Y, 24, 1e-4);
    EXPECT_EQ(FilasDePagina[23].Pagina, 2);
    EXPECT_NEAR(FilasDePagina[23].Y, 3, 1e-4);
    ASSERT_EQ(ColumnasDePagina.size(), 9u);
    EXPECT_EQ(ColumnasDePagina[6].Grupo, 0);
    EXPECT_NEAR(ColumnasDePagina[6].X, 16, 1e-4);
    EXPECT_EQ(ColumnasDePagina[7].Grupo, 1);
    EXPECT_NEAR(ColumnasDePagina[7].X, 6, 1e-4);

    // Page h * P + v holds vertical page v of column group h.
    const QStringList p1 = SoloTextos(s, 1), p2 = SoloTextos(s, 2), p3 = SoloTextos(s, 3), p4 = SoloTextos(s, 4);
    EXPECT_TRUE(p1.contains(QStringLiteral("Elemento/Diámetro")));
    EXPECT_TRUE(p1.contains(QStringLiteral("D6")));
    EXPECT_FALSE(p1.contains(QStringLiteral("D7")));
    EXPECT_TRUE(p1.contains(QStringLiteral("V-22")));
    EXPECT_TRUE(p1.contains(QStringLiteral("2,206.00")));
    EXPECT_FALSE(p1.contains(QStringLiteral("V-23")));
    EXPECT_TRUE(p2.contains(QStringLiteral("V-23")));
    EXPECT_TRUE(p2.contains(QStringLiteral("SUMAS")));
    EXPECT_TRUE(p3.contains(QStringLiteral("D7")));
    EXPECT_FALSE(p3.contains(QStringLiteral("D6")));
    EXPECT_FALSE(p3.contains(QStringLiteral("Elemento/Diámetro"))) << "the first column belongs to group 0";
    EXPECT_TRUE(p3.contains(QStringLiteral("V-3"))) << "row titles on every page";
    EXPECT_TRUE(p3.contains(QStringLiteral("308.00")));
    EXPECT_FALSE(p3.contains(QStringLiteral("306.00")));
    EXPECT_TRUE(p4.contains(QStringLiteral("12.50")));
    // An element named by digits is printed with thousands and decimals.
    EXPECT_TRUE(p1.contains(QStringLiteral("1,200.00")));
    // Zero and empty cells keep their empty box: the first element's row shows only its title.
    int textosEnFila1 = 0;
    for (const TextoImpreso& t : TextosDePagina(s, 1))
        if (std::abs(t.y - 3) < 1.0 && t.y > 3) ++textosEnFila1;
    EXPECT_EQ(textosEnFila1, 1);
    int cajasFila1 = 0;
    for (const CajaImpresa& c : CajasDePagina(s, 1))
        if (std::abs(c.y1 - 3) < 1e-3 && std::abs(c.y2 - 4) < 1e-3) ++cajasFila1;
    EXPECT_EQ(cajasFila1, 7) << "the title cell and six amount cells";
}

TEST_F(PruebasResumenPorDiametros, UnaGrillaQueCabeDaUnaSolaPagina) {
    Grilla(3, 4);
    CrearPaginaResumenPorDiametros(s, QImage(), 0);
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_EQ(BasePaginas, 1);
    // A second list continues the page count.
    s.NewPage();
    IniciarDocumentoDeLista();
    CrearPaginaResumenPorDiametros(s, QImage(), 0);
    EXPECT_EQ(s.PageCount(), 2);
    EXPECT_EQ(BasePaginas, 2);
    EXPECT_EQ(PaginasPorDocumento[2], 1);
}

TEST_F(PruebasResumenPorDiametros, UnTituloQueNoCabeEnSuFilaSeAchicaDentroDeSuCaja) {
    // Titles in bold 10 over columns 2 cm wide and a title row 0.6 cm high: "Total Mallas" wraps
    // into two lines that the row cannot hold at that size.
    EstilosTexto[4].Negrita = -1;
    AlturaFilaResumenElementos = 0.6f;
    Grilla(2, 2);
    TablaListado.PonerTexto(0, 2, QStringLiteral("Total Mallas"));
    CrearPaginaResumenPorDiametros(s, QImage(), 0);
    const FilaDePagina& fila = FilasDePagina[0];
    const double y1 = CmATwips(fila.Y), y2 = CmATwips(fila.Y + fila.Alto);
    struct Caso {
        int columna;
        QString titulo;
    };
    for (const Caso& c : {Caso{0, "Elemento/Diámetro"}, Caso{1, "D1"}, Caso{2, "Total Mallas"}}) {
        SCOPED_TRACE(c.titulo.toStdString());
        const ColumnaDePagina& col = ColumnasDePagina[size_t(c.columna)];
        const double x1 = CmATwips(col.X), x2 = CmATwips(col.X + col.Ancho);
        QStringList palabras;
        for (const ComandoDibujo& t : s.Comandos(1)) {
            if (t.tipo != TipoComando::Texto || t.texto.trimmed().isEmpty()) continue;
            if (t.y1 < y1 - 300 || t.y1 > y2 || t.x1 < x1 - 1 || t.x1 >= x2) continue;
            palabras << t.texto.trimmed();
            EXPECT_TRUE(TextoDentroDe(t, x1, y1, x2, y2)) << t.texto.toStdString() << " at size " << t.fuente.tamano;
        }
        // Whole words, none cut.
        EXPECT_EQ(palabras.join(QLatin1Char(' ')), c.titulo);
    }
}
