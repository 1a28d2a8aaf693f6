#pragma once
// The element-by-diameter summary grid of a list slot (one row per printed element, one column per
// bar type, mesh type and special item with weight, strength sums and the mesh total) and the number
// formatter of the print settings.
#include <QString>
#include <cstdint>
#include <functional>

// Fills TablaListado with the grid of list slot `lista`, from the per-element tables that
// AcumularResumen left in its weight form just before.
void LlenarResumenDiametros(int16_t lista);
// Optional progress display of the grid: (value, maximum).
extern std::function<void(int, int)> AvanceResumenDiametros;

// Sum of the numbers read at the front of the texts of rows 1..NumeroFilasTabla of a column.
float SumaColumnaResumen(int16_t columna);
// Removes a column (later ones move left) or a row (later ones move up) of TablaListado.
void QuitarColumnaDeTabla(int16_t columna);
void QuitarFilaDeTabla(int16_t fila);

// A value as number format k (0..20) of the print settings writes it: a length in metres for every
// entry but 4, a steel strength in MPa for entry 4. Entry unit 6 prints nothing.
QString FormatearValorResumen(float valor, int16_t k);
// Metres to unit code 0 mm, 1 cm, 2 m, 3 dm, 4 in, 5 ft; any other code gives 0.
float ConvertirLongitudAUnidad(float longitud, int16_t unidad);
// Down to a multiple of the step, lifted by a tenth of a step, to a whole number; step 0 or less
// leaves the value.
float RedondearAMultiplo(float valor, float paso);
// MPa to unit code 0 MPa, 1 kg/cm2 (x 10), 2 psi; any other code gives 0.
float ConvertirResistenciaAUnidad(float resistencia, int16_t unidad);
