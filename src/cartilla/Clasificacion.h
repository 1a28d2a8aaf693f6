#pragma once
// The production line of a definition line: standard stock, coil or bundle, stirrup machine,
// straight bar sold by weight, or bent bar. Every predicate splits the line into the shared field
// arrays; the stirrup test also analyses it into analysed-line record 2.
#include <QString>
#include <cstdint>

// The stirrup-machine rule set of the edition (1 to 5; 5 is the default and the Torvalle edition's
// set). Rule set 1 also applies whenever EdicionDosBodegasB is set.
extern int16_t ConjuntoReglasEstribadora;

// Straight stock of one of its bar type's standard lengths (within 0.001): a plain straight bar of
// exactly three fields or a "V" line of exactly four, `k` then the position of the length (1..13).
// A coil line answers true with k = -4 (false in the Vastrel edition), a bundle line true with
// k = -4.2. Otherwise false with k = 0.
bool EsBarraRectaEstandar(const QString& linea, float& k);
// Straight bar of three fields (a "V" line of four) that is not standard stock, not a stirrup-machine
// line and not a mesh, coil or bundle line.
bool EsBarraPorPeso(const QString& linea);
// Made on the stirrup machine, by the edition's rule set.
bool EsBarraComercial(const QString& linea);
// False when a line that is not mesh, coil, bundle or standard stock, analysed to the given bar type,
// mesh type and figure type, cannot be a stirrup-machine line under the edition's rule set; true
// when EsBarraComercial has to look further. Lets a caller that already analysed the line skip the
// stirrup test's own analysis.
bool PuedeSerComercial(int16_t indiceBarra, int16_t indiceMalla, int16_t tipoFigura);
// Bent in the bending shop: not mesh, coil, bundle, stirrup-machine or standard stock; with
// excluirPorPeso set, not sold by weight either.
bool EsBarraFigurada(const QString& linea, bool excluirPorPeso);
// True when the bar index is at least 1, the type's limit (LongitudMaximaComercial when comercial
// is non-zero, else LongitudMaximaFabricacion) is above 0 and the length is above it.
bool LongitudExcedeMaxima(float longitud, int16_t indiceBarra, int16_t comercial);
// Straight stock of one of the four lengths offered to the cutting optimiser (LongitudFiguracion
// 1..4, within 0.001), k its position; coils and bundles answer false.
bool IndiceLongitudEstandar(const QString& linea, int16_t& k);
// Every bar type gets MarcaSesion; without EdicionDosBodegasA none is programmed on the stirrup
// machine.
void InicializarMarcasBarras();
