// The quotation page: more items than one page holds, the number of the quotation and its failure,
// amounts, tax and retention, and the payment terms.
#include <gtest/gtest.h>

#include <algorithm>

#include "EntornoInformes.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "paginas/ModeloPagina.h"
#include "paginas/PaginaCotizacion.h"

namespace {

class PruebasCotizacion : public PruebaInformes {};

// Starts a document, resets the list document state and prints the quotation of slot `lista` with
// an empty image, returning the surface that recorded it.
SuperficieImpresion Cotizar(const HojaCotizacion& hoja, int16_t lista = 0) {
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    ImprimirCotizacion(s, QImage(), lista, 0, hoja);
    return s;
}

// The unit "KGS " keeps its trailing space, which shows up in the printed quantity as "10.00KGS ".
PartidaCotizacion Partida(const QString& codigo, double cantidad, float precio) {
    return {cantidad, QStringLiteral("KGS "), codigo, QStringLiteral("Barra figurada ") + codigo, precio};
}

}  // namespace

TEST_F(PruebasCotizacion, MuchasPartidasSiguenEnOtrasPaginasSinPasarBajoLasFirmas) {
    // This consecutive number is the one each page is expected to head with "COTIZACION No 57".
    ConsecutivoCartilla[0][0] = 57;
    HojaCotizacion hoja;
    hoja.PorcentajeIVA = 16;
    // 230 is the payment-term code that the footer is expected to print as "A 30 días".
    hoja.FormaDePago = 230;
    for (int i = 1; i <= 60; ++i) hoja.Partidas.push_back(Partida(QStringLiteral("P-%1").arg(i), 10, 10.4f));
    // An item of quantity 0 is placed among the 60 others (at index 5) to check that it is left
    // out while the rest still print.
    hoja.Partidas.insert(hoja.Partidas.begin() + 5, Partida(QStringLiteral("CERO"), 0, 99));
    SuperficieImpresion s = Cotizar(hoja);
    const int paginas = s.PageCount();
    ASSERT_GE(paginas, 2);
    // With KESTRA_PDF_COTIZACION set, the document is written there to be looked at.
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_COTIZACION");
    if (!muestra.isEmpty()) {
        EXPECT_TRUE(s.EscribirPDF(muestra));
    }
    // Both page counters must agree with the pages actually recorded.
    EXPECT_EQ(PaginasPorDocumento[1], paginas);
    EXPECT_EQ(BasePaginas, paginas);

    const auto ultima = TextosDePagina(s, paginas);
    // The assertion stops the test before `firma` is dereferenced in the box loop.
    const TextoImpreso* firma = BuscarTexto(ultima, QStringLiteral("ELABORÓ"));
    ASSERT_NE(firma, nullptr);
    ASSERT_NE(BuscarTexto(ultima, QStringLiteral("APROBÓ")), nullptr);
    QStringList codigos;
    double fondoUltimaFila = 0;
    for (int p = 1; p <= paginas; ++p) {
        const QStringList t = SoloTextos(s, p);
        EXPECT_TRUE(t.contains(QStringLiteral("COTIZACION No 57"))) << "page " << p;
        // Column titles head every page that holds rows; totals alone on a page come under the title.
        const bool filas = std::any_of(t.begin(), t.end(), [](const QString& x) { return x.startsWith("P-"); });
        EXPECT_EQ(t.contains(QStringLiteral("Valor/Unitario")), filas) << "page " << p;
        EXPECT_EQ(t.contains(QStringLiteral("ELABORÓ")), p == paginas) << "page " << p;
        // Every box on every page must end above the signature text, so no row runs under the
        // signatures; the lowest box bottom on the last page is kept to check where the subtotal
        // is placed.
        for (const CajaImpresa& c : CajasDePagina(s, p)) {
            EXPECT_LT(c.y2, firma->y) << "page " << p;
            if (p == paginas) fondoUltimaFila = std::max(fondoUltimaFila, c.y2);
        }
        for (const QString& x : t)
            if (x.startsWith(QStringLiteral("P-"))) codigos << x;
    }
    // Each of the 60 codes must appear exactly once across all pages; a row repeated on two pages
    // would raise the count.
    EXPECT_EQ(codigos.size(), 60);
    EXPECT_FALSE(TextosDelDocumento(s).contains(QStringLiteral("CERO"))) << "items of quantity 0 are not quoted";

    // 60 lines of 10 kg at 10.4 are 104 each; 16 % tax on 6240 is 998.4, rounded before it is shown.
    const QStringList todos = TextosDelDocumento(s);
    const qsizetype fila = todos.indexOf(QStringLiteral("P-60"));
    ASSERT_GE(fila, 0);
    // The unit price 10.4 is shown whole as "$ 10.oo", while the line value 10 x 10.4 = 104 shows
    // as "$ 104.oo".
    EXPECT_EQ(todos.mid(fila + 1, 4), (QStringList{QStringLiteral("Barra figurada P-60"), QStringLiteral("10.00KGS "),
                                                   QStringLiteral("$ 10.oo"), QStringLiteral("$ 104.oo")}));
    const QStringList t = SoloTextos(s, paginas);
    const TextoImpreso* subtotal = BuscarTexto(ultima, QStringLiteral("Subtotal"));
    ASSERT_NE(subtotal, nullptr);
    // The footer must come below the last row on its page.
    EXPECT_GT(subtotal->y, fondoUltimaFila);
    const qsizetype i = t.indexOf(QStringLiteral("Subtotal"));
    // 6240 + 998.4 = 7238.4, shown as "$ 7,238.oo"; the payment terms and then the signatures
    // follow directly after the total.
    EXPECT_EQ(t.mid(i, 8),
              (QStringList{QStringLiteral("Subtotal"), QStringLiteral("$ 6,240.oo"), QStringLiteral("IVA (16.%) "),
                           QStringLiteral("$ 998.oo"), QStringLiteral("Total cotización"), QStringLiteral("$ 7,238.oo"),
                           QStringLiteral("Forma de pago:   A 30 días"), QStringLiteral("ELABORÓ")}));
    const TextoImpreso* total = BuscarTexto(ultima, QStringLiteral("$ 7,238.oo"));
    ASSERT_NE(total, nullptr);
    // Only the total amount is underlined, not its label.
    EXPECT_TRUE(total->subrayado);
    EXPECT_FALSE(BuscarTexto(ultima, QStringLiteral("Total cotización"))->subrayado);
}

