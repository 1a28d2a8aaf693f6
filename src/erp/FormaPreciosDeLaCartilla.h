#pragma once
// "Precios de la cartilla": the price sheet of the open schedule as the pricing left it, one row per
// item (code, description, unit, quantity, unit price and value), with the sheet's date, currency,
// payment terms and the totals before and after the sales tax.
#include <QDialog>

class GrillaWidget;
class QLabel;
class QPushButton;

class FormaPreciosDeLaCartilla : public QDialog {
    Q_OBJECT
public:
    explicit FormaPreciosDeLaCartilla(QWidget* parent = nullptr);

    QLabel* LabelFecha;
    QLabel* LabelMoneda;
    QLabel* LabelFormaDePago;
    GrillaWidget* VsPrecios;
    QLabel* LabelSubtotal;
    QLabel* LabelIVA;
    QLabel* LabelTotal;
    QPushButton* ComSalir;

    // Fills the labels and the grid from PreciosDeLaCartilla.
    void LlenarPrecios();
    void ComSalir_Click();
};

// Shows the window modally.
void MostrarFormaPreciosDeLaCartilla(QWidget* padre = nullptr);
