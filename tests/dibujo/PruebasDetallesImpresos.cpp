// Workshop details of joists, dowel baskets and pile cages: members, dimension ticks and the bill of
// parts, and one page of the three written to PDF for a look.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "cartilla/AnalizarLinea.h"
#include "dibujo/FigurasDePrueba.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/TextoVB.h"

namespace {

class DetallesImpresos : public FigurasImpresas {
protected:
    void SetUp() override {
        FigurasImpresas::SetUp();
        UsarCarpetaProgramaTemporal();
        PonerBarra(9, {"1"}, 25.4f, 3.97f, 3.97f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        PonerBarra(10, {"T1"}, 25.4f, 1.0f, 1.0f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        PonerBarra(11, {"T2"}, 9.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
        NumeroBarras = 11;
    }
    int Lineas(int32_t color) const {
        int n = 0;
        for (const ComandoDibujo& c : De(TipoComando::Linea))
            if (c.colorLapiz == color) ++n;
        return n;
    }
};

const QString LineaPasajunta = QStringLiteral("1 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5");
const QString LineaPilote = QStringLiteral("2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15");

// The dowel basket: one red circle per dowel, centred on the basket (an odd count puts one on the
// centre line), one more tick than dowels, the bill of parts in four rows and the total.
TEST_F(DetallesImpresos, Pasajuntas) {
    DatosPasajuntas d;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, LineaPasajunta, respuesta, cantidad);
    ASSERT_EQ(respuesta, QStringLiteral("BIEN"));
    DibujarDetallePasajuntas(LineaPasajunta, s, 1, 19, 1, 12);
    int rojos = 0;
    std::vector<double> centros;
    for (const ComandoDibujo& c : De(TipoComando::Circulo))
        if (c.colorRelleno == RGB(255, 0, 0)) {
            ++rojos;
            centros.push_back(c.x1);
        }
    EXPECT_EQ(rojos, d.NumeroPasadores);
    const double centro = (Tw(2) + Tw(2) + (Tw(19 - 1 - 2.0f))) / 2;
    ASSERT_FALSE(centros.empty());
    EXPECT_NEAR((centros.front() + centros.back()) / 2, centro, 1);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("4 laterales")));
    EXPECT_TRUE(t.filter(QStringLiteral("PESO TOTAL DE TALLER =")).size() == 1);
    EXPECT_TRUE(t.contains(QString::number(d.NumeroBastones) + QStringLiteral(" Bastones (2 por pasador)")));
    // The dowel dimension: its ticks rise from 0.05 cm above to 0.2 cm below its line.
    const double yd = Tw(3.7f);
    int marcas = 0;
    for (const ComandoDibujo& c : De(TipoComando::Linea))
        if (std::abs(c.y1 - (yd - Tw(0.05f))) < 1 && std::abs(c.y2 - (yd + Tw(0.2f))) < 1) ++marcas;
    EXPECT_EQ(marcas, d.NumeroPasadores + 1);

    // A line the checker refuses leaves the cell empty.
    s.NewPage();
    DibujarDetallePasajuntas(QStringLiteral("1 PASAJUNTA 1"), s, 1, 19, 1, 12);
    EXPECT_TRUE(s.Comandos(s.PaginaActual()).empty());
}

// The pile cage: bars black and red by section, spiral strokes, and the general data.
TEST_F(DetallesImpresos, LineaPilote) {
    DatosPilote p;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPilote(p, LineaPilote, respuesta, cantidad);
    ASSERT_EQ(respuesta, QStringLiteral("BIEN"));
    DibujarDetallePilote(LineaPilote, s, 1, 19, 1, 12);
    EXPECT_EQ(Lineas(RGB(0, 0, 0)), 6);  // one section: top and bottom bar with their two hooks
    EXPECT_GT(Lineas(RGB(125, 125, 125)), 0);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("DATOS GENERALES DEL PILOTE")));
    EXPECT_TRUE(t.contains(QStringLiteral("Longitud vertical total = ") +
                           Format(p.LongitudTotal, QStringLiteral(" ###0.00# m"))));
    // The section's straight part starts at its depth, 1 m for the spiral's "Z=" mark.
    EXPECT_TRUE(t.contains(QStringLiteral("Z= 1.00 m")));
    EXPECT_EQ(t.filter(QStringLiteral("(En espiral)")).size(), 1);
    s.NewPage();
    DibujarDetallePilote(QStringLiteral("2 PILOTE 0 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15"), s, 1, 19, 1, 12);
    EXPECT_TRUE(s.Comandos(s.PaginaActual()).empty());
}

// The three details through the cell driver with their detail flags, on one PDF page.
TEST_F(DetallesImpresos, PaginaDeDetalles) {
    const QStringList lineas = {QStringLiteral("2 JOIST J25A1 4.5"), LineaPasajunta, LineaPilote};
    for (int i = 0; i < lineas.size(); ++i) {
        ASSERT_TRUE(EsLineaValida(lineas[i])) << lineas[i].toStdString();
        const float y1 = 1 + i * 8.5f;
        s.PenColor(0);
        s.DrawRectangle(Tw(1), Tw(y1), Tw(20), Tw(y1 + 8.3f));
        DibujarFiguraDeLinea(s, lineas[i], RGB(0, 0, 200), 28, 0, 1, 20, y1, y1 + 8.3f, 0.5f, 0.5f, -1, 1, QString(), 0,
                             -1, -1, -1, -1, 0, -1);
    }
    const QStringList t = Textos();
    EXPECT_EQ(t.filter(QStringLiteral("PESO TOTAL DE TALLER =")).size(), 2);
    EXPECT_EQ(t.filter(QStringLiteral("DIAGONALES")).size(), 1);
    EXPECT_EQ(t.filter(QStringLiteral("Luz libre =")).size(), 1);
    s.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("detalles.pdf"));
    ASSERT_TRUE(s.EscribirPDF(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    for (const char* e : {"CORDONES EN ANGULO", "Luz libre =", "Longitud del pasajuntas =", "4 laterales",
                          "DATOS GENERALES DEL PILOTE", "Peso total ="})
        EXPECT_TRUE(leido.contains(QString::fromUtf8(e))) << e;
    if (qEnvironmentVariableIsSet("KESTRA_GUARDAR_PAGINAS")) {
        QFile::remove(QStringLiteral("/tmp/fi/detalles.pdf"));
        QFile::copy(pdf, QStringLiteral("/tmp/fi/detalles.pdf"));
    }
}

}  // namespace
