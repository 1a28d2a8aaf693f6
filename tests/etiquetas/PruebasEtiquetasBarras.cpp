// Bar label runs: labels per row and per piece weight, the sheets they fill, the texts of a label,
// the settings a run overrides only for itself, the label logo, the mesh-production view, the
// barcodes of the label bands read back from a PDF, and the shipped sample's labels in a PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <cmath>

#include "EntornoEtiquetas.h"
#include "archivos/ArchivoCartilla.h"
#include "entorno/Consecutivos.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "archivos/SesionDeListas.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CajaDeTexto.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class PruebasEtiquetasBarras : public PruebaEtiquetas {
protected:
    // Slot 0 numbered 1234 for the customer "CONSTRUCTORA" and the work "OBRA NORTE"; bar type 1/2
    // of 1 kg per metre (a piece weighs its length in kg) with a standard length of 12 m.
    void Cartilla(const QStringList& lineas, int32_t cantidad = 1) {
        PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
        Barras[1].NumeroLongitudes = 1;
        Barras[1].LongitudEstandar[1] = 12;
        NumerosDeCartillas[0] = 1234;
        Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA");
        Cabeceras[0].NombreObra = QStringLiteral("OBRA NORTE");
        PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), cantidad, lineas);
    }
};

// The label number texts among the texts: two blanks, the row and, after a "-", the label's index.
QStringList Numeros(const QStringList& textos) {
    static const QRegularExpression numero(QStringLiteral("^  \\d+(-\\d+)?$"));
    QStringList r;
    for (const QString& t : textos)
        if (numero.match(t).hasMatch()) r << t;
    return r;
}

int Contar(const QStringList& textos, const QString& texto) {
    return int(textos.count(texto));
}

// The recorded texts equal to `texto`, in order, with their positions.
std::vector<TextoEtiqueta> Buscar(const SuperficieImpresion& s, int pagina, const QString& texto) {
    std::vector<TextoEtiqueta> r;
    for (const TextoEtiqueta& t : TextosEnPagina(s, pagina))
        if (t.texto == texto) r.push_back(t);
    return r;
}

}  // namespace

TEST_F(PruebasEtiquetasBarras, PiezasMasPesadasQueElLimiteUnaEtiquetaPorPieza) {
    // Ten pieces of 10 kg with at most 5 kg per label: ten labels of one piece, numbered 1-1 to
    // 1-10, on a sheet of 2 x 4 places and the next one.
    Cartilla({QStringLiteral("10 1/2 10.00")});
    PesoMaximoPorEtiqueta = 5;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    EXPECT_EQ(EtiquetasPorHoja, 8);
    ASSERT_EQ(s.PageCount(), 2);
    const QStringList textos = TodosLosTextos(s);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(Contar(textos, QStringLiteral("  1-%1").arg(k)), 1) << k;
    EXPECT_EQ(Contar(textos, QStringLiteral("Pedido 1234")), 10);
    int unaPieza = 0;
    for (const QString& t : textos)
        if (t.startsWith(QStringLiteral("   1   1/2  L=10.00"))) ++unaPieza;
    EXPECT_EQ(unaPieza, 10);
    EXPECT_EQ(NumeroEtiquetaEnHoja, 3);
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
    EXPECT_EQ(PesoMaximoPorEtiqueta, 5);
}

TEST_F(PruebasEtiquetasBarras, LaUltimaPlazaDeUnaHojaAbreUnaHojaNueva) {
    Cartilla({QStringLiteral("8 1/2 10.00")});
    PesoMaximoPorEtiqueta = 5;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    ASSERT_EQ(s.PageCount(), 2);
    EXPECT_TRUE(s.Comandos(2).empty());
    EXPECT_EQ(NumeroEtiquetaEnHoja, 1);
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
}

