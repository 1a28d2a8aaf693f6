/*
 * Holds the program's one main window: an MDI frame whose constructor builds the menu bar and
 * installs this window's callbacks in the program's shared registries. These are the named window
 * registry (RegistrarVentana), the VentanasPrincipal and VentanasEditorElementos tables, the
 * selection steps and several free function hooks. The rest of the program opens windows and
 * changes the menus only through those registries, so it never needs this class. Each callback
 * captures this, and the destructor clears or resets every one of them. Most public commands only
 * forward to the free function of the same name. Basicakestra creates the window on first use and
 * DescargarBasicakestra deletes it.
 */
#include "principal/FormaBasicakestra.h"

#include "principal/Soportes.h"
#include "vista_previa/FormaCarpetaListas.h"
#include "vista_previa/FormaFormas.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "elementos/SeleccionElementos.h"
#include "elementos/SeleccionElementosPedido.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>

#include "archivos/ArchivoCartilla.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaEsquemaPredefinido.h"
#include "elementos/FormaElemento.h"
#include "elementos/FormaEstandarVariable.h"
#include "editores/FormaFiguras.h"
#include "editores/FormasABCD.h"
#include "elementos/FormaGrupos.h"
#include "elementos/FormaSeleccionDeElementos.h"
#include "elementos/VentanasEditor.h"
#include "editores/FormaBarras.h"
#include "editores/FormaMallas.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "editores/FormaReferencias.h"
#include "principal/ComandosCartilla.h"
#include "erp/ExportacionComplejidades.h"
#include "erp/FormaComplejidades.h"
#include "erp/FormaPedidosenelERP.h"
#include "erp/FormaPreciosDeLaCartilla.h"
#include "plataforma/AreaTrabajoQt.h"
#include "plataforma/Terminar.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosMenu.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaAcercaDe.h"
#include "principal/FormaBasicakestraMenus.h"
#include "principal/FormaCentroOperacion.h"
#include "principal/FormaDirectorioDatos.h"
#include "principal/FormaErrores.h"
#include "principal/FormaInicial.h"
#include "principal/FormaPedidoExistente.h"
#include "principal/FormaPedidosPorInternet.h"
#include "principal/FormaResultadoOptimizador.h"
#include "principal/FormaSeleccionBodega.h"
#include "principal/ProgramasNegocio.h"
#include "principal/Soportes.h"
#include "principal/FormaVentanasEspeciales.h"

namespace {
// The window Basicakestra hands out; the destructor nulls it, so a window deleted any other way is
// not handed out afterwards.
FormaBasicakestra* unica = nullptr;
}

// area_ is built in the initializer list because the callbacks registered below use it as soon as
// they run.
FormaBasicakestra::FormaBasicakestra(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("FormaBasicakestra"));
    setWindowTitle(TituloPrograma);
    area_->setObjectName(QStringLiteral("AreaMDI"));
    setCentralWidget(area_);
    resize(1024, 720);
    // Every window the program opens stands inside the work area, below the menu bar.
    MantenerVentanasEnAreaDeTrabajo(*this);
    // The menu items look up their command by control name each time they fire (ComandoMenu), so
    // registering Salir and Acercade after the menus are built still connects them.
    ConstruirMenusPrincipales(this);
    RegistrarComandoMenu(QStringLiteral("Salir"), [this] { Salir_Click(); });
    RegistrarComandoMenu(QStringLiteral("Acercade"), [this] { AcercaDe_Click(); });
    // Lets code that cannot see this class close the main window, which goes through closeEvent
    // and its unload check.
    DescargarVentanaPrincipal = [this] { close(); };
    RegistrarVentanas();
    // The start-up menu state is applied to the state table first, and the next call puts it on
    // the actions.
    AplicarMenusDeInicio();
    MostrarMenusPrincipales(this);
}

