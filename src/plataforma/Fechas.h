#pragma once
// Dates as the program shows and stores them: day/month/year with Spanish names.
#include <QDate>
#include <QString>

QDate Hoy();
// "dd/mm/yyyy" text of a date (for example "05/03/2026").
QString TextoFecha(const QDate& fecha);
// Reads "d/m/yyyy", "dd/mm/yy" and "dd-mm-yyyy"; an invalid QDate when the text is not a date.
QDate FechaDeTexto(const QString& texto);
// Spanish month name, 1 = "Enero" .. 12 = "Diciembre"; "" outside 1..12.
QString NombreMes(int mes);
// Spanish day name, 1 = "Lunes" .. 7 = "Domingo" (ISO numbering); "" outside 1..7.
QString NombreDia(int dia);
// The date n days later (earlier when n is negative), on the real calendar.
QDate SumarDias(const QDate& fecha, int dias);
