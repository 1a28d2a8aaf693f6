// The element schedule pages: element titles, the grid of cells, page breaks, filters, cell numbers,
// element names with a bracketed list slot, and the page counts shared across documents.
#include <gtest/gtest.h>

#include "cartilla/Cartilla.h"
#include "DibujanteDePrueba.h"
#include "EntornoPaginas.h"
#include "cartilla/GanchosMinimos.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/PaginasListas.h"

namespace {

// Fixture for the element pages: every test starts with a bar of 1 kg per metre, a started surface
// s and an open list document group, so it can fill elements and draw onto s at once.
class PruebasPaginasElementos : public PruebaPaginas {
protected:
    // The base setup runs first, then the test drawer is registered; its records in
    // CeldasDibujadas are what the tests read back.
    void SetUp() override {
        PruebaPaginas::SetUp();
        RegistrarDibujanteDePrueba();
        // 1 kg per metre: five pieces of 2.50 m weigh 12.5 kg.
        PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 1.0f);
        s.StartDoc();
        IniciarDocumentoDeLista();
    }
    // The line-figure drawer is registered as nullptr before the base teardown, so no drawer stays
    // registered after this test.
    void TearDown() override {
        RegistrarDibujanteFiguraDeLinea(nullptr);
        PruebaPaginas::TearDown();
    }
    SuperficieImpresion s;
};

// Builds n copies of one schedule line, none when n is zero or less. The default line, five pieces
// of 1/2 at 2.50 m, weighs 5 × 2.5 × 1 = 12.5 kg with the fixture's bar.
QStringList Lineas(int n, const QString& linea = QStringLiteral("5 1/2 2.50")) {
    QStringList r;
    for (int i = 0; i < n; ++i) r << linea;
    return r;
}

}  // namespace

// Quantity 1 gives "(Es 1)" and only the per-element weight. Quantity 3 gives "(Son 3)" plus the
// total 3 × 12.50 = 37.50 kg. Passing true leaves out both weights.
TEST_F(PruebasPaginasElementos, TituloConCantidadYPesos) {
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 1, Lineas(1));
    PonerElementoPaginas(0, 2, QStringLiteral("COLUMNA"), 3, Lineas(1));
    EXPECT_EQ(TituloDeElemento(0, 1, false), QStringLiteral("VIGA   (Es 1)     Peso/Elemento=  12.50Kg"));
    EXPECT_EQ(TituloDeElemento(0, 2, false),
              QStringLiteral("COLUMNA   (Son 3)      Peso/Elemento=  12.50Kg   Peso  3 elementos=37.50Kg"));
    EXPECT_EQ(TituloDeElemento(0, 2, true), QStringLiteral("COLUMNA   (Son 3) "));

    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
    const QStringList textos = SoloTextos(s, 1);
    EXPECT_TRUE(textos.contains(TituloDeElemento(0, 1, false)));
    EXPECT_TRUE(textos.contains(TituloDeElemento(0, 2, false)));
}

// The number between brackets picks an entry of Cabeceras. A leading space is accepted, 120 is
// still a valid index, and 121, -1 and an oversized number stay as written. "A" selects entry 0
// and "2.5" selects entry 2. Reversed brackets and names without brackets are unchanged.
TEST_F(PruebasPaginasElementos, NombreConUnaListaEntreCorchetes) {
    Cabeceras[0].NombreObra = QStringLiteral("OBRA CERO");
    Cabeceras[2].NombreObra = QStringLiteral("TORRE B");
    Cabeceras[7].NombreObra = QStringLiteral("BODEGA");
    Cabeceras[120].NombreObra = QStringLiteral("ULTIMA");
    struct Caso {
        QString nombre, impreso;
    };
    const Caso casos[] = {
        {QStringLiteral("VIGA [2] NORTE"), QStringLiteral("VIGA [TORRE B] NORTE")},
        {QStringLiteral("LOSA [ 7]"), QStringLiteral("LOSA [BODEGA]")},
        {QStringLiteral("LOSA ]7["), QStringLiteral("LOSA ]7[")},
        {QStringLiteral("MURO [120]"), QStringLiteral("MURO [ULTIMA]")},
        {QStringLiteral("MURO [121]"), QStringLiteral("MURO [121]")},
        {QStringLiteral("MURO [-1]"), QStringLiteral("MURO [-1]")},
        {QStringLiteral("MURO [99999999999]"), QStringLiteral("MURO [99999999999]")},
        {QStringLiteral("ZAPATA [A]"), QStringLiteral("ZAPATA [OBRA CERO]")},
        {QStringLiteral("PILA [2.5]"), QStringLiteral("PILA [TORRE B]")},
        {QStringLiteral("SIN CORCHETES"), QStringLiteral("SIN CORCHETES")},
    };
    // The input name is streamed so a failure shows which case broke.
    for (const Caso& c : casos) EXPECT_EQ(SustituirObraEntreCorchetes(c.nombre), c.impreso) << c.nombre.toStdString();
}

