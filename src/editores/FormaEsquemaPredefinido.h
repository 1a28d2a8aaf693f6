#pragma once
// "Esquemas Predefinidos": the user picks a loaded scheme or opens a scheme file, edits its reference,
// polyline text and variables, sees it drawn with the variable names, saves it to its scheme file and
// accepts it into the scheme table. The work on the table and the files is in EdicionEsquemas.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "editores/EdicionEsquemas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class CajaDibujoWidget;

class EsquemaPredefinido : public QDialog {
public:
    explicit EsquemaPredefinido(QWidget* padre = nullptr);
    ~EsquemaPredefinido() override;

    QComboBox* ComboEsquemas;
    QLineEdit* TextoReferencia;
    QLineEdit* TextoPolilinea;
    QLabel* LabelPOlilinea;
    QTableWidget* VsVariables;
    QPushButton* ComAplicar;
    CajaDibujoWidget* PicEsquema;
    QPushButton* ComAceptarEsquema;
    QPushButton* ComGuardar;
    QPushButton* ComSalir;

    void llenarComboEsquemas();
    void LlenarDatosEsquemaPredefinido(int16_t i);
    void LlenarVsVariables();
    void ComboEsquemas_Click();
    void ComAplicar_Click();
    void TextoPolilinea_Change();
    void ComGuardar_Click();
    void ArchivoAbrir_Click();
    void ArchivoNuevo_Click();
    void ComAceptarEsquema_Click();
    // Dragging a variable's label over the drawing; positions in the picture's units.
    void PicEsquema_MouseDown(double x, double y);
    void PicEsquema_MouseMove(double x, double y);
    void PicEsquema_MouseUp();

    int16_t EsquemaElegido = 0;
    // The variable whose label is being dragged (0: none).
    int16_t VariableArrastrada = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    BarraProvisionalEsquemas barraProvisional_;
};

// Called after a scheme was added to the table, so the element editor lists it among the figures.
extern std::function<void()> EsquemasCambiados;
// The scheme folder loader: a folder chosen, its scheme files loaded into the table.
void CargarDirectorioEsquemas();
