#pragma once
// The export record of one definition line for the Brontal edition's production system: number of
// pieces, shape code, diameter name and up to six shape values. Straight bars are coded by their
// hooks, a few figure kinds by fixed codes, polylines through the customer's shape catalogue, and a
// hook figure is first rewritten as a straight bar with hooks.
#include <QString>
#include <cstdint>

#include "catalogos/CatalogoPolilineas.h"

// Shape codes that do not come from the catalogue.
constexpr int16_t CodigoSinFigura = 80;  // a kind or hook combination without a code
constexpr int16_t CodigoMalla = 85;
constexpr int16_t CodigoPorPeso = 99;  // coils and bundles sold by weight

// Fills the record for the line (quantity included) with its quantity times the multiplier. An
// invalid line leaves Codigo at -1 and every other value empty. Answers false, with Codigo -1, when
// the number of pieces does not fit the record's 16-bit count (the caller reports the failure).
// Uses analysed-line record 0 and the shared field arrays.
bool LineaExportacionBrontal(FiguraExportada& registro, const QString& linea, int16_t multiplicador);