TEST_F(PruebasEtiquetasBarras, TextosDeUnaEtiquetaEnLaEdicionDeLaCompilacion) {
    // Two elements share a line; divided, each label stands for one element's pieces and says so in
    // its location cell. Every label carries the row number, the list identifier and the work name.
    Cartilla({QStringLiteral("4 1/2 3.00"), QStringLiteral("6 1/2 12.00")});
    PonerElementoEtiquetas(0, 2, QStringLiteral("C 1"), 1, {QStringLiteral("2 1/2 3.00")});
    DividirEtiquetas = true;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    const QStringList textos = TextosDePagina(s, 1);
    // The straight bar of a standard length (12 m) gets no label while standard bars are not
    // labelled: one row, two labels.
    EXPECT_EQ(Contar(textos, QStringLiteral("Pedido 1234")), 2);
    // The number texts: the row's number with the label's index, two blanks before the digits.
    const QStringList numeros = Numeros(textos);
    ASSERT_EQ(numeros.size(), 2);
    const QString fila = numeros[0].section(QLatin1Char('-'), 0, 0);
    EXPECT_EQ(numeros, (QStringList{fila + QStringLiteral("-1"), fila + QStringLiteral("-2")}));
    EXPECT_EQ(Contar(textos, QStringLiteral("4 En V-1")), 1);
    EXPECT_EQ(Contar(textos, QStringLiteral("2 En C 1")), 1);
    EXPECT_EQ(Contar(textos, QStringLiteral("OBRA NORTE")), 2);
    // Places: the labels are 9 cm wide with 0.5 cm gaps from a 1 cm margin; the barcode band is 0
    // during a run. The identifier is written from X + 0.2 with its bottom at B - 0.2.
    const auto pedidos = Buscar(s, 1, QStringLiteral("Pedido 1234"));
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NEAR(pedidos[0].x, 1.2, 1e-3);
    EXPECT_NEAR(pedidos[1].x, 10.7, 1e-3);
    // The location cell starts 4 cm into the label.
    const auto ubicacion = Buscar(s, 1, QStringLiteral("2 En C 1"));
    ASSERT_EQ(ubicacion.size(), 1u);
    EXPECT_NEAR(ubicacion[0].x, 14.5, 1e-3);
    // The figure caption shows the label's own quantity.
    int cuatro = 0, dos = 0;
    for (const QString& t : textos) {
        if (t.startsWith(QStringLiteral("   4   1/2  L=3.00"))) ++cuatro;
        if (t.startsWith(QStringLiteral("   2   1/2  L=3.00"))) ++dos;
    }
    EXPECT_EQ(cuatro, 1);
    EXPECT_EQ(dos, 1);

    // Standard bars labelled too: the 12 m bar gets its label, a single one with the row number only.
    ImprimirEtiquetasEstandar = -1;
    SuperficieImpresion t;
    t.StartDoc();
    NumeroEtiquetaEnHoja = 1;
    ImprimirEtiquetas(t, 0, true, false, false, false, true, true);
    EXPECT_EQ(Contar(TextosDePagina(t, 1), QStringLiteral("Pedido 1234")), 3);
    const QStringList todos = Numeros(TextosDePagina(t, 1));
    ASSERT_EQ(todos.size(), 3);
    EXPECT_EQ(int(todos.filter(QStringLiteral("-")).size()), 2);
}

TEST_F(PruebasEtiquetasBarras, ElIdentificadorLlevaElSubnumeroDeLaCartilla) {
    // Schedule 1234 with sub-number 2: "Pedido 1234_2" on every label; without a sub-number the
    // number alone.
    Cartilla({QStringLiteral("3 1/2 3.00")});
    SubnumerosDeCartillas[0] = 2;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    SubnumerosDeCartillas[0] = 0;
    EXPECT_EQ(Contar(TodosLosTextos(s), QStringLiteral("Pedido 1234_2")), 1);
    EXPECT_EQ(Contar(TodosLosTextos(s), QStringLiteral("Pedido 1234")), 0);
}

TEST_F(PruebasEtiquetasBarras, DosListasSiguenEnLaMismaHoja) {
    Cartilla({QStringLiteral("3 1/2 3.00")});
    PonerElementoEtiquetas(1, 1, QStringLiteral("Z-9"), 1, {QStringLiteral("2 1/2 4.00")});
    NumerosDeCartillas[1] = 77;
    PesoMaximoPorEtiqueta = 2;
    SuperficieImpresion s;
    // Slot 0: three labels of 3 kg pieces; slot 1 continues at the fourth place (column 2, row 2).
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0, 1}, VistaEtiquetas::Etiquetas, QString()));
    ASSERT_EQ(s.PageCount(), 1);
    const auto otra = Buscar(s, 1, QStringLiteral("Pedido 77"));
    ASSERT_EQ(otra.size(), 2u);
    EXPECT_NEAR(otra[0].x, 10.7, 1e-3);
    EXPECT_NEAR(otra[1].x, 1.2, 1e-3);
    EXPECT_GT(otra[1].y, otra[0].y);
}

