/*
 * Builds and runs the print-options dialog: eight tabs of text boxes, check boxes, option groups
 * and grids, all bound to global print settings. Caja, Casilla and Opciones create each control
 * and register it by object name in cajas_, casillas_ and opciones_; Casilla also records the flag
 * it writes in banderas_. Edits are written to the settings at once through each control's signal,
 * and some boxes are checked again when they lose focus in eventFilter. LlenarTodo copies the
 * settings into the controls. While it runs, llenando_ makes PonerCaja fill each box only once and
 * turns off the focus-out checks. The constructor builds the tabs, hides what the active edition
 * does not use, then fills, and every close goes through done, which refreshes the preview.
 */
#include "vista_previa/FormaCarpetaListas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/TituloListado.h"
#include "catalogos/Ayudas.h"
#include "catalogos/AyudasQt.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "plataforma/ColorVB.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EstadoCompartido.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"
#include "cartilla/VistaActual.h"

namespace {

// Each tab is a horizontal row whose first item is a form with stretch 1. The form's pointer is
// kept in the page's "formulario" property so that FormularioDe can find it later. Anything added
// through FilaDe sits to the right of the form.
QWidget* Pagina(QTabWidget* pestanas, const QString& titulo) {
    auto* pagina = new QWidget;
    auto* fila = new QHBoxLayout(pagina);
    auto* formulario = new QFormLayout;
    formulario->setObjectName(QStringLiteral("formulario"));
    formulario->setParent(nullptr);
    fila->addLayout(formulario, 1);
    pagina->setProperty("formulario", QVariant::fromValue(static_cast<void*>(formulario)));
    pestanas->addTab(pagina, titulo);
    return pagina;
}

// Reads back the pointer that Pagina stored. For a widget Pagina did not make, the property is
// missing and the result is null.
QFormLayout* FormularioDe(QWidget* pagina) {
    return static_cast<QFormLayout*>(pagina->property("formulario").value<void*>());
}

// Relies on the page's top layout being the QHBoxLayout installed by Pagina; the cast is not
// checked.
QHBoxLayout* FilaDe(QWidget* pagina) {
    return static_cast<QHBoxLayout*>(pagina->layout());
}

// The rows of the column grid: name, then the entries of the page format it shows.
struct FilaColumna {
    const char* nombre;
    float FormatoPagina::*ancho;
    int16_t FormatoPagina::*orden;
    QString FormatoPagina::*titulo;
};
// These are eleven rows. With the header at grid row 0 they fill rows 1 to 11, and the six stripe
// rows follow at 12 to 17, which is why the grid has 18 rows.
const FilaColumna FilasColumnas[] = {
    {"DIAGRAMA", &FormatoPagina::AnchoDiagrama, &FormatoPagina::OrdenDiagrama, &FormatoPagina::TituloDiagrama},
    {"CANTIDAD", &FormatoPagina::AnchoCantidad, &FormatoPagina::OrdenCantidad, &FormatoPagina::TituloCantidad},
    {"DIAMETRO", &FormatoPagina::AnchoDiametro, &FormatoPagina::OrdenDiametro, &FormatoPagina::TituloDiametro},
    {"LONGITUD", &FormatoPagina::AnchoLongitud, &FormatoPagina::OrdenLongitud, &FormatoPagina::TituloLongitud},
    {"PESO TOTAL", &FormatoPagina::AnchoPesoTotal, &FormatoPagina::OrdenPesoTotal, &FormatoPagina::TituloPesoTotal},
    {"UBICACION", &FormatoPagina::AnchoUbicacion, &FormatoPagina::OrdenUbicacion, &FormatoPagina::TituloUbicacion},
    {"REFERENCIA", &FormatoPagina::AnchoReferencia, &FormatoPagina::OrdenReferencia, &FormatoPagina::TituloReferencia},
    {"LONGITUD TOTAL", &FormatoPagina::AnchoLongitudTotal, &FormatoPagina::OrdenLongitudTotal,
     &FormatoPagina::TituloLongitudTotal},
    {"LONGITUD CORTE", &FormatoPagina::AnchoLongitudCorte, &FormatoPagina::OrdenLongitudCorte,
     &FormatoPagina::TituloLongitudCorte},
    {"PESO UNITARIO", &FormatoPagina::AnchoPesoUnitario, &FormatoPagina::OrdenPesoUnitario,
     &FormatoPagina::TituloPesoUnitario},
    {"PESO BASCULA", &FormatoPagina::AnchoPesoBascula, &FormatoPagina::OrdenPesoBascula,
     &FormatoPagina::TituloPesoBascula},
};

// Eighteen style names. List row i edits style EstiloActual = i + 1, so row 0, "Primera cabecera",
// is style 1.
const char* const NombresEstilos[] = {"Primera cabecera",
                                      "Segunda cabecera",
                                      "Tercera cabecera",
                                      "Títulos de tablas",
                                      "Datos de tablas",
                                      "Datos en esquemas",
                                      "Ubicación listados",
                                      "Ubicación Etiquetas",
                                      "Resumen orden de cortes",
                                      "Código de barras",
                                      "Títulos de proyecto",
                                      "Cotas en polilineas",
                                      "Número de pedido(Etiquetas)",
                                      "Nombre de la obra(Etiquetas)",
                                      "Cantidad de elementos(Etiquetas)",
                                      "Texto adicional general",
                                      "Texto adicional cortes",
                                      "Texto adicional etiquetas"};

// This is the page format of the general list. Filling, the ChUbicarGenerales and ChSubtotales
// boxes, and the column grid all go through it, so they read and write the same entry.
FormatoPagina& FormatoEnUso() {
    return FormatosPagina[size_t(FormatoGeneralEnUso())];
}

// EstiloActual is clamped to 0..50 before it indexes the table. ListaTextos_Click sets it to row +
// 1.
EstiloTexto& EstiloEditado() {
    return EstilosTexto[size_t(std::clamp<int>(EstiloActual, 0, 50))];
}

// UnidadActual is clamped to the valid range of format numbers. ListaUnidades_Click sets it to row
// + 1, so the first list row edits entry 1.
FormatoNumero& FormatoEditado() {
    return FormatosNumero[size_t(std::clamp<int>(UnidadActual, 0, NumeroFormatosNumero - 1))];
}

// The stored colour keeps red in the low byte, green in bits 8 to 15 and blue in bits 16 to 23, so
// 0x0000FF is pure red. eventFilter packs colours back the same way.
QColor ColorDe(int32_t rgb) {
    return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

// Rows 1..n of a grid as texts.
FilasCuadricula Filas(const QTableWidget* g, int n) {
    FilasCuadricula filas;
    for (int r = 1; r <= n; ++r) {
        QStringList fila;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* i = g->item(r, c);
            fila << (i ? i->text() : QString());
        }
        filas << fila;
    }
    return filas;
}

}  // namespace

