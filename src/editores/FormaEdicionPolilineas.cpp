/*
 * Runs the single polyline editor window. The constructor closes the other figure pickers, reads
 * the remembered figure values, builds the controls and connects them, and a drawing box is kept
 * square by an event filter that also turns mouse events into drawing units for edicion_, which
 * edits PolilineaEnEdicion. The drawing and the definition line are kept in step: each redraw
 * rebuilds the line unless the user is typing it, and a typed line rebuilds the polyline, while
 * every change of the line is copied to the element editor. Cargando blocks drawing during
 * start-up, and closing writes the window's place, grid and area back to the figure memory.
 */
#include "editores/FormaEdicionPolilineas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "archivos/SesionDeListas.h"
#include "cartilla/ListasFiguras.h"
#include "cartilla/TiposFigura.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "catalogos/Geometria.h"
#include "catalogos/PolilineasPantalla.h"
#include "dibujo/DibujoPolilinea.h"
#include "editores/FormaFiguras.h"
#include "editores/FormasABCD.h"
#include "elementos/FormaElemento.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "plataforma/AreaTrabajoQt.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/ColorVB.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

// When empty, EditorElementos returns nullptr and the mirroring, centring and accepting through
// the element editor are all skipped.
std::function<FormaElemento*()> EditorElementosParaPolilineas;

namespace {
// Becomes null once the window is deleted (it deletes itself on close), so
// MostrarFormaEdicionPolilineas builds a new one on the next call.
QPointer<FormaEdicionPolilineas> ventanaUnica;
const QString TextoEstandar = QStringLiteral("Estándar");
// The position k of a caption is the action number handed to edicion_.ElegirAccion and the index
// used to check the option again after a press.
const char* const CaptionsAccion[5] = {"Crear vértice", "Mover vértice", "Eliminar vértice", "Línea a arco",
                                       "Arco a línea"};
// The first four captions are also the hook codes given to DibujarPolilineaEnEdicion; position 4
// means no hook and yields an empty code.
const char* const CaptionsGancho[5] = {"L", "-L", "U", "-U", "Sin gancho"};

// Gives the position of the first checked button, or 5 when none is checked; callers take any
// result of 4 or more as no hook code.
int Elegida(const std::array<QRadioButton*, 5>& botones) {
    for (int k = 0; k < 5; ++k)
        if (botones[size_t(k)]->isChecked()) return k;
    return 5;
}

FormaElemento* EditorElementos() {
    return EditorElementosParaPolilineas ? EditorElementosParaPolilineas() : nullptr;
}

QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// Lets LlenarComboVariable fill a QComboBox through the ControlLista interface; the combo is only
// pointed to, not owned, and the adapter lives just while the list is filled.
class ListaCombo : public ControlLista {
public:
    explicit ListaCombo(QComboBox* c) : c_(c) {}
    void Limpiar() override { c_->clear(); }
    void Agregar(const QString& texto) override { c_->addItem(texto); }
    void Seleccionar(int posicion) override { c_->setCurrentIndex(posicion); }

private:
    QComboBox* c_;
};

// Positions of the editor's values in the figure windows' memory (ultimo.fig).
constexpr size_t PosCantidad = 5, PosIndiceDiametro = 6, PosGancho = 7, PosPasoCuadricula = 39, PosAreaDeDibujo = 40,
                 PosAlto = 41, PosAncho = 42, PosIzquierda = 43, PosArriba = 44;
// The window's size and place are stored in twips: a stored width of 9000 restores 600 pixels, and
// closing a 600-pixel window stores 9000.
constexpr int TwipsPorPixelVentana = 15;
// Stored in PosGancho when the final hook shows the standard; InicieVariables turns it back into
// the "Estándar" text.
constexpr float GanchoEstandarRecordado = -99;

// The number a text begins with, when it begins with one.
bool NumeroAlInicio(const QString& texto, float& valor) {
    // The pattern only checks that the text starts, after blanks and a sign, with a digit or a
    // point followed by a digit; Val then reads the number. "12 cm" gives true and 12, while "abc"
    // or "." give false and leave valor untouched.
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!numero.match(texto).hasMatch()) return false;
    valor = float(Val(texto));
    return true;
}
}  // namespace

// nullptr when no window is open or it has been closed and deleted.
FormaEdicionPolilineas* VentanaEdicionPolilineas() {
    return ventanaUnica.data();
}

