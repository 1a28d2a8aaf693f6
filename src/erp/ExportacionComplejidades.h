#pragma once
// The complexity export: the open schedule's definition lines, graded, merged and appended to a
// comma-separated file.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// One graded definition line.
struct FilaExportacionComplejidad {
    QString CodigoMaterial;
    float Cantidad = 0;  // pieces; 0 marks an entry merged into an earlier one
    float Peso = 0;      // kg, all pieces
    int16_t Complejidad = 0;
    int16_t TipoFigura = 0;
    QString Descripcion;  // first name of the bar type, else of the mesh type
};

// Entries 1..n of the last export (slot 0 unused).
extern std::vector<FilaExportacionComplejidad> FilasExportacionComplejidad;

// The family text of a figure type, as the element editor names families.
QString MensajesegunNfigura(int16_t tipoFigura);

// The title line of a new export file.
QString TitulosExportacionComplejidades();

// Grades, merges and appends the open schedule's lines to a file the user chooses; mostrarGrupos
// shows the groups window (when an element has no quantity and the user wants to fix it). The file
// is read and replaced under its lock (another installation may append to it at the same time), and
// written whole beside the old one to replace it only when complete. A lock that cannot be had, a
// read that fails or ends early and a failed write leave the old file as it was and say why, once
// the lock is released: "No fue posible bloquear / leer / guardar el archivo de complejidades  <file>"
// followed by CR and the reason.
void ExportarComplejidades(const std::function<void()>& mostrarGrupos);

// How long an export waits for another installation to release its file (ms).
extern int EsperaCandadoComplejidades;
