#pragma once
// Answering the modal windows of the catalogue editors by their controls' names.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Gives each modal window of type T that appears, once, to `accion`; the action must close it.
template <class T>
class AlAparecer {
public:
    explicit AlAparecer(std::function<void(T&)> accion) : accion_(std::move(accion)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            auto* forma = qobject_cast<T*>(QApplication::activeModalWidget());
            if (forma == nullptr || forma->property("respondida").toBool()) return;
            forma->setProperty("respondida", true);
            ++veces;
            accion_(*forma);
        });
        reloj_.start(10);
    }
    int veces = 0;

private:
    QTimer reloj_;
    std::function<void(T&)> accion_;
};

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
