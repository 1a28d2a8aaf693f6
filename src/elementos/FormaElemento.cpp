/*
 * Implements the element editor window: a list of the open schedule's elements, a list of the
 * chosen element's definition lines with a drawing of the selected one, and a line panel opened by
 * growing the window's height. The choice flows from ListaElementos_Click, which fills the line
 * list, to ListaRefuerzo_Click, which sets LineaSeleccionada and LineaActual. In the panel, the
 * five part boxes compose TextoDefinicion, whose change checks the line, previews it and enables
 * ACEPTAR. Every table change goes through the element operations (AdicionarElemento,
 * CopiarElementos, AceptarLineaEnElemento and the rest), after which the lists are refilled and a
 * row is chosen again. The window is created once by Elemento() and released by
 * DescargarElemento().
 */
#include "elementos/FormaElemento.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "cartilla/ListasFiguras.h"
#include "archivos/SesionDeListas.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "catalogos/ControlLista.h"
#include "entorno/Edicion.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasPantalla.h"
#include "elementos/Elementos.h"
#include "elementos/FormaImportarElementos.h"
#include "elementos/RevisionLinea.h"
#include "elementos/VentanasEditor.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoVB.h"
#include "plataforma/TextoGuardableQt.h"

// Called with each newly created editor before Form_Load, so the hosting parent already exists
// when LocaliceObjetos, PonerAltoTwips and Centrar3 measure and place the window.
std::function<void(FormaElemento*)> AlojarFormaElemento;

namespace {

// The editor handed out by Elemento(). The destructor and DescargarElemento reset it, so a later
// call builds a new one.
FormaElemento* unica = nullptr;

// Converts twips to pixels, rounded to nearest. If TwipsPorPixel were 15, 750 twips would give 50
// pixels.
int Px(double twips) {
    return int(twips / TwipsPorPixel + 0.5);
}
double Twips(int pixeles) {
    return pixeles * TwipsPorPixel;
}

// Places a widget from a design box in twips. Each coordinate is rounded on its own.
void Colocar(QWidget* w, double izquierda, double arriba, double ancho, double alto) {
    w->setGeometry(Px(izquierda), Px(arriba), Px(ancho), Px(alto));
}

// The inverse of Colocar: the widget's present box given back in twips, for the layout
// calculation.
CajaTwips CajaDe(const QWidget* w) {
    return CajaTwips{Twips(w->x()), Twips(w->y()), Twips(w->width()), Twips(w->height())};
}

void ColorTexto(QWidget* w, int32_t rgb) {
    QPalette p = w->palette();
    // Only the WindowText role changes, and that is the role a QLabel draws its text with.
    p.setColor(QPalette::WindowText, ColorDeRGB(rgb));
    w->setPalette(p);
}

// The design pictures: drawn here, as the window carries no picture files of its own.
QPixmap PinturaDeDiseno(ImagenEditor imagen, QSize tamano) {
    // An empty size, as from a widget not yet sized, falls back to 30 by 30 pixels.
    QPixmap p(tamano.isEmpty() ? QSize(30, 30) : tamano);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the antialiased edge of the rounded rectangle stays inside the pixmap.
    const QRectF r(1, 1, p.width() - 2, p.height() - 2);
    auto texto = [&](const QString& t, const QColor& fondo, const QColor& tinta, int puntos) {
        pintor.setBrush(fondo);
        pintor.setPen(Qt::NoPen);
        pintor.drawRoundedRect(r, 4, 4);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPointSize(puntos);
        pintor.setFont(f);
        pintor.setPen(tinta);
        pintor.drawText(r, Qt::AlignCenter, t);
    };
    // Mail and web pictures get a symbol, Ninguna stays transparent, and every other picture gets
    // its edition's word in large bold type.
    switch (imagen) {
        case ImagenEditor::EmailX:
        case ImagenEditor::EmailKrastel:
        case ImagenEditor::EmailDruvel:
            texto(QStringLiteral("@"), QColor(30, 90, 160), Qt::white, 14);
            break;
        case ImagenEditor::WWWX:
        case ImagenEditor::WWWKrastel:
        case ImagenEditor::WWWDruvel:
            texto(QStringLiteral("www"), QColor(40, 130, 70), Qt::white, 9);
            break;
        case ImagenEditor::Ninguna:
            break;
        default: {
            static const std::map<ImagenEditor, const char*> nombres{
                {ImagenEditor::Ulmeta0, "ULMETA"},  {ImagenEditor::Ulmeta1, "ULMETA"},
                {ImagenEditor::Krastel, "KRASTEL"}, {ImagenEditor::MaBe, "MARBETA"},
                {ImagenEditor::Pellux, "PELLUX"},   {ImagenEditor::Quillon, "QUILLON"},
                {ImagenEditor::Penvari, "PENVARI"}, {ImagenEditor::Kestra, "KESTRA"}};
            // A value missing from the map draws the background with no word.
            const auto it = nombres.find(imagen);
            texto(QString::fromLatin1(it == nombres.end() ? "" : it->second), QColor(28, 52, 84), QColor(235, 200, 90),
                  18);
        }
    }
    return p;
}

QPixmap PinturaDeArchivo(const QString& ruta) {
    QImageReader lector(ruta);
    // The format is taken from the file's content, not its extension. A file that cannot be read
    // gives a null image, and so a null pixmap.
    lector.setDecideFormatFromContent(true);
    return QPixmap::fromImage(lector.read());
}

// The object name of each picture label. Ninguna and any value outside the switch give an empty
// string.
const char* NombreImagen(ImagenEditor i) {
    switch (i) {
        case ImagenEditor::Ulmeta0:
            return "ImagenUlmeta(0)";
        case ImagenEditor::Ulmeta1:
            return "ImagenUlmeta(1)";
        case ImagenEditor::Krastel:
            return "ImagenKrastel";
        case ImagenEditor::MaBe:
            return "ImagenMaBe";
        case ImagenEditor::Pellux:
            return "ImagenPellux";
        case ImagenEditor::Quillon:
            return "ImagenQuillon";
        case ImagenEditor::Penvari:
            return "ImagenPenvari";
        case ImagenEditor::Kestra:
            return "ImagenKestra";
        case ImagenEditor::EmailX:
            return "ImagenEmailX";
        case ImagenEditor::WWWX:
            return "ImagenWWWX";
        case ImagenEditor::EmailKrastel:
            return "ImagenEmailKrastel";
        case ImagenEditor::WWWKrastel:
            return "ImagenWWWKrastel";
        case ImagenEditor::EmailDruvel:
            return "ImagenEmailDruvel";
        case ImagenEditor::WWWDruvel:
            return "ImagenWWWDruvel";
        case ImagenEditor::Ninguna:
            break;
    }
    return "";
}

// Design places (twips).
constexpr double AltoLogoDiseno = 750;
// Frame1 starts right below the logo strip, and the line panel starts right below Frame1.
constexpr double ArribaFrame1 = AltoLogoDiseno;
constexpr double AnchoFrame1 = 10500;
constexpr double AltoFrame1 = 5000;
// Caption and borders of a window, in twips.
constexpr double MarcoVentana = 450;
// The height of FrameLineaDefinicion, the panel shown only while the window is tall enough.
constexpr double AltoPanel = 3500;

}  // namespace

// ---------------------------------------------------------------- a label that answers clicks

EtiquetaPulsable::EtiquetaPulsable(QWidget* padre) : QLabel(padre) {
    // Tracking makes mouseMoveEvent fire with no button held, which the header hover colouring
    // needs.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    // Only a left-button release emits pulsada. Other buttons do nothing.
    if (evento->button() == Qt::LeftButton) Q_EMIT pulsada();
}

void EtiquetaPulsable::mouseMoveEvent(QMouseEvent*) {
    // Emitted on every move over the label. The editor uses it to recolour the headers.
    Q_EMIT encima();
}

// ---------------------------------------------------------------- construction and load