// Every callback set by the constructor captures this, so each is removed or reset here; one left
// in place would call into a deleted window.
FormaBasicakestra::~FormaBasicakestra() {
    if (unica == this) unica = nullptr;
    RegistrarVentanasEspeciales(nullptr);
    DescargarElemento();
    AlojarFormaElemento = nullptr;
    VentanasEditor() = VentanasEditorElementos();
    EditorElementosParaPolilineas = nullptr;
    EsquemasCambiados = nullptr;
    // Closed first, as a user would, so the polyline editor stores its place and grid in the
    // figure memory before it goes.
    if (FormaEdicionPolilineas* v = VentanaEdicionPolilineas()) {
        v->close();
        delete v;
    }
    // An empty function under each name removes the element-editor commands that
    // RegistrarEditorElementos installed.
    for (const char* nombre :
         {"FormaElemento", "FormaElemento.llenarcabeceras", "FormaElemento.Refrescar",
          "FormaElemento.AcortarParaCatalogo", "FormaElemento.LlenarListaRefuerzo",
          "FormaElemento.LlenarListasAuxiliares", "FormaElemento.LlenarComboBarras", "FormaElemento.LlenarComboMallas",
          "FormaEstandarVariable", "FormaFiguras", "FormasABCD", "FormaGrupos", "FormaSeleccionDeElementos",
          "FormaEdicionPolilineas", "EsquemaPredefinido", "FormaDirectorioEsquemas"})
        RegistrarVentana(QString::fromLatin1(nombre), {});
    DescargarVentanaPrincipal = nullptr;
    // Assigning a fresh VentanasPrincipal drops every member set in RegistrarVentanas and
    // RegistrarEditorElementos at once, such as PonerTitulo and MarcarItem.
    Ventanas() = VentanasPrincipal();
    MostrarFormaErrores = nullptr;
    for (const char* v : {"FormaComplejidades", "FormaPedidosenelERP", "ExportarComplejidades",
                          "FormaPreciosDeLaCartilla", "FormaBarras", "FormaMallas", "FormaDatosGeneralesTorv",
                          "FormaReferencias"})
        RegistrarVentana(QString::fromUtf8(v), nullptr);
    // With nullptr the data-form registrations are undone; for the operation-centre chooser this
    // clears its callback.
    RegistrarFormasDeDatos(nullptr);
    RegistrarVentana(QStringLiteral("FormaFormas"), nullptr);
    RegistrarVentana(QStringLiteral("FormaCarpetaListas"), nullptr);
    RegistrarVentana(QStringLiteral("FormaVistaPrevia"), nullptr);
    PasosDeSeleccion().VistaPrevia = nullptr;
    PasosDeSeleccion().Siguiente = nullptr;
    RegistrarVentana(QStringLiteral("AsistentePedido"), nullptr);
}

// findChildren searches recursively, so menus' actions are found too; the first match in child
// order wins, e.g. "salir" finds the action named "Salir".
QAction* FormaBasicakestra::Item(const QString& nombre) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return a;
    return nullptr;
}

