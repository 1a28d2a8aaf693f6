// The listing table: columns of the page format, rows kept by list kind, cells by line type, totals,
// subtotals and row heights.
#include <gtest/gtest.h>

#include <QList>

#include "EntornoListados.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// Fixture with two bar types and one mesh. Type 1 is 3/8 at 0.56 kg/m with a 12 m maximum and one
// standard length of 6 m. Type 2 is E10 at 1 kg/m and goes to the stirrup machine. The mesh is
// M188 at 3 kg/m2. Page format 0 hides some columns through negative widths.
class PruebaFilasListado : public PruebaListados {
protected:
    void SetUp() override {
        PruebaListados::SetUp();
        PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420, 12);
        Barras[1].LongitudMaximaFabricacion = 0;
        Barras[1].NumeroLongitudes = 1;
        Barras[1].LongitudEstandar[1] = 6;
        PonerBarraListado(2, QStringLiteral("E10"), 9.53f, 1, 420, 12);
        // With rule set 1, the -1 flag sends every E10 line to the stirrup list, which is why row
        // 3 is kept for ListadoEstribadora.
        Barras[2].Estribadora = -1;
        ConjuntoReglasEstribadora = 1;  // the stirrup machine takes every line of a stirrup bar type
        PonerMallaListado(1, QStringLiteral("M188"), 3);

        // Format 0: LONGITUDCORTE, REFERENCIA and the six ruled columns are not printed.
        FormatoPagina& f = FormatosPagina[0];
        f.AnchoCantidad = 1;
        f.OrdenCantidad = 1;
        f.TituloCantidad = QStringLiteral("Cant.");
        f.AnchoDiagrama = 3;
        f.OrdenDiagrama = 2;
        f.TituloDiagrama = QStringLiteral("Figura");
        f.AnchoDiametro = 1.5f;
        f.OrdenDiametro = 3;
        f.TituloDiametro = QStringLiteral("Diám.");
        f.AnchoLongitud = 2;
        f.OrdenLongitud = 4;
        f.TituloLongitud = QStringLiteral("Long.");
        f.AnchoLongitudCorte = -1.5f;
        f.OrdenLongitudCorte = 5;
        f.TituloLongitudCorte = QStringLiteral("Corte");
        f.AnchoLongitudTotal = 2;
        f.OrdenLongitudTotal = 6;
        f.TituloLongitudTotal = QStringLiteral("L. total");
        f.AnchoPesoTotal = 2;
        f.OrdenPesoTotal = 7;
        f.TituloPesoTotal = QStringLiteral("Peso");
        f.AnchoPesoBascula = 2;
        f.OrdenPesoBascula = 8;
        f.TituloPesoBascula = QStringLiteral("Báscula");
        f.AnchoPesoUnitario = 2;
        f.OrdenPesoUnitario = 9;
        f.TituloPesoUnitario = QStringLiteral("P. unit.");
        f.AnchoReferencia = -1;
        f.OrdenReferencia = 10;
        f.TituloReferencia = QStringLiteral("Ref.");
        f.AnchoUbicacion = 4;
        f.OrdenUbicacion = 11;
        f.TituloUbicacion = QStringLiteral("Ubicación");
        for (int i = 0; i < 6; ++i) {
            f.Rayados[size_t(i)].Ancho = -1;
            f.Rayados[size_t(i)].Orden = int16_t(12 + i);
        }
        // Three row heights, one per row class. Row 1 (3/8 12.5) takes 0.8 and the mesh row takes
        // 1.5.
        f.AlturaFilaFigurasBasicas = 0.8f;
        f.AlturaFilaPolilineas = 1.2f;
        f.AlturaFilaOtros = 1.5f;
        FormatoActual = 0;
        // The height test measures its reference line with a size-10 font, the same size set here.
        EstilosTexto[7].Tamano = 10;
    }

    // Rows of the list, as the list recalculation leaves them: text, pieces, pieces of the full list.
    static void PonerFilas(const QList<std::tuple<QString, int32_t, int32_t>>& filas) {
        BorrarFilasElemento();
        int r = 0;
        for (const auto& [texto, cantidad, total] : filas) {
            ++r;
            Filas.TextoFila[size_t(r)] = texto;
            Filas.CantidadFila[size_t(r)] = cantidad;
            Filas.CantidadFila2[size_t(r)] = total;
            Filas.DescripcionFila[size_t(r)] = QStringLiteral("[  1 En V-%1  ].").arg(r);
        }
        // The count is set last, from the number of entries written.
        Filas.NumeroFilas = int16_t(r);
    }

    // One row of each class, in this order: figured bar, standard straight bar, commercial stirrup
    // bar and mesh sheet. The filter test refers to them by these numbers.
    static void PonerFilasDeCadaClase() {
        PonerFilas({{QStringLiteral("3/8 12.5"), 2, 0},
                    {QStringLiteral("3/8 6"), 10, 0},
                    {QStringLiteral("E10 3"), 4, 0},
                    {QStringLiteral("M M188 2x5 0 0 0 0"), 1, 0}});
    }

    // Looks the column up by name, so the cell checks do not depend on column order.
    static QString Celda(int r, const char* columna) {
        return TablaListado.Texto(r, IndiceColumna(QString::fromLatin1(columna)));
    }

    SuperficieImpresion superficie;
};

}  // namespace

