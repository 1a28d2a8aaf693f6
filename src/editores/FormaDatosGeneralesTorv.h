#pragma once
// The general-data window of the open schedule: customer, work, people, header lines, note and
// purchase order, written into the schedule's record as the user types. The tax-identifier box
// completes the key from the customer table and fills the customer's data. "SIGUIENTE" checks the
// required fields and keeps the customer; "SALIR" ends the program.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class FormaDatosGeneralesTorv : public QDialog {
    Q_OBJECT
public:
    // `ocultarSalir`: shown from the customer-data command, which hides the exit button.
    explicit FormaDatosGeneralesTorv(bool ocultarSalir = false, QWidget* parent = nullptr);
    ~FormaDatosGeneralesTorv() override;

    QLineEdit* TextoNit;
    QLineEdit* textoNombre;
    QLineEdit* TextoDireccionOficina;
    QLineEdit* TextoDireccionFacturacion;
    QLineEdit* TextoNombreObra;
    QLineEdit* TextoDireccionObra;
    QLineEdit* TextoEmail;
    QLineEdit* TextoPedidoPor;
    QLineEdit* textoTelOficina;
    QLineEdit* TextoTelObra;
    QLineEdit* TextOcABECERA1;
    QLineEdit* textoCabecera2;
    QLineEdit* TextoDigitadoPor;
    QLineEdit* TextoVendidoPor;
    QLineEdit* Textonota;
    QLineEdit* TextOREFERENCIA;
    QLineEdit* TextoSecuenciaCotizacion;
    QLabel* Labelbodega;
    QPushButton* ComSiguiente;
    QPushButton* ComSalir;

    void ACTUALICEDATOS();
    bool EstanLosDatosImportantes();
    void LlenarDatosSegunDatosCliente();
    void ComSiguiente_Click();
    void ComSalir_Click();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void TextoNit_Change();
    void LlenarDatosSegunCliente();
    bool ocultarSalir_ = false;
    bool LlenandoDatos = false;
    QLineEdit* CajaFaltante = nullptr;
};

// Shows the window modally.
void MostrarFormaDatosGeneralesTorv(bool ocultarSalir, QWidget* padre);
