#pragma once
// The operations of the element editor on the open schedule (slot 0 of Elementos): names kept
// unique, new, copied, renamed and removed elements, and the definition lines of an element stored,
// copied and removed within the limits of 510 elements and 200 lines. Limits are told through the
// platform's message box and leave the table as it was before the refused step; every change marks
// the schedule as changed (CambiosSinGuardar).
#include <QString>
#include <cstdint>
#include <vector>

#include "cartilla/Cartilla.h"

// The texts of the refusals.
extern const QString MensajeLimiteElementos;  // "Se ha sobrepasado el límite de elementos"
extern const QString MensajeLimiteLineas;     // "Se ha sobrepasado el número de lineas de definición por elemento"
extern const QString MensajeSinNombre;        // "No hay nombre"
extern const QString MensajeNombreExiste;     // "El Nombre Ya existe"
extern const QString MensajeSinElemento;      // a line offered while no element of the schedule is chosen

// Stores texto as line `linea` (0..200) of element `elemento` (0..510) of the open schedule. The
// caller keeps NumeroLineas. Numbers out of range change nothing.
void AdicionarLineaaelemento(const QString& texto, int16_t elemento, int16_t linea);
// Removes line `linea` of the element: the following lines move up one place and the count drops by
// one (the old last text stays behind, unused).
void ElimineLineaDeDEfinicion(int16_t elemento, int16_t linea);
// A name that no other element of the open schedule bears: the trimmed name itself, else the base
// followed by "(n)" with the first free n; a name such as Viga(3) counts on from 4 with base Viga.
// The element given is left out of the comparison.
QString PosibleNombreLista(const QString& nombre, int16_t elemento);

// Appends "Nuevo Elemento" (made unique), quantity 1, no lines. Answers its number, or 0 at the
// limit (after the message).
int16_t AdicionarElemento();
// Appends a copy of each chosen element (numbers of the elements that existed when the copy
// started, taken in increasing order), named "Copia de " + the name, made unique. Group quantities
// are not copied. Stops with the message at the limit; the copies made stay. Answers the number of
// copies made.
int CopiarElementos(std::vector<int16_t> elegidos);
// Removes the chosen elements, the highest first, with their group quantities moving along with the
// following elements. Answers the number removed.
int EliminarElementos(std::vector<int16_t> elegidos);

// The outcome of a rename.
enum class ResultadoNombre { Aceptado, SinNombre, Repetido, SinElemento };
// Renames element `elemento` to the typed text. Double quotes become two apostrophes and `mostrado`
// receives what the name box must show: the replaced text, or the stored name after "No hay nombre".
ResultadoNombre RenombrarElemento(int16_t elemento, const QString& texto, QString& mostrado);

// Stores a checked line in element `elemento`: in add mode as a new last line (lineaActual becomes
// its number), in edit mode at lineaActual. In the Ulmeta edition the canonical form of the line is
// stored. An edit whose lineaActual is not a line in use of the element (an element without lines
// chosen while editing) is stored as a new last line, so the typed line is never put where no one
// reads it. False, after its message, when no element of the schedule is chosen or when a new line
// would pass 200.
bool AceptarLineaEnElemento(int16_t elemento, bool editando, int16_t& lineaActual, const QString& texto);
// Appends a copy of each chosen line (of the lines that existed when the copy started, in increasing
// order) to the same element; stops with the message at 200. Answers the number of copies made.
int CopiarLineas(int16_t elemento, std::vector<int16_t> elegidas);
// Removes the chosen lines, the highest first. Answers the number removed.
int EliminarLineas(int16_t elemento, std::vector<int16_t> elegidas);
