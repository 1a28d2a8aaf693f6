#pragma once
// Heat numbers and suppliers of the open schedule's steel, as the production office left them in the
// two text files beside the order: one row per bar type and production line (figured bars, each
// standard length, coils and packages) that has a heat number or a supplier. The window only shows
// them; the weight summary prints the same texts in its "COLADA/PROVEEDOR" column.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class FormaColadaProveedor : public QDialog {
    Q_OBJECT
public:
    explicit FormaColadaProveedor(QWidget* padre = nullptr);
    QLabel* LabelArchivos;
    QTableWidget* GrillaColadas;
    QPushButton* ComCerrar;
};
