// One test page (texts in three styles, turned texts, lines, boxes, arcs, a picture and a barcode)
// written as PDF and read back by real PDF tools: the texts are found where the recording placed
// them, the figures lie where the picture of the page shows them, and the barcode is readable.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "catalogos/EstilosTexto.h"
#include "comun/Entorno.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class PaginaDePrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        for (const char* programa : {"pdftotext", "pdftoppm", "zbarimg"})
            if (QStandardPaths::findExecutable(programa).isEmpty()) GTEST_SKIP() << programa << " is not installed";
    }
};

QString Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(programa), argumentos);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Oscuro(const QImage& imagen, int x, int y) {
    if (x < 0 || y < 0 || x >= imagen.width() || y >= imagen.height()) return false;
    return qGray(imagen.pixel(x, y)) < 160;
}

// Draws the page in centimetres converted to twips, as the page builders do.
void DibujarPagina(SuperficieImpresion& s, const QImage& logo) {
    s.PaperSize(CmATwips(21.59f), CmATwips(27.94f));
    s.StartDoc();
    auto estilo = [](const char* fuente, float tamano, int32_t color, int16_t negrita, int16_t cursiva,
                     int16_t subrayado) {
        EstiloTexto e;
        e.Fuente = QString::fromLatin1(fuente);
        e.Tamano = tamano;
        e.Color = color;
        e.Negrita = negrita;
        e.Cursiva = cursiva;
        e.Subrayado = subrayado;
        return e;
    };
    EstiloTexto titulo = estilo("Arial", 16, RGB(0, 0, 0), -1, 0, 0);
    EstiloTexto datos = estilo("Times New Roman", 11, RGB(0, 0, 128), 0, -1, 0);
    EstiloTexto cotas = estilo("Courier New", 9, RGB(128, 0, 0), 0, 0, -1);
    AplicarEstiloDeTexto(s, titulo, 0);
    s.CurrentX(CmATwips(2));
    s.CurrentY(CmATwips(2));
    s.Print("CARTILLA DE FIGURADO\r\n");
    AplicarEstiloDeTexto(s, datos, 0);
    s.CurrentX(CmATwips(2));
    s.Print("Obra Puente Norte");
    AplicarEstiloDeTexto(s, cotas, 0);
    s.CurrentX(CmATwips(12));
    s.CurrentY(CmATwips(4));
    s.Print("L=12.20");
    AplicarEstiloDeTexto(s, datos, 900);
    s.CurrentX(CmATwips(3));
    s.CurrentY(CmATwips(20));
    s.Print("Vertical arriba");
    AplicarEstiloDeTexto(s, datos, -900);
    s.CurrentX(CmATwips(19));
    s.CurrentY(CmATwips(8));
    s.Print("Vertical abajo");

    s.PenWidth(28);
    s.PenColor(RGB(0, 0, 0));
    s.DrawLine(CmATwips(2), CmATwips(6), CmATwips(18), CmATwips(6));
    s.BrushStyle(bsTransparent);
    s.DrawRectangle(CmATwips(12), CmATwips(8), CmATwips(6), CmATwips(12));
    s.DrawRectangle(CmATwips(13), CmATwips(8), CmATwips(17), CmATwips(12), CmATwips(0.5f));
    s.DrawCircle(CmATwips(10), CmATwips(16), CmATwips(2), 0, 3.14159265358979 / 2);
    s.DrawEllipse(CmATwips(13), CmATwips(14), CmATwips(17), CmATwips(16));
    s.DrawPicture(logo, CmATwips(2), CmATwips(22), CmATwips(3), CmATwips(1.5f));

    s.TextAlign(11);
    s.TextAngle(0);
    s.TextColor(0);
    s.FontName(FuenteCodigoBarras);
    s.FontSize(14);
    s.CurrentX(CmATwips(7));
    s.CurrentY(CmATwips(22));
    s.Print("*1234.12-2*");
    s.EndDoc();
}