TEST_F(PruebasEtiquetasBarras, LosCambiosDeUnaCorridaNoQuedanEnLosAjustes) {
    struct Caso {
        const char* nombre;
        Edicion edicion;
    };
    Edicion quenzel;
    quenzel.Quenzel = true;
    Edicion vastrel;
    vastrel.Vastrel = true;
    const Caso casos[] = {
        {"Torvalle", EdicionDeLaCompilacion()}, {"Quenzel", quenzel}, {"Vastrel", vastrel}, {"general", Edicion{}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VaciarEtiquetas();
        EdicionActiva = c.edicion;
        Cartilla({QStringLiteral("2 1/2 3.00")});
        ImprimirCodigosDeBarras = -1;
        AlturaCodigoDeBarras = 1.5f;
        LogoEnEtiquetas = -1;
        AlturaUbicacionEtiqueta = 1;
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
        EXPECT_EQ(ImprimirCodigosDeBarras, -1);
        EXPECT_EQ(AlturaCodigoDeBarras, 1.5f);
        EXPECT_EQ(LogoEnEtiquetas, -1);
        EXPECT_EQ(AlturaUbicacionEtiqueta, 1.0f);
        EXPECT_EQ(AnchoEtiqueta, 9.0f);
        EXPECT_EQ(MargenSuperiorEtiquetas, 1.0f);
        // During the run the band beside a label is 0: no barcode is drawn in any of these editions.
        EXPECT_TRUE(ComandosDeTipo(s, 1, TipoComando::Barras).empty());
    }
}

TEST_F(PruebasEtiquetasBarras, LogoDeTagDatEnLaFranjaSuperior) {
    Cartilla({QStringLiteral("2 1/2 3.00")});
    LogoEnEtiquetas = -1;
    // Without tag.dat the band has no picture and the label is still printed.
    {
        SuperficieImpresion s;
        ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Etiquetas, QString()));
        EXPECT_TRUE(ComandosDeTipo(s, 1, TipoComando::Imagen).empty());
        EXPECT_EQ(Contar(TextosDePagina(s, 1), QStringLiteral("Pedido 1234")), 1);
    }
    // A picture twice as wide as high keeps its proportions at the band's full height (1.2 cm),
    // centred over the 9 cm label.
    const QString carpeta = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QImage tag(200, 100, QImage::Format_RGB32);
    tag.fill(Qt::blue);
    ASSERT_TRUE(tag.save(carpeta + QStringLiteral("/tag.dat"), "PNG"));
    SuperficieImpresion s;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Etiquetas, QString()));
    const auto im = ComandosDeTipo(s, 1, TipoComando::Imagen);
    ASSERT_EQ(im.size(), 1u);
    const double ancho = im[0].x2 - im[0].x1, alto = im[0].y2 - im[0].y1;
    EXPECT_NEAR(alto, CmATwips(1.2f), 2);
    EXPECT_NEAR(ancho, 2 * alto, 2);
    EXPECT_NEAR((im[0].x1 + im[0].x2) / 2, (CmATwips(1) + CmATwips(10)) / 2.0, 2);
    EXPECT_NEAR(im[0].y1, CmATwips(1), 1);
}

TEST_F(PruebasEtiquetasBarras, VistaDeProduccionDeMallasUnaPasadaPorDireccion) {
    PonerMallaEtiquetas(1, QStringLiteral("M-131"), 6, 5, 2.08f);
    NumerosDeCartillas[0] = 1234;
    PonerElementoEtiquetas(0, 1, QStringLiteral("LOSA"), 1,
                           {QStringLiteral("2 M M-131 2.35X6"), QStringLiteral("3 1/2 3.00")});
    PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
    ImprimirCodigosDeBarras = -1;
    SuperficieImpresion s;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::ProduccionMallas, QString()));
    // Only the mesh row, once per wire direction.
    EXPECT_EQ(Contar(TextosDePagina(s, 1), QStringLiteral("Pedido 1234")), 2);
    EXPECT_EQ(ImprimirCodigosDeBarras, -1);
}

TEST_F(PruebasEtiquetasBarras, TextoDelNumeroYDelCodigoDeUnaEtiqueta) {
    EXPECT_EQ(TextoNumeroEtiqueta(12, 1, 1), QStringLiteral("  12"));
    EXPECT_EQ(TextoNumeroEtiqueta(12, 2, 3), QStringLiteral("  12-2"));
    EXPECT_EQ(TextoCodigoEtiqueta(QStringLiteral("1234"), TextoNumeroEtiqueta(12, 2, 3).trimmed()),
              QStringLiteral("1234.12-2"));
    Edicion vastrel;
    vastrel.Vastrel = true;
    EdicionActiva = vastrel;
    EXPECT_EQ(TextoNumeroEtiqueta(7, 1, 1).trimmed(), QStringLiteral("ITEM  7"));
}

