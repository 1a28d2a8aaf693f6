#pragma once
// The production-order upload: an approved schedule is numbered and handed to the order wizard
// once per warehouse; and the command that lifts the protection of an uploaded schedule.
#include <QString>
#include <cstdint>

#include "archivos/ArchivosPedido.h"
#include "archivos/SesionDeListas.h"
#include "erp/Precios.h"

// Shared with the order wizard's element-selection window.
extern bool PedidoConFecha;          // the order goes into the load folder of FechaCreacionPedido
extern bool DosOrdenesDeProduccion;  // the schedule has lines of both warehouses
extern bool PedidoCancelado;         // the wizard or a question was cancelled: numbering undone
extern bool ModoAsistentePedido;     // the general-data and selection windows run as the wizard

// "Producción Con fecha" and "Producción Sin Fecha".
void ProduccionConFecha_Click();
void Produccionsinfecha_Click();
void Subir(bool& conFecha);
// One pass of the upload for BodegaActual.
void SubirPedido();
// "Quitar Restricción de subida al ERP".
void quitarunoee_Click();