FormaCarpetaListas::FormaCarpetaListas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaCarpetaListas"));
    setWindowTitle(QStringLiteral("Opciones De Impresion"));
    auto* raiz = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* archivo = menu->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("archivoX"));
    QAction* abrir = archivo->addAction(QStringLiteral("&Abrir Variables de Impresión"));
    abrir->setObjectName(QStringLiteral("ArchivoAbrir"));
    QAction* guardar = archivo->addAction(QStringLiteral("&Guardar Variables de Impresión"));
    guardar->setObjectName(QStringLiteral("archivoguardar"));
    QAction* todos = archivo->addAction(QStringLiteral("Guardar para TODOS los usuarios"));
    todos->setObjectName(QStringLiteral("GuardarDetalles"));
    // Saving for all users works only on global settings, so the lambda needs no capture.
    connect(todos, &QAction::triggered, this, [] { GuardarVariablesParaTodos(); });
    QAction* salir = archivo->addAction(QStringLiteral("Salir"));
    salir->setObjectName(QStringLiteral("Salir"));
    raiz->setMenuBar(menu);
    // Every control is refilled only when loading reports success. A failed or cancelled load
    // leaves the shown values as they were.
    connect(abrir, &QAction::triggered, this, [this] {
        if (AbrirVariablesImpresion()) LlenarTodo();
    });
    connect(guardar, &QAction::triggered, this, [] { GuardarVariablesImpresionComo(); });
    // Both exits call accept, which passes through the done override and so refreshes the preview.
    connect(salir, &QAction::triggered, this, &QDialog::accept);

    SSTAB1 = new QTabWidget(this);
    SSTAB1->setObjectName(QStringLiteral("SSTAB1"));
    raiz->addWidget(SSTAB1);
    // The order of these calls fixes the tab indices used later. The tabs are 0 despatch, 1
    // verification, 2 weight summary, 3 element summary, 4 texts, 5 printer, 6 labels and 7
    // production labels; the code below looks up tabs 2 and 6, and the view switch maps to these
    // numbers.
    ConstruirGenerales();
    ConstruirVerificacion();
    ConstruirResumenPesos();
    ConstruirResumenElementos();
    ConstruirTextos();
    ConstruirImpresora();
    ConstruirEtiquetas();
    ConstruirEtiquetasProduccion();

    auto* Command4 = new QPushButton(QStringLiteral("SALIR"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    raiz->addWidget(Command4, 0, Qt::AlignRight);
    connect(Command4, &QPushButton::clicked, this, &QDialog::accept);

    // The label-sheet boxes that the edition does not use.
    const Edicion& e = EdicionActiva;
    // The check box exists because ConstruirEtiquetas created it. It is shown only in the three
    // editions named here, and one of them gets a different caption.
    if (e.Torvalle) casillas_.value(QStringLiteral("ChVertical"))->setText(QStringLiteral("Etiquetas mallas en texto"));
    casillas_.value(QStringLiteral("ChVertical"))->setVisible(e.Ulmeta || e.Vimbre || e.Torvalle);
    // In the editions listed, the location height, barcode height and logo height boxes on the
    // labels tab are hidden along with their labels.
    const bool sinAlturas = e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
                            e.Halvern || e.Dravon || e.Quenzel;
    for (const auto& [c, l] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Textoee5", "Labelee5"}, {"Textoee6", "Labelee6"}, {"TextoAlturaLogo", "LabelAlturaLogo"}}) {
        QLineEdit* caja = cajas_.value(QString::fromLatin1(c));
        caja->setVisible(!sinAlturas);
        // addRow created a label for each box. labelForField finds it on tab 6, and giving it a
        // name lets tests and lookups reach it by name.
        if (QWidget* etiqueta = FormularioDe(SSTAB1->widget(6))->labelForField(caja)) {
            etiqueta->setObjectName(QString::fromLatin1(l));
            etiqueta->setVisible(!sinAlturas);
        }
    }
    if (sinAlturas) casillas_.value(QStringLiteral("ChEscribirCodigos"))->setVisible(false);
    if (e.Marbeta || e.Quenzel) casillas_.value(QStringLiteral("ChImprimirDiagrama"))->setVisible(false);
    if (e.Quenzel) casillas_.value(QStringLiteral("ChLogoEnEtiquetas"))->setVisible(false);
    // Production editions place their logos otherwise: neither the list logo nor the label logo is
    // chosen here.
    if (e.EdicionProduccion) {
        if (auto* f = findChild<QGroupBox*>(QStringLiteral("Framelogo"))) f->setVisible(false);
        if (auto* b = findChild<QPushButton*>(QStringLiteral("ComLogoEtiquetas"))) b->setVisible(false);
    }
    // The frame with the extra cutting-order text appears when cutting orders are on, or in any
    // production edition.
    frCortes->setVisible(OrdenesDeCorteActivas != 0 || e.EdicionProduccion);
    const bool colada = e.EdicionProduccion;
    QLineEdit* cajaColada = cajas_.value(QStringLiteral("TextoResumenPesoColada"));
    cajaColada->setVisible(colada);
    // The weight-summary form is on tab 2. The colada column width is shown only in production
    // editions, together with its label.
    if (QWidget* etiqueta = FormularioDe(SSTAB1->widget(2))->labelForField(cajaColada)) {
        etiqueta->setObjectName(QStringLiteral("LabelResumenPesoColada"));
        etiqueta->setVisible(colada);
    }

    // The window opens on the tab of the preview's current view.
    int pestana = 0;
    // For example, view 5 opens tab 6 (labels), views 3 and 4 open tab 4 (texts), and any view not
    // listed opens tab 0.
    switch (VistaActual) {
        case 0:
            pestana = 3;
            break;
        case 1:
            pestana = 5;
            break;
        case 2:
        case 6:
        case 8:
            pestana = 1;
            break;
        case 3:
        case 4:
            pestana = 4;
            break;
        case 5:
            pestana = 6;
            break;
        case 18:
            pestana = 7;
            break;
        default:
            pestana = 0;
    }
    SSTAB1->setCurrentIndex(pestana);

    // Filling comes after the visibility changes because LlenarEtiquetas sets the barcode-height
    // box's visibility again.
    LlenarTodo();
    // LlenarTodo rebuilds the style list with its signals blocked. Making row 0 current here lets
    // ListaTextos_Click load style 1's margins and alignment.
    ListaTextos->setCurrentRow(0);
    resize(1100, 680);
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Each box goes into destino when one is given, or else into the page's form. It is registered in
// cajas_ under its object name and filtered for focus-out checks. textChanged also fires when the
// text is set in code, so every PonerCaja during filling runs the handler below and writes the
// shown text back to its setting.
QLineEdit* FormaCarpetaListas::Caja(QWidget* pagina, const char* control, const char* titulo, QFormLayout* destino) {
    auto* caja = new QLineEdit(pagina);
    const QString nombre = QString::fromLatin1(control);
    caja->setObjectName(nombre);
    (destino != nullptr ? destino : FormularioDe(pagina))->addRow(QString::fromUtf8(titulo), caja);
    cajas_.insert(nombre, caja);
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, [this, nombre, caja](const QString& texto) {
        // Some boxes are checked against the page on each change, when CajaPaginaAlCambiar says
        // so. A failed check gives focus back on the next turn of the event loop, so the focus
        // change under way cannot undo it. Other page boxes are checked in eventFilter when they
        // lose focus.
        if (EsCajaPagina(nombre)) {
            if (CajaPaginaAlCambiar(nombre) && !RevisarCajaPagina(nombre, texto))
                QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
            return;
        }
        if (nombre == QLatin1String("TextoMargenInferiorTexto")) {
            // The lower text margin is written on every keystroke. Its check,
            // RevisarMargenInferiorTexto, runs only at focus-out.
            EstiloEditado().MargenInferiorTexto = float(Val(texto));
        } else if (nombre == QLatin1String("TextoAlturaLogo")) {
            CambiarAlturaLogoEtiquetas(texto);
        } else if (nombre == QLatin1String("Textodecimalesfijos")) {
            // A non-negative result is a new value for the partner box. PonerCaja changes that box
            // only when its text differs, and that change runs the partner's own handler.
            const int16_t otro = CambiarDecimalesFijos(texto);
            if (otro >= 0) PonerCaja(QStringLiteral("Textodecimalesposibles"), TextoPlano(otro));
        } else if (nombre == QLatin1String("Textodecimalesposibles")) {
            const int16_t otro = CambiarDecimalesPosibles(texto);
            if (otro >= 0) PonerCaja(QStringLiteral("Textodecimalesfijos"), TextoPlano(otro));
        } else if (nombre == QLatin1String("TextoMinimascifras")) {
            // Only a whole text that is a number changes the setting.
            bool ok = false;
            // The value must round into a 16-bit integer. "32767.4" is accepted, while "40000", ""
            // and "12abc" leave the setting as it was.
            const double v = texto.trimmed().toDouble(&ok);
            if (ok && v > -32768.5 && v < 32767.5) FormatoEditado().MinimasCifras = CInt(v);
        } else if (nombre == QLatin1String("TextCabecera1") || nombre == QLatin1String("TextCabecera2")) {
            // The print setting and the open schedule's header record, which the page headers read.
            const QString limpio = ReemplaceCaracter(34, texto);
            const bool primera = nombre == QLatin1String("TextCabecera1");
            (primera ? Cabecera1 : Cabecera2) = limpio;
            (primera ? Cabeceras[0].Cabecera1 : Cabeceras[0].Cabecera2) = limpio;
        } else {
            // All other boxes go through the shared writer, which is keyed by the box's name.
            EscribirCajaOpciones(nombre, texto);
        }
    });
    return caja;
}

// The flag's address is kept in banderas_ so that LlenarEtiquetas can show the label flags again
// later. A checked box writes -1 and an unchecked one writes 0, except for the two cases handled
// first.
QCheckBox* FormaCarpetaListas::Casilla(QWidget* pagina, const char* control, const char* titulo, int16_t& bandera) {
    auto* casilla = new QCheckBox(QString::fromUtf8(titulo), pagina);
    const QString nombre = QString::fromLatin1(control);
    casilla->setObjectName(nombre);
    FormularioDe(pagina)->addRow(casilla);
    casillas_.insert(nombre, casilla);
    banderas_.insert(casilla, &bandera);
    int16_t* b = &bandera;
    connect(casilla, &QCheckBox::toggled, this, [this, nombre, b](bool marcado) mutable {
        // For barcodes the flag is not written here. CambiarCodigosDeBarras decides, and the label
        // tab is refilled only when it reports a change.
        if (nombre == QLatin1String("ChEscribirCodigos")) {
            if (CambiarCodigosDeBarras(marcado)) LlenarEtiquetas();
            return;
        }
        if (nombre == QLatin1String("ChColocarLogotipo")) {
            *b = marcado ? 0 : -1;
            return;
        }
        // The two boxes of the page format write the format in use.
        if (nombre == QLatin1String("ChUbicarGenerales")) b = &FormatoEnUso().UbicarRefuerzo;
        if (nombre == QLatin1String("ChSubtotales")) b = &FormatoEnUso().ImprimirSubtotales;
        *b = marcado ? -1 : 0;
        // Turning locating on shows the column-count box and its label and fills the box with the
        // current value. Turning it off hides both.
        if (nombre == QLatin1String("ChUbicarGenerales")) {
            QLineEdit* caja = cajas_.value(QStringLiteral("TextoGE12"));
            caja->setVisible(marcado);
            LabelColumnas->setVisible(marcado);
            if (marcado) PonerCaja(QStringLiteral("TextoGE12"), TextoCajaOpciones(QStringLiteral("TextoGE12")));
        } else if (nombre == QLatin1String("ChVertical") && FRETIQUETA1 != nullptr) {
            // Vertical continuous labels have no fixed size, so the frame with the four dimension
            // boxes is hidden while the box is checked.
            FRETIQUETA1->setVisible(!marcado);
        }
    });
    return casilla;
}

// Radio ids are the positions of the titles, 0 to n-1, and they match the stored setting values.
// This lets button(setting) pick the right one; an out-of-range value gives null and nothing is
// checked.
QButtonGroup* FormaCarpetaListas::Opciones(QWidget* pagina, const char* control, const QStringList& titulos) {
    auto* marco = new QGroupBox(pagina);
    auto* fila = new QHBoxLayout(marco);
    auto* grupo = new QButtonGroup(marco);
    const QString nombre = QString::fromLatin1(control);
    grupo->setObjectName(nombre);
    for (int i = 0; i < titulos.size(); ++i) {
        auto* o = new QRadioButton(titulos[i], marco);
        o->setObjectName(nombre + QStringLiteral("_%1").arg(i));
        grupo->addButton(o, i);
        fila->addWidget(o);
    }
    FormularioDe(pagina)->addRow(marco);
    opciones_.insert(nombre, grupo);
    return grupo;
}

void FormaCarpetaListas::ConstruirGenerales() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("LISTADO DE DESPACHO"));
    QButtonGroup* po = Opciones(p, "PoGenerales",
                                {QStringLiteral("Por omisión"), QStringLiteral("(1)"), QStringLiteral("(2)"),
                                 QStringLiteral("(3)"), QStringLiteral("(4)"), QStringLiteral("(5)")});
    // idClicked fires only on user clicks, so checking a button in code does not switch the
    // format.
    connect(po, &QButtonGroup::idClicked, this, &FormaCarpetaListas::PoGenerales_Click);
    Caja(p, "Textocabecera3General", "cabecera 3");
    Caja(p, "TextoDerechoresumen", "Texto derecho resumen");
    Caja(p, "TextoAdicional", "Texto Adicional");
    Caja(p, "TextoXadicional", "X(cm)");
    Caja(p, "TextoYadicional", "Y(cm)");
    // This flag is not meant to be written. Both boxes that receive it redirect the write to
    // FormatoEnUso.
    static int16_t sinUso = 0;
    Casilla(p, "ChUbicarGenerales", "Ubicar Refuerzo", sinUso);
    Caja(p, "TextoGE12", "Columnas Ubicación (0=continuo)");
    // addRow with a text label creates a QLabel. The label is kept so it can be hidden together
    // with TextoGE12.
    LabelColumnas = qobject_cast<QLabel*>(FormularioDe(p)->labelForField(cajas_.value(QStringLiteral("TextoGE12"))));
    if (LabelColumnas) LabelColumnas->setObjectName(QStringLiteral("LabelColumnas"));
    Casilla(p, "ChSubtotales", "Imprimir Subtotales", sinUso);
    Casilla(p, "Chordenar", "Ordenar Por Referencias", OrdenarPorReferencia);
    Caja(p, "TextoGE6", "Títulos (cm)");
    Caja(p, "TextoGE7", "figuras básica (cm)");
    Caja(p, "TextoGE8", "Polilineas (cm)");
    Caja(p, "TextoGE9", "Otros (cm)");
    Caja(p, "TextoRayas", "Rayado (cm)");
    Caja(p, "TextOMSUP", "Superior");
    Caja(p, "TextOMINF", "Inferior");
    Caja(p, "TextOMIZQ", "Izquierda");
    Caja(p, "TextOMDER", "Derecha");

    auto* marco = new QGroupBox(QStringLiteral("Datos de columnas"), p);
    auto* v = new QVBoxLayout(marco);
    // The grid has 18 rows and 4 columns: a header row, then 11 column rows and 6 stripe rows,
    // with columns for name, width, order and title.
    vsColumnasGenerales = new QTableWidget(18, 4, marco);
    vsColumnasGenerales->setObjectName(QStringLiteral("vsColumnasGenerales"));
    vsColumnasGenerales->horizontalHeader()->hide();
    vsColumnasGenerales->verticalHeader()->hide();
    v->addWidget(vsColumnasGenerales);
    auto* aplicar = new QPushButton(QStringLiteral("Aplicar"), marco);
    aplicar->setObjectName(QStringLiteral("ComAplicarColumnas"));
    v->addWidget(aplicar);
    connect(aplicar, &QPushButton::clicked, this, &FormaCarpetaListas::ComAplicarColumnas_Click);
    // The grid sits to the right of the form in the page's row, with the same stretch as the form.
    FilaDe(p)->addWidget(marco, 1);
}