void FormaBasicakestra::RegistrarVentanas() {
    VentanasPrincipal& v = Ventanas();
    v.PonerTitulo = [this](const QString& t) { setWindowTitle(t); };
    // The menu items live in the menus' state table; the window shows it again after each change.
    v.MarcarItem = [this](const QString& n, bool m) {
        if (EstadoEntrada* e = EstadoDeItem(n)) e->Marcado = m;
        MostrarMenusPrincipales(this);
    };
    v.MostrarItem = [this](const QString& n, bool visible) {
        if (EstadoEntrada* e = EstadoDeItem(n)) e->Visible = visible;
        MostrarMenusPrincipales(this);
    };
    v.HabilitarItem = [this](const QString& n, bool habilitado) {
        if (EstadoEntrada* e = EstadoDeItem(n)) e->Habilitado = habilitado;
        MostrarMenusPrincipales(this);
    };
    v.TitularItem = [this](const QString& n, const QString& titulo) {
        if (EstadoEntrada* e = EstadoDeItem(n)) e->Titulo = titulo;
        MostrarMenusPrincipales(this);
    };
    v.PonerImagenFondo = [this](const QString& ruta) {
        // The format is taken from the file's bytes rather than its extension; an unreadable or
        // missing file leaves the current background unchanged.
        QImageReader lector(ruta);
        lector.setDecideFormatFromContent(true);
        const QImage imagen = lector.read();
        if (!imagen.isNull()) area_->setBackground(QBrush(imagen));
    };
    v.PonerColorFondo = [this](int r, int g, int b) { area_->setBackground(QColor(r, g, b)); };
    // The error list is shown modally and destroyed when it closes.
    MostrarFormaErrores = [this] {
        FormaErrores forma(this);
        forma.exec();
    };
    // The complexity tables editor, their export, the ERP answers viewer and the price sheet.
    RegistrarVentana(QStringLiteral("FormaComplejidades"), [this] { MostrarFormaComplejidades(this); });
    RegistrarVentana(QStringLiteral("FormaPedidosenelERP"), [this] { MostrarFormaPedidosenelERP(this); });
    RegistrarVentana(QStringLiteral("FormaPreciosDeLaCartilla"), [this] { MostrarFormaPreciosDeLaCartilla(this); });
    // The catalogue editors.
    RegistrarVentana(QStringLiteral("FormaBarras"), [this] { MostrarFormaBarras(this); });
    RegistrarVentana(QStringLiteral("FormaMallas"), [this] { MostrarFormaMallas(this); });
    RegistrarVentana(QStringLiteral("FormaReferencias"), [this] { MostrarFormaReferencias(this); });
    // The general-data window of the open schedule; the customer-data command leaves its marker in
    // the shared answer so that the window hides its exit button.
    v.MostrarDatosGenerales = [this] {
        // The shared answer is read each time the window is shown, not when it is registered, so a
        // marker the customer-data command sets later still hides the exit button.
        MostrarFormaDatosGeneralesTorv(RespuestaCompartida == MarcaDatosClienteCartilla, this);
    };
    RegistrarVentana(QStringLiteral("FormaDatosGeneralesTorv"), v.MostrarDatosGenerales);
    // The export gets a callback that opens the group window through the registry after it has
    // run.
    RegistrarVentana(QStringLiteral("ExportarComplejidades"),
                     [] { ExportarComplejidades([] { MostrarVentana(QStringLiteral("FormaGrupos")); }); });
    RegistrarVentana(QStringLiteral("FormaFormas"), [this] { MostrarFormaFormas(this); });
    RegistrarVentana(QStringLiteral("FormaCarpetaListas"), [this] { MostrarFormaCarpetaListas(this); });
    // Printing: the preview follows the element selection.
    RegistrarVentana(QStringLiteral("FormaVistaPrevia"), [this] { MostrarFormaVistaPrevia(this); });
    // The element selection's preview step opens the same preview window that the
    // "FormaVistaPrevia" command opens.
    PasosDeSeleccion().VistaPrevia = [this] { MostrarFormaVistaPrevia(this); };
    v.MostrarFormaInicial = [this] {
        FormaInicial forma(this);
        forma.exec();
    };
    // These calls come after the callbacks above, so the data forms and special windows are
    // registered with this window as their parent.
    RegistrarFormasDeDatos(this);
    RegistrarEditorElementos();
    RegistrarVentanasEspeciales(this);
    RegistrarVentana(QStringLiteral("FormaGrupos"), [this] { MostrarFormaGrupos(this); });
    RegistrarVentana(QStringLiteral("FormaSeleccionDeElementos"), [this] { MostrarFormaSeleccionDeElementos(this); });
    // The order wizard: the element selection in wizard mode, whose forward step makes the order.
    // There is no order-data window before it, so stepping back leaves the wizard without an order.
    PasosDeSeleccion().Siguiente = [] { return CrearOrdenDeProduccion(); };
    RegistrarVentana(QStringLiteral("AsistentePedido"), [this] { MostrarFormaSeleccionDeElementos(this); });
}

