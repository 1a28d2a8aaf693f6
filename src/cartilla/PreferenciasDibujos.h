#pragma once
// The seven drawing preferences: how the figure drawers show closed stirrups, hooks, circles and
// trapezoidal stirrups. The line interpreter takes its default drawing forms from them.
// The mark of a preferencias.txt that could not be read travels with the values, so that a copy kept
// and put back (an import analysing lines with a file's own preferences, a schedule restored after a
// refused open) brings back whether they are the file's or stand-ins for it.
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
    // Set while the values are the defaults put in place of a preferencias.txt that is there but could
    // not be read: the message that names the file and the reason. Such values are never written to the
    // file. A later read that succeeds or finds no file, or values taken from a schedule, clear it.
    QString NoLeidas;
};

extern TipoPreferenciasDibujo PreferenciasDibujo;

// Reads the first line of preferencias.txt in the program folder: fields 4 to 9 are the six
// angles, field 10 (rounded half to even) the trapezoid form; missing fields give 0. Without the
// file every preference takes its default (0, 45, 0, 360, 0, 0, 0). A file that is there but could
// not be looked at or read whole is told with its reason; the preferences take the defaults and are
// marked not read (NoLeidas).
void LeerPreferenciasDibujos();
// Whether the preferences in memory may be written into a file: true unless they stand in for a
// preferencias.txt that could not be read. Such preferences are read from the file again first, without
// a message: one that now reads whole (or is surely gone) takes their place and clears the mark.
bool PreferenciasDibujosLeidas();
// Takes the preferences from a preferences line (of the file or of a schedule): fields 4 to 9 are
// the six angles, field 10 (rounded half to even) the trapezoid form; missing fields give 0. Leaves
// the line's fields in the shared field arrays. The values taken are real ones: the not-read mark
// is cleared.
void PreferenciasDibujosDeLinea(const QString& linea);

// The preferences line: the header "KESTRA    PREFERENCIAS DIBUJOS  ", the six angles and the
// trapezoid form, the schedule numbers of the current operation centre, the six weight totals of the
// open schedule and the current centre. bodega 0 or 1 gives the line of one warehouse; any other
// value (callers pass -1) that of the whole schedule.
QString PreferenciasDibujosComoTexto(int16_t bodega);
// Writes preferencias.txt in the program folder anew with the line of the whole schedule. The
// previous file is replaced only when the new one is complete; false (after a message naming the
// file and the reason) when it could not be written. While the preferences are marked not read,
// nothing is written: the file is read again first. A read that fails again tells the reason; one
// that now succeeds puts the file's preferences in place, says so and sets `releidas` (the caller
// shows them; the next save writes); a file that is now surely gone is written anew.
bool GuardarPreferenciasDibujos(bool* releidas = nullptr);
