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

    int16_t EsquemaElegido = 0;

private:
    BarraProvisionalEsquemas barraProvisional_;
};

// Called after a scheme was added to the table, so the element editor lists it among the figures.
extern std::function<void()> EsquemasCambiados;
// The scheme folder loader: a folder chosen, its scheme files loaded into the table.
void CargarDirectorioEsquemas();
