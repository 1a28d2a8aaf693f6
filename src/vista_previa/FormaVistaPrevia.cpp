/*
 * The print preview window builds its menus, page view and command pane, then renders the document
 * again each time a view, option or command calls for it. Every rendering goes through
 * actualizar_listas_22, which runs the shared builder on vs1_ while finished pages already show in
 * vs1. While a rendering runs, renderizando_ turns away the commands, menus, closing and layout
 * refreshes, but page moves and zoom stay in use. A file-level pointer marks the open window so
 * that the builder's refresh, logo and progress callbacks reach it, and the destructor clears
 * them. MostrarFormaVistaPrevia applies the layout rules, shows the window, renders once, then
 * runs it modally.
 */
#include "vista_previa/FormaVistaPrevia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "archivos/ArchivoCartilla.h"
#include "archivos/CarpetaCartillas.h"
#include "cartilla/Grupos.h"
#include "cartilla/TituloListado.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/VariablesImpresion.h"
#include "elementos/FormaGrupos.h"
#include "elementos/FormaSeleccionDeElementos.h"
#include "elementos/SeleccionElementos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Cotizacion.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/ImpresionQt.h"
#include "plataforma/VistaPreviaWidget.h"
#include "vista_previa/ArchivosDeSalida.h"
#include "vista_previa/DespachoVistaPrevia.h"
#include "vista_previa/EstadoCompartido.h"
#include "vista_previa/FormaCantidadesEspecificas.h"
#include "vista_previa/FormaCarpetaListas.h"
#include "vista_previa/FormaColadaProveedor.h"
#include "vista_previa/ImagenesVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"
#include "vista_previa/SalidasVistaPrevia.h"

namespace {

// The window open now, or null. The progress callback reaches the window only through this
// pointer, so a report that comes with no window open does nothing.
FormaVistaPrevia* abierta = nullptr;

// The zoom choices of the page view; 0 fits the page width.
constexpr int kZooms[] = {0, 50, 75, 100, 150, 200};

// A page put on show (the first of a new rendering, the next or the previous one) is shown from its
// top-left corner, not where the page shown before was scrolled to.
void AlPrincipio(QScrollArea* area) {
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
}

}  // namespace

// Null when no preview window is open.
FormaVistaPrevia* VistaPreviaAbierta() { return abierta; }

FormaVistaPrevia::FormaVistaPrevia(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaVistaPrevia"));
    setWindowTitle(QStringLiteral("KESTRA"));
    setSizeGripEnabled(true);
    // Unavailable captions stay readable on the grey of the window (the commands are unavailable
    // while a rendering runs).
    setStyleSheet(QStringLiteral("QDialog#FormaVistaPrevia { background: rgb(192, 192, 192); }"
                                 "QDialog#FormaVistaPrevia *:disabled { color: rgb(96, 96, 96); }"));
    // The controls must exist before RotuloTablaDespieces, which writes the caption of view option
    // 2, and before any rendering touches vs1, the pane or the progress bar.
    CrearControles();
    CrearSoportesImagen();
    abierta = this;
    // The builder's refresh hook renders the current view again without writing a dispatch file.
    RefrescarVistaPrevia = [this] { actualizar_listas_22(false); };
    CargarLogoVistaPrevia = [](const QString& ruta) { return CargarImagenLogo(ruta); };
    RotuloTablaDespieces();
    // primaryScreen can return null; the window then keeps its default size. Example: an available
    // area of 1920 × 1040 gives a window of 1536 × 832.
    if (const QScreen* pantalla = QApplication::primaryScreen()) {
        const QSize s = pantalla->availableGeometry().size();
        resize(int(s.width() * 0.8), int(s.height() * 0.8));
    }
    CentrarForma(*this);
}

FormaVistaPrevia::~FormaVistaPrevia() {
    // Only the window that is still registered clears the pointer and the two hooks, so a later
    // window that took the pointer keeps them.
    if (abierta == this) {
        abierta = nullptr;
        RefrescarVistaPrevia = nullptr;
        CargarLogoVistaPrevia = nullptr;
    }
    // vs1 is a child widget, and the QDialog base deletes it after this class's members, vs1_
    // among them, are gone; detaching it here keeps it from pointing at a document that no longer
    // exists.
    vs1->Documento(nullptr);
}

