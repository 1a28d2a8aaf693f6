#include "principal/FormaVentanasEspeciales.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "elementos/FormaJoist.h"
#include "elementos/FormaPasajuntas.h"
#include "elementos/FormaPilotes.h"
#include "elementos/VentanasEditor.h"
#include "principal/Soportes.h"

namespace {

QPointer<FormaPilotes> pilotes;
QPointer<FormaPasajuntas> pasajuntas;
QPointer<FormaJoist> joist;

// A window closed with the close box is made anew on the next showing when nuevaAlAbrir is set.
template <typename T>
void Mostrar(QPointer<T>& ventana, QWidget* padre, bool nuevaAlAbrir = false) {
    if (ventana.isNull()) {
        ventana = new T(padre);
        ventana->setAttribute(Qt::WA_DeleteOnClose, nuevaAlAbrir);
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
        RegistrarVentana(QStringLiteral("FormaPasajuntas"), nullptr);
        RegistrarVentana(QStringLiteral("FormaJoist"), nullptr);
        // Each opening of the dowel-basket window starts from its design values and fresh bar lists.
    RegistrarVentana(QStringLiteral("FormaPasajuntas"), [padre] { Mostrar(pasajuntas, padre, true); });
    // Closing the joist window unloads it: the next opening reads the tables and fills it again.
    RegistrarVentana(QStringLiteral("FormaJoist"), [padre] { Mostrar(joist, padre, true); });
    editor.PilotesVisible = nullptr;
        editor.RecargarPilotes = nullptr;
        Cerrar(pilotes);
        Cerrar(pasajuntas);
        Cerrar(joist);
        return;
    }
    RegistrarVentana(QStringLiteral("FormaPilotes"), [padre] { Mostrar(pilotes, padre); });
    // Each opening of the dowel-basket window starts from its design values and fresh bar lists.
    RegistrarVentana(QStringLiteral("FormaPasajuntas"), [padre] { Mostrar(pasajuntas, padre, true); });
    // Closing the joist window unloads it: the next opening reads the tables and fills it again.
    RegistrarVentana(QStringLiteral("FormaJoist"), [padre] { Mostrar(joist, padre, true); });
    editor.PilotesVisible = [] { return !pilotes.isNull() && pilotes->isVisible(); };
    editor.RecargarPilotes = [](int32_t cantidad) {
        if (pilotes.isNull()) return;
        pilotes->LLenarConDatosConstructivosglobales();
        pilotes->TextoCantidadPilotes->setText(QString::number(cantidad));
    };
}
