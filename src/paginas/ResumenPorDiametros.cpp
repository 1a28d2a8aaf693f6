// The summary page by diameter: the element-by-diameter grid, rows flowing onto further pages and
// columns that do not fit across the page set in further column groups, each repeating the first
// column.
#include <QRegularExpression>
#include <algorithm>

#include "cartilla/TablaListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "paginas/PaginasListas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Converts a length in centimetres to twips as a float, the unit the drawing calls below take.
float T(float cm) {
    return float(CmATwips(cm));
}

}  // namespace

// Reformats only text that reads as a plain number: an optional sign, digits that may carry
// thousands commas, and an optional decimal part. The commas are removed before Val, so "1,234.5"
// becomes "1,234.50". Blank text, a lone "." and anything else are returned unchanged.
QString TextoCeldaResumen(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?(\\d[\\d,]*)?(\\.\\d*)?\\s*$"));
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || limpio == QLatin1String(".") || !numero.match(texto).hasMatch()) return texto;
    QString sinMiles = limpio;
    sinMiles.remove(QLatin1Char(','));
    return Format(Val(sinMiles), QStringLiteral("#,##0.00"));
}

void CrearPaginaResumenPorDiametros(SuperficieImpresion& s, const QImage& fondo, int16_t lista) {
    const int R = std::max<int>(0, TablaListado.NumeroFilasTabla);
    const int C = std::max<int>(0, TablaListado.NumeroColumnasTabla);
    // Index 0 of both vectors is the title row and the name column, so rows 1..R and columns 1..C
    // are addressed directly; hence the size R + 1 and C + 1.
    FilasDePagina.assign(size_t(R) + 1, FilaDePagina{});
    ColumnasDePagina.assign(size_t(C) + 1, ColumnaDePagina{});
    const QString tercera = Cabecera3ElementoPorElemento;
    const QString codigo = QStringLiteral("FIG-FOR-006");
    CalcularAreasDePagina(s, tercera, false);
    const float arriba = AltoEncabezado;

    // Rows: a row that passes the bottom limit by any amount starts the next page, one row height
    // below the body top (the title row's place).
    const float alto = AlturaFilaResumenElementos;
    // Page height minus the bottom margin, in centimetres like the row positions.
    const float limite = TwipsACm(float(s.PageHeight())) - MargenInferiorPagina;
    FilasDePagina[0] = {1, arriba, alto};
    MostrarAvancePaginas(0, R);
    int16_t paginaFila = 1;
    float y = arriba + alto;
    for (int r = 1; r <= R; ++r) {
        MostrarAvancePaginas(r, R);
        // The test compares the row's bottom edge with the limit. A row that would cross it goes
        // to a fresh page, where it takes the second slot so that the title row's slot stays free.
        if (y + alto > limite) {
            ++paginaFila;
            y = arriba + alto;
        }
        FilasDePagina[size_t(r)] = {paginaFila, y, alto};
        y += alto;
    }
    // P is the number of pages the rows fill. Every column group repeats all P of them.
    const int P = paginaFila;

    // Columns: those that do not fit across the page go to the next column group.
    MostrarAvancePaginas(0, R);
    const float primera = AnchoNombreResumenElementos;
    const float otras = AnchoDatosResumenElementos;
    const float derecha = TwipsACm(float(s.PageWidth())) - MargenDerechoPagina;
    ColumnasDePagina[0] = {MargenIzquierdoPagina, primera, 0};
    int16_t grupo = 0;
    float x = MargenIzquierdoPagina + primera;
    for (int c = 1; c <= C; ++c) {
        // Each new group starts again just right of the repeated name column. So with a 3 cm name
        // column, 2 cm data columns and 9 cm of usable width, three data columns fit in each
        // group.
        if (x + otras > derecha) {
            ++grupo;
            x = MargenIzquierdoPagina + primera;
        }
        ColumnasDePagina[size_t(c)] = {x, otras, grupo};
        x += otras;
    }
    const int G = grupo;

    // Each column group prints every row page. For example, 2 groups over 3 row pages add 6 pages
    // after BasePaginas.
    TotalPaginasPrevisto = BasePaginas + (G + 1) * P;
    int pagina = 1;
    auto lapiz = [&]() {
        s.BrushStyle(bsTransparent);
        s.PenWidth(10);
        s.PenColor(ColorCuadros);
    };
    lapiz();
    // Page 1 is printed before the loop. Group 0 then finds h * P + 1 == pagina and does not open
    // another page.
    ImprimirEncabezadoEspecial(s, fondo, 0, tercera, int16_t(pagina), lista, 0, codigo, false, true, true);
    ContarPaginaDeDocumento();
    lapiz();
    auto nuevaPagina = [&](int h) {
        s.NewPage();
        ContarPaginaDeDocumento();
        ++pagina;
        ImprimirEncabezadoEspecial(s, fondo, int16_t(h), tercera, int16_t(std::min(pagina, int(INT16_MAX))), lista, 0,
                                   codigo, false, true, true);
        lapiz();
    };

    // Each cell draws its frame first. The name column (style 4) always gets its text, while a
    // data cell (style 5) is written only when its value is nonzero. The pen is set again before
    // the next frame is drawn.
    auto celda = [&](int r, int c, int16_t estilo, bool siempre) {
        const ColumnaDePagina& col = ColumnasDePagina[size_t(c)];
        const FilaDePagina& fila = FilasDePagina[size_t(r)];
        const float x1 = T(col.X), y1 = T(fila.Y), x2 = T(col.X + col.Ancho), y2 = T(fila.Y + fila.Alto);
        s.DrawRectangle(x1, y1, x2, y2);
        const QString texto = TablaListado.Texto(r, c);
        if (siempre || Val(texto) != 0) EscribirEnCelda(s, x1, y1, x2, y2, TextoCeldaResumen(texto), estilo, false, 0, true);
        lapiz();
    };

    for (int h = 0; h <= G; ++h) {
        // Group h begins on page h * P + 1. For a later group, a page is opened only when the
        // previous group ended elsewhere.
        if (h * P + 1 != pagina) nuevaPagina(h);
        MostrarAvancePaginas(0, R);
        for (int r = 1; r <= R; ++r) {
            MostrarAvancePaginas(r, R);
            // A row's page within group h is its row page plus h * P. With P = 3, a row on page 2
            // lands on page 5 in group 1.
            if (FilasDePagina[size_t(r)].Pagina + h * P > pagina) nuevaPagina(h);
            celda(r, 0, 4, true);
            for (int c = 1; c <= C; ++c) {
                if (ColumnasDePagina[size_t(c)].Grupo == h) celda(r, c, 5, false);
            }
        }
    }
    // Moves the document page base past this summary, so the pages composed next continue the
    // numbering.
    BasePaginas = TotalPaginasPrevisto;
    PaginaDocumento = BasePaginas;
}
