/*
 * The modal mesh-type catalogue dialog shows the working table Mallas in a read-only grid, with
 * boxes for the catalogue's sheet sizes and comments, sort buttons, and buttons to create, edit,
 * delete and exit. Each command that changes the table first asks TablaParaEditar. When that
 * refuses, the boxes and grid are shown again from the tables and the command stops. Every change
 * ends by refilling the grid through llenarVsMallas, which keeps the selected row in range.
 * Comments typed go straight into TituloMallas1/2. The sheet sizes are checked by ReviseOmisiones
 * on save, on saving for all users and on leaving; a catalogue that failed to read (MallasNoLeidas
 * not empty) skips that check.
 */
#include "editores/FormaMallas.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogos/AyudasQt.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/PermisosMallas.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "editores/FormaCatalogoComun.h"
#include "editores/FormaEditarMalla.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {
// Adds an action owned by the menu and gives it an object name, so the action can later be found
// by that name.
QAction* Item(QMenu* menu, const QString& nombre, const QString& texto) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(nombre);
    return a;
}
// Makes a line edit owned by padre and named for lookup; it starts empty and is placed by the
// caller.
QLineEdit* Caja(const QString& nombre, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}
}  // namespace

FormaMallas::FormaMallas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaMallas"));
    setWindowTitle(QStringLiteral("Mallas electrosoldadas"));
    // Modal, because MostrarFormaMallas runs the dialog with exec and nothing else may change the
    // tables meanwhile.
    setModal(true);
    auto* menus = new QMenuBar(this);
    archivo = menus->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("archivo"));
    Guardar = Item(archivo, QStringLiteral("Guardar"), QStringLiteral("&Guardar"));
    Abrir = Item(archivo, QStringLiteral("Abrir"), QStringLiteral("&Abrir"));
    Importar = Item(archivo, QStringLiteral("Importar"), QStringLiteral("&Importar"));
    GuardarDetalles = Item(archivo, QStringLiteral("GuardarDetalles"),
                           QStringLiteral("Guardar para TODOS los usuarios (Permanentemente)"));
    Actualizar = Item(archivo, QStringLiteral("Actualizar"), QStringLiteral("Actualizar"));

    auto* todo = new QVBoxLayout(this);
    todo->setMenuBar(menus);
    VsMallas = new GrillaWidget(this);
    VsMallas->setObjectName(QStringLiteral("VsMallas"));
    // Row 0 is the header and no column is fixed. The grid is read-only: changes go through the
    // mesh editor, reached by a double click, a typed key or the edit button.
    VsMallas->FixedCols(0);
    VsMallas->FixedRows(1);
    VsMallas->Editable(false);
    VsMallas->setSelectionBehavior(QAbstractItemView::SelectRows);
    VsMallas->setMinimumSize(920, 320);
    // Lets eventFilter see the keys typed in the grid before the grid handles them.
    VsMallas->installEventFilter(this);
    todo->addWidget(VsMallas);

    FrameDimensionesporomision = new QGroupBox(QStringLiteral("Dimensiones por omisión en metros"), this);
    FrameDimensionesporomision->setObjectName(QStringLiteral("FrameDimensionesporomision"));
    auto* gd = new QGridLayout(FrameDimensionesporomision);
    TextoAnchoOmision = Caja(QStringLiteral("TextoAnchoOmision"), FrameDimensionesporomision);
    TextoLongitudOmision = Caja(QStringLiteral("TextoLongitudOmision"), FrameDimensionesporomision);
    TextoAnchoMaximo = Caja(QStringLiteral("TextoAnchoMaximo"), FrameDimensionesporomision);
    TextoLongitudMaxima = Caja(QStringLiteral("TextoLongitudMaxima"), FrameDimensionesporomision);
    // Titles go in row 0 and boxes in row 1, one column per pair, in the order of this array.
    const std::pair<const char*, QLineEdit*> tamanos[] = {{"Ancho estándar", TextoAnchoOmision},
                                                          {"Longitud estándar", TextoLongitudOmision},
                                                          {"Ancho máximo", TextoAnchoMaximo},
                                                          {"Longitud máxima", TextoLongitudMaxima}};
    int columna = 0;
    for (const auto& [titulo, caja] : tamanos) {
        gd->addWidget(new QLabel(QString::fromUtf8(titulo), FrameDimensionesporomision), 0, columna);
        gd->addWidget(caja, 1, columna++);
    }
    todo->addWidget(FrameDimensionesporomision);

    TextoComentario1 = Caja(QStringLiteral("TextoComentario1"), this);
    TextoComentario2 = Caja(QStringLiteral("TextoComentario2"), this);
    todo->addLayout(FilaDeComentarios(this, TextoComentario1, TextoComentario2));

    NombreAscendente = BotonDeCatalogo(QStringLiteral("NombreAscendente"), QStringLiteral("▲"), this);
    NombreDescendente = BotonDeCatalogo(QStringLiteral("NombreDescendente"), QStringLiteral("▼"), this);
    WAscendente = BotonDeCatalogo(QStringLiteral("WAscendente"), QStringLiteral("▲"), this);
    WDescendente = BotonDeCatalogo(QStringLiteral("WDescendente"), QStringLiteral("▼"), this);
    DiametroAscendente = BotonDeCatalogo(QStringLiteral("DiametroAscendente"), QStringLiteral("▲"), this);
    DiametroDescendente = BotonDeCatalogo(QStringLiteral("DiametroDescendente"), QStringLiteral("▼"), this);
    // Makes, for one sort key, the slot each ascending/descending button pair calls with its
    // direction. A table that may not be edited stops before sorting; otherwise the grid is
    // refilled in the new order.
    const auto ordenarPor = [this](ClaveMallas clave) {
        return [this, clave](bool ascendente) {
            if (!TablaParaEditar()) return;
            OrdenarMallas(clave, ascendente);
            llenarVsMallas();
        };
    };
    QGroupBox* orden =
        MarcoDeOrden(this, QStringLiteral("Ordenar Mallas"),
                     {{"Por nombre", NombreAscendente, NombreDescendente, ordenarPor(ClaveMallas::Nombre)},
                      {"Por Peso", WAscendente, WDescendente, ordenarPor(ClaveMallas::Peso)},
                      {"Por ø long.", DiametroAscendente, DiametroDescendente, ordenarPor(ClaveMallas::Diametro)}});
    ComCrearMalla = BotonDeCatalogo(QStringLiteral("ComCrearMalla"), QStringLiteral("Crear nueva malla"), this);
    ComEditarMalla =
        BotonDeCatalogo(QStringLiteral("ComEditarMalla"), QStringLiteral("Editar malla seleccionada"), this);
    ComEliminarMalla =
        BotonDeCatalogo(QStringLiteral("ComEliminarMalla"), QStringLiteral("Eliminar malla seleccionada"), this);
    ComSalir = BotonDeCatalogo(QStringLiteral("ComSalir"), QStringLiteral("Salir"), this);
    PieDeCatalogo(todo, orden, ComCrearMalla, ComEditarMalla, ComEliminarMalla, ComSalir);

    connect(ComCrearMalla, &QPushButton::clicked, this, &FormaMallas::ComCrearMalla_Click);
    connect(ComEditarMalla, &QPushButton::clicked, this, &FormaMallas::ComEditarMalla_Click);
    connect(ComEliminarMalla, &QPushButton::clicked, this, &FormaMallas::ComEliminarMalla_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaMallas::cOMsALIR_Click);
    // A double click takes the same path as the edit button, including its row-range and
    // editability checks.
    connect(VsMallas, &QTableWidget::cellDoubleClicked, this, [this] { ComEditarMalla_Click(); });
    // Moving the current cell decides again whether edit and delete apply to it.
    connect(VsMallas, &QTableWidget::currentCellChanged, this, [this] { HabilitarComandos(); });
    // The grid is refilled even when opening fails; the comment and size boxes change only when a
    // library was opened.
    connect(Abrir, &QAction::triggered, this, [this] {
        if (AbrirLibreriaDeMallas()) MostrarCatalogo();
        llenarVsMallas();
    });
    connect(Guardar, &QAction::triggered, this, [this] {
        // Runs the sheet-size check, then saves. When GuardarLibreriaDeMallas returns false, the
        // boxes and grid are shown again from the tables.
        if (RevisarOmisionesDeTablaLeida() && !GuardarLibreriaDeMallas()) MostrarTablaLeida();
    });
    connect(Importar, &QAction::triggered, this, [this] {
        if (!TablaParaEditar()) return;
        // Reading the library also reads its sheet sizes: the boxes show them.
        const bool importada = ImportarLibreriaDeMallas();
        MostrarCatalogo();
        if (importada) llenarVsMallas();
    });
    connect(Actualizar, &QAction::triggered, this, [this] {
        // The comment boxes show the catalogue read; the size boxes keep what they show.
        if (ActualizarMallasDesdeCatalogoCompartido()) {
            TextoComentario1->setText(TituloMallas1);
            TextoComentario2->setText(TituloMallas2);
        }
        llenarVsMallas();
    });
    connect(GuardarDetalles, &QAction::triggered, this, &FormaMallas::GuardarDetalles_Click);
    // Each keystroke changes the catalogue's comment at once, with no save; MostrarCatalogo's
    // setText also comes through here.
    connect(TextoComentario1, &QLineEdit::textChanged, this, [](const QString& t) { TituloMallas1 = t; });
    connect(TextoComentario2, &QLineEdit::textChanged, this, [](const QString& t) { TituloMallas2 = t; });

    // ---- Form_Load ----
    const Edicion& e = EdicionActiva;
    // Actualizar shows only when EdicionLibreriasPorCentro is set together with EdicionProduccion
    // or EdicionDosBodegas.
    Actualizar->setVisible(e.EdicionLibreriasPorCentro && (e.EdicionProduccion || e.EdicionDosBodegas));
    // The sheet-size boxes are disabled in the EdicionEstandar edition.
    FrameDimensionesporomision->setEnabled(!e.EdicionEstandar);
    // The whole Archivo menu is hidden when EdicionProduccion is set and SubCodigo is 99.
    archivo->menuAction()->setVisible(!(e.EdicionProduccion && e.SubCodigo == 99));
    if (e.EdicionProduccion) {
        // In the production edition, create and delete are hidden while catalogues are locked;
        // edit stays.
        ComCrearMalla->setVisible(!e.CatalogosBloqueados);
        ComEliminarMalla->setVisible(!e.CatalogosBloqueados);
    }
    // Save and import follow their permission flags. Open and save-for-all are always shown and
    // enabled, and the latter gets a shorter text.
    Guardar->setEnabled(PermitirGuardarMallas);
    Importar->setEnabled(PermitirImportarMallas);
    Abrir->setVisible(true);
    Abrir->setEnabled(true);
    GuardarDetalles->setVisible(true);
    GuardarDetalles->setText(QStringLiteral("Guardar para todos los usuarios"));
    // When any of these edition flags is set, Import is visible only in the production edition;
    // otherwise it keeps its default visibility.
    if (e.QW || e.Marbeta || e.Pellux || e.Halvern || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
        e.Quenzel || e.EdicionLibreriasPorCentro || e.EdicionProduccion)
        Importar->setVisible(e.EdicionProduccion);
    // The opening check runs before the boxes and grid are filled, so both show the tables as they
    // stand after it.
    RevisarMallasAlAbrirElCatalogo();
    MostrarCatalogo();
    llenarVsMallas();
    // The size is fixed before centring, so the dialog is centred at its final size.
    adjustSize();
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Copies the catalogue globals into the boxes. Setting the comment texts fires textChanged, which
// writes the same values back into TituloMallas1/2.
void FormaMallas::MostrarCatalogo() {
    TextoComentario1->setText(TituloMallas1);
    TextoComentario2->setText(TituloMallas2);
    TextoAnchoOmision->setText(TextoPlano(AnchoEstandarMallas));
    TextoLongitudOmision->setText(TextoPlano(LongitudEstandarMallas));
    TextoAnchoMaximo->setText(TextoPlano(AnchoMaximoMallas));
    TextoLongitudMaxima->setText(TextoPlano(LongitudMaximaMallas));
}

