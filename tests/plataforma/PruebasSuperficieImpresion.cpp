// The print surface: measuring, text placement, shapes, pages and overlays, pictures by content,
// Code 39 barcodes read back by a real decoder, and PDF output read back by a real PDF reader.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "comun/ProcesoLimitado.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class Superficie : public PruebaKestra {};

constexpr double kPiSuperficie = 3.14159265358979;

// Arial's advance widths and vertical metrics in font units (2048 to the em), which the installed
// metric-compatible stand-in must reproduce.
constexpr double kUnidadesPorEm = 2048;

void EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

QByteArray BytesDeImagen(const QImage& imagen, const char* formato) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagen.save(&b, formato);
    return bytes;
}

bool OscuroSuperficie(const QImage& imagen, int x, int y) {
    if (x < 0 || y < 0 || x >= imagen.width() || y >= imagen.height()) return false;
    return qGray(imagen.pixel(x, y)) < 128;
}

// Runs a program with arguments (never through a shell); its standard output, or "" when it fails.
QString Ejecutar(const QString& programa, const QStringList& argumentos, int* codigo = nullptr) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(20000)) return QString();
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Superficie, AnchoYAltoDeTextoSiguenLasMetricasDeArial) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("Arial");
    s.FontSize(10);
    // "Hello": H 1479, e 1139, l 455, l 455, o 1139 units; 10 points are 200 twips.
    EXPECT_NEAR(s.TextWidth("Hello"), (1479 + 1139 + 455 + 455 + 1139) / kUnidadesPorEm * 200, 1.0);
    // One line: ascent 1854 + descent 434 + line gap 67.
    const double linea = (1854 + 434 + 67) / kUnidadesPorEm * 200;
    struct Caso {
        QString texto;
        double lineas;
    } casos[] = {{"x", 1}, {"", 1}, {"a\r\nb", 2}, {"a\rb\rc", 3}, {"a\r\n", 1}, {"\r\n", 1}};
    for (const Caso& c : casos) EXPECT_NEAR(s.TextHeight(c.texto), c.lineas * linea, 1.0) << c.texto.toStdString();
    // The widest line counts; fractional sizes scale the measure.
    EXPECT_DOUBLE_EQ(s.TextWidth("Hello\r\nHe"), s.TextWidth("Hello"));
    const double ancho10 = s.TextWidth("Hello");
    s.FontSize(7.5);
    EXPECT_NEAR(s.TextWidth("Hello"), ancho10 * 0.75, 0.5);
    EXPECT_DOUBLE_EQ(s.FontSize(), 7.5);
    EXPECT_EQ(s.TextWidth(""), 0);
}

TEST_F(Superficie, NombreDeFuenteSeLeeComoSeDioYSeBuscaSinMayusculas) {
    SuperficieImpresion s;
    s.FontSize(12);
    s.FontName("Arial");
    const double arial = s.TextWidth("Medida de prueba");
    s.FontName("ARIAL");
    EXPECT_EQ(s.FontName(), "ARIAL");
    EXPECT_DOUBLE_EQ(s.TextWidth("Medida de prueba"), arial);
    s.FontName("Times New Roman");
    EXPECT_EQ(s.FontName(), "Times New Roman");
    EXPECT_NE(s.TextWidth("Medida de prueba"), arial);
    s.FontName("Fuente que no existe");
    EXPECT_EQ(s.FontName(), "Fuente que no existe");
    EXPECT_GT(s.TextWidth("Medida de prueba"), 0);
    EXPECT_EQ(FuenteInstalada("arial"), "Liberation Sans");
    EXPECT_EQ(FuenteInstalada("times new roman"), "Liberation Serif");
    EXPECT_EQ(FuenteInstalada("Courier New"), "Liberation Mono");
    EXPECT_EQ(FuenteInstalada("dejavu sans"), "DejaVu Sans");
    // Bold is wider than regular.
    s.FontName("Arial");
    s.FontBold(true);
    EXPECT_GT(s.TextWidth("Medida de prueba"), arial);
}

