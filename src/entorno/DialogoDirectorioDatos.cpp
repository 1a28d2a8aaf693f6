/*
 * Keeps one registered data-directory dialog in a file-scope function object, so the checks can
 * show it without knowing the window, and picks the variant from the edition's flag.
 */
#include "entorno/DialogoDirectorioDatos.h"

#include "entorno/Edicion.h"

namespace {
DialogoDirectorioDatos registrado;
}

void RegistrarDialogoDirectorioDatos(DialogoDirectorioDatos dialogo) { registrado = std::move(dialogo); }

bool HayDialogoDirectorioDatos() { return static_cast<bool>(registrado); }

bool MostrarDialogoDirectorioDatos(VarianteDirectorioDatos variante) {
    if (!registrado) return false;
    return registrado(variante);
}

VarianteDirectorioDatos VarianteDeLaEdicion() {
    return EdicionActiva.EdicionDosBodegasA ? VarianteDirectorioDatos::A : VarianteDirectorioDatos::B;
}

