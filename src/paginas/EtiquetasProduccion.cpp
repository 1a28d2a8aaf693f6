// Production labels of a list slot on the sheets laid out by the production-label design.
#include "paginas/EtiquetasProduccion.h"

#include <QFileInfo>
#include <algorithm>

#include "archivos/Bancos.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasImpresion.h"
#include "entorno/Consecutivos.h"
#include "especiales/Joist.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/TextosEtiquetas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Converts centimetres to twips as a double, the unit of every coordinate this file passes to the
// surface.
double T(float cm) {
    return double(CmATwips(cm));
}

// Figure kinds of the rows that change what a label shows.
constexpr int16_t TipoMalla = 7;
constexpr int16_t TipoJoist = 17;
constexpr int16_t TipoConector = 18;
constexpr int16_t TipoPilote = 20;

// A barcode area is drawn only when it has both a positive width and a positive height (Tamano);
// any other area counts as not placed in the design.
bool AreaRectanguloUsada(const AreaEtiqueta& a) {
    return a.Ancho > 0 && a.Tamano > 0;
}

// The background of a label: the design's picture when it names an existing file, else the
// production-label logo of the program folder, else none. Read anew for every label, as the files
// may change between two runs of the preview.
QImage FondoDeEtiqueta() {
    // A design picture named only with blanks counts as none. A named picture whose resolved path
    // is empty or is not a file falls back to the program-folder logo, not to an empty background.
    const QString propia = DisenoEtiquetaProduccion.ArchivoImagen.trimmed();
    if (!propia.isEmpty()) {
        const QString ruta = BuscarSinMayusculas(RutaLocal(propia));
        if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) return CargarImagen(ruta);
    }
    const QString logo =
        BuscarSinMayusculas(RutaLocal(CarpetaPrograma() + QStringLiteral("\\ETIQUETASPRODUCCION.LOGO")));
    if (!logo.isEmpty() && QFileInfo(logo).isFile()) return CargarImagen(logo);
    return QImage();
}

// Designation and strength text of a row by its figure kind.
void DesignacionYResistencia(int16_t fila, QString& designacion, QString& resistencia) {
    // Both outputs are cleared first, so a pile row or an index outside its catalogue leaves both
    // areas empty. Meshes and bars accept indices 0 up to their Max value inclusive. Joists are
    // bounded by the list size and give no strength.
    const size_t f = size_t(fila);
    const int16_t i = Filas.IndiceFila[f];
    designacion.clear();
    resistencia.clear();
    switch (Filas.TipoFila[f]) {
        case TipoMalla:
            if (i >= 0 && i <= MaxMallas) {
                designacion = Mallas[size_t(i)].Nomenclatura[1];
                resistencia = TextoPlano(Mallas[size_t(i)].Fy);
            }
            return;
        case TipoJoist:
            if (i >= 0 && size_t(i) < JoistSencillos.size()) designacion = JoistSencillos[size_t(i)].Referencia;
            return;
        case TipoConector:
            designacion = QStringLiteral("Conector");
            return;
        case TipoPilote:
            return;
        default:
            if (i >= 0 && i <= MaxBarras) {
                designacion = Barras[size_t(i)].Nomenclatura[1];
                resistencia = TextoPlano(Barras[size_t(i)].Fy);
            }
            return;
    }
}

// One object is reused for all labels of a slot: list, number and colour are set once per slot,
// while row, piece and text change per label.
struct Etiqueta {
    int16_t lista = 0;
    int16_t fila = 0;
    int16_t pieza = 0;   // 1..piezas
    int16_t piezas = 0;  // labels of the row
    QString texto;       // the piece: "{ 12" or "[  5 En V-1  ]"
    QString numeroLista;
    int32_t color = 0;
};

