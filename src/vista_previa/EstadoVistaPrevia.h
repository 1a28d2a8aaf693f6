#pragma once
// What the print preview keeps that the commands set before it opens. The view code it shows is
// declared with the listings that read it (cartilla/VistaActual.h).

// Read by the print preview when it lays itself out.
extern bool MostrarSeleccionEnVistaPrevia;
