// Every figure kind drawn by the screen driver from the shipped catalogues, into one sheet that is
// saved under the tests' output folder (capturas/figuras_pantalla.png) to be looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include "archivos/CatalogosEdicion.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/AnalizarLinea.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "dibujo/FigurasPantalla.h"
#include "especiales/Joist.h"
#include "plataforma/ColorVB.h"
#include "plataforma/LienzoPantalla.h"

namespace {

// Draws each schedule line of the list through the screen driver into its own canvas, collects the
// analyser's message for any line that leaves HayError set, and tiles the canvases under their
// text labels into one image written as a PNG. The fixture empties catalogues and schedule, points
// CarpetaLibrerias at a temporary program folder, then loads bars, meshes, original tables,
// connectors and joists, so every drawing reads those catalogues; teardown empties them again.
class RenderFiguras : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // Emptied first so nothing an earlier test loaded changes what the readers below fill.
        VaciarCatalogosYCartilla();
        programa_ = UsarCarpetaProgramaTemporal();
        EdicionActiva = EdicionDeLaCompilacion();
        // The readers that follow take their files from this temporary program folder.
        CarpetaLibrerias = programa_;
        LeerBaseDeDatosBarras(0);
        // leido only serves as the mesh reader's out parameter; its value is not checked.
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        RestaurarTablasOriginales();
        LeerConectoresYJoistSencillos();
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    QString programa_;
};

TEST_F(RenderFiguras, CadaTipoEnUnaHoja) {
    const QStringList lineas = {
        QStringLiteral("4 5/8 9.50 L L"),
        QStringLiteral("3 1/2 4.80 U -B"),
        QStringLiteral("2 3/8 3.00 G M"),
        QStringLiteral("2 V 5/8 5.4 L L"),
        QStringLiteral("38 E 3/8 .22x.37"),
        QStringLiteral("4 EB 3/8 .3x.2"),
        QStringLiteral("3 ET 3/8 .10/.20 .5 G0.05 F0"),
        QStringLiteral("12 T 3/8 .30x.30"),
        QStringLiteral("1 T2 1/2 2.5 2 1.5"),
        QStringLiteral("1 C 1/2 1.2/.3"),
        QStringLiteral("1 C 1/2 .4/0 G0.10 F30/45"),
        QStringLiteral("1 R 3/8 5/.4"),
        QStringLiteral("2 A 3/8 .5 5/.2"),
        QStringLiteral("4 G 1/2 .6 G"),
        QStringLiteral("2 X 1/2 6 3"),
        QStringLiteral("1 P 3/8 L 1X 1Y U"),
        QStringLiteral("1 CH 3/8 9"),
        QStringLiteral("1 PQ 3/8 850"),
        QStringLiteral("6 M M-131 2.35X6"),
        QStringLiteral("2 M M-188 2.35X6 0.1 0.1 0.1 0.1"),
        QStringLiteral("21 JOIST J25A1 4.00 C"),
        QStringLiteral("40 CONECTOR"),
        QStringLiteral("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"),
        QStringLiteral("2 PILOTE 0.6 1 5/8 8 0 12 0 0 0.3 0 1 E 0.1 3/8 1 10 0.15"),
        QStringLiteral("1 NO-ES-UNA-LINEA"),
    };
    constexpr int ancho = 320, alto = 200, columnas = 4, rotulo = 18;
    // Ceiling division: 25 lines over 4 columns gives (25 + 3) / 4 = 7 rows.
    const int filas = int((lineas.size() + columnas - 1) / columnas);
    // Each cell is ancho wide and rotulo plus alto tall, so the sheet is 1280 by 7 × 218 = 1526
    // pixels.
    QImage hoja(columnas * ancho, filas * (alto + rotulo), QImage::Format_RGB32);
    hoja.fill(Qt::lightGray);
    QPainter pintor(&hoja);
    QStringList invalidas;
    for (int i = 0; i < lineas.size(); ++i) {
        // Four pixels narrower and shorter than the cell, leaving the 2-pixel margin used at x +
        // 2.
        LienzoPantalla caja(ancho - 4, alto - 4);
        QString mensaje;
        DibujarFiguraEnPicture(caja, lineas[i], RGB(0, 0, 128), 2, RGB(0, 0, 0), false, &mensaje);
        // HayError is the error state left by the drawing call; the line is analysed again only to
        // get its message text.
        if (HayError != 0) {
            QString salida;
            int16_t columna = -1;
            invalidas << lineas[i] + QStringLiteral(": ") + AnalizarLinea(lineas[i], 1, 0, salida, columna, 0);
        }
        // Row-major placement: line index 5 lands in column 1, row 1, at x = 320, y = 218.
        const int x = (i % columnas) * ancho, y = (i / columnas) * (alto + rotulo);
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(x + 2, y, ancho - 4, rotulo), Qt::AlignVCenter,
                        lineas[i] + QStringLiteral("  ") + mensaje);
        pintor.drawImage(x + 2, y + rotulo, caja.Imagen());
    }
    // The painter is ended before the sheet is saved.
    pintor.end();
    // Only the last line is not a schedule line.
    EXPECT_EQ(invalidas.join(QLatin1Char('|')).toStdString(),
              "1 NO-ES-UNA-LINEA: No está definida la barra NO-ES-UNA-LINEA");
    const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/capturas");
    QDir().mkpath(carpeta);
    EXPECT_TRUE(hoja.save(carpeta + QStringLiteral("/figuras_pantalla.png")));
}

}  // namespace
