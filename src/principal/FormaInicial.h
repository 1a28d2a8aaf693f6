#pragma once
// The start dialog: "NUEVO", "EXISTENTE" and "SALIR" as word-buttons over a picture, and the
// version text. Loading it checks the regional number format and registers the schedule files.
#include <QDialog>
#include <QLabel>

// A label that works as a button: it answers a click, and Enter or the space bar when it has the
// focus; it turns white under the mouse and when it takes the focus.
class EtiquetaBoton : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaBoton(const QString& texto, QWidget* parent = nullptr);
Q_SIGNALS:
    void clicked();
    void encima();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
};

class FormaInicial : public QDialog {
    Q_OBJECT
public:
    explicit FormaInicial(QWidget* parent = nullptr);
    EtiquetaBoton* n;
    EtiquetaBoton* E;
    EtiquetaBoton* S;
    QLabel* Label1;

    void Coloresiniciales();
    void N_Click();
    void E_Click();
    void S_Click();

protected:
    // The word-buttons' letters: N, E and S answer as their buttons.
    void keyPressEvent(QKeyEvent* evento) override;
};
