#pragma once
// Exports of the open schedule for other parties: the scrambled control file (".kvzcontrol") and
// the comma-separated figure file of the Brontal bending plant.
#include <QString>
#include <functional>

#include <cstdint>

// The path of the last control export and of the last Brontal export; offered again next time.
extern QString ArchivoControl;
extern QString ArchivoExportacionBrontal;

// "Exportar para control".
void ExportarControl_Click();
// "Exportar figuras brontal".
void ExportarBrontal_Click();

// The separator of the Brontal file.
extern const QString SeparadorBrontal;

// The export record of one definition line for the Brontal plant.
struct RegistroExportacionBrontal {
    int32_t Cantidad = 0;       // the line's quantity times the element's quantity, in 32 bits
    int16_t CodigoFigura = -1;  // negative: no shape in the plant's coding, not exported
    QString Designacion;
    float Dimensiones[6] = {0, 0, 0, 0, 0, 0};
    float ValorFinal = 0;
};

// The plant's record of one canonical line, through the shape catalogue; the number of pieces is
// the line's own count times the element's quantity, multiplied in 32 bits.
RegistroExportacionBrontal ExportacionBrontalDeLinea(const QString& linea, int32_t cantidadElemento);

// The translation of one canonical line into the plant's record (ExportacionBrontalDeLinea; tests
// put their own).
extern std::function<RegistroExportacionBrontal(const QString&, int32_t)> TraducirLineaBrontal;
