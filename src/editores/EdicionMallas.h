#pragma once
// The mesh-type catalogue as the user maintains it: sorting, the sheet-size check of the catalogue
// window, the record check of the mesh-type editor and the library commands. Everything works on
// the working table Mallas; slot 0 is the editor's copy.
#include <QString>
#include <cstdint>

#include "catalogos/Mallas.h"

// Index of the mesh type handed to the editor (NumeroMallas + 1 for a new one).
extern int16_t MallaEditada;

enum class ClaveMallas { Nombre, Peso, Diametro };
// Exchange sort of Mallas 1..NumeroMallas on the key; slot 0 takes each record moved.
void OrdenarMallas(ClaveMallas clave, bool ascendente);

// The four sheet-size boxes as typed. Each value is stored as soon as its own test passes; the
// message of the first failing test is answered ("" when all pass).
QString RevisarDimensionesMallas(const QString& anchoOmision, const QString& longitudOmision,
                                 const QString& anchoMaximo, const QString& longitudMaxima);

// The message of the first rule the mesh record breaks, or "" when it may be accepted. `caja`, when
// given, receives the name of the editor's box that takes the focus ("" when none does).
QString ErrorDatosMalla(const TipoMalla& malla, QString* caja = nullptr);

// ---- The mesh-type editor's field rules, on the working copy Mallas[0] ----
// A typed name made storable: quotes as two apostrophes, no blanks, capitals, FI as the diameter sign.
QString LimpiarNomenclaturaMalla(const QString& texto);
// The name rules when row `fila` (1..30) of the name grid is edited to `texto`. Answers the text the
// cell must show; the messages of a refusal are shown here.
QString EditarNomenclaturaMalla(int16_t fila, const QString& texto);
// Exchanges name `fila` of the working copy with name 1 when it is not empty. True when exchanged.
bool HacerNomenclaturaMallaPrincipal(int16_t fila);
// Sheet sizes are kept positive: the absolute value of the leading number.
float TamanoMallaDeTexto(const QString& texto);
// Sheets per package: the integer part of the absolute value; 0 (or nothing) means no limit, 9999.
int16_t MallasPorPaqueteDeTexto(const QString& texto);
// Least quantity of special sheets: the integer part of the absolute value.
int16_t CantidadEspecialesDeTexto(const QString& texto);

// Whether a new type fits; shows the message when the table is full.
bool PuedeCrearMalla();
// Asks and removes type k unless the open schedule uses it. True when it was removed.
bool EliminarMallaDelCatalogo(int16_t k);
// Whether the working mesh types may be changed (created, edited, removed, merged, sorted). While the
// catalogue is marked not read it is read again first: still failing, the file and the reason are
// told; read whole now, the user is told so and sees the table read before doing it again.
bool MallasParaEditar();
// As the catalogue window opens: mesh types marked not read are read again; still failing, the file and
// the reason are told once, so that the table shown is not taken for the catalogue. Read whole now, the
// window shows the table read.
void RevisarMallasAlAbrirElCatalogo();
// Open, save and merge a mesh library chosen by the user. Each answers whether anything changed or
// was written.
bool AbrirLibreriaDeMallas();
bool GuardarLibreriaDeMallas();
bool ImportarLibreriaDeMallas();
// Reads the edition's shared mesh catalogue into the working table, in the units in use. A shared
// catalogue that cannot be reached is reported and leaves the working table as it was.
bool ActualizarMallasDesdeCatalogoCompartido();
// Asks, then writes the working table as the edition's shared mesh catalogue for all users and
// copies it to this installation's libraries. A catalogue that cannot be written is reported and
// leaves the shared catalogue, on disk and in MallasBase, as it was. True when it was written.
bool GuardarMallasParaTodos();
