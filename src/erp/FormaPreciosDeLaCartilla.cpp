/*
 * Shows a modal window with the first entry of PreciosDeLaCartilla: a caption row of date,
 * currency and payment terms, a grid with one row per priced item, and labels for the subtotal,
 * the sales tax and the total. The constructor creates the widgets, lays them out, wires the exit
 * button and fills everything once through LlenarPrecios, and nothing refreshes the window after
 * that. MostrarFormaPreciosDeLaCartilla builds the window and runs it until the exit button
 * accepts it.
 */
#include "erp/FormaPreciosDeLaCartilla.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "erp/Precios.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoVB.h"

namespace {

// Money text with thousands separators and two decimals, as the price and value columns and the
// three totals use it.
QString Dinero(double valor) { return Format(valor, QStringLiteral("#,##0.00")); }

// The label belongs to the parent and carries the given object name, so it can be found by that
// name.
QLabel* Etiqueta(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// The payment terms of a price sheet by their code, as the window shows them beside its caption; a
// code below 1 counts as cash.
QString PlazoDePago(int16_t codigo) {
    // Codes of 0 and below fold into 200 and read as cash, and an unknown code shows as its
    // number: -1 gives "Contado", 250 gives "250".
    switch (codigo < 1 ? 200 : codigo) {
        case 200: return QStringLiteral("Contado");
        case 201: return QStringLiteral("Anticipado");
        case 202: return QStringLiteral("Contra entrega");
        case 208: return QStringLiteral("8 días");
        case 215: return QStringLiteral("15 días");
        case 230: return QStringLiteral("30 días");
        case 260: return QStringLiteral("60 días");
        case 222: return QStringLiteral("Crédito");
        default: return TextoPlano(codigo);
    }
}

}  // namespace

FormaPreciosDeLaCartilla::FormaPreciosDeLaCartilla(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaPreciosDeLaCartilla"));
    setWindowTitle(QStringLiteral("Precios de la cartilla"));
    LabelFecha = Etiqueta(this, "LabelFecha");
    LabelMoneda = Etiqueta(this, "LabelMoneda");
    LabelFormaDePago = Etiqueta(this, "LabelFormaDePago");
    VsPrecios = new GrillaWidget(this);
    VsPrecios->setObjectName(QStringLiteral("VsPrecios"));
    LabelSubtotal = Etiqueta(this, "LabelSubtotal");
    LabelIVA = Etiqueta(this, "LabelIVA");
    LabelTotal = Etiqueta(this, "LabelTotal");
    // The three totals are right-aligned within their column of the totals grid.
    for (QLabel* l : {LabelSubtotal, LabelIVA, LabelTotal}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComSalir = new QPushButton(QStringLiteral("Salir"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(LabelFecha);
    cabecera->addWidget(LabelMoneda);
    cabecera->addWidget(LabelFormaDePago);
    cabecera->addStretch();
    auto* totales = new QGridLayout;
    // Column 0 takes all spare width, which pushes the totals and the exit button to the right
    // edge.
    totales->setColumnStretch(0, 1);
    totales->addWidget(LabelSubtotal, 0, 1);
    totales->addWidget(LabelIVA, 1, 1);
    totales->addWidget(LabelTotal, 2, 1);
    totales->addWidget(ComSalir, 3, 1, Qt::AlignRight);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    // Stretch 1 gives the grid whatever height the window gains on resize.
    todo->addWidget(VsPrecios, 1);
    todo->addLayout(totales);
    connect(ComSalir, &QPushButton::clicked, this, [this] { ComSalir_Click(); });
    resize(820, 420);
    // Filling comes last because LlenarPrecios writes into every widget created above.
    LlenarPrecios();
}

void FormaPreciosDeLaCartilla::LlenarPrecios() {
    const DatosCotizacion& r = PreciosDeLaCartilla[0];
    LabelFecha->setText(QStringLiteral("Fecha: ") + TextoPlano(r.Dia) + QLatin1Char('/') + TextoPlano(r.Mes) +
                        QLatin1Char('/') + TextoPlano(r.Anio));
    LabelMoneda->setText(QStringLiteral("Moneda: ") + (r.Moneda.isEmpty() ? QStringLiteral("$") : r.Moneda));
    LabelFormaDePago->setText(QStringLiteral("Forma de pago: ") + PlazoDePago(r.FormaDePago));
    // Holding the count to 0..MaxItemsPrecio means a negative count gives a grid with only its
    // header row, and no more than MaxItemsPrecio items are read.
    const int n = std::clamp<int>(r.NumeroItems, 0, MaxItemsPrecio);
    VsPrecios->Clear();
    VsPrecios->Cols(7);
    // One header row plus n item rows; row 0 and column 0 stay fixed, and column 0 carries the
    // item number.
    VsPrecios->Rows(n + 1);
    VsPrecios->FixedRows(1);
    VsPrecios->FixedCols(1);
    const char* titulos[] = {"", "Código", "Descripción", "Unidad", "Cantidad", "Precio unitario", "Valor"};
    const double anchos[] = {450, 1300, 3600, 800, 1500, 1700, 1800};
    for (int c = 0; c < 7; ++c) {
        VsPrecios->TextMatrix(0, c, QString::fromUtf8(titulos[c]));
        VsPrecios->ColWidth(c, anchos[c]);
    }
    double subtotal = 0;
    // Items are read from index 1 through n, so grid row i shows item i and entry 0 of the item
    // arrays is never read.
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        // The value is quantity times unit price, for example 3 × 1250.50 = 3751.50, and it
        // accumulates into the subtotal.
        const double valor = r.Cantidad[k] * double(r.Precio[k]);
        subtotal += valor;
        VsPrecios->TextMatrix(i, 0, TextoPlano(int32_t(i)));
        VsPrecios->TextMatrix(i, 1, r.Codigo[k]);
        VsPrecios->TextMatrix(i, 2, r.Descripcion[k]);
        VsPrecios->TextMatrix(i, 3, r.Unidad[k].trimmed());
        VsPrecios->TextMatrix(i, 4, Format(r.Cantidad[k], QStringLiteral("#,##0.00")));
        VsPrecios->TextMatrix(i, 5, Dinero(r.Precio[k]));
        VsPrecios->TextMatrix(i, 6, Dinero(valor));
        // Only cells the grid has an item for get right alignment; a cell without one is left as
        // it is.
        for (int c = 4; c <= 6; ++c)
            if (QTableWidgetItem* celda = VsPrecios->item(i, c)) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The tax is a percentage of the subtotal: 1000 at 19 % gives 190, and the total label then
    // shows 1190.
    const double iva = subtotal * double(r.PorcentajeIVA) / 100.0;
    LabelSubtotal->setText(QStringLiteral("Subtotal: ") + Dinero(subtotal));
    LabelIVA->setText(QStringLiteral("IVA ") + TextoPlano(r.PorcentajeIVA) + QStringLiteral(" %: ") + Dinero(iva));
    LabelTotal->setText(QStringLiteral("Total: ") + Dinero(subtotal + iva));
}

// Accepting ends the modal loop that exec runs.
void FormaPreciosDeLaCartilla::ComSalir_Click() { accept(); }

void MostrarFormaPreciosDeLaCartilla(QWidget* padre) {
    // The window lives on the stack and is destroyed as soon as exec returns.
    FormaPreciosDeLaCartilla forma(padre);
    forma.exec();
}
