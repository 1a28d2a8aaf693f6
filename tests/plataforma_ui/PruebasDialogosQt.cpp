// The Qt dialogs: filters in the stored form, and the answers of the message box buttons.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "comun/AlAparecer.h"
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
        SCOPED_TRACE(c.pulsar.toStdString());
        // The button with the caption is pressed in the message box when it shows.
        QString visto;
        AlAparecer<QMessageBox> caja([&](QMessageBox& m) {
            visto = m.text();
            for (QAbstractButton* b : m.buttons())
                if (b->text() == c.pulsar) b->click();
            if (m.isVisible()) {
                ADD_FAILURE() << "no button " << c.pulsar.toStdString();
                m.reject();
            }
        });
        EXPECT_EQ(dialogos.Mensaje(QStringLiteral("Primera\r\nSegunda\rTercera"), c.botones, QStringLiteral("Kestra")),
                  c.respuesta);
        EXPECT_EQ(caja.veces, 1);
        EXPECT_EQ(visto, QStringLiteral("Primera\nSegunda\nTercera"));  // line ends shown as breaks
    }
}

}  // namespace