FormaElemento::FormaElemento(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FormaElemento"));
    // The controls must exist before MostrarTitulos is installed, because that hook writes
    // straight into the sequence labels.
    ConstruirControles();
    ::MostrarTitulos = [this](const TitulosCartilla& t) {
        // Rows 0 and 1 of the sequence labels. In each row, the order text and the quotation text
        // take the same colour.
        for (size_t w = 0; w < 2; ++w) {
            Labelsecuenciapedido[w]->setText(t.Pedido[w]);
            ColorTexto(Labelsecuenciapedido[w], t.Color[w]);
            LabelsecuenciaCotizacion[w]->setText(t.Cotizacion[w]);
            ColorTexto(LabelsecuenciaCotizacion[w], t.Color[w]);
        }
    };
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

FormaElemento::~FormaElemento() {
    // Resets the single-instance pointer only if it still points here. DescargarElemento resets it
    // first. The title hook is then dropped, so nothing writes into the destroyed labels.
    if (unica == this) unica = nullptr;
    ::MostrarTitulos = nullptr;
}

// Creates every widget at fixed twip positions. The numbers only matter relative to one another
// and to Frame1 and FrameLineaDefinicion, which LocaliceObjetos may move as units.
void FormaElemento::ConstruirControles() {
    auto boton = [](QWidget* padre, const char* nombre, const QString& titulo) {
        auto* b = new QPushButton(titulo, padre);
        b->setObjectName(QString::fromLatin1(nombre));
        // No button is auto-default, so Enter in a box reaches the event filter and the
        // returnPressed handler instead of pressing a button.
        b->setAutoDefault(false);
        return b;
    };
    auto etiqueta = [](QWidget* padre, const QString& nombre, const QString& texto = QString()) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(nombre);
        return l;
    };
    auto caja = [](QWidget* padre, const char* nombre) {
        auto* t = new QLineEdit(padre);
        t->setObjectName(QString::fromLatin1(nombre));
        return t;
    };
    auto lista = [](QWidget* padre, const char* nombre) {
        auto* l = new QListWidget(padre);
        l->setObjectName(QString::fromLatin1(nombre));
        // Extended selection lets copy and delete act on several rows at once. Elegidos reads that
        // selection.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return l;
    };

    // The design pictures; the layout shows the edition's logo and hands the others to the links.
    for (ImagenEditor i :
         {ImagenEditor::Ulmeta0, ImagenEditor::Ulmeta1, ImagenEditor::Krastel, ImagenEditor::MaBe, ImagenEditor::Pellux,
          ImagenEditor::Quillon, ImagenEditor::Penvari, ImagenEditor::Kestra, ImagenEditor::EmailX, ImagenEditor::WWWX,
          ImagenEditor::EmailKrastel, ImagenEditor::WWWKrastel, ImagenEditor::EmailDruvel, ImagenEditor::WWWDruvel}) {
        QLabel* l = etiqueta(this, QString::fromLatin1(NombreImagen(i)));
        // Depends on the enum's order: every value from EmailX on is a link picture, 450 twips
        // square, and the ones before it are logos.
        const bool enlace = i >= ImagenEditor::EmailX;
        Colocar(l, 0, 0, enlace ? 450 : 3600, enlace ? 450 : AltoLogoDiseno);
        // Painted after Colocar so the picture matches the label's pixel size.
        l->setPixmap(PinturaDeDiseno(i, l->size()));
        // All pictures start hidden. LocaliceObjetos shows only the one chosen as logo.
        l->hide();
        imagenes_[i] = l;
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Colocar(Frame1, 0, ArribaFrame1, AnchoFrame1, AltoFrame1);

    LabeLCabecera1 = new EtiquetaPulsable(Frame1);
    LabeLCabecera1->setObjectName(QStringLiteral("LabeLCabecera1"));
    LabeLCabecera1->setToolTip(QStringLiteral("Cabecera Principal"));
    Colocar(LabeLCabecera1, 120, 60, 5000, 270);
    LabelCabecera2 = new EtiquetaPulsable(Frame1);
    LabelCabecera2->setObjectName(QStringLiteral("LabelCabecera2"));
    LabelCabecera2->setToolTip(QStringLiteral("Cabecera Secundaria"));
    Colocar(LabelCabecera2, 120, 330, 5000, 270);
    for (EtiquetaPulsable* l : {LabeLCabecera1, LabelCabecera2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    for (size_t w = 0; w < 2; ++w) {
        Labelsecuenciapedido[w] = etiqueta(Frame1, QStringLiteral("Labelsecuenciapedido(%1)").arg(w));
        // The two sequence rows are 270 twips apart, at the height of the two header lines.
        Colocar(Labelsecuenciapedido[w], 5300, 60 + 270.0 * double(w), 3000, 270);
        LabelsecuenciaCotizacion[w] = etiqueta(Frame1, QStringLiteral("LabelsecuenciaCotizacion(%1)").arg(w));
        Colocar(LabelsecuenciaCotizacion[w], 8350, 60 + 270.0 * double(w), 2000, 270);
    }

    FrListaElementos = new QGroupBox(QStringLiteral("Elemento"), Frame1);
    FrListaElementos->setObjectName(QStringLiteral("FrListaElementos"));
    Colocar(FrListaElementos, 60, 660, 3660, 4200);
    ListaElementos = lista(FrListaElementos, "ListaElementos");
    Colocar(ListaElementos, 120, 300, 3420, 2400);
    textonombreelementoo = caja(FrListaElementos, "textonombreelementoo");
    Colocar(textonombreelementoo, 120, 2760, 2520, 360);
    ComAceptarNombre = boton(FrListaElementos, "ComAceptarNombre", QStringLiteral("Aceptar"));
    Colocar(ComAceptarNombre, 2700, 2745, 840, 390);
    // Hidden until a name is typed or an element is double-clicked (see eventFilter).
    ComAceptarNombre->hide();
    ComAdicionarElemento = boton(FrListaElementos, "ComAdicionarElemento", QStringLiteral("Nuevo"));
    ComCopiarElemento = boton(FrListaElementos, "ComCopiarElemento", QStringLiteral("Copiar"));
    ComEliminarElemento = boton(FrListaElementos, "ComEliminarElemento", QStringLiteral("Eliminar"));
    Colocar(ComAdicionarElemento, 120, 3220, 1100, 420);
    Colocar(ComCopiarElemento, 1280, 3220, 1100, 420);
    Colocar(ComEliminarElemento, 2440, 3220, 1100, 420);
    ImportarElemento = boton(FrListaElementos, "ImportarElemento", QStringLiteral("Importar elementos"));
    Colocar(ImportarElemento, 120, 3690, 3420, 420);

    FrRefuerzo = new QGroupBox(QStringLiteral("Refuerzo"), Frame1);
    FrRefuerzo->setObjectName(QStringLiteral("FrRefuerzo"));
    Colocar(FrRefuerzo, 3780, 660, 6660, 4200);
    ListaRefuerzo = lista(FrRefuerzo, "ListaRefuerzo");
    Colocar(ListaRefuerzo, 120, 300, 3360, 3300);
    PicFigura = new CajaDibujoWidget(FrRefuerzo);
    PicFigura->setObjectName(QStringLiteral("PicFigura"));
    Colocar(PicFigura, 3540, 300, 3000, 3300);
    ComAdicionarLineaDefinicion = boton(FrRefuerzo, "ComAdicionarLineaDefinicion", QStringLiteral("Adicionar"));
    ComEditarLineaDefinicion = boton(FrRefuerzo, "ComEditarLineaDefinicion", QStringLiteral("Editar"));
    ComCopiarLineaDefinicion = boton(FrRefuerzo, "ComCopiarLineaDefinicion", QStringLiteral("Copiar"));
    ComEliminarLineaDeDefinicion = boton(FrRefuerzo, "ComEliminarLineaDeDefinicion", QStringLiteral("Eliminar"));
    double x = 120;
    for (QPushButton* b : {ComAdicionarLineaDefinicion, ComEditarLineaDefinicion, ComCopiarLineaDefinicion,
                           ComEliminarLineaDeDefinicion}) {
        // Four buttons 1560 twips wide with 60-twip gaps, so their left edges are at 120, 1740,
        // 3360 and 4980.
        Colocar(b, x, 3690, 1560, 420);
        x += 1620;
    }

    SSHotLink2 = new QToolButton(this);
    SSHotLink2->setObjectName(QStringLiteral("SSHotLink2"));
    Colocar(SSHotLink2, 9000, 75, 600, 600);
    SSHotLink1 = new QToolButton(this);
    SSHotLink1->setObjectName(QStringLiteral("SSHotLink1"));
    Colocar(SSHotLink1, 9750, 75, 600, 600);
    for (QToolButton* b : {SSHotLink1, SSHotLink2}) {
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
    }

    FrameLineaDefinicion = new QFrame(this);
    FrameLineaDefinicion->setObjectName(QStringLiteral("FrameLineaDefinicion"));
    FrameLineaDefinicion->setFrameShape(QFrame::StyledPanel);
    Colocar(FrameLineaDefinicion, 0, ArribaFrame1 + AltoFrame1, AnchoFrame1, AltoPanel);
    QWidget* p = FrameLineaDefinicion;
    // Tells add mode from edit mode. The panel starts in add mode.
    labelhaciendo = etiqueta(p, QStringLiteral("labelhaciendo"), QStringLiteral("ADICIONANDO"));
    Colocar(labelhaciendo, 120, 60, 3000, 270);
    QFont negrita = labelhaciendo->font();
    negrita.setBold(true);
    labelhaciendo->setFont(negrita);
    TextoDefinicion = caja(p, "TextoDefinicion");
    Colocar(TextoDefinicion, 120, 330, 7080, 390);
    COMACEPTAR = boton(p, "COMACEPTAR", QStringLiteral("ACEPTAR"));
    Colocar(COMACEPTAR, 7320, 315, 1440, 420);
    // Stays disabled until PonerMensaje receives a caption that begins with BIEN.
    COMACEPTAR->setEnabled(false);
    ComSalir = boton(p, "ComSalir", QStringLiteral("Cerrar"));
    Colocar(ComSalir, 8880, 315, 1440, 420);
    LabelMensaje = etiqueta(p, QStringLiteral("LabelMensaje"));
    Colocar(LabelMensaje, 120, 780, 7080, 300);
    LabelMensaje->setFont(negrita);
    Labelmensajesecundario = etiqueta(p, QStringLiteral("Labelmensajesecundario"));
    Colocar(Labelmensajesecundario, 120, 1080, 7080, 300);
    const char* partes[] = {"TextoCantidad", "TextoFigura", "TextoDiametro", "TextoDimensiones", "TextoFinales"};
    const char* titulos[] = {"Cantidad", "Figura.", "Diámetro (malla)", "Dimensiones", "Ganchos"};
    const double izquierdas[] = {120, 1080, 2040, 3780, 5940};
    const double anchos[] = {900, 900, 1680, 2100, 1260};
    QLineEdit** cajas[] = {&TextoCantidad, &TextoFigura, &TextoDiametro, &TextoDimensiones, &TextoFinales};
    // Each part gets a caption, a box at 1710 and a choice list at 2100, sharing one left edge and
    // width. The five columns span 120 to 7200 twips.
    for (int i = 0; i < 5; ++i) {
        QLabel* t = etiqueta(p, QStringLiteral("LabelParte(%1)").arg(i), QString::fromUtf8(titulos[i]));
        Colocar(t, izquierdas[i], 1440, anchos[i], 270);
        *cajas[i] = caja(p, partes[i]);
        Colocar(*cajas[i], izquierdas[i], 1710, anchos[i], 360);
    }
    QListWidget** listas[] = {&ListaCantidad, &ListaFigura, &ListaDiametro, &ListaDimensiones, &ListaFinales};
    const char* nombresListas[] = {"ListaCantidad", "ListaFigura", "ListaDiametro", "ListaDimensiones", "ListaFinales"};
    for (int i = 0; i < 5; ++i) {
        *listas[i] = new QListWidget(p);
        (*listas[i])->setObjectName(QString::fromLatin1(nombresListas[i]));
        Colocar(*listas[i], izquierdas[i], 2100, anchos[i], 1320);
    }
    // The scheme frame takes the place of the dimension and end lists while a scheme is active.
    FrOmision = new QGroupBox(QStringLiteral("Esquema Predefinido"), p);
    FrOmision->setObjectName(QStringLiteral("FrOmision"));
    // Spans 3780 to 7260 twips, covering the dimension column and the ends column that
    // RevisarEsquema hides.
    Colocar(FrOmision, 3780, 1980, 3480, 1500);
    VsOmision = new GrillaWidget(FrOmision);
    VsOmision->setObjectName(QStringLiteral("VsOmision"));
    Colocar(VsOmision, 60, 240, 1500, 1200);
    // Column 0 holds a variable's name and column 1 its value. The grid is editable so new values
    // can be typed.
    VsOmision->Cols(2);
    VsOmision->FixedCols(0);
    VsOmision->Editable(true);
    Picesquemapredefinido = new CajaDibujoWidget(FrOmision);
    Picesquemapredefinido->setObjectName(QStringLiteral("Picesquemapredefinido"));
    Colocar(Picesquemapredefinido, 1620, 240, 1800, 1200);
    // The canvas is sized now because RevisarEsquema may draw into it before the window is first
    // shown.
    Picesquemapredefinido->Lienzo().Redimensionar(Picesquemapredefinido->width(), Picesquemapredefinido->height());
    FrOmision->hide();
    ComEditarPOlilinea = boton(p, "ComEditarPOlilinea", QStringLiteral("Editar polilínea"));
    Colocar(ComEditarPOlilinea, 3300, 15, 2160, 300);
    ComEditarPOlilinea->hide();
    pICeSQUEMA = new CajaDibujoWidget(p);
    pICeSQUEMA->setObjectName(QStringLiteral("pICeSQUEMA"));
    Colocar(pICeSQUEMA, 7320, 780, 3000, 2640);
    // The pictures get their size now: the figures are drawn before the window is first shown.
    for (CajaDibujoWidget* c : {PicFigura, pICeSQUEMA}) {
        c->Lienzo().Redimensionar(c->width(), c->height());
        c->Lienzo().Cls();
    }

    // Handlers.
    // A click on another entry changes the current row (the choice runs then); a click on the
    // current entry changes nothing, so the click itself runs the choice.
    connect(ListaElementos, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0) ListaElementos_Click();
    });
    connect(ListaElementos, &QListWidget::itemClicked, this, [this] {
        // filaElementoAlPulsar_ is recorded on the mouse press in eventFilter. Equal rows mean the
        // click landed on the entry that was already current.
        if (ListaElementos->currentRow() == filaElementoAlPulsar_) ListaElementos_Click();
    });
    connect(ListaElementos, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click shows the accept button and runs the rename. A successful rename also
        // opens the panel in add mode.
        ComAceptarNombre->show();
        ComAceptarNombre_Click();
    });
    connect(ComAceptarNombre, &QPushButton::clicked, this, &FormaElemento::ComAceptarNombre_Click);
    connect(ComAdicionarElemento, &QPushButton::clicked, this, &FormaElemento::ComAdicionarElemento_Click);
    connect(ComCopiarElemento, &QPushButton::clicked, this, &FormaElemento::ComCopiarElemento_Click);
    connect(ComEliminarElemento, &QPushButton::clicked, this, &FormaElemento::ComEliminarElemento_Click);
    connect(ImportarElemento, &QPushButton::clicked, this, &FormaElemento::ImportarElemento_Click);
    connect(ListaRefuerzo, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0) ListaRefuerzo_Click();
    });
    connect(ListaRefuerzo, &QListWidget::itemClicked, this, [this] {
        if (ListaRefuerzo->currentRow() == filaLineaAlPulsar_) ListaRefuerzo_Click();
    });
    connect(ListaRefuerzo, &QListWidget::itemDoubleClicked, this, &FormaElemento::ListaRefuerzo_DblClick);
    connect(ComAdicionarLineaDefinicion, &QPushButton::clicked, this,
            &FormaElemento::ComAdicionarLineaDefinicion_Click);
    connect(ComEditarLineaDefinicion, &QPushButton::clicked, this, &FormaElemento::ComEditarLineaDefinicion_Click);
    connect(ComCopiarLineaDefinicion, &QPushButton::clicked, this, &FormaElemento::ComCopiarLineaDefinicion_Click);
    connect(ComEliminarLineaDeDefinicion, &QPushButton::clicked, this,
            &FormaElemento::ComEliminarLineaDeDefinicion_Click);
    connect(TextoDefinicion, &QLineEdit::textChanged, this, &FormaElemento::TextoDefinicion_Change);
    connect(TextoDefinicion, &QLineEdit::returnPressed, this, [this] {
        // Enter accepts only under the same condition that enables ACEPTAR, a check that began
        // with BIEN.
        if (COMACEPTAR->isEnabled()) ComAceptar_Click();
    });
    connect(COMACEPTAR, &QPushButton::clicked, this, &FormaElemento::ComAceptar_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaElemento::cOMsALIR_Click);
    connect(ComEditarPOlilinea, &QPushButton::clicked, this, &FormaElemento::ComEditarPOlilinea_Click);
    for (QLineEdit* t : {TextoCantidad, TextoDimensiones, TextoFinales})
        connect(t, &QLineEdit::textChanged, this, &FormaElemento::lleneDefinicion);
    connect(TextoFigura, &QLineEdit::textChanged, this, &FormaElemento::TextoFigura_Change);
    connect(VsOmision, &GrillaWidget::AfterEdit, this, &FormaElemento::VsOmision_AfterEdit);
    connect(TextoDiametro, &QLineEdit::textChanged, this, &FormaElemento::TextoDiametro_Change);
    // A click on a choice copies it into its box.
    connect(ListaCantidad, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { TextoCantidad->setText(i->text()); });
    connect(ListaDiametro, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { TextoDiametro->setText(i->text()); });
    connect(ListaFinales, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { TextoFinales->setText(i->text()); });
    connect(ListaDimensiones, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        // A polyline is built segment by segment.
        if (TextoFigura->text().trimmed().toUpper() == QLatin1String("P"))
            TextoDimensiones->setText(TextoDimensiones->text() + i->text() + QLatin1Char(' '));
        else
            TextoDimensiones->setText(i->text());
    });
    connect(ListaFigura, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        TextoFigura->setText(i->text());
        // The figure's family text becomes the tooltip of both the list and the box.
        const QString familia = Mensajesegunfigura(i->text());
        ListaFigura->setToolTip(familia);
        TextoFigura->setToolTip(familia);
    });
    connect(LabeLCabecera1, &EtiquetaPulsable::pulsada, this, &FormaElemento::Labelcabecera1_Click);
    connect(LabelCabecera2, &EtiquetaPulsable::pulsada, this, &FormaElemento::LabelCabecera2_Click);
    for (EtiquetaPulsable* l : {LabeLCabecera1, LabelCabecera2}) {
        connect(l, &EtiquetaPulsable::encima, this, [this, l] {
            // Both headers go back to black first, so only the header under the mouse ends up
            // blue.
            AjusteColores();
            ColorTexto(l, RGB(0, 0, 255));
        });
    }
    connect(SSHotLink2, &QToolButton::clicked, this, &FormaElemento::SSHotLink2_BeforeLink);
    connect(SSHotLink1, &QToolButton::clicked, this, &FormaElemento::SSHotLink1_Click);
    // The filter watches keys in these widgets and mouse presses in the two lists' viewports,
    // where a list receives its clicks.
    for (QObject* o : {static_cast<QObject*>(ListaElementos), static_cast<QObject*>(textonombreelementoo),
                       static_cast<QObject*>(TextoDefinicion), static_cast<QObject*>(ListaRefuerzo->viewport()),
                       static_cast<QObject*>(ListaElementos->viewport()), static_cast<QObject*>(TextoCantidad),
                       static_cast<QObject*>(TextoFigura), static_cast<QObject*>(TextoDiametro),
                       static_cast<QObject*>(TextoDimensiones)})
        o->installEventFilter(this);
}

