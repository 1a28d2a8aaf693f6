// Bar label sheets: the run over the rows of a list slot, and per label the block at its top, the
// figure, the edition header and row number, the logo, marks and text cells, the identifiers and the
// barcodes.
#include "paginas/EtiquetasBarras.h"
#include "cartilla/Cartilla.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "archivos/Bancos.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/ExportacionFiguras.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/EtiquetasProduccion.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/TextosEtiquetas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// The printer of the production view. ImprimirEtiquetas hands a run to it only when its produccion
// flag is set, and does nothing if it is null. RegistrarEtiquetasProduccion replaces it.
ImpresorEtiquetasProduccion impresorProduccion = ImprimirEtiquetasProduccion;

// Positions in Corrida and in the label settings are in cm, while the surface takes twips, so
// every coordinate passes through here just before a surface call.
double T(float cm) {
    return double(CmATwips(cm));
}

// Reads EdicionActiva on each call, so each edition test below sees the edition active at that
// moment.
const Edicion& Ed() {
    return EdicionActiva;
}

// The label settings a run may override; put back when the run ends, so that the print settings
// the user keeps (and the print-settings file written from them) never carry a run's values.
struct AjustesEtiquetas {
    // The fields follow the same order as the brace list in Tomar, which fills them by position. A
    // new setting must go in at the same place in both lists and also be written back in Devolver.
    float AnchoEtiqueta, AlturaEtiqueta, SeparacionVerticalEtiquetas, SeparacionHorizontalEtiquetas,
        AlturaUbicacionEtiqueta, AlturaCodigoDeBarras, AlturaLogoEtiquetas, AlturaLogoEtiquetasAlterna;
    int16_t EtiquetasVerticalContinuo, ImprimirEtiquetasEstandar, ImprimirCodigosDeBarras, LogoEnEtiquetas;
    float MargenIzquierdoEtiquetas, MargenDerechoEtiquetas, MargenSuperiorEtiquetas, MargenInferiorEtiquetas;

    // Copies the current global label settings; ImprimirEtiquetas takes this snapshot after its
    // range check and before it changes any of them for the run.
    static AjustesEtiquetas Tomar() {
        return {::AnchoEtiqueta,
                ::AlturaEtiqueta,
                ::SeparacionVerticalEtiquetas,
                ::SeparacionHorizontalEtiquetas,
                ::AlturaUbicacionEtiqueta,
                ::AlturaCodigoDeBarras,
                ::AlturaLogoEtiquetas,
                ::AlturaLogoEtiquetasAlterna,
                ::EtiquetasVerticalContinuo,
                ::ImprimirEtiquetasEstandar,
                ::ImprimirCodigosDeBarras,
                ::LogoEnEtiquetas,
                ::MargenIzquierdoEtiquetas,
                ::MargenDerechoEtiquetas,
                ::MargenSuperiorEtiquetas,
                ::MargenInferiorEtiquetas};
    }
    // Writes every saved value back to its global. This also undoes the ImprimirCodigosDeBarras =
    // 0 that IdentificadoresYCodigos sets per label for some editions.
    void Devolver() const {
        ::AnchoEtiqueta = AnchoEtiqueta;
        ::AlturaEtiqueta = AlturaEtiqueta;
        ::SeparacionVerticalEtiquetas = SeparacionVerticalEtiquetas;
        ::SeparacionHorizontalEtiquetas = SeparacionHorizontalEtiquetas;
        ::AlturaUbicacionEtiqueta = AlturaUbicacionEtiqueta;
        ::AlturaCodigoDeBarras = AlturaCodigoDeBarras;
        ::AlturaLogoEtiquetas = AlturaLogoEtiquetas;
        ::AlturaLogoEtiquetasAlterna = AlturaLogoEtiquetasAlterna;
        ::EtiquetasVerticalContinuo = EtiquetasVerticalContinuo;
        ::ImprimirEtiquetasEstandar = ImprimirEtiquetasEstandar;
        ::ImprimirCodigosDeBarras = ImprimirCodigosDeBarras;
        ::LogoEnEtiquetas = LogoEnEtiquetas;
        ::MargenIzquierdoEtiquetas = MargenIzquierdoEtiquetas;
        ::MargenDerechoEtiquetas = MargenDerechoEtiquetas;
        ::MargenSuperiorEtiquetas = MargenSuperiorEtiquetas;
        ::MargenInferiorEtiquetas = MargenInferiorEtiquetas;
    }
};

// Values of a run and of its current label, cm.
struct Corrida {
    // The list slot being printed; the caller checks it is in 0..MaxListas, and lookups clamp it
    // again.
    int16_t lista = 0;
    // False clears the number text, so the barcode of the label carries an empty number part.
    bool numerar = true;
    // Set for the mesh-production view: the rows come from the mesh order, and the figure is drawn
    // with DibujarMallaDeLinea.
    bool produccionMallas = false;
    // Taken from AlturaUbicacionEtiqueta; it is cut to a third of the label height when it would
    // exceed two thirds of it.
    float Lh = 0;         // location band at the foot
    // Zero in some editions, a fixed size in others, or else the logo height capped at two thirds
    // of the label.
    float G = 0;          // logo band below the content top
    // Height of the top band; the content top Y is Y0 + F, so the edition header drawn from Y - F
    // to Y fills this band.
    float F = 0;          // band at the top of the label
    // Only set by forms that know a code; an open-order label in an edition outside the shown
    // groups reuses the previous label's code.
    QString codigoLista;  // the barcode list code, kept from label to label
    // Current label.
    float X = 0, Y0 = 0, R = 0, B = 0, Y = 0;
    // Row index into Filas, 1..Filas.NumeroFilas.
    int16_t fila = 0;     // the label row
    // Its sign picks the flag passed to DibujarMallaDeLinea.
    int16_t entrada = 0;  // signed entry of the mesh order (mesh-production view)
    // 1-based, also the index into the texts filled by RepartirLineaEnEtiquetas.
    int16_t indice = 0;   // l, 1..cuenta
    // When above 1, the number text gets "-" and the label index, and the figure shows the label's
    // own quantity.
    int16_t cuenta = 0;   // labels of the row
    // The label's part text, from which the shown quantity and the location cell are read.
    QString parte;        // the label's text
    // Set by NumeroDeFila and read by IdentificadoresYCodigos for the barcode, so the number must
    // be drawn first.
    QString numero;       // the label's number text, trimmed
    // Computed once per run from the list's number; used for marks, frames and the number box pen.
    int32_t colorCartilla = 0;
};

// Returns an extra 1 cm band at the foot for Quillon, Vimbre and Brontal labels without a logo.
// The figure, location and work-name cells end that much higher.
float FranjaInferiorExtra() {
    const Edicion& e = Ed();
    return ((e.Quillon || e.Vimbre || e.Brontal) && LogoEnEtiquetas == 0) ? 1.0f : 0.0f;
}

