#pragma once
// Small operations on the schedule shared by several parts of the program.
#include <QString>
#include <cstdint>

// Field 1 of the upper-cased line, two blanks and its canonical text (drawing form written);
// normalizarPolilinea and convertir pass through to TextoDeLinea.
QString FormatearLinea(const QString& linea, int16_t normalizarPolilinea, int16_t convertir);
// Ten fields of the slot's general data are filled: header lines 1 and 2, typed by, work address,
// ordered by, tax identifier, customer name, work name, work phone and work number.
bool CabeceraCompleta(int16_t lista);
// Weight of element e of a list slot: every line's weight times its quantity (record 5).
float SumarLineasElemento(int16_t lista, int16_t elemento);
// The straight bar of the same quantity and bar type whose length is the line's total length,
// followed by fields 5 on; empty for a line that does not analyse.
QString RevisarLinea(const QString& linea);
// Where the definition of a line with a plain quantity starts (the blank after the quantity), with
// where the quantity starts and its value; -1 for any other line. A plain quantity is one to four
// digits after the leading blanks, at least 1, followed by a blank: the interpreter takes it whole
// and refuses none of them, and the definition's canonical text does not depend on it.
qsizetype InicioDeDefinicion(const QString& linea, qsizetype& inicioCantidad, int32_t& cantidad);
// Checks or adds the unit tag "[{kg}]" / "[{lb}]" at the head of a text (unit 0 kg, 1 lb).
void MarcarUnidadPrecios(QString& texto, int16_t& unidad);
// Zeroes the standard-length and coil/package counters of every bar type.
void ReiniciarContadoresLongitudes();
// Does nothing; called when a schedule file is opened or written.
void EjecutarAccionVacia();