void FormaMallas::llenarVsMallas() {
    // NumeroMallas is clamped to 0..MaxMallas, so the grid never reads past the table. A count of
    // 0 leaves only the header row.
    const int n = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    // The current row is read before Rows changes it, so the selection can be restored afterwards.
    const int fila = VsMallas->Row();
    VsMallas->Cols(9);
    VsMallas->Rows(n + 1);
    for (int c = 1; c < 9; ++c) VsMallas->ColWidth(c, 1100);
    VsMallas->ColWidth(0, 2000);
    // The weight header follows PesoEnLibras, so the column title matches the unit shown.
    const QString titulos[] = {QStringLiteral("Nombre"),
                               QStringLiteral("ø Long"),
                               QStringLiteral("Sep Lon"),
                               QStringLiteral("ø Trans"),
                               QStringLiteral("Sep Trans"),
                               QStringLiteral("Ancho estándar"),
                               QStringLiteral("Longitud estándar"),
                               PesoEnLibras ? QStringLiteral("W(lb/un)") : QStringLiteral("W(kg/un)"),
                               QStringLiteral("Fy(Mpa)")};
    for (int c = 0; c < 9; ++c) VsMallas->TextMatrix(0, c, titulos[c]);
    auto numero = [](float v) { return TextoPlano(v); };
    for (int i = 1; i <= n; ++i) {
        const TipoMalla& m = Mallas[size_t(i)];
        VsMallas->TextMatrix(i, 0, m.Nomenclatura[1]);
        VsMallas->TextMatrix(i, 1, numero(m.DiametroLongitudinal));
        VsMallas->TextMatrix(i, 2, numero(m.SeparacionLongitudinal));
        VsMallas->TextMatrix(i, 3, numero(m.DiametroTransversal));
        VsMallas->TextMatrix(i, 4, numero(m.SeparacionTransversal));
        VsMallas->TextMatrix(i, 5, numero(m.AnchoEstandar));
        VsMallas->TextMatrix(i, 6, numero(m.LongitudEstandar));
        // The weight of one standard sheet is width × weight per square metre × length. For
        // example, 2.4 × 3.5 × 6.0 = 50.4.
        const float lamina = m.AnchoEstandar * m.PesoPorMetroCuadrado * m.LongitudEstandar;
        VsMallas->TextMatrix(i, 7, Format(lamina, QStringLiteral("####.00#")));
        VsMallas->TextMatrix(i, 8, numero(m.Fy));
    }
    // Restores the previous row within 1..n: after deleting the last of 10 types, row 10 becomes
    // the selection, and the header row 0 becomes 1. The n > 0 guard is needed because std::clamp
    // requires low ≤ high.
    if (n > 0) VsMallas->Row(std::clamp(fila, 1, n));
    HabilitarComandos();
}

