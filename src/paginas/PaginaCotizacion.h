#pragma once
// The quotation of one priced list: title with the quotation number, the table of priced items, the
// subtotal, tax and retention lines, the total, the payment terms and the signature blocks.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class SuperficieImpresion;
struct DatosCotizacion;

// One priced item of the price sheet.
struct PartidaCotizacion {
    double Cantidad = 0;  // kilograms or pieces; items of 0 or less are not quoted
    QString Unidad;       // four characters, e.g. "KGS "
    QString Codigo;
    QString Descripcion;
    float Precio = 0;  // unit price
};

// The price sheet as the quotation reads it; the pricing of the list fills it.
struct HojaCotizacion {
    std::vector<PartidaCotizacion> Partidas;
    float PorcentajeIVA = 0;        // percent; no tax line when 0 or less
    float PorcentajeRetencion = 0;  // percent; no retention line when 0 or less
    int16_t FormaDePago = 200;      // 200 cash, 201 advance, 202 on delivery, 208, 215, 230, 260 days, 222 credit
    QString Moneda = QStringLiteral("$");
};

// The sheet of a priced list: entries 1 to the item count of the price record, in entry order, with
// its rates, payment terms (a code below 1 is cash, 200, as the price-sheet reader takes it) and
// currency (the edition's own when the record names none).
HojaCotizacion HojaDeCotizacion(const DatosCotizacion& precios);

// The payment-terms line of a payment code; empty for a code the price sheets do not use.
QString TextoFormaDePago(int16_t codigo);

// Prints the quotation of list slot `lista` from the surface's current page on (document code
// "FIG-FOR-006"). Items that do not fit above the signature blocks go on to further pages, each
// with the title and the column titles again; the totals and the signature blocks close the last
// page. `centro` is the operation centre whose schedule number the title carries. Counts its pages
// in the page state of the rendering.
void ImprimirCotizacion(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista, int16_t centro,
                        const HojaCotizacion& hoja);
