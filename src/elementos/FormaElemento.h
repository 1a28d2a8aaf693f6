#pragma once
// The element editor: the elements of the open schedule on the left (chosen, named, added, copied,
// removed), the lines of the chosen element with the figure of the chosen line on the right, and
// below them the line panel, where a definition line is typed or composed from its five parts,
// checked on every change, drawn, and accepted into the element. The panel is shown by enlarging the
// window and hidden by shrinking it. Above stand the edition's logo, the contact links and the two
// header lines of the printed lists.
//
// Places and sizes are kept in twips (15 to a screen pixel), as the layout rules give them.
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "elementos/DisposicionEditor.h"
#include "elementos/EsquemasEditor.h"
#include "elementos/ListasPartes.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class CajaDibujoWidget;
class GrillaWidget;

// A label that answers a click and the mouse passing over it.
class EtiquetaPulsable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaPulsable(QWidget* padre = nullptr);
Q_SIGNALS:
    void pulsada();
    void encima();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
};

class FormaElemento : public QWidget {
    Q_OBJECT
public:
    explicit FormaElemento(QWidget* padre = nullptr);
    ~FormaElemento() override;

    // ---- Controls, named as their objectName.
    QFrame* Frame1;
    QGroupBox* FrListaElementos;
    QListWidget* ListaElementos;
    QLineEdit* textonombreelementoo;
    QPushButton* ComAceptarNombre;
    QPushButton* ComAdicionarElemento;
    QPushButton* ComCopiarElemento;
    QPushButton* ComEliminarElemento;
    QPushButton* ImportarElemento;
    QGroupBox* FrRefuerzo;
    QListWidget* ListaRefuerzo;
    CajaDibujoWidget* PicFigura;
    QPushButton* ComAdicionarLineaDefinicion;
    QPushButton* ComEditarLineaDefinicion;
    QPushButton* ComCopiarLineaDefinicion;
    QPushButton* ComEliminarLineaDeDefinicion;
    EtiquetaPulsable* LabeLCabecera1;
    EtiquetaPulsable* LabelCabecera2;
    std::array<QLabel*, 2> Labelsecuenciapedido;
    std::array<QLabel*, 2> LabelsecuenciaCotizacion;
    QToolButton* SSHotLink1;  // web link
    QToolButton* SSHotLink2;  // e-mail order link

    QFrame* FrameLineaDefinicion;
    QLineEdit* TextoDefinicion;
    QLabel* LabelMensaje;
    QLabel* Labelmensajesecundario;
    QLabel* labelhaciendo;
    QPushButton* COMACEPTAR;
    QPushButton* ComSalir;
    QPushButton* ComEditarPOlilinea;
    CajaDibujoWidget* pICeSQUEMA;
    QLineEdit* TextoCantidad;
    QLineEdit* TextoFigura;
    QLineEdit* TextoDiametro;
    QLineEdit* TextoDimensiones;
    QLineEdit* TextoFinales;
    QListWidget* ListaCantidad;
    QListWidget* ListaFigura;
    QListWidget* ListaDiametro;
    QListWidget* ListaDimensiones;
    QListWidget* ListaFinales;
    QGroupBox* FrOmision;
    GrillaWidget* VsOmision;
    CajaDibujoWidget* Picesquemapredefinido;

    // ---- Members.
    int16_t ElementoActual = 0;
    int16_t LineaSeleccionada = 0;
    int16_t LineaActual = 0;
    bool Editando = false;
    bool CargandoPartes = false;
    bool EsPolilinea = false;
    int16_t EsquemaActual = 0;
    VariablesEsquemaEditor VariablesEsquema;
    QString ComplementoLinea;

    // ---- Public procedures.
    void LLenarListaElementos();
    void LlenarListaRefuerzo(int16_t elemento);
    void ListaElementos_Click();
    void ComAdicionarElemento_Click();
    void ComAceptarNombre_Click();
    void ComCopiarElemento_Click();
    void ComEliminarElemento_Click();
    void ImportarElemento_Click();
    void TextoDefinicion_Change();
    void ComAceptar_Click();
    void ComAdicionarLineaDefinicion_Click();
    void ComEditarLineaDefinicion_Click();
    void ComCopiarLineaDefinicion_Click();
    void ComEliminarLineaDeDefinicion_Click();
    void ComEditarPOlilinea_Click();
    void cOMsALIR_Click();
    void ListaRefuerzo_Click();
    void ListaRefuerzo_DblClick();
    void lleneDefinicion();
    void LimpiarLista();
    void LlenarListasAuxiliares();
    void LLenarListaDimensiones(const QString& figura, const QString& diametro);
    void LlenarListaFinales(const QString& figura);
    void TextoFigura_Change();
    void TextoDiametro_Change();
    // The bar-type or mesh-type names of the diameter list, after the main window's catalogue commands.
    void LlenarComboBarras();
    void LlenarComboMallas();
    // The predefined scheme named in the figure box.
    void LleneVsOmision();
    void DetermineEsquemaenvs();
    void VsOmision_AfterEdit(int fila, int columna);
    void LocaliceObjetos();
    void llenarcabeceras();
    void AjusteColores();
    void Labelcabecera1_Click();
    void LabelCabecera2_Click();
    void SSHotLink2_BeforeLink();
    void SSHotLink1_Click();
    // Places a form: centred across, a quarter of the free height down (twips).
    static void Centrar3(QWidget& forma);
    // The main window's refresh after its catalogue and settings commands: the line being typed is
    // checked and drawn again, and the chosen element shown again.
    void Refrescar();
    // Empties the lists and pictures and closes the line panel (a new or reset schedule).
    void Limpiar();
    // Shortens the window so that a catalogue window placed below it stays visible.
    void AcortarParaCatalogo();

    // Window height in twips, and whether the line panel shows.
    double AltoTwips() const;
    bool PanelAbierto() const;
    const DisposicionEditor& Disposicion() const { return disposicion_; }
    // Form_Load: lays the window out and fills it; Elemento() runs it once the window has its place.
    void Form_Load();
    // Selects the entry of the element list (0-based) and runs the element choice; likewise a line.
    void SeleccionarElemento(int fila);
    void SeleccionarLinea(int fila);

    // The editor sizes itself; its size is what a frame around it must hold.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConstruirControles();
    void PonerMensaje(const QString& texto, bool rojo);
    void PonerAltoTwips(double twips);
    void DibujarLinea(CajaDibujoWidget* caja, const QString& linea);
    std::vector<int16_t> Elegidos(QListWidget* lista) const;
    void AplicarEnlace(QToolButton* boton, const EnlaceEditor& enlace);
    void RevisarEsquema(const QString& figura);
    void SinEsquema();

    DisposicionEditor disposicion_;
    RangosDimension rangos_;
    ContactosEditor contactos_;
    std::map<ImagenEditor, QLabel*> imagenes_;
    QString destinoCorreo_;
    QString destinoWeb_;
    // The current rows when the mouse was last pressed on the lists.
    int filaElementoAlPulsar_ = -1;
    int filaLineaAlPulsar_ = -1;
};

// The one element editor, created on first use (loading it lays it out and fills it).
FormaElemento* Elemento();
// Whether the editor has been created.
bool ElementoCargado();
// Unloads the editor; the next use creates it again.
void DescargarElemento();
// Where the editor lives: the main window registers how to take it into its document area, before
// the editor lays itself out. Without it the editor is a window of its own.
extern std::function<void(FormaElemento*)> AlojarFormaElemento;
