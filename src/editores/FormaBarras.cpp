/*
 * Shows the global bar-type table `Barras` (rows 1 to `NumeroBarras`) in a modal dialog and lets
 * the user sort, create, edit and delete bar types, open, import or save libraries, and switch the
 * weights basis. Every command first changes the global table or settings and then calls
 * `llenarVsBarras`, which rebuilds the whole grid from them. The grid's current row is the only
 * selection the commands read. Before an editor opens, `BarraEditada` is set to the slot being
 * edited. Leaving through the exit button calls `LlenarListaFy` before the dialog is accepted.
 */
#include "editores/FormaBarras.h"

#include <QAction>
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

#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "editores/EdicionBarras.h"
#include "editores/FormaCatalogoComun.h"
#include "editores/FormaEditarBarra.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {
// Adds an action with its visible text to the menu and gives it the control's name as its object
// name, so each action can be found by that name.
QAction* Item(QMenu* menu, const QString& nombre, const QString& texto) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(nombre);
    return a;
}
}  // namespace

FormaBarras::FormaBarras(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaBarras"));
    setWindowTitle(QStringLiteral("Descripción de las barras"));
    setModal(true);
    auto* menus = new QMenuBar(this);
    archivo = menus->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("archivo"));
    Guardar = Item(archivo, QStringLiteral("Guardar"), QStringLiteral("&Guardar"));
    Abrir = Item(archivo, QStringLiteral("Abrir"), QStringLiteral("&Abrir"));
    Importar = Item(archivo, QStringLiteral("Importar"), QStringLiteral("&Importar"));
    GuardarDetalles = Item(archivo, QStringLiteral("GuardarDetalles"),
                           QStringLiteral("Guardar Para TODOS los usuarios (Permanentemente)"));
    Actualizar = Item(archivo, QStringLiteral("Actualizar"), QStringLiteral("Actualizar"));
    CambiarBase = Item(archivo, QStringLiteral("CambiarBase"), QStringLiteral("Cambiar base datos"));

    auto* todo = new QVBoxLayout(this);
    todo->setMenuBar(menus);
    LabelLibreria = new QLabel(this);
    LabelLibreria->setObjectName(QStringLiteral("LabelLibreria"));
    todo->addWidget(LabelLibreria);
    VsBarras = new GrillaWidget(this);
    VsBarras->setObjectName(QStringLiteral("VsBarras"));
    // Only the header row is fixed and the cells are read-only, so every change goes through the
    // editor form, not through typing in the grid.
    VsBarras->FixedCols(0);
    VsBarras->FixedRows(1);
    VsBarras->Editable(false);
    VsBarras->setSelectionBehavior(QAbstractItemView::SelectRows);
    VsBarras->setMinimumSize(920, 320);
    // Keys pressed in the grid reach `eventFilter` first, which turns a typed character into an
    // edit of the current row.
    VsBarras->installEventFilter(this);
    todo->addWidget(VsBarras);

    TextoComentario1 = new QLineEdit(this);
    TextoComentario1->setObjectName(QStringLiteral("TextoComentario1"));
    TextoComentario2 = new QLineEdit(this);
    TextoComentario2->setObjectName(QStringLiteral("TextoComentario2"));
    todo->addLayout(FilaDeComentarios(this, TextoComentario1, TextoComentario2));

    NombreAscendente = BotonDeCatalogo(QStringLiteral("NombreAscendente"), QStringLiteral("▲"), this);
    NombreDescendente = BotonDeCatalogo(QStringLiteral("NombreDescendente"), QStringLiteral("▼"), this);
    FyAscendente = BotonDeCatalogo(QStringLiteral("FyAscendente"), QStringLiteral("▲"), this);
    FyDescendente = BotonDeCatalogo(QStringLiteral("FyDescendente"), QStringLiteral("▼"), this);
    DiametroAscendente = BotonDeCatalogo(QStringLiteral("DiametroAscendente"), QStringLiteral("▲"), this);
    DiametroDescendente = BotonDeCatalogo(QStringLiteral("DiametroDescendente"), QStringLiteral("▼"), this);
    // Builds one callback per sort key. `MarcoDeOrden` calls it with true for ▲ and false for ▼.
    // It sorts the global table and refills the grid, so the new order shows at once.
    const auto ordenarPor = [this](ClaveBarras clave) {
        return [this, clave](bool ascendente) {
            OrdenarBarras(clave, ascendente);
            llenarVsBarras();
        };
    };
    QGroupBox* orden =
        MarcoDeOrden(this, QStringLiteral("Ordenar Barras"),
                     {{"Por nombre", NombreAscendente, NombreDescendente, ordenarPor(ClaveBarras::Nombre)},
                      {"Por fy", FyAscendente, FyDescendente, ordenarPor(ClaveBarras::Fy)},
                      {"Por diámetro", DiametroAscendente, DiametroDescendente, ordenarPor(ClaveBarras::Diametro)}});
    ComCrearbarra = BotonDeCatalogo(QStringLiteral("ComCrearbarra"), QStringLiteral("Crear nueva barra"), this);
    ComEditarBarra =
        BotonDeCatalogo(QStringLiteral("ComEditarBarra"), QStringLiteral("Editar Barra Seleccionada"), this);
    ComEliminarBarra =
        BotonDeCatalogo(QStringLiteral("ComEliminarBarra"), QStringLiteral("Eliminar Barra Seleccionada"), this);
    ComSalir = BotonDeCatalogo(QStringLiteral("ComSalir"), QStringLiteral("Salir"), this);
    PieDeCatalogo(todo, orden, ComCrearbarra, ComEditarBarra, ComEliminarBarra, ComSalir);

    connect(ComCrearbarra, &QPushButton::clicked, this, &FormaBarras::ComCrearbarra_Click);
    connect(ComEditarBarra, &QPushButton::clicked, this, &FormaBarras::ComEditarBarra_Click);
    connect(ComEliminarBarra, &QPushButton::clicked, this, &FormaBarras::ComEliminarBarra_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaBarras::cOMsALIR_Click);
    connect(VsBarras, &QTableWidget::cellDoubleClicked, this, [this] { ComEditarBarra_Click(); });
    // Any move of the current cell, including onto the header row, decides again whether edit and
    // delete can be used.
    connect(VsBarras, &QTableWidget::currentCellChanged, this, [this] { HabilitarComandos(); });
    connect(CambiarBase, &QAction::triggered, this, &FormaBarras::CambiarBase_Click);
    connect(Actualizar, &QAction::triggered, this, &FormaBarras::Actualizar_Click);
    // The grid is refilled even if opening fails. The comment boxes are reloaded only when a
    // library was actually opened.
    connect(Abrir, &QAction::triggered, this, [this] {
        if (AbrirLibreriaDeBarras()) {
            TextoComentario1->setText(TituloBarras1);
            TextoComentario2->setText(TituloBarras2);
        }
        llenarVsBarras();
    });
    connect(Guardar, &QAction::triggered, this, [] { GuardarLibreriaDeBarras(); });
    connect(Importar, &QAction::triggered, this, [this] {
        if (ImportarLibreriaDeBarras()) llenarVsBarras();
    });
    connect(GuardarDetalles, &QAction::triggered, this, [] { GuardarBarrasParaTodos(); });
    // The comment boxes write straight into `TituloBarras1` and `TituloBarras2` on every change.
    // The window therefore holds no copy of its own that could drift from the globals.
    connect(TextoComentario1, &QLineEdit::textChanged, this, [](const QString& t) { TituloBarras1 = t; });
    connect(TextoComentario2, &QLineEdit::textChanged, this, [](const QString& t) { TituloBarras2 = t; });

    // ---- Form_Load ----
    const Edicion& e = EdicionActiva;
    // Starts with all three hidden and shows them only for the editions below. For example, a
    // production edition without libraries per centre shows `CambiarBase` and the label but not
    // `Actualizar`.
    Actualizar->setVisible(false);
    CambiarBase->setVisible(false);
    LabelLibreria->setVisible(false);
    if (e.EdicionProduccion || e.EdicionDosBodegas) {
        CambiarBase->setVisible(true);
        LabelLibreria->setVisible(true);
        if (e.EdicionLibreriasPorCentro) Actualizar->setVisible(true);
    }
    // The whole File menu disappears only for the production edition with `SubCodigo` 99. In every
    // other case its items follow the rules around it.
    archivo->menuAction()->setVisible(!(e.EdicionProduccion && e.SubCodigo == 99));
    GuardarDetalles->setText(QStringLiteral("Guardar para todos los usuarios"));
    // In these editions only Save and the save-for-all item stay among the library actions.
    if (e.QW || e.Marbeta || e.Pellux || e.Quenzel || e.Ostrine || e.Torvalle || e.Oxtal || e.Curvane || e.Halvern ||
        e.EdicionLibreriasPorCentro || e.EdicionProduccion) {
        Abrir->setVisible(false);
        Importar->setVisible(false);
    }
    TextoComentario1->setText(TituloBarras1);
    TextoComentario2->setText(TituloBarras2);
    llenarVsBarras();
    // Sizing happens after the grid is filled, so the columns set by `llenarVsBarras` count toward
    // the window's size.
    adjustSize();
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaBarras::llenarVsBarras() {
    const QString ul = UnidadLongitud(1);
    // These editions add a tenth column with the weight from the basis not currently in use.
    const bool alterna = EdicionActiva.EdicionProduccion || EdicionActiva.EdicionDosBodegas;
    // Clamping keeps a count outside 0 to `MaxBarras` from indexing past the table. For example, a
    // negative count shows only the header.
    const int n = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    // The current row is read before the grid is resized so that the selection can be restored
    // afterwards.
    const int fila = VsBarras->Row();
    VsBarras->Cols(alterna ? 10 : 9);
    VsBarras->Rows(n + 1);
    for (int c = 1; c < VsBarras->Cols(); ++c) VsBarras->ColWidth(c, 1100);
    // The name column is twice as wide as the others: with 1100 each, it is 2200.
    VsBarras->ColWidth(0, 2 * VsBarras->ColWidth(1));
    const QString titulos[] = {
        QStringLiteral("Nombre"),
        QStringLiteral("Diam(mm)"),
        QStringLiteral("area(mm2)"),
        QStringLiteral("W(") + UnidadPeso(0) + QLatin1Char('/') + UnidadLongitud(0) + QLatin1Char(')'),
        QStringLiteral("L-90º") + ul,
        QStringLiteral("U-180º") + ul,
        QStringLiteral("G-135º") + ul,
        QStringLiteral("Fy(Mpa)"),
        QStringLiteral("L max") + ul};
    for (int c = 0; c < 9; ++c) VsBarras->TextMatrix(0, c, titulos[c]);
    if (alterna) VsBarras->TextMatrix(0, 9, QStringLiteral("W alterno"));
    // Any nonzero `BaseDePesos` counts as 1, so the weight index used below is always 0 or 1.
    const int base = BaseDePesos == 0 ? 0 : 1;
    LabelLibreria->setText(base == 0 ? QStringLiteral("Pesos comerciales") : QStringLiteral("Pesos de norma"));
    CambiarBase->setText(base == 0 ? QStringLiteral("Cambiar a Pesos de Norma")
                                   : QStringLiteral("Cambiar a Pesos Comerciales"));
    // The grid's general number format: the plain text of the single-precision value.
    auto numero = [](float v) { return TextoPlano(v); };
    // Grid row i shows `Barras[i]`, so slot 0 of the table never appears.
    for (int i = 1; i <= n; ++i) {
        const TipoBarra& b = Barras[size_t(i)];
        VsBarras->TextMatrix(i, 0, b.Nomenclatura[1]);
        VsBarras->TextMatrix(i, 1, numero(b.Diametro));
        VsBarras->TextMatrix(i, 2, numero(b.Area));
        // With base 0, column 3 shows `W[0]` and the alternate column shows `W[1]`. With base 1
        // the two are swapped.
        VsBarras->TextMatrix(i, 3, numero(b.W[size_t(base)]));
        VsBarras->TextMatrix(i, 4, numero(b.L));
        VsBarras->TextMatrix(i, 5, numero(b.U));
        VsBarras->TextMatrix(i, 6, numero(b.G));
        VsBarras->TextMatrix(i, 7, numero(b.Fy));
        VsBarras->TextMatrix(i, 8, numero(b.LongitudMaximaFabricacion));
        if (alterna) VsBarras->TextMatrix(i, 9, numero(b.W[size_t(1 - base)]));
    }
    // Puts the previous row back within the new range. Row 7 after a refill with 6 types becomes
    // 6, and the header row 0 becomes 1. With no types the row is left alone and
    // `HabilitarComandos` disables the commands.
    if (n > 0) VsBarras->Row(std::clamp(fila, 1, n));
    HabilitarComandos();
}