FormaEdicionPolilineas::FormaEdicionPolilineas(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("FormaEdicionPolilineas"));
    setWindowTitle(QStringLiteral("Editor De Polilineas"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Stays 0 while the window is built and becomes -1 at the end of the constructor.
    CuadriculaHabilitada = 0;
    // The figure pickers exclude each other: the catalogue closes (writing its memory first), and in
    // one edition the ABCD catalogue too.
    if (FormaFiguras* f = FormaFigurasAbierta()) f->close();
    if (EdicionActiva.Pellux) {
        if (FormasABCD* abcd = FormasABCDAbierta()) abcd->close();
    }
    // -1 while the window is open; closeEvent and the destructor set it back to 0.
    VentanaPolilineasAbierta = -1;
    // Must run before the grid, area, size and place below are read from ValoresUltimaFigura.
    LeerUltimaFigura(false);
    {
        const auto& v = ValoresUltimaFigura;
        // A memory without a usable grid or area (a damaged file) falls back to the usual ones.
        PasoCuadriculaEditor = v[PosPasoCuadricula] > 0 ? v[PosPasoCuadricula] : 0.05f;
        AreaDeDibujoEditor = v[PosAreaDeDibujo] > 0 ? v[PosAreaDeDibujo] : 2.0f;
    }

    auto* izquierdo = new QWidget(this);
    izquierdo->setObjectName(QStringLiteral("FrameIzquierdo"));
    auto* colIzq = new QVBoxLayout(izquierdo);

    Frame1 = new QGroupBox(QStringLiteral("Cuadrícula"), izquierdo);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(Frame1);
    auto* label1 = new QLabel(QStringLiteral("Distancia (m)"), Frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    TextoCuadricula = new QLineEdit(Frame1);
    TextoCuadricula->setObjectName(QStringLiteral("TextoCuadricula"));
    ChAjustarCuadricula = new QCheckBox(QStringLiteral("Ajustar"), Frame1);
    ChAjustarCuadricula->setObjectName(QStringLiteral("ChAjustarCuadricula"));
    ChAjustarCuadricula->setChecked(true);
    Button1 = Boton("Button1", QStringLiteral("aceptar"), Frame1);
    g1->addWidget(label1, 0, 0);
    g1->addWidget(TextoCuadricula, 0, 1);
    g1->addWidget(ChAjustarCuadricula, 1, 0);
    g1->addWidget(Button1, 1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Dimensión"), izquierdo);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(Frame2);
    auto* label2 = new QLabel(QStringLiteral("Area de dibujo (m)"), Frame2);
    label2->setObjectName(QStringLiteral("Label2"));
    TextoAreaTrabajo = new QLineEdit(Frame2);
    TextoAreaTrabajo->setObjectName(QStringLiteral("TextoAreaTrabajo"));
    Button2 = Boton("Button2", QStringLiteral("aceptar"), Frame2);
    g2->addWidget(label2, 0, 0);
    g2->addWidget(TextoAreaTrabajo, 0, 1);
    g2->addWidget(Button2, 1, 1);

    Frame3 = new QGroupBox(QStringLiteral("Acción"), izquierdo);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QVBoxLayout(Frame3);
    for (int k = 0; k < 5; ++k) {
        auto* o = new QRadioButton(QString::fromUtf8(CaptionsAccion[k]), Frame3);
        o->setObjectName(QStringLiteral("OpcionAccion_%1").arg(k));
        g3->addWidget(o);
        OpcionAccion[size_t(k)] = o;
        connect(o, &QRadioButton::clicked, this, [this, k] { edicion_.ElegirAccion(k); });
    }
    // setChecked emits no clicked signal, so this does not set edicion_'s action; InicieVariables
    // sets that to AccionNinguna.
    OpcionAccion[0]->setChecked(true);
    auto* filaRadio = new QHBoxLayout;
    auto* label3 = new QLabel(QStringLiteral("Radio (m)"), Frame3);
    label3->setObjectName(QStringLiteral("Label3"));
    TextoRadio = new QLineEdit(QStringLiteral("0.5"), Frame3);
    TextoRadio->setObjectName(QStringLiteral("TextoRadio"));
    filaRadio->addWidget(label3);
    filaRadio->addWidget(TextoRadio);
    g3->addLayout(filaRadio);
    Button3 = Boton("Button3", QStringLiteral("Ajustar área"), izquierdo);
    Button4 = Boton("Button4", QStringLiteral("Iniciar polilinea"), izquierdo);
    colIzq->addWidget(Frame1);
    colIzq->addWidget(Frame2);
    colIzq->addWidget(Frame3);
    colIzq->addWidget(Button3);
    colIzq->addWidget(Button4);
    colIzq->addStretch();

    // The drawing stays square: the largest square its cell holds, centred in it.
    marcoDibujo_ = new QWidget(this);
    marcoDibujo_->setMinimumSize(420, 420);
    marcoDibujo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The frame is filtered for Resize to keep the drawing square, the drawing for mouse events.
    marcoDibujo_->installEventFilter(this);
    PicPolilinea = new CajaDibujoWidget(marcoDibujo_);
    PicPolilinea->setObjectName(QStringLiteral("PicPolilinea"));
    PicPolilinea->setGeometry(0, 0, 420, 420);
    // Tracking delivers MouseMove with no button held, which is what feeds the nearest-segment
    // highlight.
    PicPolilinea->setMouseTracking(true);
    PicPolilinea->installEventFilter(this);

    auto* inferior = new QWidget(this);
    inferior->setObjectName(QStringLiteral("FrameInferior"));
    auto* filaInf = new QHBoxLayout(inferior);
    // Builds one hook group (five options and an editable length combo) and returns the box and
    // combo; the options sit at row k / 3, column k % 3, so 0 to 2 fill row 0, 3 and 4 row 1, and
    // the combo spans row 2.
    auto ganchos = [&](const char* marco, const QString& titulo, std::array<QRadioButton*, 5>& botones,
                       const char* prefijo, const char* combo) {
        auto* f = new QGroupBox(titulo, inferior);
        f->setObjectName(QString::fromLatin1(marco));
        auto* l = new QGridLayout(f);
        for (int k = 0; k < 5; ++k) {
            auto* o = new QRadioButton(QString::fromUtf8(CaptionsGancho[k]), f);
            o->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(prefijo)).arg(k));
            l->addWidget(o, k / 3, k % 3);
            botones[size_t(k)] = o;
            connect(o, &QRadioButton::clicked, this, [this] { DibujarPolilineaEnEdicion(); });
        }
        // Each hook starts with no hook; checking by code sends no clicked signal, so nothing is
        // drawn here.
        botones[4]->setChecked(true);
        auto* c = new QComboBox(f);
        c->setObjectName(QString::fromLatin1(combo));
        c->setEditable(true);
        l->addWidget(c, 2, 0, 1, 3);
        filaInf->addWidget(f);
        // InicieVariables fills and sets these combos with Cargando true, so those changes do not
        // draw.
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!Cargando) DibujarPolilineaEnEdicion();
        });
        return std::pair{f, c};
    };
    std::tie(FrameInicial, ComboGanchoI) =
        ganchos("FrameInicial", QStringLiteral("Gancho Inicial"), GanchoInicial, "GanchoInicial", "ComboGanchoI");
    std::tie(FrameFinal, ComboGanchoF) =
        ganchos("FrameFinal", QStringLiteral("Gancho Final"), GanchoFinal, "GanchoFinal", "ComboGanchoF");
    auto* colDiam = new QVBoxLayout;
    auto* labelDiametro = new QLabel(QStringLiteral("Diámetro"), inferior);
    labelDiametro->setObjectName(QStringLiteral("LabelDiametro"));
    ComboDiametros = new QComboBox(inferior);
    ComboDiametros->setObjectName(QStringLiteral("ComboDiametros"));
    auto* labelCantidad = new QLabel(QStringLiteral("Cantidad"), inferior);
    labelCantidad->setObjectName(QStringLiteral("LabelCantidad"));
    ComboCantidad = new QComboBox(inferior);
    ComboCantidad->setObjectName(QStringLiteral("ComboCantidad"));
    ComboCantidad->setEditable(true);
    colDiam->addWidget(labelDiametro);
    colDiam->addWidget(ComboDiametros);
    colDiam->addWidget(labelCantidad);
    colDiam->addWidget(ComboCantidad);
    filaInf->addLayout(colDiam);

    // The filter watches focus to set and clear EditandoTexto.
    TextoDefinicion = new QLineEdit(this);
    TextoDefinicion->setObjectName(QStringLiteral("TextoDefinicion"));
    TextoDefinicion->installEventFilter(this);
    LabelComentario = new QLabel(QStringLiteral("NOTA:"), this);
    LabelComentario->setObjectName(QStringLiteral("LabelComentario"));
    COMACEPTAR = Boton("COMACEPTAR", QStringLiteral("&ACEPTAR"), this);
    ComSalir = Boton("ComSalir", QStringLiteral("CERRAR"), this);

    auto* principal = new QGridLayout(this);
    principal->addWidget(izquierdo, 0, 0);
    principal->addWidget(marcoDibujo_, 0, 1);
    principal->setColumnStretch(1, 1);
    principal->setRowStretch(0, 1);
    principal->addWidget(inferior, 1, 0, 1, 2);
    principal->addWidget(TextoDefinicion, 2, 0, 1, 2);
    auto* filaBotones = new QHBoxLayout;
    filaBotones->addWidget(LabelComentario, 1);
    filaBotones->addWidget(ComSalir);
    filaBotones->addWidget(COMACEPTAR);
    principal->addLayout(filaBotones, 3, 0, 1, 2);

    connect(Button1, &QPushButton::clicked, this, &FormaEdicionPolilineas::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &FormaEdicionPolilineas::Button2_Click);
    connect(Button3, &QPushButton::clicked, this, [this] { AjustarPOlilinea(true); });
    connect(Button4, &QPushButton::clicked, this, &FormaEdicionPolilineas::Button4_Click);
    connect(ChAjustarCuadricula, &QCheckBox::toggled, this, [this](bool marcado) {
        edicion_.AjustarACuadricula = marcado;
        DibujarPolilineaEnEdicion();
    });
    // The quantity only changes the line; the diameter changes the drawing too, since the bar
    // decides the standard hook lengths.
    connect(ComboCantidad, &QComboBox::currentTextChanged, this, [this] { HacerTextoDefinicionSegunPolilinea(); });
    connect(ComboDiametros, &QComboBox::currentIndexChanged, this, [this] {
        HacerTextoDefinicionSegunPolilinea();
        DibujarPolilineaEnEdicion();
    });
    // textChanged fires for setText by code as well; TextoDefinicion_Change rebuilds the polyline
    // only when the user is typing or a received line is marked.
    connect(TextoDefinicion, &QLineEdit::textChanged, this, &FormaEdicionPolilineas::TextoDefinicion_Change);
    connect(TextoDefinicion, &QLineEdit::returnPressed, this, &FormaEdicionPolilineas::ComAceptar_Click);
    connect(COMACEPTAR, &QPushButton::clicked, this, &FormaEdicionPolilineas::ComAceptar_Click);
    // close passes through closeEvent, which saves the memory before the window deletes itself.
    connect(ComSalir, &QPushButton::clicked, this, &QWidget::close);

    // Start-up.
    Cargando = true;
    InicieVariables();
    // InicieVariables ends with Cargando false; it is set again so that a Resize of the frame
    // handled during loading does not fit the area and draw before the window is sized and placed.
    Cargando = true;
    TextoCuadricula->setText(Format(PasoCuadriculaEditor, QStringLiteral("0.00#")));
    edicion_.AjustarACuadricula = true;
    edicion_.Paso = PasoCuadriculaEditor;
    // Snaps the remembered area to whole grid steps and sets the drawing's scale.
    InicieCuadricula();
    {
        // The remembered place counts from the main window's work area, inside which the window opens.
        const auto& v = ValoresUltimaFigura;
        // Size and place are converted from the stored twips to pixels.
        resize(int(v[PosAncho]) / TwipsPorPixelVentana, int(v[PosAlto]) / TwipsPorPixelVentana);
        ColocarEnAreaDeTrabajo(
            *this, QPoint(int(v[PosIzquierda]) / TwipsPorPixelVentana, int(v[PosArriba]) / TwipsPorPixelVentana));
    }
    Cargando = false;
    CuadriculaHabilitada = -1;
    // The first drawing; every earlier call returned at once because of Cargando.
    DibujarPolilineaEnEdicion();
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Also clears the open mark when the window is deleted without its closeEvent.
FormaEdicionPolilineas::~FormaEdicionPolilineas() {
    VentanaPolilineasAbierta = 0;
}