void FormaVistaPrevia::CrearControles() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    menu_ = new QMenuBar(this);
    raiz->setMenuBar(menu_);
    auto* opciones = menu_->addAction(QStringLiteral("&Variables de Impresión"));
    opciones->setObjectName(QStringLiteral("Opciones"));
    // After the print variables change, the table caption, the rendering and the layout rules are
    // refreshed. The vertical-label print command shows only for view 5 with continuous vertical
    // labels on.
    connect(opciones, &QAction::triggered, this, [this] {
        if (renderizando_) return;
        MostrarFormaCarpetaListas(this);
        RotuloTablaDespieces();
        actualizar_listas_22(false);
        AnteriorResize();
        ComImprimirZebra->setVisible(VistaActual == 5 && EtiquetasVerticalContinuo != 0);
    });
    menuSeleccion_ = menu_->addAction(QStringLiteral("&Selección de Elementos"));
    menuSeleccion_->setObjectName(QStringLiteral("seleccion"));
    // Shared by the selection and groups menus: after the dialog, the print quantities are
    // assigned again before the view is rendered.
    const auto seleccion = [this] {
        if (renderizando_) return;
        MostrarFormaSeleccionDeElementos(this);
        AsignarCantidadesImpresion();
        actualizar_listas_22(false);
    };
    connect(menuSeleccion_, &QAction::triggered, this, seleccion);
    menuGrupos_ = menu_->addAction(QStringLiteral("&Grupos y Cantidades"));
    menuGrupos_->setObjectName(QStringLiteral("GruposYCantidades"));
    connect(menuGrupos_, &QAction::triggered, this, [this, seleccion] {
        if (renderizando_) return;
        MostrarFormaGrupos(this);
        // Groups go on to the element selection, so both are refreshed together.
        seleccion();
    });
    auto* pdf = menu_->addAction(QStringLiteral("&pdf"));
    pdf->setObjectName(QStringLiteral("PDF"));
    connect(pdf, &QAction::triggered, this, &FormaVistaPrevia::ComPDF_Click);
    auto* especificas = menu_->addMenu(QStringLiteral("Etiquetas específicas"));
    especificas->setObjectName(QStringLiteral("Etiquetasespecificas"));
    menuEtiquetas_ = especificas->menuAction();
    auto* cantidades = especificas->addAction(QStringLiteral("cantidades específicas"));
    cantidades->setObjectName(QStringLiteral("CantidadesEspeficicas"));
    connect(cantidades, &QAction::triggered, this, &FormaVistaPrevia::CantidadesEspeficicas_Click);
    auto* posformados = menu_->addMenu(QStringLiteral("PosFormados"));
    posformados->setObjectName(QStringLiteral("iMPRESIONpOSfORMADOS"));
    menuPosFormados_ = posformados->menuAction();
    const std::pair<const char*, const char*> produccion[] = {
        {"ProduccionJoist", "Joist"}, {"ProduccionPasajuntas", "Pasajuntas"}, {"ProduccionPilotes", "Pilotes"}};
    for (int i = 0; i < 3; ++i) {
        auto* a = posformados->addAction(QString::fromUtf8(produccion[i].second));
        a->setObjectName(QString::fromLatin1(produccion[i].first));
        // The three production views get the codes 1016, 2016 and 3016, for Joist, Pasajuntas and
        // Pilotes in that order.
        const int16_t codigo = int16_t(1016 + 1000 * i);
        connect(a, &QAction::triggered, this, [this, codigo] { OpcionVista_MouseUp(codigo); });
    }
    // The PosFormados menu shows only when the active edition has Vimbre set.
    menuPosFormados_->setVisible(EdicionActiva.Vimbre);

    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);

    // The pages.
    Fr1 = new QFrame(this);
    Fr1->setObjectName(QStringLiteral("Fr1"));
    auto* paginas = new QVBoxLayout(Fr1);
    auto* barra = new QHBoxLayout;
    ComPaginaAnterior = new QPushButton(QStringLiteral("<"), Fr1);
    ComPaginaAnterior->setObjectName(QStringLiteral("ComPaginaAnterior"));
    ComPaginaAnterior->setToolTip(QStringLiteral("Página anterior"));
    ComPaginaSiguiente = new QPushButton(QStringLiteral(">"), Fr1);
    ComPaginaSiguiente->setObjectName(QStringLiteral("ComPaginaSiguiente"));
    ComPaginaSiguiente->setToolTip(QStringLiteral("Página siguiente"));
    EtiquetaPagina = new QLabel(Fr1);
    EtiquetaPagina->setObjectName(QStringLiteral("EtiquetaPagina"));
    ComboZoom = new QComboBox(Fr1);
    ComboZoom->setObjectName(QStringLiteral("ComboZoom"));
    for (const int z : kZooms)
        ComboZoom->addItem(z == 0 ? QStringLiteral("Ancho de página") : QStringLiteral("%1 %").arg(z));
    barra->addWidget(ComPaginaAnterior);
    barra->addWidget(EtiquetaPagina);
    barra->addWidget(ComPaginaSiguiente);
    barra->addStretch(1);
    barra->addWidget(ComboZoom);
    paginas->addLayout(barra);
    desplazamiento_ = new QScrollArea(Fr1);
    // The page widget keeps the size AjustarTamanoPagina gives it, and the scroll area moves over
    // it.
    desplazamiento_->setWidgetResizable(false);
    vs1 = new VistaPreviaWidget;
    vs1->setObjectName(QStringLiteral("vs1"));
    vs1->Documento(&vs1_);
    desplazamiento_->setWidget(vs1);
    paginas->addWidget(desplazamiento_, 1);
    cuerpo->addWidget(Fr1, 1);
    // The scroll goes back to the top only when the page really changed. At the first or last page
    // the clamp in MostrarPagina leaves the page as it was, and the scroll position stays too.
    const auto mover = [this](int paso) {
        const int antes = vs1->Pagina();
        MostrarPagina(antes + paso);
        if (vs1->Pagina() != antes) AlPrincipio(desplazamiento_);
    };
    connect(ComPaginaAnterior, &QPushButton::clicked, this, [mover] { mover(-1); });
    connect(ComPaginaSiguiente, &QPushButton::clicked, this, [mover] { mover(1); });
    connect(ComboZoom, &QComboBox::currentIndexChanged, this, &FormaVistaPrevia::CambiarZoom);

    // The command pane.
    Fr2 = new QFrame(this);
    Fr2->setObjectName(QStringLiteral("Fr2"));
    Fr2->setFixedWidth(230);
    auto* comandos = new QVBoxLayout(Fr2);
    FrOpciones = new QGroupBox(QStringLiteral("Opciones de impresión"), Fr2);
    FrOpciones->setObjectName(QStringLiteral("FrOpciones"));
    auto* vistas = new QVBoxLayout(FrOpciones);
    vistas->setSpacing(1);
    // The options with codes 6, 8, 10 and 11 are indented 20 pixels under the option before them.
    const QSet<int16_t> sangria{6, 8, 10, 11};
    for (const OpcionDeVista& o : OpcionesDeVista()) {
        auto* b = new QRadioButton(QString::fromUtf8(o.Rotulo), FrOpciones);
        b->setObjectName(QStringLiteral("OpcionVista_%1").arg(o.Codigo));
        OpcionVista.insert(o.Codigo, b);
        const int16_t codigo = o.Codigo;
        connect(b, &QRadioButton::clicked, this, [this, codigo] { OpcionVista_MouseUp(codigo); });
        // Option 9 carries the quotation save button beside it; the button stays hidden until view
        // 9 is chosen.
        if (codigo == 9) {
            auto* fila = new QHBoxLayout;
            fila->addWidget(b);
            cOMgUARDARcOTIZACION = new QPushButton(QStringLiteral("GUARDAR"), FrOpciones);
            cOMgUARDARcOTIZACION->setObjectName(QStringLiteral("cOMgUARDARcOTIZACION"));
            cOMgUARDARcOTIZACION->setToolTip(QStringLiteral("GUARDA EN UN ARCHIVO LA COTIZACIÓN"));
            cOMgUARDARcOTIZACION->setVisible(false);
            connect(cOMgUARDARcOTIZACION, &QPushButton::clicked, this, &FormaVistaPrevia::cOMgUARDARcOTIZACION_Click);
            fila->addWidget(cOMgUARDARcOTIZACION);
            vistas->addLayout(fila);
        } else if (sangria.contains(codigo)) {
            auto* fila = new QHBoxLayout;
            fila->addSpacing(20);
            fila->addWidget(b);
            vistas->addLayout(fila);
        } else {
            vistas->addWidget(b);
        }
        // The four cut-order modes sit right under option 7. The one matching ModoOrdenDeCorte
        // starts checked, and the frame stays hidden until view 7 is chosen in a production
        // edition.
        if (codigo == 7) {
            FrameOrdenDeCorte = new QFrame(FrOpciones);
            FrameOrdenDeCorte->setObjectName(QStringLiteral("FrameOrdenDeCorte"));
            auto* cortes = new QVBoxLayout(FrameOrdenDeCorte);
            const char* rotulos[] = {"Longitudes (Varios cortes)", "Pedidos (Varios cortes)", "Longitudes (Un corte)",
                                     "Pedidos (Un corte)"};
            for (int i = 0; i < 4; ++i) {
                auto* c = new QRadioButton(QString::fromUtf8(rotulos[i]), FrameOrdenDeCorte);
                c->setObjectName(QStringLiteral("OptionCorte_%1").arg(i));
                c->setChecked(i == ModoOrdenDeCorte);
                connect(c, &QRadioButton::clicked, this, [this, i] { OptionCorte_MouseUp(int16_t(i)); });
                cortes->addWidget(c);
            }
            FrameOrdenDeCorte->setVisible(false);
            vistas->addWidget(FrameOrdenDeCorte);
        }
    }
    // Each check box goes into the options group, under the view options.
    const auto caja = [&](QCheckBox*& c, const char* nombre, const char* rotulo) {
        c = new QCheckBox(QString::fromUtf8(rotulo), FrOpciones);
        c->setObjectName(QString::fromLatin1(nombre));
        vistas->addWidget(c);
    };
    caja(ChCortarMallas, "ChCortarMallas", "Cortar mallas posteriormente");
    caja(ChAgrupar, "ChAgrupar", "AGRUPAR PEDIDOS");
    ChAgrupar->setEnabled(false);
    caja(ChUbicacion, "ChUbicacion", "UBICAR REFUERZO");
    caja(ChDividirEtiquetas, "ChDividirEtiquetas", "DIVIDIR ETIQUETAS");
    ChDividirEtiquetas->setVisible(false);
    ChCortarMallas->setChecked(CortarMallasPosteriormente != 0);
    ChAgrupar->setChecked(AgruparPedidos != 0);
    // These flags use -1 for on and 0 for off.
    connect(ChCortarMallas, &QCheckBox::clicked, this, [this](bool marcado) {
        CortarMallasPosteriormente = marcado ? -1 : 0;
        // The current view is rendered again through OpcionVista_MouseUp, so its rules (ERP check,
        // label location) apply as well.
        OpcionVista_MouseUp(VistaActual);
    });
    connect(ChAgrupar, &QCheckBox::clicked, this, [this](bool marcado) {
        AgruparPedidos = marcado ? -1 : 0;
        actualizar_listas_22(false);
    });
    connect(ChUbicacion, &QCheckBox::clicked, this, [this](bool marcado) {
        // While LineaAuxiliar holds "no haga nada", as it does when AnteriorResize sets the boxes,
        // a click changes nothing.
        if (LineaAuxiliar == QLatin1String("no haga nada")) return;
        // The location setting belongs to the page format in use, not to the window.
        FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo = marcado ? -1 : 0;
        actualizar_listas_22(false);
    });
    connect(ChDividirEtiquetas, &QCheckBox::clicked, this, [this](bool marcado) {
        if (LineaAuxiliar == QLatin1String("no haga nada")) return;
        DividirEtiquetas = marcado;
        actualizar_listas_22(false);
    });
    // Filled from 0 to 100 by MostrarAvance during a rendering and reset to 0 after it.
    pb = new QProgressBar(FrOpciones);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setMaximumHeight(8);
    pb->setTextVisible(false);
    vistas->addWidget(pb);
    comandos->addWidget(FrOpciones);

    FrameParciales = new QGroupBox(QStringLiteral("Listados parciales"), Fr2);
    FrameParciales->setObjectName(QStringLiteral("FrameParciales"));
    auto* parciales = new QGridLayout(FrameParciales);
    const char* rotulosParciales[] = {"Dobladora", "Estribadora", "LongitudesEstándar", "Mallas electrosoldadas"};
    for (int i = 0; i < 4; ++i) {
        ChParcial[i] = new QCheckBox(QString::fromUtf8(rotulosParciales[i]), FrameParciales);
        ChParcial[i]->setObjectName(QStringLiteral("ChParcial_%1").arg(i));
        parciales->addWidget(ChParcial[i], i, 0);
        // Ticking a partial list selects view 1000 and shows "O.K.", but nothing is rendered yet.
        connect(ChParcial[i], &QCheckBox::clicked, this, [this] {
            // Only prepares the partial list; it is rendered by "O.K.".
            VistaActual = 1000;
            Button1->setVisible(true);
        });
    }
    Button1 = new QPushButton(QStringLiteral("O.K."), FrameParciales);
    Button1->setObjectName(QStringLiteral("Button1"));
    // "O.K." spans all four rows, beside the check boxes.
    parciales->addWidget(Button1, 0, 1, 4, 1);
    connect(Button1, &QPushButton::clicked, this, &FormaVistaPrevia::Button1_Click);
    FrameParciales->setVisible(false);
    comandos->addWidget(FrameParciales);

    // Two rows of two, so that the four output commands keep their whole captions in the pane's
    // width when the DXF command shows; the exit stays at the bottom right.
    auto* botones = new QGridLayout;
    const auto boton = [&](QPushButton*& b, const char* nombre, const char* rotulo, const char* consejo) {
        b = new QPushButton(QString::fromUtf8(rotulo), Fr2);
        b->setObjectName(QString::fromLatin1(nombre));
        if (consejo) b->setToolTip(QString::fromUtf8(consejo));
    };
    boton(ComPDF, "ComPDF", "PDF", "Creación de archivo PDF");
    boton(ComImprimir, "ComImprimir", "Imprimir", "Imprime el documento");
    boton(ComDXF, "ComDXF", "DXF", "Creación de archivo DXF");
    boton(ComSalir, "ComSalir", "Salir", "Cierra la ventana de impresión");
    int celda = 0;
    // The cells go in order (0,0), (0,1), (1,0), (1,1): PDF and Imprimir on top, DXF and Salir
    // below.
    for (QPushButton* b : {ComPDF, ComImprimir, ComDXF, ComSalir}) {
        b->setMinimumHeight(40);
        botones->addWidget(b, celda / 2, celda % 2);
        ++celda;
    }
    // DXF shows only with view 2, as AnteriorResize and OpcionVista_MouseUp set.
    ComDXF->setVisible(false);
    comandos->addLayout(botones);
    boton(ComImprimirZebra, "ComImprimirZebra", "Imprimir etiquetas Verticales", nullptr);
    boton(ComCortes, "ComCortes", "Hacer cartilla de optimización", nullptr);
    boton(ComArchivo, "ComArchivo", "Archivo Facturación", nullptr);
    boton(ComColada, "ComColada", "Colada / Proveedor", nullptr);
    boton(ComDespacho, "ComDespacho", "Archivo de despacho", nullptr);
    for (QPushButton* b : {ComImprimirZebra, ComCortes, ComArchivo, ComColada, ComDespacho}) comandos->addWidget(b);
    ComImprimirZebra->setVisible(false);
    ComCortes->setVisible(false);
    ComArchivo->setVisible(false);
    ComDespacho->setVisible(false);
    // Dispatch is enabled only with view 2.
    ComDespacho->setEnabled(false);
    comandos->addStretch(1);
    cuerpo->addWidget(Fr2);

    connect(ComPDF, &QPushButton::clicked, this, &FormaVistaPrevia::ComPDF_Click);
    connect(ComImprimir, &QPushButton::clicked, this, &FormaVistaPrevia::ComImprimir_Click);
    connect(ComDXF, &QPushButton::clicked, this, &FormaVistaPrevia::ComDXF_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaVistaPrevia::cOMsALIR_Click);
    connect(ComImprimirZebra, &QPushButton::clicked, this, &FormaVistaPrevia::ComImprimirZebra_Click);
    connect(ComArchivo, &QPushButton::clicked, this, &FormaVistaPrevia::ComArchivo_Click);
    connect(ComDespacho, &QPushButton::clicked, this, &FormaVistaPrevia::ComDespacho_Click);
    connect(ComCortes, &QPushButton::clicked, this, &FormaVistaPrevia::ComCortes_Click);
    connect(ComColada, &QPushButton::clicked, this, &FormaVistaPrevia::ComColada_Click);
}

