/*
 * Lays out the graphic figuring order of a list: a table of the list's rows with each row's figure
 * drawn in the DIAGRAMA column, grouped into blocks by row kind and catalogue index with subtitles
 * and weight totals. OrdenGrafica plans before it draws: PlanearFilas gives every row a page and a
 * top, PlanearBandas splits the columns into bands one page wide, and Crear then walks all rows
 * once per band, starting a page whenever a row's planned page, shifted by the band, passes the
 * current one. Positions go into the shared FilasDePagina and ColumnasDePagina, and BasePaginas,
 * PaginaDocumento and TotalPaginasPrevisto are advanced for the lists rendered after it.
 * OpcionesOrdenDeVista chooses, per view, which rows get figures and which extras are printed.
 */
#include "paginas/OrdenGrafica.h"

#include <QRectF>
#include <algorithm>
#include <vector>

#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "cartilla/TituloListado.h"
#include "entorno/Unidades.h"
#include "entorno/Consecutivos.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/OperacionesEspeciales.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/TextosDeCelda.h"
#include "especiales/Joist.h"
#include "paginas/CeldaFigura.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NotasDeLinea.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

// Background picture of the current format: loaded by PrepararFondo, reloaded on new pages and
// handed to the page start.
QImage ImagenFondoListas;

namespace {

// Centimetres to twips as float, for the surface calls that take float coordinates.
float T(float cm) {
    return float(CmATwips(cm));
}

QString Peso(float valor) {
    return Format(valor, FormatoDosDecimales);
}

// One call of the order: the options, the planning of rows and bands and the page flow.
class OrdenGrafica {
public:
    // The format index is clamped into the format table before f_ binds to its entry, so f_ always
    // names an existing format.
    OrdenGrafica(SuperficieImpresion& s, const QImage& fondo, int16_t lista, const OpcionesOrdenGrafica& o)
        : s_(s),
          fondo_(fondo),
          lista_(lista),
          o_(o),
          formato_(int16_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1))),
          f_(FormatosPagina[size_t(formato_)]) {}

    void Crear();

private:
    // Rows are 1..n_; any other index reads as empty text, which Clase then counts as a bar row
    // (0).
    QString Texto(int i) const { return i >= 1 && i <= n_ ? Filas.TextoFila[size_t(i)] : QString(); }
    // Index 0 answers 99 without reading the table.
    int Indice(int i) const { return i == 0 ? 99 : Filas.IndiceFila[size_t(i)]; }
    // The kind of a row by the beginning of its text: meshes, joists, connectors, dowels, piles, bars.
    int Clase(int i) const {
        const QString t = Texto(i).toUpper();
        if (t.startsWith(QLatin1Char('M'))) return 1;
        if (t.startsWith(QLatin1String("JOIST"))) return 2;
        if (t.startsWith(QLatin1String("CONECTOR"))) return 3;
        if (t.startsWith(QLatin1String("PASAJUNTA"))) return 4;
        if (t.startsWith(QLatin1String("PILOTE"))) return 5;
        return 0;
    }
    // A block is a run of rows of one kind and one catalogue index. A run of dowel rows is one block
    // whatever numbers its rows carry, and a row of another kind starts a new block even when its
    // index happens to equal the previous one (bar type 1 followed by mesh type 1).
    bool CambioDeBloque(int i, int item) const {
        // Kinds are compared only from row 2, since row 1 has no row before it; for row 1 only the
        // index decides.
        if (i >= 2) {
            const int antes = Clase(i - 1), ahora = Clase(i);
            if (antes != ahora) return true;
            if (ahora == 4) return false;
        }
        return Indice(i) != item;
    }
    // Used for the continuation title; a row number below 1 is never in a block.
    bool MismoBloque(int a, int b) const {
        if (a < 1 || b < 1) return false;
        if (Clase(a) != Clase(b)) return false;
        return Clase(a) == 4 || Indice(a) == Indice(b);
    }
    // Planning and printing both ask this, so the room PlanearFilas leaves for totals matches the
    // totals TotalesDeBloque prints.
    bool Subtotales() const { return f_.ImprimirSubtotales != 0 && OrdenarPorReferencia == 0; }
    QString NombreBarra(int item) const {
        return item >= 1 && item <= MaxBarras ? Barras[size_t(item)].Nomenclatura[1] : QString();
    }
    QString NombreMalla(int item) const {
        return item >= 1 && item <= MaxMallas ? Mallas[size_t(item)].Nomenclatura[1] : QString();
    }
    QString ReferenciaJoist(int item) const {
        return item >= 1 && size_t(item) < JoistSencillos.size() ? JoistSencillos[size_t(item)].Referencia : QString();
    }

    // A bar block with a scale weight prints its totals on two lines: the room of the second one
    // (cm), so that the next block's subtitle does not fall on it.
    float LineaDeBascula(int ultima, int item) {
        // Only a bar block with a valid bar index and a scale subtotal above zero gets the extra
        // line; the !(… > 0) test also leaves out NaN.
        if (Clase(ultima) != 0 || item < 1 || item > MaxBarras || !(SubtotalPesoBasculaBarras[size_t(item)] > 0))
            return 0;
        // The height is measured in style 4, the style the totals print in, so planning leaves the
        // surface in style 4; e.g. a 0.45 cm line turns the 1.2 cm gap into 1.65 cm.
        AplicarEstiloDeTexto(s_, EstilosTexto[4], 0);
        return TwipsACm(float(s_.TextHeight(QStringLiteral("A"))));
    }
    void PlanearFilas();
    void PlanearBandas();
    void PrepararFondo();
    void Encabezado(int banda, bool nueva);
    void NuevaPagina(int banda);
    void TituloOrden();
    void CeldaFigura(int i, int banda);
    void Marca(float x2, float y2, const QString& texto);
    // Where the mark will stand (twips) in the font in force.
    QRectF ZonaDeMarca(float x2, float y2, const QString& texto);
    // The subtitle of the block that row i begins (its catalogue index `item`) and its top (cm).
    QString TextoSubtitulo(int i, int item) const;
    float AlturaSubtitulo(int i) const;
    // Where the subtitle of the block that the next row begins will stand (twips), when it falls on
    // row i: without subtotals no room is left between two blocks, and the subtitle, 0.4 cm above
    // the next row, is printed over the bottom of row i.
    std::vector<QRectF> ZonasDelSubtituloSiguiente(int i);
    void Subtitulo(int i);
    void CeldasDeTexto(int i, int banda);
    void TotalesDeBloque(int ultima, bool finDeBanda);
    void TotalesDeLista();

    SuperficieImpresion& s_;
    const QImage& fondo_;
    int16_t lista_;
    const OpcionesOrdenGrafica& o_;
    int16_t formato_;
    const FormatoPagina& f_;
    // Row count, clamped to 0..MaxFilas.
    int n_ = 0;
    // Index of the last column; -1 when the table has none.
    int C_ = -1;
    // Number of the current page in the whole document, continuing from BasePaginas.
    int pagina_ = 0;
    // Pages one band takes: 1 plus every page break PlanearFilas plans.
    int porBanda_ = 1;
    // Index of the last band; 0 when all columns fit one page width.
    int G_ = 0;
    int fila_ = 1;
    // Catalogue index of the block being drawn, moved on only after the ending block's totals are
    // printed.
    int item_ = 0;
    // Top of the first row on a page, cm: the header height plus the title row.
    float cuerpo_ = 0;
    float disponible_ = 0;
    float anchoUtil_ = 0;
    // Bottom of the last cell drawn, cm; the block totals go 0.2 cm under it.
    float fondoCelda_ = 0;
    QString archivoFondo_;
    bool hayFondo_ = false;
    int colDiagrama_ = ColumnaOculta;
    int colUbicacion_ = ColumnaOculta;
};