TEST_F(PruebasEtiquetasBarras, LosCodigosDeLasFranjasSeLeenDelPdf) {
    // Labels with barcode bands of 1.5 cm: each band carries the list code, "." and the label's
    // number text, upwards; production labels carry theirs across. zbarimg reads them all back.
    EdicionActiva = Edicion{};
    ImprimirCodigosDeBarras = -1;
    AlturaCodigoDeBarras = 1.5f;
    NumerosDeCartillas[0] = 1234;
    SuperficieImpresion s;
    s.StartDoc();
    CalcularEtiquetasPorHoja(s);
    const QString lista = NumeroConsecutivo(0);
    struct N {
        int16_t n, k, c;
    };
    const N numeros[] = {{1, 1, 1}, {12, 2, 3}, {7, 1, 2}};
    QStringList esperados;
    int16_t lugar = 1;
    for (const N& n : numeros) {
        const QString codigo = TextoCodigoEtiqueta(lista, TextoNumeroEtiqueta(n.n, n.k, n.c).trimmed());
        esperados << codigo;
        const float x = CalcularPosicionXEtiqueta(lugar), y = CalcularPosicionYEtiqueta(lugar);
        ImprimirCodigoDeBarras(s, x + AnchoEtiqueta, y, x + AnchoEtiqueta + AlturaCodigoDeBarras, y + AlturaEtiqueta,
                               codigo);
        ++lugar;
    }
    ImprimirCodigoDeBarrasProduccion(s, 2, 22, 14, 26, QStringLiteral("4321.3"));
    esperados << QStringLiteral("4321.3");
    esperados.sort();
    const QString ruta = CarpetaTemporal() + QStringLiteral("/codigos.pdf");
    ASSERT_TRUE(s.EscribirPDF(ruta));
    EXPECT_EQ(CodigosDePdf(ruta, 1, CarpetaTemporal()), esperados);
}