TEST_F(PruebasPaginasElementos, LasCeldasLlenanLaFilaYPasanALaSiguiente) {
    // Letter paper, margins 2 cm: the body spans 2 to 19.59 cm; cells of 5 cm with 0.5 cm gaps fit
    // three in a row (2-7, 7.5-12.5, 13-18); the fourth wraps.
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 2, Lineas(4));
    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
    ASSERT_EQ(CeldasDibujadas.size(), 4u);
    // Expected left edges: three cells in the first row, then back to the 2 cm margin for the
    // fourth.
    const float xs[] = {2, 7.5f, 13, 2};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CeldaDibujada& c = CeldasDibujadas[i];
        EXPECT_NEAR(c.x1, xs[i], 1e-4);
        EXPECT_NEAR(c.x2, xs[i] + 5, 1e-4);
        EXPECT_NEAR(c.y2 - c.y1, 3, 1e-4);
        // The inner margins are fixed: 0.25 cm across and 0.4 cm down.
        EXPECT_FLOAT_EQ(c.margenH, 0.25f);
        EXPECT_FLOAT_EQ(c.margenV, 0.4f);
        EXPECT_TRUE(c.opciones.Textos);
        // CantidadElementos carries the element's quantity of 2. Referencia stays empty because
        // the default edition doesn't number cells.
        EXPECT_EQ(c.opciones.CantidadElementos, 2);
        EXPECT_TRUE(c.opciones.Referencia.isEmpty());
        EXPECT_TRUE(c.opciones.Figura);
        EXPECT_EQ(c.linea, QStringLiteral("5 1/2 2.50"));
    }
    // Cells in the same row share their top, and the next row starts one 0.5 cm gap below the
    // first row's bottom.
    EXPECT_FLOAT_EQ(CeldasDibujadas[1].y1, CeldasDibujadas[0].y1);
    EXPECT_NEAR(CeldasDibujadas[3].y1, CeldasDibujadas[0].y2 + 0.5, 1e-4);
    // The first row starts right below the title line, which starts at the body top.
    EXPECT_GT(CeldasDibujadas[0].y1, AltoEncabezado);
    // Every cell gets its frame.
    int marcos = 0;
    // Frames are counted as the page-1 boxes measuring 5 × 3 cm within 0.01 cm.
    for (const CajaImpresa& c : CajasDePagina(s, 1))
        if (std::abs((c.x2 - c.x1) - 5) < 0.01 && std::abs((c.y2 - c.y1) - 3) < 0.01) ++marcos;
    EXPECT_EQ(marcos, 4);
}