// Clamps the row to 0..MaxFilas, so a row past the table reads its end entry instead of going out
// of bounds.
QString TextoFila(int16_t f) {
    return Filas.TextoFila[size_t(std::clamp<int>(f, 0, MaxFilas))];
}

// Does row r get labels in this view?
bool FilaConEtiquetas(int16_t r, bool soloNecesarias) {
    // Rows with zero or negative quantity never get labels.
    const size_t f = size_t(r);
    if (Filas.CantidadFila[f] <= 0) return false;
    // The row text gets the same "1000  " prefix that LogoMarcasYCeldas uses before the bar tests.
    const QString linea = QStringLiteral("1000  ") + Filas.TextoFila[f];
    float indice = 0;
    // Standard straight bars are left out unless ImprimirEtiquetasEstandar is nonzero.
    if (ImprimirEtiquetasEstandar == 0 && EsBarraRectaEstandar(linea, indice)) return false;
    // With soloNecesarias, only rows whose exported record carries CodigoMalla or CodigoSinFigura
    // keep their labels.
    if (soloNecesarias) {
        FiguraExportada registro;
        LineaExportacionBrontal(registro, linea, 1);
        if (registro.Codigo != CodigoMalla && registro.Codigo != CodigoSinFigura) return false;
    }
    return true;
}

// The most a label of row r may weigh, kg.
int32_t LimitePeso(int16_t r) {
    // The result goes to RepartirLineaEnEtiquetas as the weight limit used to split the row into
    // labels.
    const size_t f = size_t(r);
    const int16_t i = Filas.IndiceFila[f];
    // The fallback, one above the configured maximum, used when no mesh or bar data applies.
    const int32_t base = PesoMaximoPorEtiqueta + 1;
    // A type 7 row indexes Mallas: the limit is the weight of one package, that is meshes per
    // package times weight per m² times the row's measure, plus one. For example, 10 × 3.0 × 2.5 +
    // 1 = 76 before CLng.
    if (Filas.TipoFila[f] == 7) {
        // A package count of 9999 or more falls back to the base limit.
        if (i >= 0 && i <= MaxMallas && Mallas[size_t(i)].MallasPorPaquete < 9999) {
            const TipoMalla& m = Mallas[size_t(i)];
            return CLng(double(m.MallasPorPaquete) * m.PesoPorMetroCuadrado * Filas.MedidaFila[f] + 1.0);
        }
        return base;
    }
    int32_t limite = base;
    // Bar rows index Barras from 1. The weight of the most pieces a label may carry is W times
    // CantidadMaximaPorEtiqueta times the measure, and it only replaces the base when it is lower.
    if (i >= 1 && i <= MaxBarras) {
        // BaseDePesos picks which of the bar's two unit weights is used.
        const float w = Barras[size_t(i)].W[size_t(BaseDePesos == 0 ? 0 : 1)] * float(CantidadMaximaPorEtiqueta) *
                        Filas.MedidaFila[f];
        // For example, W = 0.994 with 50 pieces of 6 gives 298.2, and 298.7 goes to CLng, provided
        // that is below the base.
        if (w < float(limite)) limite = CLng(double(w) + 0.5);
    }
    return limite;
}

// The block at the top of the label: the list's colour mark or the Quenzel header.
void BloqueSuperior(SuperficieImpresion& s, Corrida& c) {
    const Edicion& e = Ed();
    if (e.Vastrel && LogoEnEtiquetas != 0) {
        // The load-label frame around the label, widened by the barcode band.
        const float w = AlturaCodigoDeBarras;
        ImprimirEtiquetaCargue(s, c.colorCartilla, c.X - w, c.Y0, c.R + w, c.B,
                               TextoFila(c.fila).startsWith(QLatin1String("M ")));
    } else if (e.Marbeta || e.Cardal || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
               e.Halvern || e.Dravon) {
        PintarColorCartillaEnEtiqueta(s, c.colorCartilla, c.X, c.Y0, c.R, c.B);
    } else if (e.Quenzel) {
        ImprimirLogoEnArea(s, c.colorCartilla, c.X, c.Y0, c.R, c.B);
    }
}

