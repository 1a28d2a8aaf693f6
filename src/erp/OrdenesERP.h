#pragma once
// The production-order file handed to the ERP system, in the layout of each edition that exchanges
// orders with it: fixed-width lines filled into the business's template "EstructuraPedidos.txt"
// (Vimbre), TAB-separated lines with delivery dates from the operation centre's lead times
// (Torvalle), fields joined by a padded comma (Vastrel) and comma-separated lines with the payment
// terms (QW, Tesmar, Oxtal, Curvane). One line per priced item of the open schedule whose quantity
// is above 0.
//
// Every writer prices the open schedule first and writes nothing when pricing stopped. It answers
// true when the file was written; false when it stopped (pricing cancelled, after pricing's own
// message; a missing template or a file that cannot be written, after a message naming the file).
// A failed write leaves any previous file of that path as it was and the upload date unchanged.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// The delivery dates of the price entries (entries 1..NumeroFechasEntrega): the proposed date, the
// date the order uses (a copy of the proposed one unless the user changed it) and the entry's item
// code. Rebuilt by each writer that uses them.
extern std::vector<QDate> FechasEntregaPropuestas;
extern std::vector<QDate> FechasEntrega;
extern std::vector<QString> ItemsFechasEntrega;
extern int16_t NumeroFechasEntrega;

bool GenerarPedidoERP(const QString& ruta);
bool GenerarPedidoConReferencias(const QString& ruta);
bool GenerarPedidoAnchoFijo(const QString& ruta);
bool GenerarPedidoConFormaDePago(const QString& ruta);

// The same layouts written from the price record of the open schedule as it stands, without pricing
// it again (the writers above price and then call these).
bool EscribirPedidoERP(const QString& ruta);
bool EscribirPedidoConReferencias(const QString& ruta);
bool EscribirPedidoAnchoFijo(const QString& ruta);
bool EscribirPedidoConFormaDePago(const QString& ruta);

// The ERP order of the active edition: which writer, where, and where its backup copy goes.
struct DestinoPedidoERP {
    bool (*Escritor)(const QString&) = nullptr;  // none: the edition writes no ERP order file
    QString Ruta;
    QString Respaldo;                 // the backup copy (Torvalle), empty when there is none
    bool CarpetaConfigurada = false;  // the structures folder of the warehouse and centre is set
};
// From the structures folder of the current warehouse and centre and the schedule number written
// with ten digits.
DestinoPedidoERP DestinoDelPedidoERP(int32_t numero);
