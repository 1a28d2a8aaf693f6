// Production labels: the sheet grid of their design, the texts of a label area by area, the labels
// of a line divided by element, the rows without lengths, the colour mark, the sheets a run fills
// across lists, and the sample schedule's labels in a PDF with their barcodes read back.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "etiquetas/EntornoEtiquetas.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/EtiquetasProduccion.h"
#include "paginas/HojaEtiquetas.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class PruebasEtiquetasProduccion : public PruebaEtiquetas {
protected:
    void SetUp() override {
        PruebaEtiquetas::SetUp();
        RegistrarEtiquetasProduccion(ImprimirEtiquetasProduccion);
    }

    // A 10 x 5 cm label with 0.5 cm margins; text areas 4.5 cm wide, 8 points, in two columns of
    // lines 0.5 cm apart, so no text is shrunk.
    static void Diseno() {
        DisenoEtiqueta& d = DisenoEtiquetaProduccion;
        d.AnchoEtiqueta = 10;
        d.AlturaEtiqueta = 5;
        d.MargenIzquierdo = d.MargenSuperior = 0.5f;
        for (int a = 0; a < NumeroAreasTexto; ++a)
            d.AreasTexto[size_t(a)] = {a < 8 ? 0.2f : 5.0f, 0.5f * float(a % 8 + 1), 4.5f, 8};
        d.AreasImagen[AreaDiagrama] = {5.2f, 4.2f, 4.5f, 0.7f};
    }

    // Slot 0 numbered 1234, customer, work, purchase-order reference and list name; bar type 1/2 of 1 kg per metre, so
    // a piece weighs its length in kg.
    static void Cartilla() {
        PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
        NumerosDeCartillas[0] = 1234;
        Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA");
        Cabeceras[0].NombreObra = QStringLiteral("OBRA NORTE");
        Cabeceras[0].Referencia = QStringLiteral("OC-77");
        Cabeceras[0].NombreCartilla = QStringLiteral("PED-55");
    }
};

// The text printed in area a of the label whose top-left corner is (x, y) cm, or "" when none.
QString TextoEnArea(const SuperficieImpresion& s, int pagina, int a, double x, double y) {
    const AreaEtiqueta& area = DisenoEtiquetaProduccion.AreasTexto[size_t(a)];
    for (const TextoEtiqueta& t : TextosEnPagina(s, pagina)) {
        // The area's Y is the text's foot; an 8-point text is about 0.3 cm high.
        const double pie = y + area.Y;
        if (std::fabs(t.x - (x + area.X)) < 0.02 && t.y < pie - 0.1 && t.y > pie - 0.5) return t.texto;
    }
    return QString();
}

// A Code 39 reading in its full-ASCII meaning: "/O" is "/", "/A".."/L" are "!".."," and so on.
QString AsciiCompleto(const QString& leido) {
    QString r;
    for (qsizetype i = 0; i < leido.size(); ++i) {
        const QChar c = leido[i];
        if (i + 1 < leido.size() && (c == u'/' || c == u'+' || c == u'$' || c == u'%')) {
            const char16_t n = leido[i + 1].unicode();
            if (n >= u'A' && n <= u'Z') {
                ++i;
                if (c == u'/')
                    r += QChar(char16_t(u'!' + (n - u'A')));
                else if (c == u'+')
                    r += QChar(char16_t(u'a' + (n - u'A')));
                else if (c == u'$')
                    r += QChar(char16_t(1 + (n - u'A')));
                else
                    r += QChar(char16_t(u'[' + (n - u'A')));
                continue;
            }
        }
        r += c;
    }
    return r;
}