// Confirms that the fixture lines fall in the classes the later filter and weight tests assume. k
// only receives EsBarraRectaEstandar's output.
TEST_F(PruebaFilasListado, LasLineasDePruebaSonDeLaClaseEsperada) {
    float k = 0;
    for (const char* linea : {"1 3/8 12.5", "1 3/8 6", "1 E10 3", "1 M M188 2x5 0 0 0 0", "1 M M188 2x5 .05 .03"}) {
        EXPECT_TRUE(EsLineaValida(QString::fromLatin1(linea))) << linea;
    }
    EXPECT_TRUE(EsBarraFigurada(QStringLiteral("1  3/8 12.5"), false));
    EXPECT_TRUE(EsBarraRectaEstandar(QStringLiteral("1  3/8 6"), k));
    EXPECT_TRUE(EsBarraComercial(QStringLiteral("1  E10 3")));
    EXPECT_FALSE(EsBarraFigurada(QStringLiteral("1  E10 3"), false));
}

// Only the 9 visible columns are built, and each hidden one maps to ColumnaOculta.
TEST_F(PruebaFilasListado, ColumnasDelFormatoSinAnchoDeLasOcultas) {
    PonerFilasDeCadaClase();
    LlenarFilasListado(superficie, ListadoDespacho);

    const struct {
        const char* nombre;
        int posicion;
        float desde, ancho;
        const char* titulo;
    } columnas[] = {
        {"CANTIDAD", 0, 0, 1, "Cant."},
        {"DIAGRAMA", 1, 1, 3, "Figura"},
        {"DIAMETRO", 2, 4, 1.5f, "Diám."},
        {"LONGITUD", 3, 5.5f, 2, "Long."},
        // The hidden cut-length column takes no room before the total length.
        {"LONGITUDTOTAL", 4, 7.5f, 2, "L. total"},
        {"PESOTOTAL", 5, 9.5f, 2, "Peso"},
        {"PESOBASCULA", 6, 11.5f, 2, "Báscula"},
        {"PESOUNITARIO", 7, 13.5f, 2, "P. unit."},
        {"UBICACION", 8, 15.5f, 4, "Ubicación"},
    };
    EXPECT_EQ(TablaListado.NumeroColumnasTabla, 9);
    for (const auto& c : columnas) {
        const QString nombre = QString::fromLatin1(c.nombre);
        ASSERT_EQ(IndiceColumna(nombre), c.posicion) << c.nombre;
        const ColumnaListado& col = TablaListado.Columnas[size_t(c.posicion)];
        EXPECT_FLOAT_EQ(col.Posicion, c.desde) << c.nombre;
        EXPECT_FLOAT_EQ(col.Ancho, c.ancho) << c.nombre;
        EXPECT_EQ(TablaListado.Texto(0, c.posicion), QString::fromUtf8(c.titulo)) << c.nombre;
    }
    for (const char* oculta : {"LONGITUDCORTE", "REFERENCIA", "RAYA0", "RAYA5"}) {
        EXPECT_EQ(IndiceColumna(QString::fromLatin1(oculta)), ColumnaOculta) << oculta;
    }
    // The widths of the visible columns ahead of UBICACION add up to 1+3+1.5+2+2+2+2+2 = 15.5.
    EXPECT_EQ(NumeroColumnasListado(11, 0), 9);
    EXPECT_FLOAT_EQ(AnchoColumnasAdicionales(11, 0), 15.5f);
}