// The figure area: the line's drawing with the label's quantity.
void AreaDeFigura(SuperficieImpresion& s, const Corrida& c) {
    const Edicion& e = Ed();
    const QString textoAcero = e.Krastel ? QStringLiteral("Acero W60. ") : QString();
    // DividirEtiquetas or a row split across several labels makes each label show its own quantity
    // rather than the row total.
    const bool dividida = DividirEtiquetas || c.cuenta > 1;
    // For example, a row of 120 pieces split into labels of 50, 50 and 20 shows each label's count
    // read from its part text.
    const QString q = dividida ? Str(CantidadDeTextoEtiqueta(c.parte)) : Str(Filas.CantidadFila[size_t(c.fila)]);
    const QString texto = q + QStringLiteral("   ") + TextoFila(c.fila);
    const int32_t colorTexto = EstilosTexto[6].Color;
    const int32_t total = Filas.CantidadFila[size_t(c.fila)];
    // m is the drawing margin passed twice to the draw calls; 0.25 cm unless a branch changes it.
    float x1, x2, y1, y2, m = 0.25f;
    // -1 is passed unless Curvane, Cardal or Oxtal supply ImprimirDiagramaEnEtiquetas.
    int16_t diagrama = -1;
    if (e.Vastrel) {
        x1 = c.X + 0.6f, x2 = c.R - 0.6f, y1 = c.Y + 2.5f, y2 = c.B - 0.5f, m = 0.5f;
    } else if (e.Marbeta) {
        x1 = c.X + 1.0f, x2 = c.R - 1.0f, y1 = c.Y + 1.0f, y2 = c.B - 0.4f;
    } else if (e.Curvane) {
        x1 = c.X + 1.0f, x2 = c.R - 1.0f, y1 = c.Y + 0.7f, y2 = c.B - 0.6f;
        diagrama = ImprimirDiagramaEnEtiquetas;
    } else if (e.Cardal || e.Oxtal) {
        x1 = c.X + 1.0f, x2 = c.R - 1.0f, y1 = c.Y + 0.1f, y2 = c.B - 0.6f;
        diagrama = ImprimirDiagramaEnEtiquetas;
    } else if (e.Pellux || e.Ostrine || e.Torvalle || e.Tesmar || e.Halvern || e.Dravon) {
        x1 = c.X + 1.0f, x2 = c.R - 1.0f, y1 = c.Y + 0.1f, y2 = c.B - 0.4f;
    } else if (e.Quenzel) {
        x1 = c.X + 0.25f, x2 = c.R - 0.25f, y1 = c.Y + 2.5f, y2 = c.B - 1.0f;
    } else {
        const float b = FranjaInferiorExtra();
        // Default box: the full label width, from below the logo band to above the location band
        // and any extra foot band.
        x1 = c.X, x2 = c.R, y1 = c.Y + c.G, y2 = c.B - c.Lh - b;
        // A divided label draws with no margin; a whole-row label keeps 0.5 cm.
        m = dividida ? 0.0f : 0.5f;
        if (dividida && c.parte.isEmpty()) return;
        if (c.produccionMallas) {
            DibujarMallaDeLinea(s, texto, ColorDiagramas, 28.0f, colorTexto, x1, x2, y1, y2, m, m, -1,
                                int16_t(c.entrada > 0 ? 1 : 0), -1);
            return;
        }
        DibujarFiguraDeLinea(s, texto, ColorDiagramas, 28.0f, colorTexto, x1, x2, y1, y2, m, m, -1, 0, textoAcero,
                             int16_t(e.Quillon ? -1 : 0), -1, 0, 0, 0, total, -1);
        return;
    }
    // The work name stands in the band from the label's content top down to 1.2 cm, over the top of
    // this area; the drawing goes below that band so that the name is not printed across it, while the
    // caption keeps its place at the area's top.
    const bool bandaDeObra = e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Halvern || e.Dravon || e.Curvane;
    const float bajoObra = c.Y + 1.2f;
    const DatosGenerales& cab = Cabeceras[size_t(std::clamp<int>(c.lista, 0, MaxListas))];
    // Curvane always counts as having a name; other editions need a work name that is not blank.
    const bool conObra = e.Curvane || !cab.NombreObra.trimmed().isEmpty();  // Curvane adds the client's name
    // Every edition in bandaDeObra sets y1 above Y + 1.2. For example, Marbeta uses Y + 1.0 and
    // Curvane Y + 0.7, so with a name they always take this two-call path.
    if (bandaDeObra && conObra && y1 < bajoObra) {
        DibujarFiguraDeLinea(s, texto, ColorDiagramas, 28.0f, colorTexto, x1, x2, bajoObra, y2, m, m, 0, 0, textoAcero, 0,
                             -1, 0, 0, 0, total, diagrama);
        DibujarFiguraDeLinea(s, texto, ColorDiagramas, 28.0f, colorTexto, x1, x2, y1, y2, m, m, -1, 0, textoAcero, 0, -1,
                             0, 0, 0, total, 0);
        return;
    }
    DibujarFiguraDeLinea(s, texto, ColorDiagramas, 28.0f, colorTexto, x1, x2, y1, y2, m, m, -1, 0, textoAcero, 0, -1, 0,
                         0, 0, total, diagrama);
}

// Fits the picture's ratio into the band between the twips edges, keeping its full height.
void AjustarABanda(double& izquierda, double& derecha, double arriba, double abajo, double q) {
    const double alto = abajo - arriba;
    // The negated tests also reject NaN, leaving the edges unchanged for a band without height or
    // a picture without a ratio.
    if (!(alto > 0) || !(q > 0)) return;
    double a = (derecha - izquierda) / alto;
    if (q > a) a = q;
    if (!(a > 0)) return;
    const double medio = (derecha + izquierda) / 2;
    const double mitad = (derecha - izquierda) * (q / a) / 2;
    izquierda = medio - mitad;
    derecha = medio + mitad;
}

// The picture fills the X1..Y2 box the caller set on the surface just before; an empty picture
// leaves the box undrawn.
void DibujarImagen(SuperficieImpresion& s, const ImagenEtiqueta& imagen) {
    if (!imagen.Vacia()) s.Picture(imagen.Imagen);
}

// The edition's header of the label: frames, bands and label pictures.
void EncabezadoDeEdicion(SuperficieImpresion& s, const Corrida& c) {
    const Edicion& e = Ed();
    const bool logo = LogoEnEtiquetas != 0;
    // Returns when the top band is at most 0.1 cm, unless the edition is one of those listed.
    if (!(c.F > 0.1f || e.Ulmeta || e.Krastel || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane ||
          e.Oxtal || e.Tesmar || e.Halvern || e.Dravon || e.Cardal))
        return;
    const float H = AlturaEtiqueta;
    const float Lw = AlturaLogoEtiquetasAlterna;
    // Frames the box last set on the surface.
    auto rectanguloDeImagen = [&]() { s.DrawRectangle(s.X1(), s.Y1(), s.X2(), s.Y2()); };
    // Ulmeta and Krastel put a strip of width AlturaLogoEtiquetasAlterna to the left of the label,
    // as tall as the label.
    if (e.Ulmeta || e.Krastel) {
        s.X1(T(c.X - Lw));
        s.X2(T(c.X));
        s.Y1(T(c.Y));
        s.Y2(T(c.Y + H));
        if (e.Ulmeta) {
            // Only sub-codes 0 and 1 have a rotated logo; other sub-codes get the frame alone.
            if (logo && e.SubCodigo >= 0 && e.SubCodigo <= 1)
                DibujarImagen(s, ImagenesEtiquetas.LogoUlmetaRotado[size_t(e.SubCodigo)]);
            rectanguloDeImagen();
            return;
        }
        // The Krastel frame outlines the whole strip before the picture is fitted inside it.
        rectanguloDeImagen();
        const ImagenEtiqueta& k = ImagenesEtiquetas.LogoKrastelRotado;
        const double proporcion = k.Proporcion();
        if (!logo || k.Vacia() || !(proporcion > 0) || !(Lw > 0)) return;
        const float r = float(1.0 / proporcion);  // height over width
        float w, h;
        // Fits the picture's ratio into the strip and centres it. For example, Lw = 2, H = 6 and r
        // = 0.5 give 2 × 1 cm, 2.5 cm down. Lw = 2, H = 3 and r = 2 give 1.5 × 3 cm, 0.25 cm in.
        if (H / Lw > r) {
            w = Lw;
            h = Lw * r;
        } else {
            h = H;
            w = H / r;
        }
        const double izquierda = T(c.X - Lw + (Lw - w) / 2);
        const double arriba = T(c.Y + (H - h) / 2);
        s.X1(izquierda);
        s.X2(izquierda + T(w));
        s.Y1(arriba);
        s.Y2(arriba + T(h));
        DibujarImagen(s, k);
        return;
    }
    // Marbeta and Pellux frame the label and put a 3 × 0.8 cm picture 0.1 cm inside its top left
    // corner.
    if (e.Marbeta || e.Pellux) {
        if (!logo) return;
        s.PenColor(0);
        s.PenWidth(1);
        s.DrawRectangle(T(c.X), T(c.Y), T(c.R), T(c.B));
        const double izquierda = T(c.X + 0.1f);
        const double arriba = T(c.Y + 0.1f);
        s.X1(izquierda);
        s.Y1(arriba);
        s.X2(izquierda + T(3.0f));
        s.Y2(arriba + T(0.8f));
        DibujarImagen(s, e.Marbeta ? ImagenesEtiquetas.ImageNeTIQUETASMaBe : ImagenesEtiquetas.ImageNeTIQUETASpellux);
        return;
    }
    if (e.Cardal || e.Ostrine || e.Curvane || e.Oxtal || e.Tesmar || e.Halvern || e.Dravon) {
        if (!logo) return;
        s.PenColor(0);
        s.PenWidth(1);
        s.DrawRectangle(T(c.X), T(c.Y), T(c.R), T(c.B));
        // Only Tesmar starts the picture at the label's left edge; the others start it 0.1 cm in.
        s.X1(e.Tesmar ? T(c.X) : T(c.X + 0.1f));
        s.X2(T(c.R));
        // Y - F equals Y0, so this box is exactly the top band.
        const double arriba = T(c.Y - c.F);
        s.Y1(arriba);
        s.Y2(arriba + T(c.F));
        // A band without height shows no picture.
        if (c.F > 0) DibujarImagen(s, ImagenesEtiquetas.ImagenEtiquetasX);
        return;
    }
    // Torvalle reaches this branch, since none of the branches above include it.
    if (e.Quillon || e.Vimbre || e.Brontal || e.Torvalle) {
        if (!logo) return;
        double izquierda = T(c.X), derecha = T(c.R), arriba = T(c.Y - c.F), abajo = T(c.Y);
        // Zondel first fills the band with the list's colour, then shrinks the picture box by 0.05
        // cm top and bottom, so a coloured edge shows.
        if (e.Zondel) {
            s.BrushStyle(bsSolid);
            s.BrushColor(c.colorCartilla);
            s.DrawRectangle(izquierda, arriba, derecha, abajo);
            s.BrushStyle(bsTransparent);
            arriba += T(0.05f);
            abajo -= T(0.05f);
        }
        const ImagenEtiqueta& imagen =
            e.Quillon ? ImagenesEtiquetas.ImagenQuillonEtiquetas : ImagenesEtiquetas.ImagenEtiquetasX;
        // Without the picture (no tag.dat) there is no ratio to fit and nothing to draw.
        const double q = imagen.Proporcion();
        if (imagen.Vacia() || !(q > 0)) return;
        AjustarABanda(izquierda, derecha, arriba, abajo, q);
        s.X1(izquierda);
        s.X2(derecha);
        s.Y1(arriba);
        s.Y2(abajo);
        DibujarImagen(s, imagen);
        return;
    }
    // Vastrel draws no header here.
    if (e.Vastrel) return;
    // Other editions fill the top band solid with the brush colour the surface holds at this
    // point.
    s.X1(T(c.X));
    s.X2(T(c.R));
    s.Y1(T(c.Y - c.F));
    s.Y2(T(c.Y));
    s.BrushStyle(bsSolid);
    s.DrawRectangle(s.X1(), s.Y1(), s.X2(), s.Y2());
    s.BrushStyle(bsTransparent);
}

