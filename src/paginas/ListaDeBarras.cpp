// The bar-list pages: per element the title line, a row of column titles and one table row per
// definition line, with the line's figure drawn small in the first column.
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/GanchosMinimos.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "paginas/CeldaFigura.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/PaginasListas.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Centimetres to twips as a float, the unit every surface call in this file takes.
float T(float cm) {
    return float(CmATwips(cm));
}

// The format index is clamped into FormatosPagina, so an index below 0 uses the first format and
// one past the end uses the last.
const FormatoPagina& Formato(int16_t formato) {
    return FormatosPagina[size_t(std::clamp<int>(formato, 0, NumeroFormatosPagina - 1))];
}

// The columns of the bar list in their order, with the width of each in the page format; the two
// weight columns only when wider than 0.
struct ColumnaBarras {
    enum Clave { Diagrama, Cantidad, Diametro, Longitud, PesoTotal, PesoBascula, Notas } clave;
    float ancho;
};

// Diagrama always comes first; ImprimirRenglonDeBarra draws it apart and starts its column loop at
// 1. The notes column takes the location width. With AnchoPesoTotal 2 and AnchoPesoBascula 0 there
// are six columns: diagram, quantity, diameter, length, total weight, notes.
std::vector<ColumnaBarras> ColumnasBarras(const FormatoPagina& f) {
    std::vector<ColumnaBarras> c = {{ColumnaBarras::Diagrama, f.AnchoDiagrama},
                                    {ColumnaBarras::Cantidad, f.AnchoCantidad},
                                    {ColumnaBarras::Diametro, f.AnchoDiametro},
                                    {ColumnaBarras::Longitud, f.AnchoLongitud}};
    if (f.AnchoPesoTotal > 0) c.push_back({ColumnaBarras::PesoTotal, f.AnchoPesoTotal});
    if (f.AnchoPesoBascula > 0) c.push_back({ColumnaBarras::PesoBascula, f.AnchoPesoBascula});
    c.push_back({ColumnaBarras::Notas, f.AnchoUbicacion});
    return c;
}

// Fixed upper-case titles; the empty string after the switch is reached only for a value outside
// the enum.
QString TituloColumna(ColumnaBarras::Clave clave) {
    switch (clave) {
    case ColumnaBarras::Diagrama:
        return QStringLiteral("DIAGRAMA");
    case ColumnaBarras::Cantidad:
        return QStringLiteral("CANTIDAD");
    case ColumnaBarras::Diametro:
        return QStringLiteral("DIAMETRO");
    case ColumnaBarras::Longitud:
        return QStringLiteral("LONGITUD");
    case ColumnaBarras::PesoTotal:
        return QStringLiteral("PESO TOTAL");
    case ColumnaBarras::PesoBascula:
        return QStringLiteral("PESO BASCULA");
    case ColumnaBarras::Notas:
        return QStringLiteral("NOTAS");
    }
    return QString();
}

enum class ClaseRenglon { Barra, Joist, Conector, Pasajunta, Pilote, Malla };

// The first positive field decides, in the order bar index, joist index, connectors, dowel mark,
// pile mark. A row with both a bar and a joist index counts as a bar, and a row with none of these
// counts as mesh.
ClaseRenglon Clase(const LineaAnalizada& r) {
    if (r.IndiceBarra > 0) return ClaseRenglon::Barra;
    if (r.IndiceJoist > 0) return ClaseRenglon::Joist;
    if (r.ConConectores > 0) return ClaseRenglon::Conector;
    if (r.MarcaPasajunta > 0) return ClaseRenglon::Pasajunta;
    if (r.MarcaPilote > 0) return ClaseRenglon::Pilote;
    return ClaseRenglon::Malla;
}

// Weight of the row's pieces with the given length for a bar row (developed or cut length).
double PesoRenglon(const LineaAnalizada& r, ClaseRenglon clase, int16_t columnaPeso, float longitud) {
    switch (clase) {
    case ClaseRenglon::Barra: {
        // The bar index is clamped to 0..MaxBarras and the weight column to 0 or 1. Weight is
        // per-metre weight times length times pieces: 0.5 × 6.0 × 10 gives 30.
        const int16_t b = std::clamp<int16_t>(r.IndiceBarra, 0, MaxBarras);
        const float porMetro = Barras[size_t(b)].W[size_t(std::clamp<int16_t>(columnaPeso, 0, 1))];
        return double(porMetro * longitud) * double(r.Cantidad);
    }
    // Connectors weigh a fixed PesoConector each; length is ignored, so both weight columns show
    // the same figure.
    case ClaseRenglon::Conector:
        return double(PesoConector) * double(r.Cantidad);
    // These rows carry their own weight per piece; length is ignored here too.
    case ClaseRenglon::Joist:
    case ClaseRenglon::Pasajunta:
    case ClaseRenglon::Pilote:
        return double(r.Peso) * double(r.Cantidad);
    // Mesh weight is the sheet area, converted by AreaEnUnidades, times the catalogue weight per
    // square unit, times the pieces.
    case ClaseRenglon::Malla: {
        const int16_t m = std::clamp<int16_t>(r.IndiceMalla, 0, MaxMallas);
        return double(AreaEnUnidades(r.AreaMalla) * Mallas[size_t(m)].PesoPorMetroCuadrado) * double(r.Cantidad);
    }
    }
    return 0;
}

