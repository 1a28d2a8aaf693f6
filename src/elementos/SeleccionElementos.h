#pragma once
// The choice of groups for printing and production, apart from the window: the groups' chosen flags
// (Seleccionado), the print group (slot 31 of Grupos, the sum of the chosen groups) and the element
// quantities that follow it. Printing, production orders and ERP items read these, not the window.
//
// The selection window is the first step of printing and of the production-order wizard; the steps
// that come after it belong to the preview and to the order wizard, which register themselves here.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Set by the order upload while the order wizard runs: the selection window then shows "<<<ATRAS"
// and "SIGUIENTE>>>" instead of "ACEPTAR".
extern bool ModoAsistentePedido;
// Cleared by the order upload before the wizard and read after it: the wizard was left without an
// order (stepping back, or closing the selection window), so the numbering is undone.
extern bool PedidoCancelado;
// Set by the order upload: the order goes into the load folder of its creation date (true) or into
// the folder of orders without date.
extern bool PedidoConFecha;

struct PasosSeleccion {
    // Printing: the preview on the quantities just chosen.
    std::function<void()> VistaPrevia;
    // The order wizard's forward step ("SIGUIENTE>>>"); answers whether the selection window closes.
    std::function<bool()> Siguiente;
    // The order wizard's previous window, shown again after "<<<ATRAS".
    std::function<void()> Anterior;
};
// The registered steps; an empty function is a step not present.
PasosSeleccion& PasosDeSeleccion();

// One item of the group list: group i + 1 for item i.
struct GrupoElegible {
    QString Nombre;
    bool Elegido = false;
};
// Groups 1..NumeroGrupos (user groups end at slot 30) with their chosen flags, in list order.
QList<GrupoElegible> GruposParaElegir();

// The group list's selection to the flags: item 0 (the total) chosen excludes every other group;
// otherwise group g is chosen when item g - 1 is. Items beyond the list count as not chosen.
void SeleccioneElementosPorGrupos(const QList<bool>& itemsElegidos);

// The flags to the print group and the element quantities: the print group is cleared and summed
// from the chosen groups, every element of the open schedule gets its print-group quantity (0 when
// not above 0), and the items of the chosen-elements list ("{0012}VIGA 3") come back in element
// order. When an element's sum would pass 32767 a message names it, ErrorCompartido is set, the print
// group stays empty, every quantity is 0, no item comes back and the answer is false.
bool LlenarElementosYHacerGrupoImpresion(QStringList& elementosElegidos);

// The item of the chosen-elements list for a quantity and an element name.
QString ItemElementoElegido(int32_t cantidad, const QString& nombre);

// Called by the wizard's forward step before it checks the order; it holds nothing back.
void BloquearOrdenDiaria();
