#pragma once
// Documents and the business's other programs.
#include <QString>
#include <QStringList>

// Opens a document (PDF, exported file) with the desktop's handler. False when it cannot, also when
// the desktop has no program for the document's type.
bool AbrirDocumento(const QString& ruta);
// Whether the desktop has a program for the type of the document at the local path: an association
// (mimeapps.list, mimeinfo.cache) or an application whose desktop entry opens the type or a type it
// is a kind of, in the freedesktop data and settings folders (XDG_DATA_HOME, XDG_DATA_DIRS,
// XDG_CONFIG_HOME, XDG_CONFIG_DIRS). An association made under another name of the type (an alias)
// counts only on the desktops whose opener reads aliases (GNOME, Cinnamon, MATE, Xfce and KDE).
bool HayProgramaParaDocumento(const QString& local);
// Starts one of the business's programs from the program folder, by its exact file name, with an
// argument list and never through a shell; it is left running. On failure `error` says why (missing
// program or failed start).
bool IniciarProgramaDelNegocio(const QString& nombreArchivo, const QStringList& argumentos, QString* error = nullptr);