void FormaEdicionPolilineas::closeEvent(QCloseEvent* evento) {
    // closeEvent can arrive more than once; the memory is written and the element editor
    // re-centred only the first time.
    if (!cerrada_) {
        cerrada_ = true;
        // The window's place and the grid go to the memory, which is written as a whole.
        auto& v = ValoresUltimaFigura;
        // The size comes from the geometry, while the place is taken relative to the main window's
        // work area, matching how the constructor places it.
        const QRect g = geometry();
        const QPoint lugar = PosicionEnAreaDeTrabajo(*this);
        v[PosAlto] = float(g.height() * TwipsPorPixelVentana);
        v[PosAncho] = float(g.width() * TwipsPorPixelVentana);
        v[PosIzquierda] = float(lugar.x() * TwipsPorPixelVentana);
        v[PosArriba] = float(lugar.y() * TwipsPorPixelVentana);
        v[PosPasoCuadricula] = PasoCuadriculaEditor;
        v[PosAreaDeDibujo] = AreaDeDibujoEditor;
        // Written after all values above are set, since the whole memory is saved at once.
        GuardarUltimaFigura();
        VentanaPolilineasAbierta = 0;
        // The element editor is centred again: in the main window's area when it is a document there.
        if (FormaElemento* f = EditorElementos()) {
            QWidget* ventana = f->window();
            if (QWidget* documento = DocumentoDe(f))
                CentrarEnArea(*documento);
            else if (ventana != window() && ventana != parentWidget() && ventana->isWindow())
                CentrarForma(*ventana);
        }
    }
    QWidget::closeEvent(evento);
}

