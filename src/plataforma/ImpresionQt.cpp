/*
 * Prints a range of a print surface's pages through a QPainter on a QPrinter, giving each page a
 * zero-margin paper layout built from its size in twips. The first page's layout is set before the
 * painter begins, and each later one before newPage, so every sheet takes its own page's size and
 * orientation.
 */
#include "plataforma/ImpresionQt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "plataforma/MemoriaPDF.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

QPageLayout Disposicion(const SuperficieImpresion& superficie, int pagina) {
    const double ancho = superficie.AnchoPagina(pagina) / 1440.0;
    const double alto = superficie.AltoPagina(pagina) / 1440.0;
    // The size is given short side first, with a landscape flag: 15840 by 12240 twips is 11 by 8.5
    // inches, kept as 8.5 by 11 in landscape.
    const bool horizontal = ancho > alto;
    const QPageSize tamano(horizontal ? QSizeF(alto, ancho) : QSizeF(ancho, alto), QPageSize::Inch, QString(),
                           QPageSize::FuzzyMatch);
    return QPageLayout(tamano, horizontal ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool ImprimirDocumento(const SuperficieImpresion& superficie, QPrinter& impresora, int desde, int hasta,
                       QString* error) {
    if (superficie.PageCount() == 0) {
        if (error) *error = QStringLiteral("El documento no tiene páginas");
        return false;
    }
    if (desde < 1) desde = 1;
    // Passing 0 for both bounds prints every page; a hasta past the end stops at the last page.
    if (hasta < 1 || hasta > superficie.PageCount()) hasta = superficie.PageCount();
    if (desde > hasta) {
        if (error) *error = QStringLiteral("No hay páginas en ese intervalo");
        return false;
    }
    // Printing goes through Qt's PDF writer too.
    PrepararMemoriaParaPDF();
    impresora.setFullPage(true);
    impresora.setPageLayout(Disposicion(superficie, desde));
    QPainter pintor;
    if (!pintor.begin(&impresora)) {
        if (error) *error = QStringLiteral("No se pudo usar la impresora");
        return false;
    }
    for (int p = desde; p <= hasta; ++p) {
        if (p > desde) {
            impresora.setPageLayout(Disposicion(superficie, p));
            impresora.newPage();
        }
        // With the full page, painter coordinates start at the paper's corner; the printer's
        // physical offset is left to the driver.
        const double escala = impresora.resolution() / 1440.0;
        superficie.DibujarPagina(pintor, p, escala);
    }
    pintor.end();
    return true;
}
