/*
 * A non-modal picker window for ABCD figures: an icon grid read from the edition's ABCD catalogue,
 * and boxes for figure, quantity, diameter and dimensions A–E. Every edit composes a line through
 * ConstruyaLineaABCD, revises it with RevisionLineaEsquemasNumerados and shows the result in
 * LabelNota. When HayError is zero, the result is also written into the element editor's
 * definition box, and Accept presses the editor's own Accept. Only one window exists at a time:
 * the file-level pointer abierta and VentanaABCDAbierta are set by the constructor and cleared by
 * the destructor. Closing stores the window's place, the chosen diameter and the icon order.
 */
#include "editores/FormasABCD.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "archivos/SesionDeListas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/TiposFigura.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "editores/FormaEdicionPolilineas.h"
#include "editores/FormaFiguras.h"
#include "editores/LineasABCD.h"
#include "elementos/FormaElemento.h"
#include "elementos/VentanasEditor.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "plataforma/AreaTrabajoQt.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// Remembered sizes and places are kept in units of 15 per pixel. For example, a stored 9000 gives
// 600 pixels.
constexpr int kTwipsPorPixel = 15;
// Each grid cell is 64 pixels; icons are scaled to 60 to leave a margin, and the large view is
// 128.
constexpr int kTamanoIcono = 64;
// The single open window, or nullptr; MostrarFormasABCD and the editor hook go through it.
FormasABCD* abierta = nullptr;

}  // namespace

// Picks the catalogue file and extension by edition; when Torvalle is set it wins over Brontal.
// When no existing file matches regardless of letter case, the plain path in FP is returned.
void CatalogoABCDDeEdicion(QString& archivo, QString& extension) {
    const QString fp = UnirRuta(CarpetaPrograma(), QStringLiteral("\\FP"));
    QString nombre = QStringLiteral("ABCD.dat");
    extension = QStringLiteral(".ABCD");
    if (EdicionActiva.Torvalle) {
        nombre = QStringLiteral("ABCD-TR.dat");
        extension = QStringLiteral(".ABCDTR");
    } else if (EdicionActiva.Brontal) {
        nombre = QStringLiteral("ABCD-bront.dat");
        extension = QStringLiteral(".ABCDbront");
    }
    const QString ruta = UnirRuta(fp, nombre);
    const QString existente = BuscarSinMayusculas(ruta);
    archivo = existente.isEmpty() ? ruta : existente;
}

