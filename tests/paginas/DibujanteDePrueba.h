#pragma once
// A cell drawer that records every call of the list pages instead of drawing, with the line-note
// flags as they stood, and optionally raises the hook note as a drawer that found a short hook would.
#include <QString>
#include <vector>

#include "paginas/CeldaFigura.h"

struct CeldaDibujada {
    QString linea;
    int pagina = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float margenH = 0, margenV = 0;
    OpcionesCelda opciones;
    bool notaGanchoAlEntrar = false;
};

extern std::vector<CeldaDibujada> CeldasDibujadas;
extern bool LevantarNotaDeGancho;
void RegistrarDibujanteDePrueba();