bool FormaMallas::ReviseOmisiones() {
    // RevisarDimensionesMallas checks the four box texts and returns an empty string when they are
    // valid, or else the message to show.
    const QString error = RevisarDimensionesMallas(TextoAnchoOmision->text(), TextoLongitudOmision->text(),
                                                   TextoAnchoMaximo->text(), TextoLongitudMaxima->text());
    if (error.isEmpty()) return true;
    MsgBox(error);
    return false;
}

bool FormaMallas::RevisarOmisionesDeTablaLeida() {
    // The sheet sizes of a catalogue that could not be read are none: a save refuses for the catalogue
    // itself (reading it again first), not for the empty boxes.
    return !MallasNoLeidas.isEmpty() || ReviseOmisiones();
}

// When MallasParaEditar refuses, the boxes and grid are shown from the tables again and false
// tells the caller to stop.
bool FormaMallas::TablaParaEditar() {
    if (MallasParaEditar()) return true;
    MostrarTablaLeida();
    return false;
}

bool FormaMallas::PuedeSalir() {
    // A window whose catalogue could not be read can always be left: it says why the table is not the
    // catalogue, and nothing of it is kept as the catalogue's sheet sizes.
    if (!MallasNoLeidas.isEmpty()) {
        MsgBox(MallasNoLeidas);
        return true;
    }
    return ReviseOmisiones();
}

