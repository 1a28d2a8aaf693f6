// The frame of the weight summary: the summaries it is built from, the title, the page start and the
// page break that every table uses, and at the end the order's total weight and the closing notes.
#include "paginas/ResumenPesos.h"

#include <algorithm>

#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Coladas.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Resumenes.h"
#include "entorno/Unidades.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/ResumenPesosInterno.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

// The invoice items gathered while the summary prints. They are emptied at the start only when the
// total-value column is shown, and AgregarItemFactura merges repeats into them.
std::vector<ItemFactura> ItemsFactura;

namespace {

const QString CodigoDocumento = QStringLiteral("FIG-FOR-008");

float T(float cm) {
    return float(CmATwips(cm));
}

float AltoTextoA(SuperficieImpresion& s) {
    return TwipsACm(float(s.TextHeight(QStringLiteral("A"))));
}

// Looks the JOIST item's name up among JoistSencillos from index 1 and returns that entry's
// summary value. It returns 0 for an item out of range or a name with no match.
float PrecioJoistPorOmision(int16_t item) {
    if (item < 1 || item > NumeroItemsJoist || size_t(item) >= ItemsJoist.size()) return 0;
    const QString& referencia = ItemsJoist[size_t(item)].Nombre;
    for (size_t f = 1; f < JoistSencillos.size(); ++f)
        if (JoistSencillos[f].Referencia == referencia) return JoistSencillos[f].ValorResumen;
    return 0;
}

// Set by RegistrarPrecioDeJoist. While it is null, PrecioJoistDeItem falls back to the table
// lookup above.
PrecioDeJoist proveedorPrecioJoist = nullptr;

// Editions whose summaries carry no prices: their price columns are hidden for good.
bool EdicionSinPrecios() {
    // Read only by ImprimirResumenDePesos, which sets both price-column widths to 0 for these
    // editions before the first page is started.
    const Edicion& e = EdicionActiva;
    return e.Cardal || e.Yelmar || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal ||
           e.Tesmar || e.Quenzel || e.Halvern || e.Dravon;
}

// The number of list slot `lista` as the order total names it: the number, and "_" with the
// sub-number when there is one.
QString NumeroDeLista(int16_t lista) {
    const size_t i = size_t(std::clamp<int>(lista, 0, MaxNumerosDeCartillas));
    return NumeroConsecutivo(int16_t(i));
}

void Vaciar(TablaResumenBarras& t) {
    // Every row of the table is filled with 0.
    for (auto& fila : t) fila.fill(0);
}

}  // namespace

void RegistrarPrecioDeJoist(PrecioDeJoist proveedor) {
    proveedorPrecioJoist = proveedor;
}

float PrecioJoistDeItem(int16_t item) {
    return proveedorPrecioJoist != nullptr ? proveedorPrecioJoist(item) : PrecioJoistPorOmision(item);
}

double EnKilogramos(double peso) {
    // Weights kept in pounds are multiplied by FactorLibra; weights already in kilograms pass
    // unchanged.
    return PesoEnLibras ? peso * FactorLibra : peso;
}

double Redondeado(double valor, const QString& patron) {
    // Rounds a value to what the pattern prints by formatting it and reading the text back. For
    // example, 12.346 with "0.00" gives 12.35.
    return Val(Format(valor, patron));
}

void AvisoUnaVez(const QString& texto, bool& mostrado) {
    // The caller owns the flag, so each flag shows its message at most once however often this is
    // called.
    if (mostrado) return;
    mostrado = true;
    MsgBox(texto, vbOKOnly);
}

void AgregarItemFactura(const QString& descripcion, double pesoKg, double precio) {
    // Items are merged only when both the description and the price are exactly equal; the weight
    // is then added to the first match. New items keep the order in which they were first seen.
    for (ItemFactura& i : ItemsFactura) {
        if (i.Descripcion == descripcion && i.Precio == precio) {
            i.Peso += pesoKg;
            return;
        }
    }
    ItemsFactura.push_back({descripcion, pesoKg, precio});
}

