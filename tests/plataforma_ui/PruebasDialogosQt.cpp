// The Qt dialogs: filters in the stored form, and the answers of the message box buttons.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "plataforma/DialogosQt.h"

namespace {

TEST(DialogosQt, FiltrosAlmacenadosSeTraducen) {
    struct Caso {
        const char* almacenado;
        const char* qt;
    } casos[] = {
        {"Listas (*.kvz)|*.kvz|Todos (*.*)|*.*", "Listas (*.kvz);;Todos (*.*)"},
        {"Librerias|*.brr;*.brr2", "Librerias (*.brr *.brr2)"},
        {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(FiltroQt(QString::fromUtf8(c.almacenado)), QString::fromUtf8(c.qt));
}

// Presses the button with the given caption in the message box that is about to open.
void PulsarAlAbrir(const QString& boton, QString* textoVisto) {
    QTimer::singleShot(0, [boton, textoVisto] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            if (!caja || !caja->isVisible()) continue;
            *textoVisto = caja->text();
            for (QAbstractButton* b : caja->buttons())
                if (b->text() == boton) b->click();
        }
    });
}

TEST(DialogosQt, CadaBotonDaSuRespuesta) {
    DialogosQt dialogos;
    struct Caso {
        int botones;
        QString pulsar;
        int respuesta;
    } casos[] = {
        {vbYesNoCancel + vbQuestion, QStringLiteral("No"), vbNo},
        {vbYesNoCancel, QStringLiteral("Cancelar"), vbCancel},
        {vbYesNo + vbDefaultButton2, QStringLiteral("Sí"), vbYes},
        {vbOKCancel, QStringLiteral("Aceptar"), vbOK},
        {vbRetryCancel, QStringLiteral("Reintentar"), vbRetry},
    };
    for (const Caso& c : casos) {
        QString visto;
        PulsarAlAbrir(c.pulsar, &visto);
        EXPECT_EQ(dialogos.Mensaje(QStringLiteral("Primera\r\nSegunda\rTercera"), c.botones, QStringLiteral("Kestra")),
                  c.respuesta);
        EXPECT_EQ(visto, QStringLiteral("Primera\nSegunda\nTercera"));  // line ends shown as breaks
    }
}

}  // namespace