// Edit and delete apply only to rows 1..NumeroMallas. The header row, or an empty table, disables
// both.
void FormaMallas::HabilitarComandos() {
    const int fila = VsMallas->Row();
    const bool hay = NumeroMallas > 0 && fila >= 1 && fila <= NumeroMallas;
    ComEditarMalla->setEnabled(hay);
    ComEliminarMalla->setEnabled(hay);
}

// A new type takes the slot after the last one. The slot is cleared and its two flags are set to
// -1 before the editor opens, and NumeroMallas is not yet raised.
void FormaMallas::ComCrearMalla_Click() {
    if (!TablaParaEditar() || !PuedeCrearMalla()) return;
    MallaEditada = static_cast<int16_t>(NumeroMallas + 1);
    LimpiarRegistroMalla(MallaEditada);
    Mallas[size_t(MallaEditada)].FabricacionEspecial = -1;
    Mallas[size_t(MallaEditada)].PermitirEdicionDiametros = -1;
    // When the editor is cancelled the count stays the same, so the prepared slot stays outside
    // the table.
    if (MostrarFormaEditarMalla(this)) {
        // The editor may have gone on with an existing type of the same data.
        if (MallaEditada == NumeroMallas + 1) ++NumeroMallas;
        llenarVsMallas();
        // Selects MallaEditada: the new row, or the existing type the editor changed it to.
        VsMallas->Row(MallaEditada);
    }
}