FormasABCD::FormasABCD(FormaElemento* editor, QWidget* padre) : QWidget(padre, Qt::Window), editor_(editor) {
    setObjectName(QStringLiteral("FormasABCD"));
    setWindowTitle(QStringLiteral("Figuras ABCD"));
    // Closing deletes the window; its destructor then clears abierta and the editor hook.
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
    // Line edits made here get the window's event filter, which selects their text on focus and
    // moves focus on Enter.
    const auto texto = [this](const char* nombre) {
        auto* t = new QLineEdit(Frame1);
        t->setObjectName(QString::fromLatin1(nombre));
        t->installEventFilter(this);
        return t;
    };
    const auto etiqueta = [this](const QString& titulo, const QString& nombre) {
        auto* l = new QLabel(titulo, Frame1);
        l->setObjectName(nombre);
        return l;
    };
    ImagenActual = etiqueta(QString(), QStringLiteral("ImagenActual"));
    ImagenActual->setFixedSize(2 * kTamanoIcono, 2 * kTamanoIcono);
    ImagenActual->setAlignment(Qt::AlignCenter);
    ImagenActual->setFrameShape(QFrame::Box);
    LabelElemento = etiqueta(QStringLiteral("Elemento"), QStringLiteral("LabelElemento"));
    TextoFigura = texto("TextoFigura");
    TextoCantidad = texto("TextoCantidad");
    ComboDiametros = new QComboBox(Frame1);
    ComboDiametros->setObjectName(QStringLiteral("ComboDiametros"));
    ComboDiametros->setEditable(true);
    // The diameter text may be typed freely but is never added as a new list entry.
    ComboDiametros->setInsertPolicy(QComboBox::NoInsert);
    ComboDiametros->installEventFilter(this);
    datos->addWidget(ImagenActual, 0, 0, 4, 1);
    datos->addWidget(LabelElemento, 0, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("Figura ABCD"), QStringLiteral("Label1")), 1, 1);
    datos->addWidget(TextoFigura, 1, 2);
    datos->addWidget(etiqueta(QStringLiteral("Cantidad"), QStringLiteral("LabelCantidad")), 2, 1);
    datos->addWidget(TextoCantidad, 2, 2);
    datos->addWidget(etiqueta(QStringLiteral("Diámetro"), QStringLiteral("LabelDiametro")), 3, 1);
    datos->addWidget(ComboDiametros, 3, 2);
    auto* cajas = new QHBoxLayout;
    // Entry 0 is empty, so slot i gets letter i: 1 is A through 5 is E.
    const char* letras[] = {"", "a", "b", "c", "d", "e"};
    for (int i = 1; i <= 5; ++i) {
        LabelVariable[size_t(i)] = etiqueta(QString::fromLatin1(letras[i]).toUpper(), QStringLiteral("LabelVariable_%1").arg(i));
        TextoABCD[size_t(i)] = new QLineEdit(Frame1);
        TextoABCD[size_t(i)]->setObjectName(QStringLiteral("TextoABCD_%1").arg(i));
        TextoABCD[size_t(i)]->setMaximumWidth(60);
        TextoABCD[size_t(i)]->installEventFilter(this);
        cajas->addWidget(LabelVariable[size_t(i)]);
        cajas->addWidget(TextoABCD[size_t(i)]);
    }
    datos->addLayout(cajas, 4, 0, 1, 4);
    LabelLongitudTotal = etiqueta(QStringLiteral("Longitud total"), QStringLiteral("LabelLongitudTotal"));
    ChLongitudTotal = new QCheckBox(QStringLiteral("Activar"), Frame1);
    ChLongitudTotal->setObjectName(QStringLiteral("ChLongitudTotal"));
    TextoLongitudTotal = texto("TextoLongitudTotal");
    TextoLongitudTotal->setEnabled(false);
    datos->addWidget(LabelLongitudTotal, 5, 0);
    datos->addWidget(ChLongitudTotal, 5, 1);
    datos->addWidget(TextoLongitudTotal, 5, 2);
    LabelNota = etiqueta(QString(), QStringLiteral("LabelNota"));
    LabelNota->setWordWrap(true);
    datos->addWidget(LabelNota, 6, 0, 1, 4);
    auto* botones = new QHBoxLayout;
    COMACEPTAR = new QPushButton(QStringLiteral("&ACEPTAR"), Frame1);
    COMACEPTAR->setObjectName(QStringLiteral("COMACEPTAR"));
    Button1 = new QPushButton(QStringLiteral("CERRAR"), Frame1);
    Button1->setObjectName(QStringLiteral("Button1"));
    botones->addWidget(COMACEPTAR);
    botones->addWidget(Button1);
    datos->addLayout(botones, 7, 0, 1, 4);

    // Opening: the length check only in its edition; the other picker windows close.
    for (QWidget* w : {static_cast<QWidget*>(LabelLongitudTotal), static_cast<QWidget*>(ChLongitudTotal),
                       static_cast<QWidget*>(TextoLongitudTotal)})
        w->setVisible(EdicionActiva.Brontal);
    // Any other picker window is closed before this one reads its catalogue.
    if (FormaFiguras* f = FormaFigurasAbierta()) f->close();
    if (FormaEdicionPolilineas* polilineas = VentanaEdicionPolilineas()) polilineas->close();
    QString archivo;
    QString extension;
    CatalogoABCDDeEdicion(archivo, extension);
    LeerCatalogoIconos(archivo, UnirRuta(CarpetaPrograma(), QStringLiteral("\\FP")), extension, CapacidadABCD, Catalogo);
    // Figura[0] stays null, so icon i is Figura[i] and shows catalogue entry i-1.
    Figura.push_back(nullptr);
    for (int i = 1; i <= NumeroFiguras(); ++i) {
        auto* icono = new IconoFigura(i, rejilla);
        icono->setObjectName(QStringLiteral("Figura_%1").arg(i));
        Figura.push_back(icono);
        connect(icono, &IconoFigura::elegida, this, &FormasABCD::Figura_MouseUp);
        connect(icono, &IconoFigura::soltada, this, &FormasABCD::Figura_DragDrop);
        // Hovering frames only the icon under the cursor and removes the frame from all the
        // others.
        connect(icono, &IconoFigura::encima, this, [this](int indice) {
            for (size_t j = 1; j < Figura.size(); ++j)
                Figura[j]->setFrameShape(static_cast<int>(j) == indice ? QFrame::Box : QFrame::NoFrame);
        });
    }
    LeerUltimoABCD();
    const auto& v = ValoresUltimoABCD;
    // The remembered place counts from the main window's work area, inside which the window opens.
    resize(int(v[2]) / kTwipsPorPixel, int(v[1]) / kTwipsPorPixel);
    ColocarEnAreaDeTrabajo(*this, QPoint(int(v[3]) / kTwipsPorPixel, int(v[4]) / kTwipsPorPixel));
    // Each entry carries its bar type, so a list that leaves types out never picks by position.
    for (int16_t i = 1; i <= NumeroBarras; ++i) {
        const auto& b = Barras[size_t(i)];
        // Only bars with a name and SoloPeso equal to 0 are listed; the item data holds the bar's
        // index in Barras.
        if (!b.Nomenclatura[1].isEmpty() && b.SoloPeso == 0) ComboDiametros->addItem(b.Nomenclatura[1], int(i));
    }
    const int recordado = int(ValoresUltimaFigura[6]);
    // An empty list selects nothing. A remembered index past the list falls back to 0: with 5
    // entries, a stored 7 selects entry 0.
    ComboDiametros->setCurrentIndex(ComboDiametros->count() == 0 ? -1 : (recordado > ComboDiametros->count() - 1 ? 0 : recordado));
    LocaliceTodasLasFiguras();

    connect(OrganizarIconos, &QPushButton::clicked, this, &FormasABCD::OrganizarIconos_Click);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    connect(COMACEPTAR, &QPushButton::clicked, this, &FormasABCD::ComAceptar_Click);
    // The total-length box is editable only while its checkbox is ticked.
    connect(ChLongitudTotal, &QCheckBox::toggled, TextoLongitudTotal, &QWidget::setEnabled);
    connect(TextoFigura, &QLineEdit::textChanged, this, &FormasABCD::TextoFigura_Change);
    connect(TextoCantidad, &QLineEdit::textChanged, this, &FormasABCD::CrearTexto);
    connect(ComboDiametros, &QComboBox::editTextChanged, this, &FormasABCD::CrearTexto);
    // A change in any box composes the line again, so the note and the editor follow each
    // keystroke.
    for (int i = 1; i <= 5; ++i) connect(TextoABCD[size_t(i)], &QLineEdit::textChanged, this, &FormasABCD::CrearTexto);

    abierta = this;
    // VentanaABCDAbierta is -1 while a window is open and 0 once it is closed.
    VentanaABCDAbierta = -1;
    // The hook captures no window; it goes through abierta, which the destructor resets before
    // clearing the hook.
    VentanasEditor().ElementoEnFigurasABCD = [](const QString& nombre) {
        if (abierta != nullptr) abierta->PonerElemento(nombre);
    };
    // Set after the connections, so its textChanged runs TextoFigura_Change and the first line is
    // composed at once.
    TextoFigura->setText(QStringLiteral("0"));
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

