#pragma once
// The print settings: text styles, page formats of the printed lists, number formats, extra page
// texts, the page, logo and label-sheet settings and four blocks of layout values. The page builders
// read them, the print-options window edits them and the print-settings file (".KstImp") keeps
// them. All are program-wide and live for the whole run.
#include <QString>
#include <array>
#include <cstdint>

#include "catalogos/EstilosTexto.h"

// A ruled column of a page format ("RAYADO 1" to "RAYADO 6").
struct ColumnaRayada {
    float Ancho = 0;  // cm
    int16_t Orden = 0;
    QString Titulo;
    bool operator==(const ColumnaRayada&) const = default;
};

// The page format of a printed list kind. Widths in cm (a negative width: the column is not
// printed); orders are the 1-based positions of the columns among all seventeen.
struct FormatoPagina {
    QString Cabecera3;           // third header line (the list title)
    int16_t UbicarRefuerzo = 0;  // row heights grow to fit the location text
    float AnchoDiagrama = 0, AnchoDiametro = 0, AnchoCantidad = 0, AnchoLongitud = 0, AnchoLongitudCorte = 0,
          AnchoUbicacion = 0, AnchoPesoTotal = 0, AnchoLongitudTotal = 0, AnchoReferencia = 0, AnchoPesoUnitario = 0,
          AnchoPesoBascula = 0;
    int16_t OrdenDiagrama = 0, OrdenDiametro = 0, OrdenCantidad = 0, OrdenLongitud = 0, OrdenLongitudCorte = 0,
            OrdenUbicacion = 0, OrdenPesoTotal = 0, OrdenPesoBascula = 0, OrdenLongitudTotal = 0, OrdenReferencia = 0,
            OrdenPesoUnitario = 0;
    QString TituloDiagrama, TituloDiametro, TituloCantidad, TituloLongitud, TituloLongitudCorte, TituloUbicacion,
        TituloPesoTotal, TituloPesoBascula, TituloLongitudTotal, TituloReferencia, TituloPesoUnitario;
    float AlturaFilaTitulos = 0;
    float AlturaFilaFigurasBasicas = 0;  // straight bars
    float AlturaFilaPolilineas = 0;
    float AlturaFilaOtros = 0;      // every other row
    float AlturaRayado = 0;         // step of the ruling
    int16_t ColumnasUbicacion = 0;  // location entries per printed line (0 continuous)
    int16_t ImprimirSubtotales = 0;
    std::array<ColumnaRayada, 6> Rayados;
    float MargenSuperior = 0, MargenInferior = 0, MargenIzquierdo = 0, MargenDerecho = 0;  // cm
    float MedidaLibre1 = 0, MedidaLibre2 = 0, MedidaLibre3 = 0, MedidaLibre4 = 0;          // kept by the file only
    QString TextoLibre;                                                                    // kept by the file only
    QString TextoDerechoResumen;
    QString TextoAdicional;
    float XTextoAdicional = 0, YTextoAdicional = 0;
    bool operator==(const FormatoPagina&) const = default;
};

// How one kind of printed quantity is formatted.
struct FormatoNumero {
    int16_t Unidad = 0;
    int16_t DecimalesFijos = 0;
    int16_t DecimalesMaximos = 0;
    float AproximacionMilimetros = 0;  // rounding step
    QString Prefijo;
    QString Sufijo;
    int16_t MinimasCifras = 0;  // fewest significant digits, 0 free
    bool operator==(const FormatoNumero&) const = default;
};

// A text placed on the printed pages, at X, Y cm from the top left corner.
struct TituloProyecto {
    float X = 0;
    float Y = 0;
    QString Texto;
    bool operator==(const TituloProyecto&) const = default;
};

// One field of the production label: x, y and width in cm, then the font size in points (text
// areas) or the height in cm (picture areas).
struct AreaEtiqueta {
    float X = 0;
    float Y = 0;
    float Ancho = 0;
    float Tamano = 0;
    bool operator==(const AreaEtiqueta&) const = default;
};

// Text areas of the production label, in the order of the label fields.
enum AreaTextoEtiqueta : int {
    AreaLineaDefinicion,
    AreaDiametro,
    AreaCantidad,
    AreaLongitudTeorica,
    AreaLongitudCorte,
    AreaNumeroLinea,
    AreaPesoUnitario,
    AreaPesoTotal,
    AreaCliente,
    AreaObra,
    AreaNoCartilla,
    AreaNoPedido,
    AreaColada,
    AreaFy,
    AreaUbicacion,
    NumeroAreasTexto
};
// Picture areas of the production label.
enum AreaImagenEtiqueta : int {
    AreaDiagrama,
    AreaColorBanco,
    AreaBarrasLinea,
    AreaBarrasProduccion,
    NumeroAreasImagen
};

