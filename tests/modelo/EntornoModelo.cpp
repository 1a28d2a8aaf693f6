/*
 * Implements the model-test fixture and its helpers. SetUp runs the base setup, switches to a
 * temporary program folder and then empties catalogues and schedule; TearDown empties them again
 * before the base teardown, so tables filled by one test do not reach the next. DefinirBarra and
 * DefinirMalla188 first reset their catalogue slot to a default-constructed type, so no field of
 * an earlier definition in that slot survives, and then fill only the fields the tests need.
 * PonerElemento only forwards to PonerElementoDeLista.
 */
#include "EntornoModelo.h"

#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"

#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"

void VaciarModelo() { VaciarCatalogosYCartilla(); }

void PruebaModelo::SetUp() {
    PruebaKestra::SetUp();
    UsarCarpetaProgramaTemporal();
    VaciarModelo();
}

void PruebaModelo::TearDown() {
    VaciarModelo();
    PruebaKestra::TearDown();
}

void DefinirBarra(int k, const QString& nombre, float diametro, float peso, float l, float u, float g, float ganancia,
                  float maxima) {
    TipoBarra& b = Barras[size_t(k)];
    b = TipoBarra{};
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    // Both weight columns get the same value, so either column gives the same weight.
    b.W = {peso, peso};
    b.L = l;
    b.U = u;
    b.G = g;
    b.Gananciadoblez = ganancia;
    b.LongitudMaximaFabricacion = maxima;
    // The fabrication and commercial maxima share one value, so a single argument limits both.
    b.LongitudMaximaComercial = maxima;
    // The count only grows: defining type 2 after type 5 leaves NumeroBarras at 5.
    if (NumeroBarras < k) NumeroBarras = int16_t(k);
}

void DefinirBarra38(int k) {
    DefinirBarra(k, QStringLiteral("3/8"), 9.525f, 0.56f);
}

void PonerElemento(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas) {
    PonerElementoDeLista(lista, e, nombre, cantidad, lineas);
}

void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

void DefinirMalla188() {
    TipoMalla& m = Mallas[1];
    m = TipoMalla{};
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.SeparacionLongitudinal = 0.15f;
    m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = 6;
    m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3.0f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 3;
    m.LongitudMaximaTransporte = 12;
    if (NumeroMallas < 1) NumeroMallas = 1;
    // These four globals are overwritten on every call, whatever other mesh types set them to
    // before.
    AnchoEstandarMallas = 2.35f;
    LongitudEstandarMallas = 6;
    AnchoMaximoMallas = 3;
    LongitudMaximaMallas = 12;
}