// Clamps the bar count to 0..MaxBarras and walks the 1-based bar table; if bar 2 is sold by
// weight, bar 3 lands at combo position 1 and barrasCombo_[1] is 3.
void FormaEdicionPolilineas::LlenarComboDiametros() {
    ComboDiametros->clear();
    barrasCombo_.clear();
    const int n = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= n; ++b) {
        const TipoBarra& barra = Barras[size_t(b)];
        if (barra.Nomenclatura[1].isEmpty() || barra.SoloPeso != 0) continue;
        ComboDiametros->addItem(barra.Nomenclatura[1]);
        barrasCombo_.push_back(int16_t(b));
    }
}

// Resets the polyline, the action and both hooks, then fills quantity, diameter and hook lengths
// from the memory.
void FormaEdicionPolilineas::InicieVariables() {
    PolilineaEnEdicion.Iniciar();
    edicion_.ElegirAccion(AccionNinguna);
    GanchoInicial[4]->setChecked(true);
    GanchoFinal[4]->setChecked(true);
    ComboCantidad->clear();
    for (int k = 1; k <= 500; ++k) ComboCantidad->addItem(QString::number(k));
    // Entries are "1" to "500", so position 1 selects "2".
    ComboCantidad->setCurrentIndex(1);
    LlenarComboDiametros();
    if (ComboDiametros->count() > 0) {
        // The remembered position is a float truncated to int; one beyond the list, say 7 with
        // five entries, or a negative one falls back to 0.
        const int recordado = int(ValoresUltimaFigura[PosIndiceDiametro]);
        ComboDiametros->setCurrentIndex(recordado > ComboDiametros->count() - 1 || recordado < 0 ? 0 : recordado);
    }
    // Keeps the hook combos' currentTextChanged from drawing while they are filled and set.
    Cargando = true;
    // Both hooks start from the one remembered length; -99 stands for the bar type's standard.
    QString gancho = QString::number(double(ValoresUltimaFigura[PosGancho]), 'g', 7);
    if (gancho == QLatin1String("-99")) gancho = TextoEstandar;
    for (QComboBox* c : {ComboGanchoI, ComboGanchoF}) {
        ListaCombo lista(c);
        LlenarComboVariable(QStringLiteral("L"), lista);
        c->setCurrentText(gancho);
    }
    Cargando = false;
    // Off so that the next drawing writes the line.
    EditandoTexto = false;
}

