#pragma once
// The main window's commands that only show a window or call one procedure.

void calculojoist_Click();
void Pasajuntas_Click();
void Pilotes_Click();
void cambiarCentroDeOperacion_Click();
void Complejidades_Click();
void ExpoComplejidades_Click();
void actualizarprecios_Click();
void directorio_Click();
void DirectorioEsquemas_Click();
void Editaresquemas_Click();
void PedidosERP_Click();
void Polilineas_Click();
void Presentacion_Click();
void VariablesImpresion_Click();
void ReferenciasRefuerzo_Click();
// Figure catalogues: each tests its layout file first ("No se encontraron ..." when missing).
void FigurasComunes_Click();
void FigurasABCD_Click();
void FigurasABCDTR_Click();