void FormaCarpetaListas::ConstruirVerificacion() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("LISTADO DE VERIFICACION"));
    Casilla(p, "Chee", "Formato compacto de rectangulos", FormatoCompactoRectangulos);
    Caja(p, "Textocabecera3EE", "Cabecera 3");
    Caja(p, "Textoee1", "Ancho Rectángulo (cm)");
    Caja(p, "Textoee2", "Altura Rectángulo (cm)");
    Caja(p, "Textoee3", "Separación Vertical entre rectángulos (cm)");
    Caja(p, "Textoee4", "Separación Horizontall entre rectángulos (cm)");
    Caja(p, "Textoanchopolilineas", "Ancho Rectángulo solo polilineas (cm)");
    Caja(p, "TextoAlturapolilineas", "Altura rectángulo solo polilineas (cm)");
    FormularioDe(p)->addRow(new QLabel(QStringLiteral("Para formato de listas generales usar esas variables"), p));
}

void FormaCarpetaListas::ConstruirResumenPesos() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("RESUMENDE PESOS"));
    Caja(p, "TextoCabecera3ResumenPesos", "cabecera 3");
    Caja(p, "TextoResumenPesoReferencia", "Ancho Columna Referencia  (cm)");
    // The colada width box is hidden outside production editions by the constructor.
    Caja(p, "TextoResumenPesoColada", "Ancho Columna Colada (cm)");
    Caja(p, "TextoResumenPesoDiametro", "Ancho Columna Diámetro (cm)");
    Caja(p, "TextoResumenPesoResistencia", "Ancho Columna Resistencia (cm)");
    Caja(p, "TextoResumenPesoLongitud", "Ancho Columna Longitud (cm)");
    Caja(p, "TextoResumenPesoCantidad", "Ancho Columna Cantidad (cm)");
    Caja(p, "TextoResumenPesoPeso", "Ancho Columna Peso (cm)");
    Caja(p, "TextoResumenPesoVUnitario", "Ancho Columna Valor Unitario");
    Caja(p, "TextoResumenPesoVTotal", "Ancho Columna Valor Total");
    Caja(p, "TextoResumenPesoFilaTitulos", "Altura Fila títulos (cm)");
    Caja(p, "TextoResumenPesoFilaDatos", "Altura Fila Datos (cm)");
}