struct DisenoEtiqueta {
    QString ArchivoImagen;
    float AnchoEtiqueta = 0, AlturaEtiqueta = 0, MargenIzquierdo = 0, MargenSuperior = 0;  // cm
    std::array<AreaEtiqueta, NumeroAreasTexto> AreasTexto;
    std::array<AreaEtiqueta, NumeroAreasImagen> AreasImagen;
    bool operator==(const DisenoEtiqueta&) const = default;
};

constexpr int NumeroFormatosPagina = 6;  // 0 default, 1..5 alternatives
constexpr int NumeroFormatosNumero = 21;
constexpr int NumeroTextosAdicionales = 11;

extern std::array<FormatoPagina, NumeroFormatosPagina> FormatosPagina;
extern std::array<FormatoNumero, NumeroFormatosNumero> FormatosNumero;
// Extra page texts: entry 0 is the page label, 1..10 are printed on every list page.
extern std::array<TituloProyecto, NumeroTextosAdicionales> TextosAdicionales;

// Element-by-element weight summary.
extern QString Cabecera3ResumenElementos;
extern int16_t OpcionResumenElementos;
extern float AnchoNombreResumenElementos, AnchoDatosResumenElementos, AlturaFilaResumenElementos;

// Element-by-element lists.
extern QString Cabecera3ElementoPorElemento;
extern int16_t FormatoCompactoRectangulos;
extern float AnchoRectangulo, AlturaRectangulo, SeparacionVerticalRectangulos, SeparacionHorizontalRectangulos,
    AlturaRectanguloPolilineas, AnchoRectanguloPolilineas, MedidaLibreElementoPorElemento;

// Label sheets.
extern float AnchoEtiqueta, AlturaEtiqueta, SeparacionVerticalEtiquetas, SeparacionHorizontalEtiquetas,
    AlturaUbicacionEtiqueta, AlturaCodigoDeBarras, AlturaLogoEtiquetas, AlturaLogoEtiquetasAlterna,
    XTextoAdicionalEtiquetas, YTextoAdicionalEtiquetas;
extern int16_t EtiquetasVerticalContinuo, ImprimirEtiquetasEstandar, ImprimirCodigosDeBarras, LogoEnEtiquetas,
    ImprimirDiagramaEnEtiquetas;
extern QString ArchivoLogoEtiquetas, TextoAdicionalEtiquetas;

// Weight summary.
extern QString Cabecera3ResumenPesos;
extern float ResumenPesoDiametro, ResumenPesoLongitud, ResumenPesoPeso, ResumenPesoReferencia, ResumenPesoColada,
    ResumenPesoResistencia, ResumenPesoCantidad, ResumenPesoVUnitario, ResumenPesoVTotal, ResumenPesoFilaDatos,
    ResumenPesoFilaTitulos;

// Page: printer margins (cm) and three working values that page composition recomputes for every
// page (usable width, usable height, start of the page body).
extern float MargenIzquierdoPagina, MargenDerechoPagina, MargenSuperiorPagina, MargenInferiorPagina;
extern float AnchoUtilHoja, AltoUtilHoja, InicioCuerpoPagina;
// The usable height and the body start as the print-settings file keeps them: the page-area
// computation sets them beside its working values, reading the file sets both.
extern float AltoUtilGuardado, InicioCuerpoGuardado;
// Page logo: position and size (cm) and whether it is placed.
extern float AltoLogo, AnchoLogo, PosicionXLogo, PosicionYLogo;
extern int16_t ColocarLogotipo;
// Label sheet margins (cm) and the limits per label.
extern float MargenIzquierdoEtiquetas, MargenDerechoEtiquetas, MargenSuperiorEtiquetas, MargenInferiorEtiquetas;
extern int32_t PesoMaximoPorEtiqueta, CantidadMaximaPorEtiqueta;
// Colours (RGB) of boxes and frames and of figures; a stored value that nothing else uses; header
// cells filled.
extern int32_t ColorCuadros, ColorDiagramas;
extern int16_t ValorGuardadoColores;
extern int16_t RellenarCabeceras;
// Print the reference codes; sort the printed rows by reference (rows are sorted only when both are
// set).
extern int16_t ImprimirReferencias, OrdenarPorReferencia;
// The production-label design.
extern DisenoEtiqueta DisenoEtiquetaProduccion;
// An extra text of the element summary and its position (cm).
extern TituloProyecto TextoAdicionalCortes;
// Path of the print-settings file to read or write.
extern QString ArchivoVariablesImpresion;