TEST(RejillaEtiquetasProduccion, SoloCuentaLugaresCuyaEtiquetaCabeEnLaHoja) {
    // Letter sheet 21.59 x 27.94 cm. A label starts one margin inside its place, so the last column
    // and row must end on the sheet: 2 + (n - 1) margins + n sizes <= the sheet.
    struct Caso {
        float ancho, alto, mx, my;
        int porFila, filas;
    };
    const Caso casos[] = {
        {10, 5, 0.5f, 0.5f, 2, 4},  // a fifth row would run from 23.0 to 28.0
        {5, 3, 0.5f, 0, 3, 9},      // a top margin of 0 packs the rows
        {30, 40, 1, 1, 1, 1},       // larger than the sheet: still one label
        {6.5f, 8.5f, 1, 1, 2, 2},   // (21.59 - 1) / 7.5 = 2.7 and (27.94 - 1) / 9.5 = 2.8
        {3, 2, 0, 0, 7, 13},        // no margins: 21.59 / 3 and 27.94 / 2
    };
    for (const Caso& c : casos) {
        DisenoEtiquetaProduccion = DisenoEtiqueta{};
        DisenoEtiquetaProduccion.AnchoEtiqueta = c.ancho;
        DisenoEtiquetaProduccion.AlturaEtiqueta = c.alto;
        DisenoEtiquetaProduccion.MargenIzquierdo = c.mx;
        DisenoEtiquetaProduccion.MargenSuperior = c.my;
        SuperficieImpresion s;
        CalcularEtiquetasProduccionPorHoja(s);
        EXPECT_EQ(EtiquetasPorFila, c.porFila) << c.ancho;
        EXPECT_EQ(FilasPorHoja, c.filas) << c.alto;
        EXPECT_EQ(EtiquetasPorHoja, c.porFila * c.filas);
    }
    DisenoEtiquetaProduccion = DisenoEtiqueta{};
}

TEST_F(PruebasEtiquetasProduccion, LugarTresDeUnaHojaDeDosPorFila) {
    Diseno();
    SuperficieImpresion s;
    CalcularEtiquetasProduccionPorHoja(s);
    ASSERT_EQ(EtiquetasPorFila, 2);
    EXPECT_NEAR(CalcularPosicionXEtiquetaProduccion(3), 0.5, 1e-5);
    EXPECT_NEAR(CalcularPosicionYEtiquetaProduccion(3), 6.0, 1e-5);
    EXPECT_NEAR(CalcularPosicionXEtiquetaProduccion(2), 11.0, 1e-5);
}

