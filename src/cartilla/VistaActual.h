#pragma once
// The list view chosen in the preview window: 0 element summary, 1 weight summary, 2 dispatch list,
// 3 and 4 verification, 5 labels, 6 bending machine, 7 cutting order, 8 stirrup machine, 9
// quotation, 12 to 14 mesh production and delivery, 1000 partial dispatch. The preview owns it
// (vista_previa/); the list titles and the page builders read it through here.
#include <cstdint>

extern int16_t VistaActual;
