#pragma once
// Answering the windows that the code under test shows and then waits on (a form's or a standard
// dialog's exec()): each window is answered when it shows, inside the loop that waits for it, never by
// looking for it on a timer.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

// Gives each window of type T, every time one is shown while this object lives, to `accion`, which
// answers it as the user would and closes it. `veces` counts the windows answered.
//
// A window gets its Show event from inside exec(), before exec() starts the loop that waits for the
// answer; a window closed right there leaves exec() waiting for ever. The action is therefore posted
// from the event and runs at the first turn of the window's own loop, on a window that is still open.
template <class T>
class AlAparecer : public QObject {
public:
    explicit AlAparecer(std::function<void(T&)> accion) : accion_(std::move(accion)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AlAparecer() override { QCoreApplication::instance()->removeEventFilter(this); }
    AlAparecer(const AlAparecer&) = delete;
    AlAparecer& operator=(const AlAparecer&) = delete;

    int veces = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || evento->spontaneous()) return false;
        auto* ventana = qobject_cast<T*>(objeto);
        if (ventana == nullptr || !ventana->isWindow()) return false;
        QMetaObject::invokeMethod(
            this,
            [this, abierta = QPointer<T>(ventana)] {
                if (abierta.isNull() || !abierta->isVisible()) return;
                ++veces;
                accion_(*abierta);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(T&)> accion_;
};
