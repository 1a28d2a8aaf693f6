#pragma once
// The optimiser's result: the stock the cutting optimiser took from the stock file, per bar type the
// pieces by length and quantity (standard stock without limit), under the file's three header texts.
// Without a stock file the window says so and lists nothing.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class FormaResultadoOptimizador : public QDialog {
    Q_OBJECT
public:
    explicit FormaResultadoOptimizador(QWidget* parent = nullptr);
    QLabel* LabelArchivo;
    QLabel* LabelEncabezado;
    QTableWidget* GrillaExistencias;
    QPushButton* ComCerrar;
};

// Registers the window with the main window's commands (shown modally over `padre`) and as the
// cutting-order window of the preview; nullptr removes both.
void RegistrarFormaResultadoOptimizador(QWidget* padre);
