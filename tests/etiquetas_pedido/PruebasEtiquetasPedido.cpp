// Order labels (two fixed-size labels to a row), vertical labels laid out by their file, and the
// load-label frame: where the labels fall on the sheets, their number and band texts, the layout
// file's failures, a later slot continuing below an earlier one, and the frame's boxes and captions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "etiquetas/EntornoEtiquetas.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/HojaEtiquetas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"

namespace {

struct Caja {
    double x1, y1, x2, y2;
};

// Outlined boxes of a page in cm, the ones of the given size.
std::vector<Caja> CajasDeTamano(const SuperficieImpresion& s, int pagina, double ancho, double alto) {
    std::vector<Caja> r;
    for (const ComandoDibujo& c : ComandosDeTipo(s, pagina, TipoComando::Caja)) {
        const Caja k{CmDeTwips(std::min(c.x1, c.x2)), CmDeTwips(std::min(c.y1, c.y2)), CmDeTwips(std::max(c.x1, c.x2)),
                     CmDeTwips(std::max(c.y1, c.y2))};
        if (std::fabs(k.x2 - k.x1 - ancho) < 0.01 && std::fabs(k.y2 - k.y1 - alto) < 0.01) r.push_back(k);
    }
    return r;
}

class PruebasEtiquetasPedido : public PruebaEtiquetas {
protected:
    void SetUp() override {
        PruebaEtiquetas::SetUp();
        IniciarEtiquetasPedido();
        PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
        NumerosDeCartillas[0] = 1234;
        NumerosDeCartillas[1] = 1300;
        Cabeceras[0].NombreObra = QStringLiteral("OBRA NORTE");
        Cabeceras[1].NombreObra = QStringLiteral("OBRA SUR");
    }
    // n distinct straight bars of lengths that are not standard (the type has none) in one element.
    static void Lineas(int lista, int n, const QString& elemento = QStringLiteral("V-1")) {
        QStringList lineas;
        for (int i = 1; i <= n; ++i) lineas << QStringLiteral("2 1/2 3.%1").arg(i);
        PonerElementoEtiquetas(lista, 1, elemento, 1, lineas);
    }
};

TEST_F(PruebasEtiquetasPedido, EtiquetasDePedidoDosPorFilaYHojaNueva) {
    Edicion ulmeta;
    ulmeta.Ulmeta = true;
    EdicionActiva = ulmeta;
    Lineas(0, 7);
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasPedido(s, 0, true);
    // Letter sheet 27.94 cm: rows of 9.31 cm from 0.51 and 9.82; a third (to 28.44) would leave the
    // sheet, so labels 5 to 7 go to a new sheet whose first row is at 0.
    ASSERT_EQ(s.PageCount(), 2);
    std::vector<Caja> marcos = CajasDeTamano(s, 1, 5.0, 9.31);
    ASSERT_EQ(marcos.size(), 4u);
    const double esperados[4][2] = {{0, 0.51}, {5, 0.51}, {0, 9.82}, {5, 9.82}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(marcos[i].x1, esperados[i][0], 0.01) << i;
        EXPECT_NEAR(marcos[i].y1, esperados[i][1], 0.01) << i;
    }
    marcos = CajasDeTamano(s, 2, 5.0, 9.31);
    ASSERT_EQ(marcos.size(), 3u);
    const double siguientes[3][2] = {{0, 0}, {5, 0}, {0, 9.31}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(marcos[i].x1, siguientes[i][0], 0.01) << i;
        EXPECT_NEAR(marcos[i].y1, siguientes[i][1], 0.01) << i;
    }
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
    // The row number three times per label; the work name; slot 0 has no order text.
    const QStringList textos = TodosLosTextos(s);
    EXPECT_EQ(textos.count(QStringLiteral("  7")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("OBRA NORTE")), 7);
    for (const QString& t : textos) EXPECT_FALSE(t.startsWith(QStringLiteral("Pedido"))) << t.toStdString();
}

// The row number stands in three boxes of one size: the first, at the foot of the figure area, is
// filled white; the two in the location band are outlines, so that they hide nothing under them.
TEST_F(PruebasEtiquetasPedido, SoloLaPrimeraCajaDelNumeroDeFilaEsBlanca) {
    Edicion ulmeta;
    ulmeta.Ulmeta = true;
    EdicionActiva = ulmeta;
    Lineas(0, 2);
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasPedido(s, 0, true);
    const std::vector<ComandoDibujo> cajas = ComandosDeTipo(s, 1, TipoComando::Caja);
    std::vector<ComandoDibujo> blancas;
    for (const ComandoDibujo& c : cajas)
        if (c.estiloRelleno == bsSolid && c.colorRelleno == RGB(255, 255, 255)) blancas.push_back(c);
    ASSERT_EQ(blancas.size(), 2u) << "one filled box per label";
    const double ancho = std::fabs(blancas[0].x2 - blancas[0].x1), alto = std::fabs(blancas[0].y2 - blancas[0].y1);
    int delNumero = 0, huecas = 0;
    for (const ComandoDibujo& c : cajas) {
        if (std::fabs(std::fabs(c.x2 - c.x1) - ancho) > 1 || std::fabs(std::fabs(c.y2 - c.y1) - alto) > 1) continue;
        ++delNumero;
        if (c.estiloRelleno == bsTransparent) ++huecas;
    }
    EXPECT_EQ(delNumero, 6) << "three number boxes on each of the two labels";
    EXPECT_EQ(huecas, 4);
}

TEST_F(PruebasEtiquetasPedido, EtiquetasDePedidoDivididasYTextoDePedido) {
    Edicion ulmeta;
    ulmeta.Ulmeta = true;
    EdicionActiva = ulmeta;
    DividirEtiquetas = true;
    // One line in three elements of slot 1: three labels numbered 1-1, 1-2 and 1-3.
    PonerElementoEtiquetas(1, 1, QStringLiteral("V-1"), 1, {QStringLiteral("2 1/2 3.00")});
    PonerElementoEtiquetas(1, 2, QStringLiteral("V-2"), 1, {QStringLiteral("3 1/2 3.00")});
    PonerElementoEtiquetas(1, 3, QStringLiteral("C-1"), 2, {QStringLiteral("2 1/2 3.00")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasPedido(s, 1, true);
    const QStringList textos = TodosLosTextos(s);
    for (const char* n : {"  1-1", "  1-2", "  1-3"}) EXPECT_EQ(textos.count(QString::fromLatin1(n)), 3) << n;
    const QString pedido = QStringLiteral("Pedido ") + NumeroConsecutivo(1);
    EXPECT_EQ(textos.count(pedido), 3);
    EXPECT_TRUE(textos.contains(QStringLiteral("[  4 En C-1  ]")));
    EXPECT_EQ(textos.count(QStringLiteral("OBRA SUR")), 3);
}

TEST_F(PruebasEtiquetasPedido, EtiquetasDePedidoDeVimbreUnaPorHoja) {
    Edicion vimbre;
    vimbre.Vimbre = true;
    EdicionActiva = vimbre;
    Lineas(0, 3);
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasPedido(s, 0, true);
    // Every label begins a new sheet: the document's first sheet stays empty.
    EXPECT_EQ(s.PageCount(), 4);
    for (int p = 2; p <= 4; ++p) {
        const std::vector<Caja> marcos = CajasDeTamano(s, p, 5.0, 12.1);
        ASSERT_EQ(marcos.size(), 1u) << p;
        EXPECT_NEAR(marcos[0].x1, 0.4, 0.01);
        EXPECT_NEAR(marcos[0].y1, 0, 0.01);
    }
}

class PruebasEtiquetasVerticales : public PruebasEtiquetasPedido {
protected:
    QString Carpeta() const { return CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files"); }
    void Formato(const QStringList& renglones) {
        ASSERT_TRUE(QDir().mkpath(Carpeta()));
        QFile f(Carpeta() + QStringLiteral("/Etiquetasverticales.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(renglones.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    // Labels 6 cm apart from x 1.0, 0.5 cm from the top of a sheet the run starts; the row-number box
    // 0.2 cm into the label, the texts in bands beside the figure.
    void FormatoComun() {
        Formato({QStringLiteral("1.0 0.5 0 6.0"), QStringLiteral("2 0.5 6 5"), QStringLiteral("0.2 0.2 0 0"),
                 QStringLiteral("0.2 1 0.5 4"), QStringLiteral("0.8 1 0.5 4"), QStringLiteral("0 0 0 0"),
                 QStringLiteral("8 0.2 1 1"), QStringLiteral("1.5 4.5 0 0"), QStringLiteral("1.4 1 0.5 4")});
    }
    // Top edges (cm) of the labels of a page, from their row numbers' texts.
    static std::vector<double> Alturas(const SuperficieImpresion& s, int pagina) {
        static const QRegularExpression numero(QStringLiteral("^  \\d+(-\\d+)?$"));
        std::vector<double> r;
        for (const TextoEtiqueta& t : TextosEnPagina(s, pagina))
            if (numero.match(t.texto).hasMatch() && t.angulo == -900) r.push_back(t.y - 0.2);
        return r;
    }
};

TEST_F(PruebasEtiquetasVerticales, ColumnaDeEtiquetasYHojaNueva) {
    FormatoComun();
    Lineas(0, 6);
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasVerticales(s, 0, true, false, false);
    // 0, 6, 12, 18; the fifth (bottom 30 > 27.94) on a new sheet at 0.5, the sixth at 6.5.
    ASSERT_EQ(s.PageCount(), 2);
    const std::vector<double> uno = Alturas(s, 1), dos = Alturas(s, 2);
    ASSERT_EQ(uno.size(), 4u);
    ASSERT_EQ(dos.size(), 2u);
    const double esperadas[] = {0, 6, 12, 18};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(uno[i], esperadas[i], 0.01);
    EXPECT_NEAR(dos[0], 0.5, 0.01);
    EXPECT_NEAR(dos[1], 6.5, 0.01);
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
    const QStringList textos = TodosLosTextos(s);
    EXPECT_EQ(textos.count(QStringLiteral("OBRA NORTE")), 6);
    // No list name: the identifier ends with the schedule number.
    EXPECT_EQ(textos.count(QStringLiteral("CARTILLA: ") + NumeroConsecutivo(0)), 6);
}

TEST_F(PruebasEtiquetasVerticales, OtraListaSigueDebajoYNoEncima) {
    FormatoComun();
    Lineas(0, 2);
    Lineas(1, 2, QStringLiteral("V-9"));
    Cabeceras[1].NombreCartilla = QStringLiteral("SEGUNDO PISO");
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasVerticales(s, 0, true, false, false);
    ImprimirEtiquetasVerticales(s, 1, true, false, false);
    ASSERT_EQ(s.PageCount(), 1);
    const std::vector<double> alturas = Alturas(s, 1);
    ASSERT_EQ(alturas.size(), 4u);
    const double esperadas[] = {0, 6, 12, 18};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(alturas[i], esperadas[i], 0.01);
    EXPECT_EQ(TodosLosTextos(s).count(QStringLiteral("CARTILLA: ") + NumeroConsecutivo(1) +
                                      QStringLiteral("   SEGUNDO PISO")),
              2);
}

TEST_F(PruebasEtiquetasVerticales, ArchivoDeFormatoQueFaltaOEsCorto) {
    Lineas(0, 2);
    struct Caso {
        QStringList renglones;  // empty: no file
    };
    const Caso casos[] = {{{}}, {{QStringLiteral("1 0.5 0 6"), QStringLiteral("2 0.5 6 5"), QStringLiteral("0 0")}}};
    for (const Caso& c : casos) {
        QFile::remove(Carpeta() + QStringLiteral("/Etiquetasverticales.txt"));
        if (!c.renglones.isEmpty()) Formato(c.renglones);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(1);
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetasVerticales(s, 0, true, false, false);
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("Etiquetasverticales.txt")));
        EXPECT_TRUE(TextosDePagina(s, 1).isEmpty());
        EXPECT_EQ(s.PageCount(), 1);
    }
}

TEST_F(PruebasEtiquetasVerticales, LogoQueFaltaDejaSuLugarVacioYElQueHaySeDibuja) {
    FormatoComun();
    Lineas(0, 1);
    LogoEnEtiquetas = -1;
    {
        // Without "tagvertical.dat" the label prints all the same, without a picture and without a word.
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetasVerticales(s, 0, true, false, false);
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
        EXPECT_EQ(TodosLosTextos(s).count(QStringLiteral("OBRA NORTE")), 1);
        EXPECT_EQ(Alturas(s, 1).size(), 1u);
        EXPECT_TRUE(ComandosDeTipo(s, 1, TipoComando::Imagen).empty());
    }
    IniciarEtiquetasPedido();
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(Carpeta() + QStringLiteral("/tagvertical.dat"), "PNG"));
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasVerticales(s, 0, true, false, false);
    const std::vector<ComandoDibujo> imagenes = ComandosDeTipo(s, 1, TipoComando::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    // Record 7: 8, 0.2 from the label's corner (1.0, 0), 1 x 1 cm.
    EXPECT_NEAR(CmDeTwips(imagenes[0].x1), 9.0, 0.01);
    EXPECT_NEAR(CmDeTwips(imagenes[0].y1), 0.2, 0.01);
}

TEST_F(PruebasEtiquetasVerticales, MarcaDeBarraRectaEstandar) {
    // With standard-bar labels on, a straight 12 m bar (the type's standard length) gets " S "; a
    // bent bar gets no mark box.
    FormatoComun();
    Barras[1].NumeroLongitudes = 1;
    Barras[1].LongitudEstandar[1] = 12;
    ImprimirEtiquetasEstandar = -1;
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 1,
                           {QStringLiteral("2 1/2 12.00"), QStringLiteral("3 1/2 3.00 L.30")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasVerticales(s, 0, true, false, false);
    const QStringList textos = TodosLosTextos(s);
    EXPECT_EQ(Alturas(s, 1).size(), 2u);
    EXPECT_EQ(textos.count(QStringLiteral(" S ")), 1);
    EXPECT_EQ(textos.count(QStringLiteral(" E ")), 0);
    int cajasNegras = 0;
    for (const ComandoDibujo& c : ComandosDeTipo(s, 1, TipoComando::Caja))
        if (c.estiloRelleno == bsSolid && c.colorRelleno == 0) ++cajasNegras;
    EXPECT_EQ(cajasNegras, 1);
    // Without standard-bar labels the straight bar gets no label at all.
    ImprimirEtiquetasEstandar = 0;
    IniciarEtiquetasPedido();
    SuperficieImpresion sin;
    sin.StartDoc();
    ImprimirEtiquetasVerticales(sin, 0, true, false, false);
    EXPECT_EQ(Alturas(sin, 1).size(), 1u);
    EXPECT_FALSE(TodosLosTextos(sin).contains(QStringLiteral(" S ")));
}

TEST_F(PruebasEtiquetasVerticales, LeeLosNueveRenglones) {
    ASSERT_TRUE(QDir().mkpath(Carpeta()));
    const QString ruta = Carpeta() + QStringLiteral("/formato.txt");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A comma ends a record: "5 6" of the second line is the third record.
    f.write("  1.5 2 3 4 99\n1 2, 5 6\n7\n8\n9\n10\n11\n12\n13\n");
    f.close();
    FormatoVertical v;
    ASSERT_TRUE(LeerFormatoEtiquetaVertical(ruta, v));
    EXPECT_FLOAT_EQ(v.Valores[1][0], 1.5f);
    EXPECT_FLOAT_EQ(v.Valores[1][3], 4);
    EXPECT_FLOAT_EQ(v.Valores[2][1], 2);
    EXPECT_FLOAT_EQ(v.Valores[2][2], 0);
    EXPECT_FLOAT_EQ(v.Valores[3][0], 5);
    EXPECT_FLOAT_EQ(v.Valores[3][1], 6);
    EXPECT_FLOAT_EQ(v.Valores[9][0], 12);
}

TEST_F(PruebasEtiquetasPedido, LogoDeLasEtiquetasDePedidoPorEdicion) {
    // Each holder gets a picture of its own size, so the one drawn tells which holder it was.
    const auto imagen = [](int ancho) {
        QImage i(ancho, 10, QImage::Format_RGB32);
        i.fill(Qt::black);
        return i;
    };
    LogosDeEtiquetasPedido& l = LogosEtiquetasPedido;
    l = LogosDeEtiquetasPedido{};
    l.doravel = imagen(11);
    l.ImagenUlmeta1[1] = imagen(12);
    l.ImagenKrastel = imagen(13);
    l.ImagenVastrel = imagen(14);
    l.ImagenMaBe = imagen(15);
    l.ImagenPellux = imagen(16);
    l.ImagenX = imagen(17);
    l.ImagenQuenzel = imagen(18);
    ImagenesEtiquetas.ImagenQuillonEtiquetas.Imagen = imagen(19);
    struct Caso {
        const char* edicion;
        int16_t subcodigo;
        bool logoEnEtiquetas;
        int ancho;          // width of the picture drawn; 0 none
        double x, y, w, h;  // its rectangle from the label's corner (cm)
    };
    const Caso casos[] = {
        {"Ulmeta", 0, true, 11, 0.7, 0.1, 4.0, 1.2},
        {"Ulmeta", 1, true, 12, 0.7, 0.1, 4.0, 1.2},
        {"Ulmeta", 0, false, 0, 0, 0, 0, 0},
        {"Krastel", 0, true, 13, 1.2, 0.1, 2.5, 1.5},
        {"Krastel", 0, false, 0, 0, 0, 0, 0},
        {"Quillon", 0, false, 19, 0.7, 0.1, 4.0, 1.2},
        {"Vastrel", 0, false, 14, 0.7, 0.1, 4.0, 1.2},
        {"Marbeta", 0, false, 15, 0.7, 0.1, 4.0, 1.2},
        {"Pellux", 0, false, 16, 0.7, 0.1, 4.0, 1.2},
        {"Torvalle", 0, false, 17, 0.7, 0.1, 4.0, 1.2},
        {"Vimbre", 0, false, 17, 0.4 + 0.7, 0.1, 4.0, 1.2},
        {"Quenzel", 0, false, 18, 0.7, 0.1, 4.0, 1.2},
        {"Arvela", 0, true, 0, 0, 0, 0, 0},
    };
    Lineas(0, 1);
    for (const Caso& c : casos) {
        const QString n = QString::fromLatin1(c.edicion);
        Edicion e;
        e.Ulmeta = n == "Ulmeta";
        e.Krastel = n == "Krastel";
        e.Quillon = n == "Quillon";
        e.Vastrel = n == "Vastrel";
        e.Marbeta = n == "Marbeta";
        e.Pellux = n == "Pellux";
        e.Torvalle = n == "Torvalle";
        e.Vimbre = n == "Vimbre";
        e.Quenzel = n == "Quenzel";
        e.Arvela = n == "Arvela";
        e.SubCodigo = c.subcodigo;
        EdicionActiva = e;
        LogoEnEtiquetas = c.logoEnEtiquetas ? -1 : 0;
        IniciarEtiquetasPedido();
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetasPedido(s, 0, true);
        const int pagina = s.PageCount();
        const std::vector<ComandoDibujo> dibujadas = ComandosDeTipo(s, pagina, TipoComando::Imagen);
        EXPECT_EQ(TodosLosTextos(s).count(QStringLiteral("OBRA NORTE")), 1) << c.edicion;
        if (c.ancho == 0) {
            EXPECT_TRUE(dibujadas.empty()) << c.edicion;
            continue;
        }
        ASSERT_EQ(dibujadas.size(), 1u) << c.edicion;
        const ComandoDibujo& d = dibujadas[0];
        EXPECT_EQ(d.imagen.width(), c.ancho) << c.edicion;
        // The label's corner: x 0 (0.4 in the Vimbre edition) on the first row of its page.
        const double y0 = e.Vimbre ? 0 : 0.51;
        EXPECT_NEAR(CmDeTwips(d.x1), c.x, 0.01) << c.edicion;
        EXPECT_NEAR(CmDeTwips(d.y1), y0 + c.y, 0.01) << c.edicion;
        EXPECT_NEAR(CmDeTwips(d.x2 - d.x1), c.w, 0.01) << c.edicion;
        EXPECT_NEAR(CmDeTwips(d.y2 - d.y1), c.h, 0.01) << c.edicion;
    }
    l = LogosDeEtiquetasPedido{};
    ImagenesEtiquetas.ImagenQuillonEtiquetas.Imagen = QImage();
}

TEST_F(PruebasEtiquetasPedido, MarcoDeEtiquetaDeCargue) {
    struct Caso {
        bool malla;
    };
    for (const Caso c : {Caso{false}, Caso{true}}) {
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetaCargue(s, 0, 0, 0, 8.8f, 6.4f, c.malla);
        EXPECT_EQ(CajasDeTamano(s, 1, 8.6, 6.2).size(), 1u);  // (0.1, 0.1)-(8.7, 6.3)
        const std::vector<Caja> arriba = CajasDeTamano(s, 1, 3.0, 0.8);
        ASSERT_EQ(arriba.size(), 1u);
        EXPECT_NEAR(arriba[0].x1, 5.7, 0.01);
        EXPECT_NEAR(arriba[0].y1, 0.1, 0.01);
        const std::vector<Caja> abajo = CajasDeTamano(s, 1, 3.0, 1.0);
        ASSERT_EQ(abajo.size(), 1u);
        EXPECT_NEAR(abajo[0].y1, 5.3, 0.01);
        // Rules: y 2.1 across, x 2.1 and x 5.7 in the top band, and y 1.5 for meshes.
        int rayas = 0, rayaMalla = 0;
        for (const ComandoDibujo& l : ComandosDeTipo(s, 1, TipoComando::Linea)) {
            ++rayas;
            if (std::fabs(CmDeTwips(l.y1) - 1.5) < 0.01 && std::fabs(CmDeTwips(l.y2) - 1.5) < 0.01) {
                ++rayaMalla;
                EXPECT_NEAR(CmDeTwips(l.x1), 5.7, 0.01);
                EXPECT_NEAR(CmDeTwips(l.x2), 8.7, 0.01);
            }
        }
        EXPECT_EQ(rayas, c.malla ? 4 : 3);
        EXPECT_EQ(rayaMalla, c.malla ? 1 : 0);
        std::map<QString, TextoEtiqueta> leyendas;
        for (const TextoEtiqueta& t : TextosEnPagina(s, 1)) leyendas[t.texto] = t;
        ASSERT_TRUE(leyendas.count(QStringLiteral("OBRA:")));
        ASSERT_TRUE(leyendas.count(QStringLiteral("PEDIDO:")));
        EXPECT_NEAR(leyendas[QStringLiteral("OBRA:")].y, 0.2, 0.01);
        EXPECT_NEAR(leyendas[QStringLiteral("PEDIDO:")].y, 5.4, 0.01);
        if (c.malla) {
            EXPECT_FALSE(leyendas.count(QStringLiteral("COLADA")));
            EXPECT_NEAR(leyendas[QStringLiteral("CARGUE")].y, 1.1, 0.01);
            EXPECT_NEAR(leyendas[QStringLiteral("LOTE")].y, 1.7, 0.01);
            EXPECT_NEAR(leyendas[QStringLiteral("LOTE")].x, 5.8, 0.01);
        } else {
            ASSERT_TRUE(leyendas.count(QStringLiteral("COLADA")));
            EXPECT_NEAR(leyendas[QStringLiteral("COLADA")].x, 5.8, 0.01);
            EXPECT_LT(leyendas[QStringLiteral("COLADA")].y, 1.5);
            EXPECT_FALSE(leyendas.count(QStringLiteral("LOTE")));
        }
    }
}

TEST_F(PruebasEtiquetasPedido, EtiquetasDeCargueEnLaVistaDeBarras) {
    // The Vastrel labels with the logo switch: every bar label inside its frame, in the list's colour.
    Edicion vastrel;
    vastrel.Vastrel = true;
    EdicionActiva = vastrel;
    LogoEnEtiquetas = -1;
    Lineas(0, 2);
    SuperficieImpresion s;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Etiquetas, QString()));
    const QStringList textos = TodosLosTextos(s);
    EXPECT_EQ(textos.count(QStringLiteral("OBRA:")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("COLADA")), 2);
    EXPECT_EQ(CajasDeTamano(s, 1, 8.6, 6.2).size(), 2u);
}

TEST_F(PruebasEtiquetasVerticales, VistaDeEtiquetasVerticalesYDePedidoEnPdf) {
    // The label view with the vertical-labels setting: the Vimbre edition prints the vertical labels
    // of both slots one after the other, the Ulmeta edition the order labels; both written as PDF.
    FormatoComun();
    Lineas(0, 3);
    Lineas(1, 2, QStringLiteral("V-9"));
    EtiquetasVerticalContinuo = -1;
    struct Caso {
        bool vimbre;
        const char* archivo;
        int paginas;
        int obraNorte, obraSur;
        const char* identificador;
    };
    const Caso casos[] = {{true, "verticales.pdf", 2, 3, 2, "CARTILLA: "}, {false, "pedido.pdf", 2, 3, 2, "Pedido "}};
    for (const Caso& c : casos) {
        Edicion e;
        e.Vimbre = c.vimbre;
        e.Ulmeta = !c.vimbre;
        EdicionActiva = e;
        SuperficieImpresion s;
        const QString ruta = CarpetaTemporal() + QLatin1Char('/') + QString::fromLatin1(c.archivo);
        ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0, 1}, VistaEtiquetas::Etiquetas, ruta));
        const QString muestra = qEnvironmentVariable("KESTRA_PDF_VERTICALES");
        if (!muestra.isEmpty() && c.vimbre) {
            QFile::remove(muestra);
            QFile::copy(ruta, muestra);
        }
        // Vimbre: labels 6 cm apart, four to the sheet. Ulmeta: two across, two rows a sheet. Either
        // way the fifth label opens the second sheet.
        EXPECT_EQ(s.PageCount(), c.paginas) << c.archivo;
        const QString texto = TextoDePdf(ruta);
        EXPECT_EQ(int(texto.count(QStringLiteral("OBRA NORTE"))), c.obraNorte) << c.archivo;
        EXPECT_EQ(int(texto.count(QStringLiteral("OBRA SUR"))), c.obraSur) << c.archivo;
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.identificador) + NumeroConsecutivo(1))) << c.archivo;
    }
}

}  // namespace
