/*
 * Fills a table with the heat number and supplier of every product line of each bar type in the
 * catalogue. It first reads both files for index 0 and names them in the label above the table.
 * Each bar type gives one figured row, one row per standard length and one coils-and-packages row.
 * Any row whose heat number and supplier are both blank is skipped.
 */
#include "vista_previa/FormaColadaProveedor.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/Coladas.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "plataforma/TextoVB.h"

FormaColadaProveedor::FormaColadaProveedor(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaColadaProveedor"));
    setWindowTitle(QStringLiteral("Colada / Proveedor"));
    auto* caja = new QVBoxLayout(this);
    LabelArchivos = new QLabel(this);
    LabelArchivos->setObjectName(QStringLiteral("LabelArchivos"));
    LabelArchivos->setWordWrap(true);
    caja->addWidget(LabelArchivos);
    GrillaColadas = GrillaDeConsulta(
        this, QStringLiteral("GrillaColadas"),
        {QStringLiteral("Barra"), QStringLiteral("Producto"), QStringLiteral("Colada"), QStringLiteral("Proveedor")});
    caja->addWidget(GrillaColadas);
    ComCerrar = BotonCerrar(*this, *caja);

    LeerColadas(0);
    LeerProveedores(0);
    LabelArchivos->setText(QStringLiteral("Coladas: ") + ArchivoColadas(0) + QStringLiteral("\nProveedores: ") +
                           ArchivoProveedores(0));
    const auto fila = [this](const QString& barra, const QString& producto, const QString& colada,
                             const QString& proveedor) {
        // Whitespace-only texts count as blank, so a line with neither heat number nor supplier
        // adds no row.
        if (colada.trimmed().isEmpty() && proveedor.trimmed().isEmpty()) return;
        const int f = GrillaColadas->rowCount();
        GrillaColadas->insertRow(f);
        GrillaColadas->setItem(f, 0, CeldaDeConsulta(barra));
        GrillaColadas->setItem(f, 1, CeldaDeConsulta(producto));
        GrillaColadas->setItem(f, 2, CeldaDeConsulta(colada));
        GrillaColadas->setItem(f, 3, CeldaDeConsulta(proveedor));
    };
    // Clamping keeps the loop inside the catalogue arrays even if the stored count is negative or
    // above MaxBarras.
    const int tipos = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= tipos; ++b) {
        // Bar types are indexed from 1, and Proveedores uses the same index as Barras.
        const TipoBarra& t = Barras[size_t(b)];
        const ProveedorBarra& p = Proveedores[size_t(b)];
        const QString nombre = t.Nomenclatura[1];
        // The figured line's supplier is slot 0.
        fila(nombre, QStringLiteral("Figurada"), t.ColadaFigurada, p[0]);
        const int longitudes = std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra);
        // Standard length k takes supplier slot k + 1, so length 1 reads p[2] and length 3 reads
        // p[4].
        for (int k = 1; k <= longitudes; ++k)
            fila(nombre, QStringLiteral("Estándar ") + Format(t.LongitudEstandar[size_t(k)], QStringLiteral("0.00")),
                 t.ColadaLongitud[size_t(k)], p[size_t(k + 1)]);
        // Coils and packages always use supplier slot 15, whatever the number of lengths.
        fila(nombre, QStringLiteral("Rollos y paquetes"), t.ColadaChipa, p[15]);
    }
    GrillaColadas->resizeColumnsToContents();
    resize(560, 360);
}
