#include "vista_previa/FormaCantidadesEspecificas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/Cartilla.h"

namespace {

QTableWidgetItem* Celda(const QString& texto, bool numero) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

FormaCantidadesEspecificas::FormaCantidadesEspecificas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaCantidadesEspecificas"));
    setWindowTitle(QStringLiteral("cantidades específicas"));
    auto* caja = new QVBoxLayout(this);
    GrillaCantidades = new QTableWidget(0, 2, this);
    GrillaCantidades->setObjectName(QStringLiteral("GrillaCantidades"));
    GrillaCantidades->setHorizontalHeaderLabels({QStringLiteral("Elemento"), QStringLiteral("Cantidad")});
    GrillaCantidades->verticalHeader()->setVisible(false);
    GrillaCantidades->horizontalHeader()->setStretchLastSection(true);
    caja->addWidget(GrillaCantidades);
    auto* botones = new QHBoxLayout;
    ComCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    ComCerrar->setObjectName(QStringLiteral("ComCerrar"));
    ComCerrar->setDefault(true);
    botones->addStretch();
    botones->addWidget(ComCerrar);
    caja->addLayout(botones);
    connect(ComCerrar, &QPushButton::clicked, this, &QDialog::accept);

    const int n = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    GrillaCantidades->setRowCount(n);
    for (int e = 1; e <= n; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        GrillaCantidades->setItem(e - 1, 0, Celda(el.Nombre, false));
        GrillaCantidades->setItem(e - 1, 1, Celda(QString::number(el.Cantidad), true));
    }
    GrillaCantidades->resizeColumnsToContents();
    resize(420, 360);
}
