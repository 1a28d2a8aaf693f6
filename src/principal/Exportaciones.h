#pragma once
// Exports of the open schedule for other parties: the scrambled control file (".kvzcontrol") and
// the comma-separated figure file of the Brontal bending plant.
#include <QString>
#include <functional>

#include "principal/ComandosProvisional.h"

// The path of the last control export and of the last Brontal export; offered again next time.
extern QString ArchivoControl;
extern QString ArchivoExportacionBrontal;

// "Exportar para control".
void ExportarControl_Click();
// "Exportar figuras brontal".
void ExportarBrontal_Click();

// The separator of the Brontal file.
extern const QString SeparadorBrontal;

// The translation of one canonical line into the plant's record (LineaExportacionBrontal; tests put
// their own).
extern std::function<RegistroExportacionBrontal(const QString&, int32_t)> TraducirLineaBrontal;
