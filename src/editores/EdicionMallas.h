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

// The message of the first rule the mesh record breaks, or "" when it may be accepted.
QString ErrorDatosMalla(const TipoMalla& malla);

// Whether a new type fits; shows the message when the table is full.
bool PuedeCrearMalla();
// Asks and removes type k unless the open schedule uses it. True when it was removed.
bool EliminarMallaDelCatalogo(int16_t k);
// Open, save and merge a mesh library chosen by the user. Each answers whether anything changed or
// was written.
bool AbrirLibreriaDeMallas();
bool GuardarLibreriaDeMallas();
bool ImportarLibreriaDeMallas();
// Reads the edition's shared mesh catalogue into the working table.
bool ActualizarMallasDesdeCatalogoCompartido();
