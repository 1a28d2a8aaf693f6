/*
 * Builds a quotation sheet from a price record and prints it as a paginated table with totals and
 * signature blocks. HojaDeCotizacion copies the priced items and fills in the payment form and
 * currency when they are missing. ImprimirCotizacion then prints the title and a five-column table
 * centred on the page. It starts a new page before a row would reach the signature area, then
 * prints the subtotal, the optional tax and retention, the total and the payment form. It borrows
 * and later restores the alignment of the shared text style 5, and adds its page count to
 * BasePaginas.
 */
#include "paginas/FirmasPagina.h"
#include "paginas/PaginaCotizacion.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "cartilla/TituloListado.h"
#include "cartilla/TotalesPeso.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Layout is worked out in centimetres, but the surface takes twips, so every coordinate passes
// through here.
float T(float cm) {
    return float(CmATwips(cm));
}

constexpr float AnchoTabla = 17.0f;

struct ColumnaCotizacion {
    const char* titulo;
    float ancho;
    int16_t alineacion;
};
// The widths add up to AnchoTabla (2.5 + 5 + 2.5 + 3 + 4 = 17), which centres the table and sets
// the right edge of the amounts, so a changed width must keep that sum.
constexpr ColumnaCotizacion ColumnasCotizacion[5] = {
    {"REFERENCIA", 2.5f, 0},     {"DESCRIPCION", 5.0f, 0}, {"CANTIDAD", 2.5f, 1},
    {"Valor/Unitario", 3.0f, 1}, {"Valor/Total", 4.0f, 1},
};

// Height (cm) that the signature blocks take at the page foot, from their first line down.
float AltoFirmas(SuperficieImpresion& s) {
    // Measured with the default text style: 2 cm plus four text lines, so a 0.5 cm line gives 4
    // cm.
    EstiloTexto e;
    IniciarEstiloDeTexto(e);
    AplicarEstiloDeTexto(s, e, 0);
    return 2.0f + 4 * TwipsACm(float(s.TextHeight(QStringLiteral("A"))));
}

}  // namespace

HojaCotizacion HojaDeCotizacion(const DatosCotizacion& precios) {
    HojaCotizacion hoja;
    // A negative count gives no items and a larger one is cut to MaxItemsPrecio; the record's
    // slots are read from 1 to n.
    const int n = std::clamp<int>(precios.NumeroItems, 0, MaxItemsPrecio);
    for (size_t i = 1; i <= size_t(n); ++i)
        hoja.Partidas.push_back(
            {precios.Cantidad[i], precios.Unidad[i], precios.Codigo[i], precios.Descripcion[i], precios.Precio[i]});
    hoja.PorcentajeIVA = precios.PorcentajeIVA;
    hoja.PorcentajeRetencion = precios.PorcentajeRetencion;
    // A code below 1 becomes 200, which TextoFormaDePago prints as "Contado".
    hoja.FormaDePago = precios.FormaDePago < 1 ? int16_t(200) : precios.FormaDePago;
    hoja.Moneda = precios.Moneda.isEmpty() ? MonedaPorOmision() : precios.Moneda;
    return hoja;
}

// Any code not listed yields an empty string, so the payment line prints blank.
QString TextoFormaDePago(int16_t codigo) {
    switch (codigo) {
        case 200:
            return QStringLiteral("Forma de pago:   Contado");
        case 201:
            return QStringLiteral("Forma de pago:   Anticipo");
        case 202:
            return QStringLiteral("Forma de pago:   Contra entrega");
        case 208:
            return QStringLiteral("Forma de pago:   A 8 días");
        case 215:
            return QStringLiteral("Forma de pago:   A 15 días");
        case 222:
            return QStringLiteral("Forma de pago:   CREDITO");
        case 230:
            return QStringLiteral("Forma de pago:   A 30 días");
        case 260:
            return QStringLiteral("Forma de pago:   A 60 días");
        default:
            return QString();
    }
}

