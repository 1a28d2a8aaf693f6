// The list views of the print preview: the steps of each view and the rendering that runs them.
#include "vista_previa/ListasVistaPrevia.h"

#include <QLocale>
#include <QTime>

#include "cartilla/Cartilla.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/LineasCabecera.h"
#include "cartilla/Recalculo.h"
#include "cartilla/ResumenDiametros.h"
#include "cartilla/Resumenes.h"
#include "cartilla/TablaListado.h"
#include "cartilla/TituloListado.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/OperacionesEspeciales.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/OrdenGrafica.h"
#include "paginas/PaginaCotizacion.h"
#include "paginas/PaginasListas.h"
#include "paginas/ResumenPesos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/SuperficieImpresion.h"
#include "vista_previa/ExportacionDXF.h"
#include "vista_previa/ImagenesVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"

// Holds the code of the view to render. The codes are those of OpcionesDeVista plus 1000, 1002,
// 1016, 2016 and 3016, which have no entry there.
int16_t VistaActual = 0;
// One entry per partial list. ParcialesElegidos(true) counts only entries equal to 1, and
// ParcialesElegidos(false) counts every nonzero entry.
std::array<int16_t, 4> ListadosParciales{};
QString MarcaGuardarCotizacion;
QString ArchivoDespacho;
// actualizar_listas_22 sets this back to 0 once each document has been ended.
int16_t ProgresoVistaPrevia = 0;

namespace {

bool EsVistaDeEtiquetas(int16_t v) { return v == 5 || v == 15 || v == 17 || v == 18; }
bool EsVistaDeLista(int16_t v) {
    return v == 2 || v == 6 || v == 8 || v == 10 || v == 11 || v == 1000 || v == 1002;
}
bool EsVerificacionEspecial(int16_t v) { return v == 16 || v == 1016 || v == 2016 || v == 3016; }

// The editions whose pages carry page numbers.
bool EdicionNumera(const Edicion& e) {
    return e.QW || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar || e.Halvern ||
           e.Dravon || e.Quenzel || e.EdicionLibreriasPorCentro;
}

// Editions with a weight-summary page ahead of their production lists.
bool EdicionConResumenPrevio(const Edicion& e) {
    return e.Vastrel || e.Marbeta || e.Pellux || e.QW || e.Vimbre || e.Brontal || e.Ostrine || e.Torvalle || e.Oxtal ||
           e.Curvane || e.Tesmar || e.Halvern || e.Dravon || e.Quenzel;
}

// For example, with ListadosParciales {1, 2, 0, 1}, soloUno gives {true, false, false, true}, and
// without soloUno the result is {true, true, false, true}.
std::array<bool, 4> ParcialesElegidos(bool soloUno) {
    std::array<bool, 4> r{};
    for (size_t i = 0; i < 4; ++i) r[i] = soloUno ? ListadosParciales[i] == 1 : ListadosParciales[i] != 0;
    return r;
}

// The picture the page builders print as the logo, chosen afresh at every rendering: a production
// edition without a logo of its own is told so and renders without one.
QImage LogoDeLaVista(const Edicion& e) {
    bool sinLogotipo = false;
    // The holder is chosen again on every rendering, because SoporteLogoDeEdicion may have changed
    // a holder's picture since the last one.
    const QString soporte = SoporteLogoDeEdicion(e, &sinLogotipo);
    if (sinLogotipo) MsgBox(QStringLiteral("error de logotipo"), vbOKOnly);
    return soporte.isEmpty() ? QImage() : Soporte(soporte).Imagen;
}

// The logo of the weight-summary page ahead of a list: the edition's own, or the rendering's.
QImage LogoDelResumenPrevio(const Edicion& e, const QImage& logo) {
    const QString soporte = SoporteLogoResumenPrevio(e);
    return soporte.isEmpty() ? logo : Soporte(soporte).Imagen;
}

// Keeps a value and puts it back when the scope ends, also when a builder throws.
template <typename T>
class Guardar {
public:
    // The value is copied when the guard is built and written back by the destructor. The
    // destructor also runs while an exception unwinds the stack. Copying is deleted, so each guard
    // restores its value exactly once.
    explicit Guardar(T& v) : ref_(v), antes_(v) {}
    ~Guardar() { ref_ = antes_; }
    Guardar(const Guardar&) = delete;
    Guardar& operator=(const Guardar&) = delete;

private:
    T& ref_;
    T antes_;
};

}  // namespace