void OrdenGrafica::Crear() {
    n_ = std::clamp<int>(Filas.NumeroFilas, 0, MaxFilas);
    C_ = std::clamp<int>(TablaListado.NumeroColumnasTabla, 0, MaxColumnasListado) - 1;
    // Sets AltoEncabezado for the fixed-height header; the page-per-diameter option then moves the
    // body 1.5 cm lower to make room for the order title.
    CalcularAreasDePagina(s_, f_.Cabecera3, true);
    const float altoPagina = TwipsACm(float(s_.PageHeight()));
    disponible_ = altoPagina - f_.MargenInferior;
    // The production record takes 1.8 cm (three 0.6 cm rows) plus 0.5 cm above the bottom margin;
    // e.g. a 27.9 cm page with a 2 cm margin leaves rows down to 23.6 cm.
    if (o_.ConRegistroProduccion) disponible_ -= 1.8f + 0.5f;
    if (o_.PaginaPorDiametro) AltoEncabezado += 1.5f;
    cuerpo_ = AltoEncabezado + f_.AlturaFilaTitulos;
    anchoUtil_ = TwipsACm(float(s_.PageWidth())) - MargenDerechoPagina;
    // Row 0 stands for the title row: page 1, top at the header, height of the format's title row;
    // AlturaSubtitulo compares rows against it.
    FilasDePagina.assign(size_t(n_) + 1, FilaDePagina{});
    FilasDePagina[0] = {1, AltoEncabezado, f_.AlturaFilaTitulos};
    if (o_.OrdenEspecial) PrepararOrdenGraficaEspecial(lista_);
    PrepararFondo();
    PlanearFilas();
    PlanearBandas();
    // Every band repeats the list's page sequence, so the list takes (G_+1)*porBanda_ pages; e.g.
    // 2 bands of 3 pages after 4 earlier pages expects 10.
    TotalPaginasPrevisto = BasePaginas + (G_ + 1) * porBanda_;

    s_.BrushStyle(bsTransparent);
    // item_ starts at the first row's index so row 1 opens no block and prints no totals for a
    // block before it.
    item_ = n_ >= 1 ? Indice(1) : 0;
    fila_ = 1;
    Filas.IndiceFila[0] = 99;
    // The first list of a rendering draws on the page the surface already has; a later list starts
    // a new page, which NuevaPagina counts and numbers BasePaginas + 1.
    if (BasePaginas == 0) {
        pagina_ = 1;
        ContarPaginaDeDocumento();
        Encabezado(0, false);
        TituloOrden();
    } else {
        pagina_ = BasePaginas;
        NuevaPagina(0);
    }
    MostrarAvancePaginas(0, n_ + 1);
    // CeldaFigura draws no figure when the index found for DIAGRAMA lies outside 0..C_.
    colDiagrama_ = IndiceColumna(QStringLiteral("DIAGRAMA"));
    colUbicacion_ = IndiceColumna(QStringLiteral("UBICACION"));

    // Each band walks all rows again but draws only its own columns; from band 1 on, a page is
    // started first and the block state reset.
    for (int g = 0; g <= G_; ++g) {
        item_ = n_ >= 1 ? Indice(1) : 0;
        fila_ = 1;
        if (g > 0) NuevaPagina(g);
        MostrarAvancePaginas(0, n_ + 1);
        for (int i = 1; i <= n_; ++i) {
            bool inicio = false;
            // On a block change the ending block's totals are printed under its last cell, using
            // the old item_, before item_ moves on.
            if (CambioDeBloque(i, item_)) {
                inicio = true;
                TotalesDeBloque(i - 1, false);
                if (o_.ConRegistroProduccion) ImprimirEncabezadoProduccion(s_);
                item_ = Indice(i);
            }
            fila_ = i;
            MostrarAvancePaginas(i, n_ + 1);
            // Planned pages belong to band 0; band g adds g*porBanda_. E.g. with porBanda_ 3 and
            // BasePaginas 0, band 1 opens page 4, and a row planned on page 2 starts page 5.
            if (FilasDePagina[size_t(i)].Pagina + g * porBanda_ > pagina_) NuevaPagina(g);
            CeldaFigura(i, g);
            // The subtitle follows the figure cell; it is printed at each block start and on row 1
            // of every band, unless the list is ordered by reference or the index is 0.
            if (OrdenarPorReferencia == 0 && (inicio || i == 1) && item_ != 0) Subtitulo(i);
            CeldasDeTexto(i, g);
        }
        if (n_ >= 1) TotalesDeBloque(n_, true);
        // List totals come only after the last band.
        if (o_.TotalesFinales && g == G_) TotalesDeLista();
        if (o_.ConRegistroProduccion) ImprimirEncabezadoProduccion(s_);
    }
    MostrarAvancePaginas(0, n_ + 1);
    // The next list continues from the last page used here.
    BasePaginas = pagina_;
    PaginaDocumento = pagina_;
}

