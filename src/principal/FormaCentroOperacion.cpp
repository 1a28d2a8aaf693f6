/*
 * Shows the operation centres this installation may choose, one line each with code and name, and
 * preselects the current centre. "Aceptar" or a double click stores the chosen centre's number in
 * CentroActual; "Cancelar" leaves it as it was. RegistrarFormaCentroOperacion installs a callback
 * that shows the dialog modally over a given parent, and nullptr removes the callback.
 */
#include "principal/FormaCentroOperacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "archivos/GuardarCartillaNumerada.h"
#include "catalogos/AyudasQt.h"
#include "entorno/CentrosOperacion.h"

FormaCentroOperacion::FormaCentroOperacion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaCentroOperacion"));
    setWindowTitle(QStringLiteral("Centro de Operación"));
    auto* caja = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Centro de operación de la cartilla:"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    caja->addWidget(titulo);
    ListaCentros = new QListWidget(this);
    ListaCentros->setObjectName(QStringLiteral("ListaCentros"));
    caja->addWidget(ListaCentros);
    auto* botones = new QHBoxLayout;
    ComAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    ComAceptar->setObjectName(QStringLiteral("ComAceptar"));
    ComAceptar->setDefault(true);
    ComCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ComCancelar->setObjectName(QStringLiteral("ComCancelar"));
    botones->addStretch();
    botones->addWidget(ComAceptar);
    botones->addWidget(ComCancelar);
    caja->addLayout(botones);

    // Entries 1..NumeroCentros can be chosen; entry 0 is the installation itself.
    const int n = std::clamp<int>(NumeroCentros, 0, MaxCentros);
    for (int i = 1; i <= n; ++i) {
        const CentroOperacion& c = CentrosOperacion[size_t(i)];
        auto* item = new QListWidgetItem(c.Codigo + QStringLiteral("   ") + c.Nombre, ListaCentros);
        // Each line keeps its centre number, so the choice does not depend on the row order.
        item->setData(Qt::UserRole, i);
    }
    for (int fila = 0; fila < ListaCentros->count(); ++fila)
        if (ListaCentros->item(fila)->data(Qt::UserRole).toInt() == CentroActual) ListaCentros->setCurrentRow(fila);
    if (ListaCentros->currentRow() < 0 && ListaCentros->count() > 0) ListaCentros->setCurrentRow(0);
    ComAceptar->setEnabled(ListaCentros->count() > 0);

    connect(ComAceptar, &QPushButton::clicked, this, &FormaCentroOperacion::ComAceptar_Click);
    connect(ComCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListaCentros, &QListWidget::itemDoubleClicked, this, &FormaCentroOperacion::ComAceptar_Click);
    resize(380, 280);
    CentrarForma(*this);
}

void FormaCentroOperacion::ComAceptar_Click() {
    QListWidgetItem* item = ListaCentros->currentItem();
    // With no selected line the dialog stays open and the current centre is unchanged.
    if (item == nullptr) return;
    CentroActual = int16_t(item->data(Qt::UserRole).toInt());
    accept();
}

void RegistrarFormaCentroOperacion(QWidget* padre) {
    if (padre == nullptr) {
        MostrarFormaCentroOperacion = nullptr;
        return;
    }
    // Guarded so that a parent destroyed before the dialog is shown leaves the dialog without a
    // parent instead of a dangling one.
    QPointer<QWidget> guardado(padre);
    MostrarFormaCentroOperacion = [guardado] {
        FormaCentroOperacion forma(guardado);
        forma.exec();
    };
}
