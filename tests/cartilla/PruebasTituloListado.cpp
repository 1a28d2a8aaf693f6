// Titles of the list views, schedule-number texts and the font of a text style of the lists.
#include <gtest/gtest.h>

#include "EntornoListados.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/TituloListado.h"
#include "cartilla/VistaActual.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ColorVB.h"

// Each view number in VistaActual is expected to set TituloEncabezado from a different source: a
// header global, the current page format's third header, a fixed text, or the production date
// spelt as month name, day and year.
TEST_F(PruebaListados, TituloPorVista) {
    Cabecera3ResumenElementos = QStringLiteral("RESUMEN POR ELEMENTO");
    Cabecera3ResumenPesos = QStringLiteral("RESUMEN DE PESOS");
    Cabecera3ElementoPorElemento = QStringLiteral("VERIFICACION");
    // Only format 2 gets a third header, and FormatoActual selects it, so view 2 can only pass if
    // the title is read from the current format.
    FormatosPagina[2].Cabecera3 = QStringLiteral("LISTADO PARA DESPACHO");
    FormatoActual = 2;
    FechaProduccion = QDate(2026, 3, 5);
    const struct {
        int16_t vista;
        const char* titulo;
    } casos[] = {
        {0, "RESUMEN POR ELEMENTO"},   {1, "RESUMEN DE PESOS"},
        {2, "LISTADO PARA DESPACHO"},  {3, "VERIFICACION"},
        {4, "VERIFICACION"},           {5, ""},
        {6, "ORDEN PARA DOBLADORA"},   {7, "ORDEN DE CORTE"},
        {8, "ORDEN PARA ESTRIBADORA"}, {9, "COTIZACION"},
        {12, "MARZO 05 2026"},         {13, "MARZO 05 2026"},
        {14, "MARZO 05 2026"},         {1000, "ORDEN DE DESPACHO (PARCIAL)"},
    };
    // The title is reset to a marker before every call, so the expected empty title of view 5
    // shows the call really wrote an empty text.
    for (const auto& c : casos) {
        TituloEncabezado = QStringLiteral("anterior");
        VistaActual = c.vista;
        TituloListado();
        EXPECT_EQ(TituloEncabezado, QString::fromUtf8(c.titulo)) << "view " << c.vista;
    }
    // Views without a title of their own leave the previous one.
    for (int16_t vista : {10, 11, 15, 1001, 1100}) {
        // For these views the marker must survive, so the call leaves TituloEncabezado untouched.
        TituloEncabezado = QStringLiteral("anterior");
        VistaActual = vista;
        TituloListado();
        EXPECT_EQ(TituloEncabezado, QStringLiteral("anterior")) << "view " << vista;
    }
}

// DescripcionPedido(lista) is expected to build the order text from the current centre's schedule
// numbers in both warehouses and to store the current warehouse's number in
// NumerosDeCartillas[lista]; a number of zero or below gives "Cot. " plus that number and stores
// 0, even when the other warehouse has one.
TEST_F(PruebaListados, DescripcionPedidoPorBodegas) {
    const struct {
        int32_t actual, otra;
        int16_t bodega;
        int16_t lista;
        const char* texto;
        int32_t numeroLista;
    } casos[] = {
        {0, 0, 0, 0, "Cot. 0", 0},
        {-3, 0, 0, 0, "Cot. -3", 0},
        {0, 877, 0, 4, "Cot. 0", 0},
        {1534, 0, 0, 0, "1534", 1534},
        {1534, 0, 1, 0, "1534", 1534},
        // Numbered in both warehouses: both numbers, the current warehouse's first.
        {1534, 877, 0, 0, "1534 y 877", 1534},
        {877, 1534, 1, 0, "877 y 1534", 877},
    };
    for (const auto& c : casos) {
        // Every number is cleared and the stored list numbers are seeded with 55, so an expected 0
        // shows the call wrote it.
        for (auto& b : ConsecutivoCartilla) b.fill(0);
        NumerosDeCartillas.fill(55);
        BodegaActual = c.bodega;
        CentroActual = 3;
        // With warehouses 0 and 1, 1 - bodega picks the other warehouse.
        ConsecutivoCartilla[size_t(c.bodega)][3] = c.actual;
        ConsecutivoCartilla[size_t(1 - c.bodega)][3] = c.otra;
        ConsecutivoCartilla[size_t(1 - c.bodega)][0] = 999;  // another centre's number is not read
        EXPECT_EQ(DescripcionPedido(c.lista), QString::fromLatin1(c.texto)) << c.actual << " " << c.otra;
        EXPECT_EQ(NumerosDeCartillas[size_t(c.lista)], c.numeroLista) << c.actual << " " << c.otra;
        // Reading the other warehouse's number must not switch BodegaActual.
        EXPECT_EQ(BodegaActual, c.bodega);
    }
}

// ElegirFuenteListas(7) is expected to show the font dialog preset with style 7's font and, on
// acceptance, copy name, size, style flags and colour into EstilosTexto[7].
TEST_F(PruebaListados, ElegirFuenteListasCopiaLaEleccion) {
    EstiloTexto& e = EstilosTexto[7];
    e.Fuente = QStringLiteral("Arial");
    e.Tamano = 9;
    e.Color = RGB(0, 0, 255);
    e.MargenLateral = 1.5f;
    FuenteElegida elegida;
    elegida.nombre = QStringLiteral("Courier New");
    elegida.tamano = 12;
    elegida.negrita = true;
    elegida.cursiva = true;
    elegida.subrayado = true;
    elegida.tachado = true;
    elegida.color = qRgb(255, 0, 0);
    dialogos.ResponderFuente(elegida);
    // Set beforehand so the expectation below shows that an accepted choice clears the flag.
    ErrorCompartido = true;

    ElegirFuenteListas(7);

    EXPECT_FALSE(ErrorCompartido);
    ASSERT_EQ(dialogos.Mostrados().size(), 1);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("Arial"));  // preset from the style
    EXPECT_EQ(e.Fuente, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(e.Tamano, 12);
    // A chosen flag is stored as -1, not as 1.
    EXPECT_EQ(e.Negrita, -1);
    EXPECT_EQ(e.Cursiva, -1);
    EXPECT_EQ(e.Subrayado, -1);
    EXPECT_EQ(e.Tachado, -1);
    EXPECT_EQ(e.Color, RGB(255, 0, 0));
    // The side margin is not part of the choice and keeps its value.
    EXPECT_FLOAT_EQ(e.MargenLateral, 1.5f);
}

// A cancelled dialog (second argument false) must set ErrorCompartido and leave every field of the
// style equal to the copy taken before.
TEST_F(PruebaListados, ElegirFuenteListasCanceladoDejaElEstilo) {
    EstiloTexto& e = EstilosTexto[7];
    e.Fuente = QStringLiteral("Arial");
    e.Tamano = 9;
    e.Subrayado = -1;
    e.Color = RGB(0, 128, 0);
    const EstiloTexto antes = e;
    FuenteElegida otra;
    otra.nombre = QStringLiteral("Courier New");
    otra.tamano = 20;
    dialogos.ResponderFuente(otra, false);

    ElegirFuenteListas(7);

    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(e, antes);
}