void FormaCarpetaListas::ConstruirResumenElementos() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("RESUMEN ELEMENTOS Y CORTES"));
    QButtonGroup* op = Opciones(p, "OpResumenElementoPorElemento",
                                {QStringLiteral("Cantidad y Peso por grupo"), QStringLiteral("Peso por diámetro")});
    // Clicking stores the option index straight into the global setting. LlenarTodo checks the
    // matching button when filling.
    connect(op, &QButtonGroup::idClicked, this, [](int i) { OpcionResumenElementos = int16_t(i); });
    Caja(p, "Textcabecera3ElementoPorElemento", "Cabecera 3");
    Caja(p, "TextoEpE1", "Ancho Columna Nombre (cm)");
    Caja(p, "TextoEpE2", "Ancho Columna Datos (cm)");
    Caja(p, "TextoEpE3", "Altura Fila (cm)");
    // The cutting orders' extra text, in its own frame: shown only where cutting orders are printed.
    frCortes = new QGroupBox(QStringLiteral("Textos adicionales en cortes"), p);
    frCortes->setObjectName(QStringLiteral("frCortes"));
    auto* cortes = new QFormLayout(frCortes);
    // The three boxes are placed in the frame's own form, so hiding frCortes hides them too. They
    // are still registered in cajas_ like the others.
    Caja(p, "TextoAdicional_cortes", "Texto Adicional", cortes);
    Caja(p, "XTextoAdicional_cortes", "X(cm)", cortes);
    Caja(p, "YTextoAdicional_cortes", "Y(cm)", cortes);
    FormularioDe(p)->addRow(frCortes);
}

void FormaCarpetaListas::ConstruirTextos() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("TEXTOS Y LINEAS"));
    QFormLayout* f = FormularioDe(p);
    ListaTextos = new QListWidget(p);
    ListaTextos->setObjectName(QStringLiteral("ListaTextos"));
    f->addRow(QStringLiteral("Lista de textos"), ListaTextos);
    // Selecting a style loads its margins and alignment and refreshes the sample.
    connect(ListaTextos, &QListWidget::currentRowChanged, this, &FormaCarpetaListas::ListaTextos_Click);
    auto* ComFuente = new QPushButton(QStringLiteral("Fuente"), p);
    ComFuente->setObjectName(QStringLiteral("ComFuente"));
    f->addRow(ComFuente);
    connect(ComFuente, &QPushButton::clicked, this, [this] {
        // After the font is chosen for the current style, the sample label is redrawn from the
        // updated style.
        ElegirFuenteListas(EstiloActual);
        LlenarEjemploTextos();
    });
    Caja(p, "TextomargenLateralTexto", "Margen Lateral (cm)");
    Caja(p, "TextoMargenInferiorTexto", "Margen Inferior (cm)");
    FrAlineacion = new QGroupBox(p);
    FrAlineacion->setObjectName(QStringLiteral("FrAlineacion"));
    auto* fa = new QHBoxLayout(FrAlineacion);
    auto* alineacion = new QButtonGroup(FrAlineacion);
    alineacion->setObjectName(QStringLiteral("OptalineacionTexto"));
    int i = 0;
    for (const char* t : {"Izq", "Der", "Cen", "NO"}) {
        auto* o = new QRadioButton(QString::fromLatin1(t), FrAlineacion);
        o->setObjectName(QStringLiteral("OptalineacionTexto_%1").arg(i));
        alineacion->addButton(o, i++);
        fa->addWidget(o);
    }
    opciones_.insert(QStringLiteral("OptalineacionTexto"), alineacion);
    f->addRow(FrAlineacion);
    // Unlike idClicked, idToggled also fires when ListaTextos_Click checks a button in code. That
    // writes the same value back and redraws the sample. The signal for the button being unchecked
    // is ignored.
    connect(alineacion, &QButtonGroup::idToggled, this, [this](int indice, bool marcado) {
        if (!marcado) return;
        EstiloEditado().Alineacion = int16_t(indice);
        LlenarEjemploTextos();
    });
    LbEjemplo = new QLabel(QStringLiteral("Ejemplo"), p);
    LbEjemplo->setObjectName(QStringLiteral("LbEjemplo"));
    LbEjemplo->setFrameShape(QFrame::Box);
    LbEjemplo->setMinimumHeight(50);
    f->addRow(QStringLiteral("Ejemplo"), LbEjemplo);
    PicColorCuadros = new QWidget(p);
    PicColorCuadros->setObjectName(QStringLiteral("PicColorCuadros"));
    PicColorDiagramas = new QWidget(p);
    PicColorDiagramas->setObjectName(QStringLiteral("PicColorDiagramas"));
    // Neither swatch is a button. The event filter turns a mouse release on either one into a
    // colour choice.
    for (QWidget* w : {PicColorCuadros, PicColorDiagramas}) {
        w->setAutoFillBackground(true);
        w->setFixedSize(60, 20);
        w->installEventFilter(this);
    }
    f->addRow(QStringLiteral("Cuadros"), PicColorCuadros);
    f->addRow(QStringLiteral("Diagramas"), PicColorDiagramas);
    Casilla(p, "ChRellenoCabeceras", "Rellenear datos de ubicación", RellenarCabeceras);

    // The number formats.
    auto* marco = new QGroupBox(QStringLiteral("Unidades"), p);
    marco->setObjectName(QStringLiteral("Frame6"));
    auto* fm = new QFormLayout(marco);
    ListaUnidades = new QListWidget(marco);
    ListaUnidades->setObjectName(QStringLiteral("ListaUnidades"));
    fm->addRow(ListaUnidades);
    connect(ListaUnidades, &QListWidget::currentRowChanged, this, &FormaCarpetaListas::ListaUnidades_Click);
    struct GrupoUnidad {
        const char* marco;
        const char* control;
        QStringList titulos;
    };
    // In each group the radio ids are title positions, and they are stored as the edited format's
    // Unidad. Only one group is shown at a time, chosen by ListaUnidades_Click.
    const GrupoUnidad grupos[] = {
        {"FrLongitudes",
         "OPUnidadLongitudes",
         {"Milímetros", "Centímetros", "Metros", "Decímetros", "Pulgadas", "Pies"}},
        {"FrFy", "OPUnidadFy", {"Mpa", "Kg/cm2", "P.S.I."}},
        {"FrPeso", "OPUnidadPeso", {"Kilogramos", "Toneladas"}},
    };
    for (const GrupoUnidad& g : grupos) {
        auto* m = new QGroupBox(marco);
        m->setObjectName(QString::fromLatin1(g.marco));
        auto* fila = new QHBoxLayout(m);
        auto* grupo = new QButtonGroup(m);
        grupo->setObjectName(QString::fromLatin1(g.control));
        for (int k = 0; k < g.titulos.size(); ++k) {
            auto* o = new QRadioButton(g.titulos[k], m);
            o->setObjectName(QString::fromLatin1(g.control) + QStringLiteral("_%1").arg(k));
            grupo->addButton(o, k);
            fila->addWidget(o);
        }
        // A click writes the unit of whichever number format is being edited at that moment.
        connect(grupo, &QButtonGroup::idClicked, this, [](int k) { FormatoEditado().Unidad = int16_t(k); });
        opciones_.insert(QString::fromLatin1(g.control), grupo);
        fm->addRow(m);
    }
    FilaDe(p)->addWidget(marco, 1);
    // The format boxes go into the units frame.
    auto cajaUnidad = [&](const char* control, const char* titulo) { Caja(p, control, titulo, fm); };
    cajaUnidad("Textodecimalesfijos", "Cifras decimales fijas");
    cajaUnidad("Textodecimalesposibles", "Cifras decimales máximas");
    cajaUnidad("TextoRedondeomilimetros", "Aproximación en milímetros");
    cajaUnidad("TextoPrefijoUnidades", "Prefijo");
    cajaUnidad("TextoSufijoUnidades", "Sufijo");
    cajaUnidad("TextoMinimascifras", "Mínimas cifras significativas (0=libre)");
}