void FormaBarras::HabilitarComandos() {
    const int fila = VsBarras->Row();
    // Compares against the raw `NumeroBarras`, so the buttons are enabled only while the current
    // row is a real bar-type row.
    const bool hay = NumeroBarras > 0 && fila >= 1 && fila <= NumeroBarras;
    ComEditarBarra->setEnabled(hay);
    ComEliminarBarra->setEnabled(hay);
}

void FormaBarras::ComCrearbarra_Click() {
    if (!PuedeCrearBarra()) return;
    // A new type goes into the slot just past the count and is cleared first. The count grows only
    // if the editor confirms, so a cancelled new type stays outside the visible range.
    BarraEditada = static_cast<int16_t>(NumeroBarras + 1);
    LimpiarRegistroBarra(BarraEditada);
    if (MostrarFormaEditarBarra(this)) {
        ++NumeroBarras;
        llenarVsBarras();
        // Selects the new last row, which `llenarVsBarras` had clamped to the old selection.
        VsBarras->Row(NumeroBarras);
    }
}

void FormaBarras::ComEditarBarra_Click() {
    const int fila = VsBarras->Row();
    // Ignores the header row and any row beyond the count.
    if (fila < 1 || fila > NumeroBarras) return;
    BarraEditada = static_cast<int16_t>(fila);
    // The grid is refilled whatever the editor returns.
    MostrarFormaEditarBarra(this);
    llenarVsBarras();
}

