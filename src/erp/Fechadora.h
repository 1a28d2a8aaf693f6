#pragma once
// The date exchange between the ERP answers viewer and the date picker, and what the picker's two
// buttons do with it.
#include <QDate>
#include <cstdint>

// The starting date (today when the viewer shows the picker): day, month and year modulo 100.
extern int16_t DiaInicial;
extern int16_t MesInicial;
extern int16_t AnoInicial;
// The chosen date, read by the viewer after the picker closed.
extern int16_t DiaElegido;
extern int16_t MesElegido;
extern int16_t AnoElegido;
// The date the calendar shows when the picker opens.
extern QDate FechaCalendario;

// Fills the starting date and the calendar's date with the given day (today for the viewer).
void PrepararFechadora(const QDate& hoy);
// ACEPTAR: the chosen values take the date; it is accepted when AnoInicial is 99, or when the day is
// above 0 and the two-digit year lies within one of AnoInicial. A refused date shows "La fecha no es
// correcta" or "La fecha no es correcta (Ver año)" and answers false (the chosen values keep it).
// On acceptance FechaCalendario takes the date.
bool AceptarFecha(const QDate& fecha);
// ABANDONAR: the chosen values take the starting date and the shared cancel flag is raised.
void AbandonarFecha();