const std::vector<OpcionDeVista>& OpcionesDeVista() {
    // The list order is the order in which the views are offered, not the numeric order of their
    // codes.
    static const std::vector<OpcionDeVista> opciones = {
        {0, "Resumen Elementos"},
        {1, "Resumen de peso"},
        {9, "Cotización"},
        {2, "Tabla de despieces"},
        {6, "Dobladora"},
        {8, "Estribadora"},
        {10, "Longitudes estándar"},
        {11, "Mallas electrosoldadas"},
        {3, "Verificacion (Rectángulos)"},
        {4, "Verificacion (General)"},
        {16, "Verificación (Solo polilineas)"},
        {5, "Etiquetas"},
        {17, "Etiquetas (Solo necesarias)"},
        {15, "Etiquetas Producción mallas"},
        {18, "Etiquetas Producción"},
        {7, "Orden de corte"},
        {12, "Producción de mallas (Gráfica)"},
        {13, "Producción de mallas (Texto)"},
        {14, "Entrega de mallas (Texto)"},
    };
    return opciones;
}

// For example, view 6 under a production edition that has a summary page returns true. View 1002
// and every view outside the list set return false.
bool ResumenAntesDeLista(int16_t vista, const Edicion& e) {
    // The DXF rows build no pages: no summary page, and the document keeps a count of 0.
    if (vista == 1002 || !EsVistaDeLista(vista)) return false;
    return e.EdicionProduccion && EdicionConResumenPrevio(e);
}

// Every view except 7 and 12 to 14 starts the document, ends it with TerminarDocumento, and may
// end with NumerarPaginas. For example, view 0 under a numbering edition gives EmpezarDocumento,
// AbrirDocumentoLista, EmpezarDocumento, ResumenPorDiametros, TerminarDocumento, NumerarPaginas. A
// view code that matches no branch gives only the start, end and numbering steps.
std::vector<PasoVista> PasosDeVista(int16_t vista, const Edicion& e, bool despacho, bool verticales) {
    using P = PasoVista;
    // The special views run a single step. actualizar_listas_22 returns as soon as that step is
    // done, so they get no end or numbering step from this list.
    if (vista == 7) return {P::OrdenDeCorteEspecial};
    if (vista == 12 || vista == 13 || vista == 14) return {P::ListadosMallasEspecial};
    std::vector<P> p{P::EmpezarDocumento};
    if (vista == 0) {
        p.insert(p.end(), {P::AbrirDocumentoLista, P::EmpezarDocumento, P::ResumenPorDiametros});
    } else if (vista == 1) {
        p.insert(p.end(), {P::AbrirDocumentoLista, P::EmpezarDocumento, P::ResumenDePesos});
    } else if (vista == 3 || EsVerificacionEspecial(vista)) {
        p.insert(p.end(), {P::AbrirDocumentoLista, P::EmpezarDocumento, P::FigurasPorElemento});
    } else if (vista == 4) {
        p.insert(p.end(), {P::AbrirDocumentoLista, P::EmpezarDocumento, P::ListaDeBarras});
    } else if (EsVistaDeEtiquetas(vista)) {
        p.push_back(P::EmpezarDocumento);
        // With vertical labels on and none of the three editions tested below, no label step is
        // added, and the document is started and ended empty.
        if (!verticales) p.push_back(P::Etiquetas);
        else if (e.Vimbre) p.push_back(P::EtiquetasVerticales);
        else if (e.Ulmeta) p.push_back(P::EtiquetasPedido);
        else if (e.Torvalle) p.push_back(P::EtiquetasMallas);
    } else if (vista == 9) {
        p.insert(p.end(), {P::AbrirDocumentoLista, P::EmpezarDocumento, P::Cotizacion});
    } else if (EsVistaDeLista(vista)) {
        p.push_back(P::AbrirDocumentoLista);
        // A production summary page takes the place of the second start step.
        p.push_back(ResumenAntesDeLista(vista, e) ? P::ResumenPesosPrevio : P::EmpezarDocumento);
        p.push_back(P::RecalcularFilas);
        const bool lineas = vista == 6 || vista == 8 || vista == 10 || vista == 11;
        // Views 6, 8, 10 and 11 always print the graphic order. They never write the dispatch file
        // or export DXF, even when despacho is set.
        if (lineas) p.push_back(P::OrdenGraficaSiHayFilas);
        else if (despacho) p.push_back(P::ArchivoDespacho);
        else p.push_back(vista == 1002 ? P::ExportarDXF : P::OrdenGrafica);
    }
    p.push_back(P::TerminarDocumento);
    // Label views 5, 15 and 17 are never numbered. View 18 is numbered when the edition numbers
    // its pages.
    const bool sinNumeros = vista == 5 || vista == 15 || vista == 17;
    if (!sinNumeros && EdicionNumera(e)) p.push_back(P::NumerarPaginas);
    return p;
}