// The order matters. LocaliceObjetos sets the width and the frame positions that the height and
// the centring then use. The lists and ranges must exist before any line is composed. Choosing row
// 0 last runs the choice for the first element.
void FormaElemento::Form_Load() {
    contactos_ = LeerContactosEditor(RutaContactosEditor());
    LocaliceObjetos();
    // The line area is shown only when the schedule holds at least one element.
    FrRefuerzo->setVisible(NumeroElementos[0] >= 1);
    // Starts closed: the client area ends 100 twips above the panel's top, since PonerAltoTwips
    // takes off MarcoVentana's 450.
    PonerAltoTwips(FrameLineaDefinicion->y() * TwipsPorPixel + 350);
    Centrar3(*this);
    LlenarListasAuxiliares();
    // A zero means unset. The standard mesh width and length then default to 2.35 and 6.00,
    // converted by LongitudEnUnidades.
    if (AnchoEstandarMallas == 0) AnchoEstandarMallas = LongitudEnUnidades(2.35f);
    if (LongitudEstandarMallas == 0) LongitudEstandarMallas = LongitudEnUnidades(6.00f);
    rangos_ = CalcularRangosDimension();
    VsOmision->Clear();
    VsOmision->ColWidth(0, 600);
    VsOmision->ColWidth(1, 600);
    LLenarListaElementos();
    if (NumeroElementos[0] >= 1) ListaElementos->setCurrentRow(0);
    llenarcabeceras();
}