// The label's place comes from the shared NumeroEtiquetaEnHoja and the sheet grid. This function
// never advances that counter; the caller does it after each label.
void DibujarEtiqueta(SuperficieImpresion& s, const Etiqueta& e) {
    const DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    const size_t f = size_t(e.fila);
    AplicarEstiloDeTexto(s, EstilosTexto[8], 0);
    const float izquierda = CalcularPosicionXEtiquetaProduccion(NumeroEtiquetaEnHoja) + d.MargenIzquierdo;
    const float arriba = CalcularPosicionYEtiquetaProduccion(NumeroEtiquetaEnHoja) + d.MargenSuperior;

    // X1..Y2 frame the whole label, so the background picture is given the label's full rectangle.
    s.X1(T(izquierda));
    s.Y1(T(arriba));
    s.X2(T(izquierda + d.AnchoEtiqueta));
    s.Y2(T(arriba + d.AlturaEtiqueta));
    const QImage fondo = FondoDeEtiqueta();
    if (!fondo.isNull()) s.Picture(fondo);

    // The item is a blank and the row number, with the piece number added only for split rows. For
    // example, row 12 piece 3 gives " 12-3".
    QString item = QStringLiteral(" ") + Str(e.fila);
    if (e.piezas > 1) item += QStringLiteral("-") + TextoPlano(e.pieza);

    // Split labels take the quantity read from their own piece text, so the figure and its weights
    // are for that piece only. An unsplit label uses the row total.
    const bool porPieza = DividirEtiquetas || e.piezas > 1;
    const QString cantidad = porPieza ? Str(CantidadDeTextoEtiqueta(e.texto)) : Str(Filas.CantidadFila[f]);
    const QString linea = cantidad + QStringLiteral("   ") + Filas.TextoFila[f];

    // The figure gets the line as it is; its analysis gives the weights of this label's pieces.
    const AreaEtiqueta& diagrama = d.AreasImagen[AreaDiagrama];
    const float dx = izquierda + diagrama.X;
    const float dy = arriba + diagrama.Y;
    // Slot 0 is reset before drawing, so the weight and quantity read below come from this label's
    // line and never from the previous label.
    LineasAnalizadas[0] = LineaAnalizada{};
    DibujarFiguraDeLinea(s, linea, ColorDiagramas, 28.0f, EstilosTexto[6].Color, dx, dx + diagrama.Ancho, dy,
                         dy + diagrama.Tamano, 0.25f, 0.25f, -1, 0, QString(), 0, 0, 0, 0, 0, 0, -1);
    const LineaAnalizada& analizada = LineasAnalizadas[0];
    const float pesoUnitario = analizada.Peso;
    // This is the unit weight times the analysed quantity, in double. For example, 2.5 × 5 prints
    // as " 12.50".
    const double pesoTotal = double(analizada.Peso) * double(analizada.Cantidad);

    const QString limpia = LimpiarTextoEtiquetaProduccion(linea);

    const AreaEtiqueta& banco = d.AreasImagen[AreaColorBanco];
    // The colour mark is drawn only when its area has a height and a positive Y. The brush and pen
    // are set back afterwards so the texts and barcodes drawn next are not filled.
    if (banco.Tamano > 0 && banco.Y > 0) {
        s.BrushStyle(bsSolid);
        s.BrushColor(e.color);
        s.PenStyle(psTransparent);
        const double x1 = T(izquierda + banco.X);
        const double y1 = T(arriba + banco.Y);
        s.DrawRectangle(x1, y1, x1 + T(banco.Ancho), y1 + T(banco.Tamano));
        s.BrushStyle(bsTransparent);
        s.PenStyle(psSolid);
    }
    const AreaEtiqueta& barrasLinea = d.AreasImagen[AreaBarrasLinea];
    if (AreaRectanguloUsada(barrasLinea)) {
        const float x = izquierda + barrasLinea.X, y = arriba + barrasLinea.Y;
        // This code is the list number, a dot and the item, which keeps its leading blank. For
        // example, list "123" and item " 12-3" give "123. 12-3".
        ImprimirCodigoDeBarrasProduccion(s, x, y, x + barrasLinea.Ancho, y + barrasLinea.Tamano,
                                         e.numeroLista + QStringLiteral(".") + item);
    }
    const AreaEtiqueta& barrasProduccion = d.AreasImagen[AreaBarrasProduccion];
    if (AreaRectanguloUsada(barrasProduccion)) {
        const float x = izquierda + barrasProduccion.X, y = arriba + barrasProduccion.Y;
        ImprimirCodigoDeBarrasProduccion(s, x, y, x + barrasProduccion.Ancho, y + barrasProduccion.Tamano, limpia);
    }

    // Every text is bold black Arial. Each area then sets its own size in
    // ImprimirTextoEnAreaEtiqueta.
    s.FontName(QStringLiteral("arial"));
    s.FontBold(true);
    s.TextColor(0);
    QString designacion, resistencia;
    DesignacionYResistencia(e.fila, designacion, resistencia);
    const DatosGenerales& cab = Cabeceras[size_t(e.lista)];
    // Meshes have no bar length, and the recalculation keeps none for connectors.
    const int16_t tipo = Filas.TipoFila[f];
    const bool conLongitudes = tipo != TipoMalla && tipo != TipoConector;
    // Empty texts are skipped here, and blank ones are skipped by ImprimirTextoEnAreaEtiqueta, so
    // a missing value leaves its area untouched.
    auto texto = [&](AreaTextoEtiqueta area, const QString& t) {
        if (t.isEmpty()) return;
        ImprimirTextoEnAreaEtiqueta(s, t, d.AreasTexto[size_t(area)], izquierda, arriba);
    };
    // The quantity area always shows the row total, even on split labels. The per-piece quantity
    // only reaches the figure line.
    texto(AreaCantidad, Str(Filas.CantidadFila[f]));
    texto(AreaCliente, cab.NombreCliente);
    texto(AreaColada, QString());
    texto(AreaDiametro, designacion);
    texto(AreaFy, resistencia);
    texto(AreaNumeroLinea, item);
    // The location drops the piece text's first and last characters and trims it. For example, "[
    // 5 En V-1  ]" gives "5 En V-1".
    if (DividirEtiquetas) texto(AreaUbicacion, e.texto.mid(1, e.texto.size() - 2).trimmed());
    texto(AreaLineaDefinicion, limpia);
    if (conLongitudes) {
        texto(AreaLongitudCorte, Str(Filas.LongitudCorteFila[f]));
        texto(AreaLongitudTeorica, Str(Filas.MedidaFila[f]));
    }
    texto(AreaNoCartilla, e.numeroLista);
    // The list's order number is the list name of its header ("Nombre de la cartilla").
    texto(AreaNoPedido, cab.NombreCartilla);
    texto(AreaObra, cab.NombreObra);
    texto(AreaPesoTotal, Format(pesoTotal, QStringLiteral(" ####0.00")));
    texto(AreaPesoUnitario, Format(double(pesoUnitario), QStringLiteral(" ####0.00")));
}

}  // namespace

