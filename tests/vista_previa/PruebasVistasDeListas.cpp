// Which page builders each view of the preview runs, in which order, by edition, and the list codes
// and titles of the list views.
#include <gtest/gtest.h>

#include <algorithm>

#include "entorno/Edicion.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

using P = PasoVista;

// Checks how the preview maps a view code and an Edicion to the list of steps PasosDeVista
// returns, the list code from TipoDeListadoDeVista and the title from TituloDeVista. It also
// checks the order of the window's view buttons, their visibility per edition and warehouse, and
// the code VistaTrasDisposicion returns. Nothing is rendered and no schedule is opened; every
// expectation compares returned values only. A table of CasoVista rows drives one parametrised
// test. Pagina and Lista build the two step shapes most views share, so each row states only what
// differs.
Edicion General() {
    return Edicion{};
}
// Sets the one flag named by the member pointer, e.g. &Edicion::Torvalle, and sets the production
// flag separately. Every other flag keeps its default Edicion value.
Edicion ConEdicion(bool Edicion::*campo, bool produccion = false) {
    Edicion e;
    e.*campo = true;
    e.EdicionProduccion = produccion;
    return e;
}

// One row of the table: nombre is printed on failure, despacho and verticales are the third and
// fourth arguments of PasosDeVista, and pasos is the exact expected sequence.
struct CasoVista {
    const char* nombre;
    int16_t vista;
    Edicion edicion;
    bool despacho;
    bool verticales;
    std::vector<P> pasos;
};

class VistasDeListas : public ::testing::TestWithParam<CasoVista> {};

// The whole sequence is compared, so a step added, dropped or moved fails the row.
TEST_P(VistasDeListas, PasosEnOrden) {
    const CasoVista& c = GetParam();
    EXPECT_EQ(PasosDeVista(c.vista, c.edicion, c.despacho, c.verticales), c.pasos) << c.nombre;
}

// Page-building views open with start, open list document, then start again.
const std::vector<P> kInicio{P::EmpezarDocumento, P::AbrirDocumentoLista, P::EmpezarDocumento};
// Puts medio between kInicio and TerminarDocumento, with NumerarPaginas last when numerar is set.
// For example, Pagina({P::Cotizacion}, false) gives 5 steps.
std::vector<P> Pagina(std::vector<P> medio, bool numerar) {
    std::vector<P> r = kInicio;
    r.insert(r.end(), medio.begin(), medio.end());
    r.push_back(P::TerminarDocumento);
    if (numerar) r.push_back(P::NumerarPaginas);
    return r;
}
// List views put previo between opening and row recalculation; rows without a weight summary pass
// EmpezarDocumento there. For example, Lista(P::ResumenPesosPrevio, P::ArchivoDespacho, true)
// gives start, open, summary, recalculation, dispatch file, end and numbering, 7 steps.
std::vector<P> Lista(P previo, P impresion, bool numerar) {
    std::vector<P> r{P::EmpezarDocumento, P::AbrirDocumentoLista, previo, P::RecalcularFilas,
                     impresion,           P::TerminarDocumento};
    if (numerar) r.push_back(P::NumerarPaginas);
    return r;
}