void FormaVistaPrevia::CrearSoportesImagen() {
    // The holders are loaded afresh each time the window is made and handed to the builders; they
    // are kept on the window as hidden controls under their names.
    CargarSoportesImagen();
    EntregarSoportesImagen(EdicionActiva);
    // Each holder becomes a hidden label under its name, with its pixmap only when the image
    // loaded and its size in twips kept as properties.
    for (const SoporteImagen& s : SoportesImagen()) {
        auto* l = new QLabel(this);
        l->setObjectName(s.Nombre);
        l->setScaledContents(true);
        if (!s.Imagen.isNull()) l->setPixmap(QPixmap::fromImage(s.Imagen));
        l->setProperty("anchoTwips", s.Ancho);
        l->setProperty("altoTwips", s.Alto);
        l->setVisible(false);
    }
}

void FormaVistaPrevia::RotuloTablaDespieces() {
    // Format 0 gives the plain caption; format 3, for example, gives "Tabla de despieces (3)".
    const int16_t formato = FormatoGeneralEnUso();
    OpcionVista.value(2)->setText(formato == 0 ? QStringLiteral("Tabla de despieces")
                                               : QStringLiteral("Tabla de despieces (%1)").arg(formato));
}

int FormaVistaPrevia::PaginaMostrada() const { return vs1->Pagina(); }

