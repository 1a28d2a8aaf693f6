#include "EntornoListados.h"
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
    TipoBarra& b = Barras[size_t(k)];
    b = TipoBarra{};
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    b.W = {peso, peso};
    b.L = 0.3f;
    b.U = 0.25f;
    b.G = 0.15f;
    b.Fy = fy;
    b.Gananciadoblez = 0.02f;
    b.LongitudMaximaFabricacion = maxima;
    b.LongitudMaximaComercial = maxima;
    if (NumeroBarras < k) NumeroBarras = int16_t(k);
}

void PonerMallaListado(int k, const QString& nombre, float pesoMetroCuadrado) {
    TipoMalla& m = Mallas[size_t(k)];
    VaciarRegistroMalla(m);
    m.Nomenclatura[1] = nombre;
    m.SeparacionLongitudinal = 0.15f;
    m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = 6;
    m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = pesoMetroCuadrado;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    if (NumeroMallas < k) NumeroMallas = int16_t(k);
}

void PonerElementoListado(int e, const QString& nombre, int32_t cantidad, const QStringList& lineas, int impresion) {
    ElementoCartilla& el = Elementos(0, e);
    el.Nombre = nombre;
    el.Cantidad = cantidad;
    el.NumeroLineas = int16_t(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
    if (NumeroElementos[0] < e) NumeroElementos[0] = int16_t(e);
    Grupos[size_t(MaxGrupos)].Cantidad[size_t(e)] = int16_t(impresion);
}
