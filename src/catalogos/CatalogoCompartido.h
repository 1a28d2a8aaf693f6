#pragma once
// Writing a catalogue file that several installations share: under a lock beside the file, into a
// temporary file that replaces the previous one only when complete.
#include <QString>
#include <QStringList>

// Writes the lines (Windows-1252, CR LF) to the stored path. On failure shows
// "No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor" and answers
// false; the previous file is then left as it was.
bool GuardarCatalogoCompartido(const QString& ruta, const QStringList& lineas);