bool FormaElemento::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (objeto == ListaElementos || objeto == textonombreelementoo) {
            // Typing in the name box or the list offers the name's acceptance; Enter accepts it.
            if (!tecla->text().isEmpty() || enter) ComAceptarNombre->show();
            if (enter) {
                ComAceptarNombre_Click();
                return true;
            }
        } else if (objeto == TextoDefinicion) {
            // Set before the key reaches the box, so the text change that follows already sees it.
            CambioPolilineaPorUsuario = -1;
        } else {
            // The way through the part boxes: Enter (or a blank, but in the dimensions) goes on to
            // the next box; the key itself still reaches its box.
            const bool blanco = tecla->key() == Qt::Key_Space;
            QLineEdit* siguiente = nullptr;
            if (objeto == TextoCantidad && (enter || blanco))
                siguiente = TextoFigura;
            else if (objeto == TextoFigura && (enter || blanco))
                siguiente = TextoDiametro;
            else if (objeto == TextoDiametro && (enter || blanco))
                siguiente = TextoDimensiones;
            else if (objeto == TextoDimensiones && enter)
                siguiente = TextoFinales;
            if (siguiente) {
                // The key is delivered to its own box first, so a blank typed after 12 in the
                // quantity box becomes part of that text. Then focus moves on, and the event is
                // consumed so it is not delivered twice.
                static_cast<QLineEdit*>(objeto)->event(evento);
                siguiente->setFocus();
                return true;
            }
        }
    } else if (evento->type() == QEvent::FocusIn && objeto == textonombreelementoo) {
        // Queued so the selection is made after the focus-in is fully handled. That way the whole
        // name ends up selected.
        QMetaObject::invokeMethod(
            textonombreelementoo, [this] { textonombreelementoo->selectAll(); }, Qt::QueuedConnection);
    } else if (evento->type() == QEvent::MouseButtonPress && objeto == ListaRefuerzo->viewport()) {
        CambioPolilineaPorUsuario = -1;
        // The current row is read before the press changes it, for the same-row test in the
        // itemClicked handler.
        filaLineaAlPulsar_ = ListaRefuerzo->currentRow();
    } else if (evento->type() == QEvent::MouseButtonPress && objeto == ListaElementos->viewport()) {
        // Same record for the element list.
        filaElementoAlPulsar_ = ListaElementos->currentRow();
    }
    // Every event not consumed above goes on to normal handling.
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- sizes

void FormaElemento::PonerAltoTwips(double twips) {
    // A window's height counts its caption and borders; the editor's own area is the rest.
    resize(width(), Px(twips - MarcoVentana));
    // In the main window's area the document's frame follows (the editor's size hint is its size).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->adjustSize();
    // The part revealed by growing is painted whole, the pictures and lists in it included.
    for (QWidget* w : findChildren<QWidget*>()) w->update();
    // The editor itself is repainted after its children.
    update();
}

QSize FormaElemento::sizeHint() const {
    // The hint equals the present size, so the sub-window's adjustSize wraps the editor exactly as
    // PonerAltoTwips and LocaliceObjetos sized it.
    return size();
}

double FormaElemento::AltoTwips() const {
    // The inverse of PonerAltoTwips: the client height in twips plus the caption and borders.
    return Twips(height()) + MarcoVentana;
}

bool FormaElemento::PanelAbierto() const {
    // The panel counts as open only when all of FrameLineaDefinicion lies within the client
    // height.
    return height() >= FrameLineaDefinicion->y() + FrameLineaDefinicion->height();
}