// The row number in its white box near the top right corner; keeps the trimmed text for the barcode.
void NumeroDeFila(SuperficieImpresion& s, Corrida& c) {
    const Edicion& e = Ed();
    AplicarEstiloDeTexto(s, EstilosTexto[4], 0);
    const double Wn = s.TextWidth(QStringLiteral("999999999"));
    const double Hn = 1.2 * s.TextHeight(QStringLiteral("999999"));
    s.BrushStyle(bsSolid);
    s.BrushColor(RGB(255, 255, 255));
    s.PenColor(e.Vastrel ? 0 : c.colorCartilla);
    s.PenWidth(15);
    // Vastrel, and the group of editions on the next empty branch, draw the number with no box.
    if (e.Vastrel) {
    } else if (e.Marbeta) {
        s.DrawRectangle(T(c.R - 0.5f) - Wn, T(c.Y), T(c.R - 0.5f), T(c.Y) + Hn);
    } else if (e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Halvern || e.Dravon) {
    } else if (e.Quenzel) {
        s.DrawRectangle(T(c.R - 0.5f) - Wn, T(c.Y + 0.75f) - Hn / 2, T(c.R - 0.5f), T(c.Y + 0.75f) + Hn / 2);
    } else if (e.Cardal) {
        s.DrawRectangle(T(c.R) - Wn, T(c.Y), T(c.R), T(c.Y) + Hn);
    } else {
        // Default: the box sits at the right edge, just below the logo band.
        s.DrawRectangle(T(c.R) - Wn, T(c.Y + c.G), T(c.R), T(c.Y + c.G) + Hn);
    }
    s.BrushStyle(bsTransparent);
    s.FontBold(true);
    const QString texto = TextoNumeroEtiqueta(c.fila, c.indice, c.cuenta);
    const double TW = s.TextWidth(texto);
    const double TH = s.TextHeight(texto);
    // Unless a branch moves it, the text starts at the box's left edge.
    s.CurrentX(T(c.R) - Wn);
    if (e.Vastrel || e.Curvane) {
        s.CurrentX(T(c.R - 1.5f) - TW / 2);
        s.CurrentY(T(c.Y + 0.5f) - TH / 2);
    } else if (e.Marbeta || e.Pellux || e.Ostrine || e.Oxtal || e.Torvalle || e.Tesmar || e.Halvern || e.Dravon) {
        s.CurrentY(T(c.Y) + Hn / 2 - TH / 2);
    } else if (e.Quenzel) {
        s.CurrentX(T(c.R - 0.5f) - Wn / 2 - TW / 2);
        s.CurrentY(T(c.Y + 0.75f) - TH / 2);
    } else if (e.Cardal) {
        s.CurrentY(T(c.Y) + Hn - TH);
    } else {
        s.CurrentY(T(c.Y + c.G) + Hn - TH);
    }
    s.Print(texto);
    // Trimmed, so the leading spaces of the number text never enter the barcode.
    c.numero = texto.trimmed();
}

// A one-line cell of the label: the text fitted to `ancho` cm in the style, written from x1 to x2 on
// y. The fitted size is the style's size for that one cell.
void CeldaAjustada(SuperficieImpresion& s, const QString& texto, int16_t estilo, float ancho, float x1, float x2,
                   float yArriba, float y) {
    // Works on the shared style entry, not on a copy.
    EstiloTexto& e = EstilosTexto[size_t(estilo)];
    // The style's size goes in as the starting size and comes back fitted to the width.
    float tamano = e.Tamano;
    AjustarFuenteAlAncho(s, texto, tamano, ancho);
    e.Tamano = tamano;  // a size of 0 became 12 and stays so
    // While the cell is written the style holds the surface's current font size. Afterwards it
    // holds the size returned by AjustarFuenteAlAncho, which later cells in this style start from.
    const float anterior = e.Tamano;
    e.Tamano = float(s.FontSize());
    EscribirEnCelda(s, float(T(x1)), float(T(yArriba)), float(T(x2)), float(T(y)), texto, estilo, false, 0, true);
    e.Tamano = anterior;
}

