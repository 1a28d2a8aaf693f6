// The preview's quotation and continuous-label views on the shipped sample schedule, written to PDF
// and read back, and the logo each edition's rendering prints. With KESTRA_PDF_VISTAS set to a
// folder, the PDFs are also copied there to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <cmath>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CatalogoPrueba.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Cotizacion.h"
#include "erp/Precios.h"
#include "paginas/EntornoPaginas.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/ImagenesVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// Renders the quotation and label views of the shipped sample, plus a header logo, then checks the
// drawing commands on the SuperficieImpresion and the text read back from a PDF written from it.
// Command coordinates are twips; CmSalida turns them into centimetres to compare with layouts
// given in cm, and Imagenes keeps a page's picture commands. The fixture opens the sample as the
// other rendering tests do and clears the recorded dialogs, so only dialogs raised by the view
// under test count. Layout files and pictures are written into the folder Diseno names before
// rendering. LogoDeCadaEdicion only calls SoporteLogoDeEdicion and inspects the shared picture
// holders it changes.
double CmSalida(double twips) {
    // There are 1440 twips and 2.54 cm to an inch, so 1440 twips give 2.54 cm and a 2 cm logo
    // spans about 1134 twips.
    return twips / 1440.0 * 2.54;
}

// Keeps only the picture commands of one page, in the order Comandos yields them.
std::vector<ComandoDibujo> Imagenes(const SuperficieImpresion& s, int pagina) {
    std::vector<ComandoDibujo> r;
    for (const ComandoDibujo& c : s.Comandos(pagina))
        if (c.tipo == TipoComando::Imagen) r.push_back(c);
    return r;
}