void FormaVistaPrevia::MostrarPagina(int pagina) {
    // While the pages are being made only the finished ones are shown.
    const int total = renderizando_ ? vs1_.PaginasTerminadas() : vs1_.PageCount();
    vs1->Pagina(std::clamp(pagina, 1, std::max(1, total)));
    const int actual = total > 0 ? vs1->Pagina() : 0;
    EtiquetaPagina->setText(renderizando_ ? QStringLiteral("Página %1 de %2 (preparando páginas…)").arg(actual).arg(total)
                                          : QStringLiteral("Página %1 de %2").arg(actual).arg(total));
    ComPaginaAnterior->setEnabled(actual > 1);
    ComPaginaSiguiente->setEnabled(actual < total);
    AjustarTamanoPagina();
}

void FormaVistaPrevia::CambiarZoom(int indice) {
    // An index of -1, as the combo sends when it has no current item, or one past the table, is
    // ignored.
    if (indice < 0 || indice >= int(std::size(kZooms))) return;
    zoom_ = kZooms[indice];
    vs1->Zoom(zoom_);
    AjustarTamanoPagina();
}

void FormaVistaPrevia::AjustarTamanoPagina() {
    // The page widget is as large as the page at the zoom, or as wide as the view when it fits the
    // width; the scroll area moves over it.
    const int pagina = std::max(1, vs1->Pagina());
    // With no pages, a default page size in twips is used so that the widget still gets a size.
    const double ancho = vs1_.PageCount() > 0 ? vs1_.AnchoPagina(pagina) : 12240;
    const double alto = vs1_.PageCount() > 0 ? vs1_.AltoPagina(pagina) : 15840;
    const int visible = std::max(100, desplazamiento_->viewport()->width() -
                                           desplazamiento_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Page sizes are in twips (1440 per inch). Example: zoom 100 at 96 dpi gives 96/1440 ≈ 0.067
    // pixels per twip, so a 12240-twip page is 816 + 20 pixels wide. When fitting the width, a
    // 1000-pixel viewport with a 17-pixel scroll bar gives a visible width of 983, and the scale
    // is 963 divided by the page width.
    const double escala = zoom_ > 0 ? zoom_ / 100.0 * vs1->logicalDpiX() / 1440.0 : (visible - 20) / ancho;
    vs1->resize(zoom_ > 0 ? int(ancho * escala) + 20 : visible, int(alto * escala) + 20);
}

// Returns the builder's result: false when the call is refused, when the builder fails or when it
// throws.
bool FormaVistaPrevia::actualizar_listas_22(bool escribirDespacho) {
    // One rendering at a time: a command that arrives while the pages are being built is refused.
    if (renderizando_) return false;
    renderizando_ = true;
    primeraMostrada_ = false;
    // The commands and menus stay unavailable until the document is complete; the pages, the page
    // moves and the zoom stay in use.
    Fr2->setEnabled(false);
    menu_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    pb->setValue(0);
    EtiquetaPagina->setText(QStringLiteral("Preparando páginas…"));
    reloj_.start();
    ultimoRefresco_ = 0;
    // The page-finished notice lets the first page show while the rest are still being built.
    vs1_.AvisoPaginaTerminada([this](int terminadas) { PaginaTerminada(terminadas); });
    // Progress goes through the open-window pointer, not through this.
    RegistrarAvancePaginas([](int valor, int maximo) {
        if (abierta) abierta->MostrarAvance(valor, maximo);
    });
    bool hecho = false;
    try {
        // The partial-list choices are copied into ListadosParciales before the builder reads
        // them.
        for (size_t i = 0; i < 4; ++i) ListadosParciales[i] = ChParcial[i]->isChecked() ? 1 : 0;
        hecho = ::actualizar_listas_22(vs1_, escribirDespacho);
    } catch (...) {
        hecho = false;
    }
    // Both callbacks are removed before the window is usable again, so a later rendering starts
    // clean.
    RegistrarAvancePaginas(nullptr);
    vs1_.AvisoPaginaTerminada(nullptr);
    pb->setValue(0);
    QApplication::restoreOverrideCursor();
    renderizando_ = false;
    Fr2->setEnabled(true);
    menu_->setEnabled(true);
    // Attaching the document again makes the view read the final page count.
    vs1->Documento(&vs1_);
    // The page the user moved to while the pages were made stays on show, where the user left it.
    MostrarPagina(primeraMostrada_ ? vs1->Pagina() : 1);
    if (!primeraMostrada_) AlPrincipio(desplazamiento_);
    // A resize that came during the rendering applies its layout rules now.
    if (disposicionPendiente_) {
        disposicionPendiente_ = false;
        AnteriorResize();
    }
    return hecho;
}

// Called by vs1_ for each finished page; nothing is done outside a rendering.
void FormaVistaPrevia::PaginaTerminada(int paginasTerminadas) {
    if (!renderizando_) return;
    // On the first finished page the document is attached and page 1 is shown from its top.
    if (!primeraMostrada_) {
        primeraMostrada_ = true;
        vs1->Documento(&vs1_);
        MostrarPagina(1);
        AlPrincipio(desplazamiento_);
        ultimoRefresco_ = reloj_.elapsed();
    } else if (reloj_.elapsed() - ultimoRefresco_ >= 100 || paginasTerminadas == vs1_.PageCount()) {
        // The page count is shown again a few times a second, not at every page.
        MostrarPagina(vs1->Pagina());
        ultimoRefresco_ = reloj_.elapsed();
    } else {
        // The page just finished can be moved to at once.
        ComPaginaSiguiente->setEnabled(vs1->Pagina() < paginasTerminadas);
    }
    // Events run here, so the user can move pages, zoom or resize while the rendering goes on. The
    // commands are turned away by renderizando_ and by the disabled pane and menu.
    QCoreApplication::processEvents();
}

void FormaVistaPrevia::MostrarAvance(int valor, int maximo) {
    // Example: 37 of 120 steps gives 3700 / 120 = 30. The 64-bit product keeps valor × 100 from
    // overflowing.
    if (renderizando_ && maximo > 0) pb->setValue(int(std::clamp<qint64>(qint64(valor) * 100 / maximo, 0, 100)));
}

void FormaVistaPrevia::OpcionVista_MouseUp(int16_t vista) {
    if (renderizando_) return;
    // The quotation is priced in metres and kilograms.
    if (vista == 9) LlevarCartillaAMetrosYKilogramos();
    // Labels carry the ERP order: without one the view is not changed.
    if (vista == 5 && !RevisarOrdenERPParaEtiquetas()) return;
    FrameOrdenDeCorte->setVisible(false);
    // View 1000 is the partial list, which keeps its check boxes and its "O.K." button.
    if (vista != 1000) {
        for (QCheckBox* c : ChParcial) c->setChecked(false);
        Button1->setVisible(false);
    }
    VistaActual = vista;
    FrameOrdenDeCorte->setVisible(vista == 7 && EdicionActiva.EdicionProduccion);
    TituloListado();
    // The labels never show the location column.
    int16_t& ubicar = FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo;
    const int16_t ubicarAntes = ubicar;
    if (VistaActual == 5) ubicar = 0;
    actualizar_listas_22(false);
    ubicar = ubicarAntes;
    // Views 1 and 9 are the summaries that enable billing and heat-number/supplier output.
    const bool resumen = VistaActual == 1 || VistaActual == 9;
    ComArchivo->setEnabled(resumen);
    ComColada->setEnabled(resumen);
    // The dispatch package goes with the dispatch table, the one view that writes its rows.
    ComDespacho->setVisible(VistaActual == 2);
    ComDespacho->setEnabled(VistaActual == 2);
    ComDXF->setVisible(VistaActual == 2);
    ComImprimirZebra->setVisible(VistaActual == 5 && EtiquetasVerticalContinuo != 0);
    cOMgUARDARcOTIZACION->setVisible(VistaActual == 9);
    // The radio button is checked here too, since the view can come from a menu or a command and
    // not from a click on it.
    if (QRadioButton* b = OpcionVista.value(VistaActual)) b->setChecked(true);
}

// Applies the layout rules: VistaTrasDisposicion may move the current view, and each option, menu
// and command is shown or hidden for the active edition, production labels and warehouse.
void FormaVistaPrevia::AnteriorResize() {
    const Edicion& e = EdicionActiva;
    VistaActual = VistaTrasDisposicion(VistaActual, e);
    TituloListado();
    AsignarCantidadesImpresion();
    for (auto i = OpcionVista.begin(); i != OpcionVista.end(); ++i)
        i.value()->setVisible(VistaVisible(i.key(), e, EtiquetasProduccionActivas != 0, BodegaActual));
    menuSeleccion_->setVisible(true);
    menuGrupos_->setVisible(true);
    menuEtiquetas_->setVisible(EtiquetasProduccionActivas != 0);
    if (QRadioButton* b = OpcionVista.value(VistaActual)) b->setChecked(true);
    ComDXF->setVisible(VistaActual == 2);
    ChAgrupar->setVisible(false);
    // The heat numbers and suppliers go with the weight summary, where the command is enabled.
    ComColada->setVisible(true);
    ComDespacho->setVisible(VistaActual == 2);
    ComArchivo->setVisible(true);
    ComCortes->setVisible(e.EdicionProduccion);
    ChCortarMallas->setVisible(false);
    ChDividirEtiquetas->setVisible(EtiquetasProduccionActivas != 0 || e.Fendra);
    const QString antes = LineaAuxiliar;
    // The marker keeps the programmatic setChecked calls below from changing the settings through
    // the check-box handlers.
    LineaAuxiliar = QStringLiteral("no haga nada");
    ChUbicacion->setChecked(FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo != 0);
    ChDividirEtiquetas->setChecked(DividirEtiquetas);
    LineaAuxiliar = antes;
    const bool resumen = VistaActual == 1 || VistaActual == 9;
    ComArchivo->setEnabled(resumen);
    ComColada->setEnabled(resumen);
    ComDespacho->setEnabled(VistaActual == 2);
    FrameOrdenDeCorte->setVisible(VistaActual == 7 && e.EdicionProduccion);
}

void FormaVistaPrevia::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The layout rules change the view and the page format's titles: not while they are rendered.
    if (renderizando_)
        disposicionPendiente_ = true;
    else
        AnteriorResize();
    // The scroll area takes its new size after this event: the page follows it then.
    QTimer::singleShot(0, this, &FormaVistaPrevia::AjustarTamanoPagina);
}

