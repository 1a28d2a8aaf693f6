/*
 * Declares the About dialog with its text label and accept button.
 */
#pragma once
// The About box.
#include <QDialog>

class QLabel;
class QPushButton;

class fORMAACERCADE : public QDialog {
    Q_OBJECT
public:
    explicit fORMAACERCADE(QWidget* parent = nullptr);
    QLabel* Label1;
    QPushButton* Command1;
};