class VistasDeSalida : public PruebaPaginas {
protected:
    void AbrirEjemplo() {
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
        ASSERT_EQ(NumeroElementos[0], 5);
        ASSERT_TRUE(HacerGrupoImpresion());
        // Dialogs raised while opening are cleared so the checks below count only those of the
        // view.
        dialogos.Limpiar();
    }
    // The tests write the layout file and the logo pictures the views are expected to pick up into
    // this folder.
    QString Diseno() const { return CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files"); }
    // Writes a solid-colour picture in PNG form whatever the extension, so the .dat names hold PNG
    // data. The pixel size given is what later checks use to tell pictures apart, e.g. 86 × 34.
    void Imagen(const QString& nombre, int ancho, int alto, Qt::GlobalColor color) {
        ASSERT_TRUE(QDir().mkpath(Diseno()));
        QImage imagen(ancho, alto, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(Diseno() + QLatin1Char('/') + nombre, "PNG"));
    }
    // Writes the document to PDF (and to KESTRA_PDF_VISTAS when set) and answers its text.
    QString Pdf(const SuperficieImpresion& s, const QString& nombre) {
        const QString ruta = CarpetaTemporal() + QLatin1Char('/') + nombre;
        EXPECT_TRUE(s.EscribirPDF(ruta));
        const QString muestras = qEnvironmentVariable("KESTRA_PDF_VISTAS");
        // QFile::copy does not overwrite an existing file, so an older copy is removed first.
        if (!muestras.isEmpty()) {
            QFile::remove(muestras + QLatin1Char('/') + nombre);
            QFile::copy(ruta, muestras + QLatin1Char('/') + nombre);
        }
        return TextoDePdf(ruta);
    }
};

// --- Quotation --------------------------------------------------------------------------------------

TEST_F(VistasDeSalida, CotizacionDeLaCartillaDeEjemploConLasPartidasDelPrecio) {
    AbrirEjemplo();
    EdicionActiva.EdicionProduccion = true;
    // 57 in the first consecutive of the current warehouse is the number the quotation heading and
    // file name carry.
    ConsecutivoCartilla[size_t(BodegaActual)][0] = 57;
    SuperficieImpresion s;
    VistaActual = 9;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    ASSERT_TRUE(dialogos.Inesperados().isEmpty()) << dialogos.Inesperados().join(QLatin1Char('\n')).toStdString();
    const QString texto = Pdf(s, QStringLiteral("cotizacion.pdf"));
    ASSERT_TRUE(texto.contains(QStringLiteral("COTIZACION No 57")));

    // Every priced entry is a row of the page: code, description, quantity with its unit, unit price
    // and line value; the subtotal is the sum of the rounded line values.
    const DatosCotizacion& p = PreciosDeLaCartilla[0];
    ASSERT_GE(p.NumeroItems, 2) << "the sample uses several bar types and meshes";
    double subtotal = 0;
    qsizetype desde = 0;
    // Items are 1-based up to NumeroItems. Items without a positive quantity, NaN included, are
    // skipped, as in the file check below.
    for (size_t i = 1; i <= size_t(p.NumeroItems); ++i) {
        if (!(p.Cantidad[i] > 0)) continue;
        // The quantity is rounded to nine decimals by a Format and Val round trip before
        // multiplying, e.g. 12.3456789012 becomes 12.345678901.
        const float cantidad = float(Val(Format(p.Cantidad[i], QStringLiteral("#####.000000000"))));
        const float valor = p.Precio[i] * cantidad;
        // Each line value is rounded to a whole number before summing, so the subtotal is the sum
        // of rounded values, not the rounded sum.
        subtotal += Val(Format(double(valor), QStringLiteral("###########0")));
        const QString fila = (p.Codigo[i] + QLatin1Char(' ') + p.Descripcion[i] + QLatin1Char(' ') +
                              Format(p.Cantidad[i], QStringLiteral("#####.00")) + p.Unidad[i] + QStringLiteral(" $ ") +
                              Format(double(p.Precio[i]), QStringLiteral("###,###,##0.oo")) + QStringLiteral(" $ ") +
                              Format(double(valor), QStringLiteral("###,###,##0.oo")))
                                 .simplified();
        // The search starts after the previous match, so the rows must appear in item order.
        const qsizetype donde = texto.indexOf(fila, desde);
        EXPECT_GE(donde, 0) << fila.toStdString() << "\n" << texto.toStdString();
        if (donde >= 0) desde = donde + fila.size();
    }
    ASSERT_GT(subtotal, 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("Subtotal $ ") + Format(subtotal, QStringLiteral("###,###,##0.oo"))))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Subtotal $ 0.oo")));
    // The quotation file written from the same pricing holds the same entries, in the same order.
    ASSERT_TRUE(GrabarCotizacion(0));
    // The file is named after the consecutive, 57.Cotizacion, inside the current load folder, and
    // its name is matched without regard to case.
    const QString ruta = BuscarSinMayusculas(RutaLocal(CarpetaCargueActual + QStringLiteral("\\57.Cotizacion")));
    ASSERT_FALSE(ruta.isEmpty()) << CarpetaCargueActual.toStdString();
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
    QStringList esperadas;
    for (size_t i = 1; i <= size_t(p.NumeroItems); ++i)
        if (p.Cantidad[i] > 0) esperadas << p.Codigo[i].trimmed();
    // The file holds 18 lines before its items and then one line per priced item.
    ASSERT_EQ(lineas.size(), 18 + esperadas.size());
    for (qsizetype k = 0; k < esperadas.size(); ++k) {
        // Columns 0 to 19 hold the code and 20 to 49 the description; both, trimmed and joined by
        // a space, must appear in the PDF text.
        const QString& linea = lineas[18 + k];
        EXPECT_EQ(linea.left(20).trimmed(), esperadas[k]);
        EXPECT_TRUE(texto.contains(linea.left(20).trimmed() + QLatin1Char(' ') + linea.mid(20, 30).trimmed()))
            << linea.toStdString();
    }
}

// --- Continuous labels ------------------------------------------------------------------------------