// The logo picture of the Fendra edition, the production marks, the outlines and the location and
// work-name cells.
void LogoMarcasYCeldas(SuperficieImpresion& s, const Corrida& c) {
    // Draws the Fendra logo, the E and S marks, the outlines, the location cell and the work-name
    // cell. Each edition sets where they sit and which are drawn.
    const Edicion& e = Ed();
    const float W = AnchoEtiqueta;
    AplicarEstiloDeTexto(s, EstilosTexto[7], 0);
    // The Fendra logo fills the logo band and is skipped when the file is not found or cannot be
    // read.
    if (e.Fendra && c.G > 0) {
        s.X1(T(c.X));
        s.X2(T(c.R));
        s.Y1(T(c.Y));
        s.Y2(T(c.Y + c.G));
        const QString ruta =
            BuscarSinMayusculas(RutaLocal(CarpetaPrograma() + QStringLiteral("\\LogoEtiquetasFendra.jpg")));
        if (!ruta.isEmpty()) {
            const QImage imagen = CargarImagen(ruta);
            if (!imagen.isNull()) s.Picture(imagen);
        }
    }
    // Arvela, Belcor and Zondel mark commercial bars with " E " and standard straight bars with "
    // S ", as white bold 12 pt letters in a black box 1.2 times the text width.
    if (e.Arvela || e.Belcor || e.Zondel) {
        const QString linea = QStringLiteral("1000  ") + TextoFila(c.fila);
        float indice = 0;
        const bool marcas[2] = {EsBarraComercial(linea), EsBarraRectaEstandar(linea, indice)};
        const QString letras[2] = {QStringLiteral(" E "), QStringLiteral(" S ")};
        for (int i = 0; i < 2; ++i) {
            if (!marcas[i]) continue;
            s.BrushStyle(bsSolid);
            s.TextColor(RGB(255, 255, 255));
            s.FontBold(true);
            s.BrushColor(0);
            s.FontSize(12);
            const double h = s.TextHeight(letras[i]);
            const double k = 1.2 * s.TextWidth(letras[i]);
            double x1, y1, x2, y2;
            // The box goes at the top left only when Quenzel is also active; otherwise it ends 0.2
            // cm from the right edge and 1.1 cm above the bottom.
            if (e.Quenzel) {
                x1 = T(c.X + 0.25f);
                y1 = T(c.Y + 1.25f);
                x2 = x1 + k;
                y2 = y1 + h;
            } else {
                x2 = T(c.R - 0.2f);
                y2 = T(c.B - 1.1f);
                x1 = x2 - k;
                y1 = y2 - h;
            }
            s.DrawRectangle(x1, y1, x2, y2);
            s.CurrentX((x1 + x2) / 2 - s.TextWidth(letras[i]) / 2);
            s.CurrentY((y1 + y2) / 2 - s.TextHeight(letras[i]) / 2);
            s.Print(letras[i]);
            s.BrushStyle(bsTransparent);
            s.BrushColor(RGB(255, 255, 255));
        }
    }
    AplicarEstiloDeTexto(s, EstilosTexto[7], 0);
    s.PenWidth(10);
    s.PenColor(ColorCuadros);
    const bool sinContorno = e.Vastrel || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal ||
                             e.Tesmar || e.Halvern || e.Dravon || e.Quenzel;
    // Outlines the label and its location band only for editions outside that list, and only with
    // the logo on and a logo height above 0.
    if (!sinContorno && AlturaLogoEtiquetas > 0 && LogoEnEtiquetas != 0) {
        s.DrawRectangle(T(c.X), T(c.Y), T(c.R), T(c.B));
        s.DrawRectangle(T(c.X), T(c.B - c.Lh), T(c.R), T(c.B));
    }
    AplicarEstiloDeTexto(s, EstilosTexto[8], 0);

    // Location cell: the element part of a divided label.
    const bool ubicacion = AlturaUbicacionEtiqueta > 0 || e.Vastrel || e.Marbeta || e.Pellux || e.Ostrine ||
                           e.Torvalle || e.Curvane || e.Oxtal || e.Cardal || e.Tesmar || e.Halvern || e.Dravon ||
                           e.Quenzel;
    // Requires DividirEtiquetas, because the location is the element part of a divided label's
    // text.
    if (ubicacion && DividirEtiquetas) {
        // At most 50 characters of the part are kept, with square brackets removed and the ends
        // trimmed.
        QString texto = c.parte.left(50);
        texto.remove(QLatin1Char('['));
        texto.remove(QLatin1Char(']'));
        texto = texto.trimmed();
        const float b = FranjaInferiorExtra();
        if (e.Vastrel && LogoEnEtiquetas != 0) {
            CeldaAjustada(s, texto, 8, W - 0.2f, c.X + 0.25f, c.R - 0.5f, c.B - c.Lh - 0.6f, c.B - c.Lh - 0.6f);
        } else if (e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Tesmar || e.Halvern || e.Dravon) {
            CeldaAjustada(s, texto, 8, W - 4.0f, c.X + 4.0f, c.R, c.B - 0.2f, c.B - 0.2f);
        } else if (e.Curvane) {
        } else if (e.Quenzel || e.Cardal || e.Oxtal) {
            CeldaAjustada(s, texto, 8, W - 0.5f, c.X + 0.25f, c.R - 0.25f, c.B - 0.25f, c.B - 0.25f);
        } else {
            // Default: the cell spans the full label in the location band, ending two thirds of
            // the way down that band.
            CeldaAjustada(s, texto, 8, W - 0.2f, c.X, c.R, c.B - b - c.Lh, c.B - b - 2 * c.Lh / 3);
        }
    }

    // Work-name cell.
    const DatosGenerales& cab = Cabeceras[size_t(std::clamp<int>(c.lista, 0, MaxListas))];
    QString obra = cab.NombreObra;
    if (e.Cardal)
        obra = cab.NombreCliente + QStringLiteral(" (") + cab.NombreObra + QStringLiteral(")");
    else if (e.Curvane)
        obra = cab.NombreObra + QStringLiteral(" (") + cab.NombreCliente + QStringLiteral(")");
    // Cardal subtracts style 14's side margin from the width; the others allow W - 4 cm, which
    // matches the 4 cm offset some of them use.
    const float ancho = e.Cardal ? W - EstilosTexto[14].MargenLateral : W - 4.0f;
    if (e.Vastrel) {
        EstiloTexto& estilo = EstilosTexto[14];
        float tamano = estilo.Tamano;
        AjustarFuenteAlAncho(s, obra, tamano, ancho);
        estilo.Tamano = tamano;
        const float anterior = estilo.Tamano;
        estilo.Tamano = float(s.FontSize());
        // A work name without words leaves the wrapped cell empty.
        if (!obra.trimmed().isEmpty())
            EscribirEnCelda(s, float(T(c.X + 2.0f)), float(T(c.Y + 0.5f)), float(T(c.R - 3.0f)), float(T(c.Y + 1.5f)),
                            obra, 14, true, 0, false);
        estilo.Tamano = anterior;
    } else if (e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Halvern || e.Dravon) {
        CeldaAjustada(s, obra, 14, ancho, c.X + 4.0f, c.R, c.Y, c.Y + 1.2f);
    } else if (e.Quenzel) {
        CeldaAjustada(s, obra, 14, ancho, c.X + 1.0f, c.R - 0.25f, c.Y + 2.0f, c.Y + 2.0f);
    } else if (e.Curvane) {
        CeldaAjustada(s, obra, 14, ancho, c.X + 0.4f, c.R, c.Y, c.Y + 1.2f);
    } else if (e.Vimbre) {
        CeldaAjustada(s, obra, 14, ancho, c.X, c.R, c.B, c.B);
    }
    AplicarEstiloDeTexto(s, EstilosTexto[8], 0);
}

