#pragma once
// The bar-type catalogue window: the working table Barras in a grid, its sorts, the editor for
// creating and changing types, deletion of unused types, bar libraries, the shared catalogue and
// the weights basis. Changes stay in the working table however the window is left.
#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class GrillaWidget;

class FormaBarras : public QDialog {
    Q_OBJECT
public:
    explicit FormaBarras(QWidget* parent = nullptr);

    GrillaWidget* VsBarras;
    QLineEdit* TextoComentario1;
    QLineEdit* TextoComentario2;
    QPushButton* NombreAscendente;
    QPushButton* NombreDescendente;
    QPushButton* FyAscendente;
    QPushButton* FyDescendente;
    QPushButton* DiametroAscendente;
    QPushButton* DiametroDescendente;
    QPushButton* ComCrearbarra;
    QPushButton* ComEditarBarra;
    QPushButton* ComEliminarBarra;
    QPushButton* ComSalir;
    QLabel* LabelLibreria;
    QMenu* archivo;
    QAction* Guardar;
    QAction* Abrir;
    QAction* Importar;
    QAction* GuardarDetalles;
    QAction* Actualizar;
    QAction* CambiarBase;

    void llenarVsBarras();
    void ComCrearbarra_Click();
    void ComEditarBarra_Click();
    void ComEliminarBarra_Click();
    void CambiarBase_Click();
    void Actualizar_Click();
    void cOMsALIR_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Edit and delete need a bar-type row.
    void HabilitarComandos();
};

// Shows the catalogue window modally.
void MostrarFormaBarras(QWidget* padre);
