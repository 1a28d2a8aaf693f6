#pragma once
// The operation-centre chooser: the centres this installation may produce for, one a line (code and
// name); "Aceptar" makes the chosen one the current centre, "Cancelar" leaves the current centre as
// it was. The save flow's numbering, the upload and the menu's "Centro de Operación" show it.
#include <QDialog>

class QListWidget;
class QPushButton;

class FormaCentroOperacion : public QDialog {
    Q_OBJECT
public:
    explicit FormaCentroOperacion(QWidget* parent = nullptr);
    QListWidget* ListaCentros;
    QPushButton* ComAceptar;
    QPushButton* ComCancelar;

    void ComAceptar_Click();
};

// Registers the chooser with the save flow (shown modally over `padre`); nullptr removes it.
void RegistrarFormaCentroOperacion(QWidget* padre);
