// Circles, spirals, coils and bundles; welded mesh with its label-sheet totals; the scheme pictures of
// joists, connectors, dowel baskets and piles; and the figure of a line in a label area.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/ListasFiguras.h"
#include "catalogos/Mallas.h"
#include "dibujo/FigurasDePrueba.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class FigurasEtiqueta : public FigurasImpresas {
protected:
    void SetUp() override {
        FigurasImpresas::SetUp();
        mallas_ = Mallas;
        numeroMallas_ = NumeroMallas;
        TipoMalla m;
        m.Nomenclatura[1] = QStringLiteral("M-188");
        m.DiametroLongitudinal = 6;
        m.DiametroTransversal = 6;
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.AnchoEstandar = 2.35f;
        m.LongitudEstandar = 6;
        m.AnchoMaximoFabricacion = 2.5f;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
        m.PesoPorMetroCuadrado = 3;
        Mallas[1] = m;
        NumeroMallas = 1;
    }
    void TearDown() override {
        Mallas = mallas_;
        NumeroMallas = numeroMallas_;
        FigurasImpresas::TearDown();
    }
    float Zona(const QString& muestra) {
        SuperficieImpresion m;
        return AnchoTextoConFuente(m, 1.5f, muestra);
    }
    void EnArea(const QString& linea, float x1, float x2, float y1, float y2, int32_t multiplicador = 1,
                const QString& adicional = QStringLiteral("ref")) {
        DibujarFiguraEnArea(s, linea, RGB(0, 0, 200), 28, RGB(0, 0, 0), x1, x2, y1, y2, -1, multiplicador, adicional);
    }

private:
    TablaMallas mallas_;
    int16_t numeroMallas_ = 0;
};

const QString Fi = QString(QChar(0x00F8));

// A circle without overlap in a cell 3 cm high whose free width is 2 cm: the width decides the
// radius (0.9 cm); one arc open 10 degrees at the top, no overlap text.
TEST_F(FigurasEtiqueta, CirculoEnCelda) {
    const float w = Zona(QStringLiteral("Tras.=0.20    "));
    ASSERT_EQ(Analizar(QStringLiteral("2 C 1/2 .5/0")), QStringLiteral("BIEN"));
    LineasAnalizadas[0].LongitudGancho1 = 0;
    DibujarCirculoEnLista(s, 1, 3 + w, 1, 4);
    const auto arcos = De(TipoComando::Arco);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0].radio, Tw(0.9f), 1);
    EXPECT_NEAR(arcos[0].x1, Tw(2), 1);
    EXPECT_NEAR(arcos[0].inicio, 95 * Pi / 180, 1e-6);
    EXPECT_NEAR(arcos[0].barrido, 350 * Pi / 180, 1e-6);
    EXPECT_EQ(Textos(), QStringList({Fi, Fi + QStringLiteral("=0.50")}));

    // With an overlap: two arcs, the overlap dimension and its text, the hook text marked when short.
    s.NewPage();
    ASSERT_EQ(Analizar(QStringLiteral("2 C 1/2 .5/.1")), QStringLiteral("BIEN"));
    DibujarCirculoEnLista(s, 1, 3 + w, 1, 4);
    EXPECT_EQ(De(TipoComando::Arco).size(), 2u);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("Tras.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tras.=0.10")));
}

// In a label area whose 0.4 of the usable width is above a quarter of the height less 0.1 cm, the
// radius is a quarter of the full height; the ring opens at the right.
TEST_F(FigurasEtiqueta, CirculoYEspiralEnEtiqueta) {
    ASSERT_EQ(Analizar(QStringLiteral("2 C 1/2 .5/0")), QStringLiteral("BIEN"));
    LineasAnalizadas[0].LongitudGancho1 = 0;
    AplicarEstiloDeTexto(s, EstilosTexto[6], -900);
    DibujarCirculoEnEtiqueta(s, 1, 9.3f, 1, 5);
    ASSERT_EQ(De(TipoComando::Arco).size(), 1u);
    EXPECT_NEAR(De(TipoComando::Arco)[0].radio, Tw(1), 1);
    EXPECT_NEAR(De(TipoComando::Arco)[0].inicio, 5 * Pi / 180, 1e-6);
    EXPECT_EQ(Textos(), QStringList({Fi + QStringLiteral("=0.50")}));

    s.NewPage();
    ASSERT_EQ(Analizar(QStringLiteral("1 R 3/8 5/.4")), QStringLiteral("BIEN"));
    DibujarEspiralEnEtiqueta(s, 1, 9.3f, 1, 5);
    EXPECT_EQ(De(TipoComando::Arco).size(), 3u);
    EXPECT_EQ(Textos().mid(0, 2), QStringList({QStringLiteral("vueltas=5.0"), Fi + QStringLiteral("=0.40")}));
}