TEST_F(Superficie, TextoEnLaPosicionActualYSaltosDeLinea) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("Arial");
    s.FontSize(10);
    s.TextColor(RGB(255, 0, 0));
    s.PenColor(RGB(0, 0, 255));
    const double linea = s.TextHeight("x");
    s.CurrentX(1000);
    s.CurrentY(2000);
    s.Print("Uno");
    // Without a line break the text leaves y where it was and x after the text.
    EXPECT_DOUBLE_EQ(s.CurrentY(), 2000);
    EXPECT_NEAR(s.CurrentX(), 1000 + s.TextWidth("Uno"), 1e-9);
    s.CurrentX(1000);
    s.Print("Dos\r\n");
    EXPECT_NEAR(s.CurrentY(), 2000 + linea, 1e-9);
    EXPECT_NEAR(s.CurrentX(), 1000, 1e-9);
    s.CurrentX(3000);
    s.Print("Tres\rCuatro");
    const auto& c = s.Comandos(1);
    ASSERT_EQ(c.size(), 4u);
    struct Esperado {
        QString texto;
        double x, y;
    } esperados[] = {
        {"Uno", 1000, 2000}, {"Dos", 1000, 2000}, {"Tres", 3000, 2000 + linea}, {"Cuatro", 3000, 2000 + 2 * linea}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].tipo, TipoComando::Texto);
        EXPECT_EQ(c[i].texto, esperados[i].texto);
        EXPECT_NEAR(c[i].x1, esperados[i].x, 1e-6) << i;
        EXPECT_NEAR(c[i].y1, esperados[i].y, 1e-6) << i;
        // The text colour is not the pen colour.
        EXPECT_EQ(c[i].colorTexto, RGB(255, 0, 0));
        EXPECT_EQ(c[i].fuente.nombre, "Arial");
    }
    EXPECT_EQ(s.PenColor(), RGB(0, 0, 255));
    // The readable recording names the call, its place, its text and the font state.
    EXPECT_EQ(s.Registro(1).first(), "Texto 1000,2000 \"Uno\" Arial 10 ---- color=255 angulo=0 alineacion=0");
    s.PenWidth(28);
    s.DrawLine(0, 10, 567, 1134);
    EXPECT_EQ(s.Registro(1).last(), "Linea 0,10 567,1134 lapiz=28,16711680,0");
}

TEST_F(Superficie, TextoGiradoGiraAlrededorDeSuEsquinaSuperiorIzquierda) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("Arial");
    s.FontSize(20);
    const double linea = s.TextHeight("x");
    const double ancho = s.TextWidth("ABC");
    // Reading upwards: the next line lies to the right, the text runs towards smaller y.
    s.TextAngle(900);
    s.CurrentX(5000);
    s.CurrentY(8000);
    s.Print("ABC\rDEF");
    s.TextAngle(-900);
    s.CurrentX(9000);
    s.CurrentY(2000);
    s.Print("ABC");
    const auto& c = s.Comandos(1);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[1].x1, 5000 + linea, 1e-6);
    EXPECT_NEAR(c[1].y1, 8000, 1e-6);
    EXPECT_EQ(c[1].angulo, 900);
    // Reading downwards the position moves down by the text's width.
    EXPECT_NEAR(s.CurrentX(), 9000, 1e-6);
    EXPECT_NEAR(s.CurrentY(), 2000 + ancho, 1e-6);

    // On paper: the upward text's ink lies right of x and above y; the downward text's left of x
    // and below y.
    const QImage imagen = s.ImagenDePagina(1, 72);
    auto tinta = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int y = int(y0 / 20); y < int(y1 / 20); ++y)
            for (int x = int(x0 / 20); x < int(x1 / 20); ++x) n += OscuroSuperficie(imagen, x, y);
        return n;
    };
    EXPECT_GT(tinta(5000, 8000 - ancho, 5000 + linea, 8000), 20);
    EXPECT_EQ(tinta(5000 - linea, 8000 - ancho, 5000, 8000), 0);
    EXPECT_EQ(tinta(5000, 8000, 5000 + linea, 8000 + ancho), 0);
    EXPECT_GT(tinta(9000 - linea, 2000, 9000, 2000 + ancho), 20);
    EXPECT_EQ(tinta(9000, 2000, 9000 + linea, 2000 + ancho), 0);
}