// Case names contain spaces, which gtest does not allow in parameter names, so each case is named
// caso plus its index. The readable nombre still appears in the failure message.
INSTANTIATE_TEST_SUITE_P(
    Tabla, VistasDeListas,
    ::testing::Values(
        CasoVista{"summary by diameter, unnumbered edition", 0, General(), false, false,
                  Pagina({P::ResumenPorDiametros}, false)},
        CasoVista{"summary by diameter, numbered edition", 0, ConEdicion(&Edicion::Torvalle), false, false,
                  Pagina({P::ResumenPorDiametros}, true)},
        CasoVista{"weight summary", 1, ConEdicion(&Edicion::Pellux), false, false, Pagina({P::ResumenDePesos}, true)},
        CasoVista{"verification drawings", 3, General(), false, false, Pagina({P::FigurasPorElemento}, false)},
        CasoVista{"bar list", 4, ConEdicion(&Edicion::Quenzel), false, false, Pagina({P::ListaDeBarras}, true)},
        CasoVista{"dowel verification", 2016, General(), false, false, Pagina({P::FigurasPorElemento}, false)},
        CasoVista{"quotation", 9, General(), false, false, Pagina({P::Cotizacion}, false)},
        CasoVista{"labels are never numbered",
                  5,
                  ConEdicion(&Edicion::Torvalle),
                  false,
                  false,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::Etiquetas, P::TerminarDocumento}},
        CasoVista{"necessary labels are never numbered",
                  17,
                  ConEdicion(&Edicion::QW),
                  false,
                  false,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::Etiquetas, P::TerminarDocumento}},
        CasoVista{"production labels are numbered like the lists",
                  18,
                  ConEdicion(&Edicion::QW),
                  false,
                  false,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::Etiquetas, P::TerminarDocumento, P::NumerarPaginas}},
        CasoVista{"vertical labels, Vimbre",
                  5,
                  ConEdicion(&Edicion::Vimbre),
                  false,
                  true,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::EtiquetasVerticales, P::TerminarDocumento}},
        CasoVista{"vertical labels, Ulmeta",
                  5,
                  ConEdicion(&Edicion::Ulmeta),
                  false,
                  true,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::EtiquetasPedido, P::TerminarDocumento}},
        CasoVista{"vertical labels, Torvalle",
                  15,
                  ConEdicion(&Edicion::Torvalle),
                  false,
                  true,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::EtiquetasMallas, P::TerminarDocumento}},
        CasoVista{"vertical labels print nothing elsewhere",
                  5,
                  ConEdicion(&Edicion::Krastel),
                  false,
                  true,
                  {P::EmpezarDocumento, P::EmpezarDocumento, P::TerminarDocumento}},
        CasoVista{
            "cutting order hooks only", 7, ConEdicion(&Edicion::Torvalle), false, false, {P::OrdenDeCorteEspecial}},
        CasoVista{"mesh production hooks only", 13, General(), false, false, {P::ListadosMallasEspecial}},
        CasoVista{"unknown code: empty document, still numbered",
                  999,
                  ConEdicion(&Edicion::Marbeta),
                  false,
                  false,
                  {P::EmpezarDocumento, P::TerminarDocumento, P::NumerarPaginas}},
        CasoVista{"bending machine list", 6, General(), false, false,
                  Lista(P::EmpezarDocumento, P::OrdenGraficaSiHayFilas, false)},
        CasoVista{"bending machine list, production edition: weight summary first", 6,
                  ConEdicion(&Edicion::Torvalle, true), false, false,
                  Lista(P::ResumenPesosPrevio, P::OrdenGraficaSiHayFilas, true)},
        CasoVista{"production flag without a summary row (Ulmeta)", 8, ConEdicion(&Edicion::Ulmeta, true), false, false,
                  Lista(P::EmpezarDocumento, P::OrdenGraficaSiHayFilas, false)},
        CasoVista{"dispatch list printed even without rows", 2, General(), false, false,
                  Lista(P::EmpezarDocumento, P::OrdenGrafica, false)},
        CasoVista{"dispatch list to the dispatch file", 2, General(), true, false,
                  Lista(P::EmpezarDocumento, P::ArchivoDespacho, false)},
        CasoVista{"partial dispatch list to the dispatch file", 1000, ConEdicion(&Edicion::Pellux, true), true, false,
                  Lista(P::ResumenPesosPrevio, P::ArchivoDespacho, true)},
        CasoVista{"standard lengths ignore the dispatch switch", 10, General(), true, false,
                  Lista(P::EmpezarDocumento, P::OrdenGraficaSiHayFilas, false)},
        CasoVista{"DXF rows: no summary page even in production editions", 1002, ConEdicion(&Edicion::Torvalle, true),
                  false, false, Lista(P::EmpezarDocumento, P::ExportarDXF, true)},
        CasoVista{"DXF view writes the dispatch file instead", 1002, General(), true, false,
                  Lista(P::EmpezarDocumento, P::ArchivoDespacho, false)}),
    [](const ::testing::TestParamInfo<CasoVista>& i) { return "caso" + std::to_string(i.index); });

TEST(VistasDeListas, CodigosDeListado) {
    // Four flags, all false. In these cases they change only the code of view 1000.
    const std::array<bool, 4> ninguno{};
    // Views 2 and 1002 share list code 0, while view 3 has none and gets -1.
    EXPECT_EQ(TipoDeListadoDeVista(2, ninguno), 0);
    EXPECT_EQ(TipoDeListadoDeVista(1002, ninguno), 0);
    EXPECT_EQ(TipoDeListadoDeVista(6, ninguno), 1);
    EXPECT_EQ(TipoDeListadoDeVista(8, ninguno), 2);
    EXPECT_EQ(TipoDeListadoDeVista(10, ninguno), 4);
    EXPECT_EQ(TipoDeListadoDeVista(11, ninguno), 5);
    EXPECT_EQ(TipoDeListadoDeVista(1000, ninguno), 10000);
    // The flags add to the base 10000: the first and third together add 1040, the second and
    // fourth 205, and all four 1245.
    EXPECT_EQ(TipoDeListadoDeVista(1000, {true, true, true, true}), 11245);
    EXPECT_EQ(TipoDeListadoDeVista(1000, {true, false, true, false}), 11040);
    EXPECT_EQ(TipoDeListadoDeVista(1000, {false, true, false, true}), 10205);
    EXPECT_EQ(TipoDeListadoDeVista(3, ninguno), -1);
}

