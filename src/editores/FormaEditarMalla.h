#pragma once
// The mesh-type editor: one type of Mallas edited in slot 0 and copied back into slot MallaEditada
// when it is accepted. Every box writes its field of slot 0 as the user types. Leaving the window
// any other way than by accepting abandons the edit.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormaEditarMalla : public QDialog {
    Q_OBJECT
public:
    explicit FormaEditarMalla(QWidget* parent = nullptr);

    QLineEdit* TextoNomenclatura;
    QLineEdit* TextoDiametroLongitudinal;
    QLineEdit* TextoSeparacionLongitudinal;
    QLineEdit* TextoDiametroTransversal;
    QLineEdit* TextoSeparacionTransversal;
    QLineEdit* TextoW;
    QLineEdit* TextoFy;
    QLineEdit* TextoAnchoestandar;
    QLineEdit* TextoLongitudEstandar;
    QCheckBox* ChFabricacionEspecial;
    QCheckBox* ChPermitirEdicionDiametros;
    QPushButton* BotonRecalcularW;
    QPushButton* cOMsALIR;
    QPushButton* ComAbandonar;

    void LlenarDatos();
    void calculepesomalla(bool forzar);
    void cOMsALIR_Click();
    void ComAbandonar_Click();
};

// Shows the editor modally for type MallaEditada; answers EdicionAceptada.
bool MostrarFormaEditarMalla(QWidget* padre);