void FormaBasicakestra::RegistrarEditorElementos() {
    // The element editor is a document of the main window's area; the element the main window's
    // commands work on is the current one of its list.
    AlojarFormaElemento = [this](FormaElemento* forma) {
        QMdiSubWindow* sub = area_->addSubWindow(
            forma, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
        sub->setObjectName(QStringLiteral("SubventanaElemento"));
        // Closing the subwindow only hides it, so the element editor survives and the
        // "FormaElemento" command can show it again.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // Placed on a reopen while the area is on screen, the editor would grow past the area's bottom
        // edge when its line panel opens: it is kept wholly inside the area.
        MantenerEnArea(*sub);
        connect(forma->ListaElementos, &QListWidget::currentRowChanged, forma,
                [](int fila) { ElementoSeleccionadoEnEditor = int16_t(fila + 1); });
    };
    VentanasPrincipal& v = Ventanas();
    v.DescargarFormaElemento = [] {
        DescargarElemento();
        ElementoSeleccionadoEnEditor = 0;
    };
    v.LimpiarFormaElemento = [] { Elemento()->Limpiar(); };
    v.LlenarListaElementos = [] { Elemento()->LLenarListaElementos(); };
    v.SeleccionarPrimerElemento = [] { Elemento()->SeleccionarElemento(0); };
    v.MostrarFrRefuerzo = [] { Elemento()->FrRefuerzo->show(); };
    v.ComAdicionarElemento = [] { Elemento()->ComAdicionarElemento_Click(); };
    RegistrarVentana(QStringLiteral("FormaElemento"), [] {
        FormaElemento* forma = Elemento();
        // Shows the MDI subwindow when the editor is hosted, otherwise the editor itself.
        QWidget* ventana = forma->parentWidget() ? forma->parentWidget() : forma;
        ventana->show();
        ventana->raise();
    });
    RegistrarVentana(QStringLiteral("FormaElemento.llenarcabeceras"), [] { Elemento()->llenarcabeceras(); });
    RegistrarVentana(QStringLiteral("FormaElemento.Refrescar"), [] {
        // Refreshing is skipped when no element editor is loaded.
        if (ElementoCargado()) Elemento()->Refrescar();
    });
    RegistrarVentana(QStringLiteral("FormaElemento.AcortarParaCatalogo"), [] { Elemento()->AcortarParaCatalogo(); });
    RegistrarVentana(QStringLiteral("FormaElemento.LlenarListaRefuerzo"),
                     [] { Elemento()->LlenarListaRefuerzo(ElementoSeleccionadoEnEditor); });
    RegistrarVentana(QStringLiteral("FormaElemento.LlenarListasAuxiliares"),
                     [] { Elemento()->LlenarListasAuxiliares(); });
    RegistrarVentana(QStringLiteral("FormaElemento.LlenarComboBarras"), [] { Elemento()->LlenarComboBarras(); });
    RegistrarVentana(QStringLiteral("FormaElemento.LlenarComboMallas"), [] { Elemento()->LlenarComboMallas(); });
    RegistrarVentana(QStringLiteral("FormaFiguras"), [this] { MostrarFormaFiguras(Elemento(), this); });
    RegistrarVentana(QStringLiteral("FormasABCD"), [this] { MostrarFormasABCD(Elemento(), this); });
    // The dialog's lines are copied back after it closes, whichever button closed it.
    RegistrarVentana(QStringLiteral("FormaEstandarVariable"), [this] {
        FormaEstandarVariable forma(this);
        forma.exec();
        LineasEstandarVariable = forma.LineasEstandarVariable;
        NumeroLineasEstandarVariable = forma.NumeroLineasEstandarVariable;
    });
    VentanasEditorElementos& e = VentanasEditor();
    // With no state entry for "Polilineas" the command counts as visible.
    e.ComandoPolilineasVisible = [] {
        const EstadoEntrada* item = EstadoDeItem(QStringLiteral("Polilineas"));
        return item == nullptr || item->Visible;
    };
    // The polyline editor mirrors its line into the element editor and gets the user's changes back.
    EditorElementosParaPolilineas = [] { return Elemento(); };
    e.AbrirEditorPolilineas = [this](const QString& linea) { MostrarFormaEdicionPolilineas(this, true, linea); };
    // A line is passed on only while the polyline editor window exists; otherwise it is dropped.
    e.LineaAlEditorPolilineas = [](const QString& linea) {
        if (FormaEdicionPolilineas* v = VentanaEdicionPolilineas()) v->RecibirLinea(linea);
    };
    // After a schema change the element editor's auxiliary lists are refilled through the
    // registry, so nothing happens while that name has no function.
    EsquemasCambiados = [] { MostrarVentana(QStringLiteral("FormaElemento.LlenarListasAuxiliares")); };
    RegistrarVentana(QStringLiteral("EsquemaPredefinido"), [this] {
        EsquemaPredefinido forma(this);
        forma.exec();
    });
    RegistrarVentana(QStringLiteral("FormaDirectorioEsquemas"), [] { CargarDirectorioEsquemas(); });
    RegistrarVentana(QStringLiteral("FormaEdicionPolilineas"),
                     [this] { MostrarFormaEdicionPolilineas(this, false, QString()); });
    // Both unit selections are called with -1 as their avisar argument.
    e.SeleccionarMetrosYKilogramos = [] {
        ::SeleccionarMetros(-1);
        ::SeleccionarKilogramos(-1);
    };
    e.MostrarPedidosPorInternet = [this] {
        FormaPedidosPorInternet forma(this);
        forma.exec();
    };
}

// Static, since it only passes padre on; the destructor calls it with nullptr.
void FormaBasicakestra::RegistrarFormasDeDatos(QWidget* padre) {
    // The windows the data directory, the warehouses, the centres, the optimiser and the upload ask
    // for, each behind the interface its logic calls.
    RegistrarFormaDirectorioDatos(padre);
    RegistrarFormaSeleccionBodega(padre);
    RegistrarFormaCentroOperacion(padre);
    RegistrarFormaResultadoOptimizador(padre);
    RegistrarFormaPedidoExistente(padre);
}

// The start-up is the free function of the same name; the members below forward to their free
// functions in the same way.
void FormaBasicakestra::MDIForm_Load(const QString& argumento) {
    ::MDIForm_Load(argumento);
}

// A true answer from the unload check means the user kept the program open, so the close is
// ignored.
void FormaBasicakestra::closeEvent(QCloseEvent* evento) {
    try {
        if (::MDIForm_QueryUnload()) {
            evento->ignore();
            return;
        }
    } catch (const ProgramaTerminado&) {
        // Under test the program end comes back here as an exception; the exit went ahead.
        terminado_ = true;
    }
    evento->accept();
}

// The base class resizes first, then MDIForm_Resize may change the menu state, which is shown
// again on the actions.
void FormaBasicakestra::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    MDIForm_Resize();
    MostrarMenusPrincipales(this);
}

