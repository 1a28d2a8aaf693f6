// The unit commands of the main window: kilograms and pounds, metres and feet. A switch rewrites the
// catalogues and the definition lines of the open schedule in the new unit and refreshes the element
// editor; the two procedures that bring the schedule back to metric units run before every write.
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "principal/ComandosPrincipal.h"

namespace {

void Llamar(const std::function<void()>& f) {
    if (f) f();
}

void Marcar(const QString& item, bool marcado) {
    if (Ventanas().MarcarItem) Ventanas().MarcarItem(item, marcado);
}

// Refills the element editor after a switch.
void RefrescarFormaElemento() {
    Llamar(Ventanas().LlenarListaElementos);
    if (NumeroElementos[0] >= 1) Llamar(Ventanas().SeleccionarPrimerElemento);
}

void ConvertirPesos() {
    ConvertirBarrasKilogramosLibras();
    ConvertirMallasKilogramosLibras();
    ConvertirPesosLineas(0);
    RefrescarFormaElemento();
}

void ConvertirLongitudes() {
    ConvertirBarrasMetrosPies();
    ConvertirMallasMetrosPies();
    ConvertirLongitudesLineas(0);
    RefrescarFormaElemento();
}

}  // namespace

void SeleccionarKilogramos(int16_t avisar) {
    if (!PesoEnLibras) return;
    Marcar(QStringLiteral("kilogramos"), true);
    Marcar(QStringLiteral("libras"), false);
    PesoEnLibras = false;
    ConvertirPesos();
    if (avisar != 0) MsgBox(QStringLiteral("Las unidades fueron cambiadas a KILOGRAMOS"), vbOKOnly);
}

void SeleccionarMetros(int16_t avisar) {
    if (!LongitudEnPies) return;
    Marcar(QStringLiteral("metros"), true);
    Marcar(QStringLiteral("pies"), false);
    LongitudEnPies = false;
    ConvertirLongitudes();
    if (avisar != 0) MsgBox(QStringLiteral("Las unidades fueron cambiadas a METROS"), vbOKOnly);
}

void kilogramos_Click() { SeleccionarKilogramos(0); }

void metros_Click() { SeleccionarMetros(0); }

void libras_Click() {
    if (PesoEnLibras) return;
    Marcar(QStringLiteral("kilogramos"), false);
    Marcar(QStringLiteral("libras"), true);
    PesoEnLibras = true;
    ConvertirPesos();
}

void pies_Click() {
    if (LongitudEnPies) return;
    Marcar(QStringLiteral("metros"), false);
    Marcar(QStringLiteral("pies"), true);
    LongitudEnPies = true;
    ConvertirLongitudes();
}

void MarcarUnidades() {
    Marcar(QStringLiteral("kilogramos"), !PesoEnLibras);
    Marcar(QStringLiteral("libras"), PesoEnLibras);
    Marcar(QStringLiteral("metros"), !LongitudEnPies);
    Marcar(QStringLiteral("pies"), LongitudEnPies);
}
