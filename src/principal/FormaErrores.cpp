/*
 * Shows the collected read errors in a list with a close button. The list is filled once, in the
 * constructor, from NumeroErroresLectura and ErroresLectura.
 */
#include "principal/FormaErrores.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "archivos/ArchivoCartilla.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/UltimosArchivos.h"
#include "catalogos/CatalogoPolilineas.h"

FormaErrores::FormaErrores(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaErrores"));
    setWindowTitle(QStringLiteral("LISTA DE ERRORES"));
    auto* caja = new QVBoxLayout(this);
    Listaerrores = new QListWidget(this);
    Listaerrores->setObjectName(QStringLiteral("Listaerrores"));
    caja->addWidget(Listaerrores);
    Command1 = new QPushButton(QStringLiteral("CERRRAR"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    caja->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    Listaerrores->clear();
    // The count is capped by the list's size, so no entry past its end is read; a zero or negative
    // count leaves the list empty.
    const int n = std::min<int>(NumeroErroresLectura, static_cast<int>(ErroresLectura.size()));
    for (int i = 1; i <= n; ++i) {
        // The collected errors are numbered from 1; a list that also holds entry 0 is read from 1.
        const int k = ErroresLectura.size() > n ? i : i - 1;
        Listaerrores->addItem(ErroresLectura.at(k));
    }
    resize(560, 360);
}
