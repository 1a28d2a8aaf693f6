#include "paginas/NotasDeLinea.h"

#include <algorithm>

#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/CotasPolilinea.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/SuperficieImpresion.h"
#include "cartilla/VistaActual.h"

QString NotaGanchoFueraDeNorma() {
    const Edicion& e = EdicionActiva;
    const QString inicio = QStringLiteral("** Gancho fuera de norma - comunicarse con ");
    if (e.Vastrel) return inicio + QStringLiteral("Vastrel");
    if (e.Vimbre) return inicio + QStringLiteral("su figuradora");
    if (e.Marbeta) return inicio + QStringLiteral("Marbeta");
    if (e.Pellux) return inicio + QStringLiteral("FERRETERIA PELLUX");
    if (e.Ostrine) return inicio + QStringLiteral("INDUSTRIAS OSTRINE");
    if (e.Torvalle) return inicio + QStringLiteral("TORVALLE");
    if (e.Curvane) return inicio + QStringLiteral("Curvane");
    if (e.Oxtal) return inicio + QStringLiteral("Selvane");
    if (VariantesDeEdicion().NotaGanchoSuFigurador) return inicio + QStringLiteral("su figurador");
    if (e.Tesmar) return inicio + QStringLiteral("Tesmar");
    if (e.Halvern) return inicio + QStringLiteral("Halvern");
    if (e.Dravon) return inicio + QStringLiteral("Dravon LTDA.");
    if (e.Quenzel) return inicio + QStringLiteral("Ermindo Quenzel");
    return QStringLiteral("** Gancho por fuera de norma aplicado bajo responsabilidad del usuario");
}

namespace {

const FormatoPagina& FormatoEnUso() {
    return FormatosPagina[size_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1))];
}

}  // namespace

QString TextoNotasDeLinea() {
    QString texto;
    if (GanchoElevado) texto = NotaGanchoFueraDeNorma();
    if (AvisoPelosMalla != 0) texto += QStringLiteral("   -***- Los pelos fueron recalculados para producción");
    if (AvisoTransporteMalla != 0) texto += QStringLiteral("   ¡El transporte genera sobrecostos o no se puede hacer!");
    return texto;
}

void ImprimirNotasDeLinea(SuperficieImpresion& s) {
    if (VistaActual == 5) return;
    if (!GanchoElevado && AvisoPelosMalla == 0 && AvisoTransporteMalla == 0) return;
    s.PenColor(0);
    AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
    const double y = s.PageHeight() - CmATwips(FormatoEnUso().MargenInferior - 0.7f);
    const double x = CmATwips(2.0f);
    const double yAnterior = s.CurrentY();
    s.CurrentX(x);
    s.CurrentY(y);
    s.TextColor(0x0000FF);
    s.FontBold(true);
    s.FontUnderline(true);
    s.Print(TextoNotasDeLinea());
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    s.CurrentY(yAnterior);
}

bool HayDiametroBajoPedido() {
    const int n = std::clamp<int>(Filas.NumeroFilas, 0, MaxFilas);
    for (int r = 1; r <= n; ++r) {
        const int16_t tipo = Filas.TipoFila[size_t(r)];
        if (tipo == 7 || tipo == 17 || tipo == 18 || tipo == 19 || tipo == 20) continue;
        const int16_t b = Filas.IndiceFila[size_t(r)];
        if (b < 0 || b > MaxBarras) continue;
        if (Barras[size_t(b)].FabricacionEspecial != 0) return true;
    }
    return false;
}

void ImprimirNotaBajoPedido(SuperficieImpresion& s) {
    if (VistaActual != 0 && VistaActual != 1 && VistaActual != 2 && VistaActual != 9) return;
    if (!HayDiametroBajoPedido()) return;
    s.PenColor(0);
    AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
    const double y = s.PageHeight() - CmATwips(MargenInferiorPagina - 0.6f);
    const double yAnterior = s.CurrentY();
    s.CurrentX(CmATwips(2.0f));
    s.CurrentY(y);
    s.Print(QStringLiteral("***  Este diámetro se fabrica solamente bajo pedido especial"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    s.CurrentY(yAnterior);
}

void InstalarNotasDeLinea() {
    RegistrarImpresorNotasDeLinea(&ImprimirNotasDeLinea);
}
