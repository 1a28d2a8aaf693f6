#pragma once
// The warehouse that produces each definition line (0 bending, 1 wire drawing and welded mesh), the
// warehouse of a whole schedule, and the look-ups on the operation centres.
#include <QString>
#include <cstdint>
#include <functional>

// 1 when the schedule file read last carried a schedule number for warehouse 1, else 0.
extern int16_t BodegaDelArchivo;
// The warehouse chooser: a modal window that leaves its choice in BodegaActual (0 or 1; -1, a
// schedule that keeps both, only when `ambas` offers it). The window registers itself here; without
// one a schedule of mixed lines gets -1 and a new schedule keeps its warehouse.
extern std::function<void(bool ambas)> MostrarSeleccionBodega;

// The warehouse of a line (analysed into record 4; a refused line still gets one).
int16_t BodegaDeLinea(const QString& linea);
// The other warehouse.
int16_t IndiceBodega();
// The first line of the open schedule produced by another warehouse than BodegaActual.
bool PrimeraLineaDeOtraBodega(QString& texto);
// The warehouse of the open schedule just read; -1 when its lines mix both and the user did not
// settle on one.
int16_t DeterminarBodegaCartilla();
// Index 1..NumeroCentros of the first centre with exactly this code; 0 when none.
int16_t IndiceCentroProduccion(const QString& codigo);
// Delivery lead time in days of the item with this reference at the centre (8 when no catalogue
// entry has it).
int16_t BuscarBarraPorReferencia(int16_t centro, const QString& referencia);
