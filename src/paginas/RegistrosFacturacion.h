#pragma once
// The fixed-width records from which the business's billing program invoices a schedule: one record
// per bar type sold by weight (its total weight in kilograms) and one per standard length sold by the
// piece, all weight records first. Layout A is 148 characters wide, layout B 88.
#include <QString>
#include <QStringList>
#include <cstdint>

// The records of list slot `lista` from its weight summary (CalcularResumen must have run for the
// slot), without line ends.
QStringList RegistrosFacturacion(int16_t lista);
QStringList RegistrosFacturacionB(int16_t lista);

// The billing files: for the open schedule (slot 0), or in order mode (listasCargadas above 0) for
// each loaded slot 1..listasCargadas marked for printing, the slot's summary is computed again and
// its records written to the file named by the slot's schedule number with ".pe" in the load folder
// `carpeta`, in layout A in the Esvar and Fultar editions and layout B in the others. Each file
// replaces the previous one only when complete. A file that cannot be written is reported, naming
// it, and ends the run with false; "Ya se crearon los archivos para facturación" is shown only when
// every file was written.
bool CrearArchivosFacturacion(const QString& carpeta, int16_t listasCargadas);