// The labels of the sample's rows as the view prints them: every row of the recalculated list is one
// label or more (the shipped settings keep the standard-bar labels).
TEST_F(VistasDeSalida, EtiquetasVerticalesDeVimbreEnLaVistaDeEtiquetas) {
    AbrirEjemplo();
    Edicion vimbre;
    vimbre.Vimbre = true;
    vimbre.EdicionProduccion = true;
    EdicionActiva = vimbre;
    // -1 turns each of these switches on.
    EtiquetasVerticalContinuo = -1;
    ImprimirEtiquetasEstandar = -1;
    LogoEnEtiquetas = -1;
    DividirEtiquetas = false;
    NumerosDeCartillas[0] = 1234;
    ASSERT_TRUE(QDir().mkpath(Diseno()));
    {
        // Labels 6.9 cm apart from x 1, the figure beside three bands written downwards.
        QFile f(Diseno() + QStringLiteral("/Etiquetasverticales.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "1 0.5 0 6.9\r\n3 0.3 14 6\r\n0.3 0.3 0 0\r\n0.3 1.5 0.6 4.5\r\n1.0 1.5 0.6 4.5\r\n"
            "17.5 3.5 1.5 1.5\r\n17.2 0.3 2 2\r\n0.3 5 0 0\r\n1.7 1.5 0.6 4.5\r\n");
    }
    // The picture drawn by the 2 × 2 cm logo record of the layout.
    Imagen(QStringLiteral("tagvertical.dat"), 60, 60, Qt::darkGreen);
    SuperficieImpresion s;
    VistaActual = 5;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('\n').toStdString();
    ASSERT_GE(s.PageCount(), 2) << "the sample's rows fill more than one page of 6.9 cm labels";

    int logos = 0, etiquetas = 0;
    for (int p = 1; p <= s.PageCount(); ++p) {
        for (const ComandoDibujo& c : Imagenes(s, p)) {
            // Record 7: 17.2, 0.3 from the label's corner, 2 x 2 cm.
            if (std::fabs(CmSalida(c.x2 - c.x1) - 2.0) < 0.01 && std::fabs(CmSalida(c.y2 - c.y1) - 2.0) < 0.01) ++logos;
            // Every image sits at x 18.2 cm: the label origin 1 plus the record's 17.2.
            EXPECT_NEAR(CmSalida(c.x1), 18.2, 0.01);
        }
        for (const QString& t : SoloTextos(s, p))
            if (t == QStringLiteral("CARTILLA: ") + NumeroConsecutivo(0)) ++etiquetas;
    }
    // There is at least one label per row; a row may give more.
    EXPECT_GE(etiquetas, Filas.NumeroFilas);
    EXPECT_EQ(logos, etiquetas) << "every label carries the logo";

    const QString texto = Pdf(s, QStringLiteral("etiquetas_verticales.pdf"));
    EXPECT_EQ(texto.count(QStringLiteral("CARTILLA: ") + NumeroConsecutivo(0)), etiquetas);
    // The PDF read back holds the same labels, with the work name appearing once per label.
    EXPECT_EQ(texto.count(Cabeceras[0].NombreObra.simplified()), etiquetas) << texto.toStdString();
}

TEST_F(VistasDeSalida, EtiquetasDePedidoDeUlmetaConSuLogoEnLaVistaDeEtiquetas) {
    AbrirEjemplo();
    Edicion ulmeta;
    ulmeta.Ulmeta = true;
    EdicionActiva = ulmeta;
    EtiquetasVerticalContinuo = -1;
    ImprimirEtiquetasEstandar = -1;
    LogoEnEtiquetas = -1;
    DividirEtiquetas = false;
    // The window's holders: the Doravel logo from the installation's picture, handed to the labels.
    Imagen(QStringLiteral("doravel.dat"), 86, 34, Qt::darkBlue);
    CargarSoportesImagen();
    // The holders are loaded from the picture files and then handed over for this edition; the
    // labels only draw the logo after both calls.
    EntregarSoportesImagen(EdicionActiva);
    SuperficieImpresion s;
    VistaActual = 5;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('\n').toStdString();

    // Two labels to a row; the first at x 0, y 0.51, the second beside it; each with the logo at
    // 0.7, 0.1 from its corner, 4.0 x 1.2 cm.
    std::vector<ComandoDibujo> logos;
    for (int p = 1; p <= s.PageCount(); ++p)
        for (const ComandoDibujo& c : Imagenes(s, p)) logos.push_back(c);
    ASSERT_EQ(logos.size(), size_t(Filas.NumeroFilas)) << "one label for each row";
    ASSERT_GE(logos.size(), 2u);
    // Label corner 0, 0.51 plus the logo offset 0.7, 0.1 gives 0.7, 0.61. The second label starts
    // at x 5.0, so its logo sits at 5.7.
    EXPECT_NEAR(CmSalida(logos[0].x1), 0.7, 0.01);
    EXPECT_NEAR(CmSalida(logos[0].y1), 0.61, 0.01);
    EXPECT_NEAR(CmSalida(logos[1].x1), 5.7, 0.01);
    EXPECT_NEAR(CmSalida(logos[1].y1), 0.61, 0.01);
    for (const ComandoDibujo& c : logos) {
        EXPECT_NEAR(CmSalida(c.x2 - c.x1), 4.0, 0.01);
        EXPECT_NEAR(CmSalida(c.y2 - c.y1), 1.2, 0.01);
        // The source picture keeps its 86 × 34 pixels; only the drawn rectangle is 4 × 1.2 cm.
        EXPECT_EQ(c.imagen.size(), QSize(86, 34));
    }
    const QString texto = Pdf(s, QStringLiteral("etiquetas_pedido.pdf"));
    EXPECT_EQ(texto.count(Cabeceras[0].NombreObra.simplified()), int(logos.size())) << texto.toStdString();

    // Without the picture the labels print all the same, with no logo.
    QFile::remove(Diseno() + QStringLiteral("/doravel.dat"));
    // Both the file and the loaded holder are cleared, since the holder would otherwise still
    // carry the earlier picture.
    Soporte(QStringLiteral("doravel")).Imagen = QImage();
    EntregarSoportesImagen(EdicionActiva);
    SuperficieImpresion sin;
    // VistaActual is still 5, so the same label view renders again.
    ASSERT_TRUE(actualizar_listas_22(sin, false));
    int sinLogo = 0, obras = 0;
    for (int p = 1; p <= sin.PageCount(); ++p) {
        sinLogo += int(Imagenes(sin, p).size());
        // This is an exact count of page texts against the unsimplified work name, unlike the PDF
        // count above.
        obras += int(SoloTextos(sin, p).count(Cabeceras[0].NombreObra));
    }
    EXPECT_EQ(sinLogo, 0);
    EXPECT_EQ(obras, int(logos.size()));
}

// --- Logos of the renderings ------------------------------------------------------------------------

TEST_F(VistasDeSalida, LogoDeCadaEdicion) {
    struct Caso {
        const char* edicion;
        bool produccion;
        const char* soporte;  // "" none
        bool error;
    };
    // The holder each edition's logo comes from, with production on and off; only Arvela in
    // production reports an error.
    const Caso casos[] = {
        {"Vastrel", true, "ImagenConLogoVastrel", false},
        {"Vimbre", true, "ImagenConLogoX", false},
        {"Quenzel", true, "ImagenConLogoquenzel", false},
        {"Marbeta", true, "ImagenConLogoMABE", false},
        {"Pellux", true, "ImagenConLogoPellux", false},
        {"Torvalle", true, "ImagenConLogoX", false},
        {"QW", true, "ImagenPelluxEstandar", false},  // with "small.dat"
        {"Curvane", true, "ImagenConLogoX", false},   // without "standard.dat"
        {"Dravon", true, "ImagenConLogoX", false},
        {"Ulmeta", true, "", false},
        {"Krastel", true, "", false},
        {"Arvela", true, "", true},
        {"Vastrel", false, "ImagenVastrelEstandar", false},
        {"Marbeta", false, "ImagenMaBeEstandar", false},
        {"Pellux", false, "ImagenPelluxEstandar", false},
        {"Torvalle", false, "ImagenPelluxEstandar", false},
        {"Brontal", false, "ImagenPelluxEstandar", false},
        {"Ulmeta", false, "", false},
        {"Arvela", false, "", false},
    };
    // Written once before the loop. Only QW in production reads it, into ImagenPelluxEstandar at
    // 40 × 20.
    Imagen(QStringLiteral("small.dat"), 40, 20, Qt::red);
    for (const Caso& c : casos) {
        // Exactly one edition flag is set from the case name, and all others stay false.
        Edicion e;
        const QString n = QString::fromLatin1(c.edicion);
        e.Vastrel = n == "Vastrel";
        e.Vimbre = n == "Vimbre";
        e.Quenzel = n == "Quenzel";
        e.Marbeta = n == "Marbeta";
        e.Pellux = n == "Pellux";
        e.Torvalle = n == "Torvalle";
        e.QW = n == "QW";
        e.Curvane = n == "Curvane";
        e.Dravon = n == "Dravon";
        e.Ulmeta = n == "Ulmeta";
        e.Krastel = n == "Krastel";
        e.Arvela = n == "Arvela";
        e.Brontal = n == "Brontal";
        e.EdicionProduccion = c.produccion;
        // The holder filled at window start keeps its picture unless the edition's file is missing.
        QImage x(10, 10, QImage::Format_RGB32);
        x.fill(Qt::gray);
        // Reset on every pass so each case starts from a 10 × 10 holder; only Curvane in
        // production empties it.
        Soporte(QStringLiteral("ImagenConLogoX")).Imagen = x;
        bool error = false;
        EXPECT_EQ(SoporteLogoDeEdicion(e, &error), QString::fromLatin1(c.soporte)) << c.edicion << c.produccion;
        EXPECT_EQ(error, c.error) << c.edicion << c.produccion;
        const QSize tamano = Soporte(QStringLiteral("ImagenConLogoX")).Imagen.size();
        EXPECT_EQ(tamano, n == "Curvane" && c.produccion ? QSize(0, 0) : QSize(10, 10)) << c.edicion << c.produccion;
        // ImagenPelluxEstandar is not reset between cases, so it is checked only for QW in
        // production and for cases that name it other than Pellux.
        const QImage& estandar = Soporte(QStringLiteral("ImagenPelluxEstandar")).Imagen;
        if (n == "QW" && c.produccion) {
            EXPECT_EQ(estandar.size(), QSize(40, 20)) << "small.dat";
        } else if (QString::fromLatin1(c.soporte) == QStringLiteral("ImagenPelluxEstandar") && n != "Pellux") {
            EXPECT_TRUE(estandar.isNull()) << c.edicion << ": without standard.dat the picture is removed";
        }
    }
}

TEST_F(VistasDeSalida, LaVistaImprimeElLogoDeLaEdicionOAvisaQueNoLoTiene) {
    AbrirEjemplo();
    // An edition without production prints the layout folder's "standard.dat" behind its page header.
    Edicion quenzel;
    quenzel.Quenzel = true;
    EdicionActiva = quenzel;
    // A size of 50 × 30 tells the standard picture apart from the other test pictures.
    Imagen(QStringLiteral("standard.dat"), 50, 30, Qt::blue);
    SuperficieImpresion s;
    // View 1 draws a page header, and the logo must be on its first page.
    VistaActual = 1;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    bool logo = false;
    for (const ComandoDibujo& c : Imagenes(s, 1)) logo = logo || c.imagen.size() == QSize(50, 30);
    EXPECT_TRUE(logo);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());

    // A production edition without a logo of its own says so, then renders without one.
    Edicion arvela;
    arvela.Arvela = true;
    arvela.EdicionProduccion = true;
    EdicionActiva = arvela;
    // Preloads the answer to the one message box the rendering shows.
    dialogos.ResponderMensaje(1);
    SuperficieImpresion sin;
    ASSERT_TRUE(actualizar_listas_22(sin, false));
    // Exactly one message is shown, and rendering still goes on to an ended document.
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("error de logotipo")});
    EXPECT_GE(sin.PageCount(), 1);
    EXPECT_FALSE(sin.Documento()) << "the document is ended";
}

}  // namespace