TEST_F(PruebasEtiquetasProduccion, TextosDeUnaEtiquetaPorArea) {
    Diseno();
    Cartilla();
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 2, {QStringLiteral("5 1/2 3.00")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasProduccion(s, 0, true);
    ASSERT_EQ(s.PageCount(), 1);
    // The first label lies two margins from the sheet's corner.
    const double x = 1.0, y = 1.0;
    const QString lista = NumeroConsecutivo(0);
    struct Esperado {
        int area;
        QString texto;
    };
    const Esperado esperados[] = {
        {AreaCantidad, QStringLiteral(" 10")},
        {AreaCliente, QStringLiteral("CONSTRUCTORA")},
        {AreaColada, QString()},
        {AreaDiametro, QStringLiteral("1/2")},
        {AreaFy, QStringLiteral("420")},
        {AreaNumeroLinea, QStringLiteral("  1")},
        {AreaUbicacion, QString()},                          // only when labels are divided by element
        {AreaLineaDefinicion, QStringLiteral(" 10 1/2 3")},  // the row keeps the canonical line
        {AreaLongitudTeorica, QStringLiteral(" 3")},
        {AreaNoCartilla, lista},
        {AreaNoPedido, QStringLiteral("PED-55")},  // the list name, not the purchase-order reference
        {AreaObra, QStringLiteral("OBRA NORTE")},
        {AreaPesoUnitario, QStringLiteral(" 3.00")},
        {AreaPesoTotal, QStringLiteral(" 30.00")},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(TextoEnArea(s, 1, e.area, x, y), e.texto) << e.area;
    // The run leaves text styles 6 and 12 as they were.
    EXPECT_EQ(EstilosTexto[6].Tamano, 10);
    EXPECT_EQ(EstilosTexto[12].Tamano, 10);
}

TEST_F(PruebasEtiquetasProduccion, LineaEnTresElementosDivididaPorElemento) {
    Diseno();
    Cartilla();
    DividirEtiquetas = true;
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("2 1/2 3.00")});
    PonerElementoEtiquetas(0, 2, QStringLiteral("V-2"), 1, {QStringLiteral("3 1/2 3.00")});
    PonerElementoEtiquetas(0, 3, QStringLiteral("C-1"), 2, {QStringLiteral("2 1/2 3.00")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasProduccion(s, 0, true);
    ASSERT_EQ(s.PageCount(), 1);
    // Places 1, 2 and 3: two labels across, the third below the first.
    const double xs[] = {1.0, 11.5, 1.0}, ys[] = {1.0, 1.0, 6.5};
    const char* numeros[] = {"  1-1", "  1-2", "  1-3"};
    const char* ubicaciones[] = {"2 En V-1", "3 En V-2", "4 En C-1"};
    const char* lineas[] = {" 2 1/2 3", " 3 1/2 3", " 4 1/2 3"};
    const char* totales[] = {" 6.00", " 9.00", " 12.00"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TextoEnArea(s, 1, AreaNumeroLinea, xs[k], ys[k]), QString::fromLatin1(numeros[k]));
        EXPECT_EQ(TextoEnArea(s, 1, AreaUbicacion, xs[k], ys[k]), QString::fromLatin1(ubicaciones[k]));
        EXPECT_EQ(TextoEnArea(s, 1, AreaLineaDefinicion, xs[k], ys[k]), QString::fromLatin1(lineas[k]));
        EXPECT_EQ(TextoEnArea(s, 1, AreaPesoTotal, xs[k], ys[k]), QString::fromLatin1(totales[k]));
        // The row's total on every label.
        EXPECT_EQ(TextoEnArea(s, 1, AreaCantidad, xs[k], ys[k]), QStringLiteral(" 9"));
    }
}

TEST_F(PruebasEtiquetasProduccion, LineaEnUnElementoDivididaSinSufijo) {
    Diseno();
    Cartilla();
    DividirEtiquetas = true;
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 3, {QStringLiteral("2 1/2 3.00")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasProduccion(s, 0, true);
    EXPECT_EQ(TextoEnArea(s, 1, AreaNumeroLinea, 1, 1), QStringLiteral("  1"));
    EXPECT_EQ(TextoEnArea(s, 1, AreaUbicacion, 1, 1), QStringLiteral("6 En V-1"));
    EXPECT_EQ(TextoEnArea(s, 1, AreaLineaDefinicion, 1, 1), QStringLiteral(" 6 1/2 3"));
    EXPECT_EQ(NumeroEtiquetaEnHoja, 1);
}

TEST_F(PruebasEtiquetasProduccion, PiezasDeUnaDescripcionPorElemento) {
    Filas.NumeroFilas = 1;
    Filas.CantidadFila[1] = 12;
    Filas.DescripcionFila[1] = QStringLiteral("[  5 En V-1  ].[  7 En C-2  ].");
    EXPECT_EQ(PiezasDeFilaProduccion(1), (std::vector<QString>{QStringLiteral("{ 12")}));
    DividirEtiquetas = true;
    EXPECT_EQ(PiezasDeFilaProduccion(1),
              (std::vector<QString>{QStringLiteral("[  5 En V-1  ]"), QStringLiteral("[  7 En C-2  ]")}));
    // More elements than any fixed table would hold: the list grows.
    QString larga;
    for (int i = 1; i <= 700; ++i) larga += QStringLiteral("[  1 En E-%1  ].").arg(i);
    Filas.DescripcionFila[1] = larga;
    const std::vector<QString> piezas = PiezasDeFilaProduccion(1);
    ASSERT_EQ(piezas.size(), 700u);
    EXPECT_EQ(piezas.back(), QStringLiteral("[  1 En E-700  ]"));
    Filas.DescripcionFila[1].clear();
    EXPECT_TRUE(PiezasDeFilaProduccion(1).empty());
}

TEST_F(PruebasEtiquetasProduccion, ComillasYBlancosDobles) {
    EXPECT_EQ(LimpiarTextoEtiquetaProduccion(QStringLiteral(" 4   1/2 3.00 \"A\"    B")),
              QStringLiteral(" 4 1/2 3.00 A B"));
}

TEST_F(PruebasEtiquetasProduccion, MallasYConectoresSinLongitudes) {
    Diseno();
    Cartilla();
    PonerMallaEtiquetas(1, QStringLiteral("M-131"), 5, 5, 2.08f);
    Mallas[1].Fy = 490;
    PonerElementoEtiquetas(
        0, 1, QStringLiteral("L-1"), 1,
        {QStringLiteral("2 M M-131 2.35X6"), QStringLiteral("4 CONECTOR"), QStringLiteral("5 1/2 3.00")});
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasProduccion(s, 0, true);
    ASSERT_EQ(s.PageCount(), 1);
    // Find each row's label by its designation, places 1..3.
    const double xs[] = {1.0, 11.5, 1.0}, ys[] = {1.0, 1.0, 6.5};
    int vistas = 0;
    for (int k = 0; k < 3; ++k) {
        const QString designacion = TextoEnArea(s, 1, AreaDiametro, xs[k], ys[k]);
        const QString teorica = TextoEnArea(s, 1, AreaLongitudTeorica, xs[k], ys[k]);
        const QString corte = TextoEnArea(s, 1, AreaLongitudCorte, xs[k], ys[k]);
        const QString fy = TextoEnArea(s, 1, AreaFy, xs[k], ys[k]);
        if (designacion == QStringLiteral("M-131")) {
            ++vistas;
            EXPECT_EQ(fy, QStringLiteral("490"));
            EXPECT_TRUE(teorica.isEmpty() && corte.isEmpty()) << teorica.toStdString() << corte.toStdString();
        } else if (designacion == QStringLiteral("Conector")) {
            ++vistas;
            EXPECT_TRUE(fy.isEmpty());
            EXPECT_TRUE(teorica.isEmpty() && corte.isEmpty()) << teorica.toStdString() << corte.toStdString();
        } else {
            ++vistas;
            EXPECT_EQ(designacion, QStringLiteral("1/2"));
            EXPECT_EQ(teorica, QStringLiteral(" 3"));
        }
    }
    EXPECT_EQ(vistas, 3);
}

TEST_F(PruebasEtiquetasProduccion, MarcaDeColorSoloConAlturaYPosicion) {
    Diseno();
    Cartilla();
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("5 1/2 3.00")});
    struct Caso {
        AreaEtiqueta area;
        bool marca;
    };
    const Caso casos[] = {{{0.2f, 0.2f, 1, 0.5f}, true}, {{0.2f, 0, 1, 0.5f}, false}, {{0.2f, 0.2f, 1, 0}, false}};
    for (const Caso& c : casos) {
        DisenoEtiquetaProduccion.AreasImagen[AreaColorBanco] = c.area;
        NumeroEtiquetaEnHoja = 1;
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEtiquetasProduccion(s, 0, true);
        int marcas = 0;
        for (const ComandoDibujo& r : ComandosDeTipo(s, 1, TipoComando::Caja))
            if (r.estiloRelleno == bsSolid && r.estiloLapiz == psTransparent &&
                std::fabs(r.x2 - r.x1 - 1440.0 / 2.54) < 2)
                ++marcas;
        EXPECT_EQ(marcas, c.marca ? 1 : 0) << c.area.Y << " " << c.area.Tamano;
    }
}

