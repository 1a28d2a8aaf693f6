#pragma once
// Asked by the production-order upload when an order with the schedule's number is already waiting:
// the number arrives in CamposTexto(0); the answer goes to CamposValor(0): 1 make the order under a
// new number, 2 cancel the upload, 3 special handling. Closing the window cancels.
#include <QDialog>

class QLabel;
class QPushButton;

class FormaPedidoExistente : public QDialog {
    Q_OBJECT
public:
    explicit FormaPedidoExistente(QWidget* parent = nullptr);
    QLabel* LabelMensaje;
    QPushButton* ComNuevoNumero;
    QPushButton* ComCancelar;
    QPushButton* ComEspecial;

    void Responder(int respuesta);

protected:
    void reject() override;
};

// Registers the window with the main window's commands (shown modally over `padre`); nullptr
// removes it.
void RegistrarFormaPedidoExistente(QWidget* padre);
