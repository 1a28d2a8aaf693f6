#pragma once
// Documents and the business's other programs.
#include <QString>
#include <QStringList>

// Opens a document (PDF, exported file) with the desktop's handler. False when it cannot.
bool AbrirDocumento(const QString& ruta);
// Starts one of the business's programs from the program folder, by its exact file name, with an
// argument list and never through a shell; it is left running. On failure `error` says why (missing
// program or failed start).
bool IniciarProgramaDelNegocio(const QString& nombreArchivo, const QStringList& argumentos, QString* error = nullptr);
