/*
 * A modal dialog that shows the global references table (ReferenciasDefinicion, counted by
 * NumeroReferencias) in a two-column editable grid of definitions and codes. Its buttons rebuild
 * the table from the schedule, empty it, or pass the grid's edited codes to
 * AceptarCodigosReferencias. Its menu writes the table to a file or adds the references of a file.
 * The print checkbox mirrors ImprimirReferencias as -1 or 0.
 */
#include "editores/FormaReferencias.h"

#include <QAction>
#include <cmath>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cartilla/Referencias.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/VariablesImpresion.h"
#include "editores/ReferenciasRefuerzo.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoGuardableQt.h"

FormaReferencias::FormaReferencias(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaReferencias"));
    setWindowTitle(QStringLiteral("Referencias de refuerzo"));
    setModal(true);
    auto* menus = new QMenuBar(this);
    QMenu* archivo = menus->addMenu(QStringLiteral("Archivo"));
    archivo->setObjectName(QStringLiteral("Archivo"));
    GuardarArchivo = archivo->addAction(QStringLiteral("Guardar Referencias en archivo"));
    GuardarArchivo->setObjectName(QStringLiteral("GuardarArchivo"));
    AdicionarArchivo = archivo->addAction(QStringLiteral("Adicionar Referencias de archivo"));
    AdicionarArchivo->setObjectName(QStringLiteral("AdicionarArchivo"));

    auto* todo = new QVBoxLayout(this);
    todo->setMenuBar(menus);
    VsReferencias = new GrillaWidget(this);
    VsReferencias->setObjectName(QStringLiteral("VsReferencias"));
    VsReferencias->FixedCols(0);
    VsReferencias->FixedRows(1);
    VsReferencias->Cols(2);
    VsReferencias->Editable(true);
    VsReferencias->setMinimumSize(600, 360);
    todo->addWidget(VsReferencias);
    ChImprimirReferencias = new QCheckBox(QStringLiteral("Imprimir Referencias"), this);
    ChImprimirReferencias->setObjectName(QStringLiteral("ChImprimirReferencias"));
    todo->addWidget(ChImprimirReferencias);
    auto* botones = new QHBoxLayout;
    // Buttons are not autoDefault, so focusing one never makes it the dialog's default button for
    // Enter.
    auto boton = [this, botones](const char* nombre, const char* texto) {
        auto* b = new QPushButton(QString::fromLatin1(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    COMACEPTAR = boton("COMACEPTAR", "ACEPTAR");
    ComActualizar = boton("ComActualizar", "ACTUALIZAR");
    CmBorrar = boton("CmBorrar", "BORRAR");
    ComSalir = boton("ComSalir", "SALIR");
    todo->addLayout(botones);

    connect(ChImprimirReferencias, &QCheckBox::clicked, this,
            [this] { ImprimirReferencias = ChImprimirReferencias->isChecked() ? -1 : 0; });
    connect(COMACEPTAR, &QPushButton::clicked, this, &FormaReferencias::ComAceptar_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaReferencias::cOMsALIR_Click);
    connect(ComActualizar, &QPushButton::clicked, this, [this] {
        CrearReferenciasDeCartilla();
        LlenarVsReferencias();
    });
    connect(CmBorrar, &QPushButton::clicked, this, [this] {
        // Emptying only sets the count to 0; the refill then leaves just the header row.
        NumeroReferencias = 0;
        LlenarVsReferencias();
    });
    connect(GuardarArchivo, &QAction::triggered, this, [] { GuardarArchivoReferencias(); });
    connect(AdicionarArchivo, &QAction::triggered, this, [this] {
        if (AdicionarArchivoReferencias()) LlenarVsReferencias();
    });
    LlenarVsReferencias();
    adjustSize();
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaReferencias::LlenarVsReferencias() {
    // The count is clamped to 0..MaxReferencias, so the grid never reads past the table.
    const int n = std::clamp<int>(NumeroReferencias, 0, MaxReferencias);
    VsReferencias->Rows(n + 1);
    // The first column gets two thirds of the grid width × 15. For example, 600 pixels gives 600 ×
    // 15 × 2 / 3 = 6000.
    VsReferencias->ColWidth(0, std::round(VsReferencias->width() * 15.0 * 2.0 / 3.0));
    VsReferencias->TextMatrix(0, 0, QStringLiteral("Definición"));
    VsReferencias->TextMatrix(0, 1, QStringLiteral("Referencia"));
    for (int i = 1; i <= n; ++i) {
        VsReferencias->TextMatrix(i, 0, ReferenciasDefinicion[size_t(i)].Definicion);
        VsReferencias->TextMatrix(i, 1, ReferenciasDefinicion[size_t(i)].Referencia);
    }
}

void FormaReferencias::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The checkbox is set from ImprimirReferencias here, not in the constructor; a widget receives
    // a resize event before it is first shown.
    ChImprimirReferencias->setChecked(ImprimirReferencias != 0);
    VsReferencias->ColWidth(0, std::round(VsReferencias->width() * 15.0 * 2.0 / 3.0));
}

void FormaReferencias::ComAceptar_Click() {
    QStringList codigos;
    // Only column 1, the codes, is read back, for rows 1..NumeroReferencias and in table order.
    for (int i = 1; i <= NumeroReferencias; ++i) codigos << VsReferencias->TextMatrix(i, 1);
    AceptarCodigosReferencias(codigos);
}

void FormaReferencias::cOMsALIR_Click() {
    ComAceptar_Click();
    // Leaving applies the codes first; the dialog stays open while HuboError is non-zero.
    if (!HuboError) accept();
}

void MostrarFormaReferencias(QWidget* padre) {
    FormaReferencias forma(padre);
    forma.exec();
}
