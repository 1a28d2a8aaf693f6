// The editions' own header blocks: the order header placed by rgb.txt or at its fixed place, the
// shrinking of values to their fields, and the grid header of the schedule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EntornoPaginas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "paginas/EncabezadosEdicion.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

// `Escribir` replaces one named file in the layout folder, creating the folder if needed. The
// QFile closes at the end of the call.
class PruebasEncabezadosEdicion : public PruebaPaginas {
protected:
    void Escribir(const QString& nombre, const QByteArray& contenido) {
        const QString carpeta = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QFile f(carpeta + QLatin1Char('/') + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
};

// Turns twips into cm at 1440 twips per inch and 2.54 cm per inch. For example, 3969 twips are
// 3969 / 1440 × 2.54 ≈ 7.0 cm.
double CmEdicion(double twips) {
    return twips / 1440.0 * 2.54;
}

}  // namespace

// rgb.txt is read only when margenes.txt also exists, and it needs all four values. "1000, 2000
// 3000 4" puts the top at 1000 twips, the left at 2000 and the width at 3000. The Obra label
// follows the box at left + 0.3 cm, while "Fecha entrega" stays right aligned at 16.3 cm.
TEST_F(PruebasEncabezadosEdicion, LaCajaDelPedidoPorRgbOPorOmision) {
    struct Caso {
        const char* nombre;
        QByteArray margenes, rgb;  // empty: no file
        double izquierda, arriba, ancho;
    };
    // The fixed place is 3969, 454 and 6917 twips, about 7.0, 0.8 and 12.2 cm. An rgb.txt holding
    // these values draws the same box.
    const double izquierda0 = CmEdicion(3969), arriba0 = CmEdicion(454), ancho0 = CmEdicion(6917);
    const Caso casos[] = {
        {"sin archivos", "", "", izquierda0, arriba0, ancho0},
        {"rgb sin margenes no se lee", "", "1000 2000 3000 4", izquierda0, arriba0, ancho0},
        {"margenes sin rgb", "1 2 3 4", "", izquierda0, arriba0, ancho0},
        {"rgb corto", "1 2 3 4", "1000 2000", izquierda0, arriba0, ancho0},
        {"rgb con los valores por omision", "1 2 3 4", "454 3969 6917 5.2", izquierda0, arriba0, ancho0},
        {"rgb mueve la caja", "1 2 3 4", "1000, 2000\r\n3000 4", CmEdicion(2000), CmEdicion(1000), CmEdicion(3000)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The whole scandisk folder goes, so neither file from the previous case survives.
        QDir(CarpetaPrograma() + QStringLiteral("/scandisk")).removeRecursively();
        if (!c.margenes.isEmpty()) Escribir(QStringLiteral("margenes.txt"), c.margenes);
        if (!c.rgb.isEmpty()) Escribir(QStringLiteral("rgb.txt"), c.rgb);
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEncabezadoPedidoEntrega(s, 0);
        const auto cajas = CajasDePagina(s, 1);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NEAR(cajas[0].x1, c.izquierda, 0.01);
        EXPECT_NEAR(cajas[0].y1, c.arriba, 0.01);
        EXPECT_NEAR(cajas[0].x2 - cajas[0].x1, c.ancho, 0.01);
        // The labels of the left column move with the box; those of the right column stay.
        const auto textos = TextosDePagina(s, 1);
        const TextoImpreso* obra = BuscarTexto(textos, QStringLiteral("Obra"));
        ASSERT_TRUE(obra);
        EXPECT_NEAR(obra->x, c.izquierda + 0.3, 0.01);
        const TextoImpreso* fecha = BuscarTexto(textos, QStringLiteral("Fecha entrega"));
        ASSERT_TRUE(fecha);
        s.FontName(QStringLiteral("arial"));
        s.FontSize(11);
        s.FontBold(true);
        s.FontUnderline(true);
        EXPECT_NEAR(fecha->x + CmEdicion(s.TextWidth(QStringLiteral("Fecha entrega"))), 16.3, 0.01);
    }
}

// In the default box, the bottom line ("Digitó", bold 11) must end inside the box, with 1e-3 cm of
// room.
TEST_F(PruebasEncabezadosEdicion, LaCajaPorOmisionAlcanzaParaSusCincoRenglones) {
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEncabezadoPedidoEntrega(s, 0);
    const auto cajas = CajasDePagina(s, 1);
    ASSERT_EQ(cajas.size(), 1u);
    const auto textos = TextosDePagina(s, 1);
    const TextoImpreso* digito = BuscarTexto(textos, QStringLiteral("Digitó"));
    ASSERT_TRUE(digito);
    s.FontSize(11);
    s.FontBold(true);
    EXPECT_LE(digito->y + CmEdicion(s.TextHeight(QStringLiteral("A"))), cajas[0].y2 + 1e-3);
}

// The client fits its field and keeps size 10. Sixty W's do not fit, so the size becomes 10 ×
// field width / width at size 10, which makes the text 7 cm wide.
TEST_F(PruebasEncabezadosEdicion, LosValoresSeReducenAlAnchoDeSuCampo) {
    Cabeceras[1].NombreCliente = QStringLiteral("CONSTRUCTORA");
    Cabeceras[1].NombreObra = QString(60, QLatin1Char('W'));
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEncabezadoPedidoDigitacion(s, 1);
    const auto textos = TextosDePagina(s, 1);
    const TextoImpreso* cliente = BuscarTexto(textos, QStringLiteral("CONSTRUCTORA"));
    const TextoImpreso* obra = BuscarTexto(textos, Cabeceras[1].NombreObra);
    ASSERT_TRUE(cliente && obra);
    EXPECT_EQ(cliente->tamano, 10);
    s.FontName(QStringLiteral("arial"));
    s.FontBold(false);
    s.FontSize(10);
    const double ancho10 = s.TextWidth(Cabeceras[1].NombreObra);
    EXPECT_NEAR(obra->tamano, 10 * CmATwips(7.0f) / ancho10, 1e-6);
    s.FontSize(obra->tamano);
    EXPECT_NEAR(CmEdicion(s.TextWidth(Cabeceras[1].NombreObra)), 7.0, 0.05);
    // The fixed place: left 10 cm, top 0.8 cm, 9.8 cm wide, 5.2 rows of 0.6 cm high.
    const auto cajas = CajasDePagina(s, 1);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NEAR(cajas[0].x1, 10, 0.01);
    EXPECT_NEAR(cajas[0].y1, 0.8, 0.01);
    EXPECT_NEAR(cajas[0].x2, 19.8, 0.01);
    // The box is 5.2 rows of 0.6 cm, so it is 3.12 cm high.
    EXPECT_NEAR(cajas[0].y2, 0.8 + 3.12, 0.01);
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("Fecha digitación")));
}

