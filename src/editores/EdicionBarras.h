#pragma once
// The bar-type catalogue as the user maintains it: sorting, the record check and the name rules of
// the bar-type editor, the standard-lengths table, and the library and shared-catalogue commands of
// the catalogue window. Everything works on the working table Barras; slot 0 is the editor's copy.
#include <QString>
#include <cstdint>
#include <vector>

#include "catalogos/Barras.h"

// Index of the bar type handed to the editor (NumeroBarras + 1 for a new one).
extern int16_t BarraEditada;
// Set when the last editor (bar or mesh) was left by its accept command.
extern bool EdicionAceptada;
// The name box (0..10) last left in the bar-type editor.
extern int16_t UltimaNomenclatura;

enum class ClaveBarras { Nombre, Diametro, Fy };
// Exchange sort of Barras 1..NumeroBarras on the key; slot 0 takes each record moved.
void OrdenarBarras(ClaveBarras clave, bool ascendente);

// The message of the first rule the record breaks, or "" when it may be accepted.
QString ErrorDatosBarra(const TipoBarra& barra);
// The check of the working copy (slot 0): shows the message of the first broken rule.
bool LosDatosEstanCorrectos();
// The norm note of the default hooks of the working copy ("" when every hook is within norm).
QString NotaGanchosBarra();

// A typed name made storable: quotes doubled as apostrophes, blanks removed, FI as the diameter sign.
QString LimpiarNomenclaturaBarra(const QString& texto);
// The name rules when name box k (0..10) of the editor is left with the text typed. Answers the text
// the box must show; `volver` tells whether the focus goes back to the box. Messages are shown here.
QString SalirDeNomenclatura(int16_t k, const QString& texto, bool& volver);
// Exchanges name `UltimaNomenclatura` with name 1 of the working copy when it is not empty.
bool HacerNomenclaturaPrincipal();

// Field writes of the editor that do more than store a number.
int16_t BodegaDeTexto(const QString& texto);        // rounded, halves to even, limited to 0..1
QString UnidadFiguradoDeTexto(const QString& texto); // 4 characters; a text beginning with K is "KGS "

// One row of the standard-lengths grid as typed.
struct FilaLongitudEstandar {
    QString longitud;
    QString referencia;
    QString bodega;
};
// The standard-lengths grid and the unit and coil boxes taken into the working copy. The boxes are
// given normalised back. False (after the message) when two lengths are equal; nothing then changes.
struct CajasEstandar {
    QString unidad;
    QString referenciaChipa;
    QString bodegaChipa;
    QString unidadChipa;
    QString refPosformados;
};
bool TomarLongitudesEstandar(const std::vector<FilaLongitudEstandar>& filas, CajasEstandar& cajas);

// ---- The catalogue window's commands ----
// Whether a new type fits; shows the message when the table is full.
bool PuedeCrearBarra();
// Asks and removes type k unless the open schedule uses it. True when it was removed.
bool EliminarBarraDelCatalogo(int16_t k);
// Open, save and merge a bar library chosen by the user; reload the shared catalogue; save the
// working table as the shared catalogue for all users (asked first). Each answers whether anything
// changed or was written.
bool AbrirLibreriaDeBarras();
bool GuardarLibreriaDeBarras();
bool ImportarLibreriaDeBarras();
bool ActualizarDesdeCatalogoCompartido();
bool GuardarBarrasParaTodos();
