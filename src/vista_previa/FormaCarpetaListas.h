#pragma once
// The print-options window "Opciones De Impresion": eight tabs of print settings, each control
// writing its setting the moment it changes, the settings-file menu and the number formats.
#include <QDialog>
#include <QHash>
#include <QSet>

class QButtonGroup;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QPushButton;
class QWidget;

class FormaCarpetaListas : public QDialog {
    Q_OBJECT
public:
    explicit FormaCarpetaListas(QWidget* padre = nullptr);

    void LlenarTodo();
    void LlenarGenerales();
    void LlenarEtiquetas();
    void LlenarEjemploTextos();
    void LlenarVsColumnasGenerales();
    void LlenarvsTitulos();
    void LlenarVsEtiquetasProduccion();

    QTabWidget* SSTAB1 = nullptr;
    QListWidget* ListaTextos = nullptr;
    QListWidget* ListaUnidades = nullptr;
    QLabel* LbEjemplo = nullptr;
    QTableWidget* vsColumnasGenerales = nullptr;
    QTableWidget* vstitulos = nullptr;
    QTableWidget* vsTextosEtiquetasProduccion = nullptr;
    QTableWidget* vsAreasEtiquetasProduccion = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    QLineEdit* Caja(QWidget* pagina, const char* control, const char* titulo, QFormLayout* destino = nullptr);
    QCheckBox* Casilla(QWidget* pagina, const char* control, const char* titulo, int16_t& bandera);
    QButtonGroup* Opciones(QWidget* pagina, const char* control, const QStringList& titulos);
    void ConstruirGenerales();
    void ConstruirVerificacion();
    void ConstruirResumenPesos();
    void ConstruirResumenElementos();
    void ConstruirTextos();
    void ConstruirImpresora();
    void ConstruirEtiquetas();
    void ConstruirEtiquetasProduccion();
    void PonerCaja(const QString& control, const QString& texto);
    void LlenarCajas();
    void ListaTextos_Click(int fila);
    void ListaUnidades_Click(int fila);
    void PoGenerales_Click(int indice);
    void ComAplicarColumnas_Click();
    void ComTitulos_Click();

    QHash<QString, QLineEdit*> cajas_;
    QHash<QString, QCheckBox*> casillas_;
    QHash<QString, QButtonGroup*> opciones_;
    QHash<QCheckBox*, int16_t*> banderas_;
    QLabel* LabelColumnas = nullptr;
    QGroupBox* FrAlineacion = nullptr;
    QGroupBox* FRETIQUETA1 = nullptr;
    QGroupBox* frCortes = nullptr;  // the cutting orders' extra text
    QWidget* PicColorCuadros = nullptr;
    QWidget* PicColorDiagramas = nullptr;
    bool llenando_ = false;
    QSet<QString> llenadas_;  // boxes already filled in this pass
};

// Shows the window modally (created on each use); the preview is drawn again when it closes.
void MostrarFormaCarpetaListas(QWidget* padre = nullptr);