// Coils and bundles: two lines of text in a cell, the second at the same X one line lower; the
// bundle label writes its weight with the unit in force right after it and no point left behind.
TEST_F(FigurasEtiqueta, ChipaYPaquete) {
    ASSERT_EQ(Analizar(QStringLiteral("1 CH 3/8 250")), QStringLiteral("BIEN"));
    DibujarChipaEnLista(s, 1, 11, 1, 4);
    EXPECT_EQ(De(TipoComando::Elipse).size(), 5u);
    const auto t = De(TipoComando::Texto);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].texto, QStringLiteral("CHIPA"));
    EXPECT_EQ(t[1].texto, QStringLiteral("W=250.0 kg"));
    EXPECT_NEAR(t[1].x1, t[0].x1, 1);
    EXPECT_NEAR(t[1].y1 - t[0].y1, Alto(6, QStringLiteral("CHIPA")), 1);

    struct Caso {
        bool libras;
        float peso;
        const char* texto;
    };
    const Caso casos[] = {
        {false, 5000, "Paquete de 5,000kg"}, {true, 1200, "Paquete de 1,200lb"}, {false, 12.5f, "Paquete de 12.5kg"}};
    for (const Caso& c : casos) {
        s.NewPage();
        PesoEnLibras = c.libras;
        ASSERT_EQ(Analizar(QStringLiteral("1 PQ 1/2 5000")), QStringLiteral("BIEN"));
        LineasAnalizadas[0].Peso = c.peso;
        DibujarPaqueteEnEtiqueta(s, 1, 9.3f, 1, 5);
        EXPECT_EQ(Textos(), QStringList({QString::fromUtf8(c.texto)}));
    }
}

// A standard sheet draws eight wires of each family and no overhang dimension; an overhang at one
// end leaves out the two wires there and draws its dimension.
TEST_F(FigurasEtiqueta, MallaEnCelda) {
    ASSERT_EQ(Analizar(QStringLiteral("2 M M-188 2.35X6")), QStringLiteral("BIEN"));
    DibujarMallaEnLista(s, 1, 13, 1, 6);
    int rojos = 0, azules = 0;
    for (const ComandoDibujo& c : De(TipoComando::Linea)) {
        if (c.colorLapiz == RGB(255, 0, 0)) ++rojos;
        if (c.colorLapiz == RGB(0, 0, 125)) ++azules;
    }
    EXPECT_EQ(rojos, 8);
    EXPECT_EQ(azules, 8);
    EXPECT_TRUE(Textos().contains(Fi + QStringLiteral("1=6mm/.15")));
    EXPECT_TRUE(Textos().contains(Fi + QStringLiteral("2=6mm/.15")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("6.00")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("2.35")));
    EXPECT_FALSE(Textos().contains(QStringLiteral("Ver nota ***")));

    // An overhang at the first end along the width only: the two left vertical wires are left out and
    // one overhang dimension is drawn above them.
    s.NewPage();
    ASSERT_EQ(Analizar(QStringLiteral("2 M M-188 2.35X6")), QStringLiteral("BIEN"));
    LineasAnalizadas[0].ExtremoReal1 = 0.1f;
    DibujarMallaEnLista(s, 1, 13, 1, 6);
    rojos = azules = 0;
    for (const ComandoDibujo& c : De(TipoComando::Linea)) {
        if (c.colorLapiz == RGB(255, 0, 0)) ++rojos;
        if (c.colorLapiz == RGB(0, 0, 125)) ++azules;
    }
    EXPECT_EQ(rojos, 8);
    EXPECT_EQ(azules, 6);
    EXPECT_EQ(Textos().filter(QStringLiteral(".10")).size(), 1);
}