// Runs of blanks shrink by repeated passes. "A    B" becomes "A  B" after one pass and "A B" after
// the next; the loop stops once no double blank is left.
QString LimpiarTextoEtiquetaProduccion(const QString& texto) {
    QString t = texto;
    t.remove(QLatin1Char('"'));
    while (t.contains(QLatin1String("  "))) t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

// Each cut keeps the "]" and drops the "." after it. Text after the last "]." is discarded. A
// description without any "]." yields an empty list, so that row gets no label.
std::vector<QString> PiezasDeFilaProduccion(int16_t fila) {
    const size_t f = size_t(fila);
    std::vector<QString> piezas;
    if (!DividirEtiquetas) {
        piezas.push_back(QStringLiteral("{") + Str(Filas.CantidadFila[f]));
        return piezas;
    }
    QString resto = Filas.DescripcionFila[f];
    for (qsizetype p = resto.indexOf(QLatin1String("].")); p >= 0; p = resto.indexOf(QLatin1String("]."))) {
        piezas.push_back(resto.left(p + 1));
        resto = resto.mid(p + 2);
    }
    return piezas;
}

// Slots outside 0..MaxListas print nothing. Text styles 6 and 12 are set to size 12 for the labels
// and restored at the end. The sheet grid is recomputed, and ActualizarListas runs before Filas is
// read.
void ImprimirEtiquetasProduccion(SuperficieImpresion& s, int16_t lista, bool ultima) {
    if (lista < 0 || lista > MaxListas) return;
    const float tamano6 = EstilosTexto[6].Tamano;
    const float tamano12 = EstilosTexto[12].Tamano;
    EstilosTexto[6].Tamano = 12;
    EstilosTexto[12].Tamano = 12;
    s.TextColor(0);
    CalcularEtiquetasProduccionPorHoja(s);
    ActualizarListas(lista, 0, 0, 0, 0, 0);
    const int16_t filas = Filas.NumeroFilas;
    MostrarAvancePaginas(0, filas + 1);

    Etiqueta e;
    e.lista = lista;
    e.numeroLista = NumeroConsecutivo(lista);
    // The list index is clamped to MaxNumerosDeCartillas before it picks the list's number, whose
    // colour marks the label.
    e.color = ColorDeCartilla(NumerosDeCartillas[size_t(std::min<int>(lista, MaxNumerosDeCartillas))]);
    for (int16_t r = 1; r <= filas; ++r) {
        MostrarAvancePaginas(r, filas + 1);
        const std::vector<QString> piezas = PiezasDeFilaProduccion(r);
        e.fila = r;
        // The piece count is capped at the 16-bit maximum, the range of the label counters.
        e.piezas = int16_t(std::min<size_t>(piezas.size(), 32767));
        for (int16_t k = 1; k <= e.piezas; ++k) {
            e.pieza = k;
            e.texto = piezas[size_t(k - 1)];
            DibujarEtiqueta(s, e);
            // Only the last label of the last slot leaves the counter alone, so no empty sheet
            // follows it. Otherwise the counter advances past the sheet's capacity: with 8 places,
            // the 9th opens a new page and restarts at place 1. The next slot then continues from
            // there.
            if (ultima && r == filas && k == e.piezas) continue;
            ++NumeroEtiquetaEnHoja;
            if (NumeroEtiquetaEnHoja > EtiquetasPorHoja) {
                s.NewPage();
                NumeroEtiquetaEnHoja = 1;
                ++NumeroHojaEtiquetas;
            }
        }
    }
    EstilosTexto[6].Tamano = tamano6;
    EstilosTexto[12].Tamano = tamano12;
    MostrarAvancePaginas(0, filas + 1);
}