// 24 lines make 8 rows of 3. With six rows on the first page, cells 0 to 17 fall there and the
// second page starts at cell 18, which begins a row.
TEST_F(PruebasPaginasElementos, UnaFilaQueNoCabeSigueEnLaPaginaSiguienteSinRepetirElTitulo) {
    // Body from 2 to 25.94 cm: rows of 3 cm every 3.5 cm; the seventh row would end past the bottom.
    PonerElementoPaginas(0, 1, QStringLiteral("MURO"), 1, Lineas(3 * 8));
    // Both flags are set so that drawing a cell raises the hook note. The test drawer records the
    // note's state as each cell is entered.
    GanchoElevado = true;
    LevantarNotaDeGancho = true;
    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
    ASSERT_EQ(s.PageCount(), 2);
    ASSERT_EQ(CeldasDibujadas.size(), 24u);
    int primeraDeLaSegunda = -1;
    for (size_t i = 0; i < CeldasDibujadas.size(); ++i) {
        const CeldaDibujada& c = CeldasDibujadas[i];
        if (c.pagina == 1) {
            // 27.94 cm letter height minus the 2 cm bottom margin: no page-1 cell may end below
            // 25.94.
            EXPECT_LE(c.y2, 27.94f - 2 + 1e-4);
        }
        if (c.pagina == 2 && primeraDeLaSegunda < 0) primeraDeLaSegunda = int(i);
    }
    ASSERT_GE(primeraDeLaSegunda, 0);
    const CeldaDibujada& c = CeldasDibujadas[size_t(primeraDeLaSegunda)];
    // The continued row sits right at the header height because no title line is repeated.
    EXPECT_NEAR(c.y1, AltoEncabezado, 1e-4);
    EXPECT_NEAR(c.x1, 2, 1e-4);
    EXPECT_EQ(primeraDeLaSegunda % 3, 0);
    // The line notes start cleared on every page.
    EXPECT_FALSE(CeldasDibujadas[0].notaGanchoAlEntrar);
    EXPECT_TRUE(CeldasDibujadas[1].notaGanchoAlEntrar);
    EXPECT_FALSE(c.notaGanchoAlEntrar);
    bool tituloEnLaSegunda = false;
    for (const QString& t : SoloTextos(s, 2)) tituloEnLaSegunda |= t.startsWith(QStringLiteral("MURO"));
    EXPECT_FALSE(tituloEnLaSegunda);
    // Document 1 owns both pages, and the running page base is 2.
    EXPECT_EQ(PaginasPorDocumento[1], 2);
    EXPECT_EQ(BasePaginas, 2);
}

// In the polyline view only lines with a P or p token are drawn. An element without such lines
// gets no title, and the title drops the weights.
TEST_F(PruebasPaginasElementos, VistaDePolilineasSoloConLineasPYSinPesos) {
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 2,
                         {QStringLiteral("5 1/2 2.50"), QStringLiteral("2 P 1/2 1X 1Y"), QStringLiteral("1 p 1/2 2X")});
    PonerElementoPaginas(0, 2, QStringLiteral("SIN POLILINEAS"), 1, Lineas(2));
    CrearPaginasFigurasPorElemento(s, QImage(), 0, true, false, false, false);
    ASSERT_EQ(CeldasDibujadas.size(), 2u);
    EXPECT_EQ(CeldasDibujadas[0].linea, QStringLiteral("2 P 1/2 1X 1Y"));
    EXPECT_EQ(CeldasDibujadas[1].linea, QStringLiteral("1 p 1/2 2X"));
    const QStringList textos = SoloTextos(s, 1);
    EXPECT_TRUE(textos.contains(QStringLiteral("VIGA   (Son 2) ")));
    for (const QString& t : textos) EXPECT_FALSE(t.startsWith(QStringLiteral("SIN POLILINEAS")));
}

// In the joist view only the JOIST line is drawn, with the joist detail on and the pasajunta
// detail off, and no connector cell is added.
TEST_F(PruebasPaginasElementos, VistaDeJoistConSusDetallesYSinCeldaDeConectores) {
    PonerElementoPaginas(0, 1, QStringLiteral("ENTREPISO"), 1,
                         {QStringLiteral("5 1/2 2.50"), QStringLiteral("2 JOIST J10 3 C")});
    PonerElementoPaginas(0, 2, QStringLiteral("VIGA"), 1, Lineas(2));
    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, true, false, false);
    ASSERT_EQ(CeldasDibujadas.size(), 1u);
    EXPECT_EQ(CeldasDibujadas[0].linea, QStringLiteral("2 JOIST J10 3 C"));
    EXPECT_TRUE(CeldasDibujadas[0].opciones.DetalleJoist);
    EXPECT_FALSE(CeldasDibujadas[0].opciones.DetallePasajunta);
}

