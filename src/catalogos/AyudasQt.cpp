/*
 * Small Qt helpers for the consultation windows: centring a window on its screen, a read-only
 * table with its cells, and a Cerrar button that accepts the dialog. The grid and the button are
 * created with a Qt parent. The cell has no parent, so the table it is put into owns it.
 */
#include "catalogos/AyudasQt.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>


namespace {

// Places the window centred across the screen, with the free height above it divided by `parte`.
void Centrar(QWidget& forma, int parte) {
    // Falls back to the primary screen when the window has none yet; with no screen at all, the
    // window stays where it is.
    QScreen* pantalla = forma.screen() != nullptr ? forma.screen() : QGuiApplication::primaryScreen();
    if (pantalla == nullptr) {
        return;
    }
    const QRect area = pantalla->geometry();
    // With a 1920x1080 screen, an 800x600 window and parte 4, x is 560 and y is 120.
    forma.move(area.left() + (area.width() - forma.width()) / 2, area.top() + (area.height() - forma.height()) / parte);
}

}  // namespace

void CentrarForma(QWidget& forma) {
    Centrar(forma, 4);
}

void CentrarFormaB(QWidget& forma) {
    Centrar(forma, 2);
}

QTableWidget* GrillaDeConsulta(QWidget* padre, const QString& nombre, const QStringList& titulos) {
    // The grid starts with no rows and has one column per title.
    auto* grilla = new QTableWidget(0, int(titulos.size()), padre);
    grilla->setObjectName(nombre);
    grilla->setHorizontalHeaderLabels(titulos);
    grilla->verticalHeader()->setVisible(false);
    grilla->horizontalHeader()->setStretchLastSection(true);
    return grilla;
}

QTableWidgetItem* CeldaDeConsulta(const QString& texto, bool numero) {
    auto* item = new QTableWidgetItem(texto);
    // Without ItemIsEditable the cell can be selected but not edited.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QPushButton* BotonCerrar(QDialog& forma, QBoxLayout& caja) {
    auto* boton = new QPushButton(QStringLiteral("Cerrar"), &forma);
    boton->setObjectName(QStringLiteral("ComCerrar"));
    // As the default button it is pressed by Enter, which closes the dialog.
    boton->setDefault(true);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(boton);
    caja.addLayout(fila);
    QObject::connect(boton, &QPushButton::clicked, &forma, &QDialog::accept);
    return boton;
}
