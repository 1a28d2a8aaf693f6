/*
 * Builds the widget pieces shared by the catalogue windows. The caller creates each button with
 * `BotonDeCatalogo` and hands the buttons to `MarcoDeOrden` and `PieDeCatalogo`, which lay them
 * out. `MarcoDeOrden` also wires the sort buttons to the caller's callbacks. The layouts returned
 * have no parent until the caller adds them.
 */
#include "editores/FormaCatalogoComun.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPushButton* BotonDeCatalogo(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Without this, pressing Enter in a text box of the dialog would click a button.
    b->setAutoDefault(false);
    return b;
}

QGridLayout* FilaDeComentarios(QWidget* padre, QLineEdit* comentario1, QLineEdit* comentario2) {
    // The layout is unparented and takes its owner when the caller adds it to its own layout.
    auto* comentarios = new QGridLayout;
    comentarios->addWidget(new QLabel(QStringLiteral("Comentario 1"), padre), 0, 0);
    comentarios->addWidget(comentario1, 0, 1);
    comentarios->addWidget(new QLabel(QStringLiteral("Comentario 2"), padre), 1, 0);
    comentarios->addWidget(comentario2, 1, 1);
    return comentarios;
}

QGroupBox* MarcoDeOrden(QWidget* padre, const QString& titulo, const std::vector<OrdenDeCatalogo>& ordenes) {
    auto* orden = new QGroupBox(titulo, padre);
    orden->setObjectName(QStringLiteral("Frame1"));
    auto* go = new QGridLayout(orden);
    int fila = 0;
    for (const OrdenDeCatalogo& o : ordenes) {
        go->addWidget(new QLabel(QString::fromUtf8(o.titulo), orden), fila, 0);
        go->addWidget(o.ascendente, fila, 1);
        go->addWidget(o.descendente, fila, 2);
        // Each lambda keeps its own copy of the callback, so it does not refer into `ordenes`,
        // which may be a temporary at the call site.
        const std::function<void(bool)> ordenar = o.ordenar;
        // The group box is the connection's context, so the connections end when the box is
        // destroyed.
        QObject::connect(o.ascendente, &QPushButton::clicked, orden, [ordenar] { ordenar(true); });
        QObject::connect(o.descendente, &QPushButton::clicked, orden, [ordenar] { ordenar(false); });
        ++fila;
    }
    return orden;
}

void PieDeCatalogo(QBoxLayout* todo, QGroupBox* orden, QPushButton* crear, QPushButton* editar, QPushButton* eliminar,
                   QPushButton* salir) {
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(orden);
    auto* comandos = new QVBoxLayout;
    for (QPushButton* b : {crear, editar, eliminar}) comandos->addWidget(b);
    abajo->addLayout(comandos);
    // The stretch pushes the exit button to the right edge of the foot.
    abajo->addStretch();
    salir->setToolTip(QStringLiteral("Sale aceptando los cambios"));
    abajo->addWidget(salir, 0, Qt::AlignBottom);
    todo->addLayout(abajo);
}