// The mesh label sheets: caption with weights in the unit in force, one family with its counts and
// weights; three sheets multiply the wire count and the total.
TEST_F(FigurasEtiqueta, MallaConTotales) {
    PesoEnLibras = true;
    DibujarMallaDeLinea(s, QStringLiteral("3 M M-188 2.35X6"), 0, 28, 0, 1, 13, 1, 6, 0, 0, -1, -1, -1);
    const QStringList todos = Textos();
    ASSERT_GE(todos.size(), 9);
    // Caption, its blank second line, the sheet length of the family's dimension, then six lines.
    EXPECT_EQ(todos[2], QStringLiteral("6.00"));
    QStringList t = todos.mid(0, 2) + todos.mid(3);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("    3   M-188   (2.35x6.00)  W="))) << t[0].toStdString();
    EXPECT_TRUE(t[0].endsWith(QStringLiteral("lb"))) << t[0].toStdString();
    EXPECT_EQ(t[1], QStringLiteral("   "));
    EXPECT_EQ(t[3], QStringLiteral("L=6.00"));
    EXPECT_EQ(t[4], QStringLiteral("3 mallas"));
    EXPECT_TRUE(t[5].endsWith(QStringLiteral(" grafiles / malla")));
    EXPECT_TRUE(t[6].startsWith(QStringLiteral("W/grafil=")) && t[6].endsWith(QStringLiteral("lb")))
        << t[6].toStdString();
    EXPECT_TRUE(t[7].startsWith(QStringLiteral("W/Total=")) && t[7].endsWith(QStringLiteral("lb")))
        << t[7].toStdString();
    // The wire count of the first line is three sheets' worth.
    const int porMalla = t[5].section(QLatin1Char(' '), 0, 0).toInt();
    EXPECT_TRUE(t[2].startsWith(QString::number(3 * porMalla) + QStringLiteral(" ") + Fi + QStringLiteral("=6mm/.15")))
        << t[2].toStdString();
    EXPECT_FALSE(t.join(QString()).contains(QStringLiteral("Kg")));

    s.NewPage();
    PesoEnLibras = false;
    DibujarMallaDeLinea(s, QStringLiteral("1 M M-188 2.35X6 .1 0 0 0"), 0, 28, 0, 1, 13, 1, 6, 0, 0, -1, 0, 0);
    EXPECT_EQ(Textos()[0], QStringLiteral("    1   M-188  (ESPECIAL)"));
    EXPECT_TRUE(Textos().contains(QStringLiteral("1 malla")));
}

// Scheme pictures: a joist in a cell 10 cm wide and 2 cm high gets a picture of side 1.5 cm, 0.25 cm
// from the left edge and centred; a missing picture is left out and the texts still print.
TEST_F(FigurasEtiqueta, EsquemasEnCelda) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    ASSERT_EQ(Analizar(QStringLiteral("4 CONECTOR")), QStringLiteral("BIEN"));
    DibujarConectorEnLista(s, 1, 11, 1, 3);
    auto imagenes = De(TipoComando::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    EXPECT_NEAR(imagenes[0].x1, Tw(1.25f), 1);
    EXPECT_NEAR(imagenes[0].y1, Tw(2 - 0.75f), 1);
    EXPECT_NEAR(imagenes[0].x2 - imagenes[0].x1, Tw(1.5f), 1);
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("Conector"), QStringLiteral("De cortante")}));

    ASSERT_TRUE(QFile::remove(carpeta + QStringLiteral("/EsquemaConector.jpg")));
    s.NewPage();
    DibujarConectorEnLista(s, 1, 11, 1, 3);
    EXPECT_TRUE(De(TipoComando::Imagen).empty());
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("Conector"), QStringLiteral("De cortante")}));
}