void FormaMallas::ComEditarMalla_Click() {
    const int fila = VsMallas->Row();
    // The row is checked before TablaParaEditar, so an invalid row does nothing and does not
    // refresh the window.
    if (fila < 1 || fila > NumeroMallas || !TablaParaEditar()) return;
    MallaEditada = static_cast<int16_t>(fila);
    if (MostrarFormaEditarMalla(this)) llenarVsMallas();
}

void FormaMallas::ComEliminarMalla_Click() {
    const int fila = VsMallas->Row();
    if (fila < 1 || fila > NumeroMallas || !TablaParaEditar()) return;
    // The grid is refilled only when EliminarMallaDelCatalogo reports the deletion done.
    if (EliminarMallaDelCatalogo(static_cast<int16_t>(fila))) llenarVsMallas();
}

void FormaMallas::GuardarDetalles_Click() {
    if (!RevisarOmisionesDeTablaLeida()) return;
    // As with Guardar, a failed save shows the tables again in the boxes and grid.
    if (!GuardarMallasParaTodos()) MostrarTablaLeida();
}

void FormaMallas::MostrarTablaLeida() {
    // A save refused while the catalogue was not read reads it again: the window then shows the
    // table as read, not the one the edits were made on.
    MostrarCatalogo();
    llenarVsMallas();
}

bool FormaMallas::RutinaGuardarArchivomallasListasFiguradora() {
    return GuardarBaseDeDatosMallasEdicion();
}

void FormaMallas::cOMsALIR_Click() {
    // The window closes with valid sheet sizes, or with a table that was not read.
    if (!PuedeSalir()) return;
    // accept ends exec in MostrarFormaMallas; leaving goes through the same PuedeSalir as closing
    // the window.
    accept();
}

void FormaMallas::closeEvent(QCloseEvent* evento) {
    // Closing by the title bar is refused in the same cases as Salir; ignoring the event keeps the
    // dialog open.
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

bool FormaMallas::eventFilter(QObject* objeto, QEvent* evento) {
    // Any key typed in the grid edits the current mesh type.
    if (objeto == VsMallas && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only printable characters open the editor and are consumed. Arrows, Enter and other keys
        // with no printable text reach the grid as usual.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
            ComEditarMalla_Click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void MostrarFormaMallas(QWidget* padre) {
    // The dialog lives on the stack; exec blocks until it closes, and the dialog is destroyed on
    // return.
    FormaMallas forma(padre);
    forma.exec();
}
