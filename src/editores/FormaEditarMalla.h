#pragma once
// The mesh-type editor: one type of Mallas edited in slot 0 and copied back into slot MallaEditada
// when it is accepted. Every box writes its field of slot 0 as it changes, also while the editor
// fills the boxes. Leaving the window any other way than by accepting abandons the edit.
#include <QDialog>

class GrillaWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormaEditarMalla : public QDialog {
    Q_OBJECT
public:
    explicit FormaEditarMalla(QWidget* parent = nullptr);

    // Geometry, weight and strength.
    QGroupBox* FrameDiametros;
    QLineEdit* TextoDiametroLongitudinal;
    QLineEdit* TextoSeparacionLongitudinal;
    QLineEdit* TextoDiametroTransversal;
    QLineEdit* TextoSeparacionTransversal;
    QLabel* LabelSeparacionLongitudinal;
    QLabel* LabelSeparacionTransversal;
    QLabel* LabelW;
    QLineEdit* TextoW;
    QLabel* Labelfy;
    QLineEdit* TextoFy;
    QPushButton* BotonRecalcularW;
    // Standard sheet and production flags.
    QLabel* LabelAnchoEstandar;
    QLabel* LabelLongitudEstandar;
    QLineEdit* TextoAnchoestandar;
    QLineEdit* TextoLongitudEstandar;
    QCheckBox* ChFabricacionESpecial;
    QCheckBox* ChPermitirEdicionDiametros;
    QCheckBox* ChSoloEnDimensionesEstandar;
    // Names.
    QGroupBox* Frame4;
    GrillaWidget* VsNomenclaturas;
    QLabel* LabelNomenclatura;
    QLineEdit* TextoNomenclatura;
    QPushButton* ComAcetarNomenclatura;
    QPushButton* cOMhACERpRINCIPAL;
    // Details: fabrication and transport sizes, packages, references, warehouses and units.
    QGroupBox* Frame3;
    QLineEdit* TextoAnchoMaximofabricacion;
    QLineEdit* TextoAnchoMinimofabricacion;
    QLineEdit* TextoLongitudMaximafabricacion;
    QLineEdit* TextoLongitudMinimafabricacion;
    QLabel* LabelAnchoMaximoTransporte;
    QLabel* LabelLongitudMaximaTransporte;
    QLineEdit* TextoAnchoMaximoTransporte;
    QLineEdit* TextoLongitudMaximaTransporte;
    QLineEdit* TextoMallasPorPaquete;
    QLineEdit* TextoCantidadEspeciales;
    QLineEdit* TextoReferenciaEstandar;
    QLineEdit* TextoReferenciaEspecial;
    QLineEdit* TextoReferenciaSuperEspecial;
    QLineEdit* TextoBodegaEstandar;
    QLineEdit* TextoBodegaEspecial;
    QLineEdit* TextoBodegaSuperespecial;
    QLabel* LabelUnidad;
    QLineEdit* TextoUnidadReferenciaEstandar;
    QLineEdit* TextoUnidadReferenciaEspecial;
    QLineEdit* TextoUnidadReferenciaSuperEspecial;
    QGroupBox* FrameNorma;
    QLineEdit* TextoNorma;
    // Commands.
    QPushButton* ComDetalles;
    QPushButton* cOMsALIR;
    QPushButton* ComAbandonar;

    // The row of the name grid last entered or edited (0 when the window opens).
    int FilaNomenclatura = 0;

    bool LosDatosEstanCorrectos();
    void LlenarDatos();
    void calculepesomalla(bool forzar);
    void cOMsALIR_Click();
    void ComAbandonar_Click();
    void ComDetalles_Click();
    void cOMhACERpRINCIPAL_Click();
    void VsNomenclaturas_AfterEdit(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Places the columns for the window's width: the details stand beyond the narrow width.
    void Anchura(int twips);
    void ReescribirLabelW();
    // Column 0 of the name grid takes a third of the grid's width.
    void AnchoColumnaNumeros();
    QWidget* principal_ = nullptr;
};

// Shows the editor modally for type MallaEditada; answers EdicionAceptada.
bool MostrarFormaEditarMalla(QWidget* padre);
