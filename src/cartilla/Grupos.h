#pragma once
// Groups of elements: group 1 "Total" holds the sum of the user groups, user groups live in slots
// 2..MaxGrupoUsuario and the print group in slot GrupoImpresion. Quantities are stored in 16 bits;
// every sum is formed in 32 bits and refused with a message when it would not fit.
#include <QString>
#include <cstdint>

#include "cartilla/Cartilla.h"

constexpr int GrupoImpresion = MaxGrupos;       // slot 31
constexpr int MaxGrupoUsuario = MaxGrupos - 1;  // user groups end at slot 30
constexpr int32_t MaxCantidadGrupo = 32767;     // largest quantity a group slot holds

// Group 1 = the sum of groups 2..NumeroGrupos for every element of the open schedule. When some
// element's sum would pass 32767 nothing changes, a message names the element, ErrorCompartido is
// set and the answer is false.
bool SumarGrupos();
// Asks whether to make the single group "UNICO"; OK makes it (groups 1 and 2 with quantity 1 for
// every element), Cancel sets ErrorCompartido.
void CrearGrupoUnico();
// Print group = sum of groups 2..NumeroGrupos; element quantities = print group. Refused like
// SumarGrupos (nothing changes) when a sum would pass 32767.
bool HacerGrupoImpresion();
// Element quantities = print-group quantities (0 where not above 0).
void AsignarCantidadesImpresion();
// Name of the first element whose group-1 quantity is below 1; empty when every element has one.
QString PrimerElementoSinCantidad();
// Another group 1..NumeroGrupos (not propio) has exactly this name. propio 0 counts every group.
bool NombreGrupoRepetido(const QString& nombre, int16_t propio);
// First group 1..NumeroGrupos with exactly this name; 0 when none.
int16_t IndiceGrupo(const QString& nombre);
// Another element of the open schedule has the same name, both trimmed (case counts).
bool NombreElementoRepetido(const QString& nombre, int16_t propio);
// Empty name, not selected, every quantity 0.
void BorrarGrupo(int16_t grupo);
// Removes group g (not group 1) and closes the gap; the caller sums the groups again.
void EliminarGrupo(int16_t grupo);
// Clears element e of the open schedule and its quantity in every group.
void BorrarElemento(int16_t elemento);
// Removes element e of a list slot and closes the gap (group quantities do not move).
void QuitarElementoDeLista(int16_t lista, int16_t elemento);

// Resets the general data of a list slot: its eighteen texts, the preview mark, the prefix numbers
// and the small numbers and flags.
void BorrarCabecera(int16_t lista);

// Whether one more user group fits (slots 2..30): false, with a message when mostrar, when the
// table is full. The group window asks before it creates or copies a group.
bool HayLugarParaOtroGrupo(bool mostrar);
// Whether a quantity typed for element e in group g can be stored: it must fit in 16 bits and the
// element's total over groups 2..NumeroGrupos must not pass 32767. False with a message otherwise.
bool CantidadDeGrupoAceptable(int16_t grupo, int16_t elemento, int32_t cantidad);
// The message of a group quantity of element e (of the open schedule) that would pass 32767.
QString TextoExcedeCantidad(int elemento);