// One-line cell written in the style as it stands.
void Celda(SuperficieImpresion& s, const QString& texto, int16_t estilo, float x1, float x2, float yArriba, float y) {
    // Unlike CeldaAjustada, writes with the style's size unchanged.
    EscribirEnCelda(s, float(T(x1)), float(T(yArriba)), float(T(x2)), float(T(y)), texto, estilo, false, 0, true);
}

// These editions print the work name and order in the location band instead of the standard
// identifier.
bool EdicionDeObra() {
    const Edicion& e = Ed();
    return e.Dorsan || e.Esvar || e.Fultar || e.Gavrel || e.Harnel;
}

// The list identifier of the label and its barcodes.
void IdentificadoresYCodigos(SuperficieImpresion& s, Corrida& c) {
    const Edicion& e = Ed();
    const DatosGenerales& cab = Cabeceras[size_t(std::clamp<int>(c.lista, 0, MaxListas))];
    const QString N = NumeroConsecutivo(c.lista);
    // The open-order number for the current warehouse and centre; when it is zero or less the
    // standard form prints no open-order cell.
    const int32_t P = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    const float b = FranjaInferiorExtra();
    const float Lh = c.Lh;
    enum class Forma { Estandar, Obra, PedidoAbierto } forma;
    // Slot 0 uses the standard form unless Zondel is active. With Zondel, the work form is used
    // for work editions and the open-order form otherwise. Other slots use the work or standard
    // form.
    if (c.lista == 0)
        forma = !e.Zondel ? Forma::Estandar : (EdicionDeObra() ? Forma::Obra : Forma::PedidoAbierto);
    else
        forma = EdicionDeObra() ? Forma::Obra : Forma::Estandar;

    if (forma == Forma::Estandar) {
        QString I;
        if (e.Vastrel) {
            I = N;
        } else if (e.Vimbre || e.Curvane) {
            I = QStringLiteral("Cartilla ") + N;
            if (!cab.NombreCartilla.isEmpty()) {
                if (e.Curvane)
                    I += QString::fromUtf8("  (GP Nº ") + cab.NombreCartilla + QStringLiteral(")");
                else if (e.Torvalle)
                    I += QString::fromUtf8("  (SAP Nº ") + cab.NombreCartilla + QStringLiteral(")");
                else
                    I += QString::fromUtf8("  (Ped Nº ") + cab.NombreCartilla + QStringLiteral(")");
            }
        } else {
            I = QStringLiteral("Pedido ") + N;
        }
        // Ivrel writes the identifier in the right 3 cm at the foot and the label's quantity
        // across it in style 15.
        if (e.Ivrel) {
            Celda(s, I, 13, c.R - 3.0f, c.R, c.B, c.B);
            Celda(s, Str(CantidadDeTextoEtiqueta(c.parte)), 15, c.X, c.R, c.B, c.B);
        } else if (e.Marbeta || e.Cardal || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
                   e.Halvern || e.Dravon) {
            Celda(s, I, 13, c.X + 0.2f, c.R, c.B - 0.2f, c.B - 0.2f);
        } else if (e.Quenzel) {
            Celda(s, I, 13, c.X + 1.0f, c.R - 0.25f, c.Y + 2.45f, c.Y + 2.45f);
        } else if (P > 0) {
            const QString abierto =
                ((e.Vimbre || e.Brontal) ? QStringLiteral("CARTILLA: ") : QStringLiteral("PEDIDO: ")) + Str(P);
            Celda(s, abierto, 13, c.X, c.R, c.B, c.B);
        }
        // The standard form always uses the list's consecutive number as the barcode code, whether
        // or not an identifier cell was printed.
        c.codigoLista = N;
    } else if (forma == Forma::Obra) {
        // The location band is split into thirds. For example, with Lh = 1.5 and no extra foot
        // band, the name spans B - 1.0 to B - 0.5 and the order B - 0.5 to B.
        Celda(s, cab.NombreObra, 14, c.X + 0.1f, c.R, c.B - b - 2 * Lh / 3, c.B - b - Lh / 3);
        QString pedido = (e.Vimbre ? QStringLiteral("CARTILLA: ") : QStringLiteral("Pedido ")) + N;
        if (!cab.NombreCartilla.isEmpty()) {
            pedido += QStringLiteral("   ") + cab.NombreCartilla;
            // Brontal drops the card name and keeps only "CARTILLA: " and the number.
            if (e.Brontal) pedido = QStringLiteral("CARTILLA: ") + N;
        }
        Celda(s, pedido, 13, c.X + 0.1f, c.R, c.B - b - Lh / 3, c.B - b);
        c.codigoLista = N;
    } else {
        const bool grupo = e.Ivrel || e.Jobrel || e.Korvan || e.Lusmar || e.Mervil || e.Nortal || e.Olvesa ||
                           e.Presan || e.Tirsel || e.Quirvel || e.Rondel || e.Sarvo;
        if (grupo) {
            QString texto = QStringLiteral("Pedido ") + Str(P);
            if (!cab.Referencia.isEmpty()) texto += QStringLiteral("  Ref: ") + cab.Referencia;
            Celda(s, texto, 13, c.X + 0.2f, c.R, c.B - Lh / 3, c.B - 0.2f);
            // For the open-order editions the barcode code is the open-order number, not the
            // list's consecutive number.
            c.codigoLista = TextoPlano(P);
        } else if (e.Fendra) {
            Celda(s, QStringLiteral("Pedido ") + Str(P), 13, c.X, c.R, c.B - Lh / 3, c.B);
            c.codigoLista = TextoPlano(P);
        }
    }

    AplicarEstiloDeTexto(s, EstilosTexto[8], 0);
    // Turns barcodes off in the global setting, which Devolver restores when the run ends.
    if (e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Halvern || e.Dravon ||
        e.Quenzel || e.Cardal)
        ImprimirCodigosDeBarras = 0;
    if (ImprimirCodigosDeBarras == 0) return;
    // For example, a list code "1234" and a trimmed number "5-2" give "1234.5-2".
    const QString codigo = TextoCodigoEtiqueta(c.codigoLista, c.numero);
    // This is the barcode band width, which ImprimirEtiquetas sets to 0 for its run.
    const float w = AlturaCodigoDeBarras;
    // These editions print the code on both sides, over the whole label height including the top
    // band.
    if (e.Quillon || e.Vimbre || e.Brontal) {
        ImprimirCodigoDeBarras(s, c.R, c.Y0, c.R + w, c.B, codigo);
        ImprimirCodigoDeBarras(s, c.X - w, c.Y0, c.X, c.B, codigo);
    } else if (e.Cardal || e.Vastrel || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal ||
               e.Tesmar || e.Halvern || e.Dravon || e.Quenzel) {
        // This group shifts both codes 1 cm up from the content top and the bottom.
        ImprimirCodigoDeBarras(s, c.R, c.Y - 1.0f, c.R + w, c.B - 1.0f, codigo);
        ImprimirCodigoDeBarras(s, c.X - w, c.Y - 1.0f, c.X, c.B - 1.0f, codigo);
    } else {
        // Other editions print one code on the right side only.
        ImprimirCodigoDeBarras(s, c.R, c.Y, c.R + w, c.B, codigo);
    }
}

