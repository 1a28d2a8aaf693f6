/*
 * Shows the figure catalogue as a grid of icons read from the catalogue file, with a data frame
 * below for the chosen figure. Clicking an icon splits its catalogue line, takes the figure type
 * from field 2 and fills the combos for that type. Each later edit rebuilds the definition line,
 * which is copied into the element editor. TipoFigura stays 0 while the combos are being filled,
 * so HagaLineaDeDefinicion writes nothing until set-up ends. In organise mode the icons become
 * drag sources, and a drop swaps two catalogue entries, whose order is saved on close together
 * with the window's size and place. One window at a time is tracked through `abierta`.
 */
#include "editores/FormaFiguras.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "archivos/SesionDeListas.h"
#include "cartilla/ListasFiguras.h"
#include "cartilla/TiposFigura.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "catalogos/Mallas.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormasABCD.h"
#include "elementos/FormaElemento.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Edicion.h"
#include "plataforma/AreaTrabajoQt.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// The remembered size and place are stored in twips, 15 to a pixel, so a stored width of 7200
// gives 480 pixels.
constexpr int kTwipsPorPixel = 15;
constexpr int kTamanoIcono = 64;  // pixels of one grid cell
// The window now shown, or null. The constructor sets it last, and the destructor clears it only
// while it still points at that window.
FormaFiguras* abierta = nullptr;

// Adapts a QComboBox to ControlLista, so the shared list-filling helpers can fill this form's
// combos.
class ListaCombo : public ControlLista {
public:
    explicit ListaCombo(QComboBox* c) : c_(c) {}
    void Limpiar() override { c_->clear(); }
    void Agregar(const QString& texto) override { c_->addItem(texto); }
    void Seleccionar(int posicion) override { c_->setCurrentIndex(posicion); }

private:
    QComboBox* c_;
};

// Typed text never becomes a list entry. It stays only as the edit text, which the line writers
// read.
QComboBox* ComboEditable(QWidget* padre, const QString& nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Sets a combo's text without choosing a list entry's position.
void PonerTexto(QComboBox* c, const QString& texto) {
    // Comparing first keeps an equal text from firing editTextChanged, so no needless line rebuild
    // runs.
    if (c->currentText() != texto) c->setEditText(texto);
}

// Return, Enter and Space all move focus to the next field in eventFilter.
bool EsTeclaDePaso(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
}

}  // namespace

// Drops are accepted so that, in organise mode, one icon can be dropped on another. The fixed size
// keeps the grid arithmetic in LocaliceTodasLasFiguras exact.
IconoFigura::IconoFigura(int indice, QWidget* padre) : QLabel(padre), Indice(indice) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFixedSize(kTamanoIcono, kTamanoIcono);
}

// In organise mode a press starts a drag carrying the icon's index as decimal text in the form's
// own MIME type. exec blocks until the drop or the cancel.
void IconoFigura::mousePressEvent(QMouseEvent* evento) {
    if (!Arrastrable) return QLabel::mousePressEvent(evento);
    auto* datos = new QMimeData;
    datos->setData(QStringLiteral("application/x-kestra-icono"), QByteArray::number(Indice));
    auto* arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    if (!pixmap().isNull()) arrastre->setPixmap(pixmap());
    arrastre->exec(Qt::MoveAction);
}

// Only outside organise mode does a click choose the figure, because in organise mode the press
// has already started a drag.
void IconoFigura::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (!Arrastrable) Q_EMIT elegida(Indice);
}

void IconoFigura::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    Q_EMIT encima(Indice);
}

// Only drags in this form's own format are accepted, so dropEvent reads only an index written by
// mousePressEvent.
void IconoFigura::dragEnterEvent(QDragEnterEvent* evento) {
    if (evento->mimeData()->hasFormat(QStringLiteral("application/x-kestra-icono"))) evento->acceptProposedAction();
}

// Hands (dragged index, index of this icon) to Figura_DragDrop.
void IconoFigura::dropEvent(QDropEvent* evento) {
    const int origen = evento->mimeData()->data(QStringLiteral("application/x-kestra-icono")).toInt();
    evento->acceptProposedAction();
    Q_EMIT soltada(origen, Indice);
}