// The text of one cell of a row. Diagrama yields an empty string, and the caller writes nothing
// for empty texts.
QString TextoColumna(ColumnaBarras::Clave clave, const LineaAnalizada& r, int16_t columnaPeso,
                     int32_t cantidadElementos) {
    const ClaseRenglon clase = Clase(r);
    switch (clave) {
    case ColumnaBarras::Diagrama:
        return QString();
    case ColumnaBarras::Cantidad:
        return Str(r.Cantidad);
    case ColumnaBarras::Diametro:
        switch (clase) {
        case ClaseRenglon::Barra:
            return Barras[size_t(std::clamp<int16_t>(r.IndiceBarra, 0, MaxBarras))].Nomenclatura[1];
        case ClaseRenglon::Joist:
            // The joist index is checked against JoistSencillos; an index past its end gives an
            // empty cell.
            return size_t(r.IndiceJoist) < JoistSencillos.size() ? JoistSencillos[size_t(r.IndiceJoist)].Referencia
                                                                 : QString();
        case ClaseRenglon::Conector:
            return QStringLiteral("Estándar");
        case ClaseRenglon::Pasajunta:
            return QStringLiteral("Pasajuntas");
        case ClaseRenglon::Pilote:
            return QStringLiteral("Pilote");
        case ClaseRenglon::Malla:
            // A mesh's own name wins over the catalogue nomenclature of its index.
            return !r.NombreMalla.isEmpty() ? r.NombreMalla
                                            : Mallas[size_t(std::clamp<int16_t>(r.IndiceMalla, 0, MaxMallas))]
                                                  .Nomenclatura[1];
        }
        return QString();
    case ColumnaBarras::Longitud: {
        const QString longitud = Format(r.Longitud, QStringLiteral("#0.00#"));
        switch (clase) {
        case ClaseRenglon::Barra:
            // Except for figure types 12 and 14, a bar length over the maximum for that bar is
            // framed by "¡¡¡ " and " !!!" so it stands out on the page.
            if (r.TipoFigura != 12 && r.TipoFigura != 14 && LongitudExcedeMaxima(r.Longitud, r.IndiceBarra, -1))
                return QStringLiteral("¡¡¡ ") + longitud + QStringLiteral(" !!!");
            return longitud;
        case ClaseRenglon::Conector:
            return QString();
        case ClaseRenglon::Malla:
            // A mesh with all four ends at 0 shows its sheet width and length joined by " x ". Any
            // other mesh shows "ESPECIAL".
            if (r.Extremo1 + r.Extremo2 + r.Extremo3 + r.Extremo4 == 0)
                return Format(r.AnchoLamina, QStringLiteral("###0.00m")).trimmed() + QStringLiteral(" x ") +
                       Format(r.LargoLamina, QStringLiteral("###0.00m")).trimmed();
            return QStringLiteral("ESPECIAL");
        default:
            return longitud;
        }
    }
    // The total weight uses the developed length and the scale weight the cut length. The two
    // differ only for bar rows, since the other kinds ignore length.
    case ColumnaBarras::PesoTotal:
        return Format(PesoRenglon(r, clase, columnaPeso, r.Longitud), QStringLiteral("###0.0"));
    case ColumnaBarras::PesoBascula:
        return Format(PesoRenglon(r, clase, columnaPeso, r.LongitudCorte), QStringLiteral("###0.0"));
    case ColumnaBarras::Notas:
        // With more than one element the note gives pieces × elements, clamped to the int32 range:
        // 4 pieces in 3 elements print "(Total =12)".
        if (cantidadElementos > 1)
            return QStringLiteral("(Total =") +
                   Format(int32_t(std::clamp<int64_t>(int64_t(r.Cantidad) * cantidadElementos, INT32_MIN, INT32_MAX)),
                          QStringLiteral("####")) +
                   QStringLiteral(")");
        return QString();
    }
    return QString();
}