TEST_F(PruebasCotizacion, SinNumeroAvisaYLaPaginaSeCompleta) {
    HojaCotizacion hoja;
    // The OK answer is queued before printing, because the missing number raises a message while
    // the page is built.
    dialogos.ResponderMensaje(vbOK);
    SuperficieImpresion s = Cotizar(hoja);
    // The consecutive number is still 0 after the reset, so the quotation has no number and the
    // error message with code 9845 is shown once.
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Error en NÚMERO de cotización  (9845)")});
    const QStringList t = SoloTextos(s, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Cotización sin número")));
    const qsizetype i = t.indexOf(QStringLiteral("Subtotal"));
    ASSERT_GE(i, 0);
    // With no items and no tax rate, the footer goes straight from a zero subtotal to a zero
    // total, and the default payment term is "Contado".
    EXPECT_EQ(t.mid(i, 5),
              (QStringList{QStringLiteral("Subtotal"), QStringLiteral("$ 0.oo"), QStringLiteral("Total cotización"),
                           QStringLiteral("$ 0.oo"), QStringLiteral("Forma de pago:   Contado")}));
}

TEST_F(PruebasCotizacion, ImportesImpuestosYRetencionPorEdicion) {
    struct Caso {
        bool curvane;
        QString moneda;
        float precio, iva, retencion;
        QStringList esperado;  // unit price, line value, then the footer from "Subtotal"
    };
    const Caso casos[] = {
        {false,
         QStringLiteral("$"),
         1234567.8f,
         12.5f,
         0,
         {QStringLiteral("$ 1,234,568.oo"), QStringLiteral("$ 1,234,568.oo"), QStringLiteral("Subtotal"),
          QStringLiteral("$ 1,234,568.oo"), QStringLiteral("IVA (12.5%) "), QStringLiteral("$ 154,321.oo")}},
        {true,
         QStringLiteral("RD"),
         1234.5f,
         18,
         2,
         {QStringLiteral("RD 1,234.50"), QStringLiteral("RD 1,234.50"), QStringLiteral("Subtotal"),
          QStringLiteral("RD 1,234.50"), QStringLiteral("ITBIS (18.%) "), QStringLiteral("RD 222.21"),
          QStringLiteral("RETENCION (2.%) "), QStringLiteral("RD 24.69")}},
    };
    for (const Caso& c : casos) {
        // Each case starts over with its own edition and a fresh page state, so the first case
        // cannot affect the second.
        EdicionActiva = Edicion{};
        EdicionActiva.Curvane = c.curvane;
        ReiniciarEstadoDePaginas();
        // List 1, the slot that Cotizar prints here, gets a schedule number.
        NumerosDeCartillas[1] = 12;
        // The sheet of the list's price record, whose rates are its own settings.
        DatosCotizacion precios;
        // Price records index their items from 1.
        precios.NumeroItems = 1;
        precios.Cantidad[1] = 1;
        precios.Unidad[1] = QStringLiteral("KGS ");
        precios.Codigo[1] = QStringLiteral("A");
        precios.Descripcion[1] = QStringLiteral("Barra figurada A");
        precios.Precio[1] = c.precio;
        precios.Moneda = c.moneda;
        precios.PorcentajeIVA = c.iva;
        precios.PorcentajeRetencion = c.retencion;
        // The sheet is built from the price record, so its currency, tax and retention come from
        // that record.
        SuperficieImpresion s = Cotizar(HojaDeCotizacion(precios), 1);
        const QStringList t = SoloTextos(s, 1);
        const qsizetype i = t.indexOf(QStringLiteral("1.00KGS "));
        ASSERT_GE(i, 0) << c.moneda.toStdString();
        // Case 1: 1234567.8 rounds to 1,234,568, and 12.5 % of it (154320.975) shows as 154,321
        // with "oo" cents. Case 2, Curvane: two decimals; 18 % of 1234.5 is 222.21 and 2 % is
        // 24.69, under ITBIS and RETENCION.
        EXPECT_EQ(t.mid(i + 1, c.esperado.size()), c.esperado) << c.moneda.toStdString();
    }
}
