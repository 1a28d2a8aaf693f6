#pragma once
// Small services of the schedule files: the reader of one predefined-scheme line, the choice of the
// current warehouse from a schedule's warehouse tag, the marker file a warehouse save leaves in the
// warehouse's schedule folder, and the scrambler of the lines of the control export.
#include <QString>
#include <cstdint>

// The fixed text of the folder marker file.
extern const QString TextoMarcaDeCarpeta;

// Parses a scheme line (name, variable count, quoted polyline, quoted block of four fields per
// variable) into entry i (0..100) of Esquemas. A count beyond 20 is held to 20.
void LeerEsquemaDeLinea(const QString& linea, int16_t i);
// Reads the first line of a scheme file into entry i. False when the file cannot be read.
bool AbrirArchivoEsquema(int16_t i, const QString& ruta);
// Sets BodegaActual from a warehouse tag ("BODEGA1"), or through the warehouse chooser when the
// text has none; only the two-warehouse editions change it (and then set the working state up
// again).
void SeleccionarBodega(const QString& texto);
// Writes the folder marker of warehouse w (two-warehouse editions only). False when it could not
// be written.
bool CrearMarcaDeCarpeta(int16_t bodega);
// The path of the folder marker of warehouse w at the current centre.
QString RutaMarcaDeCarpeta(int16_t bodega);
// Scrambles a line of the control export: character k (from 1) is raised by (k + clave) mod 7.
QString CodificarLineaControl(const QString& texto, int32_t clave);
