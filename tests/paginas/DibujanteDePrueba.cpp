/*
 * Replaces the figure-cell drawer of the list pages with a recorder that appends each call's line,
 * page, box, margins, options and the GanchoElevado state on entry to CeldasDibujadas.
 */
#include "DibujanteDePrueba.h"

#include "cartilla/GanchosMinimos.h"
#include "plataforma/SuperficieImpresion.h"

std::vector<CeldaDibujada> CeldasDibujadas;
bool LevantarNotaDeGancho = false;

namespace {
void Dibujar(SuperficieImpresion& s, const QString& linea, int32_t, float, int32_t, float x1, float x2, float y1,
             float y2, float margenH, float margenV, const OpcionesCelda& opciones) {
    CeldasDibujadas.push_back({linea, s.PaginaActual(), x1, x2, y1, y2, margenH, margenV, opciones, GanchoElevado});
    // Raised only after recording, so the next cell sees the hook note this one left.
    if (LevantarNotaDeGancho) GanchoElevado = true;
}
}  // namespace

void RegistrarDibujanteDePrueba() {
    CeldasDibujadas.clear();
    LevantarNotaDeGancho = false;
    RegistrarDibujanteFiguraDeLinea(&Dibujar);
}