// Each list kind keeps a subset of the four rows. OrdenFilas gives each kept row's original
// number, and Filas is compacted so NumeroFilas equals the number kept. Kind 3 keeps none.
TEST_F(PruebaFilasListado, FilasQueQuedanPorTipoDeListado) {
    const struct {
        int16_t tipo;
        QList<int16_t> filas;  // numbers of the rows kept, as before rows were dropped
    } casos[] = {
        {ListadoDespacho, {1, 2, 3, 4}},
        {ListadoDobladora, {1}},
        {ListadoEstribadora, {3}},
        {ListadoEstandar, {2}},
        {ListadoMallas, {4}},
        {11245, {1, 2, 3, 4}},
        {11200, {1, 3}},
        {10040, {2}},
        {10005, {4}},
        {3, {}},
    };
    for (const auto& c : casos) {
        PonerFilasDeCadaClase();
        LlenarFilasListado(superficie, c.tipo);
        QList<int16_t> quedan;
        for (int r = 1; r <= TablaListado.NumeroFilasTabla; ++r) quedan << TablaListado.OrdenFilas[size_t(r)];
        EXPECT_EQ(quedan, c.filas) << "kind " << c.tipo;
        EXPECT_EQ(Filas.NumeroFilas, c.filas.size()) << "kind " << c.tipo;
        // The rows left are the original rows, in their order.
        for (int r = 1; r <= Filas.NumeroFilas; ++r) {
            // Converts the original 1-based row number into a list index to get that row's text.
            const QString esperado =
                QStringList({"3/8 12.5", "3/8 6", "E10 3", "M M188 2x5 0 0 0 0"}).at(c.filas[r - 1] - 1);
            EXPECT_EQ(Filas.TextoFila[size_t(r)], esperado) << "kind " << c.tipo << " row " << r;
        }
    }
}

// On the standard weight basis the cells and the list total weigh with the standard column.
TEST_F(PruebaFilasListado, PesosDeLaBaseEstandar) {
    ASSERT_TRUE(EsLineaValida(QStringLiteral("1 M M188 2x5 0 0 0 0")));
    // EsLineaValida leaves the analysed mesh line in LineasAnalizadas[0], which supplies the sheet
    // area.
    const float pesoMalla = LineasAnalizadas[0].AreaMalla * 3;
    PonerFilasDeCadaClase();
    const int16_t b = IndiceBarraPorNomenclatura(QStringLiteral("3/8"));
    ASSERT_GT(b, 0);
    // With BaseDePesos = 1 the second weight, 0.6, is used. Row 1 is 2 × 12.5 = 25 m, giving
    // 15.00; row 2 is 60 m, giving 36.00. The E10 row stays at 12.
    Barras[size_t(b)].W = {0.56f, 0.6f};
    BaseDePesos = 1;
    LlenarFilasListado(superficie, ListadoDespacho);
    ASSERT_EQ(TablaListado.NumeroFilasTabla, 4);
    EXPECT_EQ(Celda(1, "PESOTOTAL"), QStringLiteral("15.00"));  // 25 m at 0.6 kg/m
    EXPECT_EQ(Celda(2, "PESOTOTAL"), QStringLiteral("36.00"));  // 60 m
    EXPECT_NEAR(TotalPesoListado, 15 + 36 + 12 + pesoMalla, 1e-3);
}