void ImprimirCotizacion(SuperficieImpresion& s, const QImage& fondo, int16_t lista, int16_t centro,
                        const HojaCotizacion& hoja) {
    const bool curvane = EdicionActiva.Curvane;
    const QString moneda = hoja.Moneda + QStringLiteral(" ");
    // The Curvane edition rounds amounts to four decimals before adding them up; the others round
    // to whole units.
    const QString formatoRedondeo = curvane ? QStringLiteral("###########0.0000") : QStringLiteral("###########0");
    const QString formatoValores = curvane ? QStringLiteral("###,###,##0.00##") : QStringLiteral("###,###,##0.oo");
    const QString codigo = QStringLiteral("FIG-FOR-006");
    const QString tercera = Cabecera3ResumenPesos;
    const float altoTitulos = ResumenPesoFilaTitulos;
    const float altoDatos = ResumenPesoFilaDatos;

    // The page areas must exist before AltoEncabezado and the page width are read below.
    CalcularAreasDePagina(s, tercera, false);
    const float arriba = AltoEncabezado + altoTitulos;
    // Centres the table, so on a 21.59 cm page it starts at 10.795 − 8.5 = 2.295 cm.
    const float xTabla = TwipsACm(float(s.PageWidth())) / 2 - AnchoTabla / 2;
    int paginas = 1;
    IniciarPagina(s, fondo, tercera, 1, lista, false, 0, codigo, true, true);
    ContarPaginaDeDocumento();

    QString titulo;
    // A list number gives an order title; otherwise the quotation number comes from BodegaActual
    // and centro, and a number below 1 shows an error and prints the sheet untitled.
    if (lista >= 1) {
        titulo = QStringLiteral("COTIZACION PEDIDO No") + DescripcionPedido(lista) + QStringLiteral("\r\n");
    } else {
        const int32_t numero = NumeroDeCartilla(BodegaActual, centro);
        if (numero >= 1) {
            titulo = QStringLiteral("COTIZACION No") + Str(numero) + QStringLiteral("\r\n");
        } else {
            MsgBox(QStringLiteral("Error en NÚMERO de cotización  (9845)"), vbOKOnly);
            titulo = QStringLiteral("Cotización sin número");
        }
    }

    float y = arriba;
    // The title is centred over the table, and y is read back from CurrentY after printing so the
    // column titles start below it; with columnas false only the title is printed.
    auto encabezadoDeTabla = [&](bool columnas) {
        AplicarEstiloDeTexto(s, EstilosTexto[1], 0);
        s.CurrentX(T(xTabla + AnchoTabla / 2) - s.TextWidth(titulo) / 2);
        s.CurrentY(T(y));
        s.Print(titulo);
        s.Print(QStringLiteral("\r  "));
        y = TwipsACm(float(s.CurrentY()));
        if (!columnas) return;
        float x = xTabla;
        for (const ColumnaCotizacion& c : ColumnasCotizacion) {
            s.DrawRectangle(T(x), T(y), T(x + c.ancho), T(y + altoTitulos));
            EscribirEnCelda(s, T(x), T(y), T(x + c.ancho), T(y + altoTitulos), QString::fromUtf8(c.titulo), 4, false, 0,
                            true);
            x += c.ancho;
        }
        y += altoTitulos;
    };
    encabezadoDeTabla(true);

    // Rows stop above the signature blocks; a row that would reach them goes to the next page.
    const float limiteFilas = TwipsACm(float(s.PageHeight())) - AltoFirmas(s) - 0.3f;
    EstiloTexto& datos = EstilosTexto[5];
    // The row loop overwrites the shared style's alignment for each column; it is restored near
    // the end.
    const int16_t alineacionPropia = datos.Alineacion;
    auto nuevaPagina = [&](bool columnas) {
        s.NewPage();
        ContarPaginaDeDocumento();
        ++paginas;
        // The page number is capped to fit the int16_t parameter.
        IniciarPagina(s, fondo, tercera, int16_t(std::min(paginas, int(INT16_MAX))), lista, true, 0, codigo, true,
                      true);
        y = arriba;
        encabezadoDeTabla(columnas);
    };

    double subtotal = 0;
    for (const PartidaCotizacion& p : hoja.Partidas) {
        // Rows whose quantity is not above zero are skipped entirely: no cell, no page break, no
        // subtotal.
        if (!(p.Cantidad > 0)) continue;
        if (y + altoDatos > limiteFilas) nuevaPagina(true);
        const float y1 = y, y2 = y + altoDatos;
        y = y2;
        // The quantity is rounded to nine decimals and narrowed to float before it is multiplied
        // by the price.
        const float cantidad = float(Val(Format(p.Cantidad, QStringLiteral("#####.000000000"))));
        const float valor = p.Precio * cantidad;
        const QString textos[5] = {
            p.Codigo, p.Descripcion, Format(p.Cantidad, QStringLiteral("#####.00")) + p.Unidad.left(4),
            moneda + Format(double(p.Precio), formatoValores), moneda + Format(double(valor), formatoValores)};
        float x = xTabla;
        for (int c = 0; c < 5; ++c) {
            datos.Alineacion = ColumnasCotizacion[c].alineacion;
            const float ancho = ColumnasCotizacion[c].ancho;
            s.DrawRectangle(T(x), T(y1), T(x + ancho), T(y2));
            EscribirEnCelda(s, T(x), T(y1), T(x + ancho), T(y2), textos[c], 5, false, 0, true);
            x += ancho;
        }
        // Each row adds its value rounded by formatoRedondeo, so outside Curvane a row of 1234.6
        // adds 1235, while the row itself shows 1234.60.
        subtotal += Val(Format(double(valor), formatoRedondeo));
    }

    // The totals: their lines must stand above the signature blocks as well.
    s.FontBold(true);
    s.FontSize(14);
    const float linea = TwipsACm(float(s.TextHeight(QStringLiteral("A"))));
    // The subtotal line, the total line with its blank line, and the payment line; each tax adds
    // two lines because it ends with two line breaks.
    int lineas = 1 + 2 + 1;
    if (hoja.PorcentajeIVA > 0) lineas += 2;
    if (hoja.PorcentajeRetencion > 0) lineas += 2;
    // A page that holds no row yet is not broken again, even when the totals do not fit on it.
    if (y + altoDatos + lineas * linea > limiteFilas && y > arriba) {
        // The totals alone on a page: the title without the column titles.
        nuevaPagina(false);
        // The new page's title switched to style 1, so the totals font is set again.
        s.FontBold(true);
        s.FontSize(14);
    }
    // Amounts end at the table's right edge, less style 5's side margin.
    const double derecha = T(xTabla + AnchoTabla - datos.MargenLateral);
    auto importe = [&](const QString& etiqueta, double monto, const QString& saltos) {
        s.CurrentX(T(10.0f));
        s.Print(etiqueta);
        const QString texto = moneda + Format(monto, formatoValores);
        s.CurrentX(derecha - s.TextWidth(texto));
        s.Print(texto + saltos);
    };
    s.CurrentY(T(y + altoDatos));
    importe(QStringLiteral("Subtotal"), subtotal, QStringLiteral("\r\n"));
    double iva = 0, retencion = 0;
    if (hoja.PorcentajeIVA > 0) {
        // The tax is the percentage of the rounded subtotal, rounded the same way: 19 % of
        // 1,000,000 gives 190,000.
        iva = double(float(Val(Format(double(hoja.PorcentajeIVA) * subtotal / 100, formatoRedondeo))));
        importe((curvane ? QStringLiteral("ITBIS (") : QStringLiteral("IVA (")) +
                    Format(double(hoja.PorcentajeIVA), QStringLiteral("##.##")).trimmed() + QStringLiteral("%) "),
                iva, QStringLiteral("\r\n\r\n"));
    }
    if (hoja.PorcentajeRetencion > 0) {
        retencion = double(float(Val(Format(double(hoja.PorcentajeRetencion) * subtotal / 100, formatoRedondeo))));
        importe(QStringLiteral("RETENCION (") +
                    Format(double(hoja.PorcentajeRetencion), QStringLiteral("##.##")).trimmed() + QStringLiteral("%) "),
                retencion, QStringLiteral("\r\n\r\n"));
    }
    s.CurrentX(T(10.0f));
    s.Print(QStringLiteral("Total cotización"));
    s.FontUnderline(true);
    // Retention is subtracted and IVA added; either is zero when its percentage is not above zero.
    const QString total = moneda + Format(subtotal + iva - retencion, formatoValores);
    s.CurrentX(derecha - s.TextWidth(total));
    s.Print(total + QStringLiteral("\r\n\r\n"));
    s.FontUnderline(false);
    s.CurrentX(T(10.0f));
    s.Print(TextoFormaDePago(hoja.FormaDePago) + QStringLiteral("\r\n"));

    BloqueFirma izquierdo, central, derecho;
    IniciarEstiloDeTexto(izquierdo.Estilo);
    IniciarEstiloDeTexto(central.Estilo);
    IniciarEstiloDeTexto(derecho.Estilo);
    // The central block stays empty in both editions.
    if (curvane) {
        izquierdo.Lineas[1] = QStringLiteral("REPRESENTANTE DE VENTAS");
        izquierdo.Lineas[2] =
            QStringLiteral("FECHA : ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        derecho.Lineas[1] = QStringLiteral("APROBACIÓN DEL CLIENTE");
        derecho.Lineas[2] = QStringLiteral("FIRMA Y SELLO");
    } else {
        izquierdo.Lineas[1] = QStringLiteral("ELABORÓ");
        derecho.Lineas[1] = QStringLiteral("APROBÓ");
    }
    CalcularAlturasCotizacion(s, izquierdo, central, derecho);
    // Restores the alignment saved before the rows.
    datos.Alineacion = alineacionPropia;
    // The running page base grows by this document's pages, so the next document continues the
    // numbering.
    BasePaginas += paginas;
    PaginaDocumento = BasePaginas;
}