TEST_F(Superficie, CajasConEsquinasEnCualquierOrdenYRelleno) {
    auto imagen = [](double x1, double y1, double x2, double y2, int relleno) {
        SuperficieImpresion s;
        s.StartDoc();
        s.PenWidth(30);
        s.PenColor(RGB(0, 0, 0));
        s.BrushColor(RGB(0, 0, 255));
        s.BrushStyle(relleno);
        s.DrawRectangle(x1, y1, x2, y2);
        return s.ImagenDePagina(1, 72);
    };
    const QImage normal = imagen(1440, 1440, 4320, 2880, bsTransparent);
    EXPECT_EQ(imagen(4320, 2880, 1440, 1440, bsTransparent), normal);
    EXPECT_EQ(imagen(1440, 2880, 4320, 1440, bsTransparent), normal);
    // The outline is at 72, 72 .. 216, 144 pixels; the inside stays white unless filled.
    EXPECT_TRUE(OscuroSuperficie(normal, 72, 100));
    EXPECT_TRUE(OscuroSuperficie(normal, 216, 100));
    EXPECT_EQ(normal.pixelColor(140, 108), QColor(Qt::white));
    const QImage lleno = imagen(1440, 1440, 4320, 2880, bsSolid);
    EXPECT_EQ(lleno.pixelColor(140, 108), QColor(0, 0, 255));
    // An invisible pen leaves no outline.
    SuperficieImpresion s;
    s.StartDoc();
    s.PenStyle(psTransparent);
    s.DrawRectangle(1440, 1440, 4320, 2880);
    EXPECT_EQ(s.ImagenDePagina(1, 72).pixelColor(72, 100), QColor(Qt::white));
    // A radius rounds the corners: the corner point itself stays white.
    SuperficieImpresion r;
    r.StartDoc();
    r.PenWidth(30);
    r.DrawRectangle(1440, 1440, 4320, 2880, 400);
    const QImage redondeada = r.ImagenDePagina(1, 72);
    EXPECT_FALSE(OscuroSuperficie(redondeada, 72, 72));
    EXPECT_TRUE(OscuroSuperficie(redondeada, 72, 108));
}

TEST_F(Superficie, ArcosEnSentidoContrarioALasAgujasSobreElPapel) {
    struct Caso {
        double inicio, fin;    // degrees
        double barrido;        // degrees recorded
        double dentro, fuera;  // a direction on the arc and one off it (degrees, counter-clockwise)
    } casos[] = {
        {0, 90, 90, 45, 225},
        {270, 90, 180, 0, 180},  // passes through 0
        {-45, 90, 135, 0, 180},  // -45 stands for 315
        {90, 0, 270, 180, 45},
    };
    for (const Caso& c : casos) {
        SuperficieImpresion s;
        s.StartDoc();
        s.PenWidth(40);
        s.DrawCircle(2880, 2880, 1440, c.inicio * kPiSuperficie / 180, c.fin * kPiSuperficie / 180);
        ASSERT_EQ(s.Comandos(1).size(), 1u);
        EXPECT_EQ(s.Comandos(1)[0].tipo, TipoComando::Arco);
        EXPECT_NEAR(s.Comandos(1)[0].barrido * 180 / kPiSuperficie, c.barrido, 1e-6) << c.inicio << " " << c.fin;
        const QImage imagen = s.ImagenDePagina(1, 72);
        // The point at angle a lies at (cx + r cos a, cy - r sin a): 72 pixels from the centre.
        auto punto = [&](double grados) {
            const double a = grados * kPiSuperficie / 180;
            return OscuroSuperficie(imagen, qRound(144 + 72 * std::cos(a)), qRound(144 - 72 * std::sin(a)));
        };
        EXPECT_TRUE(punto(c.dentro)) << c.inicio << " " << c.fin;
        EXPECT_FALSE(punto(c.fuera)) << c.inicio << " " << c.fin;
    }
    // Equal angles draw nothing; a whole turn is a whole circle.
    SuperficieImpresion s;
    s.DrawCircle(2880, 2880, 1440, 1, 1);
    EXPECT_TRUE(s.Comandos(1).empty());
    s.DrawCircle(2880, 2880, 1440, -1, 6);
    ASSERT_EQ(s.Comandos(1).size(), 1u);
    EXPECT_EQ(s.Comandos(1)[0].tipo, TipoComando::Circulo);
}

