#pragma once
// Edits the two header lines of the open schedule; closing the window in any way stores them.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FormaLecturaCabeceras : public QDialog {
    Q_OBJECT
public:
    explicit FormaLecturaCabeceras(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* Button1;
    void done(int resultado) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
};
