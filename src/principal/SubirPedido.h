#pragma once
// The production-order upload: an approved schedule is numbered and handed to the order wizard
// once per warehouse; and the command that lifts the protection of an uploaded schedule.
#include <QString>
#include <cstdint>

#include "archivos/ArchivosPedido.h"
#include "archivos/SesionDeListas.h"
#include "elementos/SeleccionElementos.h"
#include "erp/Precios.h"

// Shared with the order wizard's element-selection window.
extern bool DosOrdenesDeProduccion;  // the schedule has lines of both warehouses
// PedidoConFecha, PedidoCancelado and ModoAsistentePedido belong to the element selection
// (SeleccionElementos.h).

// "Producción Con fecha" and "Producción Sin Fecha".
void ProduccionConFecha_Click();
void Produccionsinfecha_Click();
void Subir(bool& conFecha);
// One pass of the upload for BodegaActual.
void SubirPedido();
// "Quitar Restricción de subida al ERP".
void quitarunoee_Click();