// The hook token is built from the chosen option (5 when none is checked) and the combo's length
// text.
QString FormaEdicionPolilineas::GanchoI() const {
    return TokenGancho(Elegida(GanchoInicial), ComboGanchoI->currentText());
}
QString FormaEdicionPolilineas::GanchoF() const {
    return TokenGancho(Elegida(GanchoFinal), ComboGanchoF->currentText());
}

// Returns while the user types, so the typed text is not overwritten; setText only on a
// difference, so an equal line sends no textChanged back into TextoDefinicion_Change.
void FormaEdicionPolilineas::HacerTextoDefinicionSegunPolilinea() {
    if (EditandoTexto) return;
    const QString linea = TextoDefinicionPolilinea(PolilineaEnEdicion, ComboCantidad->currentText(),
                                                   ComboDiametros->currentText(), GanchoI(), GanchoF());
    if (TextoDefinicion->text() != linea) TextoDefinicion->setText(linea);
}

// Called with EditandoTexto true, so the combo changes below reach
// HacerTextoDefinicionSegunPolilinea and return without touching the typed line.
void FormaEdicionPolilineas::HacerPolilineaSegunTexto(const QString& texto) {
    ControlesDeLinea c;
    if (!PolilineaSegunTexto(texto, PolilineaEnEdicion, c)) {
        // The same words as the line check's refusal of such a line.
        LabelComentario->setText(
            QStringLiteral("La polilinea tiene demasiados segmentos: los segmentos y los ganchos "
                           "deben caber en los primeros 50 campos"));
        return;
    }
    ComboCantidad->setCurrentText(QString::number(c.Cantidad));
    // A bar type not in the combo leaves the diameter selection as it was.
    const auto pos = std::find(barrasCombo_.begin(), barrasCombo_.end(), c.IndiceBarra);
    if (pos != barrasCombo_.end()) ComboDiametros->setCurrentIndex(int(pos - barrasCombo_.begin()));
    // Hook options from the line are clamped to 0..4 before they index the buttons.
    GanchoInicial[size_t(std::clamp(c.OpcionGanchoInicial, 0, 4))]->setChecked(true);
    GanchoFinal[size_t(std::clamp(c.OpcionGanchoFinal, 0, 4))]->setChecked(true);
    ComboGanchoI->setCurrentText(c.TextoGanchoInicial);
    ComboGanchoF->setCurrentText(c.TextoGanchoFinal);
    AjustarPOlilinea(true);
}

// AjustarAreaAPolilinea works out the area from the polyline, the current scale width and top, the
// grid step and the snapping state; InicieCuadricula then snaps it and applies it.
void FormaEdicionPolilineas::AjustarPOlilinea(bool ajustarArea) {
    if (Cargando) return;
    (void)ajustarArea;  // every caller fits the area
    LienzoPantalla& l = PicPolilinea->Lienzo();
    AreaDeDibujoEditor = AjustarAreaAPolilinea(PolilineaEnEdicion, float(l.ScaleWidth()), float(l.ScaleTop()),
                                               PasoCuadriculaEditor, edicion_.AjustarACuadricula);
    InicieCuadricula();
    DibujarPolilineaEnEdicion();
}

