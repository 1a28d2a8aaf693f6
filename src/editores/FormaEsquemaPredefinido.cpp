/*
 * Edits predefined schemes through slot 0 of Esquemas, a working copy, while slots 1 to
 * NumeroEsquemas hold the stored schemes listed in the combo. Choosing a scheme copies it into
 * slot 0 and fills the reference, the polyline and the variable grid. Applying the grid then
 * analyses the polyline and redraws the figure with its variable labels. Dragging a label on the
 * picture moves that variable within slot 0. Saving writes slot 0 to a file, and accepting hands
 * it to AceptarEsquemaCero.
 */
#include "editores/FormaEsquemaPredefinido.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Esquemas.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasPantalla.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

// Called after an accept that changes the number of schemes, and after any folder load that was
// not cancelled; every caller checks it is set first.
std::function<void()> EsquemasCambiados;

namespace {
// Rows of the variable grid; variables past the twentieth are neither shown nor applied.
constexpr int FilasVariables = 20;

// Builds a push button with an object name and a tooltip; an empty tooltip shows none.
QPushButton* Boton(const char* nombre, const QString& texto, const QString& ayuda, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(ayuda);
    return b;
}
}  // namespace

EsquemaPredefinido::EsquemaPredefinido(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("EsquemaPredefinido"));
    setWindowTitle(QStringLiteral("Esquemas Predefinidos"));
    // Paired with Retirar in the destructor.
    barraProvisional_.Instalar();

    auto* menu = new QMenuBar(this);
    auto* archivo = menu->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("Archivo"));
    QAction* abrir = archivo->addAction(QStringLiteral("&Abrir"));
    abrir->setObjectName(QStringLiteral("ArchivoAbrir"));
    QAction* guardar = archivo->addAction(QStringLiteral("&Guardar"));
    guardar->setObjectName(QStringLiteral("ArchivoGuardar"));
    QAction* nuevo = archivo->addAction(QStringLiteral("&Nuevo"));
    nuevo->setObjectName(QStringLiteral("ArchivoNuevo"));

    // Qt layouts stand in for the designed twip positions.
    auto* g = new QVBoxLayout(this);
    g->setMenuBar(menu);
    auto* frame1 = new QGroupBox(QStringLiteral("Esquemas Existentes"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QHBoxLayout(frame1);
    ComboEsquemas = new QComboBox(frame1);
    ComboEsquemas->setObjectName(QStringLiteral("ComboEsquemas"));
    g1->addWidget(ComboEsquemas);
    auto* frame2 = new QGroupBox(QStringLiteral("Esquema Básico"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(frame2);
    auto* label3 = new QLabel(QStringLiteral("Referencia"), frame2);
    label3->setObjectName(QStringLiteral("Label3"));
    TextoReferencia = new QLineEdit(frame2);
    TextoReferencia->setObjectName(QStringLiteral("TextoReferencia"));
    auto* label4 = new QLabel(QStringLiteral("Línea de definición Polilinea"), frame2);
    label4->setObjectName(QStringLiteral("Label4"));
    TextoPolilinea = new QLineEdit(frame2);
    TextoPolilinea->setObjectName(QStringLiteral("TextoPolilinea"));
    // Placeholder text; it is later replaced by the analysis of the polyline or by the error from
    // applying the variables.
    LabelPOlilinea = new QLabel(QString(26, QLatin1Char('_')), frame2);
    LabelPOlilinea->setObjectName(QStringLiteral("LabelPOlilinea"));
    LabelPOlilinea->setWordWrap(true);
    auto* label2 = new QLabel(QStringLiteral("Variables"), frame2);
    label2->setObjectName(QStringLiteral("Label2"));
    // Column 0 holds the variable name, column 1 its value.
    VsVariables = new QTableWidget(FilasVariables, 2, frame2);
    VsVariables->setObjectName(QStringLiteral("VsVariables"));
    VsVariables->setHorizontalHeaderLabels({QStringLiteral("Variable"), QStringLiteral("V/Omisión")});
    VsVariables->verticalHeader()->hide();
    ComAplicar = Boton("ComAplicar", QStringLiteral("Aplicar"), QString(), frame2);
    PicEsquema = new CajaDibujoWidget(frame2);
    PicEsquema->setObjectName(QStringLiteral("PicEsquema"));
    PicEsquema->setMinimumSize(320, 320);
    // The labels follow the pointer whether a button is down or not.
    PicEsquema->setMouseTracking(true);
    // Mouse events on the picture go to eventFilter, which turns them into scale coordinates.
    PicEsquema->installEventFilter(this);
    ComAceptarEsquema =
        Boton("ComAceptarEsquema", QStringLiteral("Aceptar"), QStringLiteral("Acepta el nuevo esquema"), this);
    ComGuardar = Boton("ComGuardar", QStringLiteral("Guardar"), QStringLiteral("Guarda el esquema"), this);
    ComSalir = Boton("ComSalir", QStringLiteral("Salir"), QStringLiteral("Cierra esta ventana"), this);

    g2->addWidget(label3, 0, 0);
    g2->addWidget(TextoReferencia, 0, 1, 1, 2);
    g2->addWidget(label4, 1, 0);
    g2->addWidget(TextoPolilinea, 1, 1, 1, 2);
    g2->addWidget(LabelPOlilinea, 2, 0, 1, 3);
    g2->addWidget(label2, 3, 0);
    g2->addWidget(VsVariables, 4, 0, 1, 2);
    g2->addWidget(PicEsquema, 3, 2, 2, 1);
    g2->addWidget(ComAplicar, 5, 0);
    g2->setColumnStretch(2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ComAceptarEsquema);
    botones->addWidget(ComGuardar);
    botones->addWidget(ComSalir);
    g->addWidget(frame1);
    g->addWidget(frame2, 1);
    g->addLayout(botones);

    // activated fires only on a user choice, so refilling the combo in llenarComboEsquemas does
    // not reload slot 0.
    connect(ComboEsquemas, &QComboBox::activated, this, &EsquemaPredefinido::ComboEsquemas_Click);
    connect(ComAplicar, &QPushButton::clicked, this, &EsquemaPredefinido::ComAplicar_Click);
    // textChanged also fires on setText and clear, so filling, clearing or opening redraws the
    // figure and overwrites Esquemas[0].Polilinea.
    connect(TextoPolilinea, &QLineEdit::textChanged, this, &EsquemaPredefinido::TextoPolilinea_Change);
    connect(ComGuardar, &QPushButton::clicked, this, &EsquemaPredefinido::ComGuardar_Click);
    connect(guardar, &QAction::triggered, this, &EsquemaPredefinido::ComGuardar_Click);
    connect(abrir, &QAction::triggered, this, &EsquemaPredefinido::ArchivoAbrir_Click);
    connect(nuevo, &QAction::triggered, this, &EsquemaPredefinido::ArchivoNuevo_Click);
    connect(ComAceptarEsquema, &QPushButton::clicked, this, &EsquemaPredefinido::ComAceptarEsquema_Click);
    // Closing keeps slot 0 as edited; nothing is stored.
    connect(ComSalir, &QPushButton::clicked, this, &QDialog::close);

    LlenarVsVariables();
    llenarComboEsquemas();
    adjustSize();
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

EsquemaPredefinido::~EsquemaPredefinido() {
    barraProvisional_.Retirar();
}

// Only empties the cells and sets the name column width; LlenarDatosEsquemaPredefinido puts the
// names back.
void EsquemaPredefinido::LlenarVsVariables() {
    VsVariables->clearContents();
    VsVariables->setColumnWidth(0, 70);
}

// Item n of the combo is Esquemas[n+1]; slot 0 is never listed.
void EsquemaPredefinido::llenarComboEsquemas() {
    ComboEsquemas->clear();
    for (int i = 1; i <= NumeroEsquemas; ++i) ComboEsquemas->addItem(Esquemas[size_t(i)].Nombre);
}

void EsquemaPredefinido::ComboEsquemas_Click() {
    if (NumeroEsquemas < 1 || ComboEsquemas->currentIndex() < 0) return;
    EsquemaElegido = int16_t(ComboEsquemas->currentIndex() + 1);
    // Edits then touch only the copy in slot 0 until it is accepted or saved.
    Esquemas[0] = Esquemas[size_t(EsquemaElegido)];
    LlenarVsVariables();
    LlenarDatosEsquemaPredefinido(0);
}

void EsquemaPredefinido::LlenarDatosEsquemaPredefinido(int16_t i) {
    // Taken by value, so the loop below reads the values as they stood before setText changes
    // Esquemas[0].Polilinea.
    const DatosEsquema e = Esquemas[size_t(i)];
    TextoPolilinea->setText(e.Polilinea);
    TextoReferencia->setText(e.Nombre);
    for (int k = 1; k <= e.NumeroVariables && k <= FilasVariables; ++k) {
        VsVariables->setItem(k - 1, 0, new QTableWidgetItem(e.Variables[size_t(k)].Nombre));
        VsVariables->setItem(k - 1, 1, new QTableWidgetItem(TextoPlano(e.Variables[size_t(k)].ValorOmision)));
    }
    // Applying at the end draws the figure with the values just shown.
    ComAplicar_Click();
}

void EsquemaPredefinido::ComAplicar_Click() {
    // Cells that were never set leave empty strings in their row.
    std::vector<FilaVariable> filas(FilasVariables);
    for (int r = 0; r < FilasVariables; ++r) {
        if (auto* a = VsVariables->item(r, 0)) filas[size_t(r)].Nombre = a->text();
        if (auto* b = VsVariables->item(r, 1)) filas[size_t(r)].Valor = b->text();
    }
    // An empty answer means success; otherwise the message replaces the analysis label, and the
    // grid and drawing stay as they were.
    const QString error = AplicarVariablesEsquema(filas);
    if (!error.isEmpty()) {
        LabelPOlilinea->setText(error);
        return;
    }
    // Only rows with a non-blank name get column 1 rewritten from filas after the call.
    for (int r = 0; r < FilasVariables; ++r)
        if (!filas[size_t(r)].Nombre.trimmed().isEmpty())
            VsVariables->setItem(r, 1, new QTableWidgetItem(filas[size_t(r)].Valor));
    TextoPolilinea_Change();
}

void EsquemaPredefinido::TextoPolilinea_Change() {
    // The analysis runs on the line built by LineaDeComprobacionEsquema, and its result in the
    // label is what the save and accept checks read later.
    const QString linea = LineaDeComprobacionEsquema(TextoPolilinea->text());
    QString salida;
    int16_t columna = -1;
    LabelPOlilinea->setText(AnalizarLinea(linea, 0, 0, salida, columna, 0));
    DibujarFiguraEnPicture(PicEsquema->Lienzo(), linea, ColorDiagramas, 10, RGB(255, 0, 0), false, nullptr);
    EscribirNotasEsquema(0, PicEsquema->Lienzo(), 8, 0);
    PicEsquema->update();
    // The typed text is stored, not the checking line.
    Esquemas[0].Polilinea = TextoPolilinea->text();
}

void EsquemaPredefinido::ComGuardar_Click() {
    // The label's analysis text is passed so the check can refuse a line that did not analyse.
    if (!EsquemaCeroListoParaGuardar(TextoReferencia->text(), LabelPOlilinea->text(), TextoPolilinea->text())) return;
    const QString nombre = Esquemas[0].Nombre;
    OpcionesArchivo o;
    o.filtro = QStringLiteral("Esquemas (*.esq)|*.esq|");
    o.nombreInicial = nombre + QStringLiteral(".esq");
    QString ruta = DialogoGuardarArchivo(o);
    // A cancelled dialog leaves the bare name, which the name check refuses.
    if (ruta.isEmpty()) ruta = nombre;
    if (!NombreArchivoEsquemaValido(ruta, nombre)) {
        MsgBox(QStringLiteral("EL NOMBRE DEL ARCHIVO DEBE SER ") + nombre);
        return;
    }
    // Slot 0 is written under the path that passed the name check.
    GuardarArchivoEsquema(0, ruta);
}

void EsquemaPredefinido::ArchivoAbrir_Click() {
    OpcionesArchivo o;
    o.filtro = QStringLiteral("Esquemas (*.esq)|*.esq|");
    const QString ruta = DialogoAbrirArchivo(o);
    if (ruta.isEmpty()) return;
    // The grid is emptied first, so a failed read leaves it empty while the other boxes keep their
    // old values.
    VsVariables->clearContents();
    if (!LeerArchivoEsquema(0, ruta)) return;
    LlenarVsVariables();
    LlenarDatosEsquemaPredefinido(0);
}

void EsquemaPredefinido::ArchivoNuevo_Click() {
    // Only the variable count is reset; clearing the polyline box then empties
    // Esquemas[0].Polilinea through textChanged.
    Esquemas[0].NumeroVariables = 0;
    VsVariables->clearContents();
    TextoPolilinea->clear();
    TextoReferencia->clear();
    LlenarVsVariables();
}

void EsquemaPredefinido::ComAceptarEsquema_Click() {
    if (!EsquemaCeroListoParaGuardar(TextoReferencia->text(), LabelPOlilinea->text(), TextoPolilinea->text())) return;
    // The combo and the callback are refreshed only when accepting changed the number of schemes.
    const int16_t antes = NumeroEsquemas;
    if (AceptarEsquemaCero() == 0) return;
    if (NumeroEsquemas != antes) {
        if (EsquemasCambiados) EsquemasCambiados();
        llenarComboEsquemas();
    }
}

// Starts in the program folder the first time; a cancelled choice leaves the folder and the loaded
// schemes unchanged.
void CargarDirectorioEsquemas() {
    if (CarpetaEsquemas.isEmpty()) CarpetaEsquemas = CarpetaPrograma();
    const QString carpeta = DialogoElegirCarpeta(QStringLiteral("Directorio con esquemas"), CarpetaEsquemas);
    if (carpeta.isEmpty()) return;  // cancelled
    CarpetaEsquemas = carpeta;
    // The callback still runs after this message.
    if (CargarCarpetaEsquemas(carpeta) == 0) MsgBox(QStringLiteral("El directorio no contiene esquemas"));
    if (EsquemasCambiados) EsquemasCambiados();
}

// A position of 0.5 maps to the centre. For example, PosicionX 0.75 with ScaleWidth 200 gives xv
// 50, and a label 30 wide is hit from 30 to 70. The first variable in order that is hit wins, and
// a press away from all labels leaves no drag.
void EsquemaPredefinido::PicEsquema_MouseDown(double x, double y) {
    VariableArrastrada = 0;
    LienzoPantalla& l = PicEsquema->Lienzo();
    l.FontSize(8);
    const DatosEsquema& e = Esquemas[0];
    // The label is taken within two thirds of its width and one text height around its anchor.
    for (int k = 1; k <= e.NumeroVariables && k <= MaxVariablesEsquema; ++k) {
        const VariableEsquema& v = e.Variables[size_t(k)];
        const double w = l.TextWidth(v.Nombre);
        const double h = std::fabs(l.TextHeight(v.Nombre));
        const double xv = (v.PosicionX - 0.5) * std::fabs(l.ScaleWidth());
        const double yv = (v.PosicionY - 0.5) * std::fabs(l.ScaleHeight());
        if (xv - w / 1.5 <= x && x <= xv + w / 1.5 && yv - h <= y && y <= yv + h) {
            VariableArrastrada = int16_t(k);
            return;
        }
    }
}

void EsquemaPredefinido::PicEsquema_MouseMove(double x, double y) {
    // Mouse tracking sends moves with no button down, and this guard ignores them unless a label
    // was pressed.
    if (VariableArrastrada <= 0) return;
    LienzoPantalla& l = PicEsquema->Lienzo();
    VariableEsquema& v = Esquemas[0].Variables[size_t(VariableArrastrada)];
    // Positions are kept with two decimals, as the scheme line stores them.
    const QString patron = QStringLiteral("#.00");
    // This inverts the hit test: x 50 with ScaleWidth 200 gives 0.75. Format and Val then round it
    // to two decimals.
    v.PosicionX = float(Val(Format(x / std::fabs(l.ScaleWidth()) + 0.5, patron)));
    // One text height is taken off y before scaling, so the label sits relative to the pointer
    // rather than centred on it.
    v.PosicionY =
        float(Val(Format((y - l.TextHeight(QStringLiteral("A"))) / std::fabs(l.ScaleHeight()) + 0.5, patron)));
    TextoPolilinea_Change();
}

void EsquemaPredefinido::PicEsquema_MouseUp() {
    if (VariableArrastrada == 0) return;
    // Refilling resets the grid and reapplies the values, so the drawing matches the moved
    // position.
    LlenarDatosEsquemaPredefinido(0);
    VariableArrastrada = 0;
}

bool EsquemaPredefinido::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == PicEsquema &&
        (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonRelease)) {
        const auto* m = static_cast<QMouseEvent*>(evento);
        const LienzoPantalla& l = PicEsquema->Lienzo();
        // Pixel to scale coordinates. For example, ScaleLeft -100, ScaleWidth 200, width 400 and
        // pixel 300 give -100 + 300·200/400 = 50. max keeps a zero-width widget from dividing by
        // zero.
        const double x = l.ScaleLeft() + m->position().x() * l.ScaleWidth() / std::max(1, PicEsquema->width());
        const double y = l.ScaleTop() + m->position().y() * l.ScaleHeight() / std::max(1, PicEsquema->height());
        if (tipo == QEvent::MouseButtonPress)
            PicEsquema_MouseDown(x, y);
        else if (tipo == QEvent::MouseMove)
            PicEsquema_MouseMove(x, y);
        else
            PicEsquema_MouseUp();
        // The mouse events are consumed here, so the picture widget itself never receives them.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