void FormaVistaPrevia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The first page size is set once the shown window's viewport has its size.
    QTimer::singleShot(0, this, &FormaVistaPrevia::AjustarTamanoPagina);
}

void FormaVistaPrevia::done(int resultado) {
    // While rendering, Escape, the close box and the exit button are all refused here, since each
    // ends in done.
    if (renderizando_) return;
    QDialog::done(resultado);
}

void FormaVistaPrevia::ComPDF_Click() {
    if (renderizando_) return;
    // The proposed file name comes from the current view.
    ExportarPDF(vs1_, CarpetaDeLaCartilla(), NombrePropuestoDeVista(VistaActual, QStringLiteral("pdf")));
}

void FormaVistaPrevia::ComImprimir_Click() {
    if (renderizando_ || vs1_.PageCount() < 1) return;
    ImpresoraElegida elegida = ImpresoraConfigurada;
    // The printer dialog starts in the orientation of the rendered document.
    elegida.horizontal = vs1_.Orientation() == orLandscape;
    if (!DialogoElegirImpresora(elegida)) return;
    QPrinter impresora;
    if (!elegida.nombre.isEmpty()) impresora.setPrinterName(elegida.nombre);
    impresora.setCopyCount(elegida.copias);
    QString error;
    // The whole document goes as one job with the page range 0, 0, where the label print passes
    // each page number as both ends.
    if (!ImprimirDocumento(vs1_, impresora, 0, 0, &error))
        MsgBox(QStringLiteral("No se pudo imprimir: ") + error, vbOKOnly);
}

