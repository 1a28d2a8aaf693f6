#pragma once
// Printing the recorded pages of a print surface on a printer.
#include <QString>

class QPrinter;
class SuperficieImpresion;

// Prints every page (or pages desde..hasta, 1-based, when given) on the printer, each page's
// top-left corner at the paper's top-left corner and at the printer's resolution, the same layout
// as the preview and the PDF. Answers false with the reason when the printer cannot be used.
bool ImprimirDocumento(const SuperficieImpresion& superficie, QPrinter& impresora, int desde = 0, int hasta = 0,
                       QString* error = nullptr);
