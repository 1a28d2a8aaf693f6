// Until page composition computes the weight totals of the open schedule, they are 0.
#include "cartilla/TotalesPeso.h"

void CalcularTotalesDePesoCartilla(float& total1, float& total2, float& total3, float& total4, float& total5,
                                   float& total6, int16_t, int16_t) {
    total1 = total2 = total3 = total4 = total5 = total6 = 0;
}
