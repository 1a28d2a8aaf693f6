// Mesh labels: one column of labels placed by the layout file, over the optional picture, a new page
// when a label no longer fits, and items switched off by their layout numbers.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>

#include "cartilla/Cartilla.h"
#include "EntornoEtiquetas.h"
#include "entorno/Consecutivos.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class PruebasEtiquetasMallas : public PruebaEtiquetas {
protected:
    QString Carpeta() {
        const QString c = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
        QDir().mkpath(c);
        return c;
    }
    // Labels 5 cm high from 1 cm, 9 cm pictures, 2 cm from the top on a new page. The transversal
    // diameter (4th number 0) and the longitudinal spacing (3rd number 0) are switched off; the work
    // name may be 1 cm wide.
    void Diseno() {
        QFile f(Carpeta() + QStringLiteral("/Etiquetasmallas.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "10 2 90 50\r\n0\r\n5 5 4 1\r\n0\r\n5 10 4 1\r\n0\r\n5 15 4 1\r\n50 15 2 1\r\n50 20 2 1\r\n"
            "5 25 2 1\r\n30 25 2 1\r\n5 30 2 0\r\n30 30 2 1\r\n5 35 2 1\r\n30 35 0 1\r\n5 40 8 1\r\n"
            "\"5 45 1 1\"\r\n");
    }
    // Six 2.35 x 6 sheets of 2.08 kg/m2 (29.3 kg each) and a bar line in one element of slot 0.
    void Cartilla() {
        PonerMallaEtiquetas(1, QStringLiteral("M-131"), 7, 5, 2.08f);
        PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
        NumerosDeCartillas[0] = 1234;
        Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA");
        Cabeceras[0].NombreObra = QStringLiteral("OBRA NORTE");
        PonerElementoEtiquetas(0, 1, QStringLiteral("LOSA"), 1,
                               {QStringLiteral("6 M M-131 2.35X6"), QStringLiteral("3 1/2 3.00")});
    }
};

}  // namespace

TEST_F(PruebasEtiquetasMallas, UnaColumnaDeEtiquetasSegunElDiseno) {
    Diseno();
    Cartilla();
    // At most 30 kg per label: one sheet per label, six labels.
    PesoMaximoPorEtiqueta = 30;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasMallas(s, 0, true);
    // Labels at 0, 5, 10, 15 and 20 cm; the sixth (25 to 30 cm) passes the 27.94 cm page and starts
    // a new page 2 cm from the top.
    ASSERT_EQ(s.PageCount(), 2);
    EXPECT_EQ(BasePaginas, 1);
    // The list number and the mesh row's number among the rows of the slot.
    int fila = 0;
    for (int r = 1; r <= Filas.NumeroFilas; ++r)
        if (Filas.TipoFila[size_t(r)] == 7) fila = r;
    const QString numero = QStringLiteral("1234 / %1").arg(fila);
    const double tops[] = {0, 5, 10, 15, 20};
    std::vector<TextoEtiqueta> lista;
    for (const TextoEtiqueta& t : TextosEnPagina(s, 1))
        if (t.texto == numero) lista.push_back(t);
    ASSERT_EQ(lista.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(lista[i].x, 1.5, 1e-3);
        EXPECT_NEAR(lista[i].y, tops[i] + 1.0, 1e-3);
    }
    const auto segunda = TextosEnPagina(s, 2);
    ASSERT_FALSE(segunda.empty());
    const QStringList textos2 = TextosDePagina(s, 2);
    const qsizetype i = textos2.indexOf(numero);
    ASSERT_GE(i, 0);
    EXPECT_NEAR(segunda[size_t(i)].y, 3.0, 1e-3);

    // Every label shows the row's data, not its own share; the switched-off items are missing.
    const QStringList textos = TodosLosTextos(s);
    const QString hoy = QLocale(QLocale::Spanish).toString(QDate::currentDate(), QStringLiteral("dd-MMMM-yyyy"));
    for (const QString& t : {hoy, QStringLiteral("M-131"), QStringLiteral("6"), QStringLiteral("176.0"),
                             QStringLiteral("2350"), QStringLiteral("6000"), QStringLiteral("7.0"),
                             QStringLiteral("150.0"), QStringLiteral("CONSTRUCTORA"), QStringLiteral("OBRA NORTE")})
        EXPECT_EQ(textos.count(t), 6) << t.toStdString();
    EXPECT_EQ(textos.count(QStringLiteral("5.0")), 0);
    // Only the mesh row is labelled: 13 items less the two switched off, six times.
    EXPECT_EQ(textos.size(), 6 * 11);
    // The work name is shrunk to 1 cm; the customer keeps the size 10.
    for (const TextoEtiqueta& t : TextosEnPagina(s, 1)) {
        if (t.texto == QStringLiteral("OBRA NORTE")) {
            EXPECT_LT(t.tamano, 10);
        }
        if (t.texto == QStringLiteral("CONSTRUCTORA")) {
            EXPECT_EQ(t.tamano, 10);
        }
    }
}

TEST_F(PruebasEtiquetasMallas, ImagenDetrasDeCadaEtiqueta) {
    Diseno();
    Cartilla();
    QImage fondo(90, 50, QImage::Format_RGB32);
    fondo.fill(Qt::yellow);
    ASSERT_TRUE(fondo.save(Carpeta() + QStringLiteral("/etiquetamallas.dat"), "PNG"));
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasMallas(s, 0, true);
    // One label of the six sheets (176 kg within the 1000 kg limit), its picture 9 x 5 cm at (1, 0).
    const auto im = ComandosDeTipo(s, 1, TipoComando::Imagen);
    ASSERT_EQ(im.size(), 1u);
    EXPECT_NEAR(im[0].x1, CmATwips(1), 1);
    EXPECT_NEAR(im[0].y1, 0, 1);
    EXPECT_NEAR(im[0].x2 - im[0].x1, CmATwips(9), 2);
    EXPECT_NEAR(im[0].y2 - im[0].y1, CmATwips(5), 2);
}

TEST_F(PruebasEtiquetasMallas, SinDisenoNoSeImprimeNada) {
    Cartilla();
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasMallas(s, 0, true);
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_TRUE(s.Comandos(1).empty());
}

TEST_F(PruebasEtiquetasMallas, LaVistaDeEtiquetasVerticalesDeTorvalleImprimeLasDeMallas) {
    Diseno();
    Cartilla();
    EtiquetasVerticalContinuo = -1;
    SuperficieImpresion s;
    ASSERT_TRUE(CrearPaginasDeEtiquetas(s, {0}, VistaEtiquetas::Etiquetas, QString()));
    EXPECT_EQ(TodosLosTextos(s).count(QStringLiteral("M-131")), 1);
    EXPECT_EQ(TodosLosTextos(s).count(QStringLiteral("Pedido 1234")), 0);
}