// The straight bar of a label area 4 cm wide and 7 cm high: two thirds of the height, 1.17 cm below
// the top, on the vertical centre line; hooks "-L" and "L" turn to either side; the caption runs
// down the right edge with the total of several labels.
TEST_F(FigurasEtiqueta, RectaEnArea) {
    EnArea(QStringLiteral("5 3/8 3.5 -L L"), 1, 5, 1, 8, 3);
    const auto l = De(TipoComando::Linea);
    ASSERT_EQ(l.size(), 3u);
    const double yt = Tw(1 + (7 - 7 / 1.5f) / 2), yb = yt + Tw(7 / 1.5f), xm = Tw(3);
    EXPECT_NEAR(l[0].x1, xm, 1);
    EXPECT_NEAR(l[0].y1, yt, 1);
    EXPECT_NEAR(l[0].y2, yb, 1);
    const auto a = De(TipoComando::Arco);
    ASSERT_EQ(a.size(), 2u);
    const double r = Tw(0.2f);
    EXPECT_NEAR(a[0].x1, xm - r, 1);
    EXPECT_NEAR(a[0].inicio, 0, 1e-6);
    EXPECT_NEAR(a[0].barrido, Pi / 2, 1e-6);
    EXPECT_NEAR(a[1].x1, xm + r, 1);
    EXPECT_NEAR(a[1].y1, yb, 1);
    EXPECT_NEAR(a[1].inicio, Pi, 1e-6);
    const QStringList t = Textos();
    ASSERT_GE(t.size(), 5);
    EXPECT_EQ(t[0], QStringLiteral("   5    3/8   L=3.50 (Total=15)"));
    EXPECT_EQ(t[1], QStringLiteral("   ref"));
    EXPECT_EQ(t[2], QStringLiteral("3.50"));
    EXPECT_EQ(t[3], QStringLiteral("0.30"));
    EXPECT_EQ(t[4], QStringLiteral("0.30"));
    const auto textos = De(TipoComando::Texto);
    EXPECT_NEAR(textos[0].x1, Tw(5), 1);
    EXPECT_NEAR(textos[0].y1, Tw(1), 1);
    EXPECT_EQ(textos[0].angulo, -900);
}

// Hook symbols of the label's straight bar: U and M alike; X, "-" or nothing draw none. A low area
// shrinks them. An over-length bar is marked, but never a coil.
TEST_F(FigurasEtiqueta, GanchosYMarcasEnArea) {
    EnArea(QStringLiteral("5 3/8 3.5 U -U"), 1, 5, 1, 8);
    const QStringList u = s.Registro(s.PaginaActual());
    s.NewPage();
    EnArea(QStringLiteral("5 3/8 3.5 M -M"), 1, 5, 1, 8);
    EXPECT_EQ(s.Registro(s.PaginaActual()).mid(2, 4), u.mid(2, 4));
    s.NewPage();
    EnArea(QStringLiteral("5 3/8 3.5"), 1, 5, 1, 8);
    EXPECT_TRUE(De(TipoComando::Arco).empty());
    s.NewPage();
    EnArea(QStringLiteral("5 3/8 3.5 -L"), 1, 5, 1, 1.9f);
    ASSERT_EQ(De(TipoComando::Arco).size(), 1u);
    EXPECT_NEAR(De(TipoComando::Arco)[0].radio, 0.4 * Tw(0.9f) / 3, 1);

    Barras[Barra3_8].LongitudMaximaComercial = 9;
    s.NewPage();
    EnArea(QStringLiteral("2 3/8 10"), 1, 5, 1, 8);
    EXPECT_EQ(Textos()[0], QString::fromUtf8("   2    3/8 ¡¡¡ L=10.00 !!!"));
}

// Kinds in a label area: an EB line gets only its caption; a mesh line its sheet size or
// "(ESPECIAL)"; a V line the straight bar of its equivalent line.
TEST_F(FigurasEtiqueta, TiposEnArea) {
    EnArea(QStringLiteral("2 EB 3/8 .2X.3 G.1"), 1, 5, 1, 8);
    EXPECT_TRUE(De(TipoComando::Linea).empty());
    EXPECT_EQ(Textos().size(), 2);
    s.NewPage();
    EnArea(QStringLiteral("2 M M-188 2.35X6"), 1, 5, 1, 8);
    EXPECT_EQ(Textos()[0], QStringLiteral("   2    M-188   (6.00x2.35)"));
    s.NewPage();
    EnArea(QStringLiteral("2 M M-188 2.35X6 .1 0 0 0"), 1, 5, 1, 8);
    EXPECT_EQ(Textos()[0], QStringLiteral("   2    M-188   (ESPECIAL)"));
    s.NewPage();
    EnArea(QStringLiteral("12 V 3/8 5.4 L L"), 1, 5, 1, 8);
    EXPECT_EQ(De(TipoComando::Linea).size(), 3u);
    EXPECT_EQ(Textos()[0], Textos()[2]);
}