TEST_F(PruebaFilasListado, CeldasDeBarrasYMallasConTotalesYSubtotales) {
    // The sheet area comes from the mesh calculation; the listing weighs it at 3 kg/m2.
    ASSERT_TRUE(EsLineaValida(QStringLiteral("1 M M188 2x5 0 0 0 0")));
    // The area is the analysed one, checked only to be just under the nominal 2 × 5 = 10 m2.
    const float area = LineasAnalizadas[0].AreaMalla;
    ASSERT_GT(area, 9.9f);
    const float pesoMalla = area * 3;
    PonerFilasDeCadaClase();
    LlenarFilasListado(superficie, ListadoDespacho);
    ASSERT_EQ(TablaListado.NumeroFilasTabla, 4);

    // 12.5 m of a bar whose commercial maximum is 12 m.
    EXPECT_EQ(Celda(1, "CANTIDAD"), QStringLiteral(" 2"));
    EXPECT_EQ(Celda(1, "DIAMETRO"), QStringLiteral("3/8"));
    EXPECT_EQ(Celda(1, "LONGITUD"), QStringLiteral("¡¡¡ 12.50 !!!"));
    EXPECT_EQ(Celda(1, "LONGITUDTOTAL"), QStringLiteral("25.0"));
    EXPECT_EQ(Celda(1, "PESOTOTAL"), QStringLiteral("14.00"));
    EXPECT_EQ(Celda(1, "PESOBASCULA"), QStringLiteral("14.00"));
    EXPECT_EQ(Celda(1, "PESOUNITARIO"), QStringLiteral("7.00"));
    EXPECT_EQ(Celda(1, "UBICACION"), QStringLiteral("[  1 En V-1  ]."));
    // The hidden cut length still lands in the column that is never printed.
    EXPECT_EQ(TablaListado.Texto(1, ColumnaOculta), QStringLiteral("12.50"));

    EXPECT_EQ(Celda(2, "LONGITUD"), QStringLiteral("6.00"));
    EXPECT_EQ(Celda(2, "LONGITUDTOTAL"), QStringLiteral("60.0"));
    EXPECT_EQ(Celda(2, "PESOTOTAL"), QStringLiteral("33.60"));
    EXPECT_EQ(Celda(3, "DIAMETRO"), QStringLiteral("E10"));
    EXPECT_EQ(Celda(3, "LONGITUD"), QStringLiteral("3.00"));
    EXPECT_EQ(Celda(3, "PESOTOTAL"), QStringLiteral("12.00"));

    // A mesh sheet without overhangs: its two sizes, length first.
    EXPECT_EQ(Celda(4, "DIAMETRO"), QStringLiteral("M188"));
    // The line reads 2x5, but the cell prints the 5 first.
    EXPECT_EQ(Celda(4, "LONGITUD"), QStringLiteral("5.00 x 2.00"));
    EXPECT_EQ(Celda(4, "LONGITUDTOTAL"), QString());
    EXPECT_EQ(Celda(4, "PESOTOTAL"), QString::number(double(pesoMalla), 'f', 2));
    EXPECT_EQ(Celda(4, "PESOBASCULA"), QString());

    // The mesh adds to the listing total but has no scale weight, so the scale total is bars only.
    // The subtotals are indexed by bar type: type 1 is 14 + 33.6 = 47.6 and type 2 is 12.
    EXPECT_NEAR(TotalPesoListado, 14 + 33.6 + 12 + pesoMalla, 1e-3);
    EXPECT_NEAR(TotalPesoBasculaListado, 14 + 33.6 + 12, 1e-3);
    EXPECT_NEAR(SubtotalPesoBarras[1], 47.6, 1e-3);
    EXPECT_NEAR(SubtotalPesoBasculaBarras[1], 47.6, 1e-3);
    EXPECT_NEAR(SubtotalPesoBarras[2], 12, 1e-3);
    EXPECT_NEAR(SubtotalPesoMallas[1], pesoMalla, 1e-4);

    // Heights: straight bars, then every other row.
    EXPECT_FLOAT_EQ(Filas.AltoFila[1], 0.8f);
    EXPECT_FLOAT_EQ(Filas.AltoFila[4], 1.5f);
}