void OrdenGrafica::PlanearFilas() {
    // Planned pages count from the page after the earlier lists, matching the number pagina_
    // reaches on this list's first page.
    int pagina = BasePaginas + 1;
    porBanda_ = 1;
    float y = cuerpo_;
    int item = n_ >= 1 ? Indice(1) : 0;
    for (int i = 1; i <= n_; ++i) {
        if (CambioDeBloque(i, item)) {
            // The ending block's totals take 1.2 cm plus any scale line; e.g. a block ending at 20
            // cm starts the next one at 21.2 cm.
            if (Subtotales()) y += 1.2f + LineaDeBascula(i - 1, item);
            item = Indice(i);
            // With a page per diameter each new block starts a page, counted as one more page of
            // the band.
            if (o_.PaginaPorDiametro) {
                ++pagina;
                ++porBanda_;
                y = cuerpo_;
            }
        }
        const float alto = Filas.AltoFila[size_t(i)];
        // A row that would pass the available height moves to the next page's body top; e.g. body
        // at 8 cm, limit 25 cm, y 24 cm and a 2 cm row: the row goes to 8 cm on the next page.
        if (y + alto > disponible_) {
            ++pagina;
            ++porBanda_;
            y = cuerpo_;
        }
        FilasDePagina[size_t(i)] = {int16_t(std::min(pagina, int(INT16_MAX))), y, alto};
        y += alto;
    }
}

void OrdenGrafica::PlanearBandas() {
    ColumnasDePagina.assign(size_t(C_ + 1), ColumnaDePagina{});
    const float inicio = f_.MargenIzquierdo;
    float x = inicio;
    int banda = 0;
    for (int c = 0; c <= C_; ++c) {
        const float ancho = TablaListado.Columnas[size_t(c)].Ancho;
        // A column that would pass the usable width starts a new band at the left margin, unless
        // it already stands at the margin, so a column wider than the page sits alone in its band.
        // E.g. margin 2, limit 19, widths 10, 5, 6: x goes 2, 12, 17, and 17 + 6 > 19 moves the
        // third to band 1 at 2.
        if (x + ancho > anchoUtil_ && x > inicio + 0.001f) {
            ++banda;
            x = inicio;
        }
        ColumnasDePagina[size_t(c)] = {x, ancho, int16_t(banda)};
        x += ancho;
    }
    G_ = banda;
}

void OrdenGrafica::PrepararFondo() {
    ArchivoUbicacionFondo.clear();
    archivoFondo_.clear();
    hayFondo_ = false;
    // Format 0 has no background; formats from 1 look for FondoGenerales<n>.jpg in the program
    // folder without regard to letter case.
    if (formato_ <= 0) return;
    const QString n = QString::number(formato_);
    archivoFondo_ = UnirRuta(CarpetaPrograma(), QStringLiteral("\\FondoGenerales") + n + QStringLiteral(".jpg"));
    const QString encontrado = BuscarSinMayusculas(archivoFondo_);
    if (encontrado.isEmpty()) return;
    // The picture is loaded only when found, and hayFondo_ then chooses the header branch in
    // Encabezado.
    ImagenFondoListas = CargarImagen(encontrado);
    hayFondo_ = true;
    const QString ubicacion =
        UnirRuta(CarpetaPrograma(), QStringLiteral("\\localizacionFondoGenerales") + n + QStringLiteral(".txt"));
    // The location file is kept only when it is found and the picture was found too.
    if (!BuscarSinMayusculas(ubicacion).isEmpty()) ArchivoUbicacionFondo = ubicacion;
}

