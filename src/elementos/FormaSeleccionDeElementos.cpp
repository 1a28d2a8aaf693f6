#include "elementos/FormaSeleccionDeElementos.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogos/AyudasQt.h"
#include "elementos/SeleccionElementos.h"

namespace {

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

QLabel* Rotulo(QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    return l;
}

}  // namespace

FormaSeleccionDeElementos::FormaSeleccionDeElementos(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaSeleccionDeElementos"));
    setWindowTitle(QStringLiteral("SELECCION DE ELEMENTOS"));
    setModal(true);
    auto* caja = new QVBoxLayout(this);
    LabelTitulo = new QLabel(QStringLiteral("SELECCION DE ELEMENTOS"), this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont grande = LabelTitulo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    LabelTitulo->setFont(grande);
    LabelTitulo->setAlignment(Qt::AlignCenter);
    caja->addWidget(LabelTitulo);

    Frame1 = new QGroupBox(QStringLiteral("Selección de Elementos"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* listas = new QHBoxLayout(Frame1);
    auto* cajaGrupos = new QVBoxLayout();
    cajaGrupos->addWidget(Rotulo(Frame1, QStringLiteral("Grupos")));
    ListaGrupos = new QListWidget(Frame1);
    ListaGrupos->setObjectName(QStringLiteral("ListaGrupos"));
    ListaGrupos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cajaGrupos->addWidget(ListaGrupos);
    listas->addLayout(cajaGrupos, 2);
    auto* cajaElementos = new QVBoxLayout();
    cajaElementos->addWidget(Rotulo(Frame1, QStringLiteral("Elementos Seleccionados")));
    ListaElementosSeleccionados = new QListWidget(Frame1);
    ListaElementosSeleccionados->setObjectName(QStringLiteral("ListaElementosSeleccionados"));
    ListaElementosSeleccionados->setSelectionMode(QAbstractItemView::NoSelection);
    cajaElementos->addWidget(ListaElementosSeleccionados);
    listas->addLayout(cajaElementos, 3);
    caja->addWidget(Frame1, 1);

    auto* botones = new QHBoxLayout();
    ComAtras = Boton(this, "ComAtras", QStringLiteral("<<<ATRAS"));
    ComAceptar = Boton(this, "ComAceptar", QStringLiteral("ACEPTAR"));
    ComSiguiente = Boton(this, "ComSiguiente", QStringLiteral("SIGUIENTE>>>"));
    botones->addWidget(ComAtras);
    botones->addStretch(1);
    botones->addWidget(ComAceptar);
    botones->addStretch(1);
    botones->addWidget(ComSiguiente);
    caja->addLayout(botones);

    connect(ComAceptar, &QPushButton::clicked, this, &FormaSeleccionDeElementos::ComAceptar_Click);
    connect(ComAtras, &QPushButton::clicked, this, &FormaSeleccionDeElementos::ComAtras_Click);
    connect(ComSiguiente, &QPushButton::clicked, this, &FormaSeleccionDeElementos::ComSiguiente_Click);
    // A click (or a key) that may have changed the choice; the list is rebuilt after it.
    ListaGrupos->viewport()->installEventFilter(this);
    ListaGrupos->installEventFilter(this);
    resize(640, 420);
    Form_Load();
    Form_Resize();
}

void FormaSeleccionDeElementos::Form_Load() {
    CentrarForma(*this);
    // The list first shows the stored flags; the choice is then read back from it, so that a total
    // kept together with other groups is left alone.
    LlenarListaGrupos();
    SeleccioneElementosPorGrupos();
}

void FormaSeleccionDeElementos::Form_Resize() {
    ComAtras->setVisible(ModoAsistentePedido);
    ComSiguiente->setVisible(ModoAsistentePedido);
    ComAceptar->setVisible(!ModoAsistentePedido);
    // The forward step comes from the order wizard; without it there is nowhere to go.
    ComSiguiente->setEnabled(static_cast<bool>(PasosDeSeleccion().Siguiente));
}

void FormaSeleccionDeElementos::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Form_Resize();
}

void FormaSeleccionDeElementos::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Form_Resize();
}

bool FormaSeleccionDeElementos::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == ListaGrupos->viewport() && evento->type() == QEvent::MouseButtonRelease) ||
        (objeto == ListaGrupos && evento->type() == QEvent::KeyRelease))
        // After the list has taken the click: a click on a chosen item among several changes the
        // choice only when the button comes up.
        QMetaObject::invokeMethod(this, &FormaSeleccionDeElementos::ListaGrupos_MouseUp, Qt::QueuedConnection);
    return QDialog::eventFilter(objeto, evento);
}

void FormaSeleccionDeElementos::ListaGrupos_MouseUp() {
    SeleccioneElementosPorGrupos();
}

void FormaSeleccionDeElementos::LlenarListaGrupos() {
    // The item last clicked stays current, so that a Shift click after the rebuild still reaches
    // from it.
    const int actual = ListaGrupos->currentRow();
    ListaGrupos->clear();
    for (const GrupoElegible& g : GruposParaElegir()) {
        auto* item = new QListWidgetItem(g.Nombre, ListaGrupos);
        item->setSelected(g.Elegido);
    }
    if (actual >= 0 && actual < ListaGrupos->count()) ListaGrupos->setCurrentRow(actual, QItemSelectionModel::NoUpdate);
}

void FormaSeleccionDeElementos::SeleccioneElementosPorGrupos() {
    QList<bool> elegidos;
    for (int i = 0; i < ListaGrupos->count(); ++i) elegidos.append(ListaGrupos->item(i)->isSelected());
    ::SeleccioneElementosPorGrupos(elegidos);
    LlenarElementosYHacerGrupoImpresion();
}

void FormaSeleccionDeElementos::LlenarElementosYHacerGrupoImpresion() {
    LlenarListaGrupos();
    QStringList elementos;
    ::LlenarElementosYHacerGrupoImpresion(elementos);
    ListaElementosSeleccionados->clear();
    ListaElementosSeleccionados->addItems(elementos);
}

void FormaSeleccionDeElementos::BloquearOrdenDiaria() {
    ::BloquearOrdenDiaria();
}

void FormaSeleccionDeElementos::ComAceptar_Click() {
    accept();
}

void FormaSeleccionDeElementos::ComAtras_Click() {
    PedidoCancelado = true;
    accept();
    if (PasosDeSeleccion().Anterior) PasosDeSeleccion().Anterior();
}

void FormaSeleccionDeElementos::ComSiguiente_Click() {
    if (PasosDeSeleccion().Siguiente && PasosDeSeleccion().Siguiente()) accept();
}

void FormaSeleccionDeElementos::reject() {
    // Leaving the wizard by the title bar or Escape makes no order: it counts as cancelled, so the
    // order upload undoes the numbering. For printing the choice is already stored.
    if (ModoAsistentePedido) PedidoCancelado = true;
    accept();
}

void MostrarFormaSeleccionDeElementos(QWidget* padre) {
    FormaSeleccionDeElementos forma(padre);
    forma.exec();
}
