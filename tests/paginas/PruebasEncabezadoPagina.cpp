// The default page header: the header box placed by margenes.txt, the page number, the list header
// block, the page start of the lists set in columns, and which header each edition gets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <optional>

#include "EntornoPaginas.h"
#include "archivos/ArchivoCartilla.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/TablaListado.h"
#include "cartilla/VistaActual.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

// Each test here draws on the fixture's surface `s`, whose document is already started.
// `EscribirMargenes` replaces margenes.txt in the layout folder under the program folder, where
// the header box functions look for it.
class PruebasEncabezadoPagina : public PruebaPaginas {
protected:
    // The fixture's own setup runs first. Starting the document then gives page 1, so the header
    // functions can draw before any `NewPage`.
    void SetUp() override {
        PruebaPaginas::SetUp();
        s.StartDoc();
    }
    // The folder is created when missing. The QFile destructor closes the file at the end of this
    // function, so the bytes are on disk before the next drawing reads them.
    void EscribirMargenes(const QByteArray& contenido) {
        const QString carpeta = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QFile f(carpeta + QStringLiteral("/margenes.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    SuperficieImpresion s;
};

// Positions are compared in cm, so 0.01 allows a tenth of a millimetre of rounding from the twips
// conversion.
constexpr double Tolerancia = 0.01;  // cm

// Checks all four corners of one recorded box, in the order left, top, right, bottom.
void EsperarCaja(const CajaImpresa& c, double izquierda, double arriba, double derecha, double abajo) {
    EXPECT_NEAR(c.x1, izquierda, Tolerancia);
    EXPECT_NEAR(c.y1, arriba, Tolerancia);
    EXPECT_NEAR(c.x2, derecha, Tolerancia);
    EXPECT_NEAR(c.y2, abajo, Tolerancia);
}

}  // namespace

// With no margins file and an empty first line, the default box is drawn with no text. The work
// name of `Cabeceras[0]` still comes back through `obra`.
TEST_F(PruebasEncabezadoPagina, SinMargenesElCuadroTomaSuPosicionPorOmisionYSinLinea1QuedaVacio) {
    Cabeceras[0].NombreObra = QStringLiteral("LOS ALAMOS");
    QString obra;
    ImprimirCuadroDeEncabezado(s, QImage(), QString(), QStringLiteral("DOS"), QStringLiteral("TITULO"), 0, 0, 0, obra);
    EXPECT_EQ(obra, QStringLiteral("LOS ALAMOS"));
    const auto cajas = CajasDePagina(s, 1);
    ASSERT_EQ(cajas.size(), 1u);
    // The default box starts at 4.8 cm and is 11.7 cm wide (16.5 − 4.8) and 2 cm high (5.15 −
    // 3.15).
    EsperarCaja(cajas[0], 4.8, 3.15, 16.5, 5.15);
    EXPECT_TRUE(SoloTextos(s, 1).isEmpty());
}

// The first case shows how the four values are read, and that commas, spaces and CRLF all separate
// them. They are top 1.5, left 3, width 10 and height 2.5, giving left 3, top 1.5, right 3 + 10 =
// 13 and bottom 1.5 + 2.5 = 4. A file with only three values gives the default box.
TEST_F(PruebasEncabezadoPagina, ElArchivoDeMargenesColocaElCuadroYUnoCortoSeIgnora) {
    struct Caso {
        QByteArray contenido;
        double izquierda, arriba, derecha, abajo;
    };
    const Caso casos[] = {
        {"1.5, 3\r\n10 2.5\r\n", 3, 1.5, 13, 4},
        {"1.5 3 10\r\n", 4.8, 3.15, 16.5, 5.15},  // short: the defaults
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        EscribirMargenes(c.contenido);
        // Each case draws on a fresh surface, so page 1 holds only this case's box.
        SuperficieImpresion t;
        t.StartDoc();
        QString obra;
        ImprimirCuadroDeEncabezado(t, QImage(), QStringLiteral("UNO"), QString(), QString(), 0, 0, 0, obra);
        const auto cajas = CajasDePagina(t, 1);
        ASSERT_EQ(cajas.size(), 1u);
        EsperarCaja(cajas[0], c.izquierda, c.arriba, c.derecha, c.abajo);
    }
}

// A margins file edited between renderings must be read again each time, whether or not a
// `ConservarArchivosDeDiseno` is alive during the drawing. Removing the file brings back the
// defaults. The second content "2 1 12 3" means top 2, left 1, width 12 and height 3, so the box
// runs from 1,2 to 13,5.
TEST_F(PruebasEncabezadoPagina, UnArchivoDeMargenesCambiadoEntreDosRepresentacionesSeLeeDeNuevo) {
    // Each step: the margins file as it stands (empty: none), whether the box is drawn inside a
    // rendering that keeps the layout files, and where the box must be.
    struct Paso {
        QByteArray contenido;
        bool conservando;
        double izquierda, arriba, derecha, abajo;
    };
    const Paso pasos[] = {
        {"1.5 3 10 2.5", true, 3, 1.5, 13, 4},
        {"2 1 12 3", true, 1, 2, 13, 5},
        {"", true, 4.8, 3.15, 16.5, 5.15},  // removed: the defaults
        {"1.5 3 10 2.5", true, 3, 1.5, 13, 4},
        {"2 1 12 3", false, 1, 2, 13, 5},
        {"1.5 3 10 2.5", false, 3, 1.5, 13, 4},
    };
    const QString ruta = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files/margenes.txt");
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.contenido.toStdString() + (p.conservando ? " conservando" : ""));
        // An empty content stands for a removed file, so the step expects the default box.
        if (p.contenido.isEmpty())
            QFile::remove(ruta);
        else
            EscribirMargenes(p.contenido);
        // The object is built only for the steps that keep the layout files. It is destroyed at
        // the end of the iteration, so every step is a rendering of its own.
        std::optional<ConservarArchivosDeDiseno> representacion;
        if (p.conservando) representacion.emplace();
        // Two pages of the same rendering read the same box.
        SuperficieImpresion t;
        t.StartDoc();
        QString obra;
        // Page 2 comes from `NewPage` on the same surface. Both pages must show the box of the
        // current file.
        for (int pagina = 1; pagina <= 2; ++pagina) {
            if (pagina > 1) t.NewPage();
            ImprimirCuadroDeEncabezado(t, QImage(), QStringLiteral("UNO"), QString(), QString(), 0, 0, 0, obra);
            const auto cajas = CajasDePagina(t, pagina);
            ASSERT_EQ(cajas.size(), 1u);
            EsperarCaja(cajas[0], p.izquierda, p.arriba, p.derecha, p.abajo);
        }
    }
}

