#pragma once
// "SELECCION DE ELEMENTOS": the groups of the open schedule in a list where one or several are
// chosen, and beside it the elements that the choice produces with their quantities. Every click
// stores the choice in the groups' flags and rebuilds the print group and the element quantities
// (SeleccionElementos.h). For printing only "ACEPTAR" shows; in the order wizard "<<<ATRAS" and
// "SIGUIENTE>>>" take its place and lead to the wizard's registered steps.
#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class FormaSeleccionDeElementos : public QDialog {
    Q_OBJECT
public:
    explicit FormaSeleccionDeElementos(QWidget* padre = nullptr);

    QLabel* LabelTitulo;
    QGroupBox* Frame1;
    QListWidget* ListaGrupos;
    QListWidget* ListaElementosSeleccionados;
    QPushButton* ComAceptar;
    QPushButton* ComAtras;
    QPushButton* ComSiguiente;

    // The group list to the flags, then the whole window again from the flags.
    void SeleccioneElementosPorGrupos();
    // The flags to the group list, the print group, the element quantities and the element list.
    void LlenarElementosYHacerGrupoImpresion();
    void BloquearOrdenDiaria();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void reject() override;

private:
    void Form_Load();
    void Form_Resize();
    void ComAceptar_Click();
    void ComAtras_Click();
    void ComSiguiente_Click();
    void ListaGrupos_MouseUp();
    void LlenarListaGrupos();
};

// Shows the selection window modally over the given window.
void MostrarFormaSeleccionDeElementos(QWidget* padre);
