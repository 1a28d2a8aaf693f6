#pragma once
// The warehouse chooser of the two-warehouse editions: bending (warehouse 0) or wire drawing and
// welded mesh (warehouse 1), and, for a schedule read with lines of both, both (-1). "Aceptar" leaves
// the choice in BodegaActual; closing the window leaves the current warehouse as it was.
#include <QDialog>

class QPushButton;
class QRadioButton;

class FormaSeleccionBodega : public QDialog {
    Q_OBJECT
public:
    // `ambas`: the choice of both warehouses is offered.
    explicit FormaSeleccionBodega(bool ambas, QWidget* parent = nullptr);
    QRadioButton* OpcionBodega0;
    QRadioButton* OpcionBodega1;
    QRadioButton* OpcionAmbas;
    QPushButton* ComAceptar;

    void ComAceptar_Click();
};

// Registers the chooser with the schedule logic (shown modally over `padre`); nullptr removes it.
void RegistrarFormaSeleccionBodega(QWidget* padre);