// Left is 0, top is the area and the height is negative, so y grows upward: with an area of 2, x
// runs 0..2 left to right and y runs 2 at the top to 0 at the bottom.
void FormaEdicionPolilineas::InicieCuadricula() {
    AreaDeDibujoEditor = AreaEnPasos(AreaDeDibujoEditor, PasoCuadriculaEditor);
    TextoAreaTrabajo->setText(Format(AreaDeDibujoEditor, QStringLiteral("0.00#")));
    LienzoPantalla& l = PicPolilinea->Lienzo();
    l.ScaleLeft(0);
    l.ScaleWidth(AreaDeDibujoEditor);
    l.ScaleTop(AreaDeDibujoEditor);
    l.ScaleHeight(-AreaDeDibujoEditor);
}

// The bar is the one at the diameter combo's position, or 0 when none is selected. A length text
// starting with 'E' takes the bar table's L or U; otherwise Val reads the text, so code "-U" with
// "0.3" gives 0.3. An empty code gives 0.
float FormaEdicionPolilineas::LongitudGancho(const QString& codigo, const QComboBox* combo) const {
    const int16_t barra =
        ComboDiametros->currentIndex() >= 0 && size_t(ComboDiametros->currentIndex()) < barrasCombo_.size()
            ? barrasCombo_[size_t(ComboDiametros->currentIndex())]
            : int16_t(0);
    const bool estandar = combo->currentText().startsWith(QLatin1Char('E'));
    if (codigo.contains(QLatin1Char('L'))) return estandar ? Barras[size_t(barra)].L : float(Val(combo->currentText()));
    if (codigo.contains(QLatin1Char('U'))) return estandar ? Barras[size_t(barra)].U : float(Val(combo->currentText()));
    return 0;
}

void FormaEdicionPolilineas::DibujarPolilineaEnEdicion(int16_t desde, int16_t hasta) {
    if (Cargando) return;
    PolilineaEditada& p = PolilineaEnEdicion;
    // 0 and 0 mean the whole polyline, vertices 1 to NumeroVertices.
    if (desde == 0 && hasta == 0) {
        desde = 1;
        hasta = p.NumeroVertices;
    }
    const int ki = Elegida(GanchoInicial), kf = Elegida(GanchoFinal);
    const QString codigoI = ki < 4 ? QString::fromLatin1(CaptionsGancho[ki]) : QString();
    const QString codigoF = kf < 4 ? QString::fromLatin1(CaptionsGancho[kf]) : QString();
    const int posicion = ComboDiametros->currentIndex();
    // With no diameter selected the drawing uses bar 1, while LongitudGancho uses bar 0.
    const int16_t barra =
        posicion >= 0 && size_t(posicion) < barrasCombo_.size() ? barrasCombo_[size_t(posicion)] : int16_t(1);
    // Drawn vertices desde..hasta: the rubber-band slots 0 and N+1 included while a vertex is added.
    const int16_t n = std::max<int16_t>(p.NumeroVertices, hasta);
    DibujarPolilinea(0, n, p.X, p.Y, p.Radios, barra, codigoI, codigoF, LongitudGancho(codigoI, ComboGanchoI),
                     LongitudGancho(codigoF, ComboGanchoF), desde, hasta, edicion_.AjustarACuadricula ? 0 : -1, 1,
                     RGB(100, 100, 200), -1, 7, RGB(255, 0, 0), PasoCuadriculaEditor, 0, 0, 0, 0,
                     &PicPolilinea->Lienzo(), nullptr, 0, 0, 0, 0, 0, 0, 0);
    // update only schedules a repaint of the box; the line is then rebuilt from the new polyline.
    PicPolilinea->update();
    HacerTextoDefinicionSegunPolilinea();
}

// The polyline is rebuilt only while the user types or when a received line was marked by
// MostrarFormaEdicionPolilineas; the mark is cleared so that line rebuilds once. The line is then
// copied to the element editor only on a difference, avoiding a loop, and the editor's message is
// shown here.
void FormaEdicionPolilineas::TextoDefinicion_Change() {
    if (EditandoTexto || CambioPolilineaPorUsuario != 0) {
        EditandoTexto = true;
        CambioPolilineaPorUsuario = 0;
        HacerPolilineaSegunTexto(TextoDefinicion->text());
    }
    if (FormaElemento* f = EditorElementos()) {
        if (f->TextoDefinicion->text() != TextoDefinicion->text()) f->TextoDefinicion->setText(TextoDefinicion->text());
        LabelComentario->setText(f->LabelMensaje->text());
    }
}

// A different line fires textChanged, and TextoDefinicion_Change decides whether to rebuild the
// polyline.
void FormaEdicionPolilineas::RecibirLinea(const QString& linea) {
    if (TextoDefinicion->text() != linea) TextoDefinicion->setText(linea);
}