void FormaCarpetaListas::ConstruirImpresora() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("IMPRESORA - TITULOS"));
    auto* impresora = new QPushButton(QStringLiteral("Configurar Impresora"), p);
    impresora->setObjectName(QStringLiteral("ComConfigurarImpresora"));
    FormularioDe(p)->addRow(impresora);
    connect(impresora, &QPushButton::clicked, this, [] {
        ConfigurarImpresora();
        // RefrescarVistaPrevia is checked before it is called, so the dialog also works when no
        // preview has set it.
        if (RefrescarVistaPrevia) RefrescarVistaPrevia();
    });
    Caja(p, "TextoMargenSuperiorpagina", "Superior");
    Caja(p, "TextoMargenInferiorPagina", "Inferior");
    Caja(p, "TextoMargenIzquierdaPagina", "Izquierda");
    Caja(p, "TextoMargenDerechaPagina", "Derecha");
    auto* marco = new QGroupBox(QStringLiteral("Localización del Logotipo en centímetros"), p);
    marco->setObjectName(QStringLiteral("Framelogo"));
    auto* fl = new QFormLayout(marco);
    // The logo position boxes sit in Framelogo, which the constructor hides in production
    // editions.
    for (const auto& [c, t] :
         std::initializer_list<std::pair<const char*, const char*>>{{"TextoLogox1", "Márgen Izquierda"},
                                                                    {"TextoLogoy1", "Márgen superior"},
                                                                    {"TextoLogoAncho", "Ancho"},
                                                                    {"TextoLogoAltura", "Altura"}}) {
        Caja(p, c, t, fl);
    }
    auto* cambiar = new QPushButton(QStringLiteral("Cambiar Logotipo"), marco);
    cambiar->setObjectName(QStringLiteral("ComCambiarArchivo"));
    fl->addRow(cambiar);
    connect(cambiar, &QPushButton::clicked, this, [] { CambiarLogotipoListas(); });
    FormularioDe(p)->addRow(marco);
    // This flag is inverted; see the ChColocarLogotipo case in Casilla.
    Casilla(p, "ChColocarLogotipo", "Colocar Logotipo", ColocarLogotipo);
    Caja(p, "TextCabecera1", "cabecera 1");
    Caja(p, "TextCabecera2", "cabecera 2");

    auto* titulos = new QGroupBox(QStringLiteral("Títulos de este proyecto"), p);
    auto* v = new QVBoxLayout(titulos);
    // The grid has 12 rows: a header and 11 title rows, matching the 11 rows that ComTitulos_Click
    // reads.
    vstitulos = new QTableWidget(12, 3, titulos);
    vstitulos->setObjectName(QStringLiteral("vstitulos"));
    vstitulos->horizontalHeader()->hide();
    vstitulos->verticalHeader()->hide();
    v->addWidget(vstitulos);
    auto* aplicar = new QPushButton(QStringLiteral("APLICAR"), titulos);
    aplicar->setObjectName(QStringLiteral("ComTitulos"));
    v->addWidget(aplicar);
    connect(aplicar, &QPushButton::clicked, this, &FormaCarpetaListas::ComTitulos_Click);
    FilaDe(p)->addWidget(titulos, 1);
}

void FormaCarpetaListas::ConstruirEtiquetas() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("ETIQUETAS"));
    // This frame holds the four label dimension boxes and is hidden whenever vertical continuous
    // labels are on.
    FRETIQUETA1 = new QGroupBox(QStringLiteral("Dimension de las etiquetas"), p);
    FRETIQUETA1->setObjectName(QStringLiteral("FRETIQUETA1"));
    auto* fd = new QFormLayout(FRETIQUETA1);
    for (const auto& [c, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TextoAnchoEtiquetas", "Ancho Rectángulo (cm)"},
             {"TextoAlturaEtiquetas", "Altura Rectángulo (cm)"},
             {"TextoSeparacionVerticalEtiquetas", "Separación Vertical (cm)"},
             {"TextoSeparacionHorizontalEtiquetas", "Separación Horizontal (cm)"}}) {
        Caja(p, c, t, fd);
    }
    FormularioDe(p)->addRow(FRETIQUETA1);
    Caja(p, "Textoee5", "Altura ubicacion (cm)");
    Caja(p, "Textoee6", "Altura código de barras (cm)");
    Caja(p, "TextoAlturaLogo", "Altura Logotipo (cm)");
    Caja(p, "TextoMargenSuperiorEtiquetas", "Superior");
    Caja(p, "TextoMargenInferiorEtiquetas", "Inferior");
    Caja(p, "TextoMargenDerechaEtiquetas", "Derecha");
    Caja(p, "TextoMargenIzquierdaEtiquetas", "Izquierda");
    Caja(p, "TextoPesoEtiqueta", "Máximo peso por etiqueta");
    Caja(p, "Textocantidadetiqueta", "Máxima cantidad por etiqueta");
    Casilla(p, "ChVertical", "Vertical Continuo", EtiquetasVerticalContinuo);
    Casilla(p, "ChEscribirEstandar", "Imprimir Etiquetas de Barras Estandar", ImprimirEtiquetasEstandar);
    Casilla(p, "ChEscribirCodigos", "Códigos de Barra", ImprimirCodigosDeBarras);
    Casilla(p, "ChLogoEnEtiquetas", "Imprimir logotipo", LogoEnEtiquetas);
    Casilla(p, "ChImprimirDiagrama", "Imprimir Diagrama", ImprimirDiagramaEnEtiquetas);
    auto* logo = new QPushButton(QStringLiteral("Cambiar Logotipo Etiquetas"), p);
    logo->setObjectName(QStringLiteral("ComLogoEtiquetas"));
    FormularioDe(p)->addRow(logo);
    // The argument false changes the ordinary label logo. The production tab calls the same
    // function with true for its base file.
    connect(logo, &QPushButton::clicked, this, [] { CambiarLogoEtiquetas(false); });
    Caja(p, "Textoadicional_etiquetas", "Texto Adicional");
    Caja(p, "xTextoadicionaletiquetas", "X(cm)");
    Caja(p, "yTextoadicionaletiquetas", "Y(cm)");
}

void FormaCarpetaListas::ConstruirEtiquetasProduccion() {
    QWidget* p = Pagina(SSTAB1, QStringLiteral("ETIQUETAS PRODUCCION"));
    FormularioDe(p)->addRow(
        new QLabel(QStringLiteral("Los Valores de X se miden desde la ¡zquierda y los de Y desde arriba"), p));
    Caja(p, "TextoAncho", "Ancho etiqueta (cm)");
    Caja(p, "TextoAltura", "Altura etiqueta (cm)");
    Caja(p, "TextoMargenSuperior", "Separación Vertical (cm)");
    Caja(p, "TextoMargenIzquierda", "Separación Horizontal (cm)");
    // The base file box is not made through Caja, so it is not in cajas_ and is not checked at
    // focus-out. Its text is updated after each change of file.
    auto* base = new QLineEdit(p);
    base->setObjectName(QStringLiteral("TextoArchivoBase"));
    base->setReadOnly(true);
    FormularioDe(p)->addRow(QStringLiteral("Archivo base"), base);
    auto* cambiar = new QPushButton(QStringLiteral("Cambiar archivo"), p);
    cambiar->setObjectName(QStringLiteral("Command2"));
    FormularioDe(p)->addRow(cambiar);
    connect(cambiar, &QPushButton::clicked, this, [base] {
        CambiarLogoEtiquetas(true);
        base->setText(DisenoEtiquetaProduccion.ArchivoImagen);
    });
    auto* columna = new QVBoxLayout;
    // Each grid has filas + 1 rows, a header at row 0, and 5 columns: a name and four values.
    // Aplicar sends rows 1 to filas, so the texts grid has 16 rows and sends 15. The button lambda
    // copies g, filas and aplicar because it outlives this call.
    auto cuadricula = [&](const char* marco, const char* nombre, const char* boton, int filas,
                          void (*aplicar)(const FilasCuadricula&)) {
        auto* m = new QGroupBox(QString::fromLatin1(marco), p);
        auto* v = new QVBoxLayout(m);
        auto* g = new QTableWidget(filas + 1, 5, m);
        g->setObjectName(QString::fromLatin1(nombre));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        v->addWidget(g);
        auto* b = new QPushButton(QStringLiteral("Aplicar"), m);
        b->setObjectName(QString::fromLatin1(boton));
        v->addWidget(b);
        connect(b, &QPushButton::clicked, this, [g, filas, aplicar] { aplicar(Filas(g, filas)); });
        columna->addWidget(m);
        return g;
    };
    vsTextosEtiquetasProduccion =
        cuadricula("Textos", "vsTextosEtiquetasProduccion", "Command1", 15, AplicarTextosEtiquetaProduccion);
    vsAreasEtiquetasProduccion =
        cuadricula("Areas", "vsAreasEtiquetasProduccion", "Command3", 4, AplicarAreasEtiquetaProduccion);
    FilaDe(p)->addLayout(columna, 1);
}

