#pragma once
// "Refuerzo de pilotes": builds a pile cage section by section (up to six sections of longitudinal
// bars, up to ten of spirals or circles), recomputes the cage after every change and shows its error
// or its weights, and adds the PILOTE line to the element open in the element editor. Modeless; the
// element editor reloads it from a pile line while it shows.
#include <QDialog>
#include <cstdint>

#include "especiales/Pilotes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FormaPilotes : public QDialog {
    Q_OBJECT
public:
    explicit FormaPilotes(QWidget* padre = nullptr);

    QLineEdit* TextoDiametropilote;
    QLineEdit* TextoCantidadPilotes;
    QLineEdit* TextoNtramos;
    QLineEdit* Textontramosestribos;
    QRadioButton* OpcionEspirales;  // option 0
    QRadioButton* OpcionCirculos;   // option 1
    QGroupBox* FrameTramo;
    QComboBox* Combotramo;
    QComboBox* ComboDiametro;
    QLineEdit* TextoCantidad;
    QLineEdit* TextoLongitudRecta;
    QLineEdit* TextoZbarra;
    QLineEdit* TextoLongitudGanchoLapiz;
    QGroupBox* Frameestribo;
    QComboBox* Combotramoestribos;
    QLineEdit* Textozespiral;
    QLineEdit* TextoSeparacion;
    QLineEdit* TextoNvueltas;
    QComboBox* ComboDiametroEspiral;
    QLabel* LabelInformacion;
    QPushButton* ComAdicionar;
    QLabel* ImagenEspiral;
    QLabel* ImagenCirculos;
    QTabWidget* SSTab1;

    // The pile under edit: its sections are edited in place; its computed fields are those of the
    // last cage that checked.
    DatosPilote PiloteEnEdicion;
    int16_t NumeroTramosRectos = 1;
    int16_t NumeroTramosEstribos = 1;
    bool CargandoForma = false;

    void AdicionarTramosRectos();
    void AdicionarTramosEstribos();
    // Recomputes the cage and shows its error or its weights; the add button shows only for a cage
    // that checks.
    void EscribaDatosConstrucionPilotes();
    // Fills the window from DatosConstructivosPilote (the pile line the element editor checked last).
    void LLenarConDatosConstructivosglobales();

    void Combotramo_Click();
    void Combotramoestribos_Click();
    void OpcionTipo_Click();
    void ComboDiametro_Click();
    void ComboDiametroEspiral_Click();
    void TextoCantidad_Change();
    void TextoLongitudRecta_Change();
    void TextoZbarra_Change();
    void TextoLongitudGanchoLapiz_Change();
    void TextoNvueltas_Change();
    void TextoSeparacion_Change();
    void Textozespiral_Change();
    void TextoNtramos_Change();
    void Textontramosestribos_Change();
    void ComAdicionar_Click();

private:
    void Form_Load();
    TramoBarras* TramoActual();
    TramoEspiral* EspiralActual();
};