void FormaBasicakestra::ArchivoNuevo_Click() {
    ::ArchivoNuevo_Click();
}
void FormaBasicakestra::ArchivoAbrir_Click() {
    ::ArchivoAbrir_Click();
}
void FormaBasicakestra::archivoguardar_Click() {
    ::archivoguardar_Click();
}
void FormaBasicakestra::ArchivoGuardarComo_Click() {
    ::ArchivoGuardarComo_Click();
}
void FormaBasicakestra::GuardarComo(int16_t bodega) {
    ::GuardarComo(bodega);
}
void FormaBasicakestra::ExportarFigurados_Click() {
    ::ExportarFigurados_Click();
}
void FormaBasicakestra::ExportarTrefilados_Click() {
    ::ExportarTrefilados_Click();
}
void FormaBasicakestra::Importar_Click() {
    ::Importar_Click();
}
// close() goes through closeEvent, so exiting from the menu passes the same unload check as the
// window's close button.
void FormaBasicakestra::Salir_Click() {
    close();
}
void FormaBasicakestra::RevisionDeSalidaOportuna() {
    ::RevisionDeSalidaOportuna();
}
bool FormaBasicakestra::SePuedeSalir() {
    return ::SePuedeSalir();
}
void FormaBasicakestra::iNICIONUEVO(int16_t opcionLibreria) {
    ::iNICIONUEVO(opcionLibreria);
}
void FormaBasicakestra::LimpiarDatosElementos() {
    ::LimpiarDatosElementos();
}
bool FormaBasicakestra::RutinaAbrirArchivoKVZ() {
    return ::RutinaAbrirArchivoKVZ();
}
bool FormaBasicakestra::RutinaAbrirArchivoKVZRandom() {
    return ::RutinaAbrirArchivoKVZRandom();
}
void FormaBasicakestra::ActualizarGanchosEstandarSegunDatosDelCliente() {
    ::ActualizarGanchosEstandarSegunDatosDelCliente();
}
int16_t FormaBasicakestra::BarraListasSegunDiametroImportado(int16_t indice, int16_t porNombre) {
    return ::BarraListasSegunDiametroImportado(indice, porNombre);
}
void FormaBasicakestra::SeleccionarKilogramos(int16_t avisar) {
    ::SeleccionarKilogramos(avisar);
}
void FormaBasicakestra::SeleccionarMetros(int16_t avisar) {
    ::SeleccionarMetros(avisar);
}
void FormaBasicakestra::kilogramos_Click() {
    ::kilogramos_Click();
}
void FormaBasicakestra::libras_Click() {
    ::libras_Click();
}
void FormaBasicakestra::metros_Click() {
    ::metros_Click();
}
void FormaBasicakestra::pies_Click() {
    ::pies_Click();
}

// Shown modally over the main window and destroyed when it closes.
void FormaBasicakestra::AcercaDe_Click() {
    fORMAACERCADE forma(this);
    forma.exec();
}

// Created on first call with no parent; later calls return the same window until
// DescargarBasicakestra or its destructor clears it.
FormaBasicakestra* Basicakestra() {
    if (unica == nullptr) unica = new FormaBasicakestra;
    return unica;
}

void DescargarBasicakestra() {
    // Deleting null is harmless; the destructor also clears unica, and the assignment keeps it
    // null.
    delete unica;
    unica = nullptr;
}