void OrdenGrafica::Encabezado(int banda, bool nueva) {
    // The page label counts from 1 within this list: pagina_ minus the pages of earlier lists,
    // kept within 0..INT16_MAX.
    const int16_t numero = int16_t(std::clamp(pagina_ - BasePaginas, 0, int(INT16_MAX)));
    const QString codigo = QStringLiteral("FIG-FOR-008");
    // Without a background the page start gets fondo_ and the format's third header text; with one
    // it gets ImagenFondoListas, and outside the edition case on new pages the third text is left
    // empty and the picture reloaded from disk.
    if (!hayFondo_) {
        ImprimirEncabezadoEspecial(s_, fondo_, int16_t(banda), f_.Cabecera3, numero, lista_, o_.NumeroCartilla, codigo,
                                   false, true, true);
    } else if (nueva && EdicionActiva.Vimbre) {
        ImprimirEncabezadoEspecial(s_, ImagenFondoListas, int16_t(banda), f_.Cabecera3, numero, lista_,
                                   o_.NumeroCartilla, codigo, true, true, true);
    } else {
        if (nueva) ImagenFondoListas = CargarImagen(BuscarSinMayusculas(archivoFondo_));
        ImprimirEncabezadoEspecial(s_, ImagenFondoListas, int16_t(banda), QString(), numero, lista_, o_.NumeroCartilla,
                                   codigo, true, false, false);
    }
}

void OrdenGrafica::NuevaPagina(int banda) {
    // Called while the page being closed is still current, before NewPage.
    TituloListado();
    s_.NewPage();
    // The page is counted in the current document group before pagina_ follows.
    ContarPaginaDeDocumento();
    ++pagina_;
    // The title row's top is put back to the header height, which AlturaSubtitulo compares rows
    // against.
    FilasDePagina[0].Y = AltoEncabezado;
    Encabezado(banda, true);
    TituloOrden();
    // Foot notes and the on-request note are printed on each page started here, before its rows
    // are drawn.
    ImprimirNotasDeLinea(s_);
    ImprimirNotaBajoPedido(s_);
}

void OrdenGrafica::TituloOrden() {
    if (!o_.PaginaPorDiametro) return;
    AplicarEstiloDeTexto(s_, EstilosTexto[3], 0);
    s_.FontBold(true);
    s_.FontUnderline(true);
    // 1.2 cm above the body start, in the room the 1.5 cm added in Crear leaves.
    s_.CurrentY(T(AltoEncabezado - 1.2f));
    s_.CurrentX(T(f_.MargenIzquierdo));
    // The title names the block of row fila_ with item_, so both must already point at the row
    // that opens the page.
    const QString texto = Texto(fila_).toUpper();
    QString nombre;
    if (texto.startsWith(QLatin1String("M")))
        nombre = QStringLiteral("MALLAS ") + NombreMalla(item_);
    else if (texto.startsWith(QLatin1String("JOIST")))
        nombre = QStringLiteral("JOIST ") + ReferenciaJoist(item_);
    else if (texto.startsWith(QLatin1String("CONECTOR")))
        nombre = QStringLiteral("CONECTORES");
    else if (texto.startsWith(QLatin1String("PASAJUNTA")))
        nombre = QStringLiteral("PASAJUNTAS");
    else if (texto.startsWith(QLatin1String("PILOTE")))
        nombre = QStringLiteral("PILOTES");
    else
        nombre = QStringLiteral("BARRAS ") + NombreBarra(item_);
    QString titulo = QStringLiteral("ÓRDEN GRÁFICA DE FIGURACIÓN ") + nombre;
    // A page whose first row continues the block of the row before it is marked as a continuation;
    // on the list's first page fila_ is 1 and row 0 never matches.
    if (MismoBloque(fila_ - 1, fila_)) titulo += QStringLiteral("  (Continuación)");
    s_.Print(titulo);
}

