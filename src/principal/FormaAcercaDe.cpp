/*
 * Builds the About dialog: a label with the program's name and purpose above an accept button,
 * laid out in a vertical box and centred with CentrarForma.
 */
#include "principal/FormaAcercaDe.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogos/AyudasQt.h"

fORMAACERCADE::fORMAACERCADE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fORMAACERCADE"));
    setWindowTitle(QStringLiteral("Acerca de"));
    auto* caja = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The text is written with carriage returns, and each one becomes a newline so that the label
    // breaks it into three lines.
    Label1->setText(QStringLiteral("KESTRA\rListas de Figuración\rPreparación de cartillas de refuerzo").replace(
        QLatin1Char('\r'), QLatin1Char('\n')));
    caja->addWidget(Label1);
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    caja->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    CentrarForma(*this);
}
