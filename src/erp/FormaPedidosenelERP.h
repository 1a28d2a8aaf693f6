#pragma once
// "Visor pedido SAP": the ERP's answers to the uploaded orders, listed by schedule-number range and
// day beside the backup copies of the orders, and exported as CSV. The members live in VisorERP
// (PedidosERP.h) and survive the window.
#include <QDialog>
#include <functional>

class GrillaWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FormaPedidosenelERP : public QDialog {
    Q_OBJECT
public:
    explicit FormaPedidosenelERP(QWidget* parent = nullptr);

    QLabel* A;
    QComboBox* ComboEstructurasSAP;
    QPushButton* Command1;
    QLabel* Label1;
    QComboBox* ComboRespuestasSAP;
    QLabel* LabelInformacionRespaldo;
    QLabel* LabelInformacionRespuestas;
    QLabel* Label2;
    QLineEdit* TextoCartillaMenor;
    QLabel* Label3;
    QLineEdit* TextoCartillaMayor;
    QRadioButton* Optionfecha1;  // "Todas las fechas", object name "Optionfecha(1)"
    QRadioButton* Optionfecha0;  // "Fecha específica", object name "Optionfecha(0)"
    QPushButton* Command2;
    GrillaWidget* vsdatos;
    QPushButton* Command3;

    // How the day is asked for a listing by date (the date picker, modally); tests replace it.
    std::function<void()> MostrarFechadora;

    void llenarcombos();
    void ComboEstructurasSAP_Click();
    void ComboRespuestasSAP_Change();
    void TextoCartillaMenor_Change();
    void TextoCartillaMayor_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

// Shows the viewer modally.
void MostrarFormaPedidosenelERP(QWidget* padre = nullptr);