TEST_F(PruebasEtiquetasProduccion, SeisEtiquetasLlenanUnaHojaSinAbrirOtraAlFinal) {
    // 9 x 8 cm labels with 0.5 cm margins: two across and three down, six to a sheet.
    DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    d.AnchoEtiqueta = 9;
    d.AlturaEtiqueta = 8;
    d.MargenIzquierdo = d.MargenSuperior = 0.5f;
    d.AreasTexto[AreaNumeroLinea] = {0.2f, 0.5f, 8, 8};
    Cartilla();
    QStringList lineas;
    for (int i = 1; i <= 6; ++i) lineas << QStringLiteral("1 1/2 %1.00").arg(i);
    PonerElementoEtiquetas(0, 1, QStringLiteral("V-1"), 1, lineas);
    PonerElementoEtiquetas(1, 1, QStringLiteral("V-9"), 1, {QStringLiteral("1 1/2 7.00")});

    SuperficieImpresion sola;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(sola, {0}, VistaEtiquetas::Produccion, QString()));
    EXPECT_EQ(EtiquetasPorHoja, 6);
    EXPECT_EQ(sola.PageCount(), 1);
    EXPECT_EQ(NumeroEtiquetaEnHoja, 6);

    SuperficieImpresion dos;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(dos, {0, 1}, VistaEtiquetas::Produccion, QString()));
    ASSERT_EQ(dos.PageCount(), 2);
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
    // The second list starts at place 1 of the new sheet: two margins from its corner.
    bool enLugarUno = false;
    for (const TextoEtiqueta& t : TextosEnPagina(dos, 2))
        if (t.texto == QStringLiteral("  1") && std::fabs(t.x - 1.2) < 0.02 && t.y < 1.5) enLugarUno = true;
    EXPECT_TRUE(enLugarUno);
}

