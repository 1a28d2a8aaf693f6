#pragma once
// Small shared routines: date stepping and date texts, rounding, text search and replacement,
// digit removal, array copy and the opening of PDF documents.
#include <QString>
#include <cstdint>

// Abbreviation of the month ("ENE".."DIC"), "-" and the day, after adding days to a day of the
// year 2000 (real calendar).
QString FechaMasDias(int16_t mes, int16_t dia, int16_t dias);
// The next and the previous calendar day.
void DiaSiguiente(int16_t dia, int16_t mes, int16_t ano, int16_t& diaNuevo, int16_t& mesNuevo, int16_t& anoNuevo);
void DiaAnterior(int16_t dia, int16_t mes, int16_t ano, int16_t& diaNuevo, int16_t& mesNuevo, int16_t& anoNuevo);
// Weekday, day, month name and year ("domingo, 13 diciembre 2026"); a year below 99 is 20yy.
QString FechaLarga(int16_t dia, int16_t mes, int16_t ano);
float Redondee3(float valor);
// The value rounded to the number of decimals that the text holds.
float RedondeeDecimales(float valor, const QString& decimales);
int16_t CuenteOcurrencias(const QString& texto, const QString& buscado);
// Replaces the first occurrence again and again until none is left.
void ReemplaceTextoEn(QString& texto, const QString& buscado, const QString& reemplazo);
// Replaces every occurrence in one pass from the left.
QString Reemplace(const QString& texto, const QString& buscado, const QString& reemplazo);
QString QuiteNumeros(const QString& texto);
// Copies entries 1..n.
void CopieArreglo(int16_t n, const float* origen, float* destino);
// Every "FI" (any letter case) becomes the diameter sign.
QString CambieFIporDiametro(const QString& texto);
// Replaces or removes the character of code |codigo|: 34 -> "''", 44 -> "\" \"", -44 removed,
// 248 -> "%%c", 9 -> blank, any other removed.
QString ReemplaceCaracter(int16_t codigo, const QString& texto);
// Opens a PDF document with the desktop's handler; says so when the file is missing or cannot be
// opened.
void AbrirArchivoPDF(const QString& ruta);
// The same for a document of another kind (`clase`: "DXF", "CSV"), named in the message.
void AbrirArchivoConVisor(const QString& ruta, const QString& clase);
