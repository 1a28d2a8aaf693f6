/*
 * Defines the program-wide print settings declared in the header: page and number formats, extra
 * texts, the list, label and weight-summary layouts, the page and logo values, colours, sorting
 * flags and the production-label design. Every numeric value starts at 0 and every text and date
 * empty; the arrays and structs take their members' defaults.
 */
#include "catalogos/VariablesImpresion.h"

#include "catalogos/TitulosListados.h"

// FormatosPagina entry 0 is the default format and 1..5 are the alternatives; each starts with
// every width and order at 0.
std::array<FormatoPagina, NumeroFormatosPagina> FormatosPagina;
std::array<FormatoNumero, NumeroFormatosNumero> FormatosNumero;
std::array<TituloProyecto, NumeroTextosAdicionales> TextosAdicionales;

// Header title, empty at start.
QString TituloEncabezado;
// Only the titles of the mesh production and delivery views name this date, and those views build no
// pages in this program; the production orders keep their own date (FechaCreacionPedido). Nothing
// sets it, so it stays empty.
QDate FechaProduccion;

QString Cabecera3ResumenElementos;
int16_t OpcionResumenElementos = 0;
float AnchoNombreResumenElementos = 0, AnchoDatosResumenElementos = 0, AlturaFilaResumenElementos = 0;

QString Cabecera3ElementoPorElemento;
int16_t FormatoCompactoRectangulos = 0;
float AnchoRectangulo = 0, AlturaRectangulo = 0, SeparacionVerticalRectangulos = 0, SeparacionHorizontalRectangulos = 0,
      AlturaRectanguloPolilineas = 0, AnchoRectanguloPolilineas = 0, MedidaLibreElementoPorElemento = 0;

float AnchoEtiqueta = 0, AlturaEtiqueta = 0, SeparacionVerticalEtiquetas = 0, SeparacionHorizontalEtiquetas = 0,
      AlturaUbicacionEtiqueta = 0, AlturaCodigoDeBarras = 0, AlturaLogoEtiquetas = 0, AlturaLogoEtiquetasAlterna = 0,
      XTextoAdicionalEtiquetas = 0, YTextoAdicionalEtiquetas = 0;
int16_t EtiquetasVerticalContinuo = 0, ImprimirEtiquetasEstandar = 0, ImprimirCodigosDeBarras = 0, LogoEnEtiquetas = 0,
        ImprimirDiagramaEnEtiquetas = 0;
QString ArchivoLogoEtiquetas, TextoAdicionalEtiquetas;

QString Cabecera3ResumenPesos;
float ResumenPesoDiametro = 0, ResumenPesoLongitud = 0, ResumenPesoPeso = 0, ResumenPesoReferencia = 0,
      ResumenPesoColada = 0, ResumenPesoResistencia = 0, ResumenPesoCantidad = 0, ResumenPesoVUnitario = 0,
      ResumenPesoVTotal = 0, ResumenPesoFilaDatos = 0, ResumenPesoFilaTitulos = 0;

float MargenIzquierdoPagina = 0, MargenDerechoPagina = 0, MargenSuperiorPagina = 0, MargenInferiorPagina = 0;
float AnchoUtilHoja = 0, AltoUtilHoja = 0, InicioCuerpoPagina = 0;
// Kept apart from AltoUtilHoja and InicioCuerpoPagina, so the values the file keeps are not the
// ones page composition rewrites for every page.
float AltoUtilGuardado = 0, InicioCuerpoGuardado = 0;
float AltoLogo = 0, AnchoLogo = 0, PosicionXLogo = 0, PosicionYLogo = 0;
int16_t ColocarLogotipo = 0;
float MargenIzquierdoEtiquetas = 0, MargenDerechoEtiquetas = 0, MargenSuperiorEtiquetas = 0,
      MargenInferiorEtiquetas = 0;
int32_t PesoMaximoPorEtiqueta = 0, CantidadMaximaPorEtiqueta = 0;
int32_t ColorCuadros = 0, ColorDiagramas = 0;
int16_t ValorGuardadoColores = 0;
int16_t RellenarCabeceras = 0;
// Rows are sorted only when both flags are non-zero.
int16_t ImprimirReferencias = 0, OrdenarPorReferencia = 0;
DisenoEtiqueta DisenoEtiquetaProduccion;
TituloProyecto TextoAdicionalCortes;
QString ArchivoVariablesImpresion;