int16_t TipoDeListadoDeVista(int16_t vista, const std::array<bool, 4>& parciales) {
    switch (vista) {
    case 2:
    case 1002: return 0;
    case 6: return ListadoDobladora;
    case 8: return ListadoEstribadora;
    case 10: return ListadoEstandar;
    case 11: return ListadoMallas;
    // Each partial adds its own digit. For example, {true, false, true, false} gives 10000 + 1000
    // + 40 = 11040.
    case 1000:
        return int16_t(10000 + (parciales[0] ? 1000 : 0) + (parciales[1] ? 200 : 0) + (parciales[2] ? 40 : 0) +
                       (parciales[3] ? 5 : 0));
    // Views that build no listing rows get -1.
    default: return -1;
    }
}

QString TituloDeVista(int16_t vista, const Edicion& e) {
    const bool despacho = vista == 1000 || vista == 2 || vista == 1002;
    // Only these editions, or one more edition on the dispatch views, get a title. Any other
    // edition gets an empty string, and RecalcularFilas then leaves Cabecera3 as it was.
    if (!(e.Ulmeta || e.Krastel || e.Quillon || (despacho && e.Fendra))) return {};
    switch (vista) {
    case 6: return QStringLiteral("LISTADO PARA FIGURACION");
    case 8: return QStringLiteral("LISTADO PARA ESTRIBADORA");
    case 10: return QStringLiteral("LISTADO BARRAS ESTANDAR");
    case 11: return QStringLiteral("LISTADO MALLAS ELECTROSOLDADAS");
    case 1000: return QStringLiteral("LISTADO PARA DESPACHO (PARCIAL)");
    case 2:
    case 1002: return QStringLiteral("LISTADO PARA DESPACHO");
    default: return {};
    }
}