// With the logo placed (0), a second box is drawn. With −1, only the header box is drawn, and it
// stays at 7–19.5 cm. The work number "  7  " is printed trimmed as "(7)".
TEST_F(PruebasEncabezadosEdicion, CabeceraDeDespieceConYSinLogotipo) {
    Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA");
    Cabeceras[0].Nit = QStringLiteral("900123");
    Cabeceras[0].NumeroObra = QStringLiteral("  7  ");
    for (int16_t logotipo : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(logotipo);
        ColocarLogotipo = logotipo;
        SuperficieImpresion s;
        s.StartDoc();
        ImprimirEncabezadoDespiece(s, 0);
        const auto cajas = CajasDePagina(s, 1);
        ASSERT_EQ(cajas.size(), logotipo ? 1u : 2u);
        EXPECT_NEAR(cajas[0].x1, 7.0, 0.01);
        EXPECT_NEAR(cajas[0].x2, 19.5, 0.01);
        EXPECT_NEAR(cajas[0].y2, 3.9, 0.01);
        const QStringList textos = SoloTextos(s, 1);
        for (const char* t : {"CLIENTE", "OBRA", "ORDENÓ", "DESPIECE Nº", "ENTREGADO EL", "S/N"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(textos.contains(QStringLiteral("NIT o C.C. 900123    (7)")));
    }
}

// Quillon prints its own order header ("Pedido N.") and then the configurable header text
// "TERCERA".
TEST_F(PruebasEncabezadosEdicion, LaPaginaDeUnaEdicionConCabeceraPropia) {
    EdicionActiva.Quillon = true;
    SuperficieImpresion s;
    s.StartDoc();
    IniciarPagina(s, QImage(), QStringLiteral("TERCERA"), 1, 0, true, 0, QString(), true, true);
    const QStringList textos = SoloTextos(s, 1);
    EXPECT_TRUE(textos.contains(QStringLiteral("Pedido N.")));
    EXPECT_TRUE(textos.contains(QStringLiteral("TERCERA"))) << "the configurable header follows it";
}