void OrdenGrafica::CeldaFigura(int i, int banda) {
    // No DIAGRAMA column, a zero-width one or one in another band: nothing is drawn.
    if (colDiagrama_ < 0 || colDiagrama_ > C_) return;
    const ColumnaDePagina& col = ColumnasDePagina[size_t(colDiagrama_)];
    if (!(col.Ancho > 0) || col.Grupo != banda) return;
    const FilaDePagina& fila = FilasDePagina[size_t(i)];
    const float x1 = col.X, x2 = col.X + col.Ancho, y1 = fila.Y, y2 = fila.Y + fila.Alto;
    // Records this cell's bottom for the block totals.
    fondoCelda_ = y2;
    s_.PenWidth(10);
    s_.PenColor(ColorCuadros);
    s_.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
    const QString linea = QStringLiteral("1000  ") + Texto(i);
    OpcionesCelda opciones;
    opciones.Textos = false;
    opciones.Detalles = true;
    opciones.Figura = true;
    // The figure's texts are placed when the cell is drawn, clear of the mark on its corner and of the
    // next block's subtitle when it falls on this cell. The figure is then drawn above the subtitle:
    // in the cell's part above it, with vertical insets no larger than a quarter of that part; the
    // texts may still use the rest of the cell beside the subtitle.
    TextosDeCelda textos(s_, x1, x2, y1, y2);
    const QRectF celda(QPointF(T(x1), T(y1)), QPointF(T(x2), T(y2)));
    float abajo = y2;
    for (const QRectF& zona : ZonasDelSubtituloSiguiente(i)) {
        if (!zona.intersects(celda)) continue;
        textos.Reservar(zona);
        // The figure's bottom is raised to 0.05 cm above the highest subtitle zone that meets the
        // cell.
        abajo = std::min(abajo, TwipsACm(float(zona.top())) - 0.05f);
    }
    // Without a subtitle in the cell the vertical inset is 0.5 cm; with one it is a quarter of the
    // part above, at most 0.5 cm; e.g. 1.2 cm above it gives 0.3 cm.
    const float margenVertical = abajo < y2 ? std::min(0.5f, std::max(abajo - y1, 0.0f) / 4) : 0.5f;
    auto dibujar = [&](float margen) {
        // std::max keeps the bottom at or below the top when a zone reaches above the cell.
        DibujarFiguraEnCelda(s_, linea, ColorDiagramas, 28, 0, x1, x2, y1, std::max(abajo, y1), margen,
                             margenVertical, opciones);
    };
    auto marcar = [&](const QString& marca) {
        // Reserving the mark's zone before Colocar keeps the texts clear of it; the mark is then
        // printed over the cell corner.
        textos.Reservar(ZonaDeMarca(x2, y2, marca));
        textos.Colocar();
        Marca(x2, y2, marca);
    };
    // Commercial bar rows are drawn with a 0.5 cm side inset; when the E mark is printed the cell
    // is done, otherwise the row goes on to the checks below.
    if (o_.FilasEstribadora && EsBarraComercial(linea)) {
        dibujar(0.5f);
        if (o_.MarcarEstribadora) {
            marcar(QStringLiteral(" E "));
            return;
        }
    }
    float factor = 0;
    // At most one of these branches draws, in this order of preference; standard straight bars
    // also get the S mark.
    if (o_.FilasRectasEstandar && EsBarraRectaEstandar(linea, factor)) {
        dibujar(0.25f);
        marcar(QStringLiteral(" S "));
    } else if (o_.FilasMallas && Texto(i).startsWith(QLatin1Char('M'))) {
        dibujar(0.25f);
    } else if (o_.FilasFiguradas && EsBarraFigurada(linea, false)) {
        dibujar(0.25f);
    }
}

QRectF OrdenGrafica::ZonaDeMarca(float x2, float y2, const QString& texto) {
    const bool negrita = s_.FontBold();
    s_.FontBold(true);
    // Measured bold, as Marca prints it, with the box 1.2 times the text width; the font's bold
    // state is put back afterwards.
    const double w = 1.2 * s_.TextWidth(texto), h = s_.TextHeight(texto);
    s_.FontBold(negrita);
    return QRectF(T(x2) - w, T(y2) - h, w, h);
}

void OrdenGrafica::Marca(float x2, float y2, const QString& texto) {
    s_.BrushStyle(bsSolid);
    s_.TextColor(RGB(255, 255, 255));
    s_.FontBold(true);
    s_.BrushColor(0);
    const double anchoTexto = s_.TextWidth(texto), altoTexto = s_.TextHeight(texto);
    const double w = 1.2 * anchoTexto, h = altoTexto;
    // A filled black box under white text, its right edge on the cell's right edge and its bottom
    // on the cell's bottom.
    s_.DrawRectangle(T(x2) - w, T(y2), T(x2), T(y2) - h);
    // The text is centred in the box both ways.
    s_.CurrentX(T(x2) - w / 2 - anchoTexto / 2);
    s_.CurrentY(T(y2) - h / 2 - altoTexto / 2);
    s_.Print(texto);
    // The brush goes back to transparent so the cell outlines drawn next stay unfilled.
    s_.BrushStyle(bsTransparent);
    s_.BrushColor(RGB(255, 255, 255));
}

QString OrdenGrafica::TextoSubtitulo(int i, int item) const {
    const QString texto = Texto(i).toUpper();
    if (texto.startsWith(QLatin1Char('M'))) return QStringLiteral("Lista de mallas ") + NombreMalla(item);
    if (texto.startsWith(QLatin1String("JOIST"))) return QStringLiteral("Lista de Joist ") + ReferenciaJoist(item);
    if (texto.startsWith(QLatin1String("CONECTOR"))) return QStringLiteral("Conectores de cortante estándar");
    if (texto.startsWith(QLatin1String("PASAJUNTA"))) return QStringLiteral("Pasajuntas de transferencia");
    if (texto.startsWith(QLatin1String("PILOTE"))) return QStringLiteral("Pilotes");
    QString subtitulo = QStringLiteral("Lista de barras ") + NombreBarra(item);
    // Bars flagged for special fabrication carry the on-request note.
    if (item >= 1 && item <= MaxBarras && Barras[size_t(item)].FabricacionEspecial != 0)
        subtitulo += QStringLiteral("   (*** Fabricación bajo pedido)");
    return subtitulo;
}