void FormaCarpetaListas::LlenarVsEtiquetasProduccion() {
    // The number of names sets how many rows are filled. The fourth value is Tamano, headed
    // "Puntos" for text areas and "h(cm)" for image areas. Fifteen text names and four image names
    // fit the 16-row and 5-row grids.
    auto llenar = [](QTableWidget* g, const QStringList& nombres, const QStringList& titulos, auto valores) {
        g->setColumnWidth(0, 130);
        for (int c = 1; c <= 4; ++c) {
            g->setColumnWidth(c, 65);
            g->setItem(0, c, new QTableWidgetItem(titulos[c - 1]));
        }
        for (int r = 1; r <= nombres.size(); ++r) {
            g->setItem(r, 0, new QTableWidgetItem(nombres[r - 1]));
            const AreaEtiqueta a = valores(r - 1);
            const float v[] = {a.X, a.Y, a.Ancho, a.Tamano};
            for (int c = 1; c <= 4; ++c) g->setItem(r, c, new QTableWidgetItem(TextoPlano(v[c - 1])));
        }
    };
    llenar(vsTextosEtiquetasProduccion,
           {QStringLiteral("Linea definición"), QStringLiteral("Diámetro"), QStringLiteral("Cantidad"),
            QStringLiteral("Longitud teórica"), QStringLiteral("Longitud corte"), QStringLiteral("Número linea"),
            QStringLiteral("Peso unitario"), QStringLiteral("Peso total"), QStringLiteral("Cliente"),
            QStringLiteral("Obra"), QStringLiteral("No Cartilla"), QStringLiteral("No Pedido"),
            QStringLiteral("Colada"), QStringLiteral("Fy"), QStringLiteral("Ubicación")},
           {QStringLiteral("x(cm)"), QStringLiteral("y(cm)"), QStringLiteral("b(cm)"), QStringLiteral("Puntos")},
           [](int i) { return DisenoEtiquetaProduccion.AreasTexto[size_t(i)]; });
    llenar(vsAreasEtiquetasProduccion,
           {QStringLiteral("Diagrama"), QStringLiteral("Color banco"), QStringLiteral("Barras Linea"),
            QStringLiteral("Barras producción")},
           {QStringLiteral("x(cm)"), QStringLiteral("y(cm)"), QStringLiteral("b(cm)"), QStringLiteral("h(cm)")},
           [](int i) { return DisenoEtiquetaProduccion.AreasImagen[size_t(i)]; });
}

bool FormaCarpetaListas::eventFilter(QObject* objeto, QEvent* evento) {
    // A mouse release on either swatch opens the colour dialog, starting from the stored colour.
    // Cancelling gives an invalid colour and leaves the setting alone. Returning true consumes the
    // click.
    if (evento->type() == QEvent::MouseButtonRelease && (objeto == PicColorCuadros || objeto == PicColorDiagramas)) {
        int32_t& color = objeto == PicColorCuadros ? ColorCuadros : ColorDiagramas;
        const QColor elegido = QColorDialog::getColor(ColorDe(color), this);
        if (elegido.isValid()) {
            // This is the inverse of ColorDe: red 255, green 128 and blue 0 pack to 0x0080FF.
            color = int32_t(elegido.red() | (elegido.green() << 8) | (elegido.blue() << 16));
            auto* w = static_cast<QWidget*>(objeto);
            QPalette paleta = w->palette();
            paleta.setColor(QPalette::Window, elegido);
            w->setPalette(paleta);
        }
        return true;
    }
    if (evento->type() == QEvent::FocusOut) {
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        // No focus-out checks run while LlenarTodo is filling.
        if (caja != nullptr && !llenando_) {
            const QString nombre = caja->objectName();
            const QString texto = caja->text();
            bool devolver = false;
            // Page boxes that are not checked on each change are checked here. When a check fails,
            // focus is sent back after the focus change has finished.
            if (EsCajaPagina(nombre) && !CajaPaginaAlCambiar(nombre)) {
                devolver = !RevisarCajaPagina(nombre, texto);
            } else if (nombre == QLatin1String("TextoMargenInferiorTexto")) {
                devolver = !RevisarMargenInferiorTexto(texto);
            } else if (nombre == QLatin1String("TextomargenLateralTexto")) {
                EstiloEditado().MargenLateral = float(Val(texto));
            } else if (nombre == QLatin1String("TextoAlturaLogo")) {
                SalirAlturaLogoEtiquetas(texto);
            }
            if (devolver) QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
        }
    }
    // Passing the event on lets the box still receive its normal focus-out handling.
    return QDialog::eventFilter(objeto, evento);
}

// Every way of closing, whether accept, reject or Esc, ends here, so the preview is refreshed once
// the dialog has closed.
void FormaCarpetaListas::done(int resultado) {
    QDialog::done(resultado);
    if (RefrescarVistaPrevia) RefrescarVistaPrevia();
}

void FormaCarpetaListas::PonerCaja(const QString& control, const QString& texto) {
    // In one filling pass each box is filled once: the text it first showed stays.
    if (llenando_) {
        if (llenadas_.contains(control)) return;
        llenadas_.insert(control);
    }
    // An unknown name gives null from cajas_ and is ignored.
    if (QLineEdit* caja = cajas_.value(control)) {
        if (caja->text() != texto) caja->setText(texto);
    }
}

void FormaCarpetaListas::LlenarCajas() {
    for (const QString& c : CajasOpciones()) {
        // The column count is skipped while locating is off, because its box is hidden then.
        if (c == QLatin1String("TextoGE12") && FormatoEnUso().UbicarRefuerzo == 0) continue;
        // A box filled once keeps the text it showed, even when its bound then changed the setting.
        if (llenadas_.contains(c)) continue;
        PonerCaja(c, TextoCajaOpciones(c));
    }
    // The page-checked boxes take their settings as they are.
    for (const QString& c : CajasOpciones()) {
        if (EsCajaPagina(c)) {
            QLineEdit* caja = cajas_.value(c);
            if (caja) {
                const QSignalBlocker quieto(caja);
                caja->setText(TextoCajaOpciones(c));
            }
        }
    }
}

