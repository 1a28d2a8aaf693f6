#pragma once
// The reinforcement references window: the table of codes and definitions in a grid whose codes
// the user may rename, the references of the open schedule, and the references files.
#include <QDialog>

class QAction;
class QCheckBox;
class QPushButton;
class GrillaWidget;

class FormaReferencias : public QDialog {
    Q_OBJECT
public:
    explicit FormaReferencias(QWidget* parent = nullptr);

    GrillaWidget* VsReferencias;
    QCheckBox* ChImprimirReferencias;
    QPushButton* COMACEPTAR;
    QPushButton* ComSalir;
    QPushButton* ComActualizar;
    QPushButton* CmBorrar;
    QAction* GuardarArchivo;
    QAction* AdicionarArchivo;

    void LlenarVsReferencias();
    void ComAceptar_Click();
    void cOMsALIR_Click();

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

void MostrarFormaReferencias(QWidget* padre);