// Moves the parent sub-window, or the editor itself when it has no parent. The space is that
// window's parent area, or else the screen's available area. The window is centred across, and
// placed a quarter of the leftover height from the top after 1000 twips are set aside.
void FormaElemento::Centrar3(QWidget& forma) {
    QWidget* ventana = forma.parentWidget() ? forma.parentWidget() : &forma;
    QSize espacio;
    if (ventana->parentWidget())
        espacio = ventana->parentWidget()->size();
    else if (QScreen* pantalla = ventana->screen())
        espacio = pantalla->availableSize();
    const double izquierda = (Twips(espacio.width()) - Twips(ventana->width())) / 2;
    const double arriba = (Twips(espacio.height()) - Twips(ventana->height()) - 1000) / 4;
    // Negative offsets are clamped to 0, so a window larger than its space keeps its top-left
    // corner in view.
    ventana->move(std::max(0, Px(izquierda)), std::max(0, Px(arriba)));
}

void FormaElemento::AcortarParaCatalogo() {
    // Adding 350 twips leaves the client area 100 twips short of the panel's bottom edge, so
    // PanelAbierto answers false. The add and edit paths add 450 and reach that edge exactly.
    PonerAltoTwips(Twips(FrameLineaDefinicion->y() + FrameLineaDefinicion->height()) + 350);
}

// ---------------------------------------------------------------- layout by edition and headers

void FormaElemento::AplicarEnlace(QToolButton* boton, const EnlaceEditor& enlace) {
    // The layout's box replaces the design place only for a link marked as moved.
    if (enlace.Movido) Colocar(boton, enlace.Caja.Left, enlace.Caja.Top, enlace.Caja.Width, enlace.Caja.Height);
    // An image file named by the layout is used instead of the drawn design picture.
    const QPixmap pintura = enlace.ArchivoImagen.isEmpty() ? PinturaDeDiseno(enlace.Imagen, boton->size())
                                                           : PinturaDeArchivo(enlace.ArchivoImagen);
    boton->setIcon(QIcon(pintura));
    // The icon is 4 pixels smaller on each axis, leaving a 2-pixel margin inside the button.
    boton->setIconSize(boton->size() - QSize(4, 4));
    boton->setToolTip(enlace.Ayuda);
    boton->setVisible(enlace.Visible);
}

void FormaElemento::LocaliceObjetos() {
    // The window is made as wide as Frame1 plus 50 twips. That width and the design boxes below
    // are the measurements CalcularDisposicionEditor lays out from.
    const double ancho = Twips(Frame1->x() + Frame1->width()) + 50;
    resize(Px(ancho), height());
    MedidasEditor m;
    m.AnchoVentana = ancho;
    // One logo label's design box serves as the logo measurement.
    m.Logo = CajaDe(imagenes_[ImagenEditor::Kestra]);
    m.Correo = CajaDe(SSHotLink2);
    m.Web = CajaDe(SSHotLink1);
    disposicion_ = CalcularDisposicionEditor(EdicionActiva, contactos_, CarpetaPrograma(), m);
    // Every picture is hidden before the chosen logo is shown, so a repeated call leaves only one
    // visible.
    for (auto& [imagen, etiqueta] : imagenes_) etiqueta->hide();
    QLabel* logo = imagenes_[disposicion_.Logo];
    if (!disposicion_.ArchivoLogo.isEmpty()) {
        logo->setPixmap(PinturaDeArchivo(disposicion_.ArchivoLogo));
        logo->setScaledContents(true);
    }
    // The logo is either stretched to the window's width at its own height, or left at its own
    // size in the top-left corner.
    if (disposicion_.LogoAnchoVentana)
        Colocar(logo, 0, 0, ancho, Twips(logo->height()));
    else
        logo->move(0, 0);
    logo->show();
    // Under the logo, the frames follow its actual height, and the order sequence labels move to
    // fixed places.
    if (disposicion_.MarcosBajoLogo) {
        Frame1->move(0, logo->y() + logo->height());
        FrameLineaDefinicion->move(0, Frame1->y() + Frame1->height());
        Colocar(Labelsecuenciapedido[0], 500, 1200, 3000, 270);
        Colocar(Labelsecuenciapedido[1], 500, 1700, 3000, 270);
    }
    for (QLabel* l : LabelsecuenciaCotizacion) l->setVisible(disposicion_.CotizacionVisible);
    AplicarEnlace(SSHotLink2, disposicion_.Correo);
    AplicarEnlace(SSHotLink1, disposicion_.Web);
    // The targets are kept apart from the layout because the mail target may be replaced when the
    // mail link is clicked.
    destinoCorreo_ = disposicion_.Correo.Destino;
    destinoWeb_ = disposicion_.Web.Destino;
    // Raised so the link buttons stay above the logo, which may now cover their area.
    for (QToolButton* b : {SSHotLink1, SSHotLink2}) b->raise();
}

void FormaElemento::llenarcabeceras() {
    // For the edition with this flag, both headers are left-aligned from the window's middle, and
    // the second header is stacked right under the first.
    if (EdicionActiva.Ulmeta) {
        for (QLabel* l : {static_cast<QLabel*>(LabeLCabecera1), static_cast<QLabel*>(LabelCabecera2)}) {
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->move(width() / 2, l->y());
        }
        LabelCabecera2->move(LabelCabecera2->x(), LabeLCabecera1->y() + LabeLCabecera1->height());
    }
    LabeLCabecera1->setText(Cabecera1);
    LabelCabecera2->setText(Cabecera2);
    // The window title is the name of the work in the first header record.
    setWindowTitle(Cabeceras[0].NombreObra);
    MostrarTituloCartilla();
}

void FormaElemento::AjusteColores() {
    // Resets both headers to black. The hover handler then paints only the one under the mouse.
    ColorTexto(LabeLCabecera1, RGB(0, 0, 0));
    ColorTexto(LabelCabecera2, RGB(0, 0, 0));
}

void FormaElemento::Labelcabecera1_Click() {
    // The header editor gets the header number and the shown text, and its answer replaces the
    // label's text.
    LabeLCabecera1->setText(EditarCabeceraEditor(1, LabeLCabecera1->text()));
}

void FormaElemento::LabelCabecera2_Click() {
    LabelCabecera2->setText(EditarCabeceraEditor(2, LabelCabecera2->text()));
}

void FormaElemento::SSHotLink2_BeforeLink() {
    // The orders window is offered first. The mail target is then worked out for the active
    // edition, and nothing opens if HayError was set or the target is not allowed.
    if (VentanasEditor().MostrarPedidosPorInternet) VentanasEditor().MostrarPedidosPorInternet();
    destinoCorreo_ = DestinoCorreoAlPulsar(EdicionActiva, contactos_, destinoCorreo_);
    if (HayError != 0) return;
    if (!DestinoPermitido(destinoCorreo_)) return;
    // A host opener is used first. Otherwise the desktop opens the target with every blank
    // removed.
    if (VentanasEditor().AbrirEnlace)
        VentanasEditor().AbrirEnlace(destinoCorreo_);
    else
        QDesktopServices::openUrl(QUrl(destinoCorreo_.trimmed().remove(QLatin1Char(' '))));
}

void FormaElemento::SSHotLink1_Click() {
    // Same order as the mail link, but the web target is only trimmed, so blanks inside it are
    // kept.
    if (!DestinoPermitido(destinoWeb_)) return;
    if (VentanasEditor().AbrirEnlace)
        VentanasEditor().AbrirEnlace(destinoWeb_);
    else
        QDesktopServices::openUrl(QUrl(destinoWeb_.trimmed()));
}

// ---------------------------------------------------------------- element list

void FormaElemento::LLenarListaElementos() {
    // Emptied, the list has no current entry and says so (the main window follows the current one).
    ListaElementos->clear();
    // Row r holds element r+1, and every handler relies on this. The count is clamped to
    // 0..MaxElementos.
    for (int e = 1; e <= std::clamp<int>(NumeroElementos[0], 0, MaxElementos); ++e)
        ListaElementos->addItem(Elementos(0, e).Nombre);
}