TEST_F(Superficie, PaginasNuevasYReabiertasParaNumerar) {
    SuperficieImpresion s;
    s.StartDoc();
    EXPECT_EQ(s.PageCount(), 1);
    s.FontName("Arial");
    s.Print("primera");
    s.NewPage();
    s.Print("segunda");
    s.NewPage();
    s.Print("tercera");
    EXPECT_EQ(s.PageCount(), 3);
    for (int p = 1; p <= s.PageCount(); ++p) {
        s.StartOverlay(p);
        s.CurrentX(100);
        s.CurrentY(100);
        s.Print(QString::number(p) + " de " + QString::number(s.PageCount()));
        s.EndOverlay();
    }
    s.StartOverlay(7);  // outside the document: ignored
    s.Print("final");
    s.EndDoc();
    EXPECT_EQ(s.PageCount(), 3);
    const QString esperados[][3] = {{"primera", "1 de 3"}, {"segunda", "2 de 3"}, {"tercera", "3 de 3", "final"}};
    for (int p = 1; p <= 3; ++p) {
        QStringList textos;
        for (const ComandoDibujo& c : s.Comandos(p)) textos << c.texto;
        QStringList esperado;
        for (const QString& t : esperados[p - 1])
            if (!t.isEmpty()) esperado << t;
        EXPECT_EQ(textos, esperado) << p;
    }
    // A new document starts empty.
    s.StartDoc();
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_TRUE(s.Comandos(1).empty());
}

TEST_F(Superficie, TamanoYOrientacionDePagina) {
    SuperficieImpresion s;
    s.StartDoc();
    EXPECT_EQ(s.PageWidth(), 12240);
    EXPECT_EQ(s.PageHeight(), 15840);
    s.Orientation(orLandscape);
    EXPECT_EQ(s.PageWidth(), 15840);
    EXPECT_EQ(s.PageHeight(), 12240);
    s.DrawLine(0, 0, 100, 100);
    s.Orientation(orPortrait);  // applies to the next page: this one has drawing
    EXPECT_EQ(s.PageWidth(), 15840);
    s.NewPage();
    EXPECT_EQ(s.PageWidth(), 12240);
    s.PaperSize(11906, 16838);  // A4, still empty page
    EXPECT_EQ(s.PageHeight(), 16838);
    s.MarginLeft(0);
    s.MarginBottom(0);
    s.MarginHeader(360);
    EXPECT_EQ(s.MarginLeft(), 0);
    EXPECT_EQ(s.MarginBottom(), 0);
    EXPECT_EQ(s.MarginHeader(), 360);
    EXPECT_EQ(s.AnchoPagina(1), 15840);
    EXPECT_EQ(s.AltoPagina(2), 16838);
}

