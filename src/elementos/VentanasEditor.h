#pragma once
// What the element editor needs of windows above it (the main window, the polyline editor, the
// figure catalogues, the pile window, the import of elements). Each registers itself here when it
// exists; a button whose window is not registered stays disabled, and a call to a missing window is
// skipped.
#include <QString>
#include <cstdint>
#include <functional>

struct VentanasEditorElementos {
    // Whether the main window's polyline-editor command is visible.
    std::function<bool()> ComandoPolilineasVisible;
    // Opens the polyline editor (not modal) on a line; its acceptance writes the line back into the
    // editor's TextoDefinicion and accepts it.
    std::function<void(const QString& linea)> AbrirEditorPolilineas;
    // Hands a valid polyline line to the open polyline editor (VentanaPolilineasAbierta set).
    std::function<void(const QString& linea)> LineaAlEditorPolilineas;
    // Switches the open schedule to metres and kilograms, announcing each switch.
    std::function<void()> SeleccionarMetrosYKilogramos;
    // The internet-orders picture (modal), shown before the e-mail link is followed.
    std::function<void()> MostrarPedidosPorInternet;
    // The element name in the figure catalogue and the ABCD window while they are open.
    std::function<void(const QString& nombre)> ElementoEnFiguras;
    std::function<void(const QString& nombre)> ElementoEnFigurasABCD;
    // The pile window: whether it shows, and reloading it from DatosConstructivosPilote with the
    // line's quantity.
    std::function<bool()> PilotesVisible;
    std::function<void(int32_t cantidad)> RecargarPilotes;
    // Opens a link target (the desktop's handler).
    std::function<void(const QString& destino)> AbrirEnlace;
};
VentanasEditorElementos& VentanasEditor();

// Set on every key typed in the line box, every mouse press on the line list and when the polyline
// editor is opened from the element editor; the polyline editor rebuilds its polyline from the next
// text it receives only while it is set, and clears it.
extern int16_t CambioPolilineaPorUsuario;
// The line handed to the polyline editor when it opens.
extern QString TextoParaPolilinea;