void FormaElemento::LlenarListaRefuerzo(int16_t elemento) {
    // Signals are blocked so the refill runs no line choice for each row. Callers choose a line
    // afterwards.
    const QSignalBlocker bloqueo(ListaRefuerzo);
    ListaRefuerzo->clear();
    // The drawing is cleared along with the list, so no drawing of a former line remains.
    PicFigura->Lienzo().Cls();
    PicFigura->update();
    // An out-of-range number, such as 0 after the last element is removed, leaves the list empty.
    if (elemento < 0 || elemento > MaxElementos) return;
    const ElementoCartilla& el = Elementos(0, elemento);
    for (int i = 1; i <= std::clamp<int>(el.NumeroLineas, 0, MaxLineas); ++i)
        ListaRefuerzo->addItem(el.Lineas[size_t(i)]);
}

void FormaElemento::SeleccionarElemento(int fila) {
    // Selecting an entry runs the element choice, also when it was the current one already.
    ListaElementos->clearSelection();
    // A row outside the list only clears the selection.
    if (fila < 0 || fila >= ListaElementos->count()) return;
    // setCurrentRow with the current row emits nothing, so the choice is run directly.
    if (ListaElementos->currentRow() == fila) {
        ListaElementos->item(fila)->setSelected(true);
        ListaElementos_Click();
    } else {
        ListaElementos->setCurrentRow(fila);
    }
}

// Same rule as SeleccionarElemento, for the line list.
void FormaElemento::SeleccionarLinea(int fila) {
    ListaRefuerzo->clearSelection();
    if (fila < 0 || fila >= ListaRefuerzo->count()) return;
    if (ListaRefuerzo->currentRow() == fila) {
        ListaRefuerzo->item(fila)->setSelected(true);
        ListaRefuerzo_Click();
    } else {
        ListaRefuerzo->setCurrentRow(fila);
    }
}

std::vector<int16_t> FormaElemento::Elegidos(QListWidget* lista) const {
    std::vector<int16_t> elegidos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) elegidos.push_back(int16_t(i + 1));
    return elegidos;
}

void FormaElemento::ListaElementos_Click() {
    const int fila = ListaElementos->currentRow();
    if (fila < 0) return;
    // ElementoActual is the 1-based number of the current row's element.
    ElementoActual = int16_t(fila + 1);
    textonombreelementoo->setText(ListaElementos->item(fila)->text());
    LlenarListaRefuerzo(ElementoActual);
    // The add position defaults to one past the last line. If the element has lines, choosing the
    // last one then sets LineaActual to that line (in edit mode it also loads that line into the
    // boxes).
    LineaActual = int16_t(Elementos(0, ElementoActual).NumeroLineas + 1);
    if (Elementos(0, ElementoActual).NumeroLineas > 0) SeleccionarLinea(ListaRefuerzo->count() - 1);
    const QString nombre = ListaElementos->item(fila)->text();
    // Any open figure windows follow the element by its name.
    if (VentanaFigurasAbierta != 0 && VentanasEditor().ElementoEnFiguras) VentanasEditor().ElementoEnFiguras(nombre);
    if (VentanaABCDAbierta != 0 && VentanasEditor().ElementoEnFigurasABCD)
        VentanasEditor().ElementoEnFigurasABCD(nombre);
}

void FormaElemento::ComAceptarNombre_Click() {
    // Nothing is renamed until an element is chosen.
    if (ElementoActual <= 0) return;
    QString mostrado;
    const ResultadoNombre r = RenombrarElemento(ElementoActual, textonombreelementoo->text(), mostrado);
    // The box always shows what RenombrarElemento hands back, which after a refusal is the stored
    // name.
    textonombreelementoo->setText(mostrado);
    if (r != ResultadoNombre::Aceptado) {
        textonombreelementoo->setFocus();
        return;
    }
    // The row is kept before the refill, which drops the current row.
    const int fila = ElementoActual - 1;
    LLenarListaElementos();
    SeleccionarElemento(fila);
    ComAceptarNombre->hide();
    // After a successful rename the panel opens in add mode.
    ComAdicionarLineaDefinicion_Click();
}

void FormaElemento::ComAdicionarElemento_Click() {
    // The line area shows even when the limit refuses a new element. A 0 answer means the message
    // was given and the table is unchanged.
    FrRefuerzo->show();
    if (AdicionarElemento() == 0) return;
    LLenarListaElementos();
    // The new element is the last row, and its whole name is selected so typing replaces it.
    SeleccionarElemento(ListaElementos->count() - 1);
    textonombreelementoo->setFocus();
    textonombreelementoo->setSelection(0, int(textonombreelementoo->text().size()));
}

void FormaElemento::ComCopiarElemento_Click() {
    if (NumeroElementos[0] < 1) return;
    CopiarElementos(Elegidos(ListaElementos));
    LLenarListaElementos();
    // The last row becomes current: the last copy made, or the former last element when nothing
    // was copied.
    SeleccionarElemento(ListaElementos->count() - 1);
}

void FormaElemento::ComEliminarElemento_Click() {
    if (NumeroElementos[0] < 1) return;
    if (MsgBox(QStringLiteral("Está seguro de eliminar los elementos seleccionados"), vbYesNo + vbCritical) != vbYes)
        return;
    // Taken before removal, while the rows still match the elements chosen.
    const std::vector<int16_t> elegidos = Elegidos(ListaElementos);
    const int quitados = EliminarElementos(elegidos);
    LLenarListaElementos();
    // The name box is emptied because the refill leaves no current element.
    textonombreelementoo->clear();
    if (quitados == 0) return;
    if (NumeroElementos[0] >= 1) {
        // Chooses the element now at the lowest removed place, or the new last one. Removing 3 and
        // 5 of 5 chooses the new third (formerly 4). Removing 4 and 5 of 5 chooses element 3.
        const int menor = *std::min_element(elegidos.begin(), elegidos.end());
        SeleccionarElemento(std::min<int>(menor, NumeroElementos[0]) - 1);
    } else {
        // With no element left, the line list empties, the panel closes and the line area hides.
        ElementoActual = 0;
        LlenarListaRefuerzo(0);
        cOMsALIR_Click();
        FrRefuerzo->hide();
    }
}

void FormaElemento::ImportarElemento_Click() {
    // Units are chosen through the host before the import dialog is built.
    if (VentanasEditor().SeleccionarMetrosYKilogramos) VentanasEditor().SeleccionarMetrosYKilogramos();
    FormaImportarElementos forma(this);
    // A refused file choice is a cancelled one: its message was the only one, and nothing opens.
    if (forma.EleccionRehusada()) return;
    // Modal: this returns only when the import dialog closes.
    forma.exec();
}

// ---------------------------------------------------------------- line panel

void FormaElemento::PonerMensaje(const QString& texto, bool rojo) {
    // Red for refusals, black otherwise.
    ColorTexto(LabelMensaje, rojo ? RGB(255, 0, 0) : RGB(0, 0, 0));
    LabelMensaje->setText(texto);
    // LabelMensaje_Change: the line may be accepted exactly when the caption begins with "BIEN".
    COMACEPTAR->setEnabled(texto.left(4) == QLatin1String("BIEN"));
}

void FormaElemento::DibujarLinea(CajaDibujoWidget* caja, const QString& linea) {
    // The drawing writes its notes (mesh warnings) into the secondary message label.
    QString nota = Labelmensajesecundario->text();
    // The label's current text goes in, and whatever the drawing leaves comes back into the label.
    DibujarFiguraEnPicture(caja->Lienzo(), linea, ColorDiagramas, 2, RGB(0, 0, 0), false, &nota);
    Labelmensajesecundario->setText(nota);
    caja->update();
}

void FormaElemento::TextoDefinicion_Change() {
    const QString texto = TextoDefinicion->text();
    // The check's result drives all that follows: the caption, the acceptance, the polyline button
    // and the preview.
    const RevisionLinea r = RevisarLineaDefinicion(texto);
    PonerMensaje(r.Mensaje, r.Rojo);
    // An empty line stops after the caption and leaves the preview as it was.
    if (r.Vacia) return;
    if (r.Polilinea) {
        const bool visible =
            VentanasEditor().ComandoPolilineasVisible ? VentanasEditor().ComandoPolilineasVisible() : true;
        ComEditarPOlilinea->setVisible(visible);
        ComEditarPOlilinea->setEnabled(bool(VentanasEditor().AbrirEditorPolilineas));
        // An open polyline editor receives every change of the line.
        if (VentanaPolilineasAbierta != 0 && VentanasEditor().LineaAlEditorPolilineas)
            VentanasEditor().LineaAlEditorPolilineas(texto);
    } else {
        ComEditarPOlilinea->hide();
    }
    DibujarLinea(pICeSQUEMA, texto);
    // Pile lines reload the piles window only while it is visible, passing the line's quantity.
    if (r.Pilote && VentanasEditor().PilotesVisible && VentanasEditor().PilotesVisible() &&
        VentanasEditor().RecargarPilotes)
        VentanasEditor().RecargarPilotes(r.Cantidad);
}