// A text that fits the box keeps size 10 bold and is centred: x = 4.8 + 11.7 / 2 − width / 2.
TEST_F(PruebasEncabezadoPagina, UnaLineaCortaSeImprimeEnTamano10CentradaEnElCuadro) {
    QString obra;
    ImprimirCuadroDeEncabezado(s, QImage(), QStringLiteral("EDIFICIO"), QString(), QString(), 0, 0, 0, obra);
    const auto textos = TextosDePagina(s, 1);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].tamano, 10);
    EXPECT_TRUE(textos[0].negrita);
    // The surface is given the same font as the header (Arial bold 10) only to measure the text.
    // `TextWidth` gives twips, which are turned into cm.
    s.FontName(QStringLiteral("ARIAL"));
    s.FontBold(true);
    s.FontSize(10);
    const double w = TwipsACm(float(s.TextWidth(QStringLiteral("EDIFICIO"))));
    EXPECT_NEAR(textos[0].x, 4.8 + 11.7 / 2 - w / 2, Tolerancia);
}

// Ninety W's are wider than the 11.7 cm box at size 10. The size is lowered until the text
// measures about the box width, within 0.6 cm, and the text stays centred.
TEST_F(PruebasEncabezadoPagina, UnaLineaMasAnchaQueElCuadroSeReduceAlAnchoDelCuadro) {
    const QString larga(90, QLatin1Char('W'));
    QString obra;
    ImprimirCuadroDeEncabezado(s, QImage(), larga, QString(), QString(), 0, 0, 0, obra);
    const auto textos = TextosDePagina(s, 1);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_LT(textos[0].tamano, 10);
    s.FontName(QStringLiteral("ARIAL"));
    s.FontBold(true);
    s.FontSize(textos[0].tamano);
    const double w = TwipsACm(float(s.TextWidth(larga)));
    EXPECT_NEAR(w, 11.7, 0.6);
    EXPECT_NEAR(textos[0].x, 4.8 + 11.7 / 2 - w / 2, Tolerancia);
}