void FormaCarpetaListas::LlenarGenerales() {
    const FormatoPagina& f = FormatoEnUso();
    // The "quieto" marker makes PoGenerales_Click return at once while the format button is
    // checked in code. It is cleared right afterwards.
    LineaAuxiliar = QStringLiteral("quieto");
    if (QAbstractButton* b = opciones_.value(QStringLiteral("PoGenerales"))->button(FormatoGeneralEnUso()))
        b->setChecked(true);
    LineaAuxiliar.clear();
    for (const char* c :
         {"Textocabecera3General", "TextoDerechoresumen", "TextoAdicional", "TextoXadicional", "TextoYadicional"})
        PonerCaja(QString::fromLatin1(c), TextoCajaOpciones(QString::fromLatin1(c)));
    // This setChecked is not blocked, so the toggled handler runs. It writes the same value to the
    // format in use and shows or hides the column-count box.
    casillas_.value(QStringLiteral("ChUbicarGenerales"))->setChecked(f.UbicarRefuerzo != 0);
    cajas_.value(QStringLiteral("TextoGE12"))->setVisible(f.UbicarRefuerzo != 0);
    LabelColumnas->setVisible(f.UbicarRefuerzo != 0);
    if (f.UbicarRefuerzo != 0) PonerCaja(QStringLiteral("TextoGE12"), TextoCajaOpciones(QStringLiteral("TextoGE12")));
    casillas_.value(QStringLiteral("ChSubtotales"))->setChecked(f.ImprimirSubtotales != 0);
    casillas_.value(QStringLiteral("Chordenar"))->setChecked(OrdenarPorReferencia != 0);
    LlenarVsColumnasGenerales();
    for (const char* c : {"TextoGE6", "TextoGE7", "TextoGE8", "TextoGE9", "TextoRayas", "TextOMSUP", "TextOMINF",
                          "TextOMIZQ", "TextOMDER"})
        PonerCaja(QString::fromLatin1(c), TextoCajaOpciones(QString::fromLatin1(c)));
}

void FormaCarpetaListas::LlenarVsColumnasGenerales() {
    const FormatoPagina& f = FormatoEnUso();
    QTableWidget* g = vsColumnasGenerales;
    g->setColumnWidth(0, 120);
    g->setColumnWidth(1, 85);
    g->setColumnWidth(2, 60);
    g->setColumnWidth(3, 120);
    // Each fill places new items in every cell it covers. The table takes ownership of them and
    // replaces the old ones.
    auto poner = [g](int r, int c, const QString& t) { g->setItem(r, c, new QTableWidgetItem(t)); };
    poner(0, 1, QStringLiteral("ANCHO(cm)"));
    poner(0, 2, QStringLiteral("ORDEN"));
    poner(0, 3, QStringLiteral("TITULO"));
    int r = 1;
    for (const FilaColumna& c : FilasColumnas) {
        poner(r, 0, QString::fromLatin1(c.nombre));
        poner(r, 1, TextoPlano(f.*(c.ancho)));
        poner(r, 2, TextoPlano(f.*(c.orden)));
        poner(r, 3, f.*(c.titulo));
        ++r;
    }
    // The six stripe rows follow the eleven column rows at grid rows 12 to 17.
    for (int k = 0; k < 6; ++k, ++r) {
        poner(r, 0, QStringLiteral("RAYADO %1").arg(k + 1));
        poner(r, 1, TextoPlano(f.Rayados[size_t(k)].Ancho));
        poner(r, 2, TextoPlano(f.Rayados[size_t(k)].Orden));
        poner(r, 3, f.Rayados[size_t(k)].Titulo);
    }
}

void FormaCarpetaListas::ComAplicarColumnas_Click() {
    // Reads rows 1 to 17: the 11 column rows and the 6 stripe rows.
    AplicarColumnasGenerales(Filas(vsColumnasGenerales, 17));
}

void FormaCarpetaListas::LlenarvsTitulos() {
    QTableWidget* g = vstitulos;
    g->setColumnWidth(0, 60);
    g->setColumnWidth(1, 60);
    g->setColumnWidth(2, 200);
    g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("X(cm)")));
    g->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Y(cm)")));
    g->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Descripción")));
    TituloProyecto& pagina = TextosAdicionales[0];
    // If the first title is at 0,0, it becomes the "Página" title at 18 by 4.2 cm. This changes
    // the stored title itself, not only the grid.
    if (pagina.X == 0 && pagina.Y == 0) pagina = {18.0f, 4.2f, QStringLiteral("Página")};
    for (int i = 0; i < NumeroTextosAdicionales; ++i) {
        const TituloProyecto& t = TextosAdicionales[size_t(i)];
        // A title whose X or Y is not positive is not shown, and its grid row keeps whatever it
        // held. Title i goes to grid row i + 1.
        if (!(t.X > 0 && t.Y > 0)) continue;
        g->setItem(i + 1, 0, new QTableWidgetItem(TextoPlano(t.X)));
        g->setItem(i + 1, 1, new QTableWidgetItem(TextoPlano(t.Y)));
        g->setItem(i + 1, 2, new QTableWidgetItem(t.Texto));
    }
}

void FormaCarpetaListas::ComTitulos_Click() {
    // Reads rows 1 to 11, the rows below the header.
    AplicarTitulosProyecto(Filas(vstitulos, 11));
}

void FormaCarpetaListas::LlenarEtiquetas() {
    for (const char* c :
         {"TextoAnchoEtiquetas", "TextoAlturaEtiquetas", "TextoSeparacionVerticalEtiquetas",
          "TextoSeparacionHorizontalEtiquetas", "Textoee5", "Textoee6", "TextoPesoEtiqueta", "Textocantidadetiqueta",
          "Textoadicional_etiquetas", "xTextoadicionaletiquetas", "yTextoadicionaletiquetas"})
        PonerCaja(QString::fromLatin1(c), TextoCajaOpciones(QString::fromLatin1(c)));
    // The logo height comes from the active edition's value rather than from the generic box text.
    PonerCaja(QStringLiteral("TextoAlturaLogo"), TextoPlano(AlturaLogoEtiquetasDeEdicion()));
    // The margins are set with their signals blocked and skip the once-per-fill rule, so they
    // match the settings even after an earlier fill.
    for (const char* c : {"TextoMargenSuperiorEtiquetas", "TextoMargenInferiorEtiquetas", "TextoMargenDerechaEtiquetas",
                          "TextoMargenIzquierdaEtiquetas"}) {
        QLineEdit* caja = cajas_.value(QString::fromLatin1(c));
        const QSignalBlocker quieto(caja);
        caja->setText(TextoCajaOpciones(QString::fromLatin1(c)));
    }
    // The check boxes are read through the flags that Casilla registered. Signals are blocked so
    // that no toggle handler, such as the barcode change, runs during filling.
    for (const char* c :
         {"ChVertical", "ChEscribirEstandar", "ChEscribirCodigos", "ChLogoEnEtiquetas", "ChImprimirDiagrama"}) {
        QCheckBox* casilla = casillas_.value(QString::fromLatin1(c));
        const QSignalBlocker quieto(casilla);
        casilla->setChecked(*banderas_.value(casilla) != 0);
    }
    // The ChVertical handler was blocked above, so the dimension frame's visibility is set here
    // from the flag itself.
    if (FRETIQUETA1) FRETIQUETA1->setVisible(EtiquetasVerticalContinuo == 0);
    // The barcode height is shown again, then hidden in the editions that print no barcode on their
    // labels; Halvern and Dravon keep it (their location and logo heights stay hidden).
    const Edicion& e = EdicionActiva;
    const bool sinCodigos =
        e.Marbeta || e.Quenzel || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar;
    QLineEdit* codigos = cajas_.value(QStringLiteral("Textoee6"));
    codigos->setVisible(!sinCodigos);
    if (QWidget* etiqueta = FormularioDe(SSTAB1->widget(6))->labelForField(codigos)) etiqueta->setVisible(!sinCodigos);
}

void FormaCarpetaListas::LlenarEjemploTextos() {
    const EstiloTexto& e = EstiloEditado();
    QFont fuente;
    // A size of zero or less means the style has no font set. The sample then uses Arial 8 and
    // keeps its previous text colour.
    if (e.Tamano > 0) {
        fuente.setFamily(e.Fuente);
        fuente.setPointSizeF(e.Tamano);
        fuente.setBold(e.Negrita != 0);
        fuente.setItalic(e.Cursiva != 0);
        fuente.setUnderline(e.Subrayado != 0);
        fuente.setStrikeOut(e.Tachado != 0);
        QPalette paleta = LbEjemplo->palette();
        paleta.setColor(QPalette::WindowText, ColorDe(e.Color));
        LbEjemplo->setPalette(paleta);
    } else {
        fuente.setFamily(QStringLiteral("ARIAL"));
        fuente.setPointSize(8);
    }
    LbEjemplo->setFont(fuente);
    // Alignment values follow the button order Izq, Der, Cen, NO: 0 is left, 1 right, 2 centre,
    // and 3 shows "NO" aligned left.
    if (e.Alineacion == 3) {
        LbEjemplo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        LbEjemplo->setText(QStringLiteral("NO"));
    } else {
        const Qt::Alignment a = e.Alineacion == 1   ? Qt::AlignRight
                                : e.Alineacion == 2 ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
        LbEjemplo->setAlignment(a | Qt::AlignVCenter);
        LbEjemplo->setText(QStringLiteral("Ejemplo"));
    }
}

