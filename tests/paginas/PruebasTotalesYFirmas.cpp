// The six weight totals of the open schedule and the signature blocks of a quotation page.
#include <gtest/gtest.h>

#include "EntornoPaginas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "paginas/ModeloPagina.h"
#include "cartilla/TotalesPeso.h"
#include "paginas/FirmasPagina.h"

namespace {

class PruebasTotalesYFirmas : public PruebaPaginas {};

// Quantity q of element e in the only user group (the print group sums the user groups).
void Grupo(int e, int16_t q) {
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("PISO 1");
    Grupos[2].Cantidad[size_t(e)] = q;
}

}  // namespace

TEST_F(PruebasTotalesYFirmas, SinTiposTodosLosTotalesSonCeroYLaColumnaSeDevuelve) {
    BaseDePesos = 1;
    float t[6] = {9, 9, 9, 9, 9, 9};
    for (int16_t dada : {int16_t(-1), int16_t(0), int16_t(1)}) {
        int16_t columna = dada;
        CalcularTotalesDePesoCartilla(t[0], t[1], t[2], t[3], t[4], t[5], -1, columna);
        EXPECT_EQ(columna, dada < 0 ? 1 : dada);
        for (float v : t) EXPECT_EQ(v, 0);
    }
}

TEST_F(PruebasTotalesYFirmas, TotalesDeBarrasEstandarFiguradasYMallas) {
    PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 1.0f, 12);
    TipoBarra& b = Barras[1];
    b.NumeroLongitudes = 2;
    b.LongitudEstandar[1] = 6;
    b.LongitudEstandar[2] = 12;
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    // 5 bars of the 6 m stock and 2 stirrups per element, 3 elements; one standard mesh sheet.
    PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 1,
                         {QStringLiteral("5 1/2 6"), QStringLiteral("2 E 1/2 .2X.3 G"),
                          QStringLiteral("1 M M-131 2.35X6")});
    Grupo(1, 3);
    float t[6];
    int16_t columna = 0;
    CalcularTotalesDePesoCartilla(t[0], t[1], t[2], t[3], t[4], t[5], -1, columna);
    EXPECT_EQ(Elementos(0, 1).Cantidad, 3) << "the print group was rebuilt";
    EXPECT_NEAR(t[0], 1.0 * 15 * 6, 1e-3) << "15 pieces of the 6 m stock";
    EXPECT_GT(t[2], 0) << "the stirrups are bent bars";
    EXPECT_NEAR(t[3], 3 * 2.35 * 6 * 2.0, 1e-2) << "three standard sheets";
    EXPECT_EQ(t[4], 0);
    EXPECT_EQ(t[5], 0);
}

// The totals take each line as the interpreter reads it alone, whatever other quantities of its
// definition the schedule holds: the same schedule with every line made a text of its own (blanks
// added at its end, which the interpreter passes over) gives the very same totals. A special-size
// mesh sheet below its least quantity is refused although the same sheet in a larger quantity is
// not; quantities are written with leading zeros and blanks; a standard-stock line counts its
// pieces by the line's own quantity.
TEST_F(PruebasTotalesYFirmas, CadaLineaCuentaComoSolaAunqueSuDefinicionSeRepitaConOtraCantidad) {
    PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 1.0f, 12);
    TipoBarra& b = Barras[1];
    b.NumeroLongitudes = 2;
    b.LongitudEstandar[1] = 6;
    b.LongitudEstandar[2] = 12;
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    Mallas[1].FabricacionEspecial = -1;
    Mallas[1].CantidadEspeciales = 5;
    const QStringList lineas = {
        QStringLiteral("10 M M-131 2X5"), QStringLiteral("2 M M-131 2X5"),   QStringLiteral("7 M M-131 2X5"),
        QStringLiteral("5 1/2 6"),        QStringLiteral("0012 1/2 6"),      QStringLiteral("  3 1/2 6"),
        QStringLiteral("12 1/2 6"),       QStringLiteral("2 E 1/2 .2X.3 G"), QStringLiteral("9 E 1/2 .2X.3 G"),
        QStringLiteral("4 1/2 4.35 L L"), QStringLiteral("40 1/2 4.35 L L"), QStringLiteral("4 1/2 4.35 L L"),
    };
    float t[2][6];
    for (int propias = 0; propias < 2; ++propias) {
        QStringList escritas;
        for (int i = 0; i < lineas.size(); ++i)
            escritas << (propias ? lineas[i] + QString(i + 1, QLatin1Char(' ')) : lineas[i]);
        PonerElementoPaginas(0, 1, QStringLiteral("VIGA"), 1, escritas);
        PonerElementoPaginas(0, 2, QStringLiteral("COLUMNA"), 1, escritas.mid(3));
        Grupo(1, 3);
        Grupo(2, 2);
        int16_t columna = 0;
        CalcularTotalesDePesoCartilla(t[propias][0], t[propias][1], t[propias][2], t[propias][3], t[propias][4],
                                      t[propias][5], -1, columna);
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t[0][k], t[1][k]) << "total " << k + 1;
    EXPECT_GT(t[0][0], 0) << "the standard stock";
    EXPECT_GT(t[0][2], 0) << "the bent bars";
    EXPECT_GT(t[0][4] + t[0][5], 0) << "the special-size sheets";
}

