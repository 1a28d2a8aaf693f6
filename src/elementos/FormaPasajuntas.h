#pragma once
// "Pasajuntas": the dowel-basket calculator. Length, height, dowel spacing and width of the basket
// and the bar types of its dowels, laterals, legs and stiffeners give the counts and weights of one
// basket at once; the add button writes a PASAJUNTA line of the chosen quantity into the element
// open in the element editor. Modeless; it stays open for further lines.
#include <QDialog>

#include "especiales/Pasajuntas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// Fixed in this window: stiffener spacing (m), leg hook (m) and expected waste (percent).
constexpr float SeparacionRigidizadoresPasajuntas = 0.75f;
constexpr float GanchoBastonPasajuntas = 0.07f;
constexpr float DesperdicioPasajuntas = 2.5f;

class FormaPasajuntas : public QDialog {
    Q_OBJECT
public:
    explicit FormaPasajuntas(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QLabel* Picture1;
    QLineEdit* TextoLongitud;
    QLineEdit* TextoAltura;
    QLineEdit* TextoSeparacion;
    QLineEdit* TextoAncho;
    QComboBox* Combopasadores;
    QComboBox* Combolaterales;
    QComboBox* Combobastones;
    QComboBox* Comborigidizadores;
    QLineEdit* TextoCantidad;
    QLabel* LabelInformacion;
    QPushButton* ComAdicionar;
    QLabel* Image1;

    // The basket of the last computation.
    DatosPasajuntas PasajuntasActual;

    // Computes the basket from the inputs and shows its counts and weights, or why there is none.
    void EscribaDatosConstrucionPasajuntas();
    void ComAdicionar_Click();

private:
    void Form_Load();
};