float OrdenGrafica::AlturaSubtitulo(int i) const {
    const FilaDePagina& fila = FilasDePagina[size_t(i)];
    const FilaDePagina& titulos = FilasDePagina[0];
    // A row starting within the title row's height plus 0.1 cm gets its subtitle 0.4 cm above the
    // title row; any other row 0.4 cm above its own top. E.g. title row at 8 cm, 0.6 cm high: a
    // row at 8.6 cm puts it at 7.6 cm, a row at 12 cm at 11.6 cm.
    if (fila.Y - titulos.Y <= titulos.Alto + 0.1f) return titulos.Y - 0.4f;
    return fila.Y - 0.4f;
}

std::vector<QRectF> OrdenGrafica::ZonasDelSubtituloSiguiente(int i) {
    const int siguiente = i + 1;
    // The same conditions under which Crear prints a subtitle: not ordered by reference, a next
    // row that starts a block, and an index other than 0.
    if (OrdenarPorReferencia != 0 || siguiente > n_ || !CambioDeBloque(siguiente, item_)) return {};
    const int item = Indice(siguiente);
    // A next row planned on another page has its subtitle there, not over this cell.
    if (item == 0 || FilasDePagina[size_t(siguiente)].Pagina != FilasDePagina[size_t(i)].Pagina) return {};
    // The font is saved and put back around measuring in style 4, so the cell drawing keeps its
    // own font.
    const EstadoFuente fuente = s_.Fuente();
    AplicarEstiloDeTexto(s_, EstilosTexto[4], 0);
    const double y = T(AlturaSubtitulo(siguiente));
    const QString subtitulo = TextoSubtitulo(siguiente, item);
    std::vector<QRectF> zonas{QRectF(T(f_.MargenIzquierdo), y, s_.TextWidth(subtitulo), s_.TextHeight(subtitulo))};
    if (!f_.TextoDerechoResumen.isEmpty()) {
        const double ancho = s_.TextWidth(f_.TextoDerechoResumen);
        // The right text ends at 19 cm, as Subtitulo prints it.
        zonas.push_back(QRectF(T(19.0f) - ancho, y, ancho, s_.TextHeight(f_.TextoDerechoResumen)));
    }
    s_.Fuente(fuente);
    return zonas;
}

void OrdenGrafica::Subtitulo(int i) {
    AplicarEstiloDeTexto(s_, EstilosTexto[4], 0);
    s_.CurrentX(T(f_.MargenIzquierdo));
    const float y = AlturaSubtitulo(i);
    s_.CurrentY(T(y));
    s_.Print(TextoSubtitulo(i, item_));
    if (!f_.TextoDerechoResumen.isEmpty()) {
        s_.CurrentX(T(19.0f) - s_.TextWidth(f_.TextoDerechoResumen));
        s_.CurrentY(T(y));
        s_.Print(f_.TextoDerechoResumen);
    }
    // The format's additional text is printed at its fixed position, in style 16, each time a
    // subtitle is printed.
    if (!f_.TextoAdicional.isEmpty()) {
        AplicarEstiloDeTexto(s_, EstilosTexto[16], 0);
        s_.CurrentX(T(f_.XTextoAdicional));
        s_.CurrentY(T(f_.YTextoAdicional));
        s_.Print(f_.TextoAdicional);
    }
}

void OrdenGrafica::CeldasDeTexto(int i, int banda) {
    const FilaDePagina& fila = FilasDePagina[size_t(i)];
    const float y1 = fila.Y, y2 = fila.Y + fila.Alto;
    bool numerada = false;
    for (int c = 0; c <= C_; ++c) {
        const ColumnaDePagina& col = ColumnasDePagina[size_t(c)];
        if (c == colDiagrama_ || col.Grupo != banda) continue;
        const float x1 = col.X, x2 = col.X + col.Ancho;
        fondoCelda_ = y2;
        // The row number is printed once per row, at the first column drawn, ending at the left
        // margin and bottom-aligned on the row.
        if (o_.NumerarFilas && !numerada) {
            numerada = true;
            AplicarEstiloDeTexto(s_, EstilosTexto[5], 0);
            s_.FontUnderline(true);
            s_.FontBold(true);
            s_.FontSize(12);
            const int16_t numero =
                size_t(i) < TablaListado.OrdenFilas.size() ? TablaListado.OrdenFilas[size_t(i)] : int16_t(i);
            const QString texto = QStringLiteral(" ") + TextoPlano(numero);
            s_.CurrentX(T(f_.MargenIzquierdo) - s_.TextWidth(texto));
            s_.CurrentY(T(y2) - s_.TextHeight(texto));
            s_.Print(texto);
        }
        s_.PenWidth(10);
        s_.PenColor(ColorCuadros);
        // The outline is drawn even for zero-width columns; only their content is skipped.
        s_.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
        if (!(col.Ancho > 0)) continue;
        const QString nombre = TablaListado.Columnas[size_t(c)].Nombre;
        const QString celda = TablaListado.Texto(i, c);
        // Columns whose name starts with RAYA are ruled instead of written; the UBICACION column
        // is never ruled.
        if (c != colUbicacion_ && nombre.startsWith(QLatin1String("RAYA"))) {
            RayarCelda(s_, T(x1), T(y1), T(x2), T(y2), T(f_.AlturaRayado), RGB(130, 130, 130));
        } else if (c != colUbicacion_) {
            EscribirEnCelda(s_, T(x1), T(y1), T(x2), T(y2), celda, 5, false, 0, true);
        } else if (f_.UbicarRefuerzo != 0) {
            if (o_.FiguraEspecial) {
                const float datos[8] = {};
                DibujarFiguraEspecialEnOrden(s_, T(x1), T(y1), T(x2), T(y2), datos);
            } else {
                EscribirEnCelda(s_, T(x1), T(o_.ConCortes ? y1 - 0.3f : y1), T(x2), T(y2), celda, 7, true, 0, true);
            }
        }
    }
}

