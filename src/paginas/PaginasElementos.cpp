// The element schedule pages: for each element a title line and a grid of equal cells, one per
// definition line, in which the figure drawers draw the line's figure with its texts.
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/GanchosMinimos.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "plataforma/SepareCampos.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "paginas/CeldaFigura.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/PaginasListas.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Layout in this file is kept in centimetres; the surface takes twips, so every coordinate goes
// through this conversion on its way to a drawing call.
float T(float cm) {
    return float(CmATwips(cm));
}

// The upper-cased second field of a line.
QString SegundoCampo(const QString& linea) {
    // The n >= 2 check guards the read of field 2. A line with fewer fields gives an empty result,
    // so it never matches any of the codes below.
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    return n >= 2 ? CamposTexto[2].toUpper() : QString();
}

bool HayCodigo(int16_t lista, int16_t elemento, const QString& codigo) {
    // An out-of-range slot or element gives false without touching Elementos. The line count is
    // clamped to 0..MaxLines so a bad count cannot read past Lineas, whose lines are read from
    // index 1.
    if (lista < 0 || lista > MaxListas || elemento < 1 || elemento > MaxElementos) return false;
    const ElementoCartilla& el = Elementos(lista, elemento);
    const int n = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    for (int k = 1; k <= n; ++k) {
        if (SegundoCampo(el.Lineas[size_t(k)]) == codigo) return true;
    }
    return false;
}

// Called at the start of every page, so the three note values are false, 0 and 0 on each new page
// whatever the previous page's cells left in them.
void LimpiarNotasDeLinea() {
    GanchoElevado = false;
    AvisoPelosMalla = 0;
    AvisoTransporteMalla = 0;
}

}  // namespace

bool HayCodigoP(int16_t lista, int16_t elemento) {
    return HayCodigo(lista, elemento, QStringLiteral("P"));
}
bool HayJoist(int16_t lista, int16_t elemento) {
    return HayCodigo(lista, elemento, QStringLiteral("JOIST"));
}
bool HayPasajuntas(int16_t lista, int16_t elemento) {
    return HayCodigo(lista, elemento, QStringLiteral("PASAJUNTA"));
}
bool HayPilotes(int16_t lista, int16_t elemento) {
    return HayCodigo(lista, elemento, QStringLiteral("PILOTE"));
}

// Val reads the number that starts just after '['. Only the text between the brackets is replaced,
// and both brackets are kept. For example, "MURO [3] EJE A" has i = 5 and j = 7, Val gives 3, and
// the result is "MURO [" + work name of slot 3 + "] EJE A".
QString SustituirObraEntreCorchetes(const QString& nombre) {
    const qsizetype i = nombre.indexOf(QLatin1Char('['));
    const qsizetype j = nombre.indexOf(QLatin1Char(']'));
    if (i < 0 || j <= i) return nombre;
    const double valor = Val(nombre.mid(i + 1));
    const int32_t n = CLng(valor);
    // A number that does not name a list slot leaves the name as it is.
    if (n < 0 || n > MaxListas) return nombre;
    return nombre.left(i + 1) + Cabeceras[size_t(n)].NombreObra + nombre.mid(j);
}

// A count of 1 gives "   (Es 1)"; 4 gives "   (Son 4) ". With weights, an element of 12.5 kg and
// count 4 adds "Peso/Elemento=  12.50Kg" and a total of 50.00Kg, with the product taken in double.
QString TituloDeElemento(int16_t lista, int16_t elemento, bool sinPeso) {
    const ElementoCartilla& el = Elementos(lista, elemento);
    QString etiqueta = el.Cantidad == 1 ? QStringLiteral("   (Es 1)")
                                        : QStringLiteral("   (Son ") + TextoPlano(el.Cantidad) + QStringLiteral(") ");
    if (!sinPeso) {
        const float w = SumarLineasElemento(lista, elemento);
        etiqueta += QStringLiteral("     Peso/Elemento=  ") + Format(w, QStringLiteral("###0.00Kg"));
        if (el.Cantidad != 1)
            etiqueta += QStringLiteral("   Peso ") + Str(el.Cantidad) + QStringLiteral(" elementos=") +
                        Format(double(w) * double(el.Cantidad), QStringLiteral("###0.00Kg"));
    }
    return SustituirObraEntreCorchetes(el.Nombre) + etiqueta;
}

