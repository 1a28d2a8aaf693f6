#pragma once
// The print-preview window: the pages of the chosen view of the open schedule, page by page with
// zoom, the view choice, the rendering options and the output commands (print, PDF, DXF, billing
// files, quotation file, vertical labels, dispatch package, cutting orders, heat numbers and
// suppliers), and the hidden picture holders that the page and label builders print.
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>

#include "plataforma/SuperficieImpresion.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class VistaPreviaWidget;

class FormaVistaPrevia : public QDialog {
    Q_OBJECT
public:
    explicit FormaVistaPrevia(QWidget* padre = nullptr);
    ~FormaVistaPrevia() override;

    // Renders the view in force (VistaActual) and shows its first page as soon as that page is made;
    // the pages made so far can be looked through while the rest are made, and the page count and
    // progress bar follow the rendering. With `escribirDespacho` the dispatch lists go to the
    // dispatch file. A rendering asked for while one runs is refused, and so is every command that
    // would change what is being rendered (views, options, menus, output, closing the window).
    bool actualizar_listas_22(bool escribirDespacho = false);
    bool Renderizando() const { return renderizando_; }
    // The view choice: code of the view, then the layout of the commands that go with it.
    void OpcionVista_MouseUp(int16_t vista);
    // The layout rules of the view and edition; they do not render.
    void AnteriorResize();

    const SuperficieImpresion& Superficie() const { return vs1_; }
    SuperficieImpresion& Superficie() { return vs1_; }
    int PaginaMostrada() const;

    // Output commands.
    void ComPDF_Click();
    void ComImprimir_Click();
    void ComDXF_Click();
    void ComArchivo_Click();
    void cOMgUARDARcOTIZACION_Click();
    void ComImprimirZebra_Click();
    void ComDespacho_Click();
    void Button1_Click();
    void ComCortes_Click();
    void ComColada_Click();
    void CantidadesEspeficicas_Click();
    void OptionCorte_MouseUp(int16_t indice);
    void cOMsALIR_Click();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // Closing the window waits until the rendering is over.
    void done(int resultado) override;

private:
    void CrearControles();
    void MostrarPagina(int pagina);
    void CambiarZoom(int indice);
    void RotuloTablaDespieces();
    void AjustarTamanoPagina();
    void CrearSoportesImagen();
    // A page of the rendering under way is finished: page 1 is shown, the page count and progress
    // follow, and the window answers the user before the next page is made.
    void PaginaTerminada(int paginasTerminadas);
    void MostrarAvance(int valor, int maximo);

    SuperficieImpresion vs1_;
    bool renderizando_ = false;
    bool primeraMostrada_ = false;     // page 1 of the rendering under way is on show
    bool disposicionPendiente_ = false;  // a resize waits for the end of the rendering
    qint64 ultimoRefresco_ = 0;        // ms into the rendering when the page count was last shown
    QElapsedTimer reloj_;
    int zoom_ = 0;
    QMenuBar* menu_ = nullptr;
    QAction* menuSeleccion_ = nullptr;
    QAction* menuGrupos_ = nullptr;
    QAction* menuEtiquetas_ = nullptr;
    QAction* menuPosFormados_ = nullptr;
    QFrame* Fr1 = nullptr;
    QFrame* Fr2 = nullptr;
    QScrollArea* desplazamiento_ = nullptr;
    VistaPreviaWidget* vs1 = nullptr;
    QPushButton* ComPaginaAnterior = nullptr;
    QPushButton* ComPaginaSiguiente = nullptr;
    QLabel* EtiquetaPagina = nullptr;
    QComboBox* ComboZoom = nullptr;
    QGroupBox* FrOpciones = nullptr;
    QFrame* FrameOrdenDeCorte = nullptr;
    QGroupBox* FrameParciales = nullptr;
    QProgressBar* pb = nullptr;
    QMap<int16_t, QRadioButton*> OpcionVista;
    QPushButton* cOMgUARDARcOTIZACION = nullptr;
    QCheckBox* ChCortarMallas = nullptr;
    QCheckBox* ChAgrupar = nullptr;
    QCheckBox* ChUbicacion = nullptr;
    QCheckBox* ChDividirEtiquetas = nullptr;
    QCheckBox* ChParcial[4] = {};
    QPushButton* Button1 = nullptr;
    QPushButton* ComPDF = nullptr;
    QPushButton* ComImprimir = nullptr;
    QPushButton* ComDXF = nullptr;
    QPushButton* ComSalir = nullptr;
    QPushButton* ComImprimirZebra = nullptr;
    QPushButton* ComCortes = nullptr;
    QPushButton* ComArchivo = nullptr;
    QPushButton* ComColada = nullptr;
    QPushButton* ComDespacho = nullptr;
};

// Shows the preview modally after rendering the view in force (the print command's last step).
void MostrarFormaVistaPrevia(QWidget* padre);
// The open preview window, if any (tests and the registered refresh hooks reach it here).
FormaVistaPrevia* VistaPreviaAbierta();