void FormaCarpetaListas::ListaTextos_Click(int fila) {
    // Row -1 comes when the list is empty or cleared, and it is ignored.
    if (fila < 0) return;
    EstiloActual = int16_t(fila + 1);
    const EstiloTexto& e = EstiloEditado();
    const int k = EstiloActual;
    // For example, row 7 is style 8 and shows both alignment and margins, row 5 is style 6 and
    // shows margins only, and row 9 is style 10 and shows neither.
    const bool conAlineacion = k <= 5 || k == 8 || k == 13 || k == 14 || k == 15;
    const bool conMargenes = conAlineacion || k == 6 || k == 7 || k == 9;
    for (const char* c : {"TextoMargenInferiorTexto", "TextomargenLateralTexto"}) {
        QLineEdit* caja = cajas_.value(QString::fromLatin1(c));
        caja->setVisible(conMargenes);
        if (QWidget* l = FormularioDe(SSTAB1->widget(4))->labelForField(caja)) l->setVisible(conMargenes);
    }
    if (conMargenes) {
        // The lower margin follows the once-per-fill rule through PonerCaja, but the lateral
        // margin is always set directly.
        PonerCaja(QStringLiteral("TextoMargenInferiorTexto"), TextoPlano(e.MargenInferiorTexto));
        QLineEdit* lateral = cajas_.value(QStringLiteral("TextomargenLateralTexto"));
        lateral->setText(TextoPlano(e.MargenLateral));
    }
    FrAlineacion->setVisible(conAlineacion);
    if (conAlineacion) {
        // This setChecked fires the idToggled handler, which writes the same alignment back.
        if (QAbstractButton* b = opciones_.value(QStringLiteral("OptalineacionTexto"))->button(e.Alineacion))
            b->setChecked(true);
    }
    LlenarEjemploTextos();
}

void FormaCarpetaListas::ListaUnidades_Click(int fila) {
    if (fila < 0) return;
    // Rows 0 to 4 give UnidadActual 1 to 5. Units 1 to 3 are lengths and use the length group, 4
    // uses the Fy group, and 5 or higher uses the weight group.
    UnidadActual = int16_t(fila + 1);
    const FormatoNumero& f = FormatoEditado();
    const char* visibles = UnidadActual <= 3 ? "FrLongitudes" : UnidadActual == 4 ? "FrFy" : "FrPeso";
    const char* grupo = UnidadActual <= 3 ? "OPUnidadLongitudes" : UnidadActual == 4 ? "OPUnidadFy" : "OPUnidadPeso";
    for (const char* m : {"FrLongitudes", "FrFy", "FrPeso"}) {
        // Only the frame that matches the unit kind stays visible.
        if (auto* w = findChild<QGroupBox*>(QString::fromLatin1(m))) w->setVisible(qstrcmp(m, visibles) == 0);
    }
    // setChecked does not emit idClicked, so showing the stored unit does not write it back.
    if (QAbstractButton* b = opciones_.value(QString::fromLatin1(grupo))->button(f.Unidad)) b->setChecked(true);
    // Each PonerCaja runs that box's textChanged handler. For the decimal boxes, that can also
    // update the partner box.
    PonerCaja(QStringLiteral("Textodecimalesfijos"), TextoPlano(f.DecimalesFijos));
    PonerCaja(QStringLiteral("Textodecimalesposibles"), TextoPlano(f.DecimalesMaximos));
    PonerCaja(QStringLiteral("TextoMinimascifras"), TextoPlano(f.MinimasCifras));
    PonerCaja(QStringLiteral("TextoPrefijoUnidades"), f.Prefijo);
    PonerCaja(QStringLiteral("TextoSufijoUnidades"), f.Sufijo);
    PonerCaja(QStringLiteral("TextoRedondeomilimetros"), TextoPlano(f.AproximacionMilimetros));
}

void FormaCarpetaListas::PoGenerales_Click(int indice) {
    // This ignores the checking that LlenarGenerales itself does in code.
    if (LineaAuxiliar == QLatin1String("quieto")) return;
    // After the format number is stored, the despatch tab is refilled from the format in use.
    FormatoActual = int16_t(indice);
    LlenarGenerales();
}

void FormaCarpetaListas::LlenarTodo() {
    // The filling mode makes PonerCaja fill each box only once and turns off the focus-out checks.
    // Clearing llenadas_ starts a new pass.
    llenando_ = true;
    llenadas_.clear();
    // Text styles, colours.
    {
        // The rebuild runs with signals blocked so that clearing does not run ListaTextos_Click.
        // The constructor then selects the first style.
        const QSignalBlocker quieto(ListaTextos);
        ListaTextos->clear();
        // The label styles (numbers 13 to 18) only where production labels are printed.
        const int n = EtiquetasProduccionActivas != 0 || EdicionActiva.EdicionProduccion ? 18 : 12;
        for (int i = 0; i < n; ++i) ListaTextos->addItem(QString::fromUtf8(NombresEstilos[i]));
    }
    for (const auto& [w, color] :
         {std::pair{PicColorCuadros, ColorCuadros}, std::pair{PicColorDiagramas, ColorDiagramas}}) {
        QPalette paleta = w->palette();
        paleta.setColor(QPalette::Window, ColorDe(color));
        w->setPalette(paleta);
    }
    // Outside production editions the header-filling box keeps its unfilled state.
    if (EdicionActiva.EdicionProduccion)
        casillas_.value(QStringLiteral("ChRellenoCabeceras"))->setChecked(RellenarCabeceras != 0);
    // Printer and titles.
    PonerCaja(QStringLiteral("TextCabecera1"), Cabecera1);
    PonerCaja(QStringLiteral("TextCabecera2"), Cabecera2);
    {
        QCheckBox* c = casillas_.value(QStringLiteral("ChColocarLogotipo"));
        const QSignalBlocker quieto(c);
        // The signal is blocked so the inverted handler does not rewrite the flag while it is
        // being shown.
        c->setChecked(ColocarLogotipo == 0);
    }
    LlenarvsTitulos();
    // Element summary.
    if (QAbstractButton* b =
            opciones_.value(QStringLiteral("OpResumenElementoPorElemento"))->button(OpcionResumenElementos))
        b->setChecked(true);
    casillas_.value(QStringLiteral("Chee"))->setChecked(FormatoCompactoRectangulos != 0);
    // LlenarGenerales runs first, so the boxes it fills are marked in llenadas_ and LlenarCajas
    // then skips them.
    LlenarGenerales();
    LlenarCajas();
    {
        const QSignalBlocker quieto(ListaUnidades);
        ListaUnidades->clear();
        for (const char* u : {"Longitudes en esquemas", "Longitudes en cuadros", "Longitudes en resumenes",
                              "Resistencia del acero", "Peso"})
            ListaUnidades->addItem(QString::fromUtf8(u));
    }
    // The explicit call fills the unit boxes even when setCurrentRow emits no currentRowChanged,
    // so the handler may run twice.
    ListaUnidades->setCurrentRow(0);
    ListaUnidades_Click(0);
    // The label tab is filled last so that its blocked refresh of flags and margins has the final
    // say.
    LlenarEtiquetas();
    if (EdicionActiva.EdicionProduccion) {
        findChild<QLineEdit*>(QStringLiteral("TextoArchivoBase"))->setText(DisenoEtiquetaProduccion.ArchivoImagen);
        // The production grids and base file are filled only in production editions.
        LlenarVsEtiquetasProduccion();
    }
    llenando_ = false;
}

// The dialog lives on the stack and runs modally. exec returns after done, which has already
// refreshed the preview.
void MostrarFormaCarpetaListas(QWidget* padre) {
    FormaCarpetaListas forma(padre);
    forma.exec();
}