void OrdenGrafica::TotalesDeBloque(int ultima, bool finDeBanda) {
    if (!Subtotales()) return;
    AplicarEstiloDeTexto(s_, EstilosTexto[4], 0);
    s_.CurrentX(T(f_.MargenIzquierdo));
    // Printed 0.2 cm under the last cell drawn, in the room PlanearFilas left.
    s_.CurrentY(T(fondoCelda_ + 0.2f));
    // The block's kind is read from its last row and its index from item_, which Crear has not yet
    // moved to the next block.
    const QString texto = Texto(ultima).toUpper();
    const QString unidad = UnidadPeso(0);
    const QString fin = finDeBanda ? QStringLiteral(" ") : QString();
    auto linea = [&](const QString& etiqueta, float peso) {
        s_.Print(etiqueta + Peso(peso) + QStringLiteral("  ") + unidad);
    };
    if (texto.startsWith(QLatin1Char('M'))) {
        const float peso = item_ >= 1 && item_ <= MaxMallas ? SubtotalPesoMallas[size_t(item_)] : 0.0f;
        if (peso > 0) linea(QStringLiteral("Peso total mallas ") + NombreMalla(item_) + QStringLiteral(" ="), peso);
    } else if (texto.startsWith(QLatin1String("JOIST"))) {
        const float peso = item_ >= 1 && size_t(item_) < SubtotalPesoJoist.size() ? SubtotalPesoJoist[size_t(item_)] : 0.0f;
        if (peso > 0) linea(QStringLiteral("Peso total joist ") + ReferenciaJoist(item_) + QStringLiteral(" ="), peso);
    } else if (texto.startsWith(QLatin1String("CONECTOR"))) {
        if (TotalPesoConectores > 0) linea(QStringLiteral("Peso total conectores estándar =") + fin, TotalPesoConectores);
    } else if (texto.startsWith(QLatin1String("PASAJUNTA"))) {
        if (TotalPesoPasajuntas > 0) linea(QStringLiteral("Peso total pasajuntas =") + fin, TotalPesoPasajuntas);
    } else if (texto.startsWith(QLatin1String("PILOTE"))) {
        if (TotalPesoPilotes > 0) linea(QStringLiteral("Peso total pilotes =") + fin, TotalPesoPilotes);
    } else if (item_ >= 1 && item_ <= MaxBarras) {
        const QString nombre = NombreBarra(item_);
        // The bar total ends with a line break, so a positive scale total goes on the next line
        // from the left margin, the second line LineaDeBascula reserved.
        if (SubtotalPesoBarras[size_t(item_)] > 0)
            s_.Print(QStringLiteral("Peso total barras ") + nombre + QStringLiteral(" =") +
                     Peso(SubtotalPesoBarras[size_t(item_)]) + QStringLiteral("  ") + unidad + QStringLiteral("\r\n"));
        if (SubtotalPesoBasculaBarras[size_t(item_)] > 0) {
            s_.CurrentX(T(f_.MargenIzquierdo));
            linea(QStringLiteral("Peso total báscula ") + nombre + QStringLiteral(" ="),
                  SubtotalPesoBasculaBarras[size_t(item_)]);
        }
    }
}

void OrdenGrafica::TotalesDeLista() {
    s_.Print(QStringLiteral("\r"));
    // A positive order number is shown; otherwise the list's consecutive number.
    const QString numero =
        o_.NumeroCartilla > 0 ? QStringLiteral(" ") + TextoPlano(o_.NumeroCartilla) : NumeroConsecutivo(lista_);
    const QString unidad = UnidadPeso(0);
    s_.CurrentX(T(f_.MargenIzquierdo));
    s_.FontBold(true);
    s_.FontUnderline(true);
    // List 0 prints only the plain total.
    if (lista_ == 0) {
        s_.Print(QStringLiteral("PESO TOTAL =    ") + Peso(TotalPesoListado) + QStringLiteral("  ") + unidad);
        return;
    }
    s_.Print(QStringLiteral("PESO TOTAL DE FIGURACION DESPIECE No") + numero + QStringLiteral("=    ") +
             Peso(TotalPesoListado) + QStringLiteral("  ") + unidad + QStringLiteral("\r\n"));
    // The scale total follows a list whose last block, the block of its last row, is a bar block.
    const QString ultima = Texto(n_);
    // Any last row not starting with M counts as bars here; the scale total also needs item_ to be
    // a bar with a positive scale subtotal, a scale column width above zero and subtotals in
    // force.
    const bool bloqueDeBarras = !ultima.isEmpty() && !ultima.toUpper().startsWith(QLatin1Char('M'));
    if (bloqueDeBarras && item_ >= 1 && item_ <= MaxBarras && SubtotalPesoBasculaBarras[size_t(item_)] > 0 &&
        f_.AnchoPesoBascula > 0 && Subtotales()) {
        s_.CurrentX(T(f_.MargenIzquierdo));
        s_.Print(QStringLiteral("PESO TOTAL BASCULA DESPIECE No") + numero + QStringLiteral("=    ") +
                 Peso(TotalPesoBasculaListado) + QStringLiteral("  ") + unidad + QStringLiteral("\r\n"));
    }
}

}  // namespace

