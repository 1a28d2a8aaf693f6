#pragma once
// The mesh-type catalogue window: the working table Mallas in a grid, its sorts, the editor for
// creating and changing types, deletion of unused types, the catalogue's sheet sizes and comments,
// mesh libraries and the shared catalogue. Changes go straight into the working table.
#include <QDialog>

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class GrillaWidget;

class FormaMallas : public QDialog {
    Q_OBJECT
public:
    explicit FormaMallas(QWidget* parent = nullptr);

    GrillaWidget* VsMallas;
    QGroupBox* FrameDimensionesporomision;
    QLineEdit* TextoAnchoOmision;
    QLineEdit* TextoLongitudOmision;
    QLineEdit* TextoAnchoMaximo;
    QLineEdit* TextoLongitudMaxima;
    QLineEdit* TextoComentario1;
    QLineEdit* TextoComentario2;
    QPushButton* NombreAscendente;
    QPushButton* NombreDescendente;
    QPushButton* WAscendente;
    QPushButton* WDescendente;
    QPushButton* DiametroAscendente;
    QPushButton* DiametroDescendente;
    QPushButton* ComCrearMalla;
    QPushButton* ComEditarMalla;
    QPushButton* ComEliminarMalla;
    QPushButton* ComSalir;
    QMenu* archivo;
    QAction* Guardar;
    QAction* Abrir;
    QAction* Importar;
    QAction* GuardarDetalles;
    QAction* Actualizar;

    void llenarVsMallas();
    // The sheet-size check; shows the message of the first failure. True when all sizes are valid.
    bool ReviseOmisiones();
    // The sheet-size check of a save, for a table that was read.
    bool RevisarOmisionesDeTablaLeida();
    // Whether the table may be changed now (told and shown again when not).
    bool TablaParaEditar();
    // Whether the window may close: sheet sizes valid, or a table that was not read (told why).
    bool PuedeSalir();
    void ComCrearMalla_Click();
    void ComEditarMalla_Click();
    void ComEliminarMalla_Click();
    // Saves the catalogue for all users after the sheet-size check and the question.
    void GuardarDetalles_Click();
    // Writes MallasBase as the edition's shared catalogue. True when written.
    bool RutinaGuardarArchivomallasListasFiguradora();
    void cOMsALIR_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Edit and delete need a mesh-type row.
    void HabilitarComandos();
    // The comment and sheet-size boxes show the catalogue's values.
    void MostrarCatalogo();
    // The boxes and the grid show the tables again, after a save that did not write them.
    void MostrarTablaLeida();
};

// Shows the catalogue window modally.
void MostrarFormaMallas(QWidget* padre);
