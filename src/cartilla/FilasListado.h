#pragma once
// The printed table of a listing: the rows of the current list (Filas) that belong to the list kind,
// with the columns of the current page format, a text per cell by line type, the list's weight
// totals and the subtotals by bar, mesh and joist type, and each row's printed height.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"

struct FilasElemento;
class SuperficieImpresion;

// List kinds: 0 dispatch (every row), 1 bending machine, 2 stirrup machine, 4 standard bars, 5
// welded meshes; above 1000 a combination: 10000 + 1000 bending, + 200 stirrup, + 40 standard,
// + 5 meshes.
constexpr int16_t ListadoDespacho = 0;
constexpr int16_t ListadoDobladora = 1;
constexpr int16_t ListadoEstribadora = 2;
constexpr int16_t ListadoEstandar = 4;
constexpr int16_t ListadoMallas = 5;

// Weight subtotals over consecutive rows of one type, left for the page builders.
extern std::array<float, MaxBarras + 1> SubtotalPesoBarras;
extern std::array<float, MaxBarras + 1> SubtotalPesoBasculaBarras;
extern std::array<float, MaxMallas + 1> SubtotalPesoMallas;
extern std::vector<float> SubtotalPesoJoist;  // by row of the single-joist table

void LlenarFilasListado(SuperficieImpresion& superficie, int16_t tipo);

// Position 0..17 of the printed column of that name; 18 when the format does not print it.
int16_t IndiceColumna(const QString& nombre);
// The order number less the hidden columns of the format ordered before it.
int16_t NumeroColumnasListado(int16_t orden, int16_t formato);
// Offset in cm of a column of that order: the widths of the printed columns ordered before it.
float AnchoColumnasAdicionales(int16_t orden, int16_t formato);
// Height in cm that the location text takes in its column.
float AnchoTextoListado(SuperficieImpresion& superficie, const QString& texto, int16_t formato);
// Printed lines that a text needs in a width (cm): by its separators when there are entries per
// line, else by its width in text style `estilo`.
int16_t AjustarTextoAncho(SuperficieImpresion& superficie, const QString& texto, float ancho, int16_t porLinea,
                          const QString& separador, int16_t estilo);

// Row removal and copies of the rows of a list.
void QuitarFila(FilasElemento& filas, int16_t r);
void SubirFilas(FilasElemento& filas, int16_t r);
void CopiarFila(const FilasElemento& origen, int16_t filaOrigen, FilasElemento& destino, int16_t filaDestino);