// A bar bent at both ends: the weight is of the developed length, the scale weight of the cut
// length, which the two bends shorten by the bar type's bend gain (0.02 m) each.
TEST_F(PruebaFilasListado, PesoDeBasculaDeUnaBarraDobladaPorSuCorte) {
    // Cut length 6 - 2 × 0.02 = 5.96, and 10 × 5.96 × 0.56 = 33.376, printed as 33.38.
    PonerFilas({{QStringLiteral("3/8 6 L L"), 10, 0}});
    LlenarFilasListado(superficie, ListadoDespacho);
    ASSERT_EQ(TablaListado.NumeroFilasTabla, 1);
    EXPECT_EQ(TablaListado.Texto(1, ColumnaOculta), QStringLiteral("5.96"));
    EXPECT_EQ(Celda(1, "PESOTOTAL"), QStringLiteral("33.60"));    // 10 x 6 m at 0.56 kg/m
    EXPECT_EQ(Celda(1, "PESOBASCULA"), QStringLiteral("33.38"));  // 10 x 5.96 m at 0.56 kg/m
    EXPECT_NEAR(TotalPesoListado, 33.6, 1e-3);
    EXPECT_NEAR(TotalPesoBasculaListado, 33.376, 1e-3);
    EXPECT_NEAR(SubtotalPesoBasculaBarras[1], 33.376, 1e-3);
}

// Row 1 differs from its full-list count (12 of 20), so both are printed. Row 2 matches (20 of
// 20), so only the count is. The mesh with overhangs prints ESPECIAL instead of its sizes.
TEST_F(PruebaFilasListado, CantidadParcialBarraEnRolloYMallaEspecial) {
    PonerFilas({{QStringLiteral("3/8 12.5"), 12, 20},
                {QStringLiteral("3/8 6"), 20, 20},
                {QStringLiteral("M M188 2x5 .05 .03"), 3, 0}});
    LlenarFilasListado(superficie, ListadoDespacho);
    EXPECT_EQ(Celda(1, "CANTIDAD"), QStringLiteral(" 12 de  20"));
    EXPECT_EQ(Celda(2, "CANTIDAD"), QStringLiteral(" 20"));
    EXPECT_EQ(Celda(3, "CANTIDAD"), QStringLiteral(" 3"));
    EXPECT_EQ(Celda(3, "LONGITUD"), QStringLiteral("ESPECIAL"));
}

TEST_F(PruebaFilasListado, FilaDeConectores) {
    AsegurarConstantesConector();
    // 40 connectors at 1.25 kg each weigh 50 kg, all of which goes into both the connector total
    // and the listing total.
    PesoConector = 1.25f;
    PonerFilas({{QStringLiteral("CONECTOR"), 40, 0}});
    LlenarFilasListado(superficie, ListadoDespacho);
    EXPECT_EQ(Celda(1, "DIAMETRO"), QStringLiteral("Estandar"));
    EXPECT_EQ(Celda(1, "PESOUNITARIO"), QStringLiteral("1.25"));
    EXPECT_EQ(Celda(1, "PESOTOTAL"), QStringLiteral("50.00"));
    EXPECT_EQ(Celda(1, "LONGITUD"), QString());
    EXPECT_FLOAT_EQ(TotalPesoConectores, 50);
    EXPECT_FLOAT_EQ(TotalPesoListado, 50);

    // Connector rows go with the bending-machine rows.
    for (const auto& [tipo, quedan] : {std::pair<int16_t, int16_t>{ListadoDobladora, 1},
                                       {ListadoMallas, 0},
                                       {ListadoEstandar, 0},
                                       {10005, 0},
                                       {11000, 1}}) {
        PonerFilas({{QStringLiteral("CONECTOR"), 40, 0}});
        LlenarFilasListado(superficie, tipo);
        EXPECT_EQ(TablaListado.NumeroFilasTabla, quedan) << "kind " << tipo;
    }
}

