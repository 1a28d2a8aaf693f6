#include "plataforma/TextoGuardableQt.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"

namespace {

class ValidadorGuardable : public QValidator {
public:
    explicit ValidadorGuardable(QObject* padre) : QValidator(padre) {}

    State validate(QString& texto, int&) const override {
        const QString caracter = CaracterNoGuardable(texto);
        if (caracter.isEmpty()) return Acceptable;
        // The box keeps its previous text; the message comes once the key or the paste has been
        // handled, so that no dialog opens inside the box's own editing.
        if (!avisoPendiente_) {
            avisoPendiente_ = true;
            QPointer<ValidadorGuardable> yo(const_cast<ValidadorGuardable*>(this));
            QTimer::singleShot(0, [yo, caracter] {
                if (yo) yo->avisoPendiente_ = false;
                MsgBox(MensajeCaracterNoGuardable(caracter));
            });
        }
        return Invalid;
    }

private:
    mutable bool avisoPendiente_ = false;
};

}  // namespace

void AdmitirSoloTextoGuardable(QLineEdit* caja) {
    if (caja == nullptr || caja->validator() != nullptr) return;
    caja->setValidator(new ValidadorGuardable(caja));
}

void AdmitirSoloTextoGuardableEnVentana(QWidget* ventana) {
    if (ventana == nullptr) return;
    for (QLineEdit* caja : ventana->findChildren<QLineEdit*>()) AdmitirSoloTextoGuardable(caja);
}