OpcionesOrdenGrafica OpcionesOrdenDeVista(int16_t vista, const std::array<bool, 4>& parciales) {
    const VariantesDePagina v = VariantesDeEdicion();
    OpcionesOrdenGrafica o;
    // Views 2, 6, 8, 10, 11 and 1000 set options; any other view gets the defaults of
    // OpcionesOrdenGrafica.
    switch (vista) {
    case 2:
        o.NumerarFilas = v.NumeraFilasOrden;
        o.FilasEstribadora = true;
        o.MarcarEstribadora = v.MarcaEstribadoraEnDespiece;
        o.TotalesFinales = o.FilasRectasEstandar = o.FilasMallas = o.FilasFiguradas = true;
        break;
    case 6:
        o.NumerarFilas = o.ConCortes = true;
        o.PaginaPorDiametro = v.OrdenPorDiametro;
        o.ConRegistroProduccion = o.TotalesFinales = o.FilasRectasEstandar = o.FilasFiguradas = true;
        break;
    case 8:
        o.OrdenEspecial = o.NumerarFilas = true;
        o.PaginaPorDiametro = v.OrdenPorDiametro;
        o.FilasEstribadora = o.ConRegistroProduccion = o.MarcarEstribadora = o.FilasRectasEstandar = true;
        break;
    case 10:
        o.NumerarFilas = o.ConRegistroProduccion = o.TotalesFinales = o.FilasRectasEstandar = true;
        break;
    case 11:
        o.NumerarFilas = o.ConRegistroProduccion = o.TotalesFinales = o.FilasRectasEstandar = o.FilasMallas = true;
        break;
    case 1000:
        o.NumerarFilas = v.NumeraFilasOrden;
        o.MarcarEstribadora = v.MarcaEstribadoraEnDespiece;
        o.TotalesFinales = true;
        // parciales holds, in order, the choices for figured, stirrup-machine, standard straight
        // and mesh rows.
        o.FilasFiguradas = parciales[0];
        o.FilasEstribadora = parciales[1];
        o.FilasRectasEstandar = parciales[2];
        o.FilasMallas = parciales[3];
        break;
    default:
        break;
    }
    return o;
}

void CrearOrdenGraficaDeFiguracion(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista,
                                   const OpcionesOrdenGrafica& opciones) {
    // Lists outside 0..MaxListas draw nothing.
    if (lista < 0 || lista > MaxListas) return;
    // The note printer is registered before drawing so hooks marked during this order can print
    // their notes.
    InstalarNotasDeLinea();
    OrdenGrafica(superficie, fondo, lista, opciones).Crear();
}

void RayarCelda(SuperficieImpresion& s, float x1, float y1, float x2, float y2, float paso, int32_t color) {
    // A step that is zero, negative or NaN draws nothing, which also keeps the loop below finite.
    if (!(paso > 0)) return;
    const int32_t anterior = s.PenColor();
    s.PenColor(color);
    // Horizontal lines every step below the top, stopping before the bottom; e.g. a cell 1 unit
    // high with steps of 0.3 gets lines at 0.3, 0.6 and 0.9 below its top.
    for (double y = double(y1) + paso; y < double(y2); y += paso) s.DrawLine(x1, y, x2, y);
    s.PenColor(anterior);
}

void ImprimirEncabezadoProduccion(SuperficieImpresion& s) {
    if (VariantesDeEdicion().SinRegistroProduccion) return;
    s.PenColor(RGB(0, 0, 0));
    AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
    const double abajo = s.PageHeight() - CmATwips(MargenInferiorPagina);
    const double paso = CmATwips(0.6f);
    for (int k = 0; k <= 3; ++k) s.DrawLine(CmATwips(2.0f), abajo - k * paso, CmATwips(18.0f), abajo - k * paso);
    const double arriba = abajo - CmATwips(1.8f);
    struct Columna {
        float x1, x2;
        const char* titulo;
    };
    // Columns span 2 to 18 cm; each draws its left line, and the last also its right one at 18 cm.
    const Columna columnas[] = {{2, 3, "DIA"},      {3, 4, "MES"},    {4, 5, "AÑO"},
                                {5, 10, "OPERARIO"}, {10, 13, "TURNO"}, {13, 18, "COLADAS / PROVEEDOR"}};
    for (const Columna& c : columnas) {
        s.DrawLine(CmATwips(c.x1), arriba, CmATwips(c.x1), abajo);
        if (c.x2 == 18) s.DrawLine(CmATwips(c.x2), arriba, CmATwips(c.x2), abajo);
        const QString titulo = QString::fromUtf8(c.titulo);
        s.CurrentX(CmATwips((c.x1 + c.x2) / 2) - s.TextWidth(titulo) / 2);
        // Titles are centred in the top row: 0.3 cm below its top is the middle of the first 0.6
        // cm row.
        s.CurrentY(arriba + CmATwips(0.3f) - s.TextHeight(titulo) / 2);
        s.Print(titulo);
    }
}