// Clears the flags the line notes gather, so each page starts with no notes.
void LimpiarNotasDeLinea() {
    GanchoElevado = false;
    AvisoPelosMalla = 0;
    AvisoTransporteMalla = 0;
}

}  // namespace

// One row of boxed column titles, AlturaFilaTitulos high, from the left margin. Each box is as
// wide as its column. The text goes in with style 4, in a single line, bottom-aligned and chopped
// to the box.
void ImprimirTitulosDeColumnas(int16_t formato, SuperficieImpresion& s, float y) {
    const FormatoPagina& f = Formato(formato);
    s.BrushStyle(bsTransparent);
    s.PenWidth(10);
    s.PenColor(ColorCuadros);
    float x = MargenIzquierdoPagina;
    const float abajo = y + f.AlturaFilaTitulos;
    for (const ColumnaBarras& c : ColumnasBarras(f)) {
        const float x2 = x + c.ancho;
        s.DrawRectangle(T(x), T(y), T(x2), T(abajo));
        EscribirEnCelda(s, T(x), T(y), T(x2), T(abajo), TituloColumna(c.clave), 4, false, 0, true);
        x = x2;
    }
}

// Draws one table row between y1 and y2 (cm). A columnaPeso below 0 is replaced by BaseDePesos and
// written back to the caller.
void ImprimirRenglonDeBarra(int16_t formato, SuperficieImpresion& s, const QString& texto, float y1, float y2,
                            int32_t cantidadElementos, int16_t numeroRenglon, int16_t& columnaPeso) {
    const FormatoPagina& f = Formato(formato);
    if (columnaPeso < 0) columnaPeso = BaseDePesos;
    // The columns read the analysis of the row as the caller left it.
    const LineaAnalizada registro = LineasAnalizadas[0];
    s.BrushStyle(bsTransparent);
    float x1 = MargenIzquierdoPagina;
    float x2 = x1 + f.AnchoDiagrama;

    // A positive row number is printed as "[n]" in 8 pt, right against the left edge of the table
    // and centred on the row's height. It is skipped when it would start within 10 twips of the
    // page's left edge.
    if (numeroRenglon > 0) {
        s.FontSize(8);
        const QString numero = QStringLiteral("[") + TextoPlano(numeroRenglon) + QStringLiteral("]");
        const double x = T(x1) - s.TextWidth(numero);
        const double y = (T(y1) + T(y2)) / 2 - s.TextHeight(numero) / 2;
        if (x > 10) {
            s.CurrentX(x);
            s.CurrentY(y);
            s.Print(numero);
        }
    }

    // The first column holds only the figure with its details, without texts, in ColorDiagramas.
    // Its box is drawn afterwards so the frame lies over the figure.
    s.PenColor(ColorDiagramas);
    OpcionesCelda o;
    o.Textos = false;
    o.CantidadElementos = 0;
    o.Norma = false;
    o.Detalles = true;
    o.Figura = true;
    DibujarFiguraEnCelda(s, texto, ColorDiagramas, 28, 0, x1, x2, y1, y2, 0.2f, 0.5f, o);
    s.PenWidth(10);
    s.PenColor(ColorCuadros);
    s.DrawRectangle(T(x1), T(y1), T(x2), T(y2));

    const std::vector<ColumnaBarras> columnas = ColumnasBarras(f);
    // From the second column on, each cell is boxed and then filled with style 5 text when its
    // text is not empty.
    for (size_t c = 1; c < columnas.size(); ++c) {
        x1 = x2;
        x2 = x1 + columnas[c].ancho;
        s.PenWidth(10);
        s.PenColor(ColorCuadros);
        s.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
        const QString t = TextoColumna(columnas[c].clave, registro, columnaPeso, cantidadElementos);
        if (!t.isEmpty()) EscribirEnCelda(s, T(x1), T(y1), T(x2), T(y2), t, 5, false, 0, true);
    }
}