// UbicarRefuerzo -1 with ColumnasUbicacion 2 sets the location entries two to a line. The row
// height then follows the number of text lines, measured with a size-10 font and converted from
// twips to cm.
TEST_F(PruebaFilasListado, AlturaDeFilaPorElTextoDeUbicacion) {
    FormatosPagina[0].UbicarRefuerzo = -1;
    FormatosPagina[0].ColumnasUbicacion = 2;
    PonerFilas({{QStringLiteral("3/8 12.5"), 5, 0}, {QStringLiteral("3/8 6"), 1, 0}});
    Filas.DescripcionFila[1] = QStringLiteral("[  1 En A  ].[  1 En B  ].[  1 En C  ].[  1 En D  ].[  1 En E  ].");
    Filas.DescripcionFila[2] = QStringLiteral("[  1 En A  ].");
    LlenarFilasListado(superficie, ListadoDespacho);

    SuperficieImpresion patron;
    patron.FontSize(10);
    const float linea = TwipsACm(float(patron.TextHeight(QStringLiteral("A"))));
    // Five entries, two a line: three lines and two more.
    EXPECT_NEAR(Filas.AltoFila[1], 5 * linea, 1e-4);
    // One entry: three line heights, more than the straight-bar height.
    EXPECT_NEAR(Filas.AltoFila[2], std::max(0.8f, 3 * linea), 1e-4);
}

// With separators the result is the number of lines: 3 entries on 1 a line need 3, and on 2 a line
// need 2. Without separators the text is measured: 1.5 times its width fits on 1 line, and a
// 2.5-times narrower space needs 3.
TEST_F(PruebaFilasListado, AjustarTextoAnchoPorSeparadoresOPorAncho) {
    EstilosTexto[3].Tamano = 10;
    EXPECT_EQ(AjustarTextoAncho(superficie, QStringLiteral("a].b].c]."), 5, 1, QStringLiteral("]."), 3), 3);
    EXPECT_EQ(AjustarTextoAncho(superficie, QStringLiteral("a].b].c]."), 5, 2, QStringLiteral("]."), 3), 2);
    // Without separators the text is measured in the style's size.
    superficie.FontSize(10);
    const double ancho = superficie.TextWidth(QStringLiteral("UNA UBICACION SIN SEPARADOR"));
    const float cm = TwipsACm(float(ancho));
    EXPECT_EQ(AjustarTextoAncho(superficie, QStringLiteral("UNA UBICACION SIN SEPARADOR"), cm * 1.5f, 2,
                                QStringLiteral("]."), 3),
              1);
    EXPECT_EQ(AjustarTextoAncho(superficie, QStringLiteral("UNA UBICACION SIN SEPARADOR"), cm / 2.5f, 0,
                                QStringLiteral("]."), 3),
              3);
}

TEST_F(PruebaFilasListado, QuitarFilaSubeLasSiguientes) {
    PonerFilas({{QStringLiteral("3/8 1"), 1, 0}, {QStringLiteral("3/8 2"), 2, 0}, {QStringLiteral("3/8 3"), 3, 7}});
    Filas.PesoFila[3] = 9.5f;
    // The table is sized first so that OrdenFilas has slots for the three rows that QuitarFila
    // shifts.
    TablaListado.Dimensionar(3, ColumnaOculta);
    for (int r = 1; r <= 3; ++r) TablaListado.OrdenFilas[size_t(r)] = int16_t(r);
    // Removing row 1 moves every later row up one, with all its arrays (CantidadFila2 7 and
    // PesoFila 9.5 travel with it) and its OrdenFilas entry.
    QuitarFila(Filas, 1);
    EXPECT_EQ(Filas.NumeroFilas, 2);
    EXPECT_EQ(Filas.TextoFila[1], QStringLiteral("3/8 2"));
    EXPECT_EQ(Filas.TextoFila[2], QStringLiteral("3/8 3"));
    EXPECT_EQ(Filas.CantidadFila2[2], 7);
    EXPECT_FLOAT_EQ(Filas.PesoFila[2], 9.5f);
    EXPECT_EQ(TablaListado.OrdenFilas[1], 2);
    EXPECT_EQ(TablaListado.OrdenFilas[2], 3);

    FilasElemento otra;
    // Copies row 2 into slot 5 of a separate FilasElemento, carrying the text, count and
    // description.
    CopiarFila(Filas, 2, otra, 5);
    EXPECT_EQ(otra.TextoFila[5], QStringLiteral("3/8 3"));
    EXPECT_EQ(otra.CantidadFila[5], 3);
    EXPECT_EQ(otra.DescripcionFila[5], QStringLiteral("[  1 En V-3  ]."));
}
