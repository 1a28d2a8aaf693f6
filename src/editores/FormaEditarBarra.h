#pragma once
// The bar-type editor: one type of Barras edited in slot 0 and copied back into slot BarraEditada
// when it is accepted. Every box writes its field of slot 0 as the user types; the names follow
// their rules when a name box is left; the standard lengths are taken by their own command.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class GrillaWidget;

class FormaEditarBarra : public QDialog {
    Q_OBJECT
public:
    explicit FormaEditarBarra(QWidget* parent = nullptr);

    std::array<QLineEdit*, 11> TextoNomenclatura{};
    QLineEdit* TextoDiametro;
    QLineEdit* TextoArea;
    std::array<QLineEdit*, 2> TextoW{};
    QLineEdit* TextoFy;
    QLineEdit* TextoLongitudMaximaComercial;
    QLineEdit* TextoLongitudMaximaFabricacion;
    QLineEdit* TextoPrecio;
    QLineEdit* TextoL;
    QLineEdit* TextoU;
    QLineEdit* TextoG;
    std::array<QLineEdit*, 2> textoGmin90{};
    std::array<QLineEdit*, 2> TextoGMIn180{};
    std::array<QLineEdit*, 2> TextoGminFleje{};
    QLineEdit* TextoCuerpominimo;
    QLineEdit* TextoGananciadoblez;
    QLineEdit* TextoChatarra;
    QLineEdit* TextoReutilizable;
    std::array<QLineEdit*, 5> TextoLongitudFiguracion{};  // 1..4
    QLineEdit* TextoRefFigurada;
    QLineEdit* TextoBodegaFigurada;
    QLineEdit* TextoUnidadFigurado;
    QLineEdit* TextoRefPosformados;
    QLineEdit* TextoNorma;
    QCheckBox* ChEstribadora;
    QCheckBox* ChSoloEstandar;
    QCheckBox* ChFabricacionEspecial;
    QCheckBox* ChSoloPeso;
    QLineEdit* TextoPesoPaquete;
    QLabel* Labelunidad;
    GrillaWidget* vsEstandar;
    QLineEdit* TextoUnidadEstandar;
    QLineEdit* TextoReferenciaChipa;
    QLineEdit* TextoBodegaChipa;
    QLineEdit* TextoUnidadChipa;
    QPushButton* ComAceptarEstandares;
    QPushButton* ComDetalles;
    QPushButton* cOMhACERpRINCIPAL;
    QPushButton* ComSalir;
    QPushButton* ComAbandonar;
    QLabel* lbnota;
    QLabel* LabelPesoComercial;
    QLabel* LabelPesoNorma;
    QWidget* FrameDetalles;

    void LlenarVsLongitudesEstandar();
    void LlenarDatos();
    void ReviseGanchos();
    void TextoNomenclatura_LostFocus(int k);
    void cOMhACERpRINCIPAL_Click();
    void ComAceptarEstandares_Click();
    void ComDetalles_Click();
    void cOMsALIR_Click();
    void ComAbandonar_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* Numero(const QString& nombre, float* campo, bool ganchos = false);
};

// Shows the editor modally for type BarraEditada; answers EdicionAceptada.
bool MostrarFormaEditarBarra(QWidget* padre);
