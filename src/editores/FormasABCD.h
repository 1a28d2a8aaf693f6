#pragma once
// The ABCD window: numbered schemes of the edition's ABCD catalogue, chosen by icon or by number;
// the quantity, bar type and the dimensions A to E the scheme uses make a short line, which is
// converted by the scheme's template into a definition line, shown, mirrored into the element
// editor and accepted there.
#include <QWidget>
#include <array>
#include <vector>

#include "editores/CatalogoIconos.h"

class FormaElemento;
class IconoFigura;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class FormasABCD : public QWidget {
    Q_OBJECT
public:
    explicit FormasABCD(FormaElemento* editor, QWidget* padre = nullptr);
    ~FormasABCD() override;

    QPushButton* OrganizarIconos;
    QScrollArea* vsf;
    QWidget* rejilla;
    std::vector<IconoFigura*> Figura;  // entry 0 unused
    QFrame* Frame1;
    QLabel* ImagenActual;
    QLabel* LabelElemento;
    QLineEdit* TextoFigura;
    QLineEdit* TextoCantidad;
    QComboBox* ComboDiametros;
    std::array<QLabel*, 6> LabelVariable;     // 1..5
    std::array<QLineEdit*, 6> TextoABCD;      // 1..5
    QLabel* LabelLongitudTotal;
    QCheckBox* ChLongitudTotal;
    QLineEdit* TextoLongitudTotal;
    QLabel* LabelNota;
    QPushButton* COMACEPTAR;
    QPushButton* Button1;

    CatalogoIconos Catalogo;
    int FiguraSeleccionada = 0;
    QString LineaABCD;
    QString LineaResultante;

    int NumeroFiguras() const { return static_cast<int>(Catalogo.Entradas.size()); }
    void Figura_MouseUp(int indice);
    void Figura_DragDrop(int origen, int destino);
    void OrganizarIconos_Click();
    void TextoFigura_Change();
    void CrearTexto();
    void FocoAlProximo(int indice);
    void ComAceptar_Click();
    void PonerElemento(const QString& nombre);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FormaElemento* editor_;
    bool cerrada_ = false;
    void LocaliceTodasLasFiguras();
};

// The edition's ABCD catalogue file and its icons' extension.
void CatalogoABCDDeEdicion(QString& archivo, QString& extension);
void MostrarFormasABCD(FormaElemento* editor, QWidget* padre);
FormasABCD* FormasABCDAbierta();