void FormaVistaPrevia::ComDXF_Click() {
    if (renderizando_) return;
    // A rendering under view 1002 is followed by one under view 2, so the preview shows the
    // dispatch list again.
    VistaActual = 1002;
    actualizar_listas_22(false);
    // The preview shows the dispatch list again.
    VistaActual = 2;
    actualizar_listas_22(false);
}

void FormaVistaPrevia::ComArchivo_Click() {
    if (renderizando_) return;
    ArchivoFacturacionVistaPrevia();
}

void FormaVistaPrevia::cOMgUARDARcOTIZACION_Click() {
    if (renderizando_) return;
    // The marker is set only for this one rendering and cleared right after it.
    MarcaGuardarCotizacion = QStringLiteral("guardeenarchivo");
    const bool dibujada = actualizar_listas_22(false);
    MarcaGuardarCotizacion.clear();
    // The quotation file is written from the prices of the rendering just made; without a priced
    // quotation nothing is written, and the message is shown only when the file was.
    if (VistaActual != 9 || !dibujada) return;
    if (!GrabarCotizacion(0)) return;
    MsgBox(QStringLiteral("Ya se creó el archivo de cotización para el día   ") + TextoFecha(FechaCotizacion),
           vbOKOnly);
}

void FormaVistaPrevia::ComImprimirZebra_Click() {
    if (renderizando_ || vs1_.PageCount() < 1) return;
    ImpresoraElegida elegida = ImpresoraConfigurada;
    if (!DialogoElegirImpresora(elegida)) return;
    QPrinter impresora;
    if (!elegida.nombre.isEmpty()) impresora.setPrinterName(elegida.nombre);
    // Each page is a print job of its own.
    for (int i = 1; i <= vs1_.PageCount(); ++i) {
        QString error;
        if (!ImprimirDocumento(vs1_, impresora, i, i, &error)) {
            MsgBox(QStringLiteral("No se pudo imprimir: ") + error, vbOKOnly);
            return;
        }
    }
}

