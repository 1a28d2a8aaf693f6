/*
 * Sets up the shared state the report tests start from and reads back what a print surface
 * recorded. SetUp switches to a temporary program folder and then resets everything through
 * VaciarInformes. TearDown resets again and restores the build's edition, so state a test changed
 * does not reach later tests. The readers go through one page's drawing commands, keep either the
 * text commands or the box commands, and turn their twip coordinates into centimetres, so tests
 * can compare positions in cm.
 */
#include "EntornoInformes.h"

#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Coladas.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/ModeloPagina.h"
#include "paginas/ResumenPesos.h"
#include "cartilla/VistaActual.h"

void ColumnasResumenConPrecios() {
    ResumenPesoReferencia = 2.2f;
    ResumenPesoColada = 3.4f;
    ResumenPesoDiametro = 2.0f;
    ResumenPesoResistencia = 1.2f;
    ResumenPesoLongitud = 3.0f;
    ResumenPesoCantidad = 1.5f;
    ResumenPesoPeso = 2.0f;
    ResumenPesoVUnitario = 1.8f;
    ResumenPesoVTotal = 2.2f;
    ResumenPesoFilaDatos = 0.6f;
    ResumenPesoFilaTitulos = 0.8f;
}

// Puts every global the report code reads back to a known value. Both SetUp and TearDown call it,
// so each test starts from the same state and leaves it behind.
void VaciarInformes() {
    VaciarCatalogosYCartilla();
    EdicionActiva = Edicion{};
    Filas.NumeroFilas = 0;
    FormatosPagina.fill(FormatoPagina{});
    // Each style is first reset to its defaults and then given Arial 10 explicitly, so printed
    // fonts don't depend on what EstiloTexto{} sets.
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
    Cabecera3ResumenPesos.clear();
    Cabeceras.fill(DatosGenerales{});
    NumerosDeCartillas.fill(0);
    SubnumerosDeCartillas.fill(0);
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    for (auto& p : Proveedores) p.fill(QString());
    BodegaActual = 0;
    CarpetaPedido.clear();
    MargenIzquierdoPagina = MargenDerechoPagina = MargenSuperiorPagina = MargenInferiorPagina = 2;
    ColocarLogotipo = 0;
    ColorCuadros = 0;
    PesoEnLibras = false;
    // The summary column widths are reset together with the other print settings.
    ColumnasResumenConPrecios();
    ItemsFactura.clear();
    RegistrarPrecioDeJoist(nullptr);
    FechaCreacionPedido = FechaPedido{};
    ReiniciarEstadoDePaginas();
}

void PruebaInformes::SetUp() {
    PruebaKestra::SetUp();
    // The temporary folder is set before the reset, so the reset already runs with that folder in
    // place.
    UsarCarpetaProgramaTemporal();
    VaciarInformes();
}

void PruebaInformes::TearDown() {
    VaciarInformes();
    // VaciarInformes leaves a default Edicion{}; the build's own edition is put back before the
    // base fixture tears down.
    EdicionActiva = EdicionDeLaCompilacion();
    PruebaKestra::TearDown();
}

namespace {
// 1440 twips make an inch of 2.54 cm, so 1440 gives 2.54 and 567 gives about 1.0.
double Cm(double twips) {
    return twips / 1440.0 * 2.54;
}
}  // namespace

std::vector<TextoImpreso> TextosDePagina(const SuperficieImpresion& s, int pagina) {
    std::vector<TextoImpreso> r;
    // Pages are counted from 1, as TextosDelDocumento walks them from 1 to PageCount.
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Texto) continue;
        // Only the start point of each text is kept, in the order the texts were drawn.
        r.push_back({c.texto, Cm(c.x1), Cm(c.y1), c.fuente.negrita, c.fuente.subrayado});
    }
    return r;
}

QStringList SoloTextos(const SuperficieImpresion& s, int pagina) {
    QStringList r;
    for (const TextoImpreso& t : TextosDePagina(s, pagina)) r << t.texto;
    return r;
}

QStringList TextosDelDocumento(const SuperficieImpresion& s) {
    QStringList r;
    for (int p = 1; p <= s.PageCount(); ++p) r << SoloTextos(s, p);
    return r;
}

// Returns the first exact match, or nullptr when there is none; the pointer points into `textos`
// and is only valid while that vector lives.
const TextoImpreso* BuscarTexto(const std::vector<TextoImpreso>& textos, const QString& texto) {
    for (const TextoImpreso& t : textos)
        if (t.texto == texto) return &t;
    return nullptr;
}

std::vector<CajaImpresa> CajasDePagina(const SuperficieImpresion& s, int pagina) {
    std::vector<CajaImpresa> r;
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Caja) continue;
        // Corners are sorted so that x1 <= x2 and y1 <= y2 whatever the drawing direction; a box
        // drawn from (2880, 1440) to (1440, 2880) gives (2.54, 2.54, 5.08, 5.08).
        r.push_back(
            {Cm(std::min(c.x1, c.x2)), Cm(std::min(c.y1, c.y2)), Cm(std::max(c.x1, c.x2)), Cm(std::max(c.y1, c.y2))});
    }
    return r;
}

void PonerBarra(int k, const QString& nombre, float diametro, float peso) {
    PonerTipoBarra(k, nombre, diametro, peso);
}

void PonerMalla(int k, const QString& nombre, float pesoMetroCuadrado) {
    PonerTipoMalla(k, nombre, pesoMetroCuadrado);
}

void PonerElemento(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas) {
    PonerElementoDeLista(lista, e, nombre, cantidad, lineas);
}