// Seven cells: the two bar lines, the joist, the connector cell, then three VIGA lines. The
// connector cell has quantity 0 and gets no reference, yet it still counts, so numbering jumps
// from [3] to [5].
TEST_F(PruebasPaginasElementos, NumerosDeCeldaEnLasEdicionesQueLosLlevan) {
    // 2 joists of 3 m with connectors every 0.3 m: 20 connectors, in a cell of their own.
    PonerElementoPaginas(0, 1, QStringLiteral("ENTREPISO"), 1,
                         {QStringLiteral("5 1/2 2.50"), QStringLiteral("5 1/2 2.50"), QStringLiteral("2 JOIST J10 3 C")});
    PonerElementoPaginas(0, 2, QStringLiteral("VIGA"), 1, Lineas(3));
    for (bool numera : {false, true}) {
        SCOPED_TRACE(numera);
        // The edition is reset on each pass so only Pellux differs. A new drawer and a new surface
        // keep the first pass's cells and pages out of the second.
        EdicionActiva = Edicion{};
        EdicionActiva.Pellux = numera;
        RegistrarDibujanteDePrueba();
        SuperficieImpresion t;
        t.StartDoc();
        CrearPaginasFigurasPorElemento(t, QImage(), 0, false, false, false, false);
        ASSERT_EQ(CeldasDibujadas.size(), 7u);
        EXPECT_EQ(CeldasDibujadas[3].linea, QStringLiteral(" 20 CONECTOR"));
        EXPECT_EQ(CeldasDibujadas[3].opciones.CantidadElementos, 0);
        const QStringList esperadas = numera ? QStringList{"[1]", "[2]", "[3]", "", "[5]", "[6]", "[7]"}
                                             : QStringList{"", "", "", "", "", "", ""};
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(CeldasDibujadas[i].opciones.Referencia, esperadas[int(i)]) << i;
    }
}

// A list with no elements still yields its first page.
TEST_F(PruebasPaginasElementos, UnaListaSinElementosDaSoloLaPrimeraPaginaYLasPaginasSeCuentanEntreDocumentos) {
    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_EQ(BasePaginas, 1);

    // A second list of two pages after it, as the preview renders them: a new page and a new
    // document group before the list.
    PonerElementoPaginas(1, 1, QStringLiteral("MURO"), 1, Lineas(3 * 8));
    // An element with quantity 0 is skipped, so only MURO's 24 cells across two pages are drawn.
    PonerElementoPaginas(1, 2, QStringLiteral("CERO"), 0, Lineas(3));
    s.NewPage();
    IniciarDocumentoDeLista();
    CrearPaginasFigurasPorElemento(s, QImage(), 1, false, false, false, false);
    EXPECT_EQ(s.PageCount(), 3);
    EXPECT_EQ(CeldasDibujadas.size(), 24u) << "an element with quantity 0 is skipped";
    // Two document groups: one page for the empty list and two for the second, 3 pages in all,
    // with the current document page at 3.
    EXPECT_EQ(ContadorDocumentos, 2);
    EXPECT_EQ(PaginasPorDocumento[1], 1);
    EXPECT_EQ(PaginasPorDocumento[2], 2);
    EXPECT_EQ(BasePaginas, 3);
    EXPECT_EQ(PaginaDocumento, 3);
    NumerarPaginas(s);
    // By default pages are numbered across every document, so the last page reads 3 of 3.
    EXPECT_TRUE(SoloTextos(s, 3).contains(QStringLiteral("PÁGINA:  3  de  3")));
    // With EdicionGrupoA each document is numbered on its own. This is done on a copy: page 3
    // becomes 2 of 2 within the second document, and page 1 becomes 1 of 1.
    EdicionActiva.EdicionGrupoA = true;
    SuperficieImpresion copia = s;
    NumerarPaginas(copia);
    EXPECT_TRUE(SoloTextos(copia, 3).contains(QStringLiteral("PÁGINA:  2  de  2")));
    EXPECT_TRUE(SoloTextos(copia, 1).contains(QStringLiteral("PÁGINA:  1  de  1")));
}