void FormaVistaPrevia::ComDespacho_Click() {
    if (renderizando_) return;
    OpcionesArchivo o;
    o.titulo = QStringLiteral("ADICIONAR Archivo de despacho");
    o.filtro = QStringLiteral("Archivo De Despacho(*.despacho)|*.despacho|");
    o.nombreInicial = ArchivoDespacho;
    // The rows are added to a file that is there and never replace it: the dialog asks nothing about it.
    o.confirmarReemplazo = false;
    QString ruta = DialogoGuardarArchivo(o);
    if (ruta.isEmpty()) return;
    // A name with no extension gets one: "obra" becomes "obra.despacho".
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".despacho");
    ArchivoDespacho = ruta;
    int16_t& ubicar = FormatosPagina[size_t(FormatoGeneralEnUso())].UbicarRefuerzo;
    const int16_t antes = ubicar;
    // The dispatch rows are written with the location column off; the setting is restored before
    // the preview is rendered again without writing.
    ubicar = 0;
    const bool escrito = actualizar_listas_22(true);
    ubicar = antes;
    actualizar_listas_22(false);
    // The result of the writing rendering is checked only after the preview has been restored.
    if (!escrito) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo ") + ArchivoDespacho, vbOKOnly);
        return;
    }
    QString error;
    // The package is copied only after its rows were written.
    if (!CopiarPaqueteDespacho(ArchivoDespacho, EdicionActiva, &error)) {
        MsgBox(error, vbOKOnly);
        return;
    }
    MsgBox(QStringLiteral("El archivo ") + ArchivoDespacho + QStringLiteral("  ha sido creado satisfactoriamente"),
           vbOKOnly);
}

