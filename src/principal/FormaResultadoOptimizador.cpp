/*
 * Lists the bar stock the optimizer loaded as read-only rows of bar, diameter, length and
 * quantity. The rows are built once, in the constructor, from the global stock tables.
 * RegistrarFormaResultadoOptimizador hooks the same window both into the main window's commands
 * and into the preview's cutting-order command.
 */
#include "principal/FormaResultadoOptimizador.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/Almacen.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "principal/Soportes.h"
#include "vista_previa/SalidasVistaPrevia.h"

FormaResultadoOptimizador::FormaResultadoOptimizador(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaResultadoOptimizador"));
    setWindowTitle(QStringLiteral("Optimizador"));
    auto* caja = new QVBoxLayout(this);
    LabelArchivo = new QLabel(this);
    LabelArchivo->setObjectName(QStringLiteral("LabelArchivo"));
    LabelArchivo->setWordWrap(true);
    caja->addWidget(LabelArchivo);
    LabelEncabezado = new QLabel(this);
    LabelEncabezado->setObjectName(QStringLiteral("LabelEncabezado"));
    caja->addWidget(LabelEncabezado);
    GrillaExistencias = GrillaDeConsulta(this, QStringLiteral("GrillaExistencias"),
                                         {QStringLiteral("Barra"), QStringLiteral("Diámetro (mm)"),
                                          QStringLiteral("Longitud (m)"), QStringLiteral("Cantidad")});
    caja->addWidget(GrillaExistencias);
    ComCerrar = BotonCerrar(*this, *caja);

    // The table keeps what an earlier load left when the file is missing now: it is shown only
    // when this run loaded the stock file (looking again could take a file that was read for none).
    const bool hayArchivo = !RutaAlmacen.isEmpty() && ExistenciasLeidas;
    if (!hayArchivo) {
        LabelArchivo->setText(QStringLiteral("No se encontró el archivo de existencias ") + RutaAlmacen);
        LabelEncabezado->hide();
    } else {
        LabelArchivo->setText(QStringLiteral("Existencias de ") + RutaAlmacen);
        LabelEncabezado->setText(EncabezadoAlmacen1 + QStringLiteral("   ") + EncabezadoAlmacen2 +
                                 QStringLiteral("   ") + EncabezadoAlmacen3);
        // The tables are read from index 1, so the count is clamped to 0..MaxBarras and then
        // capped at the last valid index. For example, NumeroBarras 12 with MaxBarras 10 and eight
        // entries gives bars 1 to 7.
        const int tipos = std::min<int>(std::clamp<int>(NumeroBarras, 0, MaxBarras), int(ExistenciasBarras.size()) - 1);
        for (int b = 1; b <= tipos; ++b) {
            const ExistenciaBarra& e = ExistenciasBarras[size_t(b)];
            // The pieces are capped the same way by both per-piece arrays, so a short array ends
            // the bar's rows early instead of reading past its end.
            const int piezas =
                std::min<int>({int(e.NumeroPiezas), int(e.Longitudes.size()) - 1, int(e.Cantidades.size()) - 1});
            for (int i = 1; i <= piezas; ++i) {
                const int fila = GrillaExistencias->rowCount();
                // Rows are appended, so the bars appear in index order and each bar's pieces in
                // piece order.
                GrillaExistencias->insertRow(fila);
                const int16_t cantidad = e.Cantidades[size_t(i)];
                GrillaExistencias->setItem(fila, 0, CeldaDeConsulta(Barras[size_t(b)].Nomenclatura[1], false));
                GrillaExistencias->setItem(
                    fila, 1, CeldaDeConsulta(Format(Barras[size_t(b)].Diametro, QStringLiteral("0.0")), true));
                GrillaExistencias->setItem(
                    fila, 2, CeldaDeConsulta(Format(e.Longitudes[size_t(i)], QStringLiteral("0.00")), true));
                GrillaExistencias->setItem(
                    fila, 3,
                    CeldaDeConsulta(cantidad == 9999 ? QStringLiteral("Sin límite") : QString::number(cantidad), true));
            }
        }
    }
    resize(560, 380);
    CentrarForma(*this);
}

void RegistrarFormaResultadoOptimizador(QWidget* padre) {
    if (padre == nullptr) {
        RegistrarVentana(QStringLiteral("FormaResultadoOptimizador"), nullptr);
        // Unregistering also clears the preview's hook, so the preview no longer opens this
        // window.
        MostrarVentanaOrdenDeCorte = nullptr;
        return;
    }
    // The preview's cutting-order command shows the same result over the preview.
    MostrarVentanaOrdenDeCorte = [] {
        // The active modal window becomes the parent, so the result stacks over it; when none is
        // active, the window has no parent.
        FormaResultadoOptimizador forma(QApplication::activeModalWidget());
        forma.exec();
    };
    QPointer<QWidget> guardado(padre);
    // The QPointer leaves the parent null if the main window is gone, so the window then opens
    // with no parent.
    RegistrarVentana(QStringLiteral("FormaResultadoOptimizador"), [guardado] {
        FormaResultadoOptimizador forma(guardado);
        forma.exec();
    });
}