// The flags are meshes, bending machine, stirrup machine and standard bars. For example, false,
// true, true, false gives "RESUMEN BARRAS ESTRIBADORA", and all four true gives "RESUMEN TOTAL".
QString TituloResumenPesos(bool m, bool d, bool e, bool s) {
    if (m) {
        if (d && e) return s ? QStringLiteral("RESUMEN TOTAL") : QStringLiteral("BARRAS FIGURADAS Y MALLAS");
        if (d) return QStringLiteral("DOBLADORA Y MALLAS");
        if (e) return s ? QStringLiteral("ESTRIBADORA, ESTANDAR Y MALLAS") : QStringLiteral("ESTRIBADORA Y MALLAS");
        return s ? QStringLiteral("BARRAS ESTANDAR Y MALLAS") : QStringLiteral("RESUMEN MALLAS");
    }
    if (d && e) return s ? QStringLiteral("RESUMEN BARRAS FIGURADAS") : QStringLiteral("RESUMEN BARRAS ESTRIBADORA");
    if (d) return QStringLiteral("RESUMEN DOBLADORA");
    if (e) return s ? QStringLiteral("ESTRIBADORA Y ESTANDAR") : QStringLiteral("RESUMEN ESTRIBADORA");
    return s ? QStringLiteral("RESUMEN BARRAS ESTANDAR") : QStringLiteral("RESUMEN SIN NADA");
}

void EstadoResumen::NuevaPagina() {
    // paginas counts the page breaks of this summary and sets PaginaDocumento; pagina is capped at
    // INT16_MAX before it goes to the header. After the header is drawn, the pen and brush are set
    // again for the table frames, and y goes back to the first row position.
    s->NewPage();
    ContarPaginaDeDocumento();
    ++paginas;
    if (pagina < INT16_MAX) ++pagina;
    IniciarPagina(*s, *fondo, titulo, pagina, lista, true, 0, CodigoDocumento, true, true);
    PaginaDocumento = BasePaginas + paginas;
    s->PenWidth(10);
    s->PenColor(ColorCuadros);
    s->BrushStyle(bsTransparent);
    y = inicio;
}

void EstadoResumen::Celda(float x1, float y1, float x2, float y2, const QString& texto, int16_t estilo, bool marco) {
    if (marco) s->DrawRectangle(T(x1), T(y1), T(x2), T(y2));
    // A text wider than its cell is set smaller rather than cut.
    EscribirEnCeldaAjustada(*s, T(x1), T(y1), T(x2), T(y2), texto, estilo, false);
}

// The table title is centred over the summed column width; a table at x0 = 1 and 19 cm wide
// centres at 10.5 cm. Columns with a width of 0 or less get no title cell, which is how zeroed
// price columns disappear.
void EstadoResumen::TitulosDeTabla() {
    AplicarEstiloDeTexto(*s, EstilosTexto[1], 0);
    s->CurrentY(T(y));
    s->CurrentX(T(x0 + anchoTabla / 2) - s->TextWidth(tituloTabla) / 2);
    s->Print(tituloTabla);
    s->Print(QStringLiteral("\r\n  "));
    // y is read back from the surface after the line break, so the title cells start below
    // whatever height the title font took.
    y = TwipsACm(float(s->CurrentY()));
    float x = x0;
    for (const ColumnaResumen& c : columnas) {
        if (c.Ancho <= 0) continue;
        Celda(x, y, x + c.Ancho, y + ResumenPesoFilaTitulos, c.Titulo, 4);
        x += c.Ancho;
    }
    y += ResumenPesoFilaTitulos;
}

// Only positive widths are summed, matching the cells that TitulosDeTabla draws.
void EstadoResumen::IniciarTabla(const QString& t, float x, const std::vector<ColumnaResumen>& cols) {
    tituloTabla = t;
    x0 = x;
    columnas = cols;
    anchoTabla = 0;
    for (const ColumnaResumen& c : columnas) anchoTabla += std::max(0.0f, c.Ancho);
    AplicarEstiloDeTexto(*s, EstilosTexto[1], 0);
    // The page breaks when the title, the title row and one data row do not fit. It does not break
    // when y is already at the first row position, so a table too tall for any page does not break
    // endlessly.
    if (y + AltoTextoA(*s) + ResumenPesoFilaTitulos + ResumenPesoFilaDatos > limite && y > inicio) NuevaPagina();
    TitulosDeTabla();
}

