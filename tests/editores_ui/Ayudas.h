#pragma once
// Answering the modal windows of the catalogue editors by their controls' names.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "comun/AlAparecer.h"

template <class C>
C* Control(QWidget& forma, const QString& nombre) {
    C* c = forma.findChild<C*>(nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
}

inline void Pulsar(QWidget& forma, const QString& nombre) {
    if (auto* b = Control<QPushButton>(forma, nombre)) b->click();
}

// Types into a box as the user does (the change handler runs).
inline void Teclear(QWidget& forma, const QString& nombre, const QString& texto) {
    if (auto* c = Control<QLineEdit>(forma, nombre)) {
        c->setFocus();
        c->selectAll();
        c->insert(texto);
    }
}
