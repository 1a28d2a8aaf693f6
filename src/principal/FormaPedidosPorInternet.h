#pragma once
// A picture about ordering through the business's network; a click or any key closes it.
#include <QDialog>

class QLabel;

class FormaPedidosPorInternet : public QDialog {
    Q_OBJECT
public:
    explicit FormaPedidosPorInternet(QWidget* parent = nullptr);
    QLabel* Imagen;

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