// Builds the widgets and then prepares the data. The other editors are closed and the catalogue is
// read before any icon is created, and the icon count comes from that catalogue.
FormaFiguras::FormaFiguras(FormaElemento* editor, QWidget* padre) : QWidget(padre, Qt::Window), editor_(editor) {
    setObjectName(QStringLiteral("FormaFiguras"));
    setWindowTitle(QStringLiteral("FIGURAS PREESTABLECIDAS"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    OrganizarIconos = new QPushButton(QStringLiteral("Organizar Iconos"), this);
    OrganizarIconos->setObjectName(QStringLiteral("OrganizarIconos"));
    raiz->addWidget(OrganizarIconos);
    vsf = new QScrollArea(this);
    vsf->setObjectName(QStringLiteral("vsf"));
    rejilla = new QWidget(vsf);
    vsf->setWidget(rejilla);
    raiz->addWidget(vsf, 1);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    raiz->addWidget(Frame1);
    auto* datos = new QGridLayout(Frame1);
    ImagenActual = new QLabel(Frame1);
    ImagenActual->setObjectName(QStringLiteral("ImagenActual"));
    ImagenActual->setFixedSize(2 * kTamanoIcono, 2 * kTamanoIcono);
    ImagenActual->setAlignment(Qt::AlignCenter);
    ImagenActual->setFrameShape(QFrame::Box);
    LabelElemento = new QLabel(QStringLiteral("Elemento"), Frame1);
    LabelElemento->setObjectName(QStringLiteral("LabelElemento"));
    LabelCantidad = new QLabel(QStringLiteral("Cantidad"), Frame1);
    LabelCantidad->setObjectName(QStringLiteral("LabelCantidad"));
    ComboCantidad = ComboEditable(Frame1, QStringLiteral("ComboCantidad"));
    LabelDiametro = new QLabel(QStringLiteral("Diámetro"), Frame1);
    LabelDiametro->setObjectName(QStringLiteral("LabelDiametro"));
    ComboDiametros = ComboEditable(Frame1, QStringLiteral("ComboDiametros"));
    datos->addWidget(ImagenActual, 0, 0, 4, 1);
    datos->addWidget(LabelElemento, 0, 1, 1, 2);
    datos->addWidget(LabelCantidad, 1, 1);
    datos->addWidget(ComboCantidad, 1, 2);
    datos->addWidget(LabelDiametro, 2, 1);
    datos->addWidget(ComboDiametros, 2, 2);
    // Slot 0, the total length, is always shown. The other slots stay hidden until Aplicar shows
    // the ones a figure type uses.
    for (int i = 0; i < NumeroSlotsFigura; ++i) {
        const auto k = static_cast<size_t>(i);
        LabelVariable[k] = new QLabel(i == 0 ? QStringLiteral("Longitud total") : QStringLiteral("XX"), Frame1);
        LabelVariable[k]->setObjectName(QStringLiteral("LabelVariable_%1").arg(i));
        ComboVariable[k] = ComboEditable(Frame1, QStringLiteral("ComboVariable_%1").arg(i));
        // The length on a row of its own, the variables two to a row below it.
        const int fila = i == 0 ? 4 : 5 + (i - 1) / 2;
        // Slot 1 lands at row 5, column 0, and slot 2 at row 5, column 2. Slot 3 lands at row 6,
        // column 0. Each combo sits in the column after its label.
        const int columna = i == 0 ? 0 : ((i - 1) % 2) * 2;
        datos->addWidget(LabelVariable[k], fila, columna, Qt::AlignRight);
        datos->addWidget(ComboVariable[k], fila, columna + 1);
        if (i > 0) {
            LabelVariable[k]->hide();
            ComboVariable[k]->hide();
        }
    }
    TextoDefinicion = new QLineEdit(Frame1);
    TextoDefinicion->setObjectName(QStringLiteral("TextoDefinicion"));
    LabelComentario = new QLabel(QStringLiteral("NOTA:"), Frame1);
    LabelComentario->setObjectName(QStringLiteral("LabelComentario"));
    LabelComentario->setWordWrap(true);
    // The definition line and the note take rows 9 and 10, spanning all four columns below the
    // variable rows.
    datos->addWidget(TextoDefinicion, 9, 0, 1, 4);
    datos->addWidget(LabelComentario, 10, 0, 1, 4);
    auto* botones = new QHBoxLayout;
    COMACEPTAR = new QPushButton(QStringLiteral("&ACEPTAR"), Frame1);
    COMACEPTAR->setObjectName(QStringLiteral("COMACEPTAR"));
    Button1 = new QPushButton(QStringLiteral("CERRAR"), Frame1);
    Button1->setObjectName(QStringLiteral("Button1"));
    botones->addWidget(COMACEPTAR);
    botones->addWidget(Button1);
    datos->addLayout(botones, 11, 0, 1, 4);

    // Opening: the polyline editor closes (writing its memory first), and in one edition the ABCD
    // window too; the catalogue, the remembered values, the lists.
    if (FormaEdicionPolilineas* polilineas = VentanaEdicionPolilineas()) polilineas->close();
    if (EdicionActiva.Pellux) {
        if (FormasABCD* abcd = FormasABCDAbierta()) abcd->close();
    }
    // Figura[0] is a null placeholder, so icon i sits at Figura[i] and matches the 1-based figure
    // number. Catalogo.Entradas is 0-based, hence the i - 1 used elsewhere.
    Figura.push_back(nullptr);
    const QString fp = UnirRuta(CarpetaPrograma(), QStringLiteral("\\FP"));
    // When the lookup returns an empty path, the catalogue is still read from the plain f.dat path
    // under FP.
    const QString archivo = BuscarSinMayusculas(UnirRuta(fp, QStringLiteral("f.dat")));
    LeerCatalogoIconos(archivo.isEmpty() ? UnirRuta(fp, QStringLiteral("f.dat")) : archivo, fp, QStringLiteral(".grf"),
                       CapacidadFiguras, Catalogo);
    for (int i = 1; i <= NumeroFiguras(); ++i) {
        auto* icono = new IconoFigura(i, rejilla);
        icono->setObjectName(QStringLiteral("Figura_%1").arg(i));
        Figura.push_back(icono);
        connect(icono, &IconoFigura::elegida, this, &FormaFiguras::Figura_MouseUp);
        connect(icono, &IconoFigura::soltada, this, &FormaFiguras::Figura_DragDrop);
        // Frames only the hovered icon. The loop starts at 1 to skip the null placeholder.
        connect(icono, &IconoFigura::encima, this, [this](int indice) {
            for (size_t j = 1; j < Figura.size(); ++j)
                Figura[j]->setFrameShape(static_cast<int>(j) == indice ? QFrame::Box : QFrame::NoFrame);
        });
    }
    // Fills ValoresUltimaFigura. This form reads entries 1–4 (height, width, x, y, in twips), 5
    // (quantity) and 9 (length).
    LeerUltimaFigura(false);
    const auto& v = ValoresUltimaFigura;
    // The remembered place counts from the main window's work area, inside which the window opens.
    resize(static_cast<int>(v[2]) / kTwipsPorPixel, static_cast<int>(v[1]) / kTwipsPorPixel);
    ColocarEnAreaDeTrabajo(*this,
                           QPoint(static_cast<int>(v[3]) / kTwipsPorPixel, static_cast<int>(v[4]) / kTwipsPorPixel));
    // The list offers 1 to 500, but a larger quantity can still be typed.
    for (int i = 1; i <= 500; ++i) ComboCantidad->addItem(QString::number(i));
    PonerTexto(ComboCantidad, TextoNumeroGeneral(v[5]));
    ListaCombo longitudes(ComboVariable[0]);
    LlenarComboVariable(QStringLiteral("LONGITUD"), longitudes);
    PonerTexto(ComboVariable[0], TextoNumeroGeneral(v[9]));
    // Lays out the icons before the first show. resizeEvent repeats this whenever the width
    // changes.
    LocaliceTodasLasFiguras();

    connect(OrganizarIconos, &QPushButton::clicked, this, &FormaFiguras::OrganizarIconos_Click);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    connect(COMACEPTAR, &QPushButton::clicked, this, &FormaFiguras::ComAceptar_Click);
    connect(ComboCantidad, &QComboBox::editTextChanged, this, &FormaFiguras::HagaLineaDeDefinicion);
    connect(ComboDiametros, &QComboBox::editTextChanged, this, [this] {
        // For type 14 the slots depend on the chosen diameter, so they are set up again before the
        // line is rebuilt.
        if (TipoFigura == 14) Aplicar(LleneCombosPaquetes(ComboDiametros->currentText(), RecuerdoDeUltimaFigura()));
        HagaLineaDeDefinicion();
    });
    for (QComboBox* c : ComboVariable) connect(c, &QComboBox::editTextChanged, this, &FormaFiguras::HagaLineaDeDefinicion);
    // The filters let Enter walk through the visible fields; see eventFilter.
    ComboCantidad->installEventFilter(this);
    ComboDiametros->installEventFilter(this);
    for (QComboBox* c : ComboVariable) c->installEventFilter(this);
    // Every line is mirrored into the element editor, whose check gives the verdict.
    connect(TextoDefinicion, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (editor_ == nullptr) return;
        editor_->TextoDefinicion->setText(texto);
        LabelComentario->setText(editor_->LabelMensaje->text());
    });

    // VentanaFigurasAbierta is -1 while this window is open. The callback goes through `abierta`,
    // so once the destructor clears it, element names go nowhere.
    abierta = this;
    VentanaFigurasAbierta = -1;
    VentanaABCDAbierta = 0;
    VentanasEditor().ElementoEnFiguras = [](const QString& nombre) {
        if (abierta != nullptr) abierta->PonerElemento(nombre);
    };
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Clears the shared registration only when this window is the recorded one.
FormaFiguras::~FormaFiguras() {
    if (abierta == this) {
        abierta = nullptr;
        VentanaFigurasAbierta = 0;
        VentanasEditor().ElementoEnFiguras = nullptr;
    }
}

void FormaFiguras::PonerElemento(const QString& nombre) { LabelElemento->setText(nombre); }

// Columns are the viewport width divided by 64, but at least 4: a 300-pixel viewport gives 4 and
// 700 gives 10. With 10 columns, icon 23 lands at column 2, row 2, at (128, 128). With 23 icons
// the grid is 23/10 + 1 = 3 rows, or 192 pixels, high. Icon pictures are reloaded from their files
// on each layout.
void FormaFiguras::LocaliceTodasLasFiguras() {
    const int ancho = vsf->viewport()->width();
    ColumnasIconos = std::max(4, ancho / kTamanoIcono);
    for (int i = 1; i <= NumeroFiguras(); ++i) {
        IconoFigura* icono = Figura[static_cast<size_t>(i)];
        QPixmap imagen(Catalogo.Entradas[static_cast<size_t>(i - 1)].Icono);
        // A picture that cannot be loaded leaves its cell empty but still choosable.
        icono->setPixmap(imagen.isNull() ? QPixmap() : imagen.scaled(kTamanoIcono - 4, kTamanoIcono - 4, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation));
        icono->setToolTip(Catalogo.Entradas[static_cast<size_t>(i - 1)].Linea);
        const int columna = (i - 1) % ColumnasIconos;
        const int fila = (i - 1) / ColumnasIconos;
        icono->move(columna * kTamanoIcono, fila * kTamanoIcono);
        icono->show();
    }
    rejilla->resize(ColumnasIconos * kTamanoIcono, (NumeroFiguras() / ColumnasIconos + 1) * kTamanoIcono);
}

// Lays the icons out again, so the column count follows the new width.
void FormaFiguras::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    LocaliceTodasLasFiguras();
}

// The button caption is the only record of the mode. While it reads "Organizar Iconos", a click
// enters organise mode: the data frame is hidden, the icons become draggable and the caption
// changes.
void FormaFiguras::OrganizarIconos_Click() {
    const bool organizar = OrganizarIconos->text() == QLatin1String("Organizar Iconos");
    Frame1->setVisible(!organizar);
    for (size_t i = 1; i < Figura.size(); ++i) Figura[i]->Arrastrable = organizar;
    OrganizarIconos->setText(organizar ? QStringLiteral("Adicionar datos") : QStringLiteral("Organizar Iconos"));
}

// The selection follows the figure that moved. With 3 selected, dropping 3 on 7 selects 7.
// Dropping 7 on 3 also selects 7, where the old figure 3 now lies. The new order is written on
// close.
void FormaFiguras::Figura_DragDrop(int origen, int destino) {
    if (origen == destino) return;
    IntercambieEntradas(Catalogo, origen, destino);
    if (FiguraSeleccionada == origen || FiguraSeleccionada == destino)
        FiguraSeleccionada = FiguraSeleccionada == origen ? destino : origen;
    LocaliceTodasLasFiguras();
}

// An index outside 1..NumeroFiguras() is ignored. Quantity and diameter are shown again here, and
// an editor entry hands over to the polyline editor instead.
void FormaFiguras::Figura_MouseUp(int indice) {
    if (indice < 1 || indice > NumeroFiguras()) return;
    for (QWidget* w : {static_cast<QWidget*>(LabelCantidad), static_cast<QWidget*>(LabelDiametro),
                       static_cast<QWidget*>(ComboCantidad), static_cast<QWidget*>(ComboDiametros)})
        w->show();
    FiguraSeleccionada = indice;
    const EntradaIcono& e = Catalogo.Entradas[static_cast<size_t>(indice - 1)];
    if (EsEntradaEditor(e.Vista)) {
        // The polyline editor opens on its own line: nothing is handed over from here. Its opening
        // closes this window, so nothing of it is touched afterwards.
        MostrarFormaEdicionPolilineas(parentWidget(), false, QString());
        return;
    }
    QPixmap vista(e.Vista);
    ImagenActual->setPixmap(vista.isNull() ? QPixmap()
                                           : vista.scaled(ImagenActual->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    OrganiceDatosSegunTipoDeFigura();
    ComboCantidad->setFocus();
}

// Signals are blocked, so clearing and refilling the list triggers no line rebuild. The remembered
// value is read from entry 20 for meshes and entry 6 for bars, and is used as a row of the new
// list. Suppose 5 entries are listed and the remembered row is 3. Row 1 is chosen when the old
// text is found there, and row 3 when it is not. A remembered row of 7 gives row 0. An empty list
// gets index -1.
void FormaFiguras::LlenarDiametros(bool mallas, bool soloPeso) {
    // Each entry carries the index of its type, so that a list leaving types out never picks a
    // type by its position.
    const QString antes = ComboDiametros->currentText();
    QSignalBlocker bloqueo(ComboDiametros);
    ComboDiametros->clear();
    if (mallas) {
        for (int16_t i = 1; i <= NumeroMallas; ++i)
            if (!Mallas[static_cast<size_t>(i)].Nomenclatura[1].isEmpty())
                ComboDiametros->addItem(Mallas[static_cast<size_t>(i)].Nomenclatura[1], static_cast<int>(i));
    } else {
        for (int16_t i = 1; i <= NumeroBarras; ++i) {
            const auto& b = Barras[static_cast<size_t>(i)];
            if (!b.Nomenclatura[1].isEmpty() && (b.SoloPeso != 0) == soloPeso)
                ComboDiametros->addItem(b.Nomenclatura[1], static_cast<int>(i));
        }
    }
    // A remembered index beyond the list selects the first type, even when the type shown before
    // is still listed; otherwise the type shown stays (or, when it is gone, the remembered one).
    const int recordado = static_cast<int>(ValoresUltimaFigura[mallas ? 20 : 6]);
    int fila = 0;
    if (recordado <= ComboDiametros->count() - 1) {
        fila = ComboDiametros->findText(antes);
        if (fila < 0) fila = recordado;
    }
    ComboDiametros->setCurrentIndex(ComboDiametros->count() > 0 ? fila : -1);
}

// Looks up the shown text rather than the current index, because the text may have been typed.
// Text matching no entry gives 0, and otherwise the type index stored in the entry is returned.
int FormaFiguras::IndiceTipoElegido() const {
    const int fila = ComboDiametros->findText(ComboDiametros->currentText());
    return fila < 0 ? 0 : ComboDiametros->itemData(fila).toInt();
}

// For each slot, applies in turn its visibility, its title, a single fixed entry or a refilled
// list, and then its text. A refilled list keeps the text typed before. List changes happen with
// signals blocked. The final PonerTexto can still fire a rebuild, which writes nothing during
// set-up because TipoFigura is 0.
void FormaFiguras::Aplicar(const PreparacionSlots& slots) {
    for (int i = 0; i < NumeroSlotsFigura; ++i) {
        const auto k = static_cast<size_t>(i);
        const PreparacionSlot& s = slots[k];
        LabelVariable[k]->setVisible(s.Visible);
        ComboVariable[k]->setVisible(s.Visible);
        if (!s.Visible) continue;
        if (!s.Titulo.isEmpty()) LabelVariable[k]->setText(s.Titulo);
        if (!s.Unico.isEmpty()) {
            QSignalBlocker bloqueo(ComboVariable[k]);
            ComboVariable[k]->clear();
            ComboVariable[k]->addItem(s.Unico);
        } else if (!s.Modo.isEmpty()) {
            QSignalBlocker bloqueo(ComboVariable[k]);
            const QString texto = ComboVariable[k]->currentText();
            ListaCombo lista(ComboVariable[k]);
            LlenarComboVariable(s.Modo, lista);
            ComboVariable[k]->setEditText(texto);
        }
        if (s.Texto) PonerTexto(ComboVariable[k], TextoMostradoSlot(*s.Texto));
    }
}

// Does nothing past clearing the labels when no figure is chosen. An unrecognised type shows a
// message and leaves TipoFigura at 0, so later edits write no line until another figure is chosen.
void FormaFiguras::OrganiceDatosSegunTipoDeFigura() {
    if (editor_ != nullptr) LabelElemento->setText(editor_->textonombreelementoo->text());
    LabelComentario->clear();
    if (FiguraSeleccionada < 1) return;
    int16_t n = 0;
    SepareCampos(Catalogo.Entradas[static_cast<size_t>(FiguraSeleccionada - 1)].Linea, n);
    // At most MaxCamposFigura fields are kept, however many the line holds. Fields are copied from
    // 1, as SepareCampos fills CamposTexto from 1.
    NumeroCamposFigura = std::min<int16_t>(n, MaxCamposFigura);
    for (int k = 1; k <= NumeroCamposFigura; ++k) CamposFigura[static_cast<size_t>(k)] = CamposTexto[static_cast<size_t>(k)];
    const int tipo = NumeroTipoFigura(CamposFigura[2]);
    // The type is cleared while the combos are set up, so that no half-built line is written.
    TipoFigura = 0;
    // Type 7 lists meshes, and type 14 lists only the bars marked SoloPeso.
    LlenarDiametros(tipo == 7, tipo == 14);
    const EstadoFigura e = Estado();
    const RecuerdoFigura r = RecuerdoDeUltimaFigura();
    switch (tipo) {
    case 1:
    case 15: {
        const PreparacionSlots s = LleneCombosEstandar(tipo == 1, e, r);
        Aplicar(s);
        PonerTexto(ComboCantidad, TextoNumeroGeneral(r.Cantidad));
        break;
    }
    case 2:
        Aplicar(LleneCombosPolilineas(e, r));
        PonerTexto(ComboCantidad, TextoNumeroGeneral(r.Cantidad));
        break;
    case 3:
        Aplicar(LleneCombosEspirales(e, r));
        break;
    case 4:
        Aplicar(LleneCombosCirculos(e, r));
        break;
    case 5:
    case 16:
        Aplicar(LleneCombosEstribos(r));
        break;
    case 6:
        Aplicar(LleneCombosGanchos(r));
        break;
    case 7:
        Aplicar(LleneCombosMallas(e, r));
        break;
    case 8:
        Aplicar(LleneCombosAcordeones(r));
        break;
    case 9:
        Aplicar(LleneCombosEstribosTrapezoidales(r));
        break;
    case 11:
        Aplicar(LleneCombosTriangulos(r));
        break;
    case 13:
        Aplicar(LleneCombosTriangulos2(r));
        break;
    case 12:
        Aplicar(LleneCombosChipas(r));
        break;
    case 14:
        Aplicar(LleneCombosPaquetes(ComboDiametros->currentText(), r));
        break;
    case 17:
        Aplicar(LleneCombosJoist());
        break;
    default:
        MsgBox(QStringLiteral("Figura no reconocida"));
        return;
    }
    // Slots from 1 on are reshown through TextoMostradoSlot. Slot 0, the length, keeps its text as
    // it is.
    for (int k = 1; k < NumeroSlotsFigura; ++k)
        PonerTexto(ComboVariable[static_cast<size_t>(k)], TextoMostradoSlot(ComboVariable[static_cast<size_t>(k)]->currentText()));
    // The type is set only now, so the line below is the first one written for this figure.
    TipoFigura = tipo;
    HagaLineaDeDefinicion();
}

// Uses isHidden rather than isVisible, so a slot counts as shown even before the window itself is
// visible. Set-up, the line writers and Recordar all read this snapshot.
EstadoFigura FormaFiguras::Estado() const {
    EstadoFigura e;
    e.Cantidad = ComboCantidad->currentText();
    e.Diametro = ComboDiametros->currentText();
    for (size_t k = 0; k < NumeroSlotsFigura; ++k) {
        e.Variables[k] = ComboVariable[k]->currentText();
        e.Visibles[k] = !ComboVariable[k]->isHidden();
    }
    e.Campos = CamposFigura;
    e.NumeroCampos = NumeroCamposFigura;
    return e;
}

// Each text is set in turn, and the last one stays. Each change fires textChanged and so reaches
// the element editor on its own. An empty list leaves the field as it was.
void FormaFiguras::Escribir(const std::vector<QString>& escritos) {
    for (const QString& texto : escritos) TextoDefinicion->setText(texto);
}

// Writes nothing while TipoFigura is 0, that is, during set-up or after an unrecognised figure.
void FormaFiguras::HagaLineaDeDefinicion() {
    if (TipoFigura == 0) return;
    const EstadoFigura e = Estado();
    switch (TipoFigura) {
    case 1:
        return Escribir(HagaLineaDeDefinicionEstandar(e));
    case 15:
        return Escribir(HagaLineaDeDefinicionVarilla(e));
    case 2:
        return Escribir(HagaLineaDeDefinicionPOlilineas(e));
    case 3:
        return Escribir(HagaLineaDeDefinicionEspirales(e));
    case 4:
        return Escribir(HagaLineaDeDefinicionCirculos(e));
    case 5:
        return Escribir(HagaLineaDeDefinicionEstribos(e));
    case 16:
        return Escribir(HagaLineaDeDefinicionBURROS(e));
    case 6:
        return Escribir(HagaLineaDeDefinicionGanchos(e));
    case 7: {
        // A mesh line also needs the standard sheet width and length of the chosen mesh.
        const auto [ancho, largo] = HojaEstandarMalla(e.Diametro);
        return Escribir(HagaLineaDeDefinicionMallas(e, ancho, largo));
    }
    case 8:
        return Escribir(HagaLineaDeDefinicionAcordeones(e));
    case 9:
        return Escribir(HagaLineaDeDefinicionEstribosTrapezoidales(e));
    case 11:
        return Escribir(HagaLineaDeDefinicionTriangulos(e));
    case 13:
        return Escribir(HagaLineaDeDefinicionTriangulos2(e));
    case 12:
        return Escribir(HagaLineaDeDefinicionChipas(e));
    case 14:
        return Escribir(HagaLineaDeDefinicionPAQUETES(e));
    case 17:
        return Escribir(HagaLineaDeDefinicionJoist(e));
    default:
        MsgBox(QStringLiteral("Figura no reconocida"));
    }
}

// Starting after indice, focuses the first visible slot, or the accept button when none is left.
// An indice of -1 starts the search at slot 0.
void FormaFiguras::IraComboVaribleSiguiente(int indice) {
    for (int j = indice + 1; j < NumeroSlotsFigura; ++j) {
        if (!ComboVariable[static_cast<size_t>(j)]->isHidden()) {
            ComboVariable[static_cast<size_t>(j)]->setFocus();
            return;
        }
    }
    COMACEPTAR->setFocus();
}

// Return in ComboCantidad moves to ComboDiametros, and from there to the first visible slot.
// Return and Enter are consumed, while Space moves focus and still passes through.
bool FormaFiguras::eventFilter(QObject* objeto, QEvent* evento) {
    if (EsTeclaDePaso(evento)) {
        if (objeto == ComboCantidad) {
            ComboDiametros->setFocus();
        } else if (objeto == ComboDiametros) {
            IraComboVaribleSiguiente(-1);
        } else {
            for (int k = 0; k < NumeroSlotsFigura; ++k)
                if (objeto == ComboVariable[static_cast<size_t>(k)]) IraComboVaribleSiguiente(k);
        }
        // Enter only moves on; a blank is still typed.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Space) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Stores the current values in ValoresUltimaFigura, so the next set-up of a figure of the same
// type, through RecuerdoDeUltimaFigura, starts from them. Each type maps its slots to its own
// entries. A text beginning with 'E' is stored as -99.
void FormaFiguras::Recordar() {
    auto& v = ValoresUltimaFigura;
    v[5] = static_cast<float>(Val(ComboCantidad->currentText()));
    std::array<float, NumeroSlotsFigura> x{};
    for (size_t k = 1; k < NumeroSlotsFigura; ++k) {
        const QString t = ComboVariable[k]->currentText();
        x[k] = t.startsWith(QLatin1Char('E')) ? -99.0f : static_cast<float>(Val(t));
    }
    const auto visible = [this](int k) { return !ComboVariable[static_cast<size_t>(k)]->isHidden(); };
    switch (TipoFigura) {
    case 1:
    case 15:
        v[9] = static_cast<float>(Val(ComboVariable[0]->currentText()));
        v[7] = x[1];
        if (visible(2)) v[8] = x[2];
        break;
    case 2: {
        // The slots follow the variables in the order the set-up gave them.
        const ContadoresPolilinea c = CuentePlaceholdersPolilinea(PlantillaPolilinea(Estado()));
        size_t n = 0;
        // n is raised before use, so the first counted variable takes x[1]. With U and R present
        // and two letters, v[7], v[29], v[31] and v[32] take x[1] to x[4]. Storing stops once n
        // reaches NumeroSlotsFigura.
        const auto siguiente = [&](size_t indice) {
            if (++n < NumeroSlotsFigura) v[indice] = x[n];
        };
        if (c.U > 0) siguiente(7);
        if (c.L > 0) siguiente(8);
        if (c.R > 0) siguiente(29);
        if (c.Angulos > 0) siguiente(30);
        for (size_t j = 0; j < static_cast<size_t>(c.Letras); ++j) siguiente(31 + j);
        break;
    }
    case 3:
        v[15] = x[1];
        v[14] = x[2];
        break;
    case 4:
        v[14] = x[1];
        v[13] = x[2];
        if (visible(3)) v[12] = x[3];
        break;
    case 5:
    case 16:
        v[10] = x[1];
        v[11] = x[2];
        v[12] = x[3];
        break;
    case 6:
        v[11] = x[1];
        v[12] = x[2];
        break;
    case 7:
        v[21] = x[1];
        v[22] = x[2];
        if (visible(3))
            for (size_t k = 0; k < 4; ++k) v[23 + k] = x[3 + k];
        break;
    case 8:
        v[11] = x[1];
        // The two counts are rounded with CInt before being stored.
        v[16] = static_cast<float>(CInt(x[2]));
        v[17] = x[3];
        v[18] = static_cast<float>(CInt(x[4]));
        v[19] = x[5];
        break;
    case 9:
    case 13:
        v[10] = x[1];
        v[27] = x[2];
        v[11] = x[3];
        v[12] = x[4];
        break;
    case 11:
        v[10] = x[1];
        v[11] = x[2];
        v[12] = x[3];
        break;
    case 12:
    case 14:
        v[28] = x[1];
        break;
    case 17:
        break;
    default:
        MsgBox(QStringLiteral("Figura no reconocida"));
    }
}

// The element editor accepts the copied line first. Clearing the field afterwards copies an empty
// line into the editor. Recordar reads the combos, which are not cleared.
void FormaFiguras::ComAceptar_Click() {
    if (editor_ != nullptr) editor_->ComAceptar_Click();
    ComboCantidad->setFocus();
    TextoDefinicion->clear();
    LabelComentario->clear();
    Recordar();
}

// cerrada_ makes a second close only accept the event. Pixels are stored as twips, so a 480-pixel
// width is written as 7200. A catalogue-order save that fails is reported but does not stop the
// close.
void FormaFiguras::closeEvent(QCloseEvent* evento) {
    if (!cerrada_) {
        cerrada_ = true;
        auto& v = ValoresUltimaFigura;
        const QRect g = geometry();
        const QPoint lugar = PosicionEnAreaDeTrabajo(*this);
        v[1] = static_cast<float>(g.height() * kTwipsPorPixel);
        v[2] = static_cast<float>(g.width() * kTwipsPorPixel);
        v[3] = static_cast<float>(lugar.x() * kTwipsPorPixel);
        v[4] = static_cast<float>(lugar.y() * kTwipsPorPixel);
        GuardarUltimaFigura();
        if (!GuardarCatalogoIconos(Catalogo))
            MsgBox(QStringLiteral("No se pudo guardar el orden de las figuras en ") + Catalogo.Archivo);
        VentanaFigurasAbierta = 0;
        // The element editor is centred again: in the main window's area when it is a document there
        // (never the main window itself), else on the screen.
        if (QWidget* documento = DocumentoDe(editor_))
            CentrarEnArea(*documento);
        else if (editor_ != nullptr && editor_->window() != window() && editor_->window() != parentWidget())
            CentrarForma(*editor_->window());
    }
    evento->accept();
}

// The constructor records the new window in `abierta`, so the result of new is not kept.
// WA_DeleteOnClose frees the window on close, and the destructor then clears `abierta`. Placement
// is done only for a new window.
void MostrarFormaFiguras(FormaElemento* editor, QWidget* padre) {
    const bool nueva = abierta == nullptr;
    if (nueva) new FormaFiguras(editor, padre);
    FormaFiguras* forma = abierta;
    forma->show();
    forma->raise();
    if (!nueva) return;
    // Shown, the window has its final size: it stays inside the work area.
    ColocarEnAreaDeTrabajo(*forma, PosicionEnAreaDeTrabajo(*forma));
    // The element editor stands beside the catalogue.
    if (QWidget* documento = DocumentoDe(editor))
        ColocarJuntoA(*documento, *forma);
    else if (editor != nullptr && editor->window() != forma->window() && editor->window()->isWindow() &&
             editor->window() != padre)
        editor->window()->move(forma->geometry().right(), forma->geometry().top());
}

// Null when no catalogue window is open.
FormaFiguras* FormaFigurasAbierta() { return abierta; }