TEST_F(Superficie, ImagenesSeLeenPorSuContenido) {
    const QString carpeta = CarpetaTemporal();
    QImage muestra(40, 20, QImage::Format_RGB32);
    muestra.fill(QColor(200, 10, 10));
    EscribirArchivo(carpeta + "/agua.dat", BytesDeImagen(muestra, "PNG"));
    EscribirArchivo(carpeta + "/ETIQUETASPRODUCCION.LOGO", BytesDeImagen(muestra, "JPG"));
    EscribirArchivo(carpeta + "/FondoGenerales1.jpg", BytesDeImagen(muestra, "BMP"));
    EscribirArchivo(carpeta + "/roto.jpg", "esto no es una imagen");
    for (const char* nombre : {"agua.dat", "ETIQUETASPRODUCCION.LOGO", "FondoGenerales1.jpg"}) {
        const QImage leida = CargarImagen(carpeta + "/" + nombre);
        EXPECT_EQ(leida.size(), QSize(40, 20)) << nombre;
    }
    EXPECT_TRUE(CargarImagen(carpeta + "/roto.jpg").isNull());
    EXPECT_TRUE(CargarImagen(carpeta + "/falta.jpg").isNull());

    SuperficieImpresion s;
    s.StartDoc();
    s.DrawPicture(CargarImagen(carpeta + "/falta.jpg"), 0, 0, 1440, 1440);
    EXPECT_TRUE(s.Comandos(1).empty());
    s.X1(1440);
    s.Y1(1440);
    s.X2(2880);
    s.Y2(2160);
    s.Picture(CargarImagen(carpeta + "/agua.dat"));
    ASSERT_EQ(s.Comandos(1).size(), 1u);
    // Stretched to the drawing rectangle: 72..144 by 72..108 pixels at 72 dots per inch.
    const QImage pagina = s.ImagenDePagina(1, 72);
    EXPECT_EQ(pagina.pixelColor(108, 90), QColor(200, 10, 10));
    EXPECT_EQ(pagina.pixelColor(140, 104), QColor(200, 10, 10));
    EXPECT_EQ(pagina.pixelColor(150, 90), QColor(Qt::white));
    EXPECT_EQ(pagina.pixelColor(108, 112), QColor(Qt::white));
    // Shape code 2 draws a box in the drawing rectangle.
    s.DrawShape(2);
    ASSERT_EQ(s.Comandos(1).size(), 2u);
    EXPECT_EQ(s.Comandos(1)[1].tipo, TipoComando::Caja);
    EXPECT_EQ(s.Comandos(1)[1].x2, 2880);
    EXPECT_EQ(s.Comandos(1)[1].y2, 2160);
}

// Code 39: every character is five bars and four spaces; the start and stop character "*" is added.
TEST_F(Superficie, BarrasDeCodigo39) {
    struct Caso {
        QString texto;
        size_t caracteres;  // encoded characters, start and stop included
    } casos[] = {
        {"A", 3}, {"1234.12-2", 11}, {" 25 N4 L 6.00", 15}, {"1234_2.12-2", 14},  // "_" is a full-ASCII pair
    };
    for (const Caso& c : casos) {
        const auto barras = BarrasCodigo39(c.texto);
        EXPECT_EQ(barras.size(), c.caracteres * 5) << c.texto.toStdString();
        ASSERT_FALSE(barras.empty());
        EXPECT_NEAR(barras.front().first, 0, 1e-9);
        EXPECT_NEAR(barras.back().first + barras.back().second, 1, 1e-6);
    }
    // Lower case is upper-cased, not encoded as full-ASCII pairs.
    EXPECT_EQ(BarrasCodigo39("abc-1"), BarrasCodigo39("ABC-1"));
    // Characters outside ASCII cannot be encoded: nothing is drawn.
    EXPECT_TRUE(BarrasCodigo39(QString::fromUtf8("PIÑA")).empty());
    SuperficieImpresion s;
    EXPECT_FALSE(s.DrawBarcode39(0, 0, 1000, 500, QString::fromUtf8("PIÑA"), 0));
    EXPECT_FALSE(s.DrawBarcode39(0, 0, 0, 500, "A", 0));
    EXPECT_TRUE(s.Comandos(1).empty());
}

