#pragma once
// The seven drawing preferences: how the figure drawers show closed stirrups, hooks, circles and
// trapezoidal stirrups. The line interpreter takes its default drawing forms from them.
#include <QString>
#include <cstdint>

struct TipoPreferenciasDibujo {
    float AnguloCierreEstribos = 0;   // closing angle of closed stirrups
    float AnguloGanchoEstribos = 45;  // hook angle of closed stirrups
    float AnguloArribaGanchos = 0;    // upper angle of hooks
    float AnguloAbajoGanchos = 360;   // lower angle of hooks
    float Angulo1Circulos = 0;        // first angle of circles
    float Angulo2Circulos = 0;        // second angle of circles
    int16_t FormaTrapecio = 0;        // drawing form of trapezoidal stirrups, 0 or 1
};

extern TipoPreferenciasDibujo PreferenciasDibujo;

// Reads the first line of preferencias.txt in the program folder: fields 4 to 9 are the six
// angles, field 10 (rounded half to even) the trapezoid form; missing fields give 0. Without the
// file every preference takes its default (0, 45, 0, 360, 0, 0, 0).
void LeerPreferenciasDibujos();
// Takes the preferences from a preferences line (of the file or of a schedule): fields 4 to 9 are
// the six angles, field 10 (rounded half to even) the trapezoid form; missing fields give 0. Leaves
// the line's fields in the shared field arrays.
void PreferenciasDibujosDeLinea(const QString& linea);

// The preferences line: the header "KESTRA    PREFERENCIAS DIBUJOS  ", the six angles and the
// trapezoid form, the schedule numbers of the current operation centre, the six weight totals of the
// open schedule and the current centre. bodega 0 or 1 gives the line of one warehouse; any other
// value (callers pass -1) that of the whole schedule.
QString PreferenciasDibujosComoTexto(int16_t bodega);
// Writes preferencias.txt in the program folder anew with the line of the whole schedule. The
// previous file is replaced only when the new one is complete; false when it could not be written.
bool GuardarPreferenciasDibujos();
