#pragma once
// The main window: an MDI frame whose caption is "Listas de Figuración" or the path of the open
// schedule. Its load runs the start-up of the program; its commands are public members named as the
// menu items' handlers, so the menu tree connects to them.
#include <QMainWindow>

class QAction;
class QMdiArea;

class FormaBasicakestra : public QMainWindow {
    Q_OBJECT
public:
    explicit FormaBasicakestra(QWidget* parent = nullptr);
    ~FormaBasicakestra() override;
    QMdiArea* Area() const { return area_; }

    // The start-up: argumento is the command-line argument ("" for none).
    void MDIForm_Load(const QString& argumento);
    // The menu item of that name (letter case aside); nullptr when there is none.
    QAction* Item(const QString& nombre) const;
    // True once the exit went ahead (under test the program end does not quit the process).
    bool Terminado() const { return terminado_; }

    // File commands.
    void ArchivoNuevo_Click();
    void ArchivoAbrir_Click();
    void archivoguardar_Click();
    void ArchivoGuardarComo_Click();
    void GuardarComo(int16_t bodega);
    void ExportarFigurados_Click();
    void ExportarTrefilados_Click();
    void Importar_Click();
    void Salir_Click();
    // The unsaved-changes question and the exit check.
    void RevisionDeSalidaOportuna();
    bool SePuedeSalir();
    void iNICIONUEVO(int16_t opcionLibreria);
    void LimpiarDatosElementos();
    // Opening.
    bool RutinaAbrirArchivoKVZ();
    bool RutinaAbrirArchivoKVZRandom();
    void ActualizarGanchosEstandarSegunDatosDelCliente();
    int16_t BarraListasSegunDiametroImportado(int16_t indice, int16_t porNombre);
    // Units.
    void SeleccionarKilogramos(int16_t avisar);
    void SeleccionarMetros(int16_t avisar);
    void kilogramos_Click();
    void libras_Click();
    void metros_Click();
    void pies_Click();
    // Help.
    void AcercaDe_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // MDIForm_Resize: the production-order menu follows the edition at every resize.
    void resizeEvent(QResizeEvent* evento) override;

private:
    void RegistrarVentanas();
    void RegistrarEditorElementos();
    static void RegistrarFormasDeDatos(QWidget* padre);
    QMdiArea* area_;
    bool terminado_ = false;
};

// The one main window of the program, created on first use.
FormaBasicakestra* Basicakestra();
// Forgets the main window (tests build a fresh one for each case).
void DescargarBasicakestra();
