#include "principal/Soportes.h"

#include <QHash>

#include "archivos/GuardarCartillaNumerada.h"

namespace {
QHash<QString, std::function<void()>>& Ventanas() {
    static QHash<QString, std::function<void()>> ventanas;
    return ventanas;
}
}  // namespace

void RegistrarVentana(const QString& nombre, std::function<void()> mostrar) {
    if (mostrar)
        Ventanas().insert(nombre, std::move(mostrar));
    else
        Ventanas().remove(nombre);
}

bool HayVentana(const QString& nombre) { return Ventanas().contains(nombre); }

bool MostrarVentana(const QString& nombre) {
    auto it = Ventanas().find(nombre);
    if (it == Ventanas().end()) return false;
    // A copy: the window may register or unregister windows while it is shown.
    std::function<void()> mostrar = it.value();
    mostrar();
    return true;
}

void OlvidarVentanas() { Ventanas().clear(); }

void MostrarCentroDeOperacion() {
    if (MostrarFormaCentroOperacion) MostrarFormaCentroOperacion();
}

bool HayCentroDeOperacion() { return static_cast<bool>(MostrarFormaCentroOperacion); }

// The procedures still standing in (the *Provisional.cpp files);
// a name leaves the list when its real procedure arrives.
const QStringList& ProcedimientosPendientes() {
    static const QStringList pendientes{};
    return pendientes;
}

bool ProcedimientoDisponible(const QString& nombre) { return !ProcedimientosPendientes().contains(nombre); }