// Runs the steps of PasosDeVista in order on list 0. It returns false only when the pricing
// reports an error or the dispatch file cannot be written; the remaining steps, EndDoc included,
// are then skipped. The special views return true straight after their own step.
bool actualizar_listas_22(SuperficieImpresion& vs1, bool EscribirDespacho) {
    // Every page reads the same layout files: they are read once for the whole rendering.
    const ConservarArchivosDeDiseno archivosDeDiseno;
    const int16_t vista = VistaActual;
    const Edicion& e = EdicionActiva;
    const int16_t lista = 0;
    // The logo is chosen before any page is built, so the logo error message comes ahead of the
    // rendering.
    const QImage logo = LogoDeLaVista(e);
    const std::vector<PasoVista> pasos =
        PasosDeVista(vista, e, EscribirDespacho, EtiquetasVerticalContinuo != 0);

    // The label views count no document; every other view starts its page state afresh.
    if (EsVistaDeEtiquetas(vista)) ContadorDocumentos = 0;
    else ReiniciarEstadoDePaginas();
    // The special views skip marking the header and building the title.
    if (pasos.front() != PasoVista::OrdenDeCorteEspecial && pasos.front() != PasoVista::ListadosMallasEspecial) {
        Cabeceras[lista].MarcaVistaPrevia = -1;
        TituloListado();
    }

    // The steps below change this format in place. Guardar puts back each width it guards when its
    // step ends, but the Cabecera3 title set by RecalcularFilas stays.
    FormatoPagina& formato = FormatosPagina[size_t(FormatoGeneralEnUso())];
    const std::array<bool, 4> parcialesLista = ParcialesElegidos(true);
    const std::array<bool, 4> parcialesOrden = ParcialesElegidos(false);

    for (const PasoVista paso : pasos) {
        switch (paso) {
        case PasoVista::EmpezarDocumento: vs1.StartDoc(); break;
        case PasoVista::AbrirDocumentoLista: IniciarDocumentoDeLista(); break;
        case PasoVista::ResumenPorDiametros:
            AcumularResumen(lista, false, false, false, false, false, -1, false, false);
            LlenarResumenDiametros(lista);
            CrearPaginaResumenPorDiametros(vs1, logo, lista);
            break;
        case PasoVista::ResumenDePesos: {
            OpcionesResumenPesos o;
            o.SepararPorPeso = e.Vimbre;
            ImprimirResumenDePesos(vs1, logo, lista, o);
            break;
        }
        case PasoVista::ResumenPesosPrevio: {
            OpcionesResumenPesos o;
            o.ConDobladora = vista == 2 || vista == 6 || (vista == 1000 && parcialesOrden[0]);
            o.ConEstribadora = vista == 2 || vista == 8 || (vista == 1000 && parcialesOrden[1]);
            o.ConEstandar = vista == 2 || vista == 10 || (vista == 1000 && parcialesOrden[2]);
            o.ConMallas = vista == 2 || vista == 11 || (vista == 1000 && parcialesOrden[3]);
            o.SepararPorPeso = e.Vimbre;
            ImprimirResumenDePesos(vs1, LogoDelResumenPrevio(e, logo), lista, o);
            // Records one page for the current document, which the summary page has just produced.
            PaginasPorDocumento[size_t(ContadorDocumentos)] = 1;
            break;
        }
        case PasoVista::FigurasPorElemento: {
            // Both sizes are restored after the pages are built. View 3 keeps the rectangle sizes,
            // and every other view of this step uses the polyline sizes.
            Guardar<float> ancho(AnchoRectangulo), alto(AlturaRectangulo);
            if (vista != 3) {
                AnchoRectangulo = AnchoRectanguloPolilineas;
                AlturaRectangulo = AlturaRectanguloPolilineas;
            }
            CrearPaginasFigurasPorElemento(vs1, logo, lista, vista == 16, vista == 1016, vista == 2016, vista == 3016);
            break;
        }
        case PasoVista::ListaDeBarras: CrearPaginasListaDeBarras(vs1, logo, lista); break;
        case PasoVista::Etiquetas: {
            // Mesh production labels carry neither barcode nor location.
            Guardar<int16_t> codigos(ImprimirCodigosDeBarras), ubicar(formato.UbicarRefuerzo);
            // For view 15, the barcode switch and the location field are both set to 0, and both
            // come back when the step ends.
            if (vista == 15) ImprimirCodigosDeBarras = formato.UbicarRefuerzo = 0;
            const VistaEtiquetas v = vista == 15   ? VistaEtiquetas::ProduccionMallas
                                     : vista == 17 ? VistaEtiquetas::SoloNecesarias
                                     : vista == 18 ? VistaEtiquetas::Produccion
                                                   : VistaEtiquetas::Etiquetas;
            CrearPaginasDeEtiquetas(vs1, {lista}, v, QString());
            break;
        }
        case PasoVista::EtiquetasVerticales:
        case PasoVista::EtiquetasPedido:
        case PasoVista::EtiquetasMallas: {
            // Continuous labels: the sheet count and the place of the last label start afresh, so the
            // first order label opens a row at the top of the page.
            Guardar<int16_t> codigos(ImprimirCodigosDeBarras), ubicar(formato.UbicarRefuerzo);
            if (vista == 15) ImprimirCodigosDeBarras = formato.UbicarRefuerzo = 0;
            NumeroEtiquetaEnHoja = 1;
            NumeroHojaEtiquetas = 1;
            IniciarEtiquetasPedido();
            if (paso == PasoVista::EtiquetasVerticales)
                ImprimirEtiquetasVerticales(vs1, lista, true, false, false);
            else if (paso == PasoVista::EtiquetasPedido)
                ImprimirEtiquetasPedido(vs1, lista, true);
            else
                ImprimirEtiquetasMallas(vs1, lista, true);
            break;
        }
        case PasoVista::Cotizacion:
            ErrorCompartido = false;
            CalcularPreciosDeLaLista(lista, 0, 1);
            // Returning here skips the page and every later step, including the end of the
            // document.
            if (ErrorCompartido) return false;  // the pricing told the user why
            // The page reads the record the pricing just filled, quantities included: the one the
            // quotation file is written from.
            ImprimirCotizacion(vs1, logo, lista, 0, HojaDeCotizacion(PreciosDeLaCartilla[0]));
            break;
        case PasoVista::RecalcularFilas: {
            ActualizarListas(lista, 0, 0, 0, 0, 0);
            const QString titulo = TituloDeVista(vista, e);
            // The title overwrites Cabecera3 and is not restored after the rendering.
            if (!titulo.isEmpty()) formato.Cabecera3 = titulo;
            break;
        }
        case PasoVista::OrdenGraficaSiHayFilas: {
            // These lists print no diameter column.
            Guardar<float> diametro(formato.AnchoDiametro);
            // The diameter column width is set to 0 for these lists and restored when the step
            // ends.
            formato.AnchoDiametro = 0;
            LlenarFilasListado(vs1, TipoDeListadoDeVista(vista, parcialesLista));
            // When the listing has no rows, no order pages are built.
            if (Filas.NumeroFilas > 0) CrearOrdenGraficaDeFiguracion(vs1, logo, lista, OpcionesOrdenDeVista(vista));
            break;
        }
        case PasoVista::OrdenGrafica: {
            // The width is not changed in this step itself. The guard undoes any change the row
            // filling or the order builder makes to it.
            Guardar<float> corte(formato.AnchoLongitudCorte);
            LlenarFilasListado(vs1, TipoDeListadoDeVista(vista, parcialesLista));
            CrearOrdenGraficaDeFiguracion(vs1, logo, lista, OpcionesOrdenDeVista(vista, parcialesOrden));
            break;
        }
        case PasoVista::ArchivoDespacho: {
            Guardar<float> corte(formato.AnchoLongitudCorte);
            LlenarFilasListado(vs1, TipoDeListadoDeVista(vista, parcialesLista));
            // A failed write stops the rendering. The file keeps its earlier content, as described
            // in EscribirEnArchivoDeDespacho.
            if (!EscribirEnArchivoDeDespacho(lista)) return false;
            break;
        }
        case PasoVista::ExportarDXF:
            LlenarFilasListado(vs1, TipoDeListadoDeVista(vista, parcialesLista));
            ExportarListaDXF(&vs1);
            break;
        case PasoVista::OrdenDeCorteEspecial:
            // The special views build their own output and return at once, so no EndDoc or page
            // numbering happens here.
            PrepararOrdenDeCorteEspecial(-1);
            ImprimirOrdenDeCorteEspecial(-1);
            return true;
        case PasoVista::ListadosMallasEspecial: PrepararListadosMallasEspecial(); return true;
        case PasoVista::TerminarDocumento: vs1.EndDoc(); break;
        case PasoVista::NumerarPaginas: NumerarPaginas(vs1); break;
        }
        // Progress goes back to 0 after each document is ended.
        if (paso == PasoVista::TerminarDocumento) ProgresoVistaPrevia = 0;
    }
    return true;
}