void FormaElemento::ComAceptar_Click() {
    // The caption decides, not the text. An empty caption, as for an empty line, refuses with no
    // message.
    if (LabelMensaje->text().left(4) != QLatin1String("BIEN")) {
        if (!LabelMensaje->text().isEmpty()) MsgBox(QStringLiteral("No está bien definida la figura"));
        return;
    }
    // The list is refilled before the line is stored as well as after. In add mode,
    // AceptarLineaEnElemento sets LineaActual to the new last line.
    LlenarListaRefuerzo(ElementoActual);
    if (!AceptarLineaEnElemento(ElementoActual, Editando, LineaActual, TextoDefinicion->text())) return;
    LlenarListaRefuerzo(ElementoActual);
    // Choosing the stored line draws it, and in edit mode loads its parts. LimpiarLista and the
    // clear then empty the boxes and the line.
    SeleccionarLinea(LineaActual - 1);
    LimpiarLista();
    TextoDefinicion->clear();
    // In edit mode the line is chosen again. It is already the current row, so the click runs
    // directly and loads the stored line's parts back into the boxes.
    if (Editando) SeleccionarLinea(LineaActual - 1);
    TextoDefinicion->setFocus();
    // The caption is cleared last, so ACEPTAR stays disabled until the line changes again, even
    // when edit mode reloaded it.
    PonerMensaje(QString(), false);
    Labelmensajesecundario->clear();
}

void FormaElemento::ComAdicionarLineaDefinicion_Click() {
    // Just opening the panel marks the schedule as changed.
    CambiosSinGuardar = true;
    Editando = false;
    labelhaciendo->setText(QStringLiteral("ADICIONANDO"));
    // 450 twips past the panel's bottom makes the client area reach exactly its bottom edge, since
    // MarcoVentana is 450.
    PonerAltoTwips(Twips(FrameLineaDefinicion->y() + FrameLineaDefinicion->height()) + 450);
    ListaRefuerzo->clearSelection();
    LimpiarLista();
    // With the boxes emptied, this also empties TextoDefinicion.
    lleneDefinicion();
    TextoDefinicion->setFocus();
}

void FormaElemento::ComEditarLineaDefinicion_Click() {
    // LineaSeleccionada is 1-based and must name a row of the list.
    if (LineaSeleccionada <= 0 || LineaSeleccionada > ListaRefuerzo->count()) return;
    // CargandoPartes keeps each box's change from composing the line while the boxes load. One
    // composition follows at the end.
    CargandoPartes = true;
    LimpiarLista();
    Editando = true;
    labelhaciendo->setText(QStringLiteral("EDITANDO"));
    const PartesLinea p = SepararLineaParaEditar(ListaRefuerzo->item(LineaSeleccionada - 1)->text());
    CambiosSinGuardar = true;
    TextoCantidad->setText(p.Cantidad);
    TextoFigura->setText(p.Figura);
    TextoDiametro->setText(p.Diametro);
    // The complement has no box. It is kept only to be put back into the composed line.
    ComplementoLinea = p.Complemento;
    TextoFinales->setText(p.Finales);
    // Dimensions are set last because setting the figure runs TextoFigura_Change, and its scheme
    // check empties the dimension box.
    TextoDimensiones->setText(p.Dimensiones);
    CargandoPartes = false;
    lleneDefinicion();
    PonerAltoTwips(Twips(FrameLineaDefinicion->y() + FrameLineaDefinicion->height()) + 450);
}

void FormaElemento::ListaRefuerzo_Click() {
    const int fila = ListaRefuerzo->currentRow();
    if (fila < 0) return;
    // The row gives a 1-based line number, and LineaActual takes it too, so an edit is stored over
    // this line.
    LineaSeleccionada = int16_t(fila + 1);
    DibujarLinea(PicFigura, ListaRefuerzo->item(fila)->text());
    LineaActual = LineaSeleccionada;
    // In edit mode, choosing another line loads it for editing.
    if (Editando) ComEditarLineaDefinicion_Click();
}

void FormaElemento::ListaRefuerzo_DblClick() {
    // Edit mode is set before the click, so the line is loaded into the boxes.
    Editando = true;
    ListaRefuerzo_Click();
}

void FormaElemento::ComCopiarLineaDefinicion_Click() {
    // Copying needs a chosen line and an element in range that has lines.
    if (LineaSeleccionada <= 0 || ElementoActual <= 0 || ElementoActual > NumeroElementos[0]) return;
    if (Elementos(0, ElementoActual).NumeroLineas < 1) return;
    CopiarLineas(ElementoActual, Elegidos(ListaRefuerzo));
    LlenarListaRefuerzo(ElementoActual);
    // The last row becomes current: the last copy, or the former last line when nothing was
    // copied.
    SeleccionarLinea(ListaRefuerzo->count() - 1);
}

void FormaElemento::ComEliminarLineaDeDefinicion_Click() {
    if (ElementoActual <= 0 || ElementoActual > NumeroElementos[0]) return;
    if (Elementos(0, ElementoActual).NumeroLineas < 1) return;
    if (MsgBox(QStringLiteral("Está seguro de eliminar el refuerzo seleccionado"), vbYesNo + vbExclamation) != vbYes)
        return;
    // Taken before removal, while the rows still match the lines chosen.
    const std::vector<int16_t> elegidas = Elegidos(ListaRefuerzo);
    const int quitadas = EliminarLineas(ElementoActual, elegidas);
    LlenarListaRefuerzo(ElementoActual);
    // There is nothing to choose when nothing was removed or no line remains.
    if (quitadas == 0 || ListaRefuerzo->count() == 0) return;
    const int menor = *std::min_element(elegidas.begin(), elegidas.end());
    SeleccionarLinea(std::min(menor, ListaRefuerzo->count()) - 1);
}

void FormaElemento::ComEditarPOlilinea_Click() {
    if (!VentanasEditor().AbrirEditorPolilineas) return;
    CambioPolilineaPorUsuario = -1;
    // The text handed to the polyline editor is kept in TextoParaPolilinea.
    TextoParaPolilinea = TextoDefinicion->text();
    VentanasEditor().AbrirEditorPolilineas(TextoParaPolilinea);
}

void FormaElemento::cOMsALIR_Click() {
    Editando = false;
    // Leaves edit mode and closes the panel: the client area ends 100 twips above the panel's top.
    PonerAltoTwips(Twips(FrameLineaDefinicion->y()) + 350);
}

// ---------------------------------------------------------------- parts of the line

void FormaElemento::lleneDefinicion() {
    // Skipped while the boxes are loaded or emptied in bulk.
    if (CargandoPartes) return;
    // The separators of empty leading parts are not put before the line: with every part empty the
    // box stays empty, and what the user types starts at its beginning.
    QString linea = ComponerLinea(PartesLinea{TextoCantidad->text(), TextoFigura->text(), TextoDiametro->text(),
                                              TextoDimensiones->text(), TextoFinales->text(), ComplementoLinea},
                                  EsPolilinea);
    qsizetype blancos = 0;
    while (blancos < linea.size() && linea[blancos] == QLatin1Char(' ')) ++blancos;
    linea.remove(0, blancos);
    if (linea.trimmed().isEmpty()) linea.clear();
    TextoDefinicion->setText(linea);
}

void FormaElemento::LimpiarLista() {
    // Emptying the boxes composes nothing: the caller composes or empties the line itself.
    const bool antes = CargandoPartes;
    CargandoPartes = true;
    for (QLineEdit* t : {TextoCantidad, TextoFigura, TextoDiametro, TextoDimensiones, TextoFinales}) t->clear();
    ComplementoLinea.clear();
    CargandoPartes = antes;
    for (QListWidget* l : {ListaCantidad, ListaFigura, ListaDiametro, ListaDimensiones, ListaFinales}) {
        l->clearSelection();
        // No choice list keeps a current entry once the boxes are emptied.
        l->setCurrentRow(-1);
    }
}

