#pragma once
// "Cálculo de Joist": finds the catalogue joists that carry a span and its loads (simple sections
// by total and live load, compound sections by ultimate load and spacing), adds the chosen one as a
// JOIST line to the element open in the element editor, and shows the construction data and weight
// of a catalogue joist of any length; writes the ERP item structures of special joists made of chosen
// components. Modeless; it stays open for further lines.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class FormaJoist : public QDialog {
    Q_OBJECT
public:
    explicit FormaJoist(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    // Simple sections.
    QLineEdit* TextoCargaViva;
    QLineEdit* TextoCargaTotal;
    QLineEdit* TextoLuzLibre;
    QLineEdit* TextoMaximaAltura;
    QPushButton* Command1;
    QTableWidget* VsseccionSencilla;
    QLabel* Label10;
    // Compound sections.
    QLineEdit* TextoLuz;
    QLineEdit* TextoH;
    QLineEdit* TextoSeparacion;
    QLineEdit* TextoQu;
    QPushButton* Command2;
    QTableWidget* VsseccionCompuesta;
    QLabel* Label11;
    // Index 0 for the simple tab, 1 for the compound tab.
    std::array<QLabel*, 2> LabelJoist{};
    std::array<QLineEdit*, 2> TextoCantidadJoist{};
    std::array<QPushButton*, 2> ComAdicionar{};
    // Construction data of a catalogue joist.
    QComboBox* ComboJoist;
    QLineEdit* TextoLongitudJoist;
    std::array<QLabel*, 2> Labelpeso{};
    QLabel* LabelResumen;
    // Special joists: reference, length and up to three chord angles and three bars, each chosen by
    // item, description or reference (the three lists of a row hold the same components in the same
    // order) with its length.
    QLineEdit* TextoReferencia;
    QLineEdit* TextoLongitud;
    std::array<QComboBox*, 3> ComboAnguloItem{};
    std::array<QComboBox*, 3> ComboAnguloDescripcion{};
    std::array<QComboBox*, 3> ComboAnguloReferencia{};
    std::array<QLineEdit*, 3> TextoAnguloCantidad{};
    std::array<QComboBox*, 3> ComboBarraItem{};
    std::array<QComboBox*, 3> ComboBarraDescripcion{};
    std::array<QComboBox*, 3> ComboBarraReferencia{};
    std::array<QLineEdit*, 3> TextoBarraCantidad{};
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* ComSalir;
    QPushButton* ComPDF;

    void EscribaDatosConstrucion();
    void llenarComboJoist();
    void llenarCombosParaJoistEspeciales();
    // Shows or hides the search results of both tabs.
    void Visibleoinvisible(bool visible);
    void Command1_Click();
    void Command2_Click();
    void ComAdicionar_Click(int indice);
    void ComPDF_Click();
    // ERP structures of special joists: the one defined on the tab, or up to 50 read from a
    // comma-separated file, written as the four item-creation files of a new dated folder.
    void Command3_Click();
    void Command4_Click();

private:
    void Form_Load();
    bool sincronizando_ = false;  // while the lists of a component row follow one another
};
