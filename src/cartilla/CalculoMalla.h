#pragma once
// Mesh lines of a schedule: the classification of a mesh line as a standard, special or
// super-special sheet, with its transport-limit and overhang checks, and the sheets of a mesh type
// counted in a line, an element or the open schedule. The sheet calculation itself (wires, overhangs,
// weights) is catalogos/LaminasMalla.h.
#include <QString>
#include <cstdint>

#include "catalogos/LaminasMalla.h"

struct LineaAnalizada;

// Warning flags of the mesh checks, printed as notes under the line; the page builders clear them
// before a new set of pages.
extern int16_t AvisoPelosMalla;
extern int16_t AvisoTransporteMalla;

// The sheet of the mesh line has its type's standard size (within 0.001) and no overhang field
// above 0. Splits the line into the shared field arrays.
bool MallaTieneMedidaEstandar(const QString& linea);
// The same check on a sheet already read: ancho x largo of mesh type indiceMalla, the overhangs in
// fields 5..8 of the last split.
bool MedidaEstandarDeMalla(int16_t indiceMalla, float ancho, float largo);
// Standard size and the type is not made to order.
bool EsMallaEstandar(const QString& linea);
// Only in the editions that protect uploads: not standard and written with five or more fields.
bool EsMallaSuperEspecial(const QString& linea);
// Neither standard nor super-special.
bool EsMallaEspecial(const QString& linea);
// The sheet of an analysed mesh line fits the transport limits of its type; sets
// AvisoTransporteMalla when it does not.
bool MallaDentroDeLimites(const LineaAnalizada& registro);
// The requested overhangs of an analysed mesh line leave a whole number of spacings (within 0.001);
// sets AvisoPelosMalla when they do not.
bool ExtremosMallaCorrectos(const LineaAnalizada& registro);

// Sheets of mesh type `malla` in a definition line (its quantity when the line is a special sheet of
// that type; 0 otherwise), in element `elemento` of the open schedule times the element's quantity,
// and in the whole open schedule.
int16_t CantidadDeMallaEnRenglon(const QString& linea, int16_t malla);
int16_t CantidadDeMallaEnElemento(int16_t elemento, int16_t malla);
int16_t CantidadDeMallaEnLista(int16_t malla);
