/*
 * Builds the warning line printed at the foot of list pages and hands its printer to the figure
 * drawers. NotaGanchoFueraDeNorma picks the hook note by the first edition flag that is set.
 * ImprimirNotasDeLinea reads the shared flags GanchoElevado, AvisoPelosMalla and
 * AvisoTransporteMalla, joins the notes of those that are set into one text and prints it near the
 * page bottom. InstalarNotasDeLinea registers that printer so the drawers can call it while a page
 * is being drawn; current Y is put back afterwards, so the call can fall between other writing.
 */
#include "paginas/NotasDeLinea.h"

#include <algorithm>

#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/CotasPolilinea.h"
#include "cartilla/ComposicionListados.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "cartilla/VistaActual.h"

// The edition flags are tested in this fixed order and the first one set decides the note; an
// edition with none of them set gets the note that puts the hook under the user's responsibility.
QString NotaGanchoFueraDeNorma() {
    const Edicion& e = EdicionActiva;
    const auto nota = [](const char* texto) { return QString::fromUtf8(texto); };
    if (e.Vastrel) return nota("** Gancho fuera de norma - comunicarse con Vastrel");
    if (e.Vimbre) return nota("** Gancho fuera de norma - comunicarse con su figuradora");
    if (e.Marbeta) return nota("** Gancho fuera de norma - comunicarse con Marbeta");
    if (e.Pellux) return nota("** Gancho fuera de norma - comunicarse con FERRETERIA PELLUX");
    if (e.Ostrine) return nota("** Gancho fuera de norma - comunicarse con INDUSTRIAS OSTRINE");
    if (e.Torvalle) return nota("** Gancho fuera de norma - comunicarse con TORVALLE");
    if (e.Curvane) return nota("** Gancho fuera de norma - comunicarse con Curvane");
    if (e.Oxtal) return nota("** Gancho fuera de norma - comunicarse con Selvane");
    // No edition is served by its own bender, so the "su figurador" note has no edition.
    if (e.Tesmar) return nota("** Gancho fuera de norma - comunicarse con Tesmar");
    if (e.Halvern) return nota("** Gancho fuera de norma - comunicarse con Halvern");
    if (e.Dravon) return nota("** Gancho fuera de norma - comunicarse con Dravon LTDA.");
    if (e.Quenzel) return nota("** Gancho fuera de norma - comunicarse con Ermindo Quenzel");
    return nota("** Gancho por fuera de norma aplicado bajo responsabilidad del usuario");
}

void ImprimirNotasDeLinea(SuperficieImpresion& s) {
    if (VistaActual == 5) return;
    const bool pelos = AvisoPelosMalla != 0;
    const bool transporte = AvisoTransporteMalla != 0;
    if (!GanchoElevado && !pelos && !transporte) return;
    s.PenColor(RGB(0, 0, 0));
    AplicarEstiloDeTexto(s, EstilosTexto[5], 0.0f);
    // FormatoActual is clamped into the table of page formats, so an out-of-range value reads the
    // first or the last format.
    const int formato = std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1);
    // The base line stands MargenInferior - 0.7 cm above the page bottom; e.g. a 2.5 cm bottom
    // margin puts the note 1.8 cm above the bottom edge.
    const double y = s.PageHeight() - CmATwips(FormatosPagina[size_t(formato)].MargenInferior - 0.7f);
    // Current Y is kept so the caller's writing position can be put back after the note.
    const double yAnterior = s.CurrentY();
    s.CurrentX(CmATwips(2.0f));
    s.CurrentY(y);
    QString texto;
    // The notes are joined in the order hook, overhangs, transport, each later one led by its own
    // blanks; with only a later flag set the text starts with those blanks.
    if (GanchoElevado) texto = NotaGanchoFueraDeNorma();
    if (pelos) texto += QString::fromUtf8("   -***- Los pelos fueron recalculados para producción");
    if (transporte) texto += QString::fromUtf8("   ¡El transporte genera sobrecostos o no se puede hacer!");
    // Colour, bold and underline are set after style 5 was applied, so they override what that
    // style set.
    s.TextColor(RGB(255, 0, 0));
    s.FontBold(true);
    s.FontUnderline(true);
    s.Print(texto);
    // Style 6 is applied after printing, leaving the surface in that style for whatever the caller
    // writes next.
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0.0f);
    s.CurrentY(yAnterior);
}

// Registration must happen before figures are drawn for the drawers to reach this printer; the
// graphic order calls it each time it is created.
void InstalarNotasDeLinea() {
    RegistrarImpresorNotasDeLinea(&ImprimirNotasDeLinea);
}
