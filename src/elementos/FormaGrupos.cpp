#include "elementos/FormaGrupos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/AyudasQt.h"
#include "entorno/Edicion.h"
#include "elementos/GruposElementos.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoGuardableQt.h"

namespace {

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

int GruposEnUso() {
    return std::clamp<int>(NumeroGrupos, 0, MaxGrupoUsuario);
}
int ElementosAbiertos() {
    return std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
}

}  // namespace

FormaGrupos::FormaGrupos(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaGrupos"));
    setWindowTitle(QStringLiteral("Grupos de elementos"));
    setModal(true);
    auto* caja = new QVBoxLayout(this);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* cajaMarco = new QVBoxLayout(Frame1);
    VsGrupos = new GrillaWidget(Frame1);
    VsGrupos->setObjectName(QStringLiteral("VsGrupos"));
    VsGrupos->FixedRows(1);
    VsGrupos->FixedCols(1);
    VsGrupos->Editable(true);
    VsGrupos->FilaCeroEditable(true);
    cajaMarco->addWidget(VsGrupos);
    caja->addWidget(Frame1, 1);

    auto* botones = new QHBoxLayout();
    ComCrear = Boton(this, "ComCrear", QStringLiteral("Crear Grupo"));
    ComCopiar = Boton(this, "ComCopiar", QStringLiteral("Copiar Grupo"));
    ComEliminar = Boton(this, "ComEliminar", QStringLiteral("Eliminar Grupo"));
    ComActualizar = Boton(this, "ComActualizar", QStringLiteral("Actualizar"));
    ComSalir = Boton(this, "ComSalir", QStringLiteral("Salir"));
    ComSalir->setToolTip(QStringLiteral("Sale aceptando los cambios"));
    for (QPushButton* b : {ComCrear, ComCopiar, ComEliminar, ComActualizar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    ComSalir->setAutoDefault(false);
    botones->addStretch(1);
    botones->addWidget(ComSalir);
    caja->addLayout(botones);

    connect(ComCrear, &QPushButton::clicked, this, &FormaGrupos::ComCrear_Click);
    connect(ComCopiar, &QPushButton::clicked, this, &FormaGrupos::ComCopiar_Click);
    connect(ComEliminar, &QPushButton::clicked, this, &FormaGrupos::ComEliminar_Click);
    connect(ComActualizar, &QPushButton::clicked, this, &FormaGrupos::ComActualizar_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaGrupos::cOMsALIR_Click);
    connect(VsGrupos, &GrillaWidget::AfterEdit, this, &FormaGrupos::VsGrupos_AfterEdit);
    resize(760, 480);
    Form_Load();
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaGrupos::Form_Load() {
    CentrarForma(*this);
    if (EdicionActiva.Torvalle) {
        ComCrear->hide();
        ComCopiar->hide();
        ComEliminar->hide();
    }
    LlenarVsGrupos();
}

void FormaGrupos::LlenarVsGrupos() {
    const int grupos = GruposEnUso();
    const int elementos = ElementosAbiertos();
    VsGrupos->ColWidth(0, 2000);
    VsGrupos->Cols(grupos + 1);
    VsGrupos->Rows(elementos + 1);
    VsGrupos->TextMatrix(0, 0, QStringLiteral("Elem/Grupo"));
    for (int g = 1; g <= grupos; ++g) VsGrupos->TextMatrix(0, g, Grupos[size_t(g)].Nombre);
    for (int e = 1; e <= elementos; ++e) VsGrupos->TextMatrix(e, 0, Elementos(0, e).Nombre);
    for (int g = 1; g <= grupos; ++g)
        for (int e = 1; e <= elementos; ++e) {
            VsGrupos->TextMatrix(e, g, QString::number(Grupos[size_t(g)].Cantidad[size_t(e)]));
            // Quantities read as numbers: aligned to the right (a change of look, not an edit).
            if (QTableWidgetItem* celda = VsGrupos->item(e, g)) {
                const QSignalBlocker sinAvisos(VsGrupos);
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
}

void FormaGrupos::ComActualizar_Click() {
    SumarGrupos();
    LlenarVsGrupos();
}

void FormaGrupos::ComCrear_Click() {
    if (CrearGrupo() > 0) LlenarVsGrupos();
}

void FormaGrupos::ComCopiar_Click() {
    grupo_ = int16_t(VsGrupos->Col());
    if (CopiarGrupo(grupo_) > 0) LlenarVsGrupos();
}

void FormaGrupos::ComEliminar_Click() {
    grupo_ = int16_t(VsGrupos->Col());
    if (EliminarGrupoPreguntando(grupo_)) LlenarVsGrupos();
}

void FormaGrupos::VsGrupos_AfterEdit(int fila, int columna) {
    if (columna < 1 || columna > GruposEnUso() || fila < 0 || fila > ElementosAbiertos()) {
        // The corner and the element names are not the groups' to change.
        VsGrupos->TextMatrix(fila, columna, fila == 0 ? QStringLiteral("Elem/Grupo") : Elementos(0, fila).Nombre);
        return;
    }
    const QString texto = VsGrupos->TextMatrix(fila, columna);
    if (fila == 0) {
        CambiarNombreGrupo(int16_t(columna), texto);
        return;
    }
    // A refused quantity leaves the stored one, and the cell shows it again.
    if (!CambiarCantidadGrupo(int16_t(columna), int16_t(fila), texto))
        VsGrupos->TextMatrix(fila, columna, QString::number(Grupos[size_t(columna)].Cantidad[size_t(fila)]));
}

void FormaGrupos::cOMsALIR_Click() {
    // A name or quantity still being typed goes into the groups before they are checked.
    VsGrupos->TerminarEdicion();
    if (SalirDeGrupos()) accept();
}

void FormaGrupos::reject() {
    // The title bar (QDialog's close comes here) and Escape leave the window as the exit button does:
    // the cell being typed into is taken first (a click on the title bar does not leave the cell),
    // repeated names keep it open, and the changes made in place mark the schedule as changed.
    VsGrupos->TerminarEdicion();
    if (SalirDeGrupos()) accept();
}

void MostrarFormaGrupos(QWidget* padre) {
    FormaGrupos forma(padre);
    forma.exec();
}