// Places the current label on the sheet and draws it. NumeroDeFila must run before
// IdentificadoresYCodigos, since the barcode reads the number text it leaves.
void CuerpoDeEtiqueta(SuperficieImpresion& s, Corrida& c) {
    c.X = CalcularPosicionXEtiqueta(NumeroEtiquetaEnHoja);
    c.Y0 = CalcularPosicionYEtiqueta(NumeroEtiquetaEnHoja);
    c.R = c.X + AnchoEtiqueta;
    c.B = c.Y0 + AlturaEtiqueta;
    c.Y = c.Y0 + c.F;
    // The extra text is placed relative to the content top, in style 18.
    if (!TextoAdicionalEtiquetas.isEmpty()) {
        AplicarEstiloDeTexto(s, EstilosTexto[18], 0);
        s.CurrentX(T(c.X + XTextoAdicionalEtiquetas));
        s.CurrentY(T(c.Y + YTextoAdicionalEtiquetas));
        s.Print(TextoAdicionalEtiquetas);
    }
    AplicarEstiloDeTexto(s, EstilosTexto[8], 0);
    BloqueSuperior(s, c);
    AreaDeFigura(s, c);
    EncabezadoDeEdicion(s, c);
    if (c.numerar)
        NumeroDeFila(s, c);
    else
        c.numero.clear();
    LogoMarcasYCeldas(s, c);
    IdentificadoresYCodigos(s, c);
}

// Advances the sheet position after a label; passing EtiquetasPorHoja starts a new page at
// position 1. For example, with 10 per sheet the eleventh count opens a new sheet.
void ContarEtiqueta(SuperficieImpresion& s) {
    ++NumeroEtiquetaEnHoja;
    if (NumeroEtiquetaEnHoja > EtiquetasPorHoja) {
        s.NewPage();
        NumeroEtiquetaEnHoja = 1;
        ++NumeroHojaEtiquetas;
    }
}

}  // namespace

// Joins the list code and the label number with a dot, with no trimming or check.
QString TextoCodigoEtiqueta(const QString& codigoLista, const QString& numeroEtiqueta) {
    return codigoLista + QStringLiteral(".") + numeroEtiqueta;
}

// Builds Str of the row with an ITEM or LINEA prefix for Vastrel and Curvane. When the row has
// more than one label, "-" and the label index are added, for example row 5, label 2 of 3.
QString TextoNumeroEtiqueta(int16_t n, int16_t k, int16_t c) {
    const Edicion& e = Ed();
    QString texto;
    if (e.Vastrel)
        texto = QStringLiteral("  ITEM ") + Str(n);
    else if (e.Curvane)
        texto = QStringLiteral("  LINEA ") + Str(n);
    else
        texto = QStringLiteral(" ") + Str(n);
    if (c > 1) texto += QStringLiteral("-") + TextoPlano(k);
    return texto;
}

// A null printer makes production-view runs print nothing.
void RegistrarEtiquetasProduccion(ImpresorEtiquetasProduccion impresor) {
    impresorProduccion = impresor;
}