TEST(VistasDeListas, TitulosPorEdicion) {
    EXPECT_EQ(TituloDeVista(6, ConEdicion(&Edicion::Ulmeta)), QStringLiteral("LISTADO PARA FIGURACION"));
    EXPECT_EQ(TituloDeVista(8, ConEdicion(&Edicion::Krastel)), QStringLiteral("LISTADO PARA ESTRIBADORA"));
    EXPECT_EQ(TituloDeVista(10, ConEdicion(&Edicion::Quillon)), QStringLiteral("LISTADO BARRAS ESTANDAR"));
    EXPECT_EQ(TituloDeVista(11, ConEdicion(&Edicion::Ulmeta)), QStringLiteral("LISTADO MALLAS ELECTROSOLDADAS"));
    EXPECT_EQ(TituloDeVista(1000, ConEdicion(&Edicion::Fendra)), QStringLiteral("LISTADO PARA DESPACHO (PARCIAL)"));
    EXPECT_EQ(TituloDeVista(1002, ConEdicion(&Edicion::Fendra)), QStringLiteral("LISTADO PARA DESPACHO"));
    // Fendra titles only its dispatch lists; other editions keep their format's title.
    EXPECT_TRUE(TituloDeVista(6, ConEdicion(&Edicion::Fendra)).isEmpty());
    // An empty answer means the title of the page format is kept.
    EXPECT_TRUE(TituloDeVista(2, ConEdicion(&Edicion::Torvalle)).isEmpty());
}

TEST(VistasDeListas, BotonesDeVistaEnElOrdenDeLaVentana) {
    std::vector<int16_t> codigos;
    // Codes appear in the window's button order, which is not sorted: 19 buttons. Codes such as
    // 1000, 1002 and 2016, which PasosDeVista accepts, have no button.
    for (const auto& o : OpcionesDeVista()) codigos.push_back(o.Codigo);
    EXPECT_EQ(codigos, (std::vector<int16_t>{0, 1, 9, 2, 6, 8, 10, 11, 3, 4, 16, 5, 17, 15, 18, 7, 12, 13, 14}));
}

}  // namespace

namespace {

TEST(VistasDeListas, BotonesVisiblesPorEdicion) {
    struct Caso {
        const char* nombre;
        Edicion edicion;
        // Passed to VistaVisible with the edition and the warehouse. In the plain edition this
        // alone decides whether view 5 shows.
        bool etiquetasProduccion;
        // This matters in these cases only with both centre libraries and two warehouses:
        // warehouse 1 then adds views 12 and 13.
        int16_t bodega;
        std::vector<int16_t> visibles;
    };
    // Two flags set at once, which ConEdicion cannot express.
    Edicion libreriasDosBodegas;
    libreriasDosBodegas.EdicionLibreriasPorCentro = true;
    libreriasDosBodegas.EdicionDosBodegas = true;
    // In these cases every production edition hides view 0 except Ulmeta, only Torvalle with
    // production labels shows view 18, and view 14 never shows.
    const std::vector<Caso> casos = {
        {"plain edition", Edicion{}, false, 0, {0, 1, 2, 3, 4, 15, 16, 17}},
        {"plain edition with production labels", Edicion{}, true, 0, {0, 1, 2, 3, 4, 5, 15, 16, 17}},
        {"production edition",
         ConEdicion(&Edicion::Torvalle, true),
         true,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18}},
        {"Ulmeta keeps the element summary",
         ConEdicion(&Edicion::Ulmeta, true),
         false,
         0,
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}},
        {"Fendra shows labels, not production labels",
         ConEdicion(&Edicion::Fendra, true),
         true,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}},
        {"Quenzel hides production labels",
         ConEdicion(&Edicion::Quenzel, true),
         true,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}},
        {"centre libraries in warehouse 1", libreriasDosBodegas, false, 1, {0, 1, 2, 3, 4, 12, 13, 15, 16, 17}},
        {"centre libraries in warehouse 0", libreriasDosBodegas, false, 0, {0, 1, 2, 3, 4, 15, 16, 17}},
    };
    for (const Caso& c : casos) {
        std::vector<int16_t> visibles;
        for (const auto& o : OpcionesDeVista())
            if (VistaVisible(o.Codigo, c.edicion, c.etiquetasProduccion, c.bodega)) visibles.push_back(o.Codigo);
        // Sorted because the button order is not ascending, while the expected lists are.
        std::sort(visibles.begin(), visibles.end());
        EXPECT_EQ(visibles, c.visibles) << c.nombre;
    }
}

// The dispatch views 1002 and 1000 map to 0 and 1 here; codes 0, 6 and 14 come back unchanged.
TEST(VistasDeListas, VistaTrasDisposicion) {
    EXPECT_EQ(VistaTrasDisposicion(1002, Edicion{}), 0);
    EXPECT_EQ(VistaTrasDisposicion(1000, ConEdicion(&Edicion::Torvalle, true)), 1);
    EXPECT_EQ(VistaTrasDisposicion(0, ConEdicion(&Edicion::Ulmeta, true)), 0);
    EXPECT_EQ(VistaTrasDisposicion(6, ConEdicion(&Edicion::Torvalle, true)), 6);
    EXPECT_EQ(VistaTrasDisposicion(14, Edicion{}), 14);
}

}  // namespace
