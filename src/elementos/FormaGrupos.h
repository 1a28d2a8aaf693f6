#pragma once
// "Grupos de elementos": every group of the open schedule as a column of an editable grid, one row
// per element, group 1 (the total) first. Groups are created, copied, renamed and deleted and the
// quantities typed in place; every change goes into the group table at once. The window is modal;
// leaving it (by its exit button or by the title bar) refuses repeated group names.
#include <QDialog>
#include <cstdint>

class QFrame;
class QPushButton;
class GrillaWidget;

class FormaGrupos : public QDialog {
    Q_OBJECT
public:
    explicit FormaGrupos(QWidget* padre = nullptr);

    QFrame* Frame1;
    GrillaWidget* VsGrupos;
    QPushButton* ComCrear;
    QPushButton* ComCopiar;
    QPushButton* ComEliminar;
    QPushButton* ComActualizar;
    QPushButton* ComSalir;

    // Rebuilds the grid from the group table and the element names.
    void LlenarVsGrupos();

    void ComCrear_Click();
    void ComCopiar_Click();
    void ComEliminar_Click();
    void ComActualizar_Click();
    void cOMsALIR_Click();
    void VsGrupos_AfterEdit(int fila, int columna);

protected:
    void reject() override;

private:
    void Form_Load();
    // The column of the grid's current cell when a command was pressed.
    int16_t grupo_ = 0;
};

// Shows the groups window modally over the given window.
void MostrarFormaGrupos(QWidget* padre);