TEST_F(PruebasTotalesYFirmas, LosBloquesDeFirmaConSuLineaALaAlturaDeSuPrimerRenglon) {
    SuperficieImpresion s;
    s.StartDoc();
    s.MarginLeft(500);
    BloqueFirma izquierdo, central, derecho;
    IniciarEstiloDeTexto(central.Estilo);
    central.Lineas = {QString(), QStringLiteral("Aprobado"), QString(), QStringLiteral("Firma"), QString()};
    IniciarEstiloDeTexto(derecho.Estilo);
    derecho.Estilo.Tamano = 16;
    derecho.Lineas = {QString(), QStringLiteral("Cliente"), QString(), QString(), QString()};
    izquierdo.Lineas = {QString(), QString(), QStringLiteral("sin primera linea"), QString(), QString()};
    CalcularAlturasCotizacion(s, izquierdo, central, derecho);
    EXPECT_EQ(s.MarginLeft(), 0);

    const auto textos = TextosDePagina(s, 1);
    EXPECT_EQ(SoloTextos(s, 1), (QStringList{"Aprobado", "Firma", "Cliente"}));
    std::vector<ComandoDibujo> lineas;
    for (const ComandoDibujo& c : s.Comandos(1))
        if (c.tipo == TipoComando::Linea) lineas.push_back(c);
    ASSERT_EQ(lineas.size(), 2u);
    const double mitad = 12240.0 / 2;
    const double alto = 15840;
    // Each block's line stands where its first line starts: page height - 2 cm - 4 lines of "A".
    AplicarEstiloDeTexto(s, central.Estilo, 0);
    const double y10 = alto - CmATwips(2) - 4 * s.TextHeight(QStringLiteral("A"));
    AplicarEstiloDeTexto(s, derecho.Estilo, 0);
    const double y16 = alto - CmATwips(2) - 4 * s.TextHeight(QStringLiteral("A"));
    EXPECT_NEAR(lineas[0].x1, mitad - CmATwips(3), 0.5);
    EXPECT_NEAR(lineas[0].x2, mitad + CmATwips(2), 0.5);
    EXPECT_NEAR(lineas[0].y1, y10, 0.5);
    EXPECT_NEAR(lineas[1].x1, mitad + CmATwips(3), 0.5);
    EXPECT_NEAR(lineas[1].x2, mitad + CmATwips(8), 0.5);
    EXPECT_NEAR(lineas[1].y1, y16, 0.5);
    EXPECT_LT(y16, y10);
    EXPECT_EQ(lineas[0].anchoLapiz, 25);
    // Empty lines keep their place: "Firma", line 3, stands two lines below "Aprobado", line 1.
    ASSERT_EQ(textos.size(), 3u);
    AplicarEstiloDeTexto(s, central.Estilo, 0);
    EXPECT_NEAR(CmATwips(float(textos[1].y - textos[0].y)), 2 * s.TextHeight(QStringLiteral("A")), 2);
    EXPECT_NEAR(textos[0].y, TwipsACm(float(y10)), 0.01);
}