// Prints one list slot's labels, row by row and label by label, on the run's geometry. The
// production view goes to the registered printer before any setting is saved or changed.
void ImprimirEtiquetas(SuperficieImpresion& s, int16_t lista, bool numerar, bool produccionMallas, bool soloNecesarias,
                       bool produccion, bool ultima, bool recalcular) {
    if (produccion) {
        if (impresorProduccion) impresorProduccion(s, lista, ultima);
        return;
    }
    // An out-of-range slot returns before the snapshot, so no setting is touched.
    if (lista < 0 || lista > MaxListas) return;
    const Edicion& e = Ed();
    const AjustesEtiquetas guardados = AjustesEtiquetas::Tomar();

    Corrida c;
    c.lista = lista;
    c.numerar = numerar;
    c.produccionMallas = produccionMallas;
    // During a run the barcode band beside a label is 0.
    AlturaCodigoDeBarras = 0;
    // Vastrel with a logo uses a fixed 8.8 × 6.4 cm label with set margins, no location or logo
    // bands, and zero surface margins.
    if (e.Vastrel && LogoEnEtiquetas != 0) {
        MargenSuperiorEtiquetas = 0.1f;
        MargenInferiorEtiquetas = 0;
        MargenIzquierdoEtiquetas = 0.1f;
        MargenDerechoEtiquetas = 0.1f;
        s.MarginLeft(0);
        s.MarginRight(0);
        s.MarginTop(0);
        s.MarginBottom(0);
        s.MarginHeader(0);
        s.MarginFooter(0);
        AnchoEtiqueta = 8.8f;
        AlturaEtiqueta = 6.4f;
        SeparacionVerticalEtiquetas = 0.4f;
        SeparacionHorizontalEtiquetas = 0;
        AlturaUbicacionEtiqueta = 0;
        EtiquetasVerticalContinuo = 0;
        ImprimirEtiquetasEstandar = -1;
        ImprimirCodigosDeBarras = -1;
        AlturaLogoEtiquetas = 0;
        AlturaLogoEtiquetasAlterna = 0;
    }
    c.Lh = AlturaUbicacionEtiqueta;
    // For example, on a 6 cm label a location band of 5 cm is above 4 cm, so it becomes 2 cm.
    if (AlturaEtiqueta * 2 / 3 < c.Lh) c.Lh = AlturaEtiqueta / 3;
    if (e.Ulmeta || e.Krastel || e.Vimbre || e.Brontal) {
        c.G = 0;
    } else if (e.Marbeta || e.Pellux || e.Ostrine) {
        c.G = 1.5f;
    } else if (e.Torvalle) {
        c.G = 1.0f;
    } else if (e.Curvane || e.Cardal || e.Oxtal || e.Tesmar || e.Halvern || e.Dravon) {
        c.G = 1.5f;
    } else if (e.Quenzel) {
        // Quenzel runs without logo, location band and barcodes; the globals are restored at the
        // end.
        c.G = 0;
        LogoEnEtiquetas = 0;
        AlturaUbicacionEtiqueta = 0;
        ImprimirCodigosDeBarras = 0;
        c.Lh = 0;
    } else {
        c.G = std::min(AlturaLogoEtiquetas, AlturaEtiqueta * 2 / 3);
    }
    // Runs after the geometry changes above, so the labels per sheet match this run's sizes.
    CalcularEtiquetasPorHoja(s);
    // Lists are recalculated before the row count is read, so Filas reflects the slot.
    if (recalcular) ActualizarListas(lista, 0, 0, 0, 0, produccionMallas ? -1 : 0);
    const int16_t filas = Filas.NumeroFilas;
    MostrarAvancePaginas(0, filas + 1);

    // F follows G unless the edition sets its own top band below.
    c.F = c.G;
    if (e.Dorsan || e.Vimbre || e.Brontal)
        c.F = LogoEnEtiquetas != 0 ? 1.2f : c.G;
    else if (e.Vastrel && LogoEnEtiquetas != 0)
        c.F = c.G;
    else if (e.Marbeta || e.Pellux || e.Ostrine)
        c.F = 0;
    else if (e.Torvalle)
        c.F = 1.2f;
    else if (e.Halvern || e.Dravon || e.Quenzel)
        c.F = 0;
    else if (e.Tesmar)
        c.F = 1.0f;
    // The index is capped at MaxNumerosDeCartillas.
    c.colorCartilla = ColorDeCartilla(NumerosDeCartillas[size_t(std::min<int>(lista, MaxNumerosDeCartillas))]);

    // The rows to label: every row, or in the mesh-production view every wire group of the mesh
    // order whose row gets labels.
    std::vector<std::pair<int16_t, int16_t>> pasadas;  // (row, signed entry)
    if (produccionMallas) {
        std::vector<int16_t> orden;
        CalcularDatosEtiquetasDeLineas(orden);
        // Entry 0 of the order is skipped. Each other entry's absolute value is the row and its
        // sign is kept as the entry; rows out of range or without labels are dropped.
        for (size_t k = 1; k < orden.size(); ++k) {
            const int16_t fila = int16_t(std::abs(orden[k]));
            if (fila >= 1 && fila <= filas && FilaConEtiquetas(fila, soloNecesarias))
                pasadas.emplace_back(fila, orden[k]);
        }
    } else {
        for (int16_t r = 1; r <= filas; ++r)
            if (FilaConEtiquetas(r, soloNecesarias)) pasadas.emplace_back(r, r);
    }

    std::vector<QString> textos;
    for (const auto& [fila, entrada] : pasadas) {
        int32_t limite = LimitePeso(fila);
        int16_t cuenta = 0;
        // Fills cuenta and the part texts, indexed from 1, for the row within the weight limit; a
        // count of 0 prints nothing for the row.
        RepartirLineaEnEtiquetas(cuenta, textos, fila, limite);
        c.fila = fila;
        c.entrada = entrada;
        c.cuenta = cuenta;
        for (int16_t l = 1; l <= cuenta; ++l) {
            c.indice = l;
            c.parte = textos[size_t(l)];
            CuerpoDeEtiqueta(s, c);
            ContarEtiqueta(s);
        }
    }
    MostrarAvancePaginas(0, filas + 1);
    // Restores every setting the run changed; the run has no earlier return after the snapshot.
    guardados.Devolver();
}

bool CrearPaginasDeEtiquetas(SuperficieImpresion& s, const std::vector<int16_t>& listas, VistaEtiquetas vista,
                             const QString& rutaPdf) {
    // Starts a document only when none is open, so pages can follow earlier output.
    if (!s.Documento()) s.StartDoc();
    CargarImagenEtiquetasX();
    // The sheet position and sheet count start at 1 for each call.
    NumeroEtiquetaEnHoja = 1;
    NumeroHojaEtiquetas = 1;
    IniciarEtiquetasPedido();
    const int16_t codigos = ImprimirCodigosDeBarras;
    // The mesh-production view prints without barcodes; the previous value is put back after the
    // lists.
    if (vista == VistaEtiquetas::ProduccionMallas) ImprimirCodigosDeBarras = 0;
    int16_t ultima = -1;
    // The slot with the largest number, not the last one in the order given, is passed on as the
    // last.
    for (int16_t l : listas) ultima = std::max(ultima, l);
    for (int16_t lista : listas) {
        if (lista < 0 || lista > MaxListas) continue;
        // With vertical continuous labels, only Torvalle, Vimbre and Ulmeta print; other editions
        // print nothing for the slot.
        if (EtiquetasVerticalContinuo != 0) {
            // Vertical labels: the mesh labels in the Torvalle edition, the labels laid out by the
            // vertical-labels file in the Vimbre edition and the order labels in the Ulmeta edition.
            if (EdicionActiva.Torvalle)
                ImprimirEtiquetasMallas(s, lista, true);
            else if (EdicionActiva.Vimbre)
                ImprimirEtiquetasVerticales(s, lista, true, false, false);
            else if (EdicionActiva.Ulmeta)
                ImprimirEtiquetasPedido(s, lista, true);
            continue;
        }
        ImprimirEtiquetas(s, lista, true, vista == VistaEtiquetas::ProduccionMallas,
                          vista == VistaEtiquetas::SoloNecesarias, vista == VistaEtiquetas::Produccion, lista == ultima,
                          true);
    }
    if (vista == VistaEtiquetas::ProduccionMallas) ImprimirCodigosDeBarras = codigos;
    // An empty path keeps the pages on the surface and reports success without writing a file.
    if (rutaPdf.isEmpty()) return true;
    QString error;
    // A failed write shows the path and error and returns false.
    if (!s.EscribirPDF(rutaPdf, &error)) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo PDF ") + rutaPdf + QStringLiteral("\r\n") + error,
               vbCritical, QStringLiteral("Archivo PDF"));
        return false;
    }
    return true;
}
