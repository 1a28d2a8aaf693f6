/*
 * Empty bodies for the edition-specific hooks of start-up, order and cut preparation, printing and
 * cut optimisation. Each call returns at once without reading its arguments, and the partial
 * weight is always 0.
 */
#include "catalogos/OperacionesEspeciales.h"

void InicializarVariablesEspeciales() {}
void PrepararOrdenGraficaEspecial(int16_t) {}
void ImprimirProduccionMallasGrafica(SuperficieImpresion&, int16_t, int16_t) {}
void ImprimirProduccionMallasTexto(SuperficieImpresion&, int16_t, int16_t) {}
void ProcesarPedidoEspecial() {}
void PrepararOrdenDeCorteEspecial(int16_t) {}
void PrepararListadosMallasEspecial() {}
void DibujarFiguraEspecialEnOrden(SuperficieImpresion&, float, float, float, float, const float (&)[8]) {}
void OptimizarCortesEspecial(int16_t) {}
void ImprimirOrdenDeCorteEspecial(int16_t) {}
float PesoParcialEspecial(int16_t, int16_t) { return 0.0f; }
