#pragma once
// "LISTA DE ERRORES": the line errors collected while a schedule file was read.
#include <QDialog>

class QListWidget;
class QPushButton;

class FormaErrores : public QDialog {
    Q_OBJECT
public:
    explicit FormaErrores(QWidget* parent = nullptr);
    QListWidget* Listaerrores;
    QPushButton* Command1;
};