TEST_F(PruebasEtiquetasProduccion, ListaSinLineasNoImprimeNada) {
    Diseno();
    NumeroEtiquetaEnHoja = 4;
    NumeroHojaEtiquetas = 2;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasProduccion(s, 0, false);
    EXPECT_EQ(NumeroEtiquetaEnHoja, 4);
    EXPECT_EQ(NumeroHojaEtiquetas, 2);
    EXPECT_TRUE(TextosDePagina(s, 1).isEmpty());
}

TEST_F(PruebasEtiquetasProduccion, EtiquetasDeLaCartillaDeEjemploEnPdfConCodigos) {
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    ASSERT_FALSE(ErrorCompartido);
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    ASSERT_EQ(exito, -1);
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    ASSERT_TRUE(HacerGrupoImpresion());
    // A 10 x 6.5 cm label: texts on the left, the figure on the right, the line barcode across the
    // top and the production barcode across the foot.
    DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    d = DisenoEtiqueta{};
    d.AnchoEtiqueta = 10;
    d.AlturaEtiqueta = 6.5f;
    d.MargenIzquierdo = d.MargenSuperior = 0.4f;
    d.AreasTexto[AreaNumeroLinea] = {0.2f, 2.4f, 1.5f, 12};
    d.AreasTexto[AreaDiametro] = {1.8f, 2.4f, 1.5f, 12};
    d.AreasTexto[AreaLineaDefinicion] = {0.2f, 3.0f, 9.6f, 8};
    d.AreasTexto[AreaObra] = {0.2f, 3.5f, 4.5f, 7};
    d.AreasTexto[AreaNoCartilla] = {0.2f, 4.0f, 4.5f, 7};
    d.AreasTexto[AreaPesoTotal] = {0.2f, 4.5f, 4.5f, 7};
    d.AreasImagen[AreaDiagrama] = {4.8f, 1.9f, 5, 2.7f};
    d.AreasImagen[AreaColorBanco] = {9.2f, 0.1f, 0.7f, 0.7f};
    d.AreasImagen[AreaBarrasLinea] = {0.1f, 0.1f, 9, 1.7f};
    d.AreasImagen[AreaBarrasProduccion] = {0.1f, 4.7f, 9.8f, 1.7f};
    NumerosDeCartillas[0] = 1234;

    SuperficieImpresion s;
    const QString ruta = CarpetaTemporal() + QStringLiteral("/produccion.pdf");
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Produccion, ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_PRODUCCION");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    // 10.4 x 6.9 cm places: two across, three down; one label per row.
    EXPECT_EQ(EtiquetasPorHoja, 6);
    const int filas = Filas.NumeroFilas;
    ASSERT_GT(filas, 6);
    EXPECT_EQ(s.PageCount(), (filas + 5) / 6);
    const QString texto = TextoDePdf(ruta);
    EXPECT_EQ(int(texto.count(QStringLiteral("LOS ALAMOS"))), filas);
    // The first sheet: per label the list number, "." and the item text, and the line text with a
    // single blank between its words.
    const QString lista = NumeroConsecutivo(0);
    QStringList esperados;
    for (int r = 1; r <= 6; ++r) {
        esperados << lista + QStringLiteral(".  ") + QString::number(r);
        QString linea =
            QString::number(Filas.CantidadFila[size_t(r)]) + QStringLiteral(" ") + Filas.TextoFila[size_t(r)];
        linea.remove(QLatin1Char('"'));
        esperados << linea.simplified();  // the reader trims the leading blank
    }
    esperados.sort();
    QStringList codigos;
    for (const QString& c : CodigosDePdf(ruta, 1, CarpetaTemporal())) codigos << AsciiCompleto(c);
    codigos.sort();
    EXPECT_EQ(codigos, esperados);
}

}  // namespace
