/*
 * Prints a quotation page's signature blocks at the page foot with zero margins. Each block with a
 * non-empty first line is printed in its own style at a fixed place, left, middle or right of the
 * page centre, with a rule along its top.
 */
#include "paginas/FirmasPagina.h"

#include "catalogos/EstilosTexto.h"
#include "plataforma/SuperficieImpresion.h"

void CalcularAlturasCotizacion(SuperficieImpresion& s, BloqueFirma& izquierdo, BloqueFirma& central,
                               BloqueFirma& derecho) {
    s.MarginLeft(0);
    s.MarginRight(0);
    s.MarginTop(0);
    s.MarginBottom(0);
    const double mitad = s.PageWidth() / 2;
    struct Lugar {
        BloqueFirma* bloque;
        double x, x1, x2;  // twips
    };
    // The left block starts 2 cm from the edge. The middle block starts 3 cm left of centre and
    // the right block 3 cm right of it. The rules are 5 cm long.
    const Lugar lugares[3] = {
        {&izquierdo, double(CmATwips(2)), double(CmATwips(2)), double(CmATwips(7))},
        {&central, mitad - CmATwips(3), mitad - CmATwips(3), mitad + CmATwips(2)},
        {&derecho, mitad + CmATwips(3), mitad + CmATwips(3), mitad + CmATwips(8)},
    };
    for (const Lugar& l : lugares) {
        BloqueFirma& b = *l.bloque;
        if (b.Lineas[1].isEmpty()) continue;
        // The block's style is copied into the shared style slot 0, which keeps it after this
        // function returns.
        EstilosTexto[0] = b.Estilo;
        AplicarEstiloDeTexto(s, EstilosTexto[0], 0);
        // The top is four "A" line heights above a point 2 cm from the bottom, so the four lines
        // end about 2 cm above the page foot.
        const double y = s.PageHeight() - CmATwips(2) - 4 * s.TextHeight(QStringLiteral("A"));
        s.CurrentY(y);
        for (int i = 1; i <= 4; ++i) {
            s.CurrentX(l.x);
            s.Print(b.Lineas[size_t(i)] + QStringLiteral("\r\n"));
        }
        s.PenWidth(25);
        s.DrawLine(l.x1, y, l.x2, y);
    }
}
