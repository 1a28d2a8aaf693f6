#pragma once
// The data-directory window: the folders of the shared data directory, per operation centre (the
// data folder of each warehouse, the common-data and libraries folders, the folders of the exchange
// with the ERP system) and the common numbering. A folder that does not exist is shown in red.
// "Aceptar" checks the data folders, stores the tables and writes the configuration files; a folder
// that fails leaves the window open and the tables as they were. "Cancelar" changes nothing.
//
// Two variants: the first lists every centre in a chooser and holds the common numbering; the
// second edits one centre, the current one, or, when a folder check opened it, the first centre
// with a folder out of reach. Both are centred on the screen.
#include <QDialog>
#include <vector>

#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The folder tables the window edits, as one value.
struct TablasDirectorio {
    CarpetasPorBodegaYCentro Bodega;
    CarpetasPorCentro DatosComunesRed;
    CarpetasPorCentro LibreriasRed;
    CarpetasPorBodegaYCentro Estructuras;
    CarpetasPorBodegaYCentro Respuestas;
    CarpetasPorBodegaYCentro Respaldo;
    QString ERPEntrada;
    QString ERPExitosos;
    QString ERPErrores;
    bool Comun = false;

    static TablasDirectorio Actuales();
    void Aplicar() const;
};

class FormaDirectorioDatos : public QDialog {
    Q_OBJECT
public:
    explicit FormaDirectorioDatos(VarianteDirectorioDatos variante, QWidget* parent = nullptr);

    QLabel* LabelRevision;
    QLabel* LabelCentro;
    QComboBox* ComboCentro;
    QCheckBox* ChequeNumeracionComun;
    QLineEdit* TextoBodega0;
    QLineEdit* TextoBodega1;
    QLineEdit* TextoDatosComunes;
    QLineEdit* TextoLibrerias;
    QLineEdit* TextoEstructuras0;
    QLineEdit* TextoEstructuras1;
    QLineEdit* TextoRespuestas0;
    QLineEdit* TextoRespuestas1;
    QLineEdit* TextoRespaldo0;
    QLineEdit* TextoRespaldo1;
    QLineEdit* TextoERPEntrada;
    QLineEdit* TextoERPExitosos;
    QLineEdit* TextoERPErrores;
    QPushButton* ComAceptar;
    QPushButton* ComCancelar;

    VarianteDirectorioDatos Variante() const { return variante_; }
    // The centre whose folders the window shows.
    int Centro() const { return centro_; }
    void ComboCentro_Click();
    void ComAceptar_Click();

private:
    struct Campo {
        QLineEdit* texto;
        QString& (*entrada)(TablasDirectorio&, size_t centro);
        bool porCentro;
    };
    QLineEdit* AgregarCampo(const char* nombre, const QString& rotulo, QString& (*entrada)(TablasDirectorio&, size_t),
                            bool porCentro, bool visible, class QGridLayout* rejilla);
    void MostrarCentro(int centro);
    void GuardarCentro();
    void Senalar(QLineEdit* texto);
    // The first centre in 0..last with a folder out of reach among those the window shows; -1 when none.
    int PrimerCentroInaccesible() const;

    VarianteDirectorioDatos variante_;
    int centro_ = 0;
    std::vector<Campo> campos_;
    TablasDirectorio trabajo_;
};

// Registers the window as the data-directory dialog (shown modally over `padre`); nullptr removes it.
void RegistrarFormaDirectorioDatos(QWidget* padre);
