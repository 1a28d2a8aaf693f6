#pragma once
// "Barras Estandar Longitud Variable": quantity, bar type, hooks, minimum and maximum length and the
// number of cuts of a series of straight standard bars. ACEPTAR builds and checks the lines and
// closes with them; ABANDONAR closes without any.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class FormaEstandarVariable : public QDialog {
    Q_OBJECT
public:
    explicit FormaEstandarVariable(QWidget* padre = nullptr);
    QLineEdit* TextoCantidad;
    QLineEdit* TextoDiametro;
    QLineEdit* TextoGanchoIzquierdo;
    QLineEdit* TextoGanchoDerecho;
    QLineEdit* TextoLongitudMinima;
    QLineEdit* TextoLongitudMaxima;
    QLineEdit* TextoNCortes;
    QLabel* Labelcomentario;
    QPushButton* Command2;  // ACEPTAR
    QPushButton* Command1;  // ABANDONAR

    void Command2_Click();
    void Command1_Click();

    // The result: the lines to add (LineasEstandarVariable 1..N, here from 0) and their number (0: none).
    QStringList LineasEstandarVariable;
    int16_t NumeroLineasEstandarVariable = 0;
};
