/*
 * Resets every shared table the listing code reads, before and after each listing test. That
 * covers catalogues and schedule, yield-strength values, element rows, the printed table, page,
 * number and text formats, per-kind totals, schedule numbering, and warehouse and centre. The
 * helpers then fill bar types, mesh types and list elements. SetUp runs the base setup, then moves
 * to a temporary program folder, then resets. TearDown resets before handing back to the base, so
 * no test sees data left by another.
 */
#include "EntornoListados.h"
#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"

#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Referencias.h"
#include "cartilla/Resumenes.h"
#include "cartilla/TablaListado.h"
#include "cartilla/VistaActual.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"

// Each assignment returns one shared global to its empty or zero state; a table not listed here
// keeps whatever the previous test wrote into it.
void VaciarListados() {
    VaciarCatalogosYCartilla();
    ValoresFy.fill(0);
    NumeroValoresFy = 0;
    BorrarFilasElemento();
    Filas.NumeroFilas = 0;
    TablaListado = TablaImpresa{};
    FormatosPagina.fill(FormatoPagina{});
    FormatosNumero.fill(FormatoNumero{});
    EstilosTexto.fill(EstiloTexto{});
    FormatoActual = 0;
    VistaActual = 0;
    TituloEncabezado.clear();
    AcumuladoBarras.clear();
    AcumuladoMallasEstandar.clear();
    AcumuladoMallasEspeciales.clear();
    AcumuladoMallasSuperEspeciales.clear();
    AcumuladoJoist.clear();
    AcumuladoConectores.clear();
    AcumuladoPasajuntas.clear();
    AcumuladoPilotes.clear();
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    NumerosDeCartillas.fill(0);
    BodegaActual = 0;
    CentroActual = 0;
    NumeracionComun = false;
}

void PruebaListados::SetUp() {
    PruebaKestra::SetUp();
    UsarCarpetaProgramaTemporal();
    VaciarListados();
}

void PruebaListados::TearDown() {
    VaciarListados();
    PruebaKestra::TearDown();
}

void PonerBarraListado(int k, const QString& nombre, float diametro, float peso, float fy, float maxima) {
    PonerTipoBarra(k, nombre, diametro, peso, fy, maxima);
}

// Only mallasPorPaquete is set, to 0; the other MallaPrueba fields keep their defaults and give
// the wire, spacing and sheet values the header describes.
void PonerMallaListado(int k, const QString& nombre, float pesoMetroCuadrado) {
    MallaPrueba datos;
    datos.mallasPorPaquete = 0;
    PonerTipoMalla(k, nombre, pesoMetroCuadrado, datos);
}

void PonerElementoListado(int e, const QString& nombre, int32_t cantidad, const QStringList& lineas, int impresion) {
    PonerElementoDeLista(0, e, nombre, cantidad, lineas);
    // Group MaxGrupos is the print group; its quantity slot for element e receives impresion,
    // narrowed to int16_t.
    Grupos[size_t(MaxGrupos)].Cantidad[size_t(e)] = int16_t(impresion);
}