// The barcode font measures every character one fixed pitch wide, so a centred barcode is centred.
TEST_F(Superficie, FuenteDeCodigoDeBarrasMideConPasoFijo) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontName("ABRI BARCODE39WA");
    EXPECT_EQ(s.FontName().toUpper(), "ABRI BARCODE39WA");
    s.FontSize(22);
    EXPECT_DOUBLE_EQ(s.TextWidth("1234"), 4 * PasoCodigoBarras(22));
    EXPECT_DOUBLE_EQ(s.TextWidth("*1234*"), 6 * PasoCodigoBarras(22));
    EXPECT_DOUBLE_EQ(s.TextHeight("1234"), AltoCodigoBarras(22));
    s.TextAngle(900);
    s.CurrentX(1000);
    s.CurrentY(5000);
    s.Print("*abc*");
    ASSERT_EQ(s.Comandos(1).size(), 1u);
    const ComandoDibujo& c = s.Comandos(1)[0];
    EXPECT_EQ(c.tipo, TipoComando::Barras);
    EXPECT_EQ(c.texto, "ABC");
    EXPECT_EQ(c.angulo, 900);
    EXPECT_DOUBLE_EQ(c.ancho, 5 * PasoCodigoBarras(22));
    EXPECT_DOUBLE_EQ(c.alto, AltoCodigoBarras(22));
}

// The reader answers full-ASCII pairs as they stand; this turns them back into their characters
// (the Code 39 full-ASCII table).
QString DeshacerParesAscii(const QString& leido) {
    QString texto;
    for (qsizetype i = 0; i < leido.size(); ++i) {
        const QChar c = leido[i];
        if (i + 1 < leido.size() && QStringLiteral("$%/+").contains(c)) {
            const char l = leido[i + 1].toLatin1();
            char r = 0;
            if (c == '$' && l >= 'A' && l <= 'Z') r = char(l - 'A' + 1);
            if (c == '+' && l >= 'A' && l <= 'Z') r = char(l - 'A' + 'a');
            if (c == '/' && l >= 'A' && l <= 'O') r = char(l - 'A' + '!');
            if (c == '/' && l == 'Z') r = ':';
            if (c == '%' && l >= 'A' && l <= 'E') r = char(l - 'A' + 27);
            if (c == '%' && l >= 'F' && l <= 'J') r = char(l - 'F' + ';');
            if (c == '%' && l >= 'K' && l <= 'O') r = char(l - 'K' + '[');
            if (c == '%' && l >= 'P' && l <= 'T') r = char(l - 'P' + '{');
            if (c == '%' && l == 'V') r = '@';
            if (c == '%' && l == 'W') r = '`';
            if (r != 0) {
                texto += QLatin1Char(r);
                ++i;
                continue;
            }
        }
        texto += c;
    }
    return texto;
}