void FormaVistaPrevia::Button1_Click() {
    if (renderizando_) return;
    VistaActual = 1000;
    actualizar_listas_22(false);
}

void FormaVistaPrevia::ComCortes_Click() {
    if (renderizando_) return;
    // When the optimization fails, the view does not change; the order-of-cut window hook is
    // optional.
    if (!OptimizarParaOrdenDeCorte()) return;
    if (MostrarVentanaOrdenDeCorte) MostrarVentanaOrdenDeCorte();
    OpcionVista_MouseUp(7);
}

void FormaVistaPrevia::ComColada_Click() {
    if (renderizando_) return;
    FormaColadaProveedor forma(this);
    forma.exec();
    // The heat numbers and suppliers entered change the report, so it is rendered again.
    actualizar_listas_22(false);
}

void FormaVistaPrevia::CantidadesEspeficicas_Click() {
    if (renderizando_) return;
    FormaCantidadesEspecificas forma(this);
    forma.exec();
}

void FormaVistaPrevia::OptionCorte_MouseUp(int16_t indice) {
    // The mode is stored even while rendering; the view change that follows is refused then.
    ModoOrdenDeCorte = indice;
    OpcionVista_MouseUp(7);
}

void FormaVistaPrevia::cOMsALIR_Click() {
    // accept goes through done, so the window stays open while rendering.
    FrOpciones->setVisible(true);
    accept();
}

void MostrarFormaVistaPrevia(QWidget* padre) {
    // The window lives only for this call and is destroyed when exec returns.
    FormaVistaPrevia forma(padre);
    // The layout rules pick the view before the first rendering.
    forma.AnteriorResize();
    // The window is on screen before the pages are made, so that the first page shows as soon as it
    // is done; it is modal from the start.
    forma.setWindowModality(Qt::ApplicationModal);
    forma.show();
    forma.actualizar_listas_22(false);
    forma.exec();
}
