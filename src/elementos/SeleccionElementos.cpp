/*
 * Keeps the group choice between the selection window and printing or the order wizard.
 * GruposParaElegir fills the window's list from Grupos, and SeleccioneElementosPorGrupos writes
 * the window's answer back into the chosen flags. LlenarElementosYHacerGrupoImpresion then turns
 * those flags into the print group and the element quantities, so it must run after the flags are
 * set.
 */
#include "elementos/SeleccionElementos.h"

#include <algorithm>
#include <array>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "entorno/Compartido.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

bool ModoAsistentePedido = false;
bool PedidoCancelado = false;
bool PedidoConFecha = false;

namespace {

// Value written into a chosen flag; readers test the flag against 0, so any nonzero value counts
// as chosen.
constexpr int16_t Verdadero = -1;

// Clamped so a counter out of range never indexes past the arrays; a negative count gives 0 and
// the loops do nothing.
int GruposEnUso() {
    return std::clamp<int>(NumeroGrupos, 0, MaxGrupoUsuario);
}
int ElementosAbiertos() {
    return std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
}

}  // namespace

PasosSeleccion& PasosDeSeleccion() {
    static PasosSeleccion pasos;
    return pasos;
}

QList<GrupoElegible> GruposParaElegir() {
    QList<GrupoElegible> grupos;
    for (int g = 1; g <= GruposEnUso(); ++g)
        grupos.append(GrupoElegible{Grupos[size_t(g)].Nombre, Grupos[size_t(g)].Seleccionado != 0});
    return grupos;
}

void SeleccioneElementosPorGrupos(const QList<bool>& itemsElegidos) {
    const int n = GruposEnUso();
    if (n < 1) return;
    auto elegido = [&](int item) { return item < itemsElegidos.size() && itemsElegidos.at(item); };
    // Item 0 maps to group 1: choosing it sets group 1 alone and clears groups 2..n, whatever else
    // was chosen.
    if (elegido(0)) {
        Grupos[1].Seleccionado = Verdadero;
        for (int g = 2; g <= n; ++g) Grupos[size_t(g)].Seleccionado = 0;
        return;
    }
    Grupos[1].Seleccionado = 0;
    for (int g = 2; g <= n; ++g) Grupos[size_t(g)].Seleccionado = elegido(g - 1) ? Verdadero : int16_t(0);
}

QString ItemElementoElegido(int32_t cantidad, const QString& nombre) {
    return QStringLiteral("{") + Format(cantidad, QStringLiteral("000#")) + QStringLiteral("}") + nombre;
}

bool LlenarElementosYHacerGrupoImpresion(QStringList& elementosElegidos) {
    elementosElegidos.clear();
    BorrarGrupo(GrupoImpresion);
    const int elementos = ElementosAbiertos();
    // Summed in 32 bits: a chosen total together with other groups (as a file may keep them) or
    // groups out of step with their total could pass what the print group holds.
    std::array<int32_t, MaxElementos + 1> suma{};
    for (int g = 1; g <= GruposEnUso(); ++g) {
        if (Grupos[size_t(g)].Seleccionado == 0) continue;
        for (int e = 1; e <= elementos; ++e) suma[size_t(e)] += Grupos[size_t(g)].Cantidad[size_t(e)];
    }
    for (int e = 1; e <= elementos; ++e) {
        if (suma[size_t(e)] > MaxCantidadGrupo || suma[size_t(e)] < -MaxCantidadGrupo - 1) {
            // Quantities are zeroed before the message; BorrarGrupo already cleared the print
            // group, so nothing of the refused sum remains.
            for (int k = 1; k <= elementos; ++k) Elementos(0, k).Cantidad = 0;
            MsgBox(TextoExcedeCantidad(e), vbOKOnly);
            ErrorCompartido = true;
            return false;
        }
    }
    for (int e = 1; e <= elementos; ++e) {
        // The range test above makes this narrowing exact.
        const int16_t q = int16_t(suma[size_t(e)]);
        Grupos[GrupoImpresion].Cantidad[size_t(e)] = q;
        ElementoCartilla& el = Elementos(0, e);
        // A negative sum stays in the print group while the element's quantity becomes 0 and no
        // list item is made.
        if (q > 0) {
            elementosElegidos.append(ItemElementoElegido(q, el.Nombre));
            el.Cantidad = q;
        } else {
            el.Cantidad = 0;
        }
    }
    return true;
}

void BloquearOrdenDiaria() {}
