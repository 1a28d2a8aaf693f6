#pragma once
// The quantities the labels are printed for: each element of the open schedule with the quantity
// that the print selection gives it (elements left out of the selection have quantity 0 and get no
// labels). The window only shows them; the selection and the groups are changed from the preview's
// menus "&Selección de Elementos" and "&Grupos y Cantidades".
#include <QDialog>

class QPushButton;
class QTableWidget;

class FormaCantidadesEspecificas : public QDialog {
    Q_OBJECT
public:
    explicit FormaCantidadesEspecificas(QWidget* padre = nullptr);
    QTableWidget* GrillaCantidades;
    QPushButton* ComCerrar;
};
