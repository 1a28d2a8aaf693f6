/*
 * Lists each element of schedule 0 with its name and quantity in a two-column grid, above a close
 * button. All filling happens once, in the constructor, so the grid shows the quantities as they
 * stood when the window opened.
 */
#include "vista_previa/FormaCantidadesEspecificas.h"

#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/Cartilla.h"
#include "catalogos/AyudasQt.h"

FormaCantidadesEspecificas::FormaCantidadesEspecificas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaCantidadesEspecificas"));
    setWindowTitle(QStringLiteral("cantidades específicas"));
    auto* caja = new QVBoxLayout(this);
    GrillaCantidades = GrillaDeConsulta(this, QStringLiteral("GrillaCantidades"),
                                        {QStringLiteral("Elemento"), QStringLiteral("Cantidad")});
    caja->addWidget(GrillaCantidades);
    ComCerrar = BotonCerrar(*this, *caja);

    // Element numbers start at 1, so element e goes to grid row e-1. The clamp bounds the row
    // count: a count of -3 gives 0 rows and reads no element, and a count above MaxElementos stops
    // at MaxElementos.
    const int n = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    GrillaCantidades->setRowCount(n);
    for (int e = 1; e <= n; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        GrillaCantidades->setItem(e - 1, 0, CeldaDeConsulta(el.Nombre, false));
        GrillaCantidades->setItem(e - 1, 1, CeldaDeConsulta(QString::number(el.Cantidad), true));
    }
    GrillaCantidades->resizeColumnsToContents();
    resize(420, 360);
}
