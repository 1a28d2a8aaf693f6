/*
 * Builds the dialog for a series of standard bars of varying length. The constructor creates seven
 * labelled line edits, a message label and two buttons, all owned by the dialog. ACEPTAR passes
 * the seven raw texts to ConstruirLineasEstandarVariable and then does one of three things: it
 * moves focus to the cuts box, shows the refusal text, or stores the built lines and their count
 * and accepts. Both results start at zero and are emptied before any refusal and on ABANDONAR, so
 * they hold lines only after an accepted close.
 */
#include "elementos/FormaEstandarVariable.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "elementos/EstandarVariable.h"
#include "plataforma/TextoGuardableQt.h"

FormaEstandarVariable::FormaEstandarVariable(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaEstandarVariable"));
    setWindowTitle(QStringLiteral("Barras Estandar Longitud Variable"));
    auto* caja = new QVBoxLayout(this);
    auto* formulario = new QFormLayout;
    // Creates one line edit owned by the dialog, stores it in the member passed by reference,
    // names it and adds it to the form as a labelled row.
    auto campo = [&](QLineEdit*& t, const char* nombre, const QString& etiqueta) {
        t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        formulario->addRow(etiqueta, t);
    };
    campo(TextoCantidad, "TextoCantidad", QStringLiteral("Cantidad de cada barra"));
    campo(TextoDiametro, "TextoDiametro", QStringLiteral("Diámetro"));
    campo(TextoGanchoIzquierdo, "TextoGanchoIzquierdo", QStringLiteral("Gancho izquierdo"));
    campo(TextoGanchoDerecho, "TextoGanchoDerecho", QStringLiteral("Gancho Derecho"));
    campo(TextoLongitudMinima, "TextoLongitudMinima", QStringLiteral("Longitud mínima (m)"));
    campo(TextoLongitudMaxima, "TextoLongitudMaxima", QStringLiteral("Longitud máxima (m)"));
    campo(TextoNCortes, "TextoNCortes", QStringLiteral("N cortes"));
    caja->addLayout(formulario);
    Labelcomentario = new QLabel(QStringLiteral("BIEN"), this);
    Labelcomentario->setObjectName(QStringLiteral("Labelcomentario"));
    Labelcomentario->setWordWrap(true);
    caja->addWidget(Labelcomentario);
    auto* botones = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("ACEPTAR"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("ABANDONAR"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    botones->addWidget(Command2);
    botones->addWidget(Command1);
    caja->addLayout(botones);
    connect(Command2, &QPushButton::clicked, this, &FormaEstandarVariable::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &FormaEstandarVariable::Command1_Click);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaEstandarVariable::Command2_Click() {
    // Emptied first, so an attempt that is refused or sent back to the cuts box leaves no lines
    // from an earlier one.
    NumeroLineasEstandarVariable = 0;
    LineasEstandarVariable.clear();
    const ResultadoEstandarVariable r = ConstruirLineasEstandarVariable(
        TextoCantidad->text(), TextoDiametro->text(), TextoGanchoIzquierdo->text(), TextoGanchoDerecho->text(),
        TextoLongitudMinima->text(), TextoLongitudMaxima->text(), TextoNCortes->text());
    // The cuts box is the one field that gets focus back, and this case returns before the message
    // label changes.
    if (r.FocoEnCortes) {
        TextoNCortes->setFocus();
        return;
    }
    if (!r.Aceptado) {
        Labelcomentario->setText(r.Comentario);
        return;
    }
    LineasEstandarVariable = r.Lineas;
    NumeroLineasEstandarVariable = int16_t(r.Lineas.size());
    accept();
}

void FormaEstandarVariable::Command1_Click() {
    NumeroLineasEstandarVariable = 0;
    LineasEstandarVariable.clear();
    reject();
}