float PesoFilaDespacho(int fila) {
    const size_t r = size_t(fila);
    // Rows are 1-based; EscribirEnArchivoDeDespacho passes 1 to NumeroFilas.
    const int16_t indice = Filas.IndiceFila[r];
    const float cantidad = float(Filas.CantidadFila[r]);
    const float medida = Filas.MedidaFila[r];
    const int16_t tipo = Filas.TipoFila[r];
    // Dowel (19) and pile (20) rows carry their weight as their measure; joist (17) and connector (18)
    // rows name no bar type and are written without weight.
    if (tipo == 19 || tipo == 20) return medida;
    if (tipo == 17 || tipo == 18) return 0.0f;
    // A mesh row weighs its weight per square metre times quantity times measure. For example,
    // weight 2.5, quantity 4 and measure 3 give 30.
    if (tipo == 7) {
        if (indice < 0 || indice > MaxMallas) return 0.0f;
        return Mallas[size_t(indice)].PesoPorMetroCuadrado * cantidad * medida;
    }
    // An index outside the range gives weight 0 instead of reading the table.
    if (indice < 0 || indice > MaxBarras) return 0.0f;
    // Any nonzero BaseDePesos selects the second weight column, W[1].
    const int base = BaseDePesos == 0 ? 0 : 1;
    return Barras[size_t(indice)].W[size_t(base)] * cantidad * medida;
}