TEST_F(PruebasEtiquetasBarras, EtiquetasDeLaCartillaDeEjemploEnPdf) {
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    ASSERT_FALSE(ErrorCompartido);
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    ASSERT_EQ(exito, -1);
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    ASSERT_TRUE(HacerGrupoImpresion());
    // The label settings of this test: 9 x 6 cm labels, divided by element, the logo band with a
    // tag.dat picture.
    AnchoEtiqueta = 9;
    AlturaEtiqueta = 6;
    SeparacionHorizontalEtiquetas = SeparacionVerticalEtiquetas = 0.5f;
    MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = MargenSuperiorEtiquetas = MargenInferiorEtiquetas = 1;
    AlturaUbicacionEtiqueta = 1;
    ImprimirEtiquetasEstandar = 0;
    ImprimirCodigosDeBarras = -1;
    AlturaCodigoDeBarras = 1.5f;
    LogoEnEtiquetas = -1;
    PesoMaximoPorEtiqueta = 1000;
    CantidadMaximaPorEtiqueta = 100;
    EtiquetasVerticalContinuo = 0;
    DividirEtiquetas = true;
    NumerosDeCartillas[0] = 1234;
    const QString carpeta = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QImage tag(300, 100, QImage::Format_RGB32);
    tag.fill(QColor(0, 90, 160));
    ASSERT_TRUE(tag.save(carpeta + QStringLiteral("/tag.dat"), "PNG"));

    SuperficieImpresion s;
    const QString ruta = CarpetaTemporal() + QStringLiteral("/etiquetas.pdf");
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Etiquetas, ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_ETIQUETAS");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    const QString texto = TextoDePdf(ruta);
    // Every label names the list; the elements' parts stand in the location cells; the work name.
    const int etiquetas = int(texto.count(QStringLiteral("Pedido 1234")));
    EXPECT_GT(etiquetas, 10);
    for (const char* parte : {"En VIGA V-101 (30x45)", "En VIGA V-102 (25x40)", "En COLUMNA C-1 (40x40)",
                              "En COLUMNA C-2 (30x50)", "En LOSA ENTREPISO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte;
    EXPECT_EQ(int(texto.count(QStringLiteral("LOS ALAMOS"))), etiquetas);
    // The first beam, four of them in the print group, holds four 9.50 m bars each: its label shows
    // the 16 pieces in the figure caption and in the location cell.
    EXPECT_TRUE(texto.contains(QStringLiteral("16 5/8 L=9.50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("16 En VIGA V-101 (30x45)")));
    // The straight 12 m and 6 m bars of standard lengths get no label.
    EXPECT_FALSE(texto.contains(QStringLiteral("L=12.00")));
    EXPECT_FALSE(texto.contains(QStringLiteral("3/8 L=6.00")));
    // The build's edition prints its bar labels without barcodes: none on the first sheet.
    EXPECT_TRUE(CodigosDePdf(ruta, 1, CarpetaTemporal()).isEmpty());
    // The settings are as they were before the labels.
    EXPECT_EQ(ImprimirCodigosDeBarras, -1);
    EXPECT_EQ(AlturaCodigoDeBarras, 1.5f);
}

TEST_F(PruebasEtiquetasBarras, EtiquetaDeLaEdicionGeneralConLogoYCeldas) {
    // General edition, logo on with a 1.3 cm logo band: the top band F = G = 1.3 is a filled box
    // across the label, the label body and its location band are outlined, the row number has its
    // white box at the top right of the logo band, the location text stands in the top third of
    // the location band and the open order of the warehouse is written at the foot.
    EdicionActiva = Edicion{};
    Cartilla({QStringLiteral("4 1/2 3.00")});
    ConsecutivoCartilla[0][0] = 55;
    LogoEnEtiquetas = -1;
    AlturaLogoEtiquetas = 1.3f;
    DividirEtiquetas = true;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    const auto cajas = ComandosDeTipo(s, 1, TipoComando::Caja);
    auto hay = [&](float x1, float y1, float x2, float y2) {
        for (const ComandoDibujo& c : cajas)
            if (std::abs(c.x1 - CmATwips(x1)) <= 1 && std::abs(c.y1 - CmATwips(y1)) <= 1 &&
                std::abs(c.x2 - CmATwips(x2)) <= 1 && std::abs(c.y2 - CmATwips(y2)) <= 1)
                return true;
        return false;
    };
    EXPECT_TRUE(hay(1, 1, 10, 2.3f));  // the top band
    EXPECT_TRUE(hay(1, 2.3f, 10, 7));  // the label body
    EXPECT_TRUE(hay(1, 6, 10, 7));     // the location band
    const auto textos = TextosEnPagina(s, 1);
    const QStringList solo = TextosDePagina(s, 1);
    ASSERT_EQ(solo.count(QStringLiteral("PEDIDO:  55")), 1);
    ASSERT_EQ(solo.count(QStringLiteral("4 En V-1")), 1);
    for (const TextoEtiqueta& t : textos) {
        if (t.texto == QStringLiteral("PEDIDO:  55")) {
            EXPECT_NEAR(t.x, 1, 1e-3);
        }
        if (t.texto == QStringLiteral("4 En V-1")) {
            EXPECT_NEAR(t.x, 1, 1e-3);
            // Its bottom one third of the band below the band's top: 7 - 2/3.
            EXPECT_LT(t.y, 7 - 2.0 / 3);
            EXPECT_GT(t.y, 6 - 0.5);
        }
    }
    EXPECT_EQ(Numeros(solo), QStringList{QStringLiteral("  1")});
    EXPECT_EQ(solo.count(QStringLiteral("Pedido 1234")), 0);
}

TEST_F(PruebasEtiquetasBarras, ElNombreDeLaObraNoSeImprimeSobreLaFigura) {
    // A spiral and an accordion, the two figures that reach up to the top of their area, each on its
    // own label with the work name in its band at the top.
    EdicionActiva = EdicionDeLaCompilacion();
    ASSERT_TRUE(EdicionActiva.Torvalle);
    Cartilla({QStringLiteral("1 R 1/2 5/.4 G.06"), QStringLiteral("2 A 1/2 .5 5/.2 G.06")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetas(s, 0, true, false, false, false, true, true);
    std::vector<QRectF> nombres;
    for (const ComandoDibujo& c : s.Comandos(1))
        if (c.tipo == TipoComando::Texto && c.texto == QStringLiteral("OBRA NORTE")) nombres.push_back(CajaDeTexto(c));
    ASSERT_EQ(nombres.size(), 2u);
    int trazos = 0;
    for (const ComandoDibujo& c : s.Comandos(1)) {
        QRectF trazo;
        if (c.tipo == TipoComando::Linea)
            trazo = QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized().adjusted(-1, -1, 1, 1);
        else if (c.tipo == TipoComando::Arco || c.tipo == TipoComando::Circulo)
            trazo = QRectF(c.x1 - c.radio, c.y1 - c.radio, 2 * c.radio, 2 * c.radio);
        else
            continue;
        ++trazos;
        for (const QRectF& n : nombres)
            EXPECT_FALSE(trazo.intersects(n)) << "a stroke from (" << c.x1 << ", " << c.y1 << ") under the work name";
    }
    EXPECT_GT(trazos, 10) << "both figures are drawn";
}