namespace {
// A list of the window filled by the logic.
class ListaDeVentana : public ControlLista {
public:
    // Lets the shared list-filling logic write into a QListWidget. It keeps the pointer and owns
    // nothing.
    explicit ListaDeVentana(QListWidget* lista) : lista_(lista) {}
    void Limpiar() override { lista_->clear(); }
    void Agregar(const QString& texto) override { lista_->addItem(texto); }
    void Seleccionar(int posicion) override { lista_->setCurrentRow(posicion); }

private:
    QListWidget* lista_;
};

// Replaces a list's whole content.
void Llenar(QListWidget* lista, const QStringList& textos) {
    lista->clear();
    lista->addItems(textos);
}
}  // namespace

void FormaElemento::LlenarListasAuxiliares() {
    Llenar(ListaCantidad, OpcionesCantidad());
    ListaDeVentana figuras(ListaFigura);
    // The figure list is filled through the shared logic. The quantity list is filled from
    // OpcionesCantidad.
    LlenarComboTiposFigura(figuras);
}

void FormaElemento::LLenarListaDimensiones(const QString& figura, const QString& diametro) {
    // Dimension choices depend on the figure, the diameter and the ranges computed at load.
    Llenar(ListaDimensiones, OpcionesDimensiones(figura, diametro, rangos_));
}

void FormaElemento::LlenarListaFinales(const QString& figura) {
    Llenar(ListaFinales, OpcionesFinales(figura));
}

void FormaElemento::LlenarComboBarras() {
    ListaDeVentana diametros(ListaDiametro);
    // Bar diameters, with the third flag set only for the PQ figure.
    LlenarComboDiametros(true, diametros, TextoFigura->text().trimmed().toUpper() == QLatin1String("PQ"), false);
}

void FormaElemento::LlenarComboMallas() {
    ListaDeVentana diametros(ListaDiametro);
    // The first argument is false here and true for bars, so this fills the mesh choices.
    LlenarComboDiametros(false, diametros, false, false);
}

void FormaElemento::SinEsquema() {
    // Without a scheme, the dimension and end lists return and the scheme frame hides.
    EsPolilinea = false;
    ListaDimensiones->show();
    ListaFinales->show();
    FrOmision->hide();
}

void FormaElemento::RevisarEsquema(const QString& figura) {
    // An answer of 0 means the figure has no predefined scheme.
    EsquemaActual = BuscarEsquema(figura);
    // Former dimensions are dropped whether or not a scheme is found.
    TextoDimensiones->clear();
    if (EsquemaActual == 0) {
        SinEsquema();
        return;
    }
    EsPolilinea = true;
    // The scheme's distinct variables start at their defaults, and the grid and the dimension box
    // are filled from them.
    VariablesEsquema = OrdenedatosEsquema(EsquemaActual);
    ListaDimensiones->hide();
    ListaFinales->hide();
    FrOmision->show();
    LleneVsOmision();
    DetermineEsquemaenvs();
    // The preview: twelve pieces of the first bar type with the scheme's dimensions and the names
    // of its variables.
    const QString linea =
        QStringLiteral("12 P ") + Barras[1].Nomenclatura[1] + QStringLiteral("  ") + TextoDimensiones->text();
    // Drawing notes come back into the secondary label, as in DibujarLinea.
    QString nota = Labelmensajesecundario->text();
    DibujarFiguraEnPicture(Picesquemapredefinido->Lienzo(), linea, ColorDiagramas, 10, RGB(0, 0, 0), false, &nota);
    Labelmensajesecundario->setText(nota);
    EscribirNotasEsquema(EsquemaActual, Picesquemapredefinido->Lienzo(), 8, 0);
    Picesquemapredefinido->update();
}

void FormaElemento::LleneVsOmision() {
    VsOmision->Clear();
    VsOmision->ColWidth(0, 500);
    // Row 0 is the header, and variable i sits in row i, matching the 1-based arrays.
    VsOmision->Rows(VariablesEsquema.Numero + 1);
    for (int i = 1; i <= VariablesEsquema.Numero; ++i) {
        VsOmision->TextMatrix(i, 0, VariablesEsquema.Nombres[size_t(i)]);
        VsOmision->TextMatrix(i, 1, TextoPlano(VariablesEsquema.Valores[size_t(i)]));
    }
}

void FormaElemento::DetermineEsquemaenvs() {
    TextoDimensiones->setText(DimensionesDeEsquema(EsquemaActual, VariablesEsquema));
}

void FormaElemento::VsOmision_AfterEdit(int fila, int columna) {
    // Only rows holding a variable are taken. The edited cell's text becomes that variable's
    // value.
    if (fila < 1 || fila > VariablesEsquema.Numero || fila > MaxVariablesEsquema) return;
    VariablesEsquema.Valores[size_t(fila)] = float(Val(VsOmision->TextMatrix(fila, columna)));
    // Rewriting the dimension box recomposes the line through its change handler.
    DetermineEsquemaenvs();
}

void FormaElemento::TextoDiametro_Change() {
    lleneDefinicion();
    // The line is composed before the dimension choices follow the new diameter.
    LLenarListaDimensiones(TextoFigura->text().trimmed().toUpper(), TextoDiametro->text());
}

void FormaElemento::TextoFigura_Change() {
    // Figure codes are compared trimmed and in upper case.
    const QString f = TextoFigura->text().trimmed().toUpper();
    ListaDeVentana diametros(ListaDiametro);
    // JOIST takes bar diameters with the fourth flag set. CONECTOR has no diameter choices. M
    // switches to meshes and drops the ends. Every other figure takes bar diameters.
    if (f == QLatin1String("JOIST")) {
        LlenarComboDiametros(true, diametros, false, true);
    } else if (f == QLatin1String("CONECTOR")) {
        ListaDiametro->clear();
    } else if (f == QLatin1String("M")) {
        TextoFigura->setToolTip(QStringLiteral("Mallas electrosoldadas"));
        LlenarComboMallas();
        ListaFinales->clear();
        TextoFinales->clear();
    } else {
        LlenarComboBarras();
    }
    // Only figures other than these three are looked up as schemes, using the box's text as typed.
    if (f == QLatin1String("JOIST") || f == QLatin1String("CONECTOR") || f == QLatin1String("M"))
        SinEsquema();
    else
        RevisarEsquema(TextoFigura->text());
    // Composed after the scheme check, which may have rewritten the dimensions.
    lleneDefinicion();
    LLenarListaDimensiones(f, TextoDiametro->text());
    LlenarListaFinales(f);
}

// ---------------------------------------------------------------- refreshes of the main window

void FormaElemento::Refrescar() {
    // The line is checked and redrawn again only while the window is visible. The element choice
    // then runs again, so the name and lines follow changes to the table.
    if (isVisible()) TextoDefinicion_Change();
    if (ListaElementos->currentRow() >= 0) ListaElementos_Click();
}

void FormaElemento::Limpiar() {
    // Signals are blocked so emptying the lists runs no choice handler.
    const QSignalBlocker b1(ListaElementos);
    const QSignalBlocker b2(ListaRefuerzo);
    ListaElementos->clear();
    textonombreelementoo->clear();
    ListaRefuerzo->clear();
    for (CajaDibujoWidget* c : {PicFigura, pICeSQUEMA}) {
        c->Lienzo().Cls();
        c->update();
    }
    ElementoActual = 0;
    LineaSeleccionada = 0;
    // Leaves edit mode and closes the panel.
    cOMsALIR_Click();
}

// ---------------------------------------------------------------- the one editor

FormaElemento* Elemento() {
    // Created on first use, hosted through AlojarFormaElemento when it is set, and then loaded.
    // Later calls return the same editor.
    if (unica == nullptr) {
        unica = new FormaElemento;
        if (AlojarFormaElemento) AlojarFormaElemento(unica);
        unica->Form_Load();
    }
    return unica;
}

bool ElementoCargado() {
    // Answers without creating the editor.
    return unica != nullptr;
}

void DescargarElemento() {
    FormaElemento* forma = unica;
    // The pointer is reset before deleting, so the destructor finds nothing to reset.
    unica = nullptr;
    if (forma == nullptr) return;
    // A hosted editor goes with its sub-window, which deletes it as its child.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(forma->parentWidget()))
        delete sub;
    else
        delete forma;
}