bool EscribirEnArchivoDeDespacho(int16_t lista, QString* error) {
    // A negative number gets a leading "-" and any other number a leading space, with a trailing
    // space after both. For example, -3 gives "-3 " and 12 gives " 12 ".
    const auto numeroForma = [](qint64 n) {
        return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n) +
               QStringLiteral(" ");
    };
    const QString numero = NumeroConsecutivo(lista);
    // The block starts with a header line in braces made of the consecutive number and the header,
    // followed by one line per listing row.
    QString bloque = QStringLiteral("{") + numero + QStringLiteral("   ") + LineaCabecera(Cabeceras[size_t(lista)]) +
                     QStringLiteral("}\r\n");
    const QString punto = QLocale().decimalPoint();
    const auto& orden = TablaListado.OrdenFilas;
    for (int i = 1; i <= Filas.NumeroFilas; ++i) {
        // Entries past the end of OrdenFilas fall back to the row number itself.
        const int16_t entrada = size_t(i) < orden.size() ? orden[size_t(i)] : int16_t(i);
        QString peso = QString::number(double(PesoFilaDespacho(i)), 'f', 2);
        // The weight is written with two decimals and the decimal point of the current locale. For
        // example, 12.5 gives "12.50" or "12,50".
        peso.replace(QLatin1Char('.'), punto);
        bloque += numero + numeroForma(entrada) + numeroForma(Filas.CantidadFila[size_t(i)]) + QStringLiteral("{") +
                  Filas.TextoFila[size_t(i)] + QStringLiteral("}") + QStringLiteral("   ") + peso +
                  QStringLiteral("   ") + TextoFecha(Hoy()) + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                  QStringLiteral("\r\n");
    }
    // Appended to what the file holds; the file is replaced whole, so a failed write leaves it as it was.
    // A file that could not be looked at or read whole is not written anew without its earlier lines.
    QByteArray contenido;
    // Reading fails only when an existing file cannot be looked at or read whole. A missing file
    // is read as empty.
    if (LeerArchivoSiExiste(ArchivoDespacho, contenido, error) == LecturaOpcional::Fallo) return false;
    // The new block is converted to Windows-1252 before it is added to the bytes already read.
    contenido += HaciaWindows1252(bloque);
    return ReemplazarArchivo(ArchivoDespacho, contenido, error);
}

int16_t EtiquetasProduccionActivas = -1;
int16_t OrdenesDeCorteActivas = 0;

// View 14, the codes of 1000 and above, and every unknown code return false. The store argument
// matters only for views 12 and 13.
bool VistaVisible(int16_t vista, const Edicion& e, bool etiquetasProduccion, int16_t bodega) {
    const bool produccion = e.EdicionProduccion;
    switch (vista) {
    case 0: return !produccion || e.Ulmeta;
    case 1:
    case 2:
    case 3:
    case 4:
    case 15:
    case 16:
    case 17: return true;
    case 5: return etiquetasProduccion || e.Fendra;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: return produccion;
    case 12:
    case 13:
        return produccion ||
               (e.EdicionLibreriasPorCentro && bodega == 1 && (e.EdicionProduccion || e.EdicionDosBodegas));
    case 18: return etiquetasProduccion && produccion && !e.Fendra && !e.Quenzel;
    default: return false;
    }
}

int16_t VistaTrasDisposicion(int16_t vista, const Edicion& e) {
    // The codes of 1000 and above fall back to view 0. A production edition without the flag
    // tested here then moves on to view 1, the same rule that hides view 0 in VistaVisible. For
    // example, 1016 under such an edition becomes 1.
    if (vista >= 1000) vista = 0;
    if (vista == 0 && e.EdicionProduccion && !e.Ulmeta) vista = 1;
    return vista;
}
