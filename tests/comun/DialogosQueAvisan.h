#pragma once
// Scripted dialogs that run the test's own code at the moment a message is shown, before it is
// answered: a test looks then at what the program holds while the message stays open (a lock on a
// shared file, for instance). Installed in place of the fixture's dialogs while the object lives.
#include <functional>
#include <utility>

#include "plataforma/DialogosGuionados.h"

class DialogosQueAvisan : public DialogosGuionados {
public:
    explicit DialogosQueAvisan(std::function<void(const QString&)> alMostrar) : alMostrar_(std::move(alMostrar)) {
        anteriores_ = DialogosActivos();
        EstablecerDialogos(this);
    }
    ~DialogosQueAvisan() override { EstablecerDialogos(anteriores_); }
    DialogosQueAvisan(const DialogosQueAvisan&) = delete;
    DialogosQueAvisan& operator=(const DialogosQueAvisan&) = delete;

    int Mensaje(const QString& texto, int botones, const QString& titulo) override {
        if (alMostrar_) alMostrar_(texto);
        return DialogosGuionados::Mensaje(texto, botones, titulo);
    }

private:
    std::function<void(const QString&)> alMostrar_;
    Dialogos* anteriores_ = nullptr;
};