TEST_F(PaginaDePrueba, ElPDFTieneLosTextosDondeLosPusoLaSuperficie) {
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 0));
    SuperficieImpresion s;
    DibujarPagina(s, logo);
    const QString pdf = CarpetaTemporal() + "/prueba.pdf";
    QString error;
    ASSERT_TRUE(s.EscribirPDF(pdf, &error)) << error.toStdString();

    const QString texto = Ejecutar("pdftotext", {pdf, "-"});
    for (const char* buscado :
         {"CARTILLA DE FIGURADO", "Obra Puente Norte", "L=12.20", "Vertical arriba", "Vertical abajo"})
        EXPECT_TRUE(texto.contains(QLatin1String(buscado))) << buscado << " in " << texto.toStdString();

    // Word boxes in points (20 twips): the first word of each horizontal text starts at the text's
    // recorded x; its top lies at the recorded y (within the fonts' ascent rounding).
    const QString cajas = Ejecutar("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    int comparados = 0;
    for (const ComandoDibujo& c : s.Comandos(1)) {
        if (c.tipo != TipoComando::Texto || c.angulo != 0) continue;
        const QString primera = c.texto.section(QLatin1Char(' '), 0, 0);
        bool hallada = false;
        for (auto it = palabra.globalMatch(cajas); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(4) != primera) continue;
            hallada = true;
            EXPECT_NEAR(m.captured(1).toDouble(), c.x1 / 20, 1.0) << primera.toStdString();
            EXPECT_NEAR(m.captured(2).toDouble(), c.y1 / 20, 2.5) << primera.toStdString();
            // A one-word text is as wide in the PDF as the surface measured it.
            if (primera == c.texto) {
                EXPECT_NEAR(m.captured(3).toDouble() - m.captured(1).toDouble(), c.ancho / 20, 0.5)
                    << primera.toStdString();
            }
        }
        EXPECT_TRUE(hallada) << primera.toStdString();
        ++comparados;
    }
    EXPECT_EQ(comparados, 3);

    // The PDF's picture of the page and the surface's own picture show the figures in the same
    // places: 72 dots per inch, one dot per 20 twips.
    const QString base = CarpetaTemporal() + "/prueba";
    Ejecutar("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, base});
    const QImage delPdf(base + ".png");
    ASSERT_FALSE(delPdf.isNull());
    const QImage propia = s.ImagenDePagina(1, 72);
    ASSERT_EQ(delPdf.size(), propia.size());
    auto px = [](float cm) { return qRound(CmATwips(cm) / 20.0); };
    struct Punto {
        const char* que;
        int x, y;
        bool tinta;
    } puntos[] = {
        {"line", px(10), px(6), true},
        {"box left side", px(6), px(10), true},
        {"box inside", px(9), px(10), false},
        {"rounded box side", px(17), px(10), true},
        {"rounded box corner", px(17), px(8), false},
        {"arc at 45 degrees", px(10 + 2 * 0.70710678f), px(16 - 2 * 0.70710678f), true},
        {"arc at 225 degrees", px(10 - 2 * 0.70710678f), px(16 + 2 * 0.70710678f), false},
        {"ellipse top", px(15), px(14), true},
        {"picture", px(3.5f), px(22.75f), true},
    };
    for (const Punto& p : puntos) {
        auto cerca = [&](const QImage& i) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Oscuro(i, p.x + dx, p.y + dy)) return true;
            return false;
        };
        EXPECT_EQ(cerca(delPdf), p.tinta) << p.que << " in the PDF";
        EXPECT_EQ(cerca(propia), p.tinta) << p.que << " on the surface";
    }

    // The barcode printed in the PDF is readable.
    Ejecutar("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, base + "300"});
    const QString leido = Ejecutar("zbarimg", {"--raw", "-q", base + "300.png"});
    EXPECT_EQ(leido.trimmed(), "1234.12-2");
}

}  // namespace