void EstadoResumen::AsegurarFila(float alto) {
    // The same rule holds for single rows: no break at the top of a page. On a new page the column
    // titles are repeated while a table title is set; ImprimirTotalDelPedido clears it so the
    // total gets none.
    if (y + alto <= limite || y <= inicio) return;
    NuevaPagina();
    if (!tituloTabla.isEmpty()) TitulosDeTabla();
}

// The number is chosen in this order: in the Fendra edition, the schedule number looked up for the
// warehouse and centre; otherwise the slot's own number when it is not 0; then the looked-up
// number when it is 1 or more; and otherwise no number. The weight 1234.5 prints as "1234.50".
QString TextoPesoTotalPedido(int16_t lista, double total, int16_t centro) {
    const QString peso = Format(total, QStringLiteral("#####.00")).trimmed();
    const QString unidad = QStringLiteral("  ") + UnidadPeso(0);
    const QString igual = QStringLiteral(" =  ");
    if (EdicionActiva.Fendra) {
        const int32_t n = ObtenerNumeroDeCartilla(BodegaActual, centro);
        return QStringLiteral("PESO TOTAL DEL PEDIDO Nº") + Str(n) + igual + peso + unidad;
    }
    const size_t i = size_t(std::clamp<int>(lista, 0, MaxNumerosDeCartillas));
    if (NumerosDeCartillas[i] != 0)
        return QStringLiteral("PESO TOTAL PARA EL PEDIDO Nº") + NumeroDeLista(lista) + igual + peso + unidad;
    const int32_t n = ObtenerNumeroDeCartilla(BodegaActual, centro);
    if (n >= 1) return QStringLiteral("PESO TOTAL PARA EL PEDIDO Nº") + Str(n) + igual + peso + unidad;
    return QStringLiteral("PESO TOTAL DEL PEDIDO = ") + peso + unidad;
}

namespace {

void ImprimirTotalDelPedido(EstadoResumen& r) {
    SuperficieImpresion& s = *r.s;
    // The order total adds the weights of specials, bars and meshes.
    double total = 0;
    for (float p : r.pesoEspeciales) total += double(p);
    for (double p : r.pesoBarras) total += p;
    for (double p : r.pesoMallas) total += p;

    // Two empty lines below the last row, in the data style.
    r.tituloTabla.clear();
    AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
    float arriba = r.y + 2 * AltoTextoA(s);
    AplicarEstiloDeTexto(s, EstilosTexto[1], 0);
    const QString texto = TextoPesoTotalPedido(r.lista, total, r.opciones->Centro);
    // The box is 1 cm wider than the text, centred on 10.5 cm, and 0.7 cm high; a 9 cm text gets a
    // box from 5.5 to 15.5 cm. When the box does not fit, it goes to the top of a new page.
    const float ancho = TwipsACm(float(s.TextWidth(texto))) + 1.0f;
    if (arriba + 0.7f > r.limite) {
        r.NuevaPagina();
        arriba = r.inicio;
    }
    const float izquierda = 10.5f - ancho / 2, derecha = 10.5f + ancho / 2;
    s.DrawRectangle(T(izquierda), T(arriba), T(derecha), T(arriba + 0.7f));
    AplicarEstiloDeTexto(s, EstilosTexto[1], 0);
    s.FontBold(true);
    s.CurrentX(T(10.5f) - s.TextWidth(texto) / 2);
    // The text is centred on the box's middle line, 0.35 cm below its top.
    s.CurrentY(T(arriba + 0.35f) - s.TextHeight(texto) / 2);
    s.Print(texto);
    r.y = arriba + 0.7f;
}

// Printed at fixed positions from 26 cm down whatever the table reached, and only in the Dorsan
// edition.
void ImprimirNotaDeCierre(SuperficieImpresion& s) {
    s.FontSize(10);
    s.FontBold(true);
    s.CurrentY(T(26.0f));
    s.CurrentX(T(7.0f));
    s.Print(QStringLiteral("NOTA: "));
    s.CurrentX(T(8.4f));
    s.FontBold(false);
    s.Print(QStringLiteral("El material entregado se encuentra en"));
    s.FontBold(true);
    s.Print(QStringLiteral(" OPTIMAS CONDICIONES"));
    s.Print(QStringLiteral("\r\n"));
    s.CurrentX(T(8.4f));
    s.FontBold(false);
    s.Print(QStringLiteral("Faltantes serán asumidos por el conductor"));
    s.Print(QStringLiteral("\r\n"));
    s.CurrentX(T(12.7f));
    s.FontSize(7);
    s.FontBold(true);
    s.Print(QStringLiteral("ATT: DIRECCION DE FIGURACION Y DESPACHOS"));
}

}  // namespace

