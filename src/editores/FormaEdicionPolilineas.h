#pragma once
// "Editor De Polilineas": the user draws a free bar figure on a grid with the mouse (or types its
// line) and hands the definition line to the element editor. The polyline and its conversions are in
// PolilineaEnEdicion; this window holds the controls, keeps the text and the drawing in step and
// mirrors the line into the element editor.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "editores/PolilineaEnEdicion.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CajaDibujoWidget;
class FormaElemento;

class FormaEdicionPolilineas : public QWidget {
public:
    explicit FormaEdicionPolilineas(QWidget* padre = nullptr);
    ~FormaEdicionPolilineas() override;

    QGroupBox* Frame1;
    QLineEdit* TextoCuadricula;
    QCheckBox* ChAjustarCuadricula;
    QPushButton* Button1;
    QGroupBox* Frame2;
    QLineEdit* TextoAreaTrabajo;
    QPushButton* Button2;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 5> OpcionAccion{};
    QLineEdit* TextoRadio;
    QPushButton* Button3;
    QPushButton* Button4;
    QGroupBox* FrameInicial;
    std::array<QRadioButton*, 5> GanchoInicial{};
    QComboBox* ComboGanchoI;
    QGroupBox* FrameFinal;
    std::array<QRadioButton*, 5> GanchoFinal{};
    QComboBox* ComboGanchoF;
    QComboBox* ComboDiametros;
    QComboBox* ComboCantidad;
    QLineEdit* TextoDefinicion;
    CajaDibujoWidget* PicPolilinea;
    QLabel* LabelComentario;
    QPushButton* COMACEPTAR;
    QPushButton* ComSalir;

    void HacerTextoDefinicionSegunPolilinea();
    QString GanchoI() const;
    QString GanchoF() const;
    void HacerPolilineaSegunTexto(const QString& texto);
    void AjustarPOlilinea(bool ajustarArea);
    void DibujarPolilineaEnEdicion(int16_t desde = 0, int16_t hasta = 0);
    void InicieCuadricula();
    void InicieVariables();
    // A line from the element editor: rebuilt when the user changed it there.
    void RecibirLinea(const QString& linea);

    // Mouse handlers of the drawing, in drawing units (metres).
    void PicPolilinea_MouseDown(float x, float y);
    void PicPolilinea_MouseMove(float x, float y, bool botonAbajo);
    void PicPolilinea_MouseUp();
    // Redraws, then marks the first segment within reach of (x, y) and puts its measures in the
    // drawing's tooltip; segmento receives it, unchanged when none is near.
    void ResalteSegmentoCercano(float x, float y, int16_t& segmento);
    // Pixel position on the drawing to drawing units.
    float XDePixel(double px) const;
    float YDePixel(double py) const;

    void ComAceptar_Click();
    void Button1_Click();
    void Button2_Click();
    void Button4_Click();

    EdicionPolilinea& Edicion() { return edicion_; }
    bool EditandoTexto = false;
    bool Cargando = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void TextoDefinicion_Change();
    void LlenarComboDiametros();
    float Tolerancia() const;
    float LongitudGancho(const QString& codigo, const QComboBox* combo) const;
    EdicionPolilinea edicion_{PolilineaEnEdicion};
    // The bar type of each entry of ComboDiametros (types without a name or sold by weight are left
    // out, so positions and bar types differ).
    std::vector<int16_t> barrasCombo_;
    bool cerrada_ = false;
    QWidget* marcoDibujo_ = nullptr;
};

// The element editor the window mirrors into (set by the main window); none: no mirroring.
extern std::function<FormaElemento*()> EditorElementosParaPolilineas;
// The single window, created on first use; nullptr when closed.
FormaEdicionPolilineas* VentanaEdicionPolilineas();
// Opens (or raises) the window; from the element editor with its line.
void MostrarFormaEdicionPolilineas(QWidget* padre, bool desdeElemento, const QString& linea);
