// The grid, the picture box and the printer output, as the forms use them.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <utility>
#include <vector>

#include "comun/Entorno.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/ColorVB.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/ImpresionQt.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/VistaPreviaWidget.h"

namespace {

class PlataformaVentanas : public PruebaKestra {};

TEST_F(PlataformaVentanas, GrillaCeldasPorFilaYColumna) {
    GrillaWidget g;
    g.Rows(5);
    g.Cols(4);
    g.FixedRows(1);
    g.FixedCols(1);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 4);
    g.TextMatrix(0, 1, "Diámetro");
    g.TextMatrix(3, 2, "12.50");
    EXPECT_EQ(g.TextMatrix(0, 1), "Diámetro");
    EXPECT_EQ(g.TextMatrix(3, 2), "12.50");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    // Outside the grid: nothing is written, "" is read.
    g.TextMatrix(5, 0, "x");
    g.TextMatrix(-1, 0, "x");
    EXPECT_EQ(g.TextMatrix(5, 0), "");
    EXPECT_EQ(g.Rows(), 5);
    // Growing keeps the texts and gives the new cells.
    g.Rows(8);
    EXPECT_EQ(g.TextMatrix(3, 2), "12.50");
    g.TextMatrix(7, 3, "fin");
    EXPECT_EQ(g.TextMatrix(7, 3), "fin");
    // Widths in twips, 15 to a pixel.
    g.ColWidth(2, 1500);
    EXPECT_EQ(g.ColWidth(2), 1500);
    EXPECT_EQ(g.columnWidth(2), 100);
    g.Row(3);
    g.Col(2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 1), "");
    EXPECT_EQ(g.TextMatrix(3, 2), "");
    EXPECT_EQ(g.Rows(), 8);
}

TEST_F(PlataformaVentanas, GrillaSoloEditableFueraDeLasFijasYAvisaTrasEditar) {
    GrillaWidget g;
    g.Rows(3);
    g.Cols(3);
    std::vector<std::pair<int, int>> avisos;
    QObject::connect(&g, &GrillaWidget::AfterEdit, [&](int f, int c) { avisos.emplace_back(f, c); });
    auto editable = [&](int f, int c) { return bool(g.item(f, c)->flags() & Qt::ItemIsEditable); };
    EXPECT_FALSE(editable(1, 1));  // not editable until asked
    g.Editable(true);
    EXPECT_TRUE(editable(1, 1));
    EXPECT_TRUE(editable(2, 2));
    EXPECT_FALSE(editable(0, 1));
    EXPECT_FALSE(editable(1, 0));
    g.FilaCeroEditable(true);
    EXPECT_TRUE(editable(0, 1));
    EXPECT_FALSE(editable(1, 0));
    // Texts set by the program are not edits.
    g.TextMatrix(1, 1, "programa");
    EXPECT_TRUE(avisos.empty());
    // An edit of the user arrives through the model, as the cell editor commits it.
    g.model()->setData(g.model()->index(2, 1), QStringLiteral("usuario"));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], std::make_pair(2, 1));
    EXPECT_EQ(g.TextMatrix(2, 1), "usuario");
}

TEST_F(PlataformaVentanas, CajaDeDibujoConservaElDibujo) {
    CajaDibujoWidget caja;
    caja.resize(120, 80);
    caja.show();
    caja.Lienzo().ScaleLeft(0);
    caja.Lienzo().ScaleTop(80);
    caja.Lienzo().ScaleWidth(120);
    caja.Lienzo().ScaleHeight(-80);
    caja.Lienzo().DrawWidth(3);
    caja.Lienzo().Line(10, 10, 110, 10, RGB(255, 0, 0));
    // The drawing is shown on repaint and survives a resize.
    QImage vista = caja.grab().toImage();
    EXPECT_EQ(QColor(vista.pixel(60, 70)), QColor(255, 0, 0));
    caja.resize(200, 150);
    vista = caja.grab().toImage();
    EXPECT_EQ(QColor(vista.pixel(60, 70)), QColor(255, 0, 0));
    EXPECT_EQ(caja.Lienzo().ScaleWidth(), 120);
}

TEST_F(PlataformaVentanas, ImpresoraYVistaPreviaMuestranElDocumento) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("Arial");
    s.FontSize(14);
    s.CurrentX(1440);
    s.CurrentY(1440);
    s.Print("Primera hoja");
    s.NewPage();
    s.CurrentX(1440);
    s.CurrentY(1440);
    s.Print("Segunda hoja");
    s.DrawRectangle(1440, 2880, 5760, 5760);
    s.EndDoc();

    // A printer that writes a PDF file stands in for a real one.
    const QString ruta = CarpetaTemporal() + "/impreso.pdf";
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    QString error;
    ASSERT_TRUE(ImprimirDocumento(s, impresora, 0, 0, &error)) << error.toStdString();
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {ruta, "-"});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(texto.contains("Primera hoja")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Segunda hoja")) << texto.toStdString();
        EXPECT_EQ(texto.count(QChar(0x0c)), 2);  // two pages
    }
    // An empty document prints nothing and says so.
    SuperficieImpresion vacia;
    EXPECT_FALSE(ImprimirDocumento(vacia, impresora, 0, 0, &error));
    EXPECT_FALSE(error.isEmpty());

    VistaPreviaWidget vista;
    vista.resize(300, 400);
    vista.Documento(&s);
    vista.Pagina(2);
    EXPECT_EQ(vista.Pagina(), 2);
    vista.Pagina(9);
    EXPECT_EQ(vista.Pagina(), 2);
    const QImage imagen = vista.grab().toImage();
    // The box of page 2 shows at its place: the page is 280 pixels wide for 12240 twips.
    const double escala = 280.0 / 12240;
    auto tinta = [&](double x, double y) {
        int minimo = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                minimo =
                    std::min(minimo, qGray(imagen.pixel(10 + qRound(x * escala) + dx, 10 + qRound(y * escala) + dy)));
        return minimo < 160;
    };
    EXPECT_TRUE(tinta(1440, 4000));
    EXPECT_FALSE(tinta(3000, 4000));
}

}  // namespace
