#pragma once
// The order wizard's forward step from the element selection: the open schedule, with the element
// quantities of the print group, becomes a production order. The step checks the schedule against
// the catalogues, prices it, refuses an order already processed, and has the production-order file
// (".PEDIDO") and the ERP order file of the edition written.
#include <QString>

// The folder of the last order and the path of its ERP order file (read by the ERP answers viewer).
extern QString CarpetaPedidos;
extern QString ArchivoPedidoERP;

// The step. Answers whether the selection window closes: it stays open when pricing stopped, the
// order was processed before, or the production-order file could not be written (each told by a
// message); it closes when the order was made, and also when the catalogue check or the ERP items
// check failed, in which case the order is cancelled (PedidoCancelado), so the upload gives its
// number back.
bool CrearOrdenDeProduccion();
