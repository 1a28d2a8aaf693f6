/*
 * Asks what to do about an order that is already waiting. The answer goes back through the shared
 * CamposValor array, not through the dialog result. Every button, Escape and closing the window go
 * through Responder, which writes the answer and accepts, so exec returns Accepted whatever was
 * chosen.
 */
#include "principal/FormaPedidoExistente.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogos/AyudasQt.h"
#include "plataforma/SepareCampos.h"
#include "principal/Soportes.h"

FormaPedidoExistente::FormaPedidoExistente(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaPedidoExistente"));
    setWindowTitle(QStringLiteral("Orden de Producción"));
    auto* caja = new QVBoxLayout(this);
    // The schedule number is read from CamposTexto[0], trimmed, when the window is built.
    LabelMensaje = new QLabel(QStringLiteral("Ya existe una orden de producción de la cartilla ") +
                                  CamposTexto[0].trimmed() + QStringLiteral(" que no ha sido procesada."),
                              this);
    LabelMensaje->setObjectName(QStringLiteral("LabelMensaje"));
    LabelMensaje->setWordWrap(true);
    caja->addWidget(LabelMensaje);
    auto* botones = new QHBoxLayout;
    // The ampersands give the Alt+N and Alt+E shortcuts.
    ComNuevoNumero = new QPushButton(QStringLiteral("Crear con un &número nuevo"), this);
    ComNuevoNumero->setObjectName(QStringLiteral("ComNuevoNumero"));
    ComEspecial = new QPushButton(QStringLiteral("Manejo &especial"), this);
    ComEspecial->setObjectName(QStringLiteral("ComEspecial"));
    ComCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ComCancelar->setObjectName(QStringLiteral("ComCancelar"));
    // Cancelling is the safe answer: no second order is made for the same number.
    ComCancelar->setDefault(true);
    for (QPushButton* b : {ComNuevoNumero, ComEspecial, ComCancelar}) botones->addWidget(b);
    caja->addLayout(botones);
    connect(ComNuevoNumero, &QPushButton::clicked, this, [this] { Responder(1); });
    connect(ComCancelar, &QPushButton::clicked, this, [this] { Responder(2); });
    connect(ComEspecial, &QPushButton::clicked, this, [this] { Responder(3); });
    // Preset to the cancel answer, so the slot holds 2 for as long as the window is open and
    // unanswered.
    CamposValor[0] = 2;
    resize(460, 140);
    CentrarForma(*this);
}

void FormaPedidoExistente::Responder(int respuesta) {
    CamposValor[0] = float(respuesta);
    QDialog::accept();
}

// Escape and the title-bar close land here and give the cancel answer instead of rejecting.
void FormaPedidoExistente::reject() {
    Responder(2);
}

void RegistrarFormaPedidoExistente(QWidget* padre) {
    if (padre == nullptr) {
        RegistrarVentana(QStringLiteral("FormaPedidoExistente"), nullptr);
        return;
    }
    QPointer<QWidget> guardado(padre);
    RegistrarVentana(QStringLiteral("FormaPedidoExistente"), [guardado] {
        FormaPedidoExistente forma(guardado);
        // The exec result is ignored; the caller reads CamposValor[0].
        forma.exec();
    });
}
