/*
 * Shared setup for the page tests. VaciarPaginas resets the catalogues, the schedule and the page,
 * style, header and counter globals to fixed values, and the fixture runs it both before and after
 * each test so no test sees another's state. The helpers read back what was drawn on one page of a
 * SuperficieImpresion: text and box commands, with coordinates converted from twips to
 * centimetres. The PonerXxxPaginas wrappers forward to the shared catalogue and list builders.
 */
#include "EntornoPaginas.h"

#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "entorno/Consecutivos.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/Recalculo.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"
#include "paginas/CeldaFigura.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "cartilla/VistaActual.h"

void VaciarPaginas() {
    VaciarCatalogosYCartilla();
    EdicionActiva = Edicion{};
    ValoresFy.fill(0);
    NumeroValoresFy = 0;
    Filas.NumeroFilas = 0;
    TablaListado = TablaImpresa{};
    FormatosPagina.fill(FormatoPagina{});
    // Each text style is reset and then given Arial at size 10, not left default-constructed.
    for (EstiloTexto& e : EstilosTexto) {
        e = EstiloTexto{};
        e.Fuente = QStringLiteral("Arial");
        e.Tamano = 10;
    }
    TextosAdicionales.fill(TituloProyecto{});
    FormatoActual = 0;
    VistaActual = 3;
    TituloEncabezado.clear();
    Cabecera1.clear();
    Cabecera2.clear();
    Cabecera3ElementoPorElemento.clear();
    Cabeceras.fill(DatosGenerales{});
    NumerosDeCartillas.fill(0);
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    MargenIzquierdoPagina = MargenDerechoPagina = MargenSuperiorPagina = MargenInferiorPagina = 2;
    ColocarLogotipo = 0;
    ArchivoLogo.clear();
    ArchivoUbicacionFondo.clear();
    ImagenesDeEdicion = ImagenesEdicion{};
    ColorCuadros = 0;
    ColorDiagramas = 0;
    RellenarCabeceras = 0;
    AnchoRectangulo = 5;
    AlturaRectangulo = 3;
    SeparacionHorizontalRectangulos = 0.5f;
    SeparacionVerticalRectangulos = 0.5f;
    AnchoNombreResumenElementos = 4;
    AnchoDatosResumenElementos = 2;
    AlturaFilaResumenElementos = 1;
    ColumnasDePagina.clear();
    FilasDePagina.clear();
    GanchoElevado = false;
    AvisoPelosMalla = 0;
    AvisoTransporteMalla = 0;
    // The drawer registration is cleared last, after the page state is reset.
    ReiniciarEstadoDePaginas();
    RegistrarDibujanteFiguraDeLinea(nullptr);
}

// The program folder is switched to a temporary one before the reset.
void PruebaPaginas::SetUp() {
    PruebaKestra::SetUp();
    UsarCarpetaProgramaTemporal();
    VaciarPaginas();
}

// After the reset, the edition is set back to EdicionDeLaCompilacion instead of the empty
// Edicion{} that VaciarPaginas leaves, before the base teardown runs.
void PruebaPaginas::TearDown() {
    VaciarPaginas();
    EdicionActiva = EdicionDeLaCompilacion();
    PruebaKestra::TearDown();
}

namespace {
// 1440 twips per inch and 2.54 cm per inch: 1440 twips gives 2.54 cm, 567 twips about 1.0002 cm.
double Cm(double twips) {
    return twips / 1440.0 * 2.54;
}
}  // namespace

// Keeps only text commands, in the order they were drawn; a text's position is its command's x1,
// y1 in centimetres.
std::vector<TextoImpreso> TextosDePagina(const SuperficieImpresion& s, int pagina) {
    std::vector<TextoImpreso> r;
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Texto) continue;
        r.push_back({c.texto, Cm(c.x1), Cm(c.y1), c.fuente.tamano, c.fuente.negrita, c.fuente.subrayado,
                     c.colorTexto});
    }
    return r;
}

QStringList SoloTextos(const SuperficieImpresion& s, int pagina) {
    QStringList r;
    for (const TextoImpreso& t : TextosDePagina(s, pagina)) r << t.texto;
    return r;
}

// Exact, whole-text match; returns the first one, or nullptr. The pointer points into the caller's
// vector and is valid only while that vector is unchanged.
const TextoImpreso* BuscarTexto(const std::vector<TextoImpreso>& textos, const QString& texto) {
    for (const TextoImpreso& t : textos)
        if (t.texto == texto) return &t;
    return nullptr;
}

// Each box is normalised to its minimum and maximum corners, so a box drawn from bottom-right to
// top-left compares equal to one drawn the other way.
std::vector<CajaImpresa> CajasDePagina(const SuperficieImpresion& s, int pagina) {
    std::vector<CajaImpresa> r;
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Caja) continue;
        r.push_back({Cm(std::min(c.x1, c.x2)), Cm(std::min(c.y1, c.y2)), Cm(std::max(c.x1, c.x2)),
                     Cm(std::max(c.y1, c.y2))});
    }
    return r;
}

// Every bar made here gets 420 as PonerTipoBarra's fourth value; only the name, diameter, weight
// and maximum length vary.
void PonerBarraPaginas(int k, const QString& nombre, float diametro, float peso, float maxima) {
    PonerTipoBarra(k, nombre, diametro, peso, 420, maxima);
}

void PonerMallaPaginas(int k, const QString& nombre, float pesoMetroCuadrado) {
    PonerTipoMalla(k, nombre, pesoMetroCuadrado);
}

void PonerElementoPaginas(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas) {
    PonerElementoDeLista(lista, e, nombre, cantidad, lineas);
}