void FormaBarras::ComEliminarBarra_Click() {
    const int fila = VsBarras->Row();
    if (fila < 1 || fila > NumeroBarras) return;
    // The grid is refilled only when the delete reports success.
    if (EliminarBarraDelCatalogo(static_cast<int16_t>(fila))) llenarVsBarras();
}

void FormaBarras::CambiarBase_Click() {
    // Toggles between 0 and 1. Any nonzero value becomes 0.
    BaseDePesos = BaseDePesos == 0 ? 1 : 0;
    llenarVsBarras();
}

// As with Open, the comment boxes are reloaded only on success, while the grid is always refilled.
void FormaBarras::Actualizar_Click() {
    if (ActualizarDesdeCatalogoCompartido()) {
        TextoComentario1->setText(TituloBarras1);
        TextoComentario2->setText(TituloBarras2);
    }
    llenarVsBarras();
}

void FormaBarras::cOMsALIR_Click() {
    // Runs `LlenarListaFy` before the dialog closes, so it works on the table as changed here.
    LlenarListaFy();
    accept();
}

bool FormaBarras::eventFilter(QObject* objeto, QEvent* evento) {
    // Any key typed in the grid edits the current bar type.
    if (objeto == VsBarras && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only a printable first character opens the editor, and that key is consumed. Arrows, Tab
        // and keys that carry no text go on to the grid for normal navigation.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
            ComEditarBarra_Click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// The dialog lives on the stack. `exec` blocks until it closes, and the dialog is destroyed on
// return.
void MostrarFormaBarras(QWidget* padre) {
    FormaBarras forma(padre);
    forma.exec();
}