// The element editor accepts its own copy of the line; clearing this line afterwards is also
// copied to it through TextoDefinicion_Change.
void FormaEdicionPolilineas::ComAceptar_Click() {
    if (FormaElemento* f = EditorElementos()) f->ComAceptar_Click();
    ComboCantidad->setFocus();
    EditandoTexto = false;
    TextoDefinicion->clear();
    LabelComentario->clear();
    // Remembered for the next figure; a text that is no number leaves the former value.
    auto& v = ValoresUltimaFigura;
    float numero = 0;
    if (NumeroAlInicio(ComboCantidad->currentText(), numero)) v[PosCantidad] = numero;
    // A selection of -1 is stored as 0.
    v[PosIndiceDiametro] = float(std::max(0, ComboDiametros->currentIndex()));
    // Only the final hook's length is remembered; a text starting with 'E' stores the standard
    // marker.
    if (ComboGanchoF->currentText().startsWith(QLatin1Char('E')))
        v[PosGancho] = GanchoEstandarRecordado;
    else if (NumeroAlInicio(ComboGanchoF->currentText(), numero))
        v[PosGancho] = numero;
}

// The typed step is turned into a step, shown again in the same format, and the area snapped to it
// before redrawing.
void FormaEdicionPolilineas::Button1_Click() {
    PasoCuadriculaEditor = PasoCuadriculaTecleado(TextoCuadricula->text());
    edicion_.Paso = PasoCuadriculaEditor;
    TextoCuadricula->setText(Format(PasoCuadriculaEditor, QStringLiteral("0.00#")));
    InicieCuadricula();
    DibujarPolilineaEnEdicion();
}

void FormaEdicionPolilineas::Button2_Click() {
    // InicieCuadricula snaps the typed area to whole steps before it is shown and used.
    AreaDeDibujoEditor = AreaTecleada(TextoAreaTrabajo->text());
    InicieCuadricula();
    DibujarPolilineaEnEdicion();
}

// An empty polyline with no action and no hooks; EditandoTexto off so the redraw writes the empty
// line.
void FormaEdicionPolilineas::Button4_Click() {
    PolilineaEnEdicion.Iniciar();
    edicion_.ElegirAccion(AccionNinguna);
    InicieCuadricula();
    GanchoInicial[4]->setChecked(true);
    GanchoFinal[4]->setChecked(true);
    EditandoTexto = false;
    DibujarPolilineaEnEdicion();
}

float FormaEdicionPolilineas::Tolerancia() const {
    return float(PicPolilinea->Lienzo().ScaleWidth() / 75.0);
}

// A 420-pixel box showing 2 m maps pixel 210 to 1.0; the max with 1 avoids a division by zero
// while the box has no width.
float FormaEdicionPolilineas::XDePixel(double px) const {
    const LienzoPantalla& l = PicPolilinea->Lienzo();
    return float(l.ScaleLeft() + px * l.ScaleWidth() / std::max(1, PicPolilinea->width()));
}

// With the negative scale height, pixel 0 gives the top (the area) and the bottom pixel gives 0.
float FormaEdicionPolilineas::YDePixel(double py) const {
    const LienzoPantalla& l = PicPolilinea->Lienzo();
    return float(l.ScaleTop() + py * l.ScaleHeight() / std::max(1, PicPolilinea->height()));
}

// The count is taken before Presionar; when the polyline was empty before the press nothing is
// redrawn here. The action option follows edicion_'s action only for values 0 to 4.
void FormaEdicionPolilineas::PicPolilinea_MouseDown(float x, float y) {
    EditandoTexto = false;
    const bool vacia = PolilineaEnEdicion.NumeroVertices == 0;
    edicion_.Presionar(x, y, Tolerancia(), TextoRadio->text());
    if (edicion_.Accion >= 0 && edicion_.Accion < 5) OpcionAccion[size_t(edicion_.Accion)]->setChecked(true);
    if (!vacia) DibujarPolilineaEnEdicion();
}

// While dragging a selected vertex with vertices present and any action but delete, only
// edicion_'s Desde..Hasta range is redrawn; with no button, each move redraws everything and
// highlights the nearest segment.
void FormaEdicionPolilineas::PicPolilinea_MouseMove(float x, float y, bool botonAbajo) {
    const int16_t antes = PolilineaEnEdicion.NumeroVertices;
    const int16_t vertice = edicion_.VerticeSeleccionado;
    edicion_.Mover(x, y, botonAbajo);
    if (edicion_.VerticeSeleccionado > 0 && edicion_.Accion != AccionEliminar && vertice > 0 && antes > 0 && botonAbajo)
        DibujarPolilineaEnEdicion(edicion_.Desde, edicion_.Hasta);
    if (!botonAbajo) {
        int16_t segmento = 0;
        ResalteSegmentoCercano(x, y, segmento);
    }
}

