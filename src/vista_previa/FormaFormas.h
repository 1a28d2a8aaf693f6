#pragma once
// The figure presentation window "Formas de Presentación": the default drawing forms of closed
// stirrups, hooks, circles and trapezoidal stirrups, each with a sample drawn with the form chosen.
// Values are taken as they are typed; leaving through the exit button saves them. When the preferences
// file could not be read, the exit reads it again instead: one that now reads is shown and the window
// stays open, so that the next exit saves the preferences as read.
#include <QDialog>

class CajaDibujoWidget;
class QButtonGroup;
class QLabel;
class QLineEdit;

class FormaFormas : public QDialog {
    Q_OBJECT
public:
    explicit FormaFormas(QWidget* padre = nullptr);

    void DibujarEstribo();
    void DibujarCirculo();
    void DibujarTrapecio();
    void DibujarGancho();
    // The four samples, each with the form its label shows.
    void DibujarMuestras();
    void LlenarDatos();

    QLineEdit* TextoAnguloCierreEstribos = nullptr;
    QLineEdit* TextoAnguloGanchoEstribos = nullptr;
    QLineEdit* textoAnguloArribaGanchos = nullptr;
    QLineEdit* TextoAnguloAbajoGanchos = nullptr;
    QLineEdit* TextoAngulo1Circulos = nullptr;
    QLineEdit* TextoAngulo2Circulos = nullptr;
    QButtonGroup* OpcionTrapecio = nullptr;
    CajaDibujoWidget* PicEstribo = nullptr;
    CajaDibujoWidget* PicGancho = nullptr;
    CajaDibujoWidget* PicCirculo = nullptr;
    CajaDibujoWidget* PicTRapecio = nullptr;
    QLabel* LabelEstribo = nullptr;
    QLabel* LabelGancho = nullptr;
    QLabel* LabelCirculo = nullptr;
    QLabel* LabelTrapecio = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CambioAngulo(QLineEdit* caja);
    void cOMsALIR_Click();
};

void MostrarFormaFormas(QWidget* padre = nullptr);
