#include "principal/FormaVentanasEspeciales.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "elementos/FormaPilotes.h"
#include "elementos/VentanasEditor.h"
#include "principal/Soportes.h"

namespace {

QPointer<FormaPilotes> pilotes;

template <typename T>
void Mostrar(QPointer<T>& ventana, QWidget* padre) {
    if (ventana.isNull()) {
        ventana = new T(padre);
        // A window of its own beside the main window, not a child drawn inside it.
        ventana->setWindowFlag(Qt::Window);
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

template <typename T>
void Cerrar(QPointer<T>& ventana) {
    delete ventana.data();
    ventana = nullptr;
}

}  // namespace

void RegistrarVentanasEspeciales(QWidget* padre) {
    VentanasEditorElementos& editor = VentanasEditor();
    if (padre == nullptr) {
        RegistrarVentana(QStringLiteral("FormaPilotes"), nullptr);
        editor.PilotesVisible = nullptr;
        editor.RecargarPilotes = nullptr;
        Cerrar(pilotes);
        return;
    }
    RegistrarVentana(QStringLiteral("FormaPilotes"), [padre] { Mostrar(pilotes, padre); });
    editor.PilotesVisible = [] { return !pilotes.isNull() && pilotes->isVisible(); };
    editor.RecargarPilotes = [](int32_t cantidad) {
        if (pilotes.isNull()) return;
        pilotes->LLenarConDatosConstructivosglobales();
        pilotes->TextoCantidadPilotes->setText(QString::number(cantidad));
    };
}
