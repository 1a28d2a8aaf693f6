/*
 * Defines the editor's shared window hooks and polyline hand-over state.
 */
#include "elementos/VentanasEditor.h"

int16_t CambioPolilineaPorUsuario = 0;
QString TextoParaPolilinea;

VentanasEditorElementos& VentanasEditor() {
    static VentanasEditorElementos ventanas;
    return ventanas;
}
