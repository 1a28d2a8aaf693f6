#pragma once
// Reinforcement references: short codes (R00, R01, ...) that stand for the canonical text of one
// definition line, so that lists and drawings can print the code instead of the definition.
#include <QString>
#include <array>
#include <cstdint>

struct ReferenciaDefinicion {
    QString Referencia;  // the code
    QString Definicion;  // canonical definition text, without quantity
};

constexpr int MaxReferencias = 600;

// Entries 1..NumeroReferencias; entry 0 is not used.
extern std::array<ReferenciaDefinicion, MaxReferencias + 1> ReferenciasDefinicion;
extern int16_t NumeroReferencias;
// The code to try next for a new reference; empty until asked from the user.
extern QString SerieReferencias;
// ImprimirReferencias (lists print the codes) and OrdenarPorReferencia (rows ordered by code) are
// print settings (catalogos/VariablesImpresion.h).

// Adds the definition with a new code unless it already has one; asks for the series when the table
// is empty, or when the series is empty and codes are printed. A full table (600) is refused with
// "Se ha superado la maxima cantidad de referencias".
void CrearReferencias(const QString& definicion);
// The first code from SerieReferencias on that no entry uses; the series is left at that code.
QString SiguienteReferenciaLibre();
// The code that follows: R00 -> R01, R99 -> R100, AY -> AZ, AZ -> AZ-1, "" -> 1, 0012 -> 0013.
QString IncrementarCodigo(const QString& codigo);
// Some entry has this code (both trimmed).
bool ExisteReferencia(const QString& codigo);
// Rewrites every stored definition in canonical form.
void ActualizarReferencias();
// The code of a definition text (cut before its first capital "F", trimmed): the first entry whose
// trimmed definition equals it. None: "N/D", or with crear a new reference is made and its code
// answered ("N/D" when the table is full).
QString BuscarReferencia(const QString& definicion, int16_t crear);
