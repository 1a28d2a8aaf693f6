#include "entorno/DialogoDirectorioDatos.h"

#include "entorno/Edicion.h"

namespace {
DialogoDirectorioDatos registrado;
}

void RegistrarDialogoDirectorioDatos(DialogoDirectorioDatos dialogo) { registrado = std::move(dialogo); }

bool MostrarDialogoDirectorioDatos(VarianteDirectorioDatos variante) {
    if (!registrado) return false;
    return registrado(variante);
}

VarianteDirectorioDatos VarianteDeLaEdicion() {
    return EdicionActiva.EdicionDosBodegasA ? VarianteDirectorioDatos::A : VarianteDirectorioDatos::B;
}

namespace {
DialogoSeleccionBodega seleccionBodega;
}

void RegistrarDialogoSeleccionBodega(DialogoSeleccionBodega dialogo) { seleccionBodega = std::move(dialogo); }

void MostrarDialogoSeleccionBodega() {
    if (seleccionBodega) seleccionBodega();
}