// Page 3 of 12 prints "PÁGINA:  3  de  12" at 17 cm, 4.5 cm in size 11. Page 0 prints nothing, so
// three calls leave two texts. A total of 0 drops the "de" part.
TEST_F(PruebasEncabezadoPagina, NumeroDePaginaConYSinTotal) {
    ImprimirNumeroDePagina(s, 3, 12);
    ImprimirNumeroDePagina(s, 0, 12);
    ImprimirNumeroDePagina(s, 4, 0);
    const auto textos = TextosDePagina(s, 1);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].texto, QStringLiteral("PÁGINA:  3  de  12"));
    EXPECT_NEAR(textos[0].x, 17.0, Tolerancia);
    EXPECT_NEAR(textos[0].y, 4.5, Tolerancia);
    EXPECT_EQ(textos[0].tamano, 11);
    EXPECT_EQ(textos[1].texto, QStringLiteral("PÁGINA:  4"));
}

// Editions Torvalle, Krastel, Vimbre and Curvane each set their own height and size for the page
// number. In every case the number is right aligned to 19 cm, so x = 19 − the text width.
TEST_F(PruebasEncabezadoPagina, ElNumeroDePaginaSeColocaPorEdicion) {
    struct Caso {
        const char* nombre;
        void (*poner)(Edicion&);
        double y;
        bool derecha19;
        double tamano;
    };
    const Caso casos[] = {
        {"Torvalle", [](Edicion& e) { e.Torvalle = true; }, 0.6, true, 11},
        {"Krastel", [](Edicion& e) { e.Krastel = true; }, 4.0, true, 9},
        {"Vimbre", [](Edicion& e) { e.Vimbre = true; }, 27.0, true, 11},
        {"Curvane", [](Edicion& e) { e.Curvane = true; }, 1.0, true, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The edition is rebuilt from scratch each case, so only group A and the case's own flag
        // are set.
        EdicionActiva = Edicion{};
        EdicionActiva.EdicionGrupoA = true;
        c.poner(EdicionActiva);
        SuperficieImpresion t;
        t.StartDoc();
        ImprimirNumeroDePagina(t, 1, 2);
        const auto textos = TextosDePagina(t, 1);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_NEAR(textos[0].y, c.y, Tolerancia);
        EXPECT_EQ(textos[0].tamano, c.tamano);
        t.FontName(QStringLiteral("arial"));
        t.FontSize(c.tamano);
        // The test measures with bold exactly when the size is 11, as the header is expected to
        // print it.
        t.FontBold(c.tamano == 11);
        EXPECT_NEAR(textos[0].x, 19.0 - TwipsACm(float(t.TextWidth(textos[0].texto))), Tolerancia);
    }
}

// The compact block is 1.6 cm high and moves y down 2.0 cm. The full block is 2.7 cm high, moves y
// 3.3 cm and adds the office address. Both carry the client, the work and the quotation line.
TEST_F(PruebasEncabezadoPagina, BloqueDeLaCartillaCompactoOCompleto) {
    Cabeceras[1].NombreCliente = QStringLiteral("CONSTRUCTORA");
    Cabeceras[1].NombreObra = QStringLiteral("LOS ALAMOS");
    Cabeceras[1].DireccionOficina = QStringLiteral("CALLE 1");
    Cabeceras[1].NombreCartilla = QStringLiteral("4711");
    // `y` starts at 4 cm in twips. It is passed by reference and comes back advanced below the
    // block.
    const float inicio = float(CmATwips(4.0f));
    struct Caso {
        bool compacto;
        double alto;
        double avance;
    };
    for (const Caso& c : {Caso{true, 1.6, 2.0}, Caso{false, 2.7, 3.3}}) {
        SCOPED_TRACE(c.compacto);
        SuperficieImpresion t;
        t.StartDoc();
        float y = inicio;
        ImprimirEncabezadoCartilla(t, y, 1, c.compacto);
        EXPECT_NEAR(TwipsACm(y), 4.0 + c.avance, Tolerancia);
        const auto cajas = CajasDePagina(t, 1);
        ASSERT_EQ(cajas.size(), 1u);
        // The 18 cm box is centred on the letter width. 12240 twips are 21.59 cm, so the left edge
        // is (21.59 − 18) / 2 = 1.795 cm.
        const double x0 = (12240 / 1440.0 * 2.54 - 18) / 2;
        EsperarCaja(cajas[0], x0, 4.0, x0 + 18, 4.0 + c.alto);
        const QStringList textos = SoloTextos(t, 1);
        EXPECT_EQ(textos.contains(QStringLiteral("CALLE 1")), !c.compacto);
        EXPECT_TRUE(textos.contains(QStringLiteral("CONSTRUCTORA")));
        EXPECT_TRUE(textos.contains(QStringLiteral("LOS ALAMOS   ( / )")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Cot. 0  (Ped Nº 4711)")));
    }
    // With the schedule name empty, the quotation line drops its "(Ped Nº …)" part.
    Cabeceras[1].NombreCartilla.clear();
    float y = inicio;
    ImprimirEncabezadoCartilla(s, y, 1, true);
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("Cot. 0")));
}

// A seller name with accents, one with a hyphen and digits, and one made only of digits each go
// through saving and reopening. Each must come back unchanged and without any dialog.
TEST_F(PruebasEncabezadoPagina, LaListaDeUnaCartillaReabiertaMuestraSuVendedor) {
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA 1"), 1, {QStringLiteral("2 3/8 6")});
    for (const QString& vendedor : {QStringLiteral("José Núñez"), QStringLiteral("ANA-B 7"), QStringLiteral("12")}) {
        SCOPED_TRACE(vendedor.toStdString());
        // Saving runs under a default edition. Ivrel is set only afterwards for drawing the
        // header.
        EdicionActiva = Edicion{};
        Cabeceras[0].VendidoPor = vendedor;
        ArchivoCartilla = CarpetaPrograma() + QStringLiteral("/vendedor.kvz");
        GuardarCartilla(0, -1, 0, 0);
        ASSERT_FALSE(ErrorCompartido);
        // The name is overwritten before reopening, so any match afterwards can only come from the
        // file.
        Cabeceras[0].VendidoPor = QStringLiteral("otro");
        ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();

        // An edition whose code row names the seller.
        EdicionActiva.Ivrel = true;
        SuperficieImpresion t;
        t.StartDoc();
        float y = float(CmATwips(4.0f));
        ImprimirEncabezadoCartilla(t, y, 0, true);
        const QStringList textos = SoloTextos(t, 1);
        const QString codigo = QStringLiteral("    (Vendedor : ") + vendedor + QStringLiteral(" )");
        // The seller row must appear exactly once, with the spacing shown.
        EXPECT_EQ(textos.filter(codigo).size(), 1) << textos.join('|').toStdString();
    }
}

// The title cells are 1/2 (width 2, group 0) and Elemento. 3/8 has width 0, and 5/8 belongs to
// column group 1, so neither gets a title. The notes set beforehand must come back cleared.
TEST_F(PruebasEncabezadoPagina, ElInicioDeLasListasEnColumnasTitulaSoloSuGrupoYLimpiaLasNotas) {
    // Non-zero values are set first, so the checks below show that the page start resets them.
    GanchoElevado = true;
    AvisoPelosMalla = -1;
    AvisoTransporteMalla = -1;
    TablaListado.Dimensionar(1, 3);
    TablaListado.PonerTexto(0, 0, QStringLiteral("Elemento"));
    TablaListado.PonerTexto(0, 1, QStringLiteral("3/8"));
    TablaListado.PonerTexto(0, 2, QStringLiteral("1/2"));
    TablaListado.PonerTexto(0, 3, QStringLiteral("5/8"));
    // The 1/2 column is described by {6, 2, 0}, the 3/8 column by {6, 0, 0} and the 5/8 column by
    // {6, 2, 1}.
    ColumnasDePagina = {{2, 4, 0}, {6, 0, 0}, {6, 2, 0}, {6, 2, 1}};
    FilasDePagina = {{1, 9, 1}, {1, 10, 1}};
    ImprimirEncabezadoEspecial(s, QImage(), 0, QStringLiteral("RESUMEN"), 1, 0, 0, QStringLiteral("FIG-FOR-006"), false,
                               true, true);
    EXPECT_FALSE(GanchoElevado);
    EXPECT_EQ(AvisoPelosMalla, 0);
    EXPECT_EQ(AvisoTransporteMalla, 0);
    const QStringList textos = SoloTextos(s, 1);
    EXPECT_TRUE(textos.contains(QStringLiteral("Elemento")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1/2")));
    EXPECT_FALSE(textos.contains(QStringLiteral("3/8"))) << "a column of width 0 gets no title";
    EXPECT_FALSE(textos.contains(QStringLiteral("5/8"))) << "another column group";
    EXPECT_TRUE(textos.contains(QStringLiteral("RESUMEN")));
    // Only boxes from 9 cm to 10 cm are counted, the span given by `FilasDePagina`. Three such
    // boxes are expected.
    int cajasDeTitulo = 0;
    for (const CajaImpresa& c : CajasDePagina(s, 1))
        if (std::abs(c.y1 - 9) < Tolerancia && std::abs(c.y2 - 10) < Tolerancia) ++cajasDeTitulo;
    EXPECT_EQ(cajasDeTitulo, 3);
}

// The general edition prints the print settings' header text with no box. The build's edition
// prints the header box with `Cabecera1` and the list title instead of that text. Group B draws a
// four-box frame plus the list header block.
TEST_F(PruebasEncabezadoPagina, CadaEdicionTomaSuCabecera) {
    Cabecera1 = QStringLiteral("LINEA UNO");
    TituloEncabezado = QStringLiteral("LISTA");
    // The general edition: the header lines of the print settings, no header box.
    IniciarPagina(s, QImage(), QStringLiteral("TERCERA"), 1, 0, true, 0, QStringLiteral("FIG-FOR-008"), true, true);
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("TERCERA")));
    EXPECT_TRUE(CajasDePagina(s, 1).empty());

    // Torvalle: the header box with the list title.
    EdicionActiva = EdicionDeLaCompilacion();
    // Each edition draws on its own surface, so the counts of texts and boxes are not mixed.
    SuperficieImpresion t;
    t.StartDoc();
    IniciarPagina(t, QImage(), QStringLiteral("TERCERA"), 1, 0, true, 0, QStringLiteral("FIG-FOR-008"), true, true);
    const QStringList textos = SoloTextos(t, 1);
    EXPECT_TRUE(textos.contains(QStringLiteral("LINEA UNO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("LISTA")));
    EXPECT_FALSE(textos.contains(QStringLiteral("TERCERA")));
    ASSERT_EQ(CajasDePagina(t, 1).size(), 1u);
    EsperarCaja(CajasDePagina(t, 1)[0], 4.8, 3.15, 16.5, 5.15);

    // The document frame with the list header block.
    EdicionActiva = Edicion{};
    EdicionActiva.EdicionGrupoB = true;
    SuperficieImpresion m;
    m.StartDoc();
    IniciarPagina(m, QImage(), QStringLiteral("TERCERA"), 1, 0, true, 0, QStringLiteral("FIG-FOR-008"), true, true);
    EXPECT_EQ(CajasDePagina(m, 1).size(), 5u) << "four frame boxes and the list header block";
    EXPECT_TRUE(SoloTextos(m, 1).contains(QStringLiteral("CARTILLA:")));
}

namespace {
// Writes a small picture (PNG content, whatever the name) into the layout folder or elsewhere.
void EscribirImagen(const QString& ruta) {
    // The parent folder is created first. The picture is 8×8 gray and always saved as PNG,
    // whatever extension the path has. The ASSERT only leaves this helper.
    QDir().mkpath(QFileInfo(ruta).path());
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::gray);
    ASSERT_TRUE(imagen.save(ruta, "PNG"));
}

// Collects the image commands of one page and turns their corners from twips into cm, in the order
// they were recorded.
std::vector<CajaImpresa> ImagenesDePagina(const SuperficieImpresion& s, int pagina) {
    std::vector<CajaImpresa> r;
    for (const ComandoDibujo& c : s.Comandos(pagina))
        if (c.tipo == TipoComando::Imagen)
            r.push_back({TwipsACm(float(c.x1)), TwipsACm(float(c.y1)), TwipsACm(float(c.x2)), TwipsACm(float(c.y2))});
    return r;
}
}  // namespace

// A background picture or logo whose file is missing draws no image. An agua.dat present covers
// 0,0 to 21,28. The logo sits at its position with its width and height: 1 + 3 = 4 and 2 + 1.5 =
// 3.5.
TEST_F(PruebasEncabezadoPagina, LasImagenesQueFaltanSeOmitenYLasPresentesSeDibujanEnSuLugar) {
    const QString diseno = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
    struct Caso {
        const char* nombre;
        void (*preparar)(const QString& diseno, const QString& temporal);
        std::vector<CajaImpresa> esperadas;  // left, top, right, bottom in cm
    };
    const Caso casos[] = {
        {"Torvalle sin agua.dat", [](const QString&, const QString&) { EdicionActiva.Torvalle = true; }, {}},
        {"Torvalle con agua.dat",
         [](const QString& d, const QString&) {
             EdicionActiva.Torvalle = true;
             EscribirImagen(d + QStringLiteral("/agua.dat"));
         },
         {{0, 0, 21, 28}}},
        {"general sin logotipo",
         [](const QString&, const QString& t) { ArchivoLogo = t + QStringLiteral("/no esta.jpg"); }, {}},
        {"general con logotipo",
         [](const QString&, const QString& t) {
             ArchivoLogo = t + QStringLiteral("/logo.jpg");
             EscribirImagen(ArchivoLogo);
             PosicionXLogo = 1;
             PosicionYLogo = 2;
             AnchoLogo = 3;
             AltoLogo = 1.5f;
         },
         {{1, 2, 4, 3.5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VaciarPaginas();
        // Removing the layout folder makes sure an agua.dat written by an earlier case is gone.
        QDir(diseno).removeRecursively();
        c.preparar(diseno, CarpetaTemporal());
        SuperficieImpresion t;
        t.StartDoc();
        DibujarFondoDePagina(t);
        const auto imagenes = ImagenesDePagina(t, 1);
        ASSERT_EQ(imagenes.size(), c.esperadas.size());
        for (size_t i = 0; i < imagenes.size(); ++i) {
            EXPECT_NEAR(imagenes[i].x1, c.esperadas[i].x1, Tolerancia);
            EXPECT_NEAR(imagenes[i].y1, c.esperadas[i].y1, Tolerancia);
            // Right and bottom get 0.02 cm of room, since they come from width and height after
            // the conversion.
            EXPECT_NEAR(imagenes[i].x2, c.esperadas[i].x2, 0.02);
            EXPECT_NEAR(imagenes[i].y2, c.esperadas[i].y2, 0.02);
        }
    }
}

// For Ulmeta, the list background goes where the location file says, as left, top, right and
// bottom directly. A short or missing file makes it cover the whole letter page.
TEST_F(PruebasEncabezadoPagina, ElFondoDeLaListaSeUbicaPorSuArchivoOCubreLaPagina) {
    EdicionActiva.Ulmeta = true;
    QImage fondo(8, 8, QImage::Format_RGB32);
    fondo.fill(Qt::gray);
    const QString ubicacion = CarpetaTemporal() + QStringLiteral("/ubicacion.txt");
    struct Caso {
        QByteArray contenido;  // empty: no location file
        double izquierda, arriba, derecha, abajo;
    };
    // The letter page is 12240 × 15840 twips, which is 21.59 × 27.94 cm.
    const double anchoCarta = 12240 / 1440.0 * 2.54, altoCarta = 15840 / 1440.0 * 2.54;
    const Caso casos[] = {
        {"1 2\r\n11 22\r\n", 1, 2, 11, 22},
        {"1 2 11\r\n", 0, 0, anchoCarta, altoCarta},  // short: the whole page
        {"", 0, 0, anchoCarta, altoCarta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        // The location path is cleared each case, so the empty case really has no file.
        ArchivoUbicacionFondo.clear();
        if (!c.contenido.isEmpty()) {
            QFile f(ubicacion);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenido);
            // The file is closed before drawing, so its contents are on disk.
            f.close();
            ArchivoUbicacionFondo = ubicacion;
        }
        SuperficieImpresion t;
        t.StartDoc();
        IniciarPagina(t, fondo, QString(), 1, 0, true, 0, QString(), true, true);
        const auto imagenes = ImagenesDePagina(t, 1);
        // Other images may follow on the page. The background is expected to be the first one.
        ASSERT_GE(imagenes.size(), 1u);
        EXPECT_NEAR(imagenes[0].x1, c.izquierda, Tolerancia);
        EXPECT_NEAR(imagenes[0].y1, c.arriba, Tolerancia);
        EXPECT_NEAR(imagenes[0].x2, c.derecha, 0.02);
        EXPECT_NEAR(imagenes[0].y2, c.abajo, 0.02);
    }
}

// Resetting the page state clears the line notes, the document counter and the page base, so
// earlier values are not carried into the next rendering.
TEST_F(PruebasEncabezadoPagina, CadaRenderizadoEmpiezaSinNotasDeLinea) {
    GanchoElevado = true;
    AvisoPelosMalla = -1;
    AvisoTransporteMalla = -1;
    ContadorDocumentos = 3;
    BasePaginas = 7;
    ReiniciarEstadoDePaginas();
    EXPECT_FALSE(GanchoElevado);
    EXPECT_EQ(AvisoPelosMalla, 0);
    EXPECT_EQ(AvisoTransporteMalla, 0);
    EXPECT_EQ(ContadorDocumentos, 0);
    EXPECT_EQ(BasePaginas, 0);
}