// Barcodes drawn as the label builders draw them, rendered at 300 dots per inch and read back by
// zbarimg, horizontal and vertical.
TEST_F(Superficie, CodigosDeBarrasSeLeenConUnLector) {
    const QString lector = QStandardPaths::findExecutable("zbarimg");
    if (lector.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    const QString textos[] = {"1234.12-2", "1234_2.12-2", " 25 N4 L 6.00"};
    for (int angulo : {0, 900}) {
        for (const QString& texto : textos) {
            SuperficieImpresion s;
            s.PaperSize(5 * 1440, 5 * 1440);
            s.StartDoc();
            s.FontName(FuenteCodigoBarras);
            s.FontSize(14);
            s.TextAngle(angulo);
            s.CurrentX(1440);
            s.CurrentY(angulo == 0 ? 1440 : 1440 + s.TextWidth("*" + texto + "*"));
            s.Print("*" + texto + "*");
            ASSERT_EQ(s.Comandos(1).size(), 1u);
            const QString png = CarpetaTemporal() + "/barras.png";
            ASSERT_TRUE(s.ImagenDePagina(1, 300).save(png));
            int codigo = -1;
            const QString leido = Ejecutar(lector, {"--raw", "-q", png}, &codigo);
            EXPECT_EQ(codigo, 0);
            QString sinFinal = leido;
            while (sinFinal.endsWith(QLatin1Char('\n')) || sinFinal.endsWith(QLatin1Char('\r'))) sinFinal.chop(1);
            EXPECT_EQ(DeshacerParesAscii(sinFinal), texto.toUpper()) << texto.toStdString() << " angle " << angulo;
        }
    }
}

TEST_F(Superficie, PDFNoEscritoSeInforma) {
    SuperficieImpresion s;
    QString error;
    EXPECT_FALSE(s.EscribirPDF(CarpetaTemporal() + "/vacio.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
    s.StartDoc();
    s.Print("hola");
    error.clear();
    EXPECT_FALSE(s.EscribirPDF(CarpetaTemporal() + "/no/existe/salida.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder in the way of the file.
    const QString carpeta = CarpetaTemporal() + "/ocupado.pdf";
    QDir().mkpath(carpeta);
    error.clear();
    EXPECT_FALSE(s.EscribirPDF(carpeta, &error));
    EXPECT_FALSE(error.isEmpty());
    // A successful write replaces the previous file.
    const QString ruta = CarpetaTemporal() + "/bien.pdf";
    EscribirArchivo(ruta, "anterior");
    EXPECT_TRUE(s.EscribirPDF(ruta, &error)) << error.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

// A document of many pages full of texts and rules, each page numbered.
void LlenarPaginas(SuperficieImpresion& s, int paginas) {
    s.StartDoc();
    for (int p = 1; p <= paginas; ++p) {
        if (p > 1) s.NewPage();
        s.CurrentX(1000);
        s.CurrentY(800);
        s.Print(QStringLiteral("Pagina %1 de %2").arg(p).arg(paginas));
        for (int fila = 0; fila < 60; ++fila) {
            s.CurrentX(1000 + 7.5 * (fila % 3));
            s.CurrentY(1200 + 230.3 * fila);
            s.Print(QStringLiteral("E-%1  %2 kg  3/4 L=3.30 (Total=6) W=7.39 WT=22.17kg")
                        .arg(p * 100 + fila)
                        .arg(1.25 * fila, 0, 'f', 2));
            s.DrawLine(1000, 1400 + 230.3 * fila, 11000, 1400 + 230.3 * fila);
        }
    }
    s.EndDoc();
}

TEST_F(Superficie, PDFDeMuchasPaginasSeEscribeEntero) {
    const QString lector = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (lector.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    SuperficieImpresion s;
    LlenarPaginas(s, 250);
    const QString ruta = CarpetaTemporal() + "/largo.pdf";
    EscribirArchivo(ruta, "anterior");
    QString error;
    ASSERT_TRUE(s.EscribirPDF(ruta, &error)) << error.toStdString();
    // More than a few hundred kilobytes, so written in several parts, and every page read back.
    EXPECT_GT(QFileInfo(ruta).size(), 600 * 1024);
    for (int p : {1, 125, 250}) {
        const QString texto =
            Ejecutar(lector, {"-f", QString::number(p), "-l", QString::number(p), ruta, "-"}, nullptr);
        EXPECT_TRUE(texto.contains(QStringLiteral("Pagina %1 de 250").arg(p))) << p;
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("E-%1\\s+73\\.75 kg").arg(p * 100 + 59))))
            << texto.toStdString();
    }
    EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden), QStringList{"largo.pdf"});
}

TEST_F(Superficie, PDFQueNoCabeDejaElArchivoAnterior) {
    SuperficieImpresion s;
    LlenarPaginas(s, 40);
    const QString ruta = CarpetaTemporal() + "/lleno.pdf";
    EscribirArchivo(ruta, "anterior");
    // A file-size limit far below the document: the writing stops part way, is answered as failed
    // with the system's reason in Spanish, and neither the target nor a temporary file is left cut
    // short.
    LimiteDeArchivo limite(64 * 1024);
    ASSERT_TRUE(limite.Puesto());
    QString error;
    const bool escrito = s.EscribirPDF(ruta, &error);
    limite.Quitar();
    EXPECT_FALSE(escrito);
    EXPECT_EQ(error, QStringLiteral("El archivo es demasiado grande"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
    EXPECT_EQ(QDir(CarpetaTemporal()).entryList(QDir::Files | QDir::Hidden), QStringList{"lleno.pdf"});
}

TEST_F(Superficie, CadaPaginaTerminadaSeAvisaConSuDibujoCompleto) {
    SuperficieImpresion s;
    // Each notice: the pages finished, and the texts of the last finished page as it stands then.
    std::vector<std::pair<int, QStringList>> avisos;
    s.AvisoPaginaTerminada([&](int terminadas) {
        QStringList textos;
        for (const ComandoDibujo& c : s.Comandos(terminadas)) textos << c.texto;
        avisos.emplace_back(terminadas, textos);
        EXPECT_EQ(s.PaginasTerminadas(), terminadas);
    });
    s.FontName("Arial");
    s.StartDoc();
    s.StartDoc();  // a document started again before anything was drawn finishes no page
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(s.PaginasTerminadas(), 0) << "the open page is still being drawn";
    s.Print("uno");
    s.Print("uno bis");
    s.NewPage();
    s.Print("dos");
    s.NewPage();
    EXPECT_EQ(s.PaginasTerminadas(), 2);
    s.Print("tres");
    s.EndDoc();
    EXPECT_EQ(s.PaginasTerminadas(), 3);
    // Numbering over finished pages tells nothing more.
    s.StartOverlay(1);
    s.Print("1 de 3");
    s.EndOverlay();
    const std::vector<std::pair<int, QStringList>> esperados = {{1, {"uno", "uno bis"}}, {2, {"dos"}}, {3, {"tres"}}};
    EXPECT_EQ(avisos, esperados);
    // A document that is ended and started afresh counts from nothing.
    avisos.clear();
    s.StartDoc();
    s.EndDoc();
    EXPECT_EQ(avisos, (std::vector<std::pair<int, QStringList>>{{1, {}}}));
    // Without a notice nobody is told and nothing fails.
    s.AvisoPaginaTerminada(nullptr);
    s.StartDoc();
    s.NewPage();
    s.EndDoc();
    EXPECT_EQ(avisos.size(), 1u);
}

TEST_F(Superficie, ElAnchoDeUnTextoDependeDeTodaLaFuenteAunqueSeMidaDeNuevo) {
    // The same texts measured in fonts that differ in one property each, twice over in another
    // order: every measure of the second round equals the first, and each property changes it.
    SuperficieImpresion s;
    struct Caso {
        const char* nombre;
        double tamano;
        bool negrita, cursiva;
    } casos[] = {{"Arial", 10, false, false},
                 {"Arial", 12, false, false},
                 {"Arial", 10, true, false},
                 {"Times New Roman", 10, false, false},
                 {"Courier New", 10, false, false}};
    const QStringList textos = {"WWW mmm", "Hello", "1234.50", "WWW mmm\rii"};
    const auto medir = [&](const Caso& c, const QString& t) {
        s.FontName(c.nombre);
        s.FontSize(c.tamano);
        s.FontBold(c.negrita);
        s.FontItalic(c.cursiva);
        return s.TextWidth(t);
    };
    std::vector<std::vector<double>> primera;
    for (const Caso& c : casos) {
        primera.emplace_back();
        for (const QString& t : textos) primera.back().push_back(medir(c, t));
    }
    for (size_t i = std::size(casos); i-- > 0;)
        for (qsizetype t = textos.size(); t-- > 0;)
            EXPECT_DOUBLE_EQ(medir(casos[i], textos[t]), primera[i][size_t(t)]) << casos[i].nombre << " " << t;
    for (size_t i = 1; i < std::size(casos); ++i)
        EXPECT_NE(primera[i][0], primera[0][0]) << casos[i].nombre << " " << casos[i].tamano;
    // The widest line of a text with a break counts.
    EXPECT_DOUBLE_EQ(primera[0][3], primera[0][0]);
    EXPECT_NEAR(primera[1][1], primera[0][1] * 1.2, 0.5);
}

}  // namespace
