#pragma once
// The figure catalogue window: a grid of bar-shape icons read from FP\f.dat; choosing one sets up
// the quantity, bar type and variable combos of its figure type, and every change composes the
// definition line, which is mirrored into the element editor (whose live check judges it) and
// accepted there. An arranging mode lets the icons be swapped by dragging one onto another.
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "editores/CatalogoIconos.h"
#include "editores/LineasFiguras.h"

class FormaElemento;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollArea;

// One icon of the grid: a click chooses it; in arranging mode it is dragged onto another.
class IconoFigura : public QLabel {
    Q_OBJECT
public:
    IconoFigura(int indice, QWidget* padre);
    int Indice;
    bool Arrastrable = false;
Q_SIGNALS:
    void elegida(int indice);
    void soltada(int origen, int destino);
    void encima(int indice);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
};

class FormaFiguras : public QWidget {
    Q_OBJECT
public:
    explicit FormaFiguras(FormaElemento* editor, QWidget* padre = nullptr);
    ~FormaFiguras() override;

    QPushButton* OrganizarIconos;
    QScrollArea* vsf;
    QWidget* rejilla;
    std::vector<IconoFigura*> Figura;  // entry 0 unused; 1..NumeroFiguras the icons
    QFrame* Frame1;
    QLabel* ImagenActual;
    QLabel* LabelElemento;
    QLabel* LabelCantidad;
    QComboBox* ComboCantidad;
    QLabel* LabelDiametro;
    QComboBox* ComboDiametros;
    std::array<QLabel*, NumeroSlotsFigura> LabelVariable;
    std::array<QComboBox*, NumeroSlotsFigura> ComboVariable;
    QLineEdit* TextoDefinicion;
    QLabel* LabelComentario;
    QPushButton* COMACEPTAR;
    QPushButton* Button1;

    CatalogoIconos Catalogo;
    int FiguraSeleccionada = 0;
    int TipoFigura = 0;
    std::array<QString, MaxCamposFigura + 1> CamposFigura;
    int16_t NumeroCamposFigura = 0;
    int ColumnasIconos = 4;

    int NumeroFiguras() const { return static_cast<int>(Catalogo.Entradas.size()); }
    void Figura_MouseUp(int indice);
    void Figura_DragDrop(int origen, int destino);
    void OrganizarIconos_Click();
    void OrganiceDatosSegunTipoDeFigura();
    void HagaLineaDeDefinicion();
    void IraComboVaribleSiguiente(int indice);
    void ComAceptar_Click();
    void PonerElemento(const QString& nombre);
    // The bar (or mesh) type the diameter combo's chosen entry stands for; 0 when none.
    int IndiceTipoElegido() const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FormaElemento* editor_;
    bool cerrada_ = false;
    void LocaliceTodasLasFiguras();
    void LlenarDiametros(bool mallas, bool soloPeso);
    EstadoFigura Estado() const;
    void Aplicar(const PreparacionSlots& slots);
    void Escribir(const std::vector<QString>& escritos);
    void Recordar();
};

// Opens the window beside the element editor, or raises it when it is open.
void MostrarFormaFiguras(FormaElemento* editor, QWidget* padre);
// The open window, or nullptr.
FormaFiguras* FormaFigurasAbierta();
