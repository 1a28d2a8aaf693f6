/*
 * Lets the user pick the working warehouse and writes the choice into the shared BodegaActual. The
 * constructor builds the options and pre-checks the current warehouse. ComAceptar_Click turns the
 * checked option into 0, 1 or -1 and accepts. RegistrarFormaSeleccionBodega stores a function in
 * MostrarSeleccionBodega that builds the dialog on the stack and runs it modally.
 */
#include "principal/FormaSeleccionBodega.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entorno/DirectorioDatos.h"
#include "cartilla/Bodegas.h"
#include "catalogos/AyudasQt.h"

FormaSeleccionBodega::FormaSeleccionBodega(bool ambas, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaSeleccionBodega"));
    setWindowTitle(QStringLiteral("Bodega"));
    auto* caja = new QVBoxLayout(this);
    auto* texto = new QLabel(ambas ? QStringLiteral("La cartilla tiene líneas de las dos bodegas. Bodega de trabajo:")
                                   : QStringLiteral("Bodega de trabajo:"),
                             this);
    texto->setObjectName(QStringLiteral("Label1"));
    caja->addWidget(texto);
    OpcionBodega0 = new QRadioButton(QStringLiteral("Bodega &0: figuración"), this);
    OpcionBodega0->setObjectName(QStringLiteral("OpcionBodega0"));
    OpcionBodega1 = new QRadioButton(QStringLiteral("Bodega &1: trefilación y mallas"), this);
    OpcionBodega1->setObjectName(QStringLiteral("OpcionBodega1"));
    OpcionAmbas = new QRadioButton(QStringLiteral("&Las dos bodegas"), this);
    OpcionAmbas->setObjectName(QStringLiteral("OpcionAmbas"));
    OpcionAmbas->setVisible(ambas);
    // The three buttons share this dialog as parent, so Qt's auto-exclusive radio buttons let only
    // one of them be checked.
    for (QRadioButton* o : {OpcionBodega0, OpcionBodega1, OpcionAmbas}) caja->addWidget(o);
    auto* botones = new QHBoxLayout;
    ComAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    ComAceptar->setObjectName(QStringLiteral("ComAceptar"));
    ComAceptar->setDefault(true);
    botones->addStretch();
    botones->addWidget(ComAceptar);
    caja->addLayout(botones);
    (BodegaActual == 1 ? OpcionBodega1 : OpcionBodega0)->setChecked(true);
    connect(ComAceptar, &QPushButton::clicked, this, &FormaSeleccionBodega::ComAceptar_Click);
    adjustSize();
    CentrarForma(*this);
}

void FormaSeleccionBodega::ComAceptar_Click() {
    // The both choice counts only when it was offered; otherwise 1 if that option is checked, else
    // 0.
    if (!OpcionAmbas->isHidden() && OpcionAmbas->isChecked())
        BodegaActual = -1;
    else
        BodegaActual = OpcionBodega1->isChecked() ? 1 : 0;
    accept();
}

void RegistrarFormaSeleccionBodega(QWidget* padre) {
    if (padre == nullptr) {
        MostrarSeleccionBodega = nullptr;
        return;
    }
    // If the parent is destroyed, the guard turns null and the dialog opens without a parent
    // instead of pointing at a deleted widget.
    QPointer<QWidget> guardado(padre);
    MostrarSeleccionBodega = [guardado](bool ambas) {
        FormaSeleccionBodega forma(ambas, guardado);
        forma.exec();
    };
}