// The full redraw erases the last highlight. Segment s runs from vertex s to s+1, and a non-zero
// Radios[s] makes it an arc; HayError is cleared before and after the arc calculation so its
// failure only skips the radii.
void FormaEdicionPolilineas::ResalteSegmentoCercano(float x, float y, int16_t& segmento) {
    DibujarPolilineaEnEdicion();
    PicPolilinea->setToolTip(QString());
    const PolilineaEditada& p = PolilineaEnEdicion;
    const int16_t s = SegmentoCercano(p, x, y, Tolerancia());
    if (s <= 0) return;
    const size_t a = size_t(s), b = size_t(s + 1);
    LienzoPantalla& l = PicPolilinea->Lienzo();
    // The chord of the segment under the pointer, and for an arc the two radii to its centre.
    l.DrawWidth(3);
    l.Line(p.X[a], p.Y[a], p.X[b], p.Y[b], RGB(255, 255, 0));
    if (p.Radios[a] != 0) {
        float xc = 0, yc = 0, inicio = 0, fin = 0, longitud = 0;
        HayError = 0;
        CalcularArcoPorDosPuntos(p.X[a], p.Y[a], p.X[b], p.Y[b], p.Radios[a], xc, yc, inicio, fin, longitud);
        if (HayError == 0) {
            l.DrawWidth(1);
            l.Line(p.X[a], p.Y[a], xc, yc, RGB(80, 80, 80));
            l.Line(p.X[b], p.Y[b], xc, yc, RGB(80, 80, 80));
        }
        HayError = 0;
    }
    l.DrawWidth(1);
    PicPolilinea->setToolTip(RotuloSegmento(p, s));
    segmento = s;
}

// After edicion_ finishes the press, the whole polyline and its line are redrawn.
void FormaEdicionPolilineas::PicPolilinea_MouseUp() {
    edicion_.Soltar();
    DibujarPolilineaEnEdicion();
}

// A 600 x 420 frame gives a 420-pixel square at (90, 0). CuadriculaHabilitada is 0 while the new
// size is applied and -1 once fitted. Mouse events on the drawing are converted to metres, sent to
// the handlers and consumed; focus on the line only sets EditandoTexto and goes on.
bool FormaEdicionPolilineas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == marcoDibujo_ && evento->type() == QEvent::Resize) {
        const QSize marco = marcoDibujo_->size();
        const int lado = std::min(marco.width(), marco.height());
        const QRect cuadro((marco.width() - lado) / 2, (marco.height() - lado) / 2, lado, lado);
        if (PicPolilinea->geometry() != cuadro) {
            PicPolilinea->setGeometry(cuadro);
            // A new size fits the area to the polyline again and redraws (not while loading).
            CuadriculaHabilitada = 0;
            if (!Cargando) {
                CuadriculaHabilitada = -1;
                AjustarPOlilinea(true);
            }
        }
    } else if (objeto == PicPolilinea) {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseMove ||
            evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            const float x = XDePixel(m->position().x()), y = YDePixel(m->position().y());
            if (evento->type() == QEvent::MouseButtonPress)
                PicPolilinea_MouseDown(x, y);
            else if (evento->type() == QEvent::MouseMove)
                PicPolilinea_MouseMove(x, y, m->buttons() != Qt::NoButton);
            else
                PicPolilinea_MouseUp();
            return true;
        }
    } else if (objeto == TextoDefinicion) {
        if (evento->type() == QEvent::FocusIn) EditandoTexto = true;
        if (evento->type() == QEvent::FocusOut) EditandoTexto = false;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Creates the window only when none exists; the element editor is placed beside it only on that
// first showing.
void MostrarFormaEdicionPolilineas(QWidget* padre, bool desdeElemento, const QString& linea) {
    const bool nueva = ventanaUnica.isNull();
    if (nueva) ventanaUnica = new FormaEdicionPolilineas(padre);
    FormaEdicionPolilineas* v = ventanaUnica.data();
    // Shown, it is kept inside the work area, below the menu bar, by the rule every window of the
    // program follows, which counts the caption bar the desktop has still to put on it.
    v->show();
    v->raise();
    // The element editor stands beside the editor while it is open.
    if (FormaElemento* f = EditorElementos(); nueva && f != nullptr) {
        QWidget* ventana = f->window();
        // Inside the main window's work area the editor is placed with ColocarJuntoA; a separate
        // window is moved just right of this one's frame, at its top.
        if (QWidget* documento = DocumentoDe(f))
            ColocarJuntoA(*documento, *v);
        else if (ventana != v && ventana != padre && ventana->isWindow())
            ventana->move(v->frameGeometry().right() + 1, v->frameGeometry().top());
    }
    // The mark makes the text change from RecibirLinea rebuild the polyline; a new window also
    // starts in typing mode so the received line is not overwritten by a redraw.
    if (desdeElemento) {
        CambioPolilineaPorUsuario = -1;
        if (nueva) v->EditandoTexto = true;
        v->RecibirLinea(linea);
    }
}
