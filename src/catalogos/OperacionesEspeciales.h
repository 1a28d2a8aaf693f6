#pragma once
// Points of the start-up, printing, ordering and cutting flows where other customer editions do
// work of their own. In this edition they do nothing, and the partial-list weight is 0.
#include <cstdint>

class SuperficieImpresion;

void InicializarVariablesEspeciales();
void PrepararOrdenGraficaEspecial(int16_t valor);
void ImprimirProduccionMallasGrafica(SuperficieImpresion& superficie, int16_t valor1, int16_t valor2);
void ImprimirProduccionMallasTexto(SuperficieImpresion& superficie, int16_t valor1, int16_t valor2);
void ProcesarPedidoEspecial();
void PrepararOrdenDeCorteEspecial(int16_t valor);
void PrepararListadosMallasEspecial();
void DibujarFiguraEspecialEnOrden(SuperficieImpresion& superficie, float x1, float y1, float x2, float y2,
                                  const float (&datosElemento)[8]);
void OptimizarCortesEspecial(int16_t valor);
void ImprimirOrdenDeCorteEspecial(int16_t valor);
float PesoParcialEspecial(int16_t lista, int16_t grupo);