void ImprimirResumenDePesos(SuperficieImpresion& s, const QImage& fondo, int16_t lista,
                            OpcionesResumenPesos& opciones) {
    // An out-of-range slot prints nothing and leaves the page counters as they are.
    if (lista < 0 || lista > MaxListas) return;
    EstadoResumen r;
    r.s = &s;
    r.fondo = &fondo;
    r.lista = lista;
    r.opciones = &opciones;

    // The summary tables are zeroed before they are computed again, so nothing from an earlier
    // list survives into this one.
    Vaciar(ResumenFiguradasLongitud);
    Vaciar(ResumenFiguradasPeso);
    Vaciar(ResumenPorPesoLongitud);
    Vaciar(ResumenPorPesoPeso);
    for (auto& fila : ResumenJoist) fila.fill(0);
    // With SoloElemento set, every summary below is built by passing true for this flag.
    const bool desdeFilas = opciones.SoloElemento;
    CalcularResumen(lista, desdeFilas, -1);
    // These changes are written to the caller's options. In the Ulmeta edition bent bars are
    // always joined, and joined bent bars are never split by weight.
    if (EdicionActiva.Ulmeta) opciones.FiguradasJuntas = true;
    if (opciones.FiguradasJuntas) opciones.SepararPorPeso = false;
    // Only the groups that are switched on are computed. The per-weight summary is computed only
    // for the bending machine with weight separation on.
    if (opciones.ConEstribadora) CalcularResumenComerciales(lista, desdeFilas, -1);
    if (opciones.ConDobladora) {
        CalcularResumenFiguradas(lista, desdeFilas, -1, opciones.SepararPorPeso);
        if (opciones.SepararPorPeso) CalcularResumenPorPeso(lista, desdeFilas, -1);
    }
    if (opciones.ConEstandar) CalcularResumenEstandar(lista, desdeFilas, -1);

    r.titulo =
        TituloResumenPesos(opciones.ConMallas, opciones.ConDobladora, opciones.ConEstribadora, opciones.ConEstandar);
    Cabecera3ResumenPesos = r.titulo;
    TituloEncabezado = r.titulo;
    CalcularAreasDePagina(s, r.titulo, false);
    // The first row position is below the header, plus the title-row height, less 0.5 cm. It is
    // used both here and after every page break.
    r.inicio = AltoEncabezado + ResumenPesoFilaTitulos - 0.5f;
    r.limite = TwipsACm(float(s.PageHeight())) - MargenInferiorPagina;
    if (EdicionSinPrecios()) {
        ResumenPesoVUnitario = 0;
        ResumenPesoVTotal = 0;
    }
    IniciarPagina(s, fondo, r.titulo, 1, lista, false, 0, CodigoDocumento, true, true);
    ContarPaginaDeDocumento();
    PaginaDocumento = BasePaginas + 1;
    LeerColadas(lista);
    LeerProveedores(lista);
    // When the total-value column is hidden, the earlier invoice items are kept rather than
    // cleared.
    if (ResumenPesoVTotal > 0) ItemsFactura.clear();
    s.PenWidth(10);
    s.PenColor(ColorCuadros);
    s.BrushStyle(bsTransparent);
    r.y = r.inicio;

    // The sections print in a fixed order: bars, then meshes, then specials. Each one moves r.y on
    // and breaks pages through r, so the order total lands after the last section's rows.
    ImprimirSeccionesDeBarras(r);
    MostrarAvancePaginas(0, 0);
    if (opciones.ConMallas) ImprimirSeccionesDeMallas(r);
    if (opciones.ConEspeciales) ImprimirSeccionesEspeciales(r);

    ImprimirTotalDelPedido(r);
    ActualizarListas(0, 0, 0, 0, 0, 0);
    ImprimirNotaBajoPedido(s);
    if (EdicionActiva.Dorsan) ImprimirNotaDeCierre(s);
    // BasePaginas moves on by the pages this summary counted, so the next document continues the
    // numbering.
    BasePaginas += r.paginas;
    PaginaDocumento = BasePaginas;
}