// The kinds of these drawers in the cells of one page and every kind in label areas on a second,
// written to PDF, read back with pdftotext and rendered with pdftoppm for a look.
TEST_F(FigurasEtiqueta, PaginasEnCeldasYEtiquetas) {
    UsarCarpetaProgramaTemporal();
    FormatosPagina[0].MargenInferior = 1.5f;
    PonerBarra(9, {"1"}, 25.4f, 3.97f, 3.97f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
    NumeroBarras = 9;
    const QStringList celdas = {
        QStringLiteral("2 C 1/2 .5/.1"),
        QStringLiteral("2 C 1/2 .5/0"),
        QStringLiteral("1 R 3/8 5/.4"),
        QStringLiteral("1 CH 3/8 250"),
        QStringLiteral("1 PQ 1/2 5000"),
        QStringLiteral("2 M M-188 2.35X6"),
        QStringLiteral("2 M M-188 2.35X6 .1 0 0 0"),
        QStringLiteral("4 CONECTOR"),
        QStringLiteral("1 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"),
        QStringLiteral("2 JOIST J25A1 4.5"),
    };
    for (int i = 0; i < celdas.size(); ++i) {
        ASSERT_TRUE(EsLineaValida(celdas[i])) << celdas[i].toStdString();
        const float x1 = (i % 2) * 10.0f + 1, y1 = (i / 2) * 4.2f + 1;
        s.PenColor(0);
        s.DrawRectangle(Tw(x1), Tw(y1), Tw(x1 + 9.5f), Tw(y1 + 4));
        DibujarFiguraDeLinea(s, celdas[i], RGB(0, 0, 200), 28, 0, x1, x1 + 9.5f, y1, y1 + 4, 0.5f, 0.5f, -1, 1,
                             QStringLiteral("celda ") + QString::number(i + 1), 0, -1, 0, 0, 0, 0, -1);
    }
    s.NewPage();
    const QStringList areas = {
        QStringLiteral("12 3/8 3.5 -L L"),       QStringLiteral("4 E 3/8 .2x.3"),
        QStringLiteral("2 G 3/8 .5 G.1/.2"),     QStringLiteral("2 X 1/2 6 3"),
        QStringLiteral("2 ET 3/8 .3/.5 .4 G.1"), QStringLiteral("6 T 3/8 .4x.3"),
        QStringLiteral("2 T2 3/8 1 .8 .6 G.1"),  QStringLiteral("2 A 3/8 .5 3/.2 G.1"),
        QStringLiteral("1 P 3/8 L 1X 1Y U"),     QStringLiteral("2 C 1/2 .5/.1"),
        QStringLiteral("1 R 3/8 5/.4"),          QStringLiteral("1 CH 3/8 250"),
        QStringLiteral("1 PQ 1/2 5000"),         QStringLiteral("2 M M-188 2.35X6"),
        QStringLiteral("12 V 3/8 5.4 L L"),
    };
    for (int i = 0; i < areas.size(); ++i) {
        ASSERT_TRUE(EsLineaValida(areas[i])) << areas[i].toStdString();
        const float x1 = (i % 5) * 4.0f + 0.5f, y1 = (i / 5) * 8.0f + 1;
        s.PenColor(0);
        s.DrawRectangle(Tw(x1), Tw(y1), Tw(x1 + 3.8f), Tw(y1 + 7.6f));
        EnArea(areas[i], x1, x1 + 3.8f, y1, y1 + 7.6f, 1, QStringLiteral("area ") + QString::number(i + 1));
    }
    s.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("etiquetas.pdf"));
    ASSERT_TRUE(s.EscribirPDF(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    const char* esperados[] = {"Tras.=0.10",   "vueltas=5.0",         "CHIPA",      "W=250.0 kg", "PAQUETE",
                               "W=5,000.0 kg", "2 M-188 (6.00x2.35)", "(ESPECIAL)", "ø1=6mm/.15", "ø2=6mm/.15",
                               "Conector",     "De cortante",         "Pasajuntas", "S=0.35m",    "celda 9"};
    for (const char* e : esperados) EXPECT_TRUE(leido.contains(QString::fromUtf8(e))) << e;
    if (qEnvironmentVariableIsSet("KESTRA_GUARDAR_PAGINAS")) {
        QFile::remove(QStringLiteral("/tmp/fi/etiquetas.pdf"));
        QFile::copy(pdf, QStringLiteral("/tmp/fi/etiquetas.pdf"));
    }
}

}  // namespace
