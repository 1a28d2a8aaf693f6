/*
 * Shows the two header lines of the open schedule in two boxes. resizeEvent loads them from
 * Cabecera1 and Cabecera2, and done stores both through GuardarCabecerasLeidas. Every way of
 * closing a dialog passes through done.
 */
#include "principal/FormaLecturaCabeceras.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "archivos/ArchivoCartilla.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/UltimosArchivos.h"
#include "catalogos/CatalogoPolilineas.h"
#include "principal/ComandosPrincipal.h"
#include "plataforma/TextoGuardableQt.h"

FormaLecturaCabeceras::FormaLecturaCabeceras(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaLecturaCabeceras"));
    auto* caja = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("CABECERA PRINCIPAL"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label2 = new QLabel(QStringLiteral("CABECERA SECUNDARIA"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Button1 = new QPushButton(QStringLiteral("CERRAR"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Button1)})
        caja->addWidget(w);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 180);
    // Centred on the screen both ways.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        // availableGeometry leaves out the taskbar. For example, an area 1920 wide starting at x
        // 0, with the window 520 wide, puts the window at x 700.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaLecturaCabeceras::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // A resize event also arrives when the window is first shown, so the boxes get the headers
    // that are current at that moment.
    Text1->setText(Cabecera1);
    Text2->setText(Cabecera2);
}

void FormaLecturaCabeceras::done(int resultado) {
    // Stores the typed text before the dialog closes, whether by CERRAR, Escape or the title bar;
    // the result code plays no part.
    GuardarCabecerasLeidas(Text1->text(), Text2->text());
    QDialog::done(resultado);
}