FormasABCD::~FormasABCD() {
    // Only the registered window resets the shared state, so any other instance leaves it alone.
    if (abierta == this) {
        abierta = nullptr;
        VentanaABCDAbierta = 0;
        VentanasEditor().ElementoEnFigurasABCD = nullptr;
    }
}

void FormasABCD::PonerElemento(const QString& nombre) { LabelElemento->setText(nombre); }

void FormasABCD::LocaliceTodasLasFiguras() {
    // The column count comes from the viewport width, with at least 4. For example, 700 pixels
    // gives 10 columns and 200 pixels gives 4.
    const int columnas = std::max(4, vsf->viewport()->width() / kTamanoIcono);
    for (int i = 1; i <= NumeroFiguras(); ++i) {
        IconoFigura* icono = Figura[size_t(i)];
        QPixmap imagen(Catalogo.Entradas[size_t(i - 1)].Icono);
        icono->setPixmap(imagen.isNull() ? QPixmap()
                                         : imagen.scaled(kTamanoIcono - 4, kTamanoIcono - 4, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
        icono->setToolTip(Catalogo.Entradas[size_t(i - 1)].Linea);
        // Icon i goes to column (i-1) % columnas and row (i-1) / columnas. With 4 columns, icon 6
        // sits at (64, 64).
        icono->move(((i - 1) % columnas) * kTamanoIcono, ((i - 1) / columnas) * kTamanoIcono);
        icono->show();
    }
    // The height allows NumeroFiguras / columnas + 1 rows. For example, 8 icons in 4 columns get 3
    // rows, one of them empty.
    rejilla->resize(columnas * kTamanoIcono, (NumeroFiguras() / columnas + 1) * kTamanoIcono);
}

void FormasABCD::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    LocaliceTodasLasFiguras();
}

void FormasABCD::OrganizarIconos_Click() {
    // The mode is read from the button text. Arranging hides the data frame and makes every icon
    // draggable; pressing again reverses both.
    const bool organizar = OrganizarIconos->text() == QLatin1String("Organizar Iconos");
    Frame1->setVisible(!organizar);
    for (size_t i = 1; i < Figura.size(); ++i) Figura[i]->Arrastrable = organizar;
    OrganizarIconos->setText(organizar ? QStringLiteral("Adicionar datos") : QStringLiteral("Organizar Iconos"));
}

void FormasABCD::Figura_DragDrop(int origen, int destino) {
    if (origen == destino) return;
    // After the entries are swapped, the grid is redrawn and the figure text is resolved again,
    // since its entry may now sit at another position.
    IntercambieEntradas(Catalogo, origen, destino);
    LocaliceTodasLasFiguras();
    TextoFigura_Change();
}

void FormasABCD::Figura_MouseUp(int indice) {
    if (indice < 1 || indice > NumeroFiguras()) return;
    // The first word of the entry's line, with whitespace collapsed, becomes the figure text; its
    // textChanged then selects the figure.
    TextoFigura->setText(Catalogo.Entradas[size_t(indice - 1)].Linea.simplified().section(QLatin1Char(' '), 0, 0));
    TextoCantidad->setFocus();
}

void FormasABCD::TextoFigura_Change() {
    // A result below 1 means no catalogue entry matches the typed definition, so the view is
    // cleared.
    FiguraSeleccionada = NFiguraSegunDefinicion(Catalogo, TextoFigura->text().trimmed());
    if (FiguraSeleccionada < 1) {
        ImagenActual->clear();
    } else {
        const EntradaIcono& e = Catalogo.Entradas[size_t(FiguraSeleccionada - 1)];
        QPixmap vista(e.Vista);
        ImagenActual->setPixmap(vista.isNull() ? QPixmap()
                                               : vista.scaled(ImagenActual->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        if (editor_ != nullptr) LabelElemento->setText(editor_->textonombreelementoo->text());
        // Letter boxes the figure's line does not use are disabled, and CrearTexto passes these
        // enabled flags on.
        const std::array<bool, 5> usadas = LetrasUsadas(e.Linea);
        for (int i = 1; i <= 5; ++i) TextoABCD[size_t(i)]->setEnabled(usadas[size_t(i - 1)]);
    }
    // The line is composed even when no figure matched, so the note always shows the current
    // revision.
    CrearTexto();
}

void FormasABCD::CrearTexto() {
    std::array<QString, 5> dimensiones;
    std::array<bool, 5> habilitadas{};
    for (int i = 1; i <= 5; ++i) {
        dimensiones[size_t(i - 1)] = TextoABCD[size_t(i)]->text();
        habilitadas[size_t(i - 1)] = TextoABCD[size_t(i)]->isEnabled();
    }
    LineaABCD = ConstruyaLineaABCD(TextoCantidad->text(), TextoFigura->text(), ComboDiametros->currentText(), dimensiones,
                                   habilitadas);
    RevisionLineaEsquemasNumerados(Catalogo, LineaABCD, LineaResultante);
    LabelNota->setText(LineaResultante);
    // When HayError is non-zero after the revision, the note shows the result but the editor's
    // definition is left as it was.
    if (HayError != 0) return;
    if (editor_ != nullptr) editor_->TextoDefinicion->setText(LineaResultante);
}

void FormasABCD::FocoAlProximo(int indice) {
    // Moves focus to the first enabled letter box after indice. When there is none, Accept is
    // focused and pressed, so Enter in the last used box accepts.
    for (int j = indice + 1; j <= 5; ++j) {
        if (TextoABCD[size_t(j)]->isEnabled()) {
            TextoABCD[size_t(j)]->setFocus();
            return;
        }
    }
    COMACEPTAR->setFocus();
    ComAceptar_Click();
}

bool FormasABCD::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Selecting is deferred until the focus event has been handled, so the whole text ends up
        // selected.
        if (auto* t = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
    }
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        // Enter moves from figure to quantity to diameter, then to the total length when it is
        // checked in the Brontal edition, then through the letter boxes to Accept. Space also
        // advances from the diameter and length boxes.
        const bool longitud = ChLongitudTotal->isChecked() && EdicionActiva.Brontal;
        if (enter && objeto == TextoFigura) {
            TextoCantidad->setFocus();
        } else if (enter && objeto == TextoCantidad) {
            ComboDiametros->setFocus();
        } else if ((enter || k == Qt::Key_Space) && objeto == ComboDiametros) {
            if (longitud) {
                TextoLongitudTotal->setFocus();
            } else {
                FocoAlProximo(0);
            }
        } else if ((enter || k == Qt::Key_Space) && objeto == TextoLongitudTotal) {
            FocoAlProximo(0);
        } else if (enter) {
            for (int i = 1; i <= 5; ++i)
                if (objeto == TextoABCD[size_t(i)]) FocoAlProximo(i);
        }
    }
    // The filter never consumes an event; each key also reaches its box.
    return QWidget::eventFilter(objeto, evento);
}

void FormasABCD::ComAceptar_Click() {
    CrearTexto();
    if (ChLongitudTotal->isChecked() && EdicionActiva.Brontal) {
        // The composed line's length is compared with the typed total within 0.01. For example,
        // 2.345 against 2.35 passes, while 2.30 shows the error and keeps focus on the box.
        const float longitud = LineasAnalizadas[0].Longitud;
        const float pedida = static_cast<float>(Val(TextoLongitudTotal->text()));
        if (std::abs(longitud - pedida) > 0.01f) {
            MsgBox(QStringLiteral("Error de longitud total   ") + TextoLongitudTotal->text() + QStringLiteral(" <>  ") + Str(longitud));
            TextoLongitudTotal->setFocus();
            return;
        }
    }
    if (HayError != 0) return;
    if (editor_ != nullptr) {
        editor_->TextoDefinicion->setText(LineaResultante);
        editor_->ComAceptar_Click();
    }
    TextoFigura->setFocus();
}

void FormasABCD::closeEvent(QCloseEvent* evento) {
    // cerrada_ keeps a second close event from saving and re-centring again.
    if (!cerrada_) {
        cerrada_ = true;
        auto& v = ValoresUltimoABCD;
        const QRect g = geometry();
        const QPoint lugar = PosicionEnAreaDeTrabajo(*this);
        // Size and place are stored as pixels × 15. For example, 600 pixels is stored as 9000,
        // which the constructor divides back.
        v[1] = float(g.height() * kTwipsPorPixel);
        v[2] = float(g.width() * kTwipsPorPixel);
        v[3] = float(lugar.x() * kTwipsPorPixel);
        v[4] = float(lugar.y() * kTwipsPorPixel);
        // No selection (-1) is stored as entry 0.
        ValoresUltimaFigura[6] = float(std::max(0, ComboDiametros->currentIndex()));
        GuardarUltimoABCD();
        // The icon order is written back to the catalogue file; a failure is only reported and the
        // window still closes.
        if (!GuardarCatalogoIconos(Catalogo))
            MsgBox(QStringLiteral("No se pudo guardar el orden de las figuras en ") + Catalogo.Archivo);
        VentanaABCDAbierta = 0;
        // The element editor is centred again: in the main window's area when it is a document there
        // (never the main window itself), else on the screen.
        if (QWidget* documento = DocumentoDe(editor_))
            CentrarEnArea(*documento);
        else if (editor_ != nullptr && editor_->window() != window() && editor_->window() != parentWidget())
            CentrarForma(*editor_->window());
    }
    evento->accept();
}

void MostrarFormasABCD(FormaElemento* editor, QWidget* padre) {
    // When a window is open it is only shown and raised, and it keeps the editor it was made with.
    const bool nueva = abierta == nullptr;
    // The constructor registers itself in abierta, so the pointer returned by new is not needed.
    if (nueva) new FormasABCD(editor, padre);
    abierta->show();
    abierta->raise();
    // Shown, the window has its final size: it stays inside the work area.
    if (nueva) ColocarEnAreaDeTrabajo(*abierta, PosicionEnAreaDeTrabajo(*abierta));
}

FormasABCD* FormasABCDAbierta() { return abierta; }