// Nothing is printed for a list number outside 0..MaxListas.
void CrearPaginasListaDeBarras(SuperficieImpresion& s, const QImage& fondo, int16_t lista) {
    if (lista < 0 || lista > MaxListas) return;
    InstalarNotasDeLinea();
    const QString tercera = Cabecera3ElementoPorElemento;
    const QString codigo = QStringLiteral("FIG-FOR-008");
    const int16_t formato = FormatoActual;
    const FormatoPagina& f = Formato(formato);
    // Sets AltoEncabezado, where the body of each page starts, from the header lines of this list.
    CalcularAreasDePagina(s, tercera, false);
    const float altoPagina = TwipsACm(float(s.PageHeight()));
    float fondoPagina = altoPagina - MargenInferiorPagina;
    // The body ends at the higher of the two bottom margins. A 27.94 cm page with a page margin of
    // 1.5 and a format margin of 2.0 ends its body at 25.94.
    if (f.MargenInferior > MargenInferiorPagina) fondoPagina = altoPagina - f.MargenInferior;

    s.BrushStyle(bsTransparent);
    int16_t pagina = 1;
    LimpiarNotasDeLinea();
    IniciarPagina(s, fondo, tercera, pagina, lista, true, 0, codigo, true, true);
    float y = AltoEncabezado;
    PaginaDocumento = BasePaginas + 1;
    ContarPaginaDeDocumento();
    const int16_t elementos = std::clamp<int16_t>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    MostrarAvancePaginas(0, elementos + 1);

    // Order on a page break: new surface page, document page count, page number, cleared notes,
    // header, body start, document page number. The header needs the new page number, and y must
    // be reset after the header has set AltoEncabezado.
    auto nuevaPagina = [&]() {
        s.NewPage();
        ContarPaginaDeDocumento();
        ++pagina;
        LimpiarNotasDeLinea();
        IniciarPagina(s, fondo, tercera, pagina, lista, true, 0, codigo, true, true);
        y = AltoEncabezado;
        PaginaDocumento = BasePaginas + pagina;
    };

    // When the edition numbers rows, the count runs across all elements of the list and stops
    // growing at INT16_MAX.
    const bool numerar = VariantesDeEdicion().NumeraRenglones;
    int16_t contador = 0;
    for (int16_t e = 1; e <= elementos; ++e) {
        MostrarAvancePaginas(e, elementos + 1);
        const ElementoCartilla& el = Elementos(lista, e);
        // Elements with no pieces print nothing, not even a title.
        if (el.Cantidad <= 0) continue;
        const int32_t conectores = CantidadConectoresEnElemento(lista, e, 1);
        // Half a centimetre is left above each element's title.
        y += 0.5f;
        EstiloTexto& estilo = EstilosTexto[4];
        AplicarEstiloDeTexto(s, estilo, 0);
        // Breaks the page when one line of style 4 would pass the body's bottom.
        if (y + TwipsACm(float(s.TextHeight(QStringLiteral("A")))) > fondoPagina) nuevaPagina();
        const QString titulo = TituloDeElemento(lista, e, false);
        // The style is applied again because a page break in between draws the header in other
        // styles.
        AplicarEstiloDeTexto(s, estilo, 0);
        s.CurrentX(T(MargenIzquierdoPagina));
        s.CurrentY(T(y));
        // The trailing "\r" moves the print position to the next line, and y is read back from it
        // so the column titles start right below the title.
        s.Print(titulo + QStringLiteral("\r"));
        y = TwipsACm(float(s.CurrentY()));
        ImprimirTitulosDeColumnas(formato, s, y);
        y += f.AlturaFilaTitulos;

        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        // One extra row follows the element's lines when the element has connectors.
        const int n = lineas + (conectores > 0 ? 1 : 0);
        for (int k = 1; k <= n; ++k) {
            const bool esConector = k > lineas;
            const QString texto = esConector ? Str(conectores) + QStringLiteral(" CONECTOR") : el.Lineas[size_t(k)];
            // The connector row is analysed from its own text; its quantity already counts every
            // element, so it carries no total note.
            QString salida;
            int16_t columna = -1;
            // AnalizarLinea leaves the analysis in LineasAnalizadas[0]. Both the height choice
            // below and ImprimirRenglonDeBarra read it there, so it must run first.
            AnalizarLinea(texto, 0, 0, salida, columna, 0);
            // Figure types 1 and 15 use the basic-figure height and type 2 the polyline height.
            // Any other type, and the connector row, use the other height.
            float alto = f.AlturaFilaOtros;
            if (!esConector) {
                const int16_t tipo = LineasAnalizadas[0].TipoFigura;
                if (tipo == 1 || tipo == 15)
                    alto = f.AlturaFilaFigurasBasicas;
                else if (tipo == 2)
                    alto = f.AlturaFilaPolilineas;
            }
            // A row that would pass the bottom starts a new page, and it is never split across
            // pages.
            if (y + alto > fondoPagina) nuevaPagina();
            const float y2 = y + alto;
            if (numerar && contador < INT16_MAX) ++contador;
            // Reset to -1 for each row, so each row takes BaseDePesos again.
            int16_t columnaPeso = -1;
            ImprimirRenglonDeBarra(formato, s, texto, y, y2, esConector ? 1 : el.Cantidad, numerar ? contador : 0,
                                   columnaPeso);
            y = y2;
        }
    }
    // The progress display goes back to 0 once the list is done.
    MostrarAvancePaginas(0, elementos + 1);
    BasePaginas = PaginaDocumento;
}
