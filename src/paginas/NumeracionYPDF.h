#pragma once
// Page numbers on the finished pages of a rendering, and the PDF file of the whole document.
#include <QString>

class SuperficieImpresion;

// The path of the last PDF file written.
extern QString ArchivoPDF;

// Writes "PÁGINA: " with the page and the total on every finished page: over the whole document,
// or, in the editions flagged EdicionGrupoA, restarting with each document group.
void NumerarPaginas(SuperficieImpresion& superficie);
// Asks for the file name, writes the document as one PDF file and asks "Desea ver el archivo". A file
// that cannot be written is reported, naming it, and nothing more is asked. The dialog starts in
// `carpeta` with `nombre` proposed.
void ExportarPDF(SuperficieImpresion& superficie, const QString& carpeta = QString(),
                 const QString& nombre = QString());
// The chosen PDF path ("pdf" added when the name has no extension), or an empty text when cancelled.
QString PedirArchivoPDF(const QString& carpeta = QString(), const QString& nombre = QString());