void CrearPaginasFigurasPorElemento(SuperficieImpresion& s, const QImage& fondo, int16_t lista, bool soloPolilineas,
                                    bool produccionJoist, bool produccionPasajuntas, bool produccionPilotes) {
    // An out-of-range slot prints nothing and leaves BasePaginas unchanged.
    if (lista < 0 || lista > MaxListas) return;
    InstalarNotasDeLinea();
    const QString tercera = Cabecera3ElementoPorElemento;
    const QString codigo = QStringLiteral("FIG-FOR-008");
    CalcularAreasDePagina(s, tercera, false);
    const float izquierda = MargenIzquierdoPagina;
    // The right and bottom limits in cm are the page size converted from twips minus the margins.
    // Cells and titles are broken against these two values.
    const float derecha = TwipsACm(float(s.PageWidth())) - MargenDerechoPagina;
    const float fondoPagina = TwipsACm(float(s.PageHeight())) - MargenInferiorPagina;
    s.BrushStyle(bsTransparent);

    int16_t pagina = 1;
    LimpiarNotasDeLinea();
    IniciarPagina(s, fondo, tercera, pagina, lista, true, 0, codigo, true, true);
    float y = AltoEncabezado;
    // Document page numbers continue from BasePaginas, which is moved on at the end, so the next
    // builder numbers after this one.
    PaginaDocumento = BasePaginas + 1;
    ContarPaginaDeDocumento();
    const int16_t elementos = std::clamp<int16_t>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    MostrarAvancePaginas(0, elementos + 1);

    // Captures y and pagina by reference. Each new page clears the line notes, redraws the header,
    // puts y back under the header and keeps PaginaDocumento in step with pagina.
    auto nuevaPagina = [&]() {
        s.NewPage();
        ContarPaginaDeDocumento();
        ++pagina;
        LimpiarNotasDeLinea();
        IniciarPagina(s, fondo, tercera, pagina, lista, true, 0, codigo, true, true);
        y = AltoEncabezado;
        PaginaDocumento = BasePaginas + pagina;
    };

    // The word a line must carry in its second field under the filter in force; empty: every line.
    QString filtro;
    // When several flags are set, only the first in this order applies.
    if (soloPolilineas)
        filtro = QStringLiteral("P");
    else if (produccionJoist)
        filtro = QStringLiteral("JOIST");
    else if (produccionPasajuntas)
        filtro = QStringLiteral("PASAJUNTA");
    else if (produccionPilotes)
        filtro = QStringLiteral("PILOTE");

    // The counter runs across every element of the list, not per element. A connector cell
    // advances it but gets no reference, so the next number skips one.
    const bool numerar = VariantesDeEdicion().NumeraCeldas;
    int32_t contador = 0;
    for (int16_t e = 1; e <= elementos; ++e) {
        MostrarAvancePaginas(e, elementos + 1);
        const ElementoCartilla& el = Elementos(lista, e);
        // Elements with a count of 0 or less get neither a title nor cells.
        if (el.Cantidad <= 0) continue;
        // An element with connectors gets one extra cell after its lines, whose text is "<n>
        // CONECTOR". Under any filter that cell is skipped.
        const int32_t conectores = CantidadConectoresEnElemento(lista, e, 1);
        const bool celdaConector = conectores > 0;
        if (!filtro.isEmpty() && !HayCodigo(lista, e, filtro)) continue;

        EstiloTexto& estilo = EstilosTexto[4];
        AplicarEstiloDeTexto(s, estilo, 0);
        const float altoTitulo = TwipsACm(float(s.TextHeight(QStringLiteral("A"))));
        // The first check is for the title line, the second for one cell height. Either one breaks
        // the page, so a title is not printed where no row of cells fits below it.
        if (y + altoTitulo > fondoPagina) nuevaPagina();
        if (y + AlturaRectangulo > fondoPagina) nuevaPagina();

        const QString titulo = TituloDeElemento(lista, e, soloPolilineas);
        AplicarEstiloDeTexto(s, estilo, 0);
        s.CurrentX(T(izquierda));
        s.CurrentY(T(y));
        s.Print(titulo + QStringLiteral("\r"));
        // The cells start from the surface's position after the title has printed, not from a
        // computed line height.
        y = TwipsACm(float(s.CurrentY()));

        float x1 = izquierda, x2 = izquierda;
        float y1 = y, y2 = y + AlturaRectangulo;
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        const int n = lineas + (celdaConector ? 1 : 0);
        for (int k = 1; k <= n; ++k) {
            const bool esConector = k > lineas;
            const QString linea = esConector ? Str(conectores) + QStringLiteral(" CONECTOR") : el.Lineas[size_t(k)];
            if (!filtro.isEmpty() && (esConector || SegundoCampo(linea) != filtro)) continue;

            x2 = x1 + AnchoRectangulo;
            // When a cell would pass the right limit, the row wraps to the left margin one gap
            // lower. If that row would pass the bottom, a new page starts and the row is placed at
            // the header height that nuevaPagina put in y.
            if (x2 > derecha) {
                x1 = izquierda;
                x2 = x1 + AnchoRectangulo;
                y1 = y2 + SeparacionVerticalRectangulos;
                y2 = y1 + AlturaRectangulo;
                if (y2 > fondoPagina) {
                    nuevaPagina();
                    y1 = y;
                    y2 = y1 + AlturaRectangulo;
                }
            }
            QString referencia;
            if (numerar) {
                ++contador;
                if (!esConector) referencia = QStringLiteral("[") + TextoPlano(contador) + QStringLiteral("]");
            }
            OpcionesCelda o;
            o.Textos = true;
            o.CantidadElementos = esConector ? 0 : el.Cantidad;
            o.Referencia = referencia;
            o.Norma = false;
            o.Detalles = true;
            o.DetalleJoist = produccionJoist;
            o.DetallePasajunta = produccionPasajuntas;
            o.DetallePilote = produccionPilotes;
            o.CantidadDe = 0;
            o.Figura = true;
            // The figure is drawn first and the frame afterwards, so the frame lies over the
            // figure's edges.
            DibujarFiguraEnCelda(s, linea, ColorDiagramas, 28, 0, x1, x2, y1, y2, 0.25f, 0.4f, o);
            s.PenColor(ColorCuadros);
            s.PenWidth(10);
            s.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
            x1 = x2 + SeparacionHorizontalRectangulos;
        }
        // The next element starts one vertical gap below the bottom of this element's last row of
        // cells.
        y = y2 + SeparacionVerticalRectangulos;
    }
    MostrarAvancePaginas(0, elementos + 1);
    // BasePaginas is set to the last document page so the next page builder continues the
    // numbering.
    BasePaginas = PaginaDocumento;
}
