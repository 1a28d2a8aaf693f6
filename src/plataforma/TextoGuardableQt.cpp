#include "plataforma/TextoGuardableQt.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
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

// The cells of a grid are typed into a line box that the view makes for each edit: that box gets
// the same refusal, so a refused character never reaches the cell.
class CeldasGuardables : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
        AdmitirSoloTextoGuardable(qobject_cast<QLineEdit*>(editor));
        return editor;
    }
};

}  // namespace

void AdmitirSoloTextoGuardable(QLineEdit* caja) {
    if (caja == nullptr || caja->validator() != nullptr) return;
    caja->setValidator(new ValidadorGuardable(caja));
}

void AdmitirSoloTextoGuardableEnVentana(QWidget* ventana) {
    if (ventana == nullptr) return;
    for (QLineEdit* caja : ventana->findChildren<QLineEdit*>()) AdmitirSoloTextoGuardable(caja);
    for (QAbstractItemView* vista : ventana->findChildren<QAbstractItemView*>()) AdmitirSoloTextoGuardableEnCeldas(vista);
}

void AdmitirSoloTextoGuardableEnCeldas(QAbstractItemView* vista) {
    // A view with a delegate of its own (a calendar, a combo box's list) keeps it.
    if (vista == nullptr || vista->itemDelegate() == nullptr ||
        vista->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        return;
    QAbstractItemDelegate* anterior = vista->itemDelegate();
    vista->setItemDelegate(new CeldasGuardables(vista));
    if (anterior->parent() == vista) anterior->deleteLater();
}
